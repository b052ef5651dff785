#pragma once

#include "protocol/http_answers.h"
#include "protocol/http_requests.h"

namespace vendaro::server {

class GameServer;

/// Answers one of the home screen's HTTP requests, which came from the network address `client`.
/// A change is committed before this returns.
protocol::HttpResponse serveApi(GameServer& server, const protocol::HttpRequest& request,
                                const std::string& client = {});

} // namespace vendaro::server
