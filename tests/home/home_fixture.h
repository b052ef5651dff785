#pragma once

#include "common/resource_manager.h"
#include "home/wallet.h"
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"
#include "protocol/text.h"
#include "support/test_home.h"

#include <QUrl>

#include <gmock/gmock.h>

namespace vendaro::test {

using namespace ResourceManager;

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
