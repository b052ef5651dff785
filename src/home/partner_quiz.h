#pragma once

#include "platform/controller.h"

namespace vendaro {

class Button;
class Widget;

/// Sends the player to the quiz partner's page and, on their return, asks the partner whether they
/// have earned the reward.
class PartnerQuiz : public Controller {
public:
    /// Hides the button if no page is set.
    PartnerQuiz(Engine& engine, Button& button, Widget& noInternetPanel);

private:
    void onApplicationFocus(bool focused) override;
    void openPage();
    QString GenerateRandomHandshakekey() const;
    void ApiResponseReward();
    void onVerdict(const QString& key, std::optional<bool> isConfirmed);

    Widget& noInternetPanel_;
    QString generatedKey;
    bool isVirtualRewardAd = false; ///< the page has been opened and its validation is due
    bool isExtraReward = false;     ///< a validation is under way
    Slot<PartnerQuiz> slot_{engine(), *this};
};

} // namespace vendaro
