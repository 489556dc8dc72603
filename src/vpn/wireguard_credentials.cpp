/*
 * Keeps one set of WireGuard keys for the whole process. store copies the account's keys and puts
 * the deployment's server key in their place. It keeps them only if areUsable accepts all three
 * and otherwise empties them. current hands out a copy, and isPresent checks only that no text is
 * empty.
 */
#include "wireguard_credentials.h"

#include "base/deployment.h"
#include "base/dns_settings.h"

#include <QDebug>
#include <QRegularExpression>

namespace WireGuardCredentials {

namespace {
WireGuardKeys keys;
} // namespace

void store(const WireGuardAccount& account)
{
    keys = account.keys();
    keys.serverPublicKey = Deployment::wireGuardServerPublicKey();
    if (!areUsable(keys)) {
        qWarning().noquote() << QStringLiteral("WireGuardCredentials: Refused the account's WireGuard address or key");
        keys = WireGuardKeys();
    }
}

void clear()
{
    keys = WireGuardKeys();
}

WireGuardKeys current()
{
    return keys;
}

bool isKey(const QString& text)
{
    // Exactly 43 base64 characters and one '=' pad, with nothing around them.
    static const QRegularExpression base64(QStringLiteral("\\A[A-Za-z0-9+/]{43}=\\z"));
    return base64.match(text).hasMatch() && QByteArray::fromBase64(text.toLatin1()).size() == 32;
}

bool areUsable(const WireGuardKeys& candidate)
{
    return isIpv4Address(candidate.ip) && isKey(candidate.privateKey) && isKey(candidate.serverPublicKey);
}

bool isPresent()
{
    return !keys.ip.isEmpty() && !keys.privateKey.isEmpty() && !keys.serverPublicKey.isEmpty();
}

} // namespace WireGuardCredentials
