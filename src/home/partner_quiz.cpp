/*
 * Opens the partner's page with a fresh random key and, when the application regains focus, asks
 * the partner's server about that key. One flag says that a validation is due, the other that one
 * is running, so repeated focus changes send no second request meanwhile. A confirmed key earns
 * the coins, through CoinRewards while this controller exists and directly to the wallet
 * otherwise.
 */
#include "home/partner_quiz.h"

#include "engine/widgets.h"
#include "home/coin_rewards.h"
#include "home/daily_bonus_widget.h"
#include "home/wallet.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"

#include <QJsonDocument>
#include <QUrl>

namespace vendaro {
namespace {

constexpr int rewardCoins = 10000;
constexpr double validationTimeout = 5;

/// Whether the partner confirms the key; nothing if the validation itself failed.
std::optional<bool> verdictOf(const HttpResponse& response)
{
    // A body that is not JSON gives a null document, which is no object and so counts as a failed
    // validation, not as a refusal.
    const QJsonDocument answer = QJsonDocument::fromJson(response.body);
    if (!response.succeeded() || !answer.isObject())
        return std::nullopt;
    return answer["status"].toString() == "success";
}

QString escapedSiteId(const Config& config)
{
    // The same text serves as a query value and as a path segment, so characters such as '/' and
    // '&' must be escaped.
    return QUrl::toPercentEncoding(config.text("partnerSiteId"));
}

} // namespace

PartnerQuiz::PartnerQuiz(Engine& engine, Button& button, Widget& noInternetPanel)
    : Controller(engine), noInternetPanel_(noInternetPanel)
{
    button.setShown(!config().text("partnerPageUrl").isEmpty());
    button.onClick([this] { openPage(); });
}

void PartnerQuiz::openPage()
{
    if (!device().isNetworkReachable()) {
        instance<DailyBonusWidget>().DisableDailybonusProp();
        noInternetPanel_.show();
        return;
    }
    generatedKey = GenerateRandomHandshakekey();
    device().openUrl(config().text("partnerPageUrl") + "/open?src_domain=" +
                     escapedSiteId(config()) + "&handshakekey=" + generatedKey);
    isVirtualRewardAd = true;
}

QString PartnerQuiz::GenerateRandomHandshakekey() const
{
    constexpr int keyLength = 16;
    return QString::fromStdString(randomLettersAndDigits(engine().random(), keyLength));
}

void PartnerQuiz::onApplicationFocus(bool focused)
{
    if (focused && isVirtualRewardAd && !isExtraReward)
        ApiResponseReward();
}

void PartnerQuiz::ApiResponseReward()
{
    isExtraReward = true;
    const HttpRequest request{.url = config().text("partnerApiUrl") + "/api/v1/validatefunquiz/" +
                                     escapedSiteId(config()) + '/' + generatedKey,
                              .timeoutSeconds = validationTimeout};

    // Not guarded: a confirmation counts even if the player has left the home screen meanwhile.
    const bool mayCredit = !instance<CoinRewards>().isgetReward;
    // The callback may outlive this controller, so it captures the engine and looks the controller
    // up instead of holding this. The key and mayCredit are copied as they stand at sending.
    instance<HttpClient>().send(
        request, [&engine = engine(), key = generatedKey, mayCredit](const HttpResponse& response) {
            const std::optional<bool> isConfirmed = verdictOf(response);
            if (PartnerQuiz* quiz = engine.find<PartnerQuiz>())
                quiz->onVerdict(key, isConfirmed);
            else if (isConfirmed == true && mayCredit)
                creditEarnedCoins(engine, rewardCoins);
        });
}

void PartnerQuiz::onVerdict(const QString& key, std::optional<bool> isConfirmed)
{
    isExtraReward = false;
    // The validation stays due after a failure, so the next return of focus asks again with the
    // same key.
    if (!isConfirmed.has_value())
        return;

    CoinRewards& rewards = instance<CoinRewards>();
    if (*isConfirmed)
        rewards.UserEarnedReward(rewardCoins);
    rewards.isgetReward = false;
    // If the page was opened again while the request ran, generatedKey is already a newer one, and
    // its validation must remain due.
    if (key == generatedKey)
        isVirtualRewardAd = false;
}

} // namespace vendaro
