import QtQuick
import Vendaro

// The player's picture, name and flag, and the way into the game at the first launch.
Sheet {
    id: sheet

    required property var view

    width: 660
    spacing: 14
    title: Texts.of("mainscreen_profile_btn")
    closeButton: view.closeButton

    Row {
        spacing: 20

        Pressable {
            width: 150
            height: 150
            model: sheet.view.avatarButton
            scale: down ? 0.95 : 1

            Avatar { width: 150; color: Theme.gold; picture: sheet.view.ChangeUserImageInnerLayout }

            Rectangle {
                x: 102
                y: 102
                width: 52
                height: 52
                radius: 26
                visible: parent.enabled
                color: Theme.blue

                Picture { anchors.centerIn: parent; width: 28; sprite: "Sprites/icons/edit" }
            }
        }

        Column {
            width: sheet.contentWidth - 170
            spacing: 8

            Caption {
                width: parent.width
                height: 62
                model: sheet.view.InnerChangeNameMsgText
                size: 24
                ink: Theme.inkSoft
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignBottom
            }

            Row {
                spacing: 10

                GameTextField { width: 284; model: sheet.view.EditUsernameInputField }
                GameButton { width: 140; height: 74; model: sheet.view.saveButton; text: Texts.of("Savebtnlabel"); textSize: 24 }
            }
        }
    }

    Caption {
        readonly property bool insists: sheet.view.SelectcountyFlagValidationText.shown

        width: sheet.contentWidth
        height: 44
        words: Texts.of(insists ? "flag_required_lbl" : "select_flag_lbl")
        ink: insists ? Theme.red : Theme.inkSoft
    }

    FlagGrid { width: sheet.contentWidth; height: 470; view: sheet.view }

    GameButton {
        width: sheet.contentWidth
        height: 88
        model: sheet.view.guestLoginBtn
        textSize: 30
        color: Theme.green

        CoinMark { view: sheet.view.firstLoginMark }
    }

    SignInButton { width: sheet.contentWidth; view: sheet.view.signIn }
}
