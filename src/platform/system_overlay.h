#pragma once

#include "engine/widgets.h"

namespace vendaro {

/// The placeholder of an interstitial, or of a rewarded advert.
struct FullScreenAdView : Panel {
    Q_OBJECT
    /// The coins for watching to the end; 0 for an interstitial.
    STATE(int, reward, Reward, 0)
    WIDGET(Image, progress)
    WIDGET(Button, close)
    using Panel::Panel;
};

struct ShareNoticeView : Panel {
    Q_OBJECT
    /// Where the screenshot is; empty if none was written.
    WIDGET(Label, file)
    using Panel::Panel;
};

/// What a phone's own services would draw over the game, and a desktop draws in the game's window.
struct SystemOverlay : Panel {
    Q_OBJECT
    WIDGET(Panel, bottomBanner, hidden)
    WIDGET(Panel, centreRectangle, hidden)
    WIDGET(FullScreenAdView, fullScreenAd, modal(Layer::Advert))
    WIDGET(ShareNoticeView, shareNotice, hidden)
    using Panel::Panel;
};

} // namespace vendaro
