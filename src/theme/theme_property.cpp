/*
 * Describes one editable theme value: its id, tool tip, data, data type and the sections it
 * belongs to, kept as bits. acceptsData() decides which texts a type allows, withData() makes a
 * changed copy, and dataText() turns a variant, a QColor included, into the text form stored and
 * compared.
 */
#include "theme_property.h"

#include <QColor>
#include <QtMath>

namespace {

// Indexed by the dataType value, and the next table by section, after range checks.
const char* const dataTypeNames[] = {"Color", "Float", "Image", "Bool"};
const char* const sectionNames[] = {"General",  "Button",         "Label",  "ListView",
                                    "RadioButton", "Switch",      "TabButton", "SettingsButton",
                                    "VpnConnectionButton", "Image", "App property", "ComboBox"};

bool isColorText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // One colour or two joined by '/', each of which may be "auto": "#fff/auto" passes,
    // "red/green/blue" fails.
    if (parts.size() > 2)
        return false;
    for (const QString& part : parts) {
        if (part != QLatin1String("auto") && !QColor::isValidColor(part))
            return false;
    }
    return true;
}

bool isOpacityText(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A finite value from 0 to 1 inclusive: "0.5" passes, "1.2" and a NaN fail.
    return ok && qIsFinite(value) && value >= 0.0 && value <= 1.0;
}

} // namespace

ThemeProperty::ThemeProperty(const QString& toolTip, const QVariant& data, int section, const QString& id, int dataType)
    : toolTip(toolTip.isEmpty() ? id : toolTip)
    , data(data)
    , id(id)
    , dataType(dataType)
{
    // An out-of-range section sets no bit, so sectionNames() comes back empty.
    if (section >= 0 && section < SectionCount)
        sections.set(section);
}

QString ThemeProperty::dataTypeString() const
{
    if (dataType < Color || dataType > Bool)
        return QString();
    return QLatin1String(dataTypeNames[dataType]);
}

QString ThemeProperty::sectionName(int section)
{
    if (section < 0 || section >= SectionCount)
        return QString();
    return QLatin1String(::sectionNames[section]);
}

QStringList ThemeProperty::sectionNames() const
{
    QStringList names;
    for (int section = 0; section < SectionCount; ++section) {
        if (sections.test(section))
            names.append(sectionName(section));
    }
    return names;
}

bool ThemeProperty::acceptsData(const QString& text) const
{
    switch (dataType) {
    case Color:
        return isColorText(text);
    case Float:
        return isOpacityText(text);
    case Bool:
        return text == QLatin1String("true") || text == QLatin1String("false");
    default:
        // Image and any other type accept every text.
        return true;
    }
}

ThemeProperty ThemeProperty::withData(const QString& text) const
{
    ThemeProperty copy = *this;
    copy.data = text;
    return copy;
}

QString ThemeProperty::dataText(const QVariant& value)
{
    if (value.userType() == QMetaType::QColor) {
        const QColor color = value.value<QColor>();
        // An opaque colour keeps six digits, and a translucent one gains alpha first: red at alpha
        // 128 gives "#80ff0000".
        return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    return value.toString();
}

bool ThemeProperty::operator==(const ThemeProperty& other) const
{
    return id == other.id && data == other.data && sections == other.sections && toolTip == other.toolTip
        && dataType == other.dataType;
}
