/*
 * Builds the whole game on fake services and moves it on frame by frame. The constructor registers
 * the services with the engine, keeps references through which tests steer the fakes, and only
 * then assembles the game. Waiting, whether for a number of seconds or for a condition, is done by
 * repeated steps of `frame`.
 */
#include "support/test_device.h"

#include "app/assembly.h"
#include "support/fake_voice.h"

#include <cmath>

namespace vendaro::test {

TestDevice::TestDevice(const DeviceOptions& options)
    : engine(std::make_unique<LoadedRandom>(options.seed)),
      random(static_cast<LoadedRandom&>(engine.random())),
      config(engine.provide<Config>(options.config)),
      settings(engine.provide<Settings, FakeSettings>(options.settings)),
      device(engine.provide<Device, FakeDevice>()), audio(engine.provide<Audio, FakeAudio>()),
      http(engine.provide<HttpClient, FakeHttp>(engine)), ads(engine.provide<AdNetwork, FakeAds>()),
      socialNetwork(engine.provide<SocialNetwork, FakeSocialNetwork>(engine)),
      backend(engine.provide<Backend, FakeBackend>(engine)),
      shareSheet(engine.provide<ShareSheet, FakeShareSheet>()),
      sockets(engine.provide<SocketTransport, FakeSockets>(engine))
{
    // The temporary folder is declared before the engine, so it is deleted only after the engine
    // has gone.
    device.folder =
        options.dataFolder.isEmpty() ? temporaryFolder_.emplace().path() : options.dataFolder;
    device.identifier = QString("test-device-%1").arg(options.seed);
    engine.provide<AppleSignIn>();
    engine.provide<VoiceService, FakeVoice>();
    if (options.replaceServices)
        options.replaceServices(engine);
    assembleGame(engine);
}

void TestDevice::run(double seconds)
{
    // At 60 frames a second, 0.02 seconds are 1.2 frames, so one passes; less than half a frame
    // passes none.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames)
        step();
}

bool TestDevice::runUntil(const std::function<bool()>& condition, double limit)
{
    for (double passed = 0; !condition(); passed += frame) {
        if (passed >= limit)
            return false;
        step();
    }
    return true;
}

void TestDevice::open(SceneId scene)
{
    engine.loadScene(scene);
    step();
}

} // namespace vendaro::test
