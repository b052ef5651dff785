import QtQuick
import Vendaro

// A private room's code, with the buttons that hand it to friends.
Rectangle {
    id: card

    required property var view

    height: 184
    visible: view.shown
    radius: Theme.radiusLarge
    color: Theme.card

    Caption { x: 20; y: 18; width: 370; height: 40; words: Texts.of("lobby_room_code_lbl"); ink: Theme.inkSoft }

    Rectangle {
        x: 20
        y: 64
        width: 370
        height: 100
        radius: Theme.radius
        color: Theme.cardInset

        Caption {
            anchors.fill: parent
            anchors.margins: 10
            words: card.view.roomCode.text || "······"
            size: 62
            ink: Theme.purple
            font.letterSpacing: 10
        }
    }

    Column {
        x: 410
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        GameButton {
            width: 230
            height: 70
            model: card.view.shareBtn
            text: Texts.of("lobby_share_lbl")
            icon: "Sprites/icons/share"
        }
        GameButton {
            width: 230
            height: 70
            model: card.view.whatsappShareBtn
            text: Texts.of("lobby_message_lbl")
            icon: "Sprites/icons/message"
            color: Theme.green
        }
    }
}
