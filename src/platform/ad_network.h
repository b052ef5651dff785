#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vendaro {

enum class AdFormat { Interstitial, Rewarded, BottomBanner, CentreRectangle };

struct AdRequest {
    QString keyword;
    QString extraKey;
    QString extraValue;
};

/// What an advert reports. Every event comes on the main loop, never inside a call of the game's.
struct AdEvents {
    std::function<void()> loaded = [] {};
    std::function<void(const QString& error)> failedToLoad = [](const QString&) {};
    std::function<void()> opening = [] {};
    std::function<void(const QString& error)> failedToShow = [](const QString&) {};
    std::function<void(int amount)> rewardEarned = [](int) {};
    std::function<void()> closed = [] {};
};

/// One advert. Destroying it removes a banner, but a full-screen advert that is showing stays
/// until the player closes it, and still reports that.
class Advert {
public:
    virtual ~Advert() = default;

    /// A banner appears by itself once it has loaded, unless it has been hidden.
    virtual void load(const AdRequest& request) = 0;

    /// Showing a full-screen advert uses its load up.
    virtual bool isLoaded() const = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual std::unique_ptr<Advert> create(AdFormat format, const QString& unit,
                                           AdEvents events) = 0;
};

} // namespace vendaro
