#pragma once

#include "engine/component.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace vendaro::test {

/// Seeded chance, in which a test can fix the next draws.
class LoadedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    int range(int low, int high) override
    {
        if (draws.empty())
            return SeededRandom::range(low, high);
        const int draw = std::clamp(draws.front(), low, high - 1);
        draws.pop_front();
        return draw;
    }

    std::deque<int> draws;
};

/// Settings in memory that count the waits for the disk that a real store would make.
struct FakeSettings : Settings {
    using Settings::Settings;

    bool flush() override
    {
        ++flushes;
        return !full;
    }
    void startFlush() override { ++startedFlushes; }
    Values storedValues() const override { return full ? *full : values(); }

    /// From now on nothing more reaches the disk, as when it is full, until `makeRoom`.
    void fill() { full = values(); }
    void makeRoom() { full.reset(); }

    int flushes = 0;            ///< calls that would wait for the disk
    int startedFlushes = 0;     ///< calls that would begin a write and go on
    std::optional<Values> full; ///< while the disk is full, what it holds
};

struct FakeAudio : Audio {
    void play(const QString& clip, double /*volume*/) override { played.append(clip); }

    QStringList played;
};

struct FakeDevice : Device {
    QString dataFolder() const override { return folder; }
    QString uniqueIdentifier() const override { return identifier; }
    QString platformName() const override { return "linux"; }
    QString applicationVersion() const override { return "1.0.0"; }
    QDateTime now() const override { return clock; }
    bool isNetworkReachable() const override { return reachable; }
    double keyboardShare() const override { return keyboard; }
    void openUrl(const QString& url) override { openedUrls.append(url); }
    void vibrate(int /*milliseconds*/) override { ++vibrations; }
    void cancelVibration() override {}
    void keepScreenOn() override {}

    QString folder;
    QString identifier;
    QDateTime clock{QDate(2024, 3, 1), QTime(12, 0), Qt::UTC};
    bool reachable = true;
    double keyboard = 0;
    QStringList openedUrls;
    int vibrations = 0;
};

/// Answers each request on a later frame with what `server` says; without one, nothing listens.
struct FakeHttp : HttpClient, Component {
    using Component::Component;

    void send(const HttpRequest& request, Handler handler) override
    {
        requests.push_back(request);
        after(latency, [this, request, handler] {
            handler(server ? server(request) : HttpResponse{.error = "Connection refused"});
        });
    }

    std::function<HttpResponse(const HttpRequest&)> server;
    double latency = 0;
    std::vector<HttpRequest> requests;
};

} // namespace vendaro::test
