/*
 * Builds waiting QML objects in slices of 2 ms, with a pause of 1 ms before each, by a single-shot
 * timer that is started again while objects remain.
 */
#include "app/window/sliced_incubation.h"

namespace vendaro {
namespace {

constexpr int sliceMilliseconds = 2;
constexpr int pauseMilliseconds = 1;

} // namespace

SlicedIncubation::SlicedIncubation()
{
    pause_.setSingleShot(true);
    pause_.setTimerType(Qt::PreciseTimer);
    pause_.setInterval(pauseMilliseconds);
    pause_.callOnTimeout([this] { buildSlice(); });
}

void SlicedIncubation::incubatingObjectCountChanged(int count)
{
    // A pause under way is not restarted, or a stream of new objects could keep putting the slice
    // off.
    if (count > 0 && !pause_.isActive())
        pause_.start();
}

void SlicedIncubation::buildSlice()
{
    incubateFor(sliceMilliseconds);
    if (incubatingObjectCount() > 0)
        pause_.start();
}

} // namespace vendaro
