/*
 * Moves one coin in fixed steps through two phases: it bursts from its source and slows, then
 * glides in a straight line to the counter while it shrinks. start() sets the direction and the
 * phase, step() hands the coin to expand() or fly(), and both share the clock time_, which goes
 * back to 0 as the flight begins.
 */
#include "home/collecting_animation.h"

#include "engine/random.h"
#include "engine/widgets.h"

#include <cmath>

namespace vendaro {
namespace {

constexpr double _moveHorizontalFactor = 12;
constexpr double _moveUpFactor = 12;
constexpr double _scaleDiminutionFactor = 1.8;
constexpr double _expansionDuration = 0.8;
constexpr double _animationSpeed = 1.5;

constexpr double pixelsPerUnit = 5;

/// A uniform number from -0.5 to 0.5.
double drawSpread(Random& random)
{
    constexpr int grades = 1000;
    return double(random.range(0, grades + 1)) / grades - 0.5;
}

} // namespace

void CollectingAnimation::start(QPointF source, QPointF counter, EXPANSION_MODE mode,
                                Random& random)
{
    const double sideways = drawSpread(random);
    // Up is towards smaller y on the canvas.
    direction_ = mode == EXPANSION_MODE::EXPLOSION ? QPointF(sideways * _moveHorizontalFactor,
                                                             -drawSpread(random) * _moveUpFactor)
                                                   : QPointF(sideways, -2);
    _expansionMode = mode;
    counter_ = counter;
    phase_ = Phase::Expanding;
    time_ = 0;
    speed_ = 1;

    _image.setPosition(source);
    _image.setScale(1);
    _image.show();
}

bool CollectingAnimation::step()
{
    if (!isRunning())
        return false;
    // One step adds 0.025, so the expansion up to 0.8 takes about 32 steps and the flight up to 1
    // about 40.
    time_ += stepSeconds * _animationSpeed;
    if (phase_ == Phase::Expanding)
        expand();
    else
        fly();
    return !isRunning();
}

void CollectingAnimation::expand()
{
    // Only an explosion slows sideways; a coin going upward keeps its sideways drift while its
    // rise dies away from 10 pixels in the first step.
    const double sidewaysSpeed = _expansionMode == EXPANSION_MODE::EXPLOSION ? speed_ : 1;
    const QPointF move(direction_.x() * sidewaysSpeed, direction_.y() * speed_);
    _image.setPosition(_image.position() + move * pixelsPerUnit);
    speed_ = std::exp(-4 * time_ / _expansionDuration);

    if (time_ >= _expansionDuration) {
        phase_ = Phase::Flying;
        flightStart_ = _image.position();
        time_ = 0;
    }
}

void CollectingAnimation::fly()
{
    const double share = std::min(time_, 1.0);
    _image.setPosition(flightStart_ + (counter_ - flightStart_) * share);
    // Starts from the present scale, not from 1, so the coin shrinks faster than it travels; at
    // share 1 it has 1/1.8 of its size.
    _image.setScale(std::lerp(_image.scale(), 1 / _scaleDiminutionFactor, share));

    if (time_ >= 1) {
        phase_ = Phase::Resting;
        _image.hide();
    }
}

} // namespace vendaro
