#include "theme.h"

#include "base/utils.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

// The icons live in the client library's resources, which a static library must register itself.
static void initThemeResources()
{
    Q_INIT_RESOURCE(theme_icons);
}

namespace {

const char fileScheme[] = "file:///";
const char mainGroup[] = "Main";
const char styleGroup[] = "Style";
const char darkStyleId[] = "appPropertyDarkStyle";

// A "file:///" URL as its local file; anything else is taken as a path already.
QString localPath(const QString& url)
{
    return url.startsWith(QLatin1String(fileScheme)) ? QUrl(url).toLocalFile() : url;
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

Theme::Theme(const QString& name, QObject* parent)
    : QObject(parent)
    , name(name)
{
    static const bool initialized = (initThemeResources(), true);
    Q_UNUSED(initialized)
    qRegisterMetaType<ThemeProperty>();
}

QString Theme::emptyIcon()
{
    return QStringLiteral("qrc:/resources/icons/n/empty.png");
}

void Theme::setDarkStyle(bool dark)
{
    if (darkStyle == dark)
        return;
    darkStyle = dark;
    emit darkStyleChanged(darkStyle);
}

void Theme::setBrandingEnabled(bool enabled)
{
    if (brandingEnabled == enabled)
        return;
    brandingEnabled = enabled;
    emit brandingEnabledChanged(brandingEnabled);
}

bool Theme::settingsPageShowLogs() const
{
    // A style without the flag shows the logs.
    const QString id = QStringLiteral("settingsPageShowLogs");
    return !themeProperties.contains(id) || boolValue(id);
}

QString Theme::themeFolder() const
{
    if (!fileName.isEmpty())
        return QFileInfo(fileName).absolutePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/theme");
}

QString Theme::brandingFileName() const
{
    return themeFolder() + QStringLiteral("/%1.ini").arg(name);
}

bool Theme::load(const QString& url)
{
    const QString path = localPath(url);
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << objectName() + QStringLiteral(": File '%1' does not exist!").arg(path);
        return false;
    }
    const std::unique_ptr<QSettings> file = openReadable(path);
    if (!file)
        return false;
    const int fileVersion = file->value(QStringLiteral("Main/version")).toInt();
    if (fileVersion != version()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Current version does not match file version (%1)").arg(fileVersion);
        return false;
    }
    loadBrandingFile(path);
    notifyPropertiesChanged(true);
    return true;
}

bool Theme::save(const QString& url)
{
    const QString target = url.isEmpty() ? brandingFileName() : localPath(url);
    qInfo().noquote() << objectName() + QStringLiteral(": Save '%1'").arg(target);
    QSettings file(target, QSettings::IniFormat);
    // Cleared rather than deleted: the old file is replaced in one write and survives a failed one.
    file.clear();
    file.beginGroup(QLatin1String(mainGroup));
    file.setValue(QStringLiteral("dateTime"), now());
    file.setValue(QStringLiteral("version"), version());
    file.setValue(QStringLiteral("brandingEnabled"), true);
    file.setValue(QStringLiteral("darkStyle"), darkStyle);
    file.endGroup();
    writeProperties(file, themeProperties);
    file.sync();
    // A format error of the replaced content is no failure of this write.
    if (file.status() == QSettings::AccessError) {
        qWarning().noquote() << objectName() + QStringLiteral(": Cannot write '%1'").arg(target);
        return false;
    }
    return true;
}

bool Theme::configIsReadOnly()
{
    const QString path = brandingFileName();
    if (QFileInfo::exists(path)) {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("Main/dateTime"), now());
        file.sync();
        return file.status() == QSettings::AccessError;
    }
    // No file yet: try the folder, without leaving a file behind that a later load would refuse.
    if (!QDir().mkpath(themeFolder()))
        return true;
    QTemporaryFile probe(themeFolder() + QStringLiteral("/XXXXXX.probe"));
    return !probe.open();
}

void Theme::writeProperties(QSettings& file, Properties properties) const
{
    file.beginGroup(QLatin1String(styleGroup));
    for (const ThemeProperty& property : qAsConst(properties))
        file.setValue(property.id, ThemeProperty::dataText(property.data));
    file.endGroup();
}

std::unique_ptr<QSettings> Theme::openReadable(const QString& path) const
{
    auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Lines Qt cannot parse are skipped and every value is checked, so only an unreadable file
    // is refused. (A format error is not even reported again for a file Qt has parsed before.)
    if (file->status() == QSettings::AccessError) {
        qWarning().noquote() << objectName() + QStringLiteral(": Cannot read branding file '%1'").arg(path);
        return nullptr;
    }
    // Qt parses a file's sections as their keys are asked for, and a section sorting between
    // "[Style]" and its keys ("[Style/..]") would hide them: every section is parsed now.
    file->allKeys();
    return file;
}

void Theme::loadBrandingFile(const QString& path)
{
    const std::unique_ptr<QSettings> file = QFileInfo::exists(path) ? openReadable(path) : nullptr;
    if (file && readMainGroup(*file)) {
        setDefaults();
        readStyleGroup(*file);
        fileName = file->fileName();
    } else {
        setDefaults();
    }
    valuesLoaded();
}

bool Theme::readMainGroup(QSettings& file)
{
    file.beginGroup(QLatin1String(mainGroup));
    setBrandingEnabled(readFlag(file, QStringLiteral("brandingEnabled"), brandingEnabled));
    if (brandingEnabled)
        setDarkStyle(readFlag(file, QStringLiteral("darkStyle"), true));
    else
        qWarning().noquote() << objectName() + QStringLiteral(": Branding style is not enabled!");
    file.endGroup();
    return brandingEnabled;
}

void Theme::readStyleGroup(QSettings& file)
{
    file.beginGroup(QLatin1String(styleGroup));
    for (const QString& section : file.childGroups())
        qWarning().noquote() << objectName() + QStringLiteral(": Ignored the section '[%1/%2]': the style has no sections").arg(QLatin1String(styleGroup), Utils::logExcerpt(section));
    for (const ThemeProperty& property : properties()) {
        const QVariant value = file.value(property.id);
        if (!value.isValid())
            continue;
        // An unquoted comma makes a list of the text; it is still the text that was written.
        const QString text = value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                         : value.toString();
        // An image may come from the theme's folder or the resources only: a branding file must
        // not make the pages open any file of the computer.
        const bool usable = property.acceptsData(text) && (property.dataType != ThemeProperty::Image || !updateResourceProperty(text).isEmpty() || text.isEmpty());
        if (usable)
            setProperty(property.withData(text));
        else
            warnInvalid(property.id, text);
    }
    file.endGroup();
}

bool Theme::readFlag(QSettings& file, const QString& key, bool fallback) const
{
    const QVariant value = file.value(key);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    warnInvalid(key, text);
    return fallback;
}

void Theme::warnInvalid(const QString& key, const QString& text) const
{
    qWarning().noquote() << objectName() + QStringLiteral(": Invalid value '%1' of '%2' ignored").arg(Utils::logExcerpt(text), Utils::logExcerpt(key));
}

void Theme::applyDefaults(const Default* begin, const Default* end)
{
    for (const Default* entry = begin; entry != end; ++entry) {
        const char* value = darkStyle ? entry->dark : entry->light;
        setProperty(ThemeProperty(QString::fromUtf8(entry->toolTip), QString::fromUtf8(value), entry->section,
                                  QString::fromUtf8(entry->id), entry->dataType));
    }
}

void Theme::setProperty(const ThemeProperty& property)
{
    themeProperties.insert(property.id, property);
}

void Theme::notifyPropertiesChanged(bool loaded)
{
    // Every notifying property of the style, found through the meta-object, so a new property
    // cannot be forgotten here.
    const QMetaObject* meta = metaObject();
    for (int i = Theme::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal())
            continue;
        const QVariant value = property.read(this);
        const QMetaMethod signal = property.notifySignal();
        if (signal.parameterCount() == 0)
            signal.invoke(this, Qt::DirectConnection);
        else
            signal.invoke(this, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
    }
    if (loaded)
        emit themeDataChanged(true);
}

void Theme::themePropertyChanged(const ThemeProperty& property)
{
    const auto current = themeProperties.constFind(property.id);
    if (current == themeProperties.constEnd()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Unknown theme property '%1' ignored").arg(property.id);
        return;
    }
    const QString text = ThemeProperty::dataText(property.data);
    if (!current->acceptsData(text)) {
        warnInvalid(property.id, text);
        return;
    }
    setProperty(current->withData(text));
    if (property.id == QLatin1String(darkStyleId))
        setDarkStyle(text == QLatin1String("true"));
    notifyPropertiesChanged(false);
}

void Theme::onBrandingFileChanged(const QString& fileName)
{
    Q_UNUSED(fileName)
    qInfo().noquote() << objectName() + QStringLiteral(": Branding file has changed");
    loadBrandingFile(brandingFileName());
    notifyPropertiesChanged(true);
}

QString Theme::dataText(const QString& id) const
{
    return themeProperties.value(id).data.toString();
}

QString Theme::colorValue(const QString& id) const
{
    return dataText(id);
}

double Theme::floatValue(const QString& id) const
{
    return dataText(id).toDouble();
}

bool Theme::boolValue(const QString& id) const
{
    return dataText(id) == QLatin1String("true");
}

QString Theme::imageValue(const QString& id) const
{
    return updateResourceProperty(dataText(id));
}

QString Theme::updateResourceProperty(const QString& propertyName) const
{
    // Saved themes name the logo's former 50 px image; the same picture as a vector stays sharp.
    static const QString formerLogo = QStringLiteral("qrc:/resources/icons/vpn.png");
    if (propertyName == formerLogo || propertyName == formerLogo.mid(3))
        return QStringLiteral("qrc:/resources/icons/vpn.svg");
    if (propertyName.isEmpty() || propertyName.startsWith(QLatin1String("qrc:")))
        return propertyName;
    if (propertyName.startsWith(QLatin1String(":/")))
        return QStringLiteral("qrc") + propertyName;
    // QML resolves a bare path against the page's own URL, so every path becomes a file URL.
    const QString given = localPath(propertyName);
    const QString path = QDir::cleanPath(QDir::isAbsolutePath(given) ? given : QDir(themeFolder()).absoluteFilePath(given));
    // Only the theme's own folder: nothing else of the computer is shown or read.
    if (!path.startsWith(QDir::cleanPath(themeFolder()) + QLatin1Char('/')))
        return QString();
    return QUrl::fromLocalFile(path).toString();
}

QString Theme::iconSource(const QString& iconName, bool useStyle) const
{
    QStringList candidates;
    if (useStyle)
        candidates.append(iconName + (darkStyle ? QStringLiteral("_dark") : QStringLiteral("_light")));
    candidates.append(iconName);
    for (const QString& candidate : qAsConst(candidates)) {
        const QString resource = iconFolder() + candidate + QStringLiteral(".png");
        if (!iconName.isEmpty() && Utils::compiledResourceExists(resource))
            return QStringLiteral("qrc") + resource;
    }
    qWarning().noquote() << objectName() + QStringLiteral(": Icon '%1' does not exist").arg(iconName);
    return emptyIcon();
}

QString Theme::colorOpacity(const QString& sourceColor, float opacity) const
{
    QColor color(sourceColor);
    if (!color.isValid()) {
        qCritical().noquote() << objectName() + QStringLiteral(": Invalid color '%1'").arg(sourceColor);
        return QString();
    }
    color.setAlphaF(qBound(0.0, double(opacity), 1.0));
    return color.name(QColor::HexArgb);
}

bool Theme::dataContainsMultipleColors(const QString& data) const
{
    return data.contains(QLatin1Char('/'));
}

QString Theme::extractColorFromData(const QString& data, int index) const
{
    if (!dataContainsMultipleColors(data))
        return data;
    const QStringList parts = data.split(QLatin1Char('/'));
    if (index < 0 || index >= parts.size()) {
        qCritical().noquote() << objectName() + QStringLiteral(": ERROR: split color data!");
        return QString();
    }
    return parts.at(index);
}

QString Theme::packColorsToData(const QString& color1, const QString& color2, bool useFirstOnly) const
{
    return useFirstOnly ? color1 : color1 + QLatin1Char('/') + color2;
}

QString Theme::replaceColorInData(const QString& data, const QString& color, int index) const
{
    if (!dataContainsMultipleColors(data) && index == 0)
        return color;
    QStringList parts = data.split(QLatin1Char('/'));
    if (parts.size() != 2) {
        qCritical().noquote() << objectName() + QStringLiteral(": Can't split color data!");
        return QString();
    }
    if (index != 0 && index != 1) {
        qCritical().noquote() << objectName() + QStringLiteral(": ERROR: split color data!");
        return QString();
    }
    parts[index] = color;
    return parts.join(QLatin1Char('/'));
}
