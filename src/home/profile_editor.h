#pragma once

#include "home/home_controller_base.h"
#include "home/keyboard_lift.h"

namespace vendaro {

struct ProfileEditorView;

/// The panel for name, picture and flag, and the first login that ends with it.
class ProfileEditor : public HomeControllerBase {
public:
    explicit ProfileEditor(Engine& engine);

    void OnchangeUserProfileBtnClicked();
    void OnchangeUserProfileCancelBtnclicked();

    /// Completes a login choice. The first one brings its coins; a guest needs a flag for it.
    void onFacebook_GuestLoginBtnClicked(loginuser_type login);

    /// Whether the open editor holds a name that the server has not been sent.
    bool hasUnsavedName() const;

private:
    ProfileEditorView& view() const;
    void applyEditRules();
    /// The flags' captions, in the language chosen now.
    void labelFlags();
    void completeGuestLogin();
    void completeAccountLogin(loginuser_type login);
    void onTextChanged();
    void onTextValueEnd();
    void onSaveUserNameBtnClicked();
    void OnEditUserImageBtnclicked();
    void OnEditUserImageCancelBtnclicked();
    void onSelectedUserImageBtnClicked(int avatar);
    void onCountrySelectionBtnClicked(int entry);

    InputFieldForScreenKeyboardPanelAdjuster keyboardLift_;
    Slot<ProfileEditor> slot_{engine(), *this};
};

} // namespace vendaro
