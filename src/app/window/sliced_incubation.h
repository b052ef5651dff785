#pragma once

#include <QQmlIncubationController>
#include <QTimer>

namespace vendaro {

/// Builds the content of asynchronous Loaders a few milliseconds at a time, with frames and input
/// in between. Qt 6.4's own controller takes up to two thirds of a frame at once.
class SlicedIncubation : public QQmlIncubationController {
public:
    SlicedIncubation();

private:
    void incubatingObjectCountChanged(int count) override;
    void buildSlice();

    QTimer pause_;
};

} // namespace vendaro
