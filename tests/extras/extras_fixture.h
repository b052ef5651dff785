/*
 * Sets up a fake device with a small home scene, so that the extras can be tested apart from the
 * real home screen. A test opens the scene with visitHome(), presses what the view offers, lets
 * time run and then reads settings, HTTP requests, advert records or the calls noted by the scene.
 * Each visit builds a new scene with an empty list of calls.
 */
#pragma once

#include "engine/scene.h"
#include "home/advertising.h"
#include "home/extras.h"
#include "home/extras_view.h"
#include "home/wallet.h"
#include "support/test_device.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

namespace vendaro::test {

/// A home scene with nothing but the extras. It notes what they ask of the rest of the screen.
struct BareHome : Scene {
    explicit BareHome(Engine& engine)
        : Scene(engine, "home"),
          extras(engine, view,
                 {settingPanel, noInternetPanel, coinLabel, settingsSignIn, profileSignIn,
                  note("count panel"), note("login choice"), note("profile fetch"), [] {}})
    {
        engine.instance<Advertising>().startHomeVisit();
    }

    std::function<void()> note(const char* call)
    {
        return [this, call] { calls.append(call); };
    }

    QStringList calls;
    ExtrasView view{{this, "extras"}};
    Panel settingPanel{{this, "settings", modal(Layer::Dialog)}};
    Panel noInternetPanel{{this, "noInternet", modal(Layer::Alert)}};
    Label coinLabel{{this, "coins"}};
    SignInView settingsSignIn{{&settingPanel, "signIn"}};
    SignInView profileSignIn{{this, "signIn"}};
    // Declared last because it is given the view, panels and labels above, which have to exist
    // first.
    Extras extras;
};

class ExtrasTest : public testing::Test, public TestDevice {
protected:
    explicit ExtrasTest(const DeviceOptions& options = {}) : TestDevice(options)
    {
        engine.defineScene(SceneId::InitialScene,
                           [](Engine& e) { return std::make_unique<BareHome>(e); });
        engine.defineScene(SceneId::Splash,
                           [](Engine& e) { return std::make_unique<Scene>(e, "splash"); });
    }

    void visitHome() { open(SceneId::InitialScene); }
    void leaveHome() { open(SceneId::Splash); }
    // Valid only while the home scene is open, as the cast is unchecked; after leaveHome() the
    // scene is a plain one.
    BareHome& home() const { return static_cast<BareHome&>(*engine.scene()); }
    ExtrasView& view() const { return home().view; }
    int balance() { return getMetaData(engine); }

    /// The amounts that the game server has been told of.
    std::vector<int> reported() const
    {
        std::vector<int> amounts;
        for (const HttpRequest& request : http.requests)
            if (request.method == "PUT") {
                // The amount travels as decimal digits in Base64: "NTA=" decodes to "50" and
                // counts as 50.
                const QString meta = QJsonDocument::fromJson(request.body)["meta"].toString();
                amounts.push_back(QByteArray::fromBase64(meta.toLatin1()).toInt());
            }
        return amounts;
    }

    /// The adverts of a format that have been made so far.
    std::vector<FakeAds::Record*> made(AdFormat format) const
    {
        // The pointers are borrowed from the list in ads, which keeps the records.
        std::vector<FakeAds::Record*> records;
        for (const auto& record : ads.made)
            if (record->format == format)
                records.push_back(record.get());
        return records;
    }

    void returnToApplication()
    {
        engine.setFocused(false);
        engine.setFocused(true);
    }
};

} // namespace vendaro::test
