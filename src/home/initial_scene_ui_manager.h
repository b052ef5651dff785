#pragma once

#include "home/home_controller_base.h"

#include <functional>
#include <memory>

namespace vendaro {

/// The home controller. It starts the home screen, watches the back key, and owns one small class
/// for each concern of the screen.
class InitialScene_UiManagerScript : public HomeControllerBase {
public:
    explicit InitialScene_UiManagerScript(Engine& engine);
    ~InitialScene_UiManagerScript() override;

    /// Tells whether the network is reachable, and shows the no-internet panel if it is not.
    bool requireNetwork();

    /// Whether one of the four search panels shows. Set by the lobby.
    std::function<bool()> isSearching = [] { return false; };

private:
    struct Parts;

    void start() override;
    void update() override;
    void chooseFirstBoard();
    void setRoomPlayerArray();
    bool takesBackKey() const;
    void OnInternet_OkBtnClicked();
    void OnTokenReceived(const QString& token);

    Slot<InitialScene_UiManagerScript> slot_{engine(), *this};
    std::unique_ptr<Parts> parts_;
};

} // namespace vendaro
