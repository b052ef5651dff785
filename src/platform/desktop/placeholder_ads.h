#pragma once

#include "engine/component.h"
#include "platform/ad_network.h"

namespace vendaro {

struct SystemOverlay;

/// Stands in for an advert network. Any unit that is set loads a labelled placeholder in the
/// game's window; an empty unit fails to load.
class PlaceholderAds : public AdNetwork, public Component {
public:
    PlaceholderAds(Engine& engine, SystemOverlay& overlay, int rewardCoins);

    std::unique_ptr<Advert> create(AdFormat format, const QString& unit, AdEvents events) override;

private:
    class Placeholder;

    void update() override;
    void open(AdFormat format, const AdEvents& events);
    void close(bool hasEarnedReward);

    SystemOverlay& overlay_;
    int rewardCoins_;
    AdEvents showing_; ///< the events of the full-screen advert, which may outlive its object
};

} // namespace vendaro
