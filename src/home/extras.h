#pragma once

#include "home/extras_host.h"

#include <memory>

namespace vendaro {

class Engine;
struct ExtrasView;

/// Owns the features around the game for one home visit. They are reached as `instance<T>()`:
/// DailyBonusWidget, ItemDisplayer, RewardedAdvert, RatingPrompt, Sharemanager and FacebookScript.
/// On their first frame they load the rewarded advert and count the visit for the rating prompt.
class Extras {
public:
    Extras(Engine& engine, ExtrasView& view, const ExtrasHost& host);
    ~Extras();

private:
    struct Controllers;
    std::unique_ptr<Controllers> controllers_;
};

} // namespace vendaro
