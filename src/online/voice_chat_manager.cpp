/*
 * Joins the voice channel named by the stored room id, keeps the mute button in step with the
 * local audio, and leaves once the game is quit. start() creates the engine, sets its volume and
 * mute state, and only then joins; update() watches the quit flag and lets the engine go. The
 * changed frame rate lasts as long as the object does.
 */
#include "online/voice_chat_manager.h"

#include "engine/widgets.h"
#include "game_screen/ui_manager.h"
#include "platform/voice.h"

#include <QLoggingCategory>

namespace vendaro {
namespace {

using namespace ResourceManager;

Q_LOGGING_CATEGORY(log, "vendaro.voice", QtWarningMsg)

constexpr int frameRate = 30;
constexpr int recordingVolume = 150;

} // namespace

// std::exchange sets the new rate and hands back the old one in one step, so the member holds what
// the destructor has to restore.
VoiceChatManager::VoiceChatManager(Engine& engine, Button& muteButton)
    : Controller(engine), muteButton_(muteButton),
      formerFrameRate_(std::exchange(engine.targetFrameRate, frameRate))
{
    muteButton.onClick([this] { setMuted(!isMuted_); });
    muteButton.show();
}

VoiceChatManager::~VoiceChatManager()
{
    engine().targetFrameRate = formerFrameRate_;
}

void VoiceChatManager::start()
{
    const QString channel = settings().getString(ROOMID);
    mRtcEngine_ = instance<VoiceService>().createEngine({
        .onJoined =
            [this, channel] {
                qCInfo(log).noquote()
                    << QString("joinChannel callback uid: %1, channel: %2, version: %3")
                           .arg(record().CurrentIndexInroom.index())
                           .arg(channel, mRtcEngine_->version());
            },
        .onLeft = [this](const CallStatistics& call) { onLeft(call); },
    });
    mRtcEngine_->setRecordingVolume(recordingVolume);
    setMuted(false);
    // Without a room id the engine is still created, but it joins no channel.
    if (!channel.isEmpty())
        mRtcEngine_->joinChannel(channel, settings().getString(PLAYERID));
}

void VoiceChatManager::update()
{
    // Resetting the pointer makes this run only once. The button is disabled with it because
    // setMuted() works through the engine.
    if (mRtcEngine_ && instance<uiManager>().isGameQuit) {
        mRtcEngine_->leaveChannel();
        mRtcEngine_.reset();
        muteButton_.setInteractable(false);
    }
}

void VoiceChatManager::setMuted(bool muted)
{
    // The button shows what a press will do.
    isMuted_ = muted;
    muteButton_.setSprite(muted ? "Sprites/fillunmute_100" : "Sprites/fillmute_100");
    mRtcEngine_->enableLocalAudio(!muted);
}

void VoiceChatManager::onLeft(const CallStatistics& call)
{
    // Whole kilobits per second: 250000 bytes in 10 seconds give 2000 kilobits, so 200. A call
    // shorter than a second counts as one second, which avoids a division by zero.
    const auto kbps = [&call](qint64 bytes) {
        return bytes * 8 / 1000 / std::max(call.seconds, 1);
    };
    qCInfo(log).noquote()
        << QString("onLeaveChannel callback duration %1, tx: %2, rx: %3, tx kbps: %4, rx kbps: %5")
               .arg(call.seconds)
               .arg(call.bytesSent)
               .arg(call.bytesReceived)
               .arg(kbps(call.bytesSent))
               .arg(kbps(call.bytesReceived));
    setMuted(false);
}

} // namespace vendaro
