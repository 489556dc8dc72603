/*
 * Turns the body of a DNS check reply into a DnsCheckReply. fromReply() checks the size and the
 * JSON shape. It checks that data.name matches the asked name regardless of case. It checks that
 * data.resolvers is an array of at most maxAskers entries, each with an address as ip and a server
 * that is absent, null, empty or an address. The first failed check returns failed() with its
 * reason and valid false, so a partly read list is never handed on.
 */
#include "dns_check_reply.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isAddress(const QString& text)
{
    QHostAddress address;
    // The length check runs first, so overlong text never reaches the parser. QHostAddress accepts
    // both IPv4 and IPv6 text.
    return text.size() <= 64 && address.setAddress(text);
}

} // namespace

DnsCheckReply DnsCheckReply::failed(const QString& error)
{
    DnsCheckReply reply;
    reply.error = error;
    return reply;
}

DnsCheckReply DnsCheckReply::fromReply(const QByteArray& body, const QString& name)
{
    // Checked before parsing, so an oversized body costs no JSON work. A body of exactly maxBytes
    // (65536 bytes) is still read.
    if (body.size() > maxBytes)
        return failed(QStringLiteral("the reply is larger than %1 bytes").arg(maxBytes));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return failed(QStringLiteral("the reply is no JSON object"));
    const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
    // A missing name reads as an empty string, which matches only when the asked name is empty
    // too.
    if (data.value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive) != 0)
        return failed(QStringLiteral("the reply is about another name"));
    const QJsonValue list = data.value(QStringLiteral("resolvers"));
    if (!list.isArray())
        return failed(QStringLiteral("the reply names no resolvers"));
    const QJsonArray resolvers = list.toArray();
    if (resolvers.size() > maxAskers)
        return failed(QStringLiteral("the reply names more than %1 resolvers").arg(maxAskers));
    DnsCheckReply reply;
    for (const QJsonValue& value : resolvers) {
        // A non-object entry becomes an empty object, whose missing ip then fails the address
        // check below.
        const QJsonObject entry = value.toObject();
        const QJsonValue server = entry.value(QStringLiteral("server"));
        // toString() of an absent or null server gives an empty string, so such askers carry an
        // empty server.
        const DnsAsker asker{entry.value(QStringLiteral("ip")).toString(), server.toString()};
        // No server, or one given by its address: anything else is not understood.
        const bool serverReadable = server.isUndefined() || server.isNull()
            || (server.isString() && (asker.server.isEmpty() || isAddress(asker.server)));
        if (!isAddress(asker.address) || !serverReadable)
            return failed(QStringLiteral("the reply names a resolver that is no IP address"));
        reply.askers.append(asker);
    }
    // An empty resolvers array still gives a valid reply with no askers.
    reply.valid = true;
    return reply;
}
