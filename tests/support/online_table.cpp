/*
 * Joins whole devices to one game server inside a single process, with no network between them.
 * HTTP requests are handed straight to the server's API, and a socket gets a peer that holds a
 * server session and passes packets both ways. The table owns the clock: a step moves time on by
 * one frame, then the server, then the devices in the order they were added. The longer scripts
 * press the widgets a player would press, and wait by stepping that clock.
 */
#include "support/online_table.h"

#include "common/resource_manager.h"
#include "server/http_api.h"
#include "server/session.h"
#include "support/test_home.h"

#include <QUrl>

#include <cmath>

namespace vendaro::test {
namespace {

class ServerPeer final : public Peer, private server::Link {
public:
    // Members are built in the order they are declared, so `wire_` is already bound if the session
    // sends or closes while it is being constructed.
    ServerPeer(server::GameServer& server, Wire& wire) : wire_(wire), session_(server, *this) {}

    void receive(std::string_view packet) override { session_.receive(packet); }

private:
    void send(std::string_view packet) override { wire_.sendToDevice(packet); }
    void close() override { wire_.close(); }

    Wire& wire_;
    server::Session session_;
};

} // namespace

HttpResponse serveHttp(server::GameServer& server, const HttpRequest& request)
{
    // Scheme and host are dropped, which leaves the encoded path and query, as in the first line
    // of a real request.
    const QByteArray target =
        QUrl(request.url).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const protocol::HttpResponse response =
        serveApi(server, {request.method.toStdString(), target.toStdString(),
                          request.contentType.toStdString(), request.body.toStdString()});
    return {response.status, QByteArray::fromStdString(response.body)};
}

OnlineTable::OnlineTable(server::Settings settings, double frame)
    : frame_(frame),
      server_(std::move(settings), [this] { return server::Time(std::llround(time_ * 1000)); })
{
}

// An adopted device outlives the table, so the callbacks that hold `this` must be emptied. The
// sockets are cut first, while the server behind their sessions still exists.
OnlineTable::~OnlineTable()
{
    for (TestDevice* device : devices_) {
        device->sockets.cut();
        device->sockets.server = {};
        device->http.server = {};
    }
}

TestDevice& OnlineTable::addDevice(const QString& name, std::uint64_t seed)
{
    // A list never moves its elements as it grows, so the reference returned here and the pointer
    // that `adopt` keeps stay valid.
    TestDevice& device = owned_.emplace_back(DeviceOptions{.seed = seed});
    adopt(device, name);
    return device;
}

void OnlineTable::adopt(TestDevice& device, const QString& name)
{
    device.frame = frame_;
    device.http.server = [this](const HttpRequest& request) { return serveHttp(server_, request); };
    device.sockets.server = [this, &device](Wire& wire) {
        // Reachability is looked up at each call, so a test can take a device off the network and
        // bring it back.
        return device.device.reachable ? std::make_unique<ServerPeer>(server_, wire) : nullptr;
    };
    storeGuestProfile(device, name);
    // Counted before this device joins the list: the first gets usr2, the second usr6, and the
    // numbers repeat after `maxSeats` devices. It must follow `storeGuestProfile`, which stores
    // usr2 for everyone.
    const std::size_t avatar = 2 + 4 * (devices_.size() % maxSeats);
    device.settings.setString(ResourceManager::PLAYERIMAGE, QString("usr%1").arg(avatar));
    devices_.push_back(&device);
    openHome(device);
}

void OnlineTable::step()
{
    time_ += frame_;
    server_.advance();
    for (TestDevice* device : devices_)
        device->step();
}

void OnlineTable::run(double seconds)
{
    for (long frames = std::lround(seconds / frame_); frames > 0; --frames)
        step();
}

bool OnlineTable::runUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is tested before the first step, so one that already holds costs no time, and
    // once more at the limit before giving up.
    for (const double end = time_ + limit; !condition(); step())
        if (time_ >= end)
            return false;
    return true;
}

bool OnlineTable::press(Button& button)
{
    return runUntil([&button] { return button.isUsable(); }) && button.press();
}

bool OnlineTable::pressPlay(TestDevice& device, RoomKind kind, int seatCount, int boardIndex)
{
    HomeView& home = homeScene(device).home;
    BoardListView& boards = home.boardSeletionObj;
    CountPanelView& count = home.Online_PlayerSelectionPanel;
    if (!press(kind == RoomKind::Match ? home.menu.MultiPlayerOnlineMode
                                       : home.menu.PrivateTableMode) ||
        !runUntil([&boards] { return !boards.ServerConnectingPanel.shown(); }))
        return false;

    // Presses once for each board between the stored one and the wanted one: from 0 to 2, next is
    // pressed twice. The loop counts its own presses, so the wait after it makes sure that the
    // selection has arrived.
    for (int page = device.settings.getInt(ResourceManager::SELECTED_COUNTRY_INDEX);
         page != boardIndex; page += page < boardIndex ? 1 : -1)
        press(page < boardIndex ? boards.nextButton : boards.previousButton);
    runUntil([&] {
        return device.settings.getInt(ResourceManager::SELECTED_COUNTRY_INDEX) == boardIndex;
    });
    press(boards.cards[boardIndex].button);
    (seatCount == minSeats ? count.twoPlayer : count.fourPlayer).press();
    return press(count.playButton);
}

bool OnlineTable::startPrivateGame(TestDevice& host, TestDevice& guest)
{
    if (!pressPlay(host, RoomKind::Private, 2) || !pressPlay(guest, RoomKind::Private, 2))
        return false;
    LobbyView& lobby = homeScene(host).lobby;
    press(lobby.privateTablePanel.createButton);
    // Time for the new room's code to reach the host's invitation, from which it is copied into
    // the guest's field.
    run(0.5);
    TextField& code = homeScene(guest).lobby.privateTablePanel.codeField;
    return code.edit(lobby.searchPanel.invitation.roomCode.text()) && code.submit() &&
           runUntilAllPlay();
}

bool OnlineTable::runUntilAllPlay()
{
    return runUntil([this] {
        return std::ranges::all_of(devices_, [](const TestDevice* device) {
            return device->engine.isActiveScene(SceneId::GameScene);
        });
    });
}

const server::GameState* OnlineTable::gameOf(const TestDevice& device) const
{
    return server_.gameState(device.settings.getString(ResourceManager::ROOMID).toStdString());
}

} // namespace vendaro::test
