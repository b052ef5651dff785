#include "sim/fidget.h"

#include "engine/widgets.h"
#include "sim/controls.h"

namespace vendaro::sim {
namespace {

constexpr std::array meanPauses = {1, 1, 3, 3, 8, 20, 60};
constexpr int pressesAtOnePace = 12;

template <class List>
auto anyOf(const List& list, Random& random)
{
    return list[random.range(0, static_cast<int>(list.size()))];
}

} // namespace

bool Fidget::act()
{
    if (--framesToWait_ > 0)
        return false;
    if (random_.range(0, pressesAtOnePace) == 0)
        meanPause_ = anyOf(meanPauses, random_);
    framesToWait_ = random_.range(1, 2 * meanPause_);

    // The squares are so many that they would crowd everything else out.
    const auto [squares, others] = usableControls(hands_.device().engine);
    const auto& choice = squares.empty() || random_.range(0, 3) > 0 ? others : squares;
    return !choice.empty() && use(*anyOf(choice, random_));
}

bool Fidget::use(Control& control)
{
    if (auto* button = qobject_cast<Button*>(&control))
        return hands_.press(*button);
    if (auto* toggle = qobject_cast<Toggle*>(&control))
        return hands_.press(*toggle);
    if (auto* slider = qobject_cast<Slider*>(&control)) {
        // Mostly near the low end, or the first bid would end every game. Both ends are overrun.
        const double reach = random_.range(0, 8) == 0 ? 1 : 0.15;
        const double share = reach * random_.range(-100, 1100) / 1000;
        return hands_.drag(*slider,
                           slider->minimum() + share * (slider->maximum() - slider->minimum()));
    }
    return false;
}

} // namespace vendaro::sim
