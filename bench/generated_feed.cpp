/*
 * Builds a synthetic server-list XML document with serverCount server elements. Servers cycle
 * through the 60 two-letter codes, so server i and server i + 60 share a country. Every attribute
 * is derived from i alone, so the same count always yields the same text.
 */
#include "generated_feed.h"

#include <QStringList>

QString generatedFeed(int serverCount)
{
    const QStringList codes = QStringLiteral("at au be bg br ca ch cl cz de dk ee es fi fr gb gr hk hr hu ie il in is it jp kr "
                                             "lt lu lv md mx my nl no nz pl pt ro rs se sg si sk th tr tw ua us vn za ar co eg ge "
                                             "id ke ng pe ph").split(QLatin1Char(' '));
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverList>\n");
    for (int i = 0; i < serverCount; ++i) {
        // Uppercased for the country and city, and lowercased again for the host name. Example: i
        // = 61 gives codes[1], so the country is AU, the name is au-61.vpn.example and the city is
        // AU City 15 (61 % 23).
        const QString code = codes.at(i % codes.size()).toUpper();
        // cpu is 1 + ((i * 37) % 9800) / 100, which ranges from 1.00 to 98.99; for i = 61 that is
        // 2257, giving 23.57. The ip spreads i over three octets, so i = 300 gives 10.0.1.44.
        text += QStringLiteral("  <server visible=\"1\" status=\"1\" cpu=\"%1\" capacity=\"1000\" ip=\"10.%2.%3.%4\" "
                               "name=\"%5-%6.vpn.example\" city=\"%7 City %8\" country=\"%7\"/>\n")
                    .arg(QString::number(1 + (i * 37) % 9800 / 100.0, 'f', 2))
                    .arg(i / 65536)
                    .arg((i / 256) % 256)
                    .arg(i % 256)
                    .arg(code.toLower())
                    .arg(i)
                    .arg(code)
                    .arg(i % 23);
    }
    return text + QStringLiteral("</serverList>\n");
}
