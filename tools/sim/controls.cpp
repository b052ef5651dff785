/*
 * Sorts the controls that can be used right now into those on the board's squares and all others,
 * leaving out those that lead out of the game.
 */
#include "sim/controls.h"

#include "game_screen/game_scene.h"

namespace vendaro::sim {
namespace {

bool leadsOut(const Control& control, const GameView& screen)
{
    const QObject* panel = control.parent();
    return &control == &screen.backButton || panel == &screen.ExitPanel ||
           panel == &screen.winnerPanel || panel == &screen.bankruptPanel;
}

} // namespace

UsableControls usableControls(Engine& engine)
{
    const GameView& screen = engine.instance<GameView>();
    const QObject* squares = &engine.instance<BoardView>().squares;

    UsableControls usable;
    // A control belongs to a square if its grandparent is `squares`, so the nesting of the board's
    // widgets decides the sorting.
    for (Control* control : engine.stage().controls())
        if (control->isUsable() && !leadsOut(*control, screen))
            (control->parent()->parent() == squares ? usable.squares : usable.others)
                .push_back(control);
    return usable;
}

} // namespace vendaro::sim
