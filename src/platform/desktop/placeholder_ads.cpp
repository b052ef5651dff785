#include "platform/desktop/placeholder_ads.h"

#include "platform/system_overlay.h"

namespace vendaro {
namespace {

constexpr double loadSeconds = 0.2;
constexpr double rewardedSeconds = 5;

} // namespace

class PlaceholderAds::Placeholder : public Advert, Component {
public:
    Placeholder(PlaceholderAds& network, AdFormat format, bool hasUnit, AdEvents events)
        : Component(network.engine()), network_(network), format_(format), hasUnit_(hasUnit),
          events_(std::move(events))
    {
    }

    ~Placeholder() override { Placeholder::hide(); }

    void load(const AdRequest& /*request*/) override
    {
        // The handlers are copied, because one may destroy this advert.
        after(loadSeconds, [this, events = events_] {
            if (!hasUnit_)
                return events.failedToLoad("No advert unit is set");
            isLoaded_ = true;
            updateBanner();
            events.loaded();
        });
    }

    bool isLoaded() const override { return isLoaded_; }

    void show() override
    {
        isHidden_ = false;
        updateBanner();
        if (!banner() && std::exchange(isLoaded_, false))
            network_.open(format_, events_);
    }

    void hide() override
    {
        isHidden_ = true;
        updateBanner();
    }

private:
    Panel* banner() const
    {
        if (format_ == AdFormat::BottomBanner)
            return &network_.overlay_.bottomBanner;
        return format_ == AdFormat::CentreRectangle ? &network_.overlay_.centreRectangle : nullptr;
    }

    void updateBanner()
    {
        if (banner() && isLoaded_)
            banner()->setShown(!isHidden_);
    }

    PlaceholderAds& network_;
    AdFormat format_;
    bool hasUnit_;
    AdEvents events_;
    bool isLoaded_ = false;
    bool isHidden_ = false;
};

PlaceholderAds::PlaceholderAds(Engine& engine, SystemOverlay& overlay, int rewardCoins)
    : Component(engine), overlay_(overlay), rewardCoins_(rewardCoins)
{
    overlay_.fullScreenAd.close.onClick([this] { close(false); });
}

std::unique_ptr<Advert> PlaceholderAds::create(AdFormat format, const QString& unit,
                                               AdEvents events)
{
    return std::make_unique<Placeholder>(*this, format, !unit.isEmpty(), std::move(events));
}

void PlaceholderAds::update()
{
    FullScreenAdView& view = overlay_.fullScreenAd;
    if (!view.shown() || view.reward() == 0)
        return;
    const double watched = view.progress.fill() + engine().unscaledDeltaTime() / rewardedSeconds;
    view.progress.setFill(std::min(watched, 1.0));
    if (watched >= 1)
        close(true);
}

void PlaceholderAds::open(AdFormat format, const AdEvents& events)
{
    FullScreenAdView& view = overlay_.fullScreenAd;
    if (view.shown()) {
        after(0, [events] { events.failedToShow("Another advert is showing"); });
        return;
    }
    showing_ = events;
    view.setReward(format == AdFormat::Rewarded ? rewardCoins_ : 0);
    view.progress.setFill(0);
    view.show();
    after(0, events.opening);
}

void PlaceholderAds::close(bool hasEarnedReward)
{
    overlay_.fullScreenAd.hide();
    const AdEvents events = std::exchange(showing_, {});
    if (hasEarnedReward)
        events.rewardEarned(rewardCoins_);
    events.closed();
}

} // namespace vendaro
