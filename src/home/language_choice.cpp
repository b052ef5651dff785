/*
 * Turns a stored language index into the language in force. A choice is stored and marked at once,
 * but the captions change only when the list closes, half a second later. The run-wide record
 * carries the index between these two steps.
 */
#include "home/language_choice.h"

#include "home/advertising.h"
#include "home/home_view.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

// A row's position is the number kept in the settings, so reordering the table would change what
// stored choices mean.
struct Language {
    const char* storedName;
    const char* ownName;
};

/// By language index.
constexpr std::array<Language, 10> languages = {{
    {"English", "English"},
    {"Hindi", "हिन्दी"},
    {"Indonesia", "Indonesia"},
    {"Chinese", "中文"},
    {"French", "Français"},
    {"Japanese", "日本語"},
    {"Arabic", "العربية"},
    {"Bengali", "বাংলা"},
    {"Russian", "Русский"},
    {"Gujarati", "ગુજરાતી"},
}};

constexpr double panelCloses = 0.5;

} // namespace

LanguageChoice::LanguageChoice(Engine& engine) : HomeControllerBase(engine)
{
    ChoiceView& panel = home().LanguageSelectionPanel;
    home().menu.languageButton.onClick([this] { ChangeLanguageBtnClicked(); });
    for (Button* button : {&panel.okButton, &panel.closeButton})
        button->onClick([this, &panel] { closePanel(panel); });
    for (int index = 0; index < std::ssize(languages); ++index) {
        Button& button = panel.choices.append();
        button.setText(languages.at(index).ownName);
        button.onClick([this, index] { selectLanguage_BtnClicked(index); });
    }
    // The buttons must exist by now, since this colours them.
    adoptStoredLanguage();
    updateSomeTextWhenLanguageSelected();
}

void LanguageChoice::ChangeLanguageBtnClicked()
{
    instance<Advertising>().showButtonInterstitial(AdSlot::LanguageBtn);
    playClick();
    openPanel(home().LanguageSelectionPanel);
}

void LanguageChoice::selectLanguage_BtnClicked(int index)
{
    settings().setInt(SELECTED_LANGUAGE, index);
    adoptStoredLanguage();
    // The stored name stands on the button only until the timer below replaces it with the
    // language's own name.
    home().menu.languageButton.setText(languages.at(index).storedName);
    after(panelCloses, [this] {
        closePanel(home().LanguageSelectionPanel);
        updateSomeTextWhenLanguageSelected();
    });
}

void LanguageChoice::adoptStoredLanguage()
{
    const int stored = settings().getInt(SELECTED_LANGUAGE);
    // A stored 12 or -1 falls back to 0, English. The setting itself is not corrected, so the
    // check is needed at every reading.
    const int chosen = stored >= 0 && stored < std::ssize(languages) ? stored : 0;
    record().lanTagValue = chosen;
    settings().setString("show_selected_language", languages.at(chosen).storedName);
    auto& buttons = home().LanguageSelectionPanel.choices;
    for (int index = 0; index < buttons.size(); ++index)
        buttons[index].setSprite(index == chosen ? "Sprites/btnGreen" : "Sprites/btnGray");
}

void LanguageChoice::updateSomeTextWhenLanguageSelected()
{
    // The index comes from the record, not from the click. If 3 and then 8 are chosen within half
    // a second, both timers apply 8.
    home().setLanguage(record().lanTagValue);
    home().menu.languageButton.setText(languages.at(record().lanTagValue).ownName);
}

} // namespace vendaro
