#pragma once

#include "platform/config.h"
#include "platform/settings.h"
#include "support/fake_services.h"
#include "support/fake_sockets.h"
#include "support/fakes.h"

#include <QTemporaryDir>

namespace vendaro::test {

struct DeviceOptions {
    std::uint64_t seed = 1;
    Settings::Values settings; ///< what is stored when the device starts
    Config config;
    QString dataFolder; ///< a temporary one when empty

    /// Runs before the game is assembled, to provide other services in place of the fakes.
    std::function<void(Engine&)> replaceServices;
};

/// The whole game on a fake platform and a manual clock, with no scene loaded yet.
class TestDevice {
public:
    explicit TestDevice(const DeviceOptions& options = {});

    template <class T>
    T& instance() const
    {
        return engine.instance<T>();
    }

    /// Lets one frame pass.
    void step() { engine.tick(frame); }

    /// Lets the nearest whole number of frames pass.
    void run(double seconds);

    /// Lets time pass until `condition` holds. Tells whether that happened within `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, double limit = 60);

    /// Loads a scene and lets its first frame pass.
    void open(SceneId scene);

private:
    std::optional<QTemporaryDir> temporaryFolder_;

public:
    double frame = 1.0 / 60;
    Engine engine;
    LoadedRandom& random;
    Config& config;
    FakeSettings& settings;
    FakeDevice& device;
    FakeAudio& audio;
    FakeHttp& http;
    FakeAds& ads;
    FakeSocialNetwork& socialNetwork;
    FakeBackend& backend;
    FakeShareSheet& shareSheet;
    FakeSockets& sockets;
};

} // namespace vendaro::test
