#pragma once

#include "platform/controller.h"

namespace vendaro {

struct HttpResponse;
struct PrivateTableView;

/// The panel on which a private room is made, or joined by its code.
class PrivateTable : public Controller {
public:
    PrivateTable(Engine& engine, PrivateTableView& view);

    /// Shows the table with an empty code field.
    void open();

    /// Hides the table, if it is shown. The answer to a room check that is under way is ignored.
    void close();

    /// Shows the home screen's no-internet panel.
    std::function<void()> showNoInternet = [] {};

private:
    void onCreatenewRoomBtnClicked();
    void onJoinRoomBtnClicked();
    void onPrivateModeCancelBtnClicked();
    void getRoomCodeExistance(int roomSize, const QString& code);
    void onRoomChecked(const HttpResponse& response, const QString& code);
    bool requireNetwork();
    void search(const QString& code);

    PrivateTableView& view_;
    int checkSerial_ = 0;
    Slot<PrivateTable> slot_{engine(), *this};
};

} // namespace vendaro
