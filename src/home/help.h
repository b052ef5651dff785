#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// Plays the help video as soon as it is prepared, or after a long wait whether it is or not.
class videoPlayerScript : public HomeControllerBase {
public:
    explicit videoPlayerScript(Engine& engine);

    void open();
    void stopVideoPlayer();

private:
    int showing_ = 0; ///< counts the times that the panel has been opened
};

/// The rules of the game, from the language file.
class Help : public HomeControllerBase {
public:
    explicit Help(Engine& engine);

private:
    void OnHelpBtnClicked();
    void HelpPanelCancelBtnClicked();

    videoPlayerScript video_{engine()};
};

} // namespace vendaro
