/*
 * Gives the home controllers a common way to open and close panels, so that the daily bonus is
 * greyed and restored in step with them, and to tie a button to a configured web page.
 */
#include "home/home_controller_base.h"

#include "engine/stage.h"
#include "engine/widgets.h"
#include "home/daily_bonus_widget.h"
#include "platform/config.h"
#include "platform/device.h"

namespace vendaro {

void HomeControllerBase::openPanel(Panel& panel) const
{
    dailyBonus().DisableDailybonusProp();
    panel.show();
}

void HomeControllerBase::closePanel(Panel& panel) const
{
    panel.hide();
    // Adverts and the idle panel come and go without the home screen's knowing.
    const int cover = engine().stage().modalLayer();
    if (cover == Layer::Screen || cover >= Layer::Advert)
        dailyBonus().EnableDailybonusProp();
}

void HomeControllerBase::link(Button& button, const QString& setting,
                              std::function<void()> afterwards) const
{
    // The address is read once, here, and the handler keeps its own copy. An empty function must
    // not be passed as afterwards, since it is called unchecked.
    const QString address = config().text(setting);
    button.setShown(!address.isEmpty());
    button.onClick([this, address, afterwards = std::move(afterwards)] {
        device().openUrl(address);
        afterwards();
    });
}

} // namespace vendaro
