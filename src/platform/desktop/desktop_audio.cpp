/*
 * Passes each sound to a worker thread, where one QSoundEffect per clip is created on first use
 * and then found again by its object name.
 */
#include "platform/desktop/desktop_audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vendaro {
namespace {

void playOn(QObject& player, const QString& clip, double volume)
{
    // Asked at every play, so sounds start to work once a device appears.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    auto* effect = player.findChild<QSoundEffect*>(clip, Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(&player);
        effect->setObjectName(clip);
        effect->setSource(QUrl("qrc" + soundFile(clip)));
    }
    effect->setVolume(static_cast<float>(volume));
    effect->play();
}

} // namespace

DesktopAudio::DesktopAudio()
{
    player_.moveToThread(&thread_);
    thread_.setObjectName("sounds");
    thread_.start();
}

DesktopAudio::~DesktopAudio()
{
    // The effects have to be deleted on the thread they live on, so this is queued there, behind
    // any sounds already requested. The list is copied because each deletion changes the parent's
    // own list. wait() then keeps the members alive until the thread has ended.
    QMetaObject::invokeMethod(&player_, [this] {
        qDeleteAll(QObjectList(player_.children()));
        thread_.quit();
    });
    thread_.wait();
}

void DesktopAudio::play(const QString& clip, double volume)
{
    QMetaObject::invokeMethod(&player_, [this, clip, volume] { playOn(player_, clip, volume); });
}

} // namespace vendaro
