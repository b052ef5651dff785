#pragma once

#include "home/extras.h"

namespace vendaro {

struct HomeView;

/// The Extras, joined to the home screen's own panels and controllers, which must exist already.
class HomeExtras : public Extras {
public:
    HomeExtras(Engine& engine, HomeView& home, ExtrasView& view);
};

} // namespace vendaro
