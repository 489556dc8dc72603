#pragma once

#include <QString>

// What the server list models last told the rest of the client about the user's choice. The three
// models share one record, so a choice made in one list is not announced again by another.
struct AnnouncedChoice
{
    QString locationText;
    QString locationImageSource;
    QString serverIp;

    static AnnouncedChoice& processWide();
};
