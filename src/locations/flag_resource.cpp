#include "flag_resource.h"

#include <QDebug>
#include <QFile>
#include <QHash>

static void initFlagResources()
{
    Q_INIT_RESOURCE(flags);
}

namespace Utils {

namespace {

QString flagFile(const QString& countryCode)
{
    static const bool initialized = (initFlagResources(), true);
    Q_UNUSED(initialized)
    // The feed gives codes in any case; the images are named in lower case.
    return QStringLiteral(":/resources/icons/flags/%1.png").arg(countryCode.toLower());
}

// The images are compiled in and never change: each code is looked up once (a lookup in the
// resources costs more than a row of a list does).
bool flagExists(const QString& resource)
{
    static QHash<QString, bool> known;
    auto found = known.constFind(resource);
    if (found == known.constEnd())
        found = known.insert(resource, QFile::exists(resource));
    return *found;
}

} // namespace

bool hasFlagResource(const QString& countryCode)
{
    return !countryCode.isEmpty() && flagExists(flagFile(countryCode));
}

QString flagResourceFor(const QString& countryCode)
{
    const QString resource = flagFile(countryCode);
    if (flagExists(resource))
        return QStringLiteral("qrc") + resource;
    qWarning().noquote() << QStringLiteral("Utils: Resource for country code '%1' does not exist").arg(countryCode);
    return unknownFlagResource();
}

QString unknownFlagResource()
{
    return QStringLiteral("qrc:/resources/icons/flags/unknown.png");
}

} // namespace Utils
