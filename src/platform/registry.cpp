/*
 * Reads and writes one registry key through QSettings. On Windows this is the native registry at
 * the given path. Elsewhere each hive is an INI file under Platform::registryRoot(), and the rest
 * of the key path becomes a group inside it. That group is looked up without regard to case by
 * matching each part against the stored spelling. Every operation first calls refresh() to pick up
 * other processes' changes and then enters the resolved group through GroupScope; writes sync at
 * once and return the QSettings status.
 */
#include "registry.h"

#include "platform_paths.h"

#include <QDir>
#include <QSettings>

#ifndef Q_OS_WIN
namespace {

QStringList pathParts(const QString& keyPath)
{
    QString normalized = keyPath;
    normalized.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return normalized.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Short and long hive names both map to the long one. Any other name gives an empty text, which
// leaves the object without settings, so every call then returns false, empty or the default.
QString canonicalHive(const QString& hive)
{
    const QString upper = hive.toUpper();
    if (upper == QLatin1String("HKLM") || upper == QLatin1String("HKEY_LOCAL_MACHINE"))
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    if (upper == QLatin1String("HKCU") || upper == QLatin1String("HKEY_CURRENT_USER"))
        return QStringLiteral("HKEY_CURRENT_USER");
    if (upper == QLatin1String("HKCR") || upper == QLatin1String("HKEY_CLASSES_ROOT"))
        return QStringLiteral("HKEY_CLASSES_ROOT");
    if (upper == QLatin1String("HKU") || upper == QLatin1String("HKEY_USERS"))
        return QStringLiteral("HKEY_USERS");
    return QString();
}

QString matchIgnoringCase(const QStringList& candidates, const QString& name)
{
    for (const QString& candidate : candidates) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    // With no match the caller's spelling is kept, so a new group or value is created as written.
    return name;
}

} // namespace
#endif

#ifdef Q_OS_WIN

Registry::Registry(const QString& keyPath)
    : path(keyPath)
    , settings(std::make_unique<QSettings>(keyPath, QSettings::NativeFormat))
{
}

// On Windows these do nothing, because the native registry already ignores case and uses no INI
// file.
QString Registry::hiveFilePath(const QString&) { return QString(); }
QString Registry::resolvedGroup() const { return QString(); }
QString Registry::resolvedValueName(const QString& name) const { return name; }
void Registry::refresh() const {}

#else

Registry::Registry(const QString& keyPath)
    : path(keyPath)
{
    QStringList parts = pathParts(keyPath);
    // The hive itself is the INI file, so only the parts after it become the group path.
    if (!parts.isEmpty())
        parts.removeFirst();
    subPath = parts.join(QLatin1Char('/'));
    const QString file = hiveFilePath(keyPath);
    if (!file.isEmpty()) {
        // The registry root folder is created if it is missing, so that the INI file can be
        // written.
        QDir().mkpath(QFileInfo(file).absolutePath());
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
}

QString Registry::hiveFilePath(const QString& keyPath)
{
    const QStringList parts = pathParts(keyPath);
    const QString hive = parts.isEmpty() ? QString() : canonicalHive(parts.first());
    if (hive.isEmpty())
        return QString();
    return Platform::registryRoot() + QLatin1Char('/') + hive + QStringLiteral(".ini");
}

// The stored spelling of every path component, so that "Software" finds "SOFTWARE".
QString Registry::resolvedGroup() const
{
    QStringList resolved;
    for (const QString& part : subPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Each step lists the groups under the parts resolved so far. For subPath software/foo
        // with SOFTWARE/Foo stored, the first pass looks at the top level and picks SOFTWARE, and
        // the second looks inside SOFTWARE and picks Foo.
        settings->beginGroup(resolved.join(QLatin1Char('/')));
        const QString stored = matchIgnoringCase(settings->childGroups(), part);
        settings->endGroup();
        resolved.append(stored);
    }
    return resolved.join(QLatin1Char('/'));
}

QString Registry::resolvedValueName(const QString& name) const
{
    return matchIgnoringCase(settings->childKeys(), name);
}

void Registry::refresh() const
{
    // sync writes pending changes and rereads the file, so edits made by another process become
    // visible.
    settings->sync();
}

#endif

Registry::~Registry() = default;

namespace {
// Enters the key's group for the lifetime of the object.
class GroupScope
{
public:
    GroupScope(QSettings& settings, const QString& group)
        : settings(settings)
    {
        settings.beginGroup(group);
    }
    ~GroupScope() { settings.endGroup(); }

private:
    QSettings& settings;
};
} // namespace

bool Registry::exists() const
{
    if (!settings)
        return false;
    refresh();
    GroupScope scope(*settings, resolvedGroup());
    // A key with neither values nor subkeys counts as missing.
    return !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
}

QVariant Registry::value(const QString& name, const QVariant& defaultValue) const
{
    if (!settings)
        return defaultValue;
    refresh();
    GroupScope scope(*settings, resolvedGroup());
    return settings->value(resolvedValueName(name), defaultValue);
}

QString Registry::text(const QString& name) const
{
    // A missing value gives an empty text.
    return value(name).toString();
}

bool Registry::contains(const QString& name) const
{
    if (!settings)
        return false;
    refresh();
    GroupScope scope(*settings, resolvedGroup());
    return settings->contains(resolvedValueName(name));
}

QStringList Registry::valueNames() const
{
    if (!settings)
        return {};
    refresh();
    GroupScope scope(*settings, resolvedGroup());
    return settings->childKeys();
}

QStringList Registry::subkeys() const
{
    if (!settings)
        return {};
    refresh();
    GroupScope scope(*settings, resolvedGroup());
    return settings->childGroups();
}

bool Registry::setValue(const QString& name, const QVariant& data)
{
    if (!settings)
        return false;
    refresh();
    {
        GroupScope scope(*settings, resolvedGroup());
        settings->setValue(resolvedValueName(name), data);
    }
    settings->sync();
    // status() reflects the sync, so a file that cannot be written gives false.
    return settings->status() == QSettings::NoError;
}

bool Registry::removeValue(const QString& name)
{
    if (!settings)
        return false;
    refresh();
    {
        GroupScope scope(*settings, resolvedGroup());
        settings->remove(resolvedValueName(name));
    }
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool Registry::removeKey()
{
    if (!settings)
        return false;
    refresh();
#ifdef Q_OS_WIN
    settings->remove(QString());
#else
    const QString group = resolvedGroup();
    // An empty group would mean the whole hive file, and this refuses to remove it.
    if (group.isEmpty())
        return false;
    settings->remove(group);
#endif
    settings->sync();
    return settings->status() == QSettings::NoError;
}
