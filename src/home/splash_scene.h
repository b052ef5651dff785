#pragma once

#include "engine/scene.h"
#include "engine/widgets.h"
#include "platform/ad_network.h"
#include "platform/controller.h"

namespace vendaro {

/// Fills a progress picture over three seconds, and then loads the home screen.
class SplashLoad : public Controller {
public:
    SplashLoad(Engine& engine, Image& progress);

    /// Shows the splash advert if it has loaded, and otherwise asks for it again.
    void showSplashInterstitial();

private:
    void start() override;
    void update() override;
    void RequestSplashInterstitial();
    void HandleOnAdFailedToLoad();

    Image& progress_;
    std::unique_ptr<Advert> interstitial_;
    bool wasShown_ = false;
    Slot<SplashLoad> slot_{engine(), *this};
};

class SplashScene : public Scene {
    Q_OBJECT
    WIDGET(Image, progress)

public:
    explicit SplashScene(Engine& engine) : Scene(engine, "splash"), load_(engine, progress) {}

private:
    SplashLoad load_;
};

} // namespace vendaro
