#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One resolver that asked the provider's check zone for a name: its address, and the exit address
// of the provider's server it belongs to (empty when it is none of the provider's).
struct DnsAsker
{
    QString address;
    QString server;

    bool operator==(const DnsAsker& other) const { return address == other.address && server == other.server; }
};

// The provider's answer to "who asked for this name?". Anything unreadable, oversized or about
// another name is not valid, and says nothing about a leak.
struct DnsCheckReply
{
    static constexpr int maxBytes = 64 * 1024;
    static constexpr int maxAskers = 16;

    bool valid = false;
    // Why it is not valid, for the log.
    QString error;
    QList<DnsAsker> askers;

    static DnsCheckReply fromReply(const QByteArray& body, const QString& name);
    static DnsCheckReply failed(const QString& error);
};

Q_DECLARE_METATYPE(DnsCheckReply)
