#include "wireguard_credentials.h"

#include "api/deployment.h"

namespace WireGuardCredentials {

namespace {
WireGuardKeys keys;
} // namespace

void store(const WireGuardAccount& account)
{
    keys = account.keys();
    keys.serverPublicKey = Deployment::wireGuardServerPublicKey();
}

void clear()
{
    keys = WireGuardKeys();
}

WireGuardKeys current()
{
    return keys;
}

bool isPresent()
{
    return !keys.ip.isEmpty() && !keys.privateKey.isEmpty() && !keys.serverPublicKey.isEmpty();
}

} // namespace WireGuardCredentials
