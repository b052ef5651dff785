#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// The list of the ten languages that a player can choose from.
class LanguageChoice : public HomeControllerBase {
public:
    explicit LanguageChoice(Engine& engine);

    /// Makes the stored language the one in force, and marks it in the list.
    void updateSomeTextWhenLanguageSelected();

private:
    void ChangeLanguageBtnClicked();
    void selectLanguage_BtnClicked(int index);
};

} // namespace vendaro
