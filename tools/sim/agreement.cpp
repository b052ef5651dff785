/*
 * Holds what one device shows against the server's own state. A copy of that state is taken when a
 * next-turn packet is queued for the device, and found again by the packet's text when it arrives.
 * It is compared first with what the device made of the turn's events, then, on each check, with
 * what it made of the snapshot. A press or a further packet ends the second comparison, and a
 * disturbance suspends the first. Outgoing requests are tallied and remembered, so that a refusal
 * can be judged when its acknowledgement comes.
 */
#include "sim/agreement.h"

#include "protocol/events.h"
#include "protocol/requests.h"
#include "protocol/socket_io.h"
#include "sim/violation.h"

namespace vendaro::sim {
namespace {

using namespace protocol;

/// A rejoin waits for the end of a turn, which an auction can make long.
constexpr double longestCover = 600;
constexpr double longestIdleness = 20;

/// What was held back arrives within this time of the end of a disturbance.
constexpr double backlogTime = 0.1;

// Counted as the device sends them, so a request that the server goes on to refuse counts too.
const std::map<std::string_view, sim::Event> tallied = {
    {RollDice::event, Event::Turn},           {BuyCity::event, Event::Purchase},
    {InitiateAuction::event, Event::Auction}, {BuildHouseHotel::event, Event::Building},
    {SellHouseHotel::event, Event::Sale},     {MortgageCity::event, Event::Mortgage},
    {RedeemCity::event, Event::Redeem},       {SendTradeOffer::event, Event::Trade},
    {PlayerBankrupt::event, Event::Debt},     {AppInForeground::event, Event::Resume}};

/// The name of the event in a packet; empty for any other packet.
std::string_view eventIn(std::string_view text)
{
    const auto packet = socket_io::decode(text);
    if (packet->type != socket_io::Type::Event)
        return {};
    // A body such as ["abc",{}] loses its first two characters and is cut at the next quote, which
    // leaves abc.
    const std::string_view rest = packet->body.substr(std::strlen("[\""));
    return rest.substr(0, rest.find('"'));
}

} // namespace

Agreement::Agreement(test::OnlineTable& table, test::TestDevice& device, QString name,
                     Journal& journal, Tally& tally)
    : table_(table), device_(device), game_(device), name_(std::move(name)), journal_(journal),
      tally_(tally)
{
    // These callbacks hold `this`, so the object must stay where it is until its destructor has
    // replaced them.
    device.sockets.onQueued = [this](std::string_view packet) { onQueued(packet); };
    device.sockets.onReceived = [this](std::string_view packet) { onReceived(packet); };
    device.sockets.onSent = [this](std::string_view packet) { onSent(packet); };
}

Agreement::~Agreement()
{
    // The device must outlive this object, and may go on using its connection afterwards without
    // calling into it.
    test::FakeSockets& sockets = device_.sockets;
    sockets.onQueued = sockets.onReceived = sockets.onSent = [](std::string_view) {};
}

// The server's state has to be copied now, because the server may have moved on by the time the
// packet arrives. The offer, too, is open or closed by what is queued, not by what has arrived: an
// answer sent while a decision is still on its way counts as late.
void Agreement::onQueued(std::string_view packet)
{
    const std::string_view event = eventIn(packet);
    if (event == NextTurn::event)
        turns_.insert_or_assign(std::string(packet), *table_.gameOf(device_));
    else if (event == PlayerWon::event)
        winner_ = table_.gameOf(device_)->nextPlaying(Seat());
    else if (event == ReceiveTradeOffer::event || event == ReceiveTradeDecision::event)
        isOfferOpen_ = event == ReceiveTradeOffer::event;
}

void Agreement::noteDisturbance()
{
    isWhole_ = false;
    disturbedAt_ = table_.time();
}

void Agreement::notePress()
{
    // A press may change the device before the server knows of it, so the last snapshot is no
    // measure any more.
    settled_.reset();
    pressedAt_ = table_.time();
}

void Agreement::onSent(std::string_view packet)
{
    note("sends", packet);
    const std::string_view request = eventIn(packet);
    if (const auto entry = tallied.find(request); entry != tallied.end())
        ++tally_[entry->second];

    // The receiver of a chat line may have left, and an answer may cross the server's denial.
    const bool isLateAnswer = request == SendTradeDecision::event && !isOfferOpen_;
    // Kept under the acknowledgement's id, because the refusal itself does not say which request
    // it answers.
    if (const auto id = socket_io::decode(packet)->id)
        mayBeRefused_[*id] = request == SendMessage::event || isLateAnswer;
    // Only the others are told that a bankrupt's squares are sold out.
    if (request == PlayerBankrupt::event)
        noteDisturbance();
    // With the last press at 100 s, a turn passed this way at 121 s fails, and one at 115 s does
    // not.
    if (expectsNoIdleTurn && table_.time() - pressedAt_ > longestIdleness &&
        packet.ends_with(encodeRequest(PassTurn{true})))
        fail("was stuck until the turn ran out");
}

void Agreement::onReceived(std::string_view text)
{
    note("gets", text);
    if (!device_.engine.isActiveScene(SceneId::GameScene))
        return;
    // The last look at the settled state must come before this packet can change what the device
    // shows. A next-turn packet sets `settled_` again further down.
    if (settled_)
        check();
    settled_.reset();

    // An acknowledgement whose body does not start with a null is a refusal. An id that was never
    // noted reads as false, so its refusal is not excused.
    const auto packet = socket_io::decode(text);
    if (packet->type == socket_io::Type::Ack && !packet->body.starts_with("[null") &&
        !mayBeRefused_[*packet->id]) {
        if (expectsNoRefusal)
            fail("offered a move that the server refused");
        noteDisturbance();
    }
    if (eventIn(text) == Kickout::event)
        noteDisturbance(); // as for a bankrupt
    if (const auto turn = turns_.find(text); turn != turns_.end())
        onNextTurn(turn->second);
}

void Agreement::onNextTurn(const server::GameState& truth)
{
    // `isWhole_` still speaks of the turn that has just ended here, so this comparison must come
    // before it is set for the new one.
    if (isWhole_)
        compareHoldings(truth, "before the snapshot");
    // After a disturbance at 30 s, a turn that starts at 30.05 s is not held to its events, but
    // one that starts at 30.2 s is.
    isWhole_ = !device_.engine.record.isreconnect && table_.time() - disturbedAt_ > backlogTime;
    settled_ = truth;
}

void Agreement::check()
{
    if (settled_ && !game_.screen().winnerPanel.shown()) {
        compareHoldings(*settled_, "after the snapshot");
        compareTokensAndTurn(*settled_);
    }
    if (const WinnerView& result = game_.screen().winnerPanel;
        result.shown() &&
        (!winner_ || result.winner.name.text() != game_.view().seats[*winner_].name.text()))
        fail("shows the wrong winner");
    // Holds the last time that a check found the panel hidden, so the wait is measured from there
    // and starts anew whenever the panel goes away.
    if (!game_.screen().reconnectionPanel.shown())
        uncoveredAt_ = table_.time();
    else if (table_.time() - uncoveredAt_ > longestCover)
        fail("never finishes reconnecting");
}

void Agreement::compareHoldings(const server::GameState& truth, const char* when) const
{
    for (Seat seat : truth.ledger.seats())
        if (game_.money(seat) != truth.money(seat))
            fail(QString("has %1 for seat %2 and not %3, %4")
                     .arg(game_.money(seat))
                     .arg(seat.number())
                     .arg(truth.money(seat))
                     .arg(when));

    const auto holding = [](const vendaro_city& city) {
        return std::tie(city.owner, city.availability_status, city.property_count);
    };
    const Board& board = game_.board();
    for (Square square : allSquares)
        if (holding(board[square]) != holding(truth.board[square]))
            fail(QString("disagrees about square %1, %2").arg(square).arg(when));
}

void Agreement::compareTokensAndTurn(const server::GameState& truth) const
{
    if (game_.onTurn() != truth.holder)
        fail("has another seat on turn");
    // Seats that are out of the game are checked as well: their token must be hidden, and their
    // square must still match.
    for (Seat seat : truth.ledger.seats())
        if (game_.squareOf(seat) != truth.standings[seat].position ||
            game_.view().tokens[seat].shown() != truth.isPlaying(seat))
            fail(QString("has the token of seat %1 elsewhere").arg(seat.number()));
}

void Agreement::note(const char* direction, std::string_view packet) const
{
    // Acknowledgements that carry only a null are left out, as they would push more telling lines
    // out of the short journal.
    constexpr std::size_t longest = 190;
    if (!packet.ends_with("[null]"))
        journal_.note(table_.time(),
                      name_ + direction + ' ' + QString::fromUtf8(packet.substr(0, longest)));
}

void Agreement::fail(const QString& what) const
{
    throw Violation(name_ + what);
}

} // namespace vendaro::sim
