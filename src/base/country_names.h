#pragma once

#include <QString>
#include <QStringList>

// Country names by ISO code: English ones from the locales Qt knows, the names of the language
// shown from its translation file (context "CountryNames", by upper-case code). Codes are matched
// in either case.

// The name for the code in the language shown, or empty when the code is unknown.
QString countryName(const QString& code);
QString englishCountryName(const QString& code);
bool isKnownCountry(const QString& code);
// The lowest code whose name is exactly the given one, or empty.
QString countryCodeByName(const QString& name);
// The codes of every country whose name starts with the text, letter case ignored, in code order.
QStringList countryCodesByNameStart(const QString& text);
