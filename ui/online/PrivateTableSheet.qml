import QtQuick
import Vendaro

// Makes a private room, or joins one by its code.
Sheet {
    id: sheet

    required property var view

    title: Texts.of("lobby_private_lbl")
    accent: Theme.purple
    closeButton: view.closeButton

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: -22

        Repeater {
            model: ["usr2", "usr6", "usr11", "usr16"]
            Avatar { required property string modelData; width: 104; sprite: "Sprites/" + modelData }
        }
    }
    Paragraph { width: sheet.contentWidth; words: Texts.of("lobby_host_lbl"); bold: true }
    GameButton {
        width: sheet.contentWidth
        model: sheet.view.createButton
        text: Texts.of("lobby_create_lbl")
        textSize: Theme.textLarge
        color: Theme.green
    }

    Item {
        width: sheet.contentWidth
        height: 48

        Rectangle { anchors.centerIn: parent; width: parent.width; height: 3; color: Theme.cardInset }
        Rectangle {
            anchors.centerIn: parent
            width: 110
            height: parent.height
            color: Theme.card

            Caption { anchors.fill: parent; words: Texts.of("lobby_or_lbl"); ink: Theme.inkSoft }
        }
    }

    Paragraph { width: sheet.contentWidth; model: sheet.view.message; bold: true }
    Row {
        spacing: Theme.gap

        GameTextField {
            width: sheet.contentWidth - join.width - Theme.gap
            model: sheet.view.codeField
            input.font.pixelSize: Theme.textLarge
            input.font.letterSpacing: 4
            input.inputMethodHints: Qt.ImhDigitsOnly
        }
        GameButton { id: join; width: 190; model: sheet.view.joinButton; text: Texts.of("lobby_join_lbl") }
    }
}
