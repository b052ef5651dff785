#pragma once

#include "platform/controller.h"

namespace vendaro {

struct RatingView;

/// Asks for a rating every few home visits, until the player has rated or declined for good. A
/// build without a store page never asks.
class RatingPrompt : public Controller {
public:
    /// The visits before the first showing, and the ones that each "later" adds.
    static constexpr int remindRating = 5;

    RatingPrompt(Engine& engine, RatingView& view);

    /// Shows the dialog if it is due at this visit and the build has a store page to rate on.
    void Init(int gameOpenCounter);

private:
    void RateApplication(int rate);
    void AcceptRating();
    void RateMarket();
    void RateLater();
    void CloseWindow(bool isRated);

    /// Every way out of the dialog ends here. By itself it stores nothing.
    void ShowFeedBack();

    int reminderCount() const;

    RatingView& view_;
    int ratedApp = 0;
    Slot<RatingPrompt> slot_{engine(), *this};
};

/// Counts the starts of the home screen for the rating prompt.
class RatingGameManager : public Controller {
public:
    using Controller::Controller;

private:
    void start() override;
};

} // namespace vendaro
