#pragma once

#include "platform/controller.h"

namespace vendaro {

class Widget;

/// Shares a screenshot together with an invitation to the game or to a private room.
class Sharemanager : public Controller {
public:
    Sharemanager(Engine& engine, Widget& settingPanel)
        : Controller(engine), settingPanel_(settingPanel)
    {
    }

    /// Closes the settings panel, and invites to the game.
    void onShareBtnClick();

    void onPrivateRoomCodeShareBtnClicked();

    /// Shares nothing unless the messaging application is installed.
    void onPrivateRoomCode_WhatsappShareBtnClicked();

private:
    QString roomInvitation() const;
    Routine TakeSSAndShare(QString message, bool isWhatsappShare);

    Widget& settingPanel_;
    Slot<Sharemanager> slot_{engine(), *this};
};

} // namespace vendaro
