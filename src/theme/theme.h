#pragma once

#include "theme_property.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QSettings;

// The named values a visual style's pages bind to, with the brand's overrides from the branding
// file "theme/<style>.ini" beside the program, and the helpers the theme editor needs.
class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool brandingEnabled READ isBrandingEnabled NOTIFY brandingEnabledChanged)
    Q_PROPERTY(bool darkStyle READ isDarkStyle NOTIFY darkStyleChanged)
    Q_PROPERTY(bool settingsPageShowLogs READ settingsPageShowLogs CONSTANT)
    Q_PROPERTY(double opacityDisabledState READ opacityDisabledState CONSTANT)

public:
    // A built-in value: one text for the dark look, one for the light look.
    struct Default
    {
        const char* toolTip;
        const char* id;
        int section;
        int dataType;
        const char* dark;
        const char* light;
    };

    using Properties = QMap<QString, ThemeProperty>;

    Theme(const QString& name, QObject* parent = nullptr);

    Properties properties() const { return themeProperties; }
    ThemeProperty themeProperty(const QString& id) const { return themeProperties.value(id); }
    QString styleName() const { return name; }
    // The file the values were last loaded from; empty until one was.
    QString loadedFileName() const { return fileName; }
    bool isBrandingEnabled() const { return brandingEnabled; }
    bool isDarkStyle() const { return darkStyle; }
    void setDarkStyle(bool dark);
    bool settingsPageShowLogs() const;
    // The folder of the loaded file, else "theme" in the application folder.
    QString themeFolder() const;

    Q_INVOKABLE bool load(const QString& url);
    Q_INVOKABLE bool save(const QString& url = QString());
    Q_INVOKABLE bool configIsReadOnly();
    Q_INVOKABLE QString brandingFileName() const;
    Q_INVOKABLE QString colorOpacity(const QString& sourceColor, float opacity) const;
    Q_INVOKABLE bool dataContainsMultipleColors(const QString& data) const;
    Q_INVOKABLE QString extractColorFromData(const QString& data, int index) const;
    Q_INVOKABLE QString packColorsToData(const QString& color1, const QString& color2, bool useFirstOnly) const;
    Q_INVOKABLE QString replaceColorInData(const QString& data, const QString& color, int index) const;
    // The icon of the current look (useStyle) or the plain one; the empty icon when there is none.
    Q_INVOKABLE virtual QString iconSource(const QString& iconName, bool useStyle = true) const;
    // The image path rule: resource and file URLs stay, paths become file URLs, relative ones
    // taken from the theme folder.
    Q_INVOKABLE QString updateResourceProperty(const QString& propertyName) const;

    virtual int version() const = 0;
    using QObject::setProperty;
    virtual void setProperty(const ThemeProperty& property);
    virtual void setDefaults() = 0;
    // Tells QML every value again; with loaded also the editor models (themeDataChanged).
    virtual void notifyPropertiesChanged(bool loaded);
    virtual void writeProperties(QSettings& file, Properties properties) const;
    double opacityDisabledState() const { return 0.5; }

    static QString emptyIcon();

public slots:
    void themePropertyChanged(const ThemeProperty& property);
    void onBrandingFileChanged(const QString& fileName);

signals:
    void brandingEnabledChanged(bool enabled);
    void darkStyleChanged(bool dark);
    void themeDataChanged(bool loaded);

protected:
    // The resource folder of the style's icons, as ":/…/".
    virtual QString iconFolder() const = 0;
    // Replaces the values by the defaults of the current look, then by the file's "Style" values.
    void loadBrandingFile(const QString& path);
    // Called after every loadBrandingFile(), also when it fell back to the defaults.
    virtual void valuesLoaded() {}
    void applyDefaults(const Default* begin, const Default* end);

    QString dataText(const QString& id) const;
    virtual QString colorValue(const QString& id) const;
    double floatValue(const QString& id) const;
    bool boolValue(const QString& id) const;
    QString imageValue(const QString& id) const;

private:
    std::unique_ptr<QSettings> openReadable(const QString& path) const;
    // Takes "brandingEnabled" and "darkStyle"; false when the brand's values are switched off.
    bool readMainGroup(QSettings& file);
    bool readFlag(QSettings& file, const QString& key, bool fallback) const;
    void readStyleGroup(QSettings& file);
    void setBrandingEnabled(bool enabled);
    void warnInvalid(const QString& key, const QString& text) const;

    Properties themeProperties;
    QString fileName;
    QString name;
    bool brandingEnabled = true;
    bool darkStyle = true;
};
