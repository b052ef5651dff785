/*
 * Runs the panel for name, picture and flag, and turns the first press of a login choice into a
 * stored login with its coins. Edits are written to the settings as they are made; Profile then
 * shows them and sends them to the server. ISFIRSTLAUNCH stays unset until a login completes, and
 * it decides the captions, the coin marks and whether the close button shows. The save button
 * doubles as state: while it is enabled, the typed name has not been sent.
 */
#include "home/profile_editor.h"

#include "home/coin_credits.h"
#include "home/daily_bonus_widget.h"
#include "home/home_view.h"
#include "home/player_text.h"
#include "home/profile.h"
#include "home/wallet.h"
#include "platform/sprites.h"
#include "protocol/http_requests.h"
#include "protocol/text.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

constexpr int avatarCount = 16;
constexpr int longestName = 24;
constexpr double flagRequiredTime = 1.5;

// The same string names the sprite, is stored as the player's picture and is sent to the server:
// avatar 7 is "usr7" in all three places.
QString avatarName(int number)
{
    return "usr" + QString::number(number);
}

} // namespace

ProfileEditor::ProfileEditor(Engine& engine)
    : HomeControllerBase(engine), keyboardLift_(engine, view().EditUsernameInputField)
{
    ProfileEditorView& editor = view();
    TextField& name = editor.EditUsernameInputField;
    home().menu.profileButton.onClick([this] { OnchangeUserProfileBtnClicked(); });
    editor.closeButton.onClick([this] { OnchangeUserProfileCancelBtnclicked(); });
    editor.guestLoginBtn.onClick(
        [this] { onFacebook_GuestLoginBtnClicked(loginuser_type::GUESTLOGIN); });
    editor.saveButton.onClick([this] { onSaveUserNameBtnClicked(); });
    name.setLimit(longestName);
    name.onEdited([this] { onTextChanged(); });
    name.onSubmitted([this] { onTextValueEnd(); });

    for (const Flag& flag : flags()) {
        // Taken before the append, so it is the index of the new button. Buttons and flags() must
        // keep the same order, because labelFlags() and onCountrySelectionBtnClicked() look up one
        // by the index of the other.
        const int entry = editor.flags.size();
        Button& button = editor.flags.append();
        button.setSprite("Sprites/flag/" + flag.name);
        button.onClick([this, entry] { onCountrySelectionBtnClicked(entry); });
    }

    ChoiceView& picker = home().EditUserProfileImagePanel;
    editor.avatarButton.onClick([this] { OnEditUserImageBtnclicked(); });
    picker.closeButton.onClick([this] { OnEditUserImageCancelBtnclicked(); });
    // Avatars count from 1, so the choices run from "usr1" to "usr16".
    for (int avatar = 1; avatar <= avatarCount; ++avatar) {
        Button& button = picker.choices.append();
        button.setSprite("Sprites/" + avatarName(avatar));
        button.onClick([this, avatar] { onSelectedUserImageBtnClicked(avatar); });
    }
}

ProfileEditorView& ProfileEditor::view() const
{
    return home().EditUserProfilePanel;
}

// Runs at each opening rather than once in the constructor, so that a change of language reaches
// the captions.
void ProfileEditor::labelFlags()
{
    for (int entry = 0; entry < view().flags.size(); ++entry)
        view().flags[entry].setText(text("flagname_" + flags().at(entry).name.toStdString()));
}

void ProfileEditor::OnchangeUserProfileBtnClicked()
{
    // Before the first login the panel offers the guest login, shows what each login pays and
    // hides its close button, so that this button cannot be used to skip the choice.
    const bool hasLoggedIn = settings().isSet(ISFIRSTLAUNCH);
    view().saveButton.setInteractable(false);
    instance<Profile>().setUsername_image();
    applyEditRules();
    labelFlags();
    view().EditUsernameInputField.setPlaceholder(text("editprofile_enterusername_lbl"));
    view().guestLoginBtn.setText(text(hasLoggedIn ? "game_continue_lbl" : "guest_login_lbl"));
    view().firstLoginMark.setText('+' + FormatNumber(SCOREWITH_GUESTLOGIN));
    view().firstLoginMark.setShown(!hasLoggedIn);
    view().signIn.firstLoginMark.setText('+' + FormatNumber(SCOREWITH_FACEBOOKLOGIN));
    view().signIn.firstLoginMark.setShown(!hasLoggedIn);
    view().closeButton.setShown(hasLoggedIn);
    dailyBonus().disableAndHide();
    view().show();
}

// Also the last step of a completed login. Closing does not undo a typed name, since
// onTextChanged() has already stored it; the profile is shown again to bring the home screen up to
// date.
void ProfileEditor::OnchangeUserProfileCancelBtnclicked()
{
    playClick();
    closePanel(view());
    instance<Profile>().setUsername_image();
}

// The panel must be open for the button to count, because closing it leaves the button as it was.
bool ProfileEditor::hasUnsavedName() const
{
    return view().shown() && view().saveButton.interactable();
}

void ProfileEditor::applyEditRules()
{
    // The name and picture of an account come from that account.
    constexpr std::array notes = {"changeusernamelabel", "facebooklogin_editprofile",
                                  "applelogin_editprofile"};
    // The stored login type is the index of its note. Type 2 picks "applelogin_editprofile" and
    // locks name and picture; 0, or a value outside the list such as 3, picks the first note and
    // leaves both editable. Before the first login the stored type is not consulted.
    const int login = settings().isSet(ISFIRSTLAUNCH) ? settings().getInt(LOGIN_TYPE) : 0;
    const bool isAccount = login > 0 && login < std::ssize(notes);
    view().InnerChangeNameMsgText.setText(text(notes.at(isAccount ? login : 0)));
    view().EditUsernameInputField.setInteractable(!isAccount);
    view().avatarButton.setInteractable(!isAccount);
}

// A guest without a flag gets a hint for 1.5 seconds and nothing is stored, so the panel stays
// open for another try.
void ProfileEditor::onFacebook_GuestLoginBtnClicked(loginuser_type login)
{
    if (login != loginuser_type::GUESTLOGIN) {
        completeAccountLogin(login);
    } else if (!settings().getString(PLAYERCOUNTRYFLAG).isEmpty()) {
        completeGuestLogin();
    } else {
        view().SelectcountyFlagValidationText.show();
        after(flagRequiredTime, [this] { view().SelectcountyFlagValidationText.hide(); });
        return;
    }
    // Set only after the login is completed, because both completing methods read it to tell a
    // first login from a later one. Set earlier, it would cost the player the coins.
    settings().setInt(ISFIRSTLAUNCH, 1);
    OnchangeUserProfileCancelBtnclicked();
}

void ProfileEditor::completeGuestLogin()
{
    // Once a login is stored, this button merely means "continue" and must not turn an account
    // player into a guest. For the same reason the account ids below are emptied only if the
    // stored type is guest.
    if (!settings().isSet(ISFIRSTLAUNCH))
        settings().setInt(LOGIN_TYPE, static_cast<int>(loginuser_type::GUESTLOGIN));
    CoinCredits& credits = instance<CoinCredits>();
    if (loginuser_type(settings().getInt(LOGIN_TYPE)) == loginuser_type::GUESTLOGIN) {
        for (const Key key : {FACEBOOK_ID, APPLE_USER_KEY})
            credits.setAccountId(key, {});
    }
    // The grant needs both a first login and a server balance of zero or less; a player who
    // already has 50 coins there gets none.
    const bool isGranted = !settings().isSet(ISFIRSTLAUNCH) && credits.serverBalance() <= 0;

    // A player that the server does not know yet is created with the grant and the name.
    if (settings().getString(PLAYERDB_ID).isEmpty()) {
        if (isGranted)
            credits.grantGuest(true);
        return instance<Profile>().getScoreApi();
    }

    // A profile that exists is sent the name first, so that the grant's answer keeps it.
    if (hasUnsavedName())
        instance<Profile>().setPlayerInfoApi(
            {.name = cleanText(settings().getString(USERNAME)).toStdString()});
    if (isGranted)
        credits.grantGuest(false);
}

// The first account login lifts the balance to the bonus but does not add to it, so a higher
// balance stays as it is. No flag is demanded here, unlike for a guest: ensureFlag() fills in the
// default.
void ProfileEditor::completeAccountLogin(loginuser_type login)
{
    if (!settings().isSet(ISFIRSTLAUNCH)) {
        settings().setInt(LOGIN_TYPE, static_cast<int>(login));
        CoinCredits& credits = instance<CoinCredits>();
        credits.setServerBalance(std::max(credits.serverBalance(), SCOREWITH_FACEBOOKLOGIN));
    }
    instance<Profile>().ensureFlag();
}

void ProfileEditor::onTextChanged()
{
    TextField& field = view().EditUsernameInputField;
    // If cleanText() takes away nothing but spaces at the ends, the comparison below finds no
    // difference and leaves the field alone, so a space can be typed before the next word.
    const QString name = cleanText(field.text());
    // What cannot be part of a name is dropped as it is typed.
    if (name != field.text().trimmed())
        field.setText(name);
    view().saveButton.setInteractable(!name.isEmpty());
    // An empty field leaves the last stored name in place and only shows the message.
    if (name.isEmpty()) {
        view().InnerChangeNameMsgText.setText(text("name_empty_msg"));
        return;
    }
    // Stored at each edit, before any save; saving and the guest login read the name from here,
    // not from the field. The call after it also replaces an earlier "empty" message with the
    // usual note.
    settings().setString(USERNAME, name);
    applyEditRules();
}

void ProfileEditor::onTextValueEnd()
{
    after(0, [this] { view().EditUsernameInputField.setEditing(false); });
}

void ProfileEditor::onSaveUserNameBtnClicked()
{
    const QString name = cleanText(settings().getString(USERNAME));
    // Marks the name as sent, so that a guest login right afterwards does not send it again.
    view().saveButton.setInteractable(false);
    home().menu.PlayerNameText.setText(setUserName(engine(), name));
    instance<Profile>().setPlayerInfoApi({.name = name.toStdString()});
}

void ProfileEditor::OnEditUserImageBtnclicked()
{
    playClick();
    openPanel(home().EditUserProfileImagePanel);
}

void ProfileEditor::OnEditUserImageCancelBtnclicked()
{
    playClick();
    home().EditUserProfileImagePanel.hide();
}

void ProfileEditor::onSelectedUserImageBtnClicked(int avatar)
{
    // Stored first, because setUsername_image() shows what is stored. The request carries the
    // picture alone; fields left empty are not sent.
    settings().setString(PLAYERIMAGE, avatarName(avatar));
    instance<Profile>().setPlayerInfoApi({.profilePic = avatarName(avatar).toStdString()});
    instance<Profile>().setUsername_image();
    home().EditUserProfileImagePanel.hide();
}

// A flag takes effect at once, without the save button, so the guest login finds it on the next
// press. It stays open to account players too, as applyEditRules() locks only name and picture.
void ProfileEditor::onCountrySelectionBtnClicked(int entry)
{
    const QString& name = flags().at(entry).name;
    settings().setString(PLAYERCOUNTRYFLAG, name);
    instance<Profile>().setUsername_image();
    instance<Profile>().setPlayerInfoApi({.countryFlag = name.toStdString()});
}

} // namespace vendaro
