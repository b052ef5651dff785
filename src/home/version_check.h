#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// Asks the server whether this version is current, and offers or demands an update if it is not.
class VersionCheck : public HomeControllerBase {
public:
    explicit VersionCheck(Engine& engine);

    void getAppVersionApi();
};

} // namespace vendaro
