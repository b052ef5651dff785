#include "platform/desktop/desktop_platform.h"

#include "engine/engine.h"
#include "platform/config.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_http.h"
#include "platform/desktop/desktop_sockets.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/desktop/relayed_voice.h"
#include "platform/desktop/settings_file.h"

namespace vendaro {

void provideDesktopPlatform(Engine& engine, const Config& config, const QString& dataFolder)
{
    engine.provide<Config>(config);
    // Has to come before the device, whose constructor reads its identifier from these settings
    // and stores a new one if there is none.
    auto& settings = engine.provide<Settings, SettingsFile>(dataFolder + "/settings.json");
    engine.provide<Device, DesktopDevice>(dataFolder, config.text("serverUrl"), settings);
    engine.provide<Audio, DesktopAudio>();
    engine.provide<HttpClient, DesktopHttp>();
    engine.provide<SocketTransport, DesktopSockets>();
    // Voice is given the same server address that the device uses to decide whether the server is
    // local.
    engine.provide<VoiceService, RelayedVoice>(config.text("serverUrl"));
    provideDesktopStandIns(engine, dataFolder);
}

} // namespace vendaro
