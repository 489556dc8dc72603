#include "country_names.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Qt writes some names as one camel-case word ("UnitedKingdom"); split them into words.
QString readableName(const QString& name)
{
    static const QRegularExpression wordPattern(QStringLiteral("[A-Z][^A-Z]*"));
    QStringList words;
    QRegularExpressionMatchIterator match = wordPattern.globalMatch(name);
    while (match.hasNext())
        words.append(match.next().captured(0).simplified());
    return words.size() > 1 ? words.join(QLatin1Char(' ')) : name;
}

QMap<QString, QString> buildTable()
{
    QMap<QString, QString> table;
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale& locale : locales) {
        // "C" and region codes like "001" end up as harmless entries of their own.
        const QString code = locale.name().split(QLatin1Char('_')).last().toLower();
        table.insert(code, readableName(QLocale::countryToString(locale.country())));
    }
    return table;
}

const QMap<QString, QString>& table()
{
    static const QMap<QString, QString> names = buildTable();
    return names;
}

} // namespace

QString englishCountryName(const QString& code)
{
    return table().value(code.toLower());
}

QString countryName(const QString& code)
{
    const QString english = englishCountryName(code);
    if (english.isEmpty())
        return english;
    // The installed translation names the country by its code; without one, the English name.
    const QByteArray key = code.toUpper().toLatin1();
    const QString local = QCoreApplication::translate("CountryNames", key.constData());
    return local == QLatin1String(key) ? english : local;
}

bool isKnownCountry(const QString& code)
{
    return table().contains(code.toLower());
}

QString countryCodeByName(const QString& name)
{
    const QMap<QString, QString>& names = table();
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.value() == name)
            return entry.key();
    }
    return QString();
}

QStringList countryCodesByNameStart(const QString& text)
{
    QStringList codes;
    if (text.isEmpty())
        return codes;
    // In the language shown or in English: a user may type either.
    const QMap<QString, QString>& names = table();
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.value().startsWith(text, Qt::CaseInsensitive) || countryName(entry.key()).startsWith(text, Qt::CaseInsensitive))
            codes.append(entry.key());
    }
    return codes;
}
