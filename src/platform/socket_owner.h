#pragma once

#include <QtGlobal>

// Who holds the far end of a TCP connection on this machine's loopback.
namespace SocketOwner {

// True when the socket at peerPort, connected to our localPort on loopback, belongs to the process
// rootPid or one of its descendants. False when it belongs to anyone else or cannot be told.
bool heldByProcessTree(quint16 peerPort, quint16 localPort, qint64 rootPid);

} // namespace SocketOwner
