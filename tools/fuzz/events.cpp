// Lets a server tell a device in mid-game anything, in any order, while its player presses whatever
// can be pressed. The device must survive, and its squares and lists must go on agreeing.

#include "protocol/events.h"
#include "check.h"
#include "engine/stage.h"
#include "rules/holdings.h"
#include "rules/transfers.h"
#include "server/rooms/roster.h"
#include "support/online_table.h"
#include "support/test_game.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace vendaro;
using namespace vendaro::protocol;
using namespace vendaro::test;

// Plays one match between two devices. The constructor brings it to the point where both play,
// then step() feeds one action at a time to device_, the device under test; Ben's device fills
// another seat.
class Run {
public:
    explicit Run(FuzzedDataProvider& input) : input_(input)
    {
        // The init-capture keeps the handler that was installed before, which still makes the
        // connection. The wrapper notes the wire, so wire_ is the latest one opened. It must be in
        // place before pressPlay, or step() could find wire_ null.
        device_.sockets.server = [this, real = device_.sockets.server](Wire& wire) {
            wire_ = &wire;
            return real(wire);
        };
        table_.pressPlay(device_, RoomKind::Match, minSeats);
        table_.pressPlay(table_.addDevice("Ben", 2), RoomKind::Match, minSeats);
        check(table_.runUntilAllPlay(), "the game starts");
        device_.sockets.holdsUp = true; // from here on the input is the server
    }

    /// Tells whether the device is still connected and in the game.
    bool step()
    {
        // Of the eight values, 4 to 7 reach the default, so about half the steps send a
        // well-formed event; raw text comes once in eight.
        switch (pick(0, 7)) {
        case 0: device_.run(pick(0, 30) / 10.0); break;
        case 1:
        case 2: pressSomething(); break;
        case 3: wire_->sendToDevice(input_.ConsumeRandomLengthString(400)); break;
        default: wire_->sendToDevice('2' + encodeEvent(event()));
        }
        device_.step();
        // Leaving the game scene ends the run here, before TestGame looks for a board.
        if (!device_.engine.isActiveScene(SceneId::GameScene))
            return false;

        const TestGame game(device_);
        const auto fault = rules::findInconsistency(game.board(), game.ledger());
        check(!fault, fault.value_or(""));
        return device_.sockets.isConnected(*wire_);
    }

private:
    int pick(int low, int high) { return input_.ConsumeIntegralInRange(low, high); }
    // Reaches one below the first seat and one past the last.
    int seat() { return pick(-1, minSeats); }
    int square() { return pick(-1, squareCount); }
    int small() { return pick(0, 7); }
    // One value in eight may be any int, extremes included; the others stay between -600 and 6000.
    int money() { return small() == 0 ? input_.ConsumeIntegral<int>() : pick(-600, 6000); }
    std::string id()
    {
        return input_.ConsumeBool() ? "other"
                                    : device_.engine.record.currentPlayer.player_Id.toStdString();
    }

    void pressSomething()
    {
        std::vector<Control*> usable;
        std::ranges::copy_if(device_.engine.stage().controls(), back_inserter(usable),
                             &Control::isUsable);
        // With an empty list the range below would be 0 to -1, which ConsumeIntegralInRange does
        // not accept.
        if (usable.empty())
            return;
        Control* control = usable[pick(0, static_cast<int>(usable.size()) - 1)];
        // qobject_cast gives null for another class, so the first match decides, and a control of
        // none of the three kinds is left alone.
        if (auto* slider = qobject_cast<Slider*>(control))
            slider->drag(money());
        else if (auto* toggle = qobject_cast<Toggle*>(control))
            toggle->press();
        else if (auto* button = qobject_cast<Button*>(control))
            button->press();
    }

    /// A position that the rules allow, with a few of its numbers then changed at random.
    ReconnectionDataObject snapshot()
    {
        server::GameState state(boardTable(0), minSeats, 0);
        // Up to twelve purchases are tried. Squares that are no property or already sold are
        // skipped, so rules::acquire gets a square that is for sale.
        for (int deals = pick(0, 12); deals > 0; --deals) {
            const Square bought = pick(0, squareCount - 1);
            if (!isProperty(bought) || !state.board[bought].isForSale())
                continue;
            rules::acquire(state.board, state.ledger, Seat::fromIndex(pick(0, 1)), bought);
            if (kindOf(bought) == SquareKind::City)
                rules::build(state.board, state.ledger, bought, pick(0, 4), 0);
        }
        const server::Roster roster(minSeats);
        ReconnectionDataObject wire = snapshotOf(state, server::RosterView(roster, Seat()));
        wire.currentTurnIndex = seat();
        for (Ownership& entry : wire.ownership) {
            entry.score = money();
            entry.tokenPosition = square();
            entry.status = input_.PickValueInArray({"PLAYING", "PLAYING", "BANKRUPT", "KICKOUT"});
        }
        // Goes on with one chance in eight. Once the input is used up, small() returns its low
        // bound, 0, which ends the loop.
        while (small() == 1) {
            City& city = wire.cities[pick(0, squareCount - 1)];
            *input_.PickValueInArray({&city.availabilityStatus, &city.buildStatus,
                                      &city.propertyCount, &city.owner}) = pick(-2, 5);
        }
        return wire;
    }

    Event event()
    {
        const auto reason = [this] {
            return input_.PickValueInArray(
                {"CHANCE", "CHANCE_2", "COMMUNITY_CHEST", "PRISON", "START"});
        };
        // 17 to 19 fall to the default, so NextTurn with its snapshot comes three times in twenty.
        switch (pick(0, 19)) {
        case 0: return MoveTokenPosition{small(), square(), seat(), id()};
        case 1: return BoughtCity{id(), seat(), square()};
        case 2: return LandOnTaxableProperty{id(), seat(), small(), money(), reason()};
        case 3: return LandOnRentableProperty{id(), seat(), seat(), money(), id()};
        case 4: return MortgagedCity{id(), seat(), square()};
        case 5: return RedeemedCity{id(), seat(), square(), money()};
        case 6: return BuiltHouseHotel{id(), seat(), square(), small(), money()};
        case 7: return SoldHouseHotel{id(), seat(), square(), small(), money()};
        case 8: return ReceiveTradeOffer{id(), seat(), square(), seat(), money()};
        case 9:
            return ReceiveTradeDecision{id(), seat(), id(), seat(), square(), small() > 1, money()};
        case 10: return PlayerBankrupted{id(), seat()};
        case 11: return PlayerWon{id(), seat()};
        case 12: return Kickout{money()};
        case 13: return NewMessage{id(), seat(), true};
        case 14: return StartAuction{square(), seat()};
        case 15:
            return ReceiveBid{
                small() > 2 ? "bid" : "fold", money(), square(), small() > 4, seat(), seat()};
        case 16: return StartBoard{small(), 0, seat(), money()};
        default: return NextTurn{id(), seat(), snapshot()};
        }
    }

    FuzzedDataProvider& input_;
    // The seed is fixed, so the input alone makes one run differ from another.
    OnlineTable table_{{.seed = 1}, Engine::longestFrame};
    // Refers into table_, so it must be declared after it.
    TestDevice& device_ = table_.addDevice("Asha", 1);
    Wire* wire_ = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    FuzzedDataProvider input(data, size);
    Run run(input);
    // A run ends when the bytes are spent, or when step() finds the device out of the game or
    // disconnected.
    while (input.remaining_bytes() > 0 && run.step()) {
    }
    return 0;
}
