/*
 * Maps country codes to flag images in the compiled resources, which are registered on the first
 * lookup.
 */
#include "flag_resource.h"

#include "base/utils.h"

#include <QDebug>
#include <QFile>

static void initFlagResources()
{
    Q_INIT_RESOURCE(flags);
}

namespace Utils {

namespace {

QString flagFile(const QString& countryCode)
{
    // A function-local static runs the registration exactly once, on the first flag lookup, even
    // when several threads look up at the same time.
    static const bool initialized = (initFlagResources(), true);
    Q_UNUSED(initialized)
    // The feed gives codes in any case; the images are named in lower case.
    return QStringLiteral(":/resources/icons/flags/%1.svg").arg(countryCode.toLower());
}

} // namespace

bool hasFlagResource(const QString& countryCode)
{
    return !countryCode.isEmpty() && Utils::compiledResourceExists(flagFile(countryCode));
}

QString flagResourceFor(const QString& countryCode)
{
    const QString resource = flagFile(countryCode);
    if (Utils::compiledResourceExists(resource))
        return QStringLiteral("qrc") + resource;
    qWarning().noquote() << QStringLiteral("Utils: Resource for country code '%1' does not exist").arg(countryCode);
    return unknownFlagResource();
}

QString unknownFlagResource()
{
    return QStringLiteral("qrc:/resources/icons/flags/unknown.svg");
}

} // namespace Utils
