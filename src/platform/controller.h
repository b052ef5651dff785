#pragma once

#include "common/resource_manager.h"
#include "engine/component.h"
#include "platform/audio.h"
#include "platform/settings.h"
#include "protocol/result.h"

#include <string_view>

namespace vendaro {

class Config;
class Device;

/// A component with the everyday services of the platform at hand.
class Controller : public Component {
public:
    using Component::Component;

    RunRecord& record() const { return engine().record; }
    Settings& settings() const { return instance<Settings>(); }
    Config& config() const { return instance<Config>(); }
    Device& device() const { return instance<Device>(); }

    /// The text of a key in the chosen language.
    QString text(std::string_view key) const;

    /// What a refusal from the server says: in the chosen language when this device knows its
    /// reason, and otherwise the server's own sentence.
    QString refusalText(const protocol::Failure& refusal) const;

    /// Plays a Sound, unless the player has switched sound off.
    void playSound(const char* clip, double volume = 1) const;
    void playClick() const { playSound(Sound::Click); }

    bool mayVibrate() const;

    /// One pulse, unless the player has switched vibration off.
    void vibrate() const;

    /// Whether the stored mode is an online match or a private room.
    bool isOnline() const;

    /// Whether the stored mode is a game against the computer or pass-and-play.
    bool isOffline() const;
};

} // namespace vendaro
