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

private:
    void start() override;
    void update() override;

    Image& progress_;
    std::unique_ptr<Advert> interstitial; ///< preloaded, and never shown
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
