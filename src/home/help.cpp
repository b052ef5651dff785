/*
 * Fills and shows the rules panel, and drives the video panel that opens over it. Each press of
 * the help button rebuilds the list from two strings of the language file. The video button then
 * hands over to the video controller, which starts playback on the prepared signal or on a timer.
 * Skipping and reaching the end take the same way out.
 */
#include "home/help.h"

#include "home/advertising.h"
#include "home/daily_bonus_widget.h"
#include "home/home_view.h"
#include "platform/config.h"

namespace vendaro {

videoPlayerScript::videoPlayerScript(Engine& engine) : HomeControllerBase(engine)
{
    VideoView& panel = home().videoPlayerPanel;
    panel.setAddress(config().text("helpVideoUrl"));
    panel.skipButton.onClick([this] { stopVideoPlayer(); });
    // Preparation may finish while the panel is closed, so playback follows shown() instead of
    // simply starting.
    QObject::connect(&panel, &VideoView::prepared,
                     guarded([&panel] { panel.setPlaying(panel.shown()); }));
    QObject::connect(&panel, &VideoView::ended, guarded([this] { stopVideoPlayer(); }));
}

void videoPlayerScript::open()
{
    constexpr double longestWait = 50;
    VideoView& panel = home().videoPlayerPanel;
    panel.show();
    // The number is taken at opening. If the panel is closed and opened again, the first timer
    // holds 1 while showing_ is 2, and does nothing. Closing leaves the count alone, so shown()
    // must still be asked.
    after(longestWait, [this, &panel, showing = ++showing_] {
        if (showing == showing_)
            panel.setPlaying(panel.shown());
    });
}

void videoPlayerScript::stopVideoPlayer()
{
    home().videoPlayerPanel.setPlaying(false);
    closePanel(home().videoPlayerPanel);
}

Help::Help(Engine& engine) : HomeControllerBase(engine)
{
    HelpView& panel = home().HelpPanel;
    home().menu.helpButton.onClick([this] { OnHelpBtnClicked(); });
    panel.closeButton.onClick([this] { HelpPanelCancelBtnClicked(); });
    panel.videoButton.onClick([this] { video_.open(); });
    // The member video_ is built before this body runs, and its constructor has already set the
    // address read here.
    panel.videoButton.setShown(!home().videoPlayerPanel.address().isEmpty());
}

void Help::HelpPanelCancelBtnClicked()
{
    closePanel(home().HelpPanel);
}

void Help::OnHelpBtnClicked()
{
    instance<Advertising>().showButtonInterstitial(AdSlot::HelpBtn);
    const QStringList titles = text("mainscreen_help_titlearray").split(',');
    const QStringList rules = text("mainscreen_help_rulesarray").split('@');

    HelpView& panel = home().HelpPanel;
    panel.HelpListArray.clear();
    // The titles decide the number of rows. With five titles and four rules, value(4) gives an
    // empty string and the fifth row has a blank rule; surplus rules are dropped.
    for (qsizetype index = 0; index < titles.size(); ++index) {
        HelpItemView& item = panel.HelpListArray.append();
        item.title.setText(titles[index]);
        item.rule.setText(rules.value(index));
    }
    dailyBonus().disableAndHide();
    panel.show();
}

} // namespace vendaro
