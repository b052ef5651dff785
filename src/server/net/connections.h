#pragma once

#include "server/net/asio.h"

namespace vendaro::server {

class Gateway;
class Scheduler;

/// Speaks HTTP on a new connection, and WebSocket if it is upgraded, until it ends. The connection
/// lives in its pending operations, so `gateway` and `scheduler` must outlive the socket's context.
void serveConnection(TcpSocket socket, Gateway& gateway, Scheduler& scheduler);

} // namespace vendaro::server
