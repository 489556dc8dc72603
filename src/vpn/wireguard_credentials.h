#pragma once

#include "api/wireguard_account.h"

// The signed-in user's WireGuard credentials, kept for the life of the process.
namespace WireGuardCredentials {

// Takes the keys of the backend's answer; the server key is the compiled-in one. Keys that are
// not usable are refused (with a log line) and leave no credentials.
void store(const WireGuardAccount& account);
void clear();
WireGuardKeys current();
// All three texts are there.
bool isPresent();
// Base64 of 32 bytes, the only form a WireGuard key has.
bool isKey(const QString& text);
// An IPv4 address and two keys: nothing that could add lines to a tunnel configuration.
bool areUsable(const WireGuardKeys& candidate);

} // namespace WireGuardCredentials
