import QtQuick
import Vendaro

Sheet {
    id: sheet

    required property var view
    required property var account

    title: Texts.of("mainscreen_settings_btn")
    closeButton: view.closeButton

    Repeater {
        model: [
            { button: sheet.view.soundOnOffBtn, caption: "settings_sound_lbl" },
            { button: sheet.view.vibrateOnOffBtn, caption: "settings_vibration_lbl" }
        ]

        ButtonRow {
            id: line

            required property var modelData

            width: sheet.contentWidth

            Caption {
                width: line.share
                height: Theme.buttonHeight
                words: Texts.of(line.modelData.caption)
                size: 30
                ink: Theme.ink
                horizontalAlignment: Text.AlignLeft
            }
            GameButton {
                width: line.share
                model: line.modelData.button
                icon: model.sprite
                color: icon.endsWith("_on") ? Theme.green : Theme.inkSoft
            }
        }
    }

    GameButton { width: sheet.contentWidth; model: sheet.view.shareButton; text: Texts.of("sharegamelabel"); icon: "Sprites/icons/share" }
    GameButton { width: sheet.contentWidth; model: sheet.view.privacyButton; text: Texts.of("mainscreen_privacypolicy_btn"); icon: "Sprites/icons/privacy" }
    GameButton { width: sheet.contentWidth; model: sheet.view.socialPageButton; text: Texts.of("facebooklikelabel"); icon: "Sprites/icons/like" }
    SignInButton { width: sheet.contentWidth; view: sheet.view.signIn }
    SocialAccount { width: sheet.contentWidth; view: sheet.account }
    Paragraph { width: sheet.contentWidth; words: Texts.of("versionnamelabel") + " " + sheet.view.version.text; size: 22; ink: Theme.inkSoft }
}
