#pragma once

#include "board/game_controller_base.h"

#include <memory>

namespace vendaro {

/// Holds what the property transactions of one turn share, and owns one small class for each kind.
class TransactionManager : public GameControllerBase {
public:
    explicit TransactionManager(Engine& engine);
    ~TransactionManager() override;

    void clearTurnFlags();

    bool isRealPlayerBankrupted = false; ///< the person's debt flow has been scheduled in this turn
    bool isVpMortgageProperty = false;   ///< a computer is paying a debt, and that ends its turn

private:
    struct Parts;

    void start() override;

    Slot<TransactionManager> slot_{engine(), *this};
    std::unique_ptr<Parts> parts_;
};

} // namespace vendaro
