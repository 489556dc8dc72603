/*
 * Builds one account from the data object of a reply named WireGuardAccount; absent fields stay
 * empty or zero.
 */
#include "wireguard_account.h"

#include "named_json.h"
#include "base/deployment.h"

WireGuardAccount WireGuardAccount::fromReply(const QByteArray& body)
{
    const QVariantMap data = namedJsonObject(body, QStringLiteral("WireGuardAccount")).value(QStringLiteral("data")).toMap();
    WireGuardAccount account;
    // A missing or non-numeric id gives 0, which isValid() rejects.
    account.id = data.value(QStringLiteral("id")).toULongLong();
    account.username = data.value(QStringLiteral("username")).toString();
    account.status = data.value(QStringLiteral("status")).toString();
    account.updated = data.value(QStringLiteral("updated")).toString();
    account.created = data.value(QStringLiteral("created")).toString();
    // Only the tunnel address and the private key come from the reply.
    account.keyTexts.ip = data.value(QStringLiteral("wg_ip")).toString();
    account.keyTexts.privateKey = data.value(QStringLiteral("wg_private_key")).toString();
    // The servers' key is ours to know; the reply's is never trusted.
    account.keyTexts.serverPublicKey = Deployment::wireGuardServerPublicKey();
    return account;
}
