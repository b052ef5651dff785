#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// The list of the ten languages that a player can choose from. It puts the stored one in force as
/// soon as it is made.
class LanguageChoice : public HomeControllerBase {
public:
    explicit LanguageChoice(Engine& engine);

private:
    void ChangeLanguageBtnClicked();
    void selectLanguage_BtnClicked(int index);
    void adoptStoredLanguage();
    void updateSomeTextWhenLanguageSelected();
};

} // namespace vendaro
