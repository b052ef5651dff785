#pragma once

#include "platform/audio.h"

#include <QObject>
#include <QThread>

namespace vendaro {

/// Plays sounds through Qt Multimedia on a thread of their own, because opening the sound system
/// takes longer than a frame.
class DesktopAudio : public Audio {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    void play(const QString& clip, double volume) override;

private:
    QThread thread_;
    QObject player_; ///< lives on the thread, and is the parent of one effect for each clip
};

} // namespace vendaro
