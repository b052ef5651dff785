/*
 * Asks the server about the running version and, unless it is current, fills and opens the update
 * panel from the answer. The buttons are wired once, in the constructor, while the message and the
 * state of the No button are set for each answer.
 */
#include "home/version_check.h"

#include "home/home_view.h"
#include "home/server_api.h"
#include "platform/device.h"

namespace vendaro {

VersionCheck::VersionCheck(Engine& engine) : HomeControllerBase(engine)
{
    QuestionView& panel = home().ForceUpdatePanel;
    link(panel.yesButton, "storePageUrl");
    panel.noButton.onClick([this, &panel] { closePanel(panel); });
}

void VersionCheck::getAppVersionApi()
{
    using protocol::VersionAnswer;
    instance<ServerApi>().request(
        protocol::CheckVersion{device().platformName().toStdString(),
                               device().applicationVersion().toStdString()},
        protocol::decodeVersion, [this](const VersionAnswer& answer) {
            if (answer.code == VersionAnswer::current)
                return;
            QuestionView& panel = home().ForceUpdatePanel;
            panel.message.setText(QString::fromStdString(answer.message));
            // A required update leaves the No button dead, so it cannot close the panel. Both
            // cases are set here, because an earlier answer may have left the button in the other
            // state.
            panel.noButton.setInteractable(answer.code != VersionAnswer::updateRequired);
            openPanel(panel);
        });
}

} // namespace vendaro
