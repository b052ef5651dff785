/*
 * Steps a progress bar through fixed figures that measure no real loading, and asks for the game
 * scene only after the last pause.
 */
#include "home/load_scene_manager.h"

#include "home/daily_bonus_widget.h"
#include "home/home_view.h"

namespace vendaro {

Routine LoadSceneManager::LoadAsynchronously()
{
    static constexpr std::array steps = {10, 20, 30, 40, 50, 60, 70, 80, 100};
    constexpr double realSecondsEach = 0.1;

    LoadingView& panel = home().LoadscenePanel;
    dailyBonus().disableAndHide();
    panel.show();
    for (int progress : steps) {
        panel.LoadText.setText(QString::number(progress) + '%');
        panel.LoadingSlider.setFill(progress / 100.0);
        // Multiplying by the time scale keeps the pause at 0.1 real seconds: at scale 2 it waits
        // 0.2.
        co_await Wait{realSecondsEach * engine().timeScale};
    }
    engine().loadScene(SceneId::GameScene);
}

} // namespace vendaro
