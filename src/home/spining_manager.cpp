/*
 * Turns the wheel by half a sector a frame for a random number of frames, then reads the prize
 * from the angle where it rests. Opening the panel disables the daily bonus and closing it enables
 * the bonus again, so the two calls must stay paired.
 */
#include "home/spining_manager.h"

#include "home/daily_bonus_widget.h"
#include "home/wheel_view.h"

#include <cmath>

namespace vendaro {
namespace {

constexpr int fullTurn = 360;
constexpr int fewestSteps = 100;
constexpr int mostSteps = 199;

} // namespace

// Eight labels give 360 / 8 = 45 degrees. The division is of integers, so the number of sectors
// must divide 360 evenly.
SpiningManager::SpiningManager(Engine& engine, WheelView& view)
    : Controller(engine), view_(view), totalAngle(fullTurn / view.PrizeName.size())
{
    view_.wheelbtn.onClick([this] { OnSpinnerBtnclicked(); });
    view_.close.onClick([this] { close(); });
}

void SpiningManager::open()
{
    playClick();
    for (int sector = 0; sector < view_.PrizeName.size(); ++sector)
        view_.PrizeName[sector].setText(text("wheel_prize_" + std::to_string(sector)));
    view_.winText.setText({});
    instance<DailyBonusWidget>().DisableDailybonusProp();
    view_.show();
}

void SpiningManager::close()
{
    playClick();
    instance<DailyBonusWidget>().EnableDailybonusProp();
    view_.hide();
}

void SpiningManager::OnSpinnerBtnclicked()
{
    // The routine unlocks the button only after a hundred frames or more, so locking it after the
    // start is early enough.
    run(Spin());
    view_.wheelbtn.setInteractable(false);
}

Routine SpiningManager::Spin()
{
    const int randVal = engine().random().range(fewestSteps, mostSteps + 1);
    for (int step = 0; step < randVal; ++step) {
        turnHalfSector();
        co_await NextFrame{};
    }
    // An odd number of steps ends between two sectors. From 0, 101 steps of 22.5 degrees come to
    // 112.5, and one more gives 135, which is sector 3.
    if (wholeAngle() % totalAngle != 0)
        turnHalfSector();

    const int finalAngle = wholeAngle();
    view_.winText.setText(view_.PrizeName[finalAngle / totalAngle].text());
    view_.wheelbtn.setInteractable(true);
}

void SpiningManager::turnHalfSector()
{
    view_.setAngle(std::fmod(view_.angle() + totalAngle / 2.0, fullTurn));
}

int SpiningManager::wholeAngle() const
{
    return static_cast<int>(std::lrint(view_.angle())) % fullTurn;
}

} // namespace vendaro
