/*
 * Composes an invitation, waits for a finished frame, saves it as a picture and passes both to the
 * platform's share sheet. The three public handlers end in one routine and differ in the text and
 * in whether the messaging application is named as the target.
 */
#include "home/share_manager.h"

#include "engine/widget.h"
#include "home/daily_bonus_widget.h"
#include "platform/config.h"
#include "platform/share_sheet.h"

namespace vendaro {
namespace {

constexpr auto messagingApplication = "com.whatsapp";

/// A closed panel takes a moment to fade, and is not to be in the picture.
constexpr double panelFadeSeconds = 0.3;

} // namespace

void Sharemanager::onShareBtnClick()
{
    const auto share = [this] {
        run(TakeSSAndShare(
            "It's an amazing Game. \nLet's play Vendaro Board! \n\nDownload it now : " +
                config().text("storePageUrl"),
            false));
    };
    // With the panel already hidden there is no fade to wait for, so the share starts at once.
    if (!settingPanel_.shown())
        return share();
    instance<DailyBonusWidget>().EnableDailybonusProp();
    settingPanel_.hide();
    after(panelFadeSeconds, share);
}

void Sharemanager::onPrivateRoomCodeShareBtnClicked()
{
    run(TakeSSAndShare(roomInvitation(), false));
}

void Sharemanager::onPrivateRoomCode_WhatsappShareBtnClicked()
{
    run(TakeSSAndShare(roomInvitation(), true));
}

// The room code is the one that matchmaking stores when a room is joined, so the text fits only a
// player who is in a room.
QString Sharemanager::roomInvitation() const
{
    return text("privateroomshare_1") + config().text("storePageUrl") +
           text("privateroomshare_joinroom") + text("privateroomshare_roomcode") +
           settings().getString("room_private_code") + text("privateroomshare_board") +
           settings().getString(ResourceManager::SELECTED_COUNTRY_NAME) +
           text("privateroomshare_players") + QString::number(record().player_Count) +
           text("privateroomshare_note");
}

// The message is taken by value because the routine is suspended after its caller has returned; a
// reference to the caller's temporary string would dangle.
Routine Sharemanager::TakeSSAndShare(QString message, bool isWhatsappShare)
{
    co_await EndOfFrame{};

    ShareSheet& sheet = instance<ShareSheet>();
    const QString file = sheet.saveScreenshot("shared img.png");
    // Only the messaging share depends on the installed check; the general one goes ahead without
    // it.
    if (!isWhatsappShare || sheet.isInstalled(messagingApplication))
        sheet.share({.file = file,
                     .subject = "Vendaro Board",
                     .text = message,
                     .application = isWhatsappShare ? messagingApplication : ""});
}

} // namespace vendaro
