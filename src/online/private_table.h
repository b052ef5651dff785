#pragma once

#include "home/keyboard_lift.h"
#include "platform/controller.h"

namespace vendaro {

struct PrivateTableView;

/// The panel on which a private room is made, or joined by its code.
class PrivateTable : public Controller {
public:
    PrivateTable(Engine& engine, PrivateTableView& view);

private:
    void open();
    void close();
    void onCreatenewRoomBtnClicked();
    void OnJoinRoomInput_textChangedEnd();
    void onJoinRoomBtnClicked();
    void onPrivateModeCancelBtnClicked();
    void getRoomCodeExistance(int roomSize, const QString& code);
    bool requireNetwork();
    void search(const QString& code);

    PrivateTableView& view_;
    InputFieldForScreenKeyboardPanelAdjuster keyboardLift_;
    int checkSerial_ = 0; ///< only the last room check of an open table counts
};

} // namespace vendaro
