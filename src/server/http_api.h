#pragma once

#include "protocol/http_answers.h"
#include "protocol/http_requests.h"

namespace vendaro::server {

class GameServer;

/// Answers one of the home screen's HTTP requests. A change is committed before this returns.
protocol::HttpResponse serveApi(GameServer& server, const protocol::HttpRequest& request);

} // namespace vendaro::server
