#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <bitset>

// One named value of a theme (a colour, an opacity, an image or a flag) with what the theme
// editor needs to show it: its description, its editor sections and its kind.
class ThemeProperty
{
    Q_GADGET
    Q_PROPERTY(QString toolTip MEMBER toolTip)
    Q_PROPERTY(QVariant data MEMBER data)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int dataType MEMBER dataType)

public:
    enum DataType { Color = 0, Float = 1, Image = 2, Bool = 3 };
    Q_ENUM(DataType)

    // Bit numbers of the editor sections.
    enum Section {
        NoSection = -1,
        GeneralSection = 0,
        ButtonSection,
        LabelSection,
        ListViewSection,
        RadioButtonSection,
        SwitchSection,
        TabButtonSection,
        SettingsButtonSection,
        VpnConnectionButtonSection,
        ImageSection,
        AppPropertySection,
        ComboBoxSection,
        SectionCount
    };

    ThemeProperty() = default;
    // An empty tool tip falls back to the id, so the editor always has a text to show.
    ThemeProperty(const QString& toolTip, const QVariant& data, int section, const QString& id, int dataType);

    QString dataTypeString() const;
    QStringList sectionNames() const;
    // Whether text is a usable value of this kind: colours (one, or two joined by "/") that Qt
    // parses or "auto", opacities from 0 to 1, "true"/"false"; image paths are not checked.
    bool acceptsData(const QString& text) const;
    ThemeProperty withData(const QString& text) const;

    // The text form every value is kept and stored in (bools as "true"/"false", colours by name).
    static QString dataText(const QVariant& value);
    static QString sectionName(int section);

    bool operator==(const ThemeProperty& other) const;
    bool operator!=(const ThemeProperty& other) const { return !(*this == other); }

    QString toolTip;
    QVariant data;
    std::bitset<SectionCount> sections;
    QString id;
    int dataType = Color;
};

Q_DECLARE_METATYPE(ThemeProperty)
