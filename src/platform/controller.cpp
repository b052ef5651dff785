#include "platform/controller.h"

#include "platform/device.h"
#include "platform/language_manager.h"

namespace vendaro {

using namespace ResourceManager;

QString Controller::text(std::string_view key) const
{
    return instance<LanguageManager>().getLanguageCode(record().lanTagValue, key);
}

void Controller::playSound(const char* clip, double volume) const
{
    if (settings().getInt(SOUNDCOUNTER) == 0)
        instance<Audio>().play(clip, volume);
}

bool Controller::mayVibrate() const
{
    return settings().getInt(VIBRATECOUNTER) == 0;
}

void Controller::vibrate() const
{
    constexpr int pulseMilliseconds = 400;
    if (mayVibrate())
        device().vibrate(pulseMilliseconds);
}

bool Controller::isOnline() const
{
    return settings().isSet(PLAY_ONLINE_GAME) || settings().isSet(PLAY_PRIVATE_GAME);
}

bool Controller::isOffline() const
{
    return settings().isSet(PLAY_LOCAL_GAME) || settings().isSet(PLAY_COMPUTER_GAME);
}

} // namespace vendaro
