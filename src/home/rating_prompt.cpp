/*
 * Asks for a rating once the stored count of home visits reaches a stored threshold.
 * RatingGameManager raises the count and passes it to Init(), which shows the dialog; each button
 * then records its answer and ends in ShowFeedBack(). Accepting or declining sets a mark that
 * stops the question for good, while "later" only moves the threshold.
 */
#include "home/rating_prompt.h"

#include "home/advertising.h"
#include "home/daily_bonus_widget.h"
#include "home/rating_view.h"
#include "platform/backend.h"
#include "platform/config.h"
#include "platform/device.h"

namespace vendaro {
namespace {

constexpr std::string_view startCountKey = "gameOpenCounter";
constexpr std::string_view reminderKey = "remind_app_rating";
constexpr std::string_view isRatedKey = "isAppRated";

namespace AnalyticsManager {

void ReportRateApp(Backend& backend, int stars)
{
    backend.logEvent("rate_app", "rate_app", stars);
}

void ReportRateType(Backend& backend, const QString& type)
{
    backend.logEvent("rate_type", "rate_type", type);
}

} // namespace AnalyticsManager
} // namespace

RatingPrompt::RatingPrompt(Engine& engine, RatingView& view) : Controller(engine), view_(view)
{
    for (int star = 0; star < view_.starButton.size(); ++star)
        view_.starButton[star].onClick([this, star] { RateApplication(star + 1); });
    // Accept, later and never store something; the plain close does not, so the dialog comes back
    // at the next visit. For "never", a chosen star changes only what is reported.
    view_.acceptButton.onClick([this] { AcceptRating(); });
    view_.laterButton.onClick([this] { RateLater(); });
    view_.neverButton.onClick([this] { CloseWindow(ratedApp > 0); });
    view_.close.onClick([this] { ShowFeedBack(); });
}

// The first showing is at visit 5. "Later" stores 10 as the next threshold, whereas a plain close
// at visit 5 brings the dialog back at visit 6.
void RatingPrompt::Init(int gameOpenCounter)
{
    // Without a store page there is nowhere to rate, and so nothing to ask.
    if (gameOpenCounter < reminderCount() || settings().isSet(isRatedKey) ||
        config().text("storePageUrl").isEmpty())
        return;
    instance<Advertising>().RequestBannerAdForPopup();
    // Clears the stars of an earlier showing and disables the accept button until one is chosen.
    RateApplication(0);
    instance<DailyBonusWidget>().disableAndHide();
    view_.show();
}

void RatingPrompt::RateApplication(int rate)
{
    ratedApp = rate;
    view_.acceptButton.setInteractable(rate > 0);
    for (int star = 0; star < view_.starButton.size(); ++star)
        view_.starButton[star].setLit(star < rate);
}

void RatingPrompt::AcceptRating()
{
    AnalyticsManager::ReportRateApp(instance<Backend>(), ratedApp);
    RateMarket();
    ShowFeedBack();
}

void RatingPrompt::RateMarket()
{
    AnalyticsManager::ReportRateType(instance<Backend>(), "Rated and open Google Play");
    if (const QString storePage = config().text("storePageUrl"); !storePage.isEmpty())
        device().openUrl(storePage);
    // Set as soon as the page has been requested, since nothing here learns whether a rating was
    // really left.
    settings().setInt(isRatedKey, 1);
}

void RatingPrompt::RateLater()
{
    AnalyticsManager::ReportRateType(instance<Backend>(), "Rate later");
    // Counts on from the old threshold, not from this visit: "later" at visit 7 with a threshold
    // of 5 gives 10, not 12.
    settings().setInt(reminderKey, reminderCount() + remindRating);
    ShowFeedBack();
}

void RatingPrompt::CloseWindow(bool isRated)
{
    if (isRated)
        AnalyticsManager::ReportRateType(instance<Backend>(), "Rated and close");
    settings().setInt(isRatedKey, 1);
    ShowFeedBack();
}

// Takes back what Init() set up: the banner goes, and the daily bonus that was hidden for the
// dialog is enabled again.
void RatingPrompt::ShowFeedBack()
{
    instance<Advertising>().DestroyCenterBannerAd();
    view_.hide();
    instance<DailyBonusWidget>().EnableDailybonusProp();
}

int RatingPrompt::reminderCount() const
{
    return settings().has(reminderKey) ? settings().getInt(reminderKey) : remindRating;
}

void RatingGameManager::start()
{
    // The raised count is stored before the prompt is asked, so a visit counts whether or not the
    // dialog appears.
    const int gameOpenCounter = settings().getInt(startCountKey) + 1;
    settings().setInt(startCountKey, gameOpenCounter);
    instance<RatingPrompt>().Init(gameOpenCounter);
}

} // namespace vendaro
