#pragma once

#include "common/resource_manager.h"
#include "home/wallet.h"
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"
#include "protocol/text.h"
#include "support/test_home.h"

#include <QJsonDocument>
#include <QUrl>

#include <set>

#include <gmock/gmock.h>

namespace vendaro::test {

using namespace ResourceManager;

/// A game server that knows at most one player. It adds the coins of each named credit once, and
/// can be taken down, answer with an error, or lose its answers.
struct FakeGameServer {
    HttpResponse serve(const HttpRequest& request)
    {
        if (isDown)
            return {.error = "Connection refused"};
        const auto decoded = protocol::decodeApiRequest(
            {request.method.toStdString(), QUrl(request.url).path().toStdString(),
             request.contentType.toStdString(), request.body.toStdString()});
        protocol::HttpResponse answer = protocol::encodeHttpError(404, "Not here");
        if (errorStatus != 0)
            answer = protocol::encodeHttpError(errorStatus, "Not now");
        else if (!decoded)
            answer = protocol::encodeHttpError(400, decoded.failure().message);
        else if (std::holds_alternative<protocol::GetProfile>(*decoded))
            answer = protocol::encodeProfile(player);
        else if (const auto* create = std::get_if<protocol::CreatePlayer>(&*decoded))
            answer = protocol::encodeProfile(created(*create));
        else if (const auto* update = std::get_if<protocol::UpdatePlayer>(&*decoded))
            answer = rewardAnswer
                         ? *rewardAnswer
                         : updated(*update,
                                   QJsonDocument::fromJson(request.body)["creditId"].toString());
        if (losesAnswers)
            return {.error = "Connection reset"};
        return {answer.status, QByteArray::fromStdString(answer.body)};
    }

    protocol::Profile created(const protocol::CreatePlayer& create)
    {
        if (!player)
            player = {protocol::decodeMeta(create.meta).value_or(0), "id1", create.countryFlag,
                      create.profilePic, create.name};
        return *player;
    }

    protocol::HttpResponse updated(const protocol::UpdatePlayer& update, const QString& creditId)
    {
        if (!player || update.playerId != player->_id)
            return protocol::encodeHttpError(404, "There is no such player.");
        if (!update.name.empty())
            player->name = update.name;
        if (!update.meta.empty() && (creditId.isEmpty() || credited.insert(creditId).second))
            player->score += protocol::decodeMeta(update.meta).value_or(0);
        return protocol::encodeProfile(player);
    }

    std::optional<protocol::Profile> player;
    std::set<QString> credited;
    bool isDown = false;
    bool losesAnswers = false;
    int errorStatus = 0;
    std::optional<protocol::HttpResponse> rewardAnswer; ///< When set, the answer to every update.
};

/// The real home scene. Nothing answers its requests until a test gives an answer to a path.
class HomeTest : public testing::Test, public TestDevice {
protected:
    HomeTest()
    {
        // The rating prompt would otherwise interrupt the tests that visit the screen often.
        settings.setInt("isAppRated", 1);
        http.server = [this](const HttpRequest& request) {
            const auto answer = answers.find(QUrl(request.url).path());
            if (answer == answers.end())
                return HttpResponse{.error = "Connection refused"};
            return HttpResponse{answer->second.status,
                                QByteArray::fromStdString(answer->second.body)};
        };
    }

    /// Loads the home screen, and lets the answers to its requests arrive.
    void visit()
    {
        openHome(*this);
        run(0.2);
    }

    void visitAsGuest(const QString& name = "Asha", int coins = 50000)
    {
        storeGuestProfile(*this, name, coins);
        visit();
    }

    HomeView& home() { return homeScene(*this).home; }
    MenuView& menu() { return home().menu; }
    ProfileEditorView& editor() { return home().EditUserProfilePanel; }
    BoardListView& boards() { return home().boardSeletionObj; }

    void pressBack()
    {
        engine.pressBackKey();
        step();
    }

    /// The requests of one kind that have been sent, as a server would read them.
    template <class Kind>
    std::vector<Kind> sent() const
    {
        std::vector<Kind> found;
        for (const HttpRequest& request : http.requests) {
            const auto decoded = protocol::decodeApiRequest(
                {request.method.toStdString(), QUrl(request.url).path().toStdString(),
                 request.contentType.toStdString(), request.body.toStdString()});
            if (const Kind* match = decoded ? std::get_if<Kind>(&*decoded) : nullptr)
                found.push_back(*match);
        }
        return found;
    }

    std::map<QString, protocol::HttpResponse> answers;
};

} // namespace vendaro::test
