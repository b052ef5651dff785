/*
 * Gives components their texts, the wording of refusals, and sound and vibration that obey the
 * stored settings. For both counters 0 means switched on, and any other value means off.
 */
#include "platform/controller.h"

#include "platform/device.h"
#include "platform/language_manager.h"
#include "protocol/refusals.h"

namespace vendaro {

using namespace ResourceManager;

QString Controller::text(std::string_view key) const
{
    return instance<LanguageManager>().getLanguageCode(record().lanTagValue, key);
}

// Falls back to the server's sentence whenever a piece is missing: no reason, no text for that
// reason, or a placeholder with no detail to fill it.
QString Controller::refusalText(const protocol::Failure& refusal) const
{
    const QString asSent = QString::fromStdString(refusal.message);
    if (refusal.reason.empty())
        return asSent;
    QString words = text("refused_" + refusal.reason);
    if (words.isEmpty())
        return asSent;
    if (words.contains("%1")) {
        if (refusal.detail.empty())
            return asSent;
        // The detail is used as sent unless it names a board with a text of its own: "paris" would
        // look up "board_paris_lbl" and stay "paris" if that is empty.
        QString detail = QString::fromStdString(refusal.detail);
        // A board is named as the board list names it.
        if (refusal.reason == protocol::refusals::roomBoard.word)
            if (const QString board = text("board_" + refusal.detail + "_lbl"); !board.isEmpty())
                detail = board;
        words.replace("%1", detail);
    }
    return words;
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
    // Each mode has its own key, so this is not the opposite of isOffline(): with none of the four
    // set, both are false.
    return settings().isSet(PLAY_ONLINE_GAME) || settings().isSet(PLAY_PRIVATE_GAME);
}

bool Controller::isOffline() const
{
    return settings().isSet(PLAY_LOCAL_GAME) || settings().isSet(PLAY_COMPUTER_GAME);
}

} // namespace vendaro
