#pragma once

#include "platform/controller.h"

#include <memory>

namespace vendaro {

class Button;
class VoiceEngine;
struct CallStatistics;

/// The voice channel of a private room, with its mute button. While it exists the game runs at
/// thirty frames a second.
class VoiceChatManager : public Controller {
public:
    VoiceChatManager(Engine& engine, Button& muteButton);
    ~VoiceChatManager() override;

private:
    void start() override;
    void update() override;
    void setMuted(bool muted);
    void onLeft(const CallStatistics& call);

    Button& muteButton_;
    int formerFrameRate_;
    bool isMuted_ = false;
    std::unique_ptr<VoiceEngine> mRtcEngine_;
};

} // namespace vendaro
