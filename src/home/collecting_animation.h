#pragma once

#include <QPointF>

namespace vendaro {

class Image;
class Random;

/// One coin that springs from its source, slows down, and then flies to the counter.
class CollectingAnimation {
public:
    enum class EXPANSION_MODE { UPWARD, EXPLOSION };

    /// The coin is moved in steps of this many seconds, whatever the frame rate.
    static constexpr double stepSeconds = 1.0 / 60;

    explicit CollectingAnimation(Image& image) : _image(image) {}

    void start(QPointF source, QPointF counter, EXPANSION_MODE mode, Random& random);

    /// Moves a coin in flight on by one step, and tells whether it has just arrived.
    bool step();

    bool isRunning() const { return phase_ != Phase::Resting; }

private:
    enum class Phase { Resting, Expanding, Flying };

    void expand();
    void fly();

    Image& _image;
    Phase phase_ = Phase::Resting;
    EXPANSION_MODE _expansionMode = EXPANSION_MODE::UPWARD;
    QPointF direction_;
    QPointF flightStart_;
    QPointF counter_;
    double time_ = 0;
    double speed_ = 1;
};

} // namespace vendaro
