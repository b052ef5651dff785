#pragma once

#include "engine/scene.h"
#include "home/extras_view.h"
#include "home/home_view.h"
#include "home/leaderboard_view.h"
#include "online/lobby_view.h"

#include <memory>

namespace vendaro {

/// The home screen, "InitialScene". Each one starts a fresh run-wide record.
class HomeScene : public Scene {
    Q_OBJECT
    WIDGET(HomeView, home)
    WIDGET(ExtrasView, extras)
    WIDGET(LeaderboardView, LeaderBoardPanel, modal(Layer::Dialog))
    WIDGET(LobbyView, lobby)

public:
    explicit HomeScene(Engine& engine);
    ~HomeScene() override;

    int captionLanguage(const RunRecord& /*record*/) const override { return home.language(); }

private:
    struct Controllers;
    std::unique_ptr<Controllers> controllers_;
};

} // namespace vendaro
