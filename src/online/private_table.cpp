/*
 * Runs the private table panel up to the start of a search. Creating a room goes straight to the
 * search with an empty code, while joining first asks the server about the code and searches only
 * if it raises no failure. Both ways need the network, and the panel closes if that is missing.
 * Server answers are matched to the panel by a serial number.
 */
#include "online/private_table.h"

#include "home/daily_bonus_widget.h"
#include "home/home_exit_dialog.h"
#include "home/initial_scene_ui_manager.h"
#include "home/mode_choice.h"
#include "home/server_api.h"
#include "online/lobby_view.h"
#include "online/matchmaking.h"

namespace vendaro {
namespace {

constexpr int longestCode = 16;

} // namespace

PrivateTable::PrivateTable(Engine& engine, PrivateTableView& view)
    : Controller(engine), view_(view), keyboardLift_(engine, view.codeField)
{
    instance<ModeChoice>().openPrivateTable = [this] { open(); };
    instance<HomeExitDialog>().closesOnOpening(view);
    view.createButton.onClick([this] { onCreatenewRoomBtnClicked(); });
    view.joinButton.onClick([this] { onJoinRoomBtnClicked(); });
    view.closeButton.onClick([this] { onPrivateModeCancelBtnClicked(); });
    view.codeField.onSubmitted([this] { OnJoinRoomInput_textChangedEnd(); });
    view.codeField.setLimit(longestCode);
}

void PrivateTable::open()
{
    // Opening also uses up a serial, so an answer from before the panel was closed no longer
    // counts. If check 3 is still out, reopening makes the serial 4 and answer 3 is dropped.
    ++checkSerial_;
    record().isSendmsgBtnClicked = false;
    instance<DailyBonusWidget>().DisableDailybonusProp();
    view_.message.setText(text("room_code_ask_lbl"));
    view_.codeField.setText({});
    view_.codeField.setPlaceholder(text("lobby_enter_code_lbl"));
    view_.show();
}

void PrivateTable::close()
{
    record().isPanelReset = true;
    view_.hide();
}

void PrivateTable::onPrivateModeCancelBtnClicked()
{
    close();
    // The daily bonus comes back here and not in `close()`, because `close()` also runs on the way
    // into a search.
    instance<DailyBonusWidget>().EnableDailybonusProp();
}

void PrivateTable::onCreatenewRoomBtnClicked()
{
    if (requireNetwork())
        search({});
}

void PrivateTable::OnJoinRoomInput_textChangedEnd()
{
    after(0, [this] { view_.codeField.setEditing(false); });
    onJoinRoomBtnClicked();
}

void PrivateTable::onJoinRoomBtnClicked()
{
    record().isPanelReset = true;
    record().isSendmsgBtnClicked = true;
    // A code that was pasted from a message often brings a space along.
    const QString code = view_.codeField.text().trimmed();
    // A field with nothing but blanks is empty after trimming. This is tested before the network,
    // so an empty code leaves the panel open with its message.
    if (code.isEmpty())
        view_.message.setText(text("room_code_empty_msg"));
    else if (requireNetwork())
        getRoomCodeExistance(record().player_Count, code);
}

void PrivateTable::getRoomCodeExistance(int roomSize, const QString& code)
{
    instance<ServerApi>().send(protocol::CheckRoomAvailability{roomSize, code.toStdString()},
                               [this, code, serial = ++checkSerial_](const auto& response) {
                                   // The serial rules out answers to an earlier check. `close()`
                                   // does not change it, so a closed panel needs the test of its
                                   // own.
                                   if (serial != checkSerial_ || !view_.shown())
                                       return;
                                   // No value here means the room can be joined. A missing
                                   // response is turned into a Failure so that it cannot pass for
                                   // that.
                                   const std::optional<protocol::Failure> failure =
                                       response ? protocol::decodeRoomAvailability(*response)
                                                : protocol::Failure{};
                                   if (!failure)
                                       search(code);
                                   else if (failure->refused)
                                       view_.message.setText(refusalText(*failure));
                                   else
                                       view_.message.setText(text("check_connection_msg"));
                               });
}

bool PrivateTable::requireNetwork()
{
    const bool isReachable = instance<InitialScene_UiManagerScript>().requireNetwork();
    if (!isReachable)
        close();
    return isReachable;
}

void PrivateTable::search(const QString& code)
{
    close();
    // Must be stored before `openSearch()`, which reads the code from the record.
    record().privateRoomCode = code;
    instance<Matchmaking>().openSearch();
}

} // namespace vendaro
