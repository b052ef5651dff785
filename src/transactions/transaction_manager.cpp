/*
 * Builds the small classes that carry out a turn's property transactions and keeps them alive as
 * long as the manager. All of them receive the manager's Engine, while the flags that a turn
 * shares live in the manager itself. Starting only decides whether the action bar is shown.
 */
#include "transactions/transaction_manager.h"

#include "game_screen/ui_manager.h"
#include "transactions/action_bar.h"
#include "transactions/build_and_sell.h"
#include "transactions/computer_player.h"
#include "transactions/construction.h"
#include "transactions/debt_flow.h"
#include "transactions/mortgages.h"
#include "transactions/outer_panels.h"
#include "transactions/remote_actions.h"
#include "transactions/trading.h"

namespace vendaro {

struct TransactionManager::Parts {
    Engine& engine;
    ActionBar actionBar{engine};
    OuterPanels outerPanels{engine};
    Mortgages mortgages{engine};
    DebtFlow debtFlow{engine};
    Construction construction{engine};
    BuildAndSell buildAndSell{engine};
    Trading trading{engine};
    ComputerPlayer computerPlayer{engine};
    RemoteActions remoteActions{engine};
};

TransactionManager::TransactionManager(Engine& engine)
    : GameControllerBase(engine), parts_(new Parts{engine})
{
}

// Defined here, where Parts is complete, since unique_ptr cannot delete a type that the header
// merely declares.
TransactionManager::~TransactionManager() = default;

void TransactionManager::start()
{
    // A resumed seat has its buttons locked until it has rolled, or is in its debt flow already.
    if (!instance<uiManager>().isResumed())
        parts_->actionBar.BottomLayoutLayoutVisibility();
}

void TransactionManager::clearTurnFlags()
{
    isRealPlayerBankrupted = false;
    isVpMortgageProperty = false;
}

} // namespace vendaro
