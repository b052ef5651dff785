#include "online/private_table.h"

#include "home/daily_bonus_widget.h"
#include "online/lobby_view.h"
#include "online/matchmaking.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"

namespace vendaro {
namespace {

constexpr int longestCode = 16;
constexpr double roomCheckTimeout = 20;

} // namespace

PrivateTable::PrivateTable(Engine& engine, PrivateTableView& view) : Controller(engine), view_(view)
{
    view.createButton.onClick([this] { onCreatenewRoomBtnClicked(); });
    view.joinButton.onClick([this] { onJoinRoomBtnClicked(); });
    view.closeButton.onClick([this] { onPrivateModeCancelBtnClicked(); });
    view.codeField.onSubmitted([this] { onJoinRoomBtnClicked(); });
    view.codeField.setLimit(longestCode);
}

void PrivateTable::open()
{
    record().isSendmsgBtnClicked = false;
    instance<DailyBonusWidget>().DisableDailybonusProp();
    view_.message.setText("Already have a Room code?");
    view_.codeField.setText({});
    view_.codeField.setPlaceholder(text("lobby_enter_code_lbl"));
    view_.show();
}

void PrivateTable::close()
{
    ++checkSerial_;
    record().isPanelReset |= view_.shown();
    view_.hide();
}

void PrivateTable::onPrivateModeCancelBtnClicked()
{
    close();
    instance<DailyBonusWidget>().EnableDailybonusProp();
}

void PrivateTable::onCreatenewRoomBtnClicked()
{
    if (requireNetwork())
        search({});
}

void PrivateTable::onJoinRoomBtnClicked()
{
    record().isPanelReset = true;
    record().isSendmsgBtnClicked = true;
    // A code that was pasted from a message often brings a space along.
    const QString code = view_.codeField.text().trimmed();
    if (code.isEmpty())
        view_.message.setText("Room code cannot be empty");
    else if (requireNetwork())
        getRoomCodeExistance(record().player_Count, code);
}

void PrivateTable::getRoomCodeExistance(int roomSize, const QString& code)
{
    const protocol::HttpRequest request =
        protocol::encodeApiRequest(protocol::CheckRoomAvailability{roomSize, code.toStdString()});
    instance<HttpClient>().send(
        {.url = config().text("serverUrl") + QString::fromStdString(request.target),
         .timeoutSeconds = roomCheckTimeout},
        guarded([this, code, serial = ++checkSerial_](const HttpResponse& response) {
            if (serial == checkSerial_ && view_.shown())
                onRoomChecked(response, code);
        }));
}

void PrivateTable::onRoomChecked(const HttpResponse& response, const QString& code)
{
    if (response.succeeded()) {
        search(code);
        return;
    }
    const auto failure =
        protocol::decodeRoomAvailability({response.status, response.body.toStdString()});
    view_.message.setText(failure && failure->refused ? QString::fromStdString(failure->message)
                                                      : "Please check your internet connection");
}

bool PrivateTable::requireNetwork()
{
    if (device().isNetworkReachable())
        return true;
    close();
    instance<DailyBonusWidget>().DisableDailybonusProp();
    showNoInternet();
    return false;
}

void PrivateTable::search(const QString& code)
{
    close();
    record().privateRoomCode = code;
    instance<Matchmaking>().openSearch();
}

} // namespace vendaro
