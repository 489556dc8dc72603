#pragma once

#include <QString>

// The country flags compiled into the client (4:3 vector images, drawn at the size shown); the dns
// program has no use for them.
namespace Utils {

// The resource of the country's flag image, or of the unknown-country image.
QString flagResourceFor(const QString& countryCode);
// The client has the country's own flag image; nothing is logged either way.
bool hasFlagResource(const QString& countryCode);
// The image for entries that stand for no country.
QString unknownFlagResource();

} // namespace Utils
