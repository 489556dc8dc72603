#pragma once

#include "api/wireguard_account.h"

// The signed-in user's WireGuard credentials, kept for the life of the process.
namespace WireGuardCredentials {

// Takes the keys of the backend's answer; the server key is the compiled-in one.
void store(const WireGuardAccount& account);
void clear();
WireGuardKeys current();
// All three texts are there.
bool isPresent();

} // namespace WireGuardCredentials
