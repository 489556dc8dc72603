#pragma once

#include <QtGlobal>

// Makes a connected TCP socket acknowledge what it receives at once instead of after the
// delayed-acknowledgement timer (40 ms here, up to 200 ms on Windows). A peer that writes
// several small replies in a row (OpenVPN's management interface does) otherwise holds each
// one back until the previous is acknowledged.
namespace TcpAcknowledgement {

// Linux clears the setting after some receives, so it is asked again after each read;
// Windows keeps it for the socket's life. False when the system refused (nothing else changes).
bool acknowledgeAtOnce(qintptr socketDescriptor);

} // namespace TcpAcknowledgement
