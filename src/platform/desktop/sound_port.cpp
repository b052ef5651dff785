#include "platform/desktop/sound_port.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

#include <cstring>

namespace vendaro {
namespace {

constexpr qsizetype frameBytes = sizeof(VoiceFrame);
constexpr int framesBuffered = 6;

class SystemSoundPort : public SoundPort {
public:
    SystemSoundPort()
    {
        QAudioFormat format;
        format.setSampleRate(voiceSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);

        if (const QAudioDevice device = QMediaDevices::defaultAudioInput(); !device.isNull())
            microphone_ = source_.emplace(device, format).start();
        if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
            sink_.emplace(device, format).setBufferSize(framesBuffered * frameBytes);
            loudspeaker_ = sink_->start();
        }
    }

    std::optional<VoiceFrame> record() override
    {
        if (microphone_ && recorded_.size() < frameBytes)
            recorded_ += microphone_->read(framesBuffered * frameBytes);
        if (recorded_.size() < frameBytes)
            return std::nullopt;
        VoiceFrame frame;
        std::memcpy(frame.data(), recorded_.constData(), frameBytes);
        recorded_.remove(0, frameBytes);
        return frame;
    }

    void play(const VoiceFrame& frame) override
    {
        // A loudspeaker that has fallen behind loses a frame, so that the delay cannot grow.
        if (loudspeaker_ && sink_->bytesFree() >= frameBytes)
            loudspeaker_->write(reinterpret_cast<const char*>(frame.data()), frameBytes);
    }

private:
    std::optional<QAudioSource> source_;
    std::optional<QAudioSink> sink_;
    QPointer<QIODevice> microphone_;
    QPointer<QIODevice> loudspeaker_;
    QByteArray recorded_;
};

} // namespace

std::unique_ptr<SoundPort> openSystemSoundPort()
{
    return std::make_unique<SystemSoundPort>();
}

} // namespace vendaro
