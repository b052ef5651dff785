#include "sim/mishaps.h"

#include "game_screen/game_view.h"

#include <numeric>

namespace vendaro::sim {
namespace {

constexpr int longestCalm = 150; ///< seconds

void holdDown(Hands& hands, bool begins)
{
    hands.device().sockets.holdsDown = begins;
}

void holdUp(Hands& hands, bool begins)
{
    hands.device().sockets.holdsUp = begins;
}

void drop(Hands& hands, bool begins)
{
    if (begins)
        hands.device().sockets.cut();
}

/// The connection is dead for a while before either side notices.
void stall(Hands& hands, bool begins)
{
    holdDown(hands, begins);
    holdUp(hands, begins);
    drop(hands, !begins);
}

void loseNetwork(Hands& hands, bool begins)
{
    hands.device().device.reachable = !begins;
    drop(hands, begins);
}

void pause(Hands& hands, bool begins)
{
    hands.device().engine.setPaused(begins);
}

void quit(Hands& hands, bool begins)
{
    auto* screen = hands.device().engine.find<GameView>();
    if (screen && begins)
        hands.pressBackKey();
    else if (screen)
        hands.press(screen->ExitPanel.yesButton);
}

} // namespace

const std::array<Mishaps::Kind, 8> Mishaps::kinds = {{
    {"slow delivery", 100, 5, true, false, holdDown},
    {"slow sending", 60, 5, true, false, holdUp},
    {"drop", 30, 2, true, false, drop},
    {"dead connection", 15, 30, true, false, stall},
    {"no network", 15, 40, true, false, loseNetwork},
    {"pause", 20, 40, true, true, pause},
    {"silence", 8, 300, false, true, [](Hands&, bool) {}},
    {"leaving", 1, 5, false, true, quit},
}};

Mishaps::Mishaps(Hands hands, Journal& journal, QString name, std::uint64_t seed)
    : hands_(std::move(hands)), journal_(journal), name_(std::move(name)), random_(seed)
{
    waitUpTo(longestCalm);
}

bool Mishaps::step()
{
    const Kind* const kind = current_;
    if (const double now = hands_.device().engine.time(); now >= nextChange_) {
        current_ = kind ? nullptr : &draw();
        const Kind& changed = kind ? *kind : *current_;
        journal_.note(now, name_ + changed.name + (kind ? " ends" : " begins"));
        changed.apply(hands_, !kind);
        waitUpTo(kind ? longestCalm : changed.longestSeconds);
        return changed.disturbsConnection;
    }
    return kind && kind->disturbsConnection;
}

const Mishaps::Kind& Mishaps::draw()
{
    int lot = random_.range(0, std::transform_reduce(kinds.begin(), kinds.end(), 0, std::plus(),
                                                     std::mem_fn(&Kind::weight)));
    return *std::ranges::find_if(kinds,
                                 [&lot](const Kind& kind) { return (lot -= kind.weight) < 0; });
}

void Mishaps::waitUpTo(int seconds)
{
    nextChange_ = hands_.device().engine.time() + random_.range(100, seconds * 1000) / 1000.0;
}

} // namespace vendaro::sim
