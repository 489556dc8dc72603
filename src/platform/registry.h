#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// One registry key, opened by its Windows path ("HKEY_LOCAL_MACHINE\SYSTEM\...").
// On Windows it is the native registry. Elsewhere each hive is one INI file in
// Platform::registryRoot(), subkeys are groups and values are keys; names are looked up
// without regard to letter case, and every read sees what other processes wrote, as the
// registry does.
class Registry
{
public:
    explicit Registry(const QString& keyPath);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    QString keyPath() const { return path; }
    // The hive is known and the key holds a value or a subkey.
    bool exists() const;

    QVariant value(const QString& name, const QVariant& defaultValue = QVariant()) const;
    QString text(const QString& name) const;
    bool contains(const QString& name) const;
    QStringList valueNames() const;
    QStringList subkeys() const;

    // Writes are on disk when the call returns.
    bool setValue(const QString& name, const QVariant& data);
    bool removeValue(const QString& name);
    // Removes the key with its values and subkeys.
    bool removeKey();

    // The hive's file of the stand-in ("HKEY_CURRENT_USER" -> ".../HKEY_CURRENT_USER.ini");
    // empty for an unknown hive and on Windows.
    static QString hiveFilePath(const QString& keyPath);

private:
    QString resolvedGroup() const;
    QString resolvedValueName(const QString& name) const;
    void refresh() const;

    QString path;
    QString subPath;
    std::unique_ptr<QSettings> settings;
};
