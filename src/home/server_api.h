#pragma once

#include "platform/controller.h"
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"

#include <functional>
#include <optional>

namespace vendaro {

/// Gets the server's answer, or nothing if the connection failed.
using ApiHandler = std::function<void(const std::optional<protocol::HttpResponse>&)>;

/// Sends one HTTP request to the game server, whichever scene there is.
void sendApiRequest(Engine& engine, const protocol::ApiRequest& request, ApiHandler handler);

/// Sends the home screen's HTTP requests to the game server. Each is sent once, and an answer that
/// comes after the home screen has gone is dropped.
class ServerApi : public Controller {
public:
    using Controller::Controller;

    void send(const protocol::ApiRequest& request, ApiHandler handler)
    {
        sendApiRequest(engine(), request, guarded(std::move(handler)));
    }

    /// Hands on the answer if `decode` accepts it. Any failure is logged, and runs `onFailure`.
    template <class Answer, class Handler>
    void request(
        const protocol::ApiRequest& request,
        protocol::Result<Answer> (*decode)(const protocol::HttpResponse&), Handler onAnswer,
        std::function<void()> onFailure = [] {})
    {
        send(request, [=](const std::optional<protocol::HttpResponse>& response) {
            if (response) {
                const protocol::Result<Answer> answer = decode(*response);
                if (answer)
                    return onAnswer(*answer);
                logInvalid(answer.failure());
            }
            onFailure();
        });
    }

    /// Who this device says it is.
    protocol::PlayerIdentification identification() const;

private:
    QString getDeviceUnique_Id() const;
    static void logInvalid(const protocol::Failure& failure);

    Slot<ServerApi> slot_{engine(), *this};
};

} // namespace vendaro
