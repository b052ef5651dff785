import QtQuick
import Vendaro

// One button of the action bar, with its hint hanging under it.
Item {
    id: action

    required property var view
    required property string name
    required property bool blocked

    height: 100

    GameButton {
        id: button

        anchors.fill: parent
        model: action.view.button
        enabled: model.interactable && !action.blocked
        color: Theme.navy
        lockedColor: Theme.navy
        opacity: enabled ? 1 : 0.38

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 50
            sprite: "Sprites/icons/" + action.name
        }

        Caption {
            x: 6
            y: 58
            width: parent.width - 12
            height: 30
            words: Texts.of(action.name + "_lbl")
            size: 22
            fontSizeMode: Text.HorizontalFit
        }
    }

    WhileShown {
        y: action.height + 12
        visible: button.enabled
        widget: action.view.chatBubble

        Rectangle {
            width: action.width
            height: 80
            radius: 14
            color: Theme.gold
            transform: Nudge { dy: -6 }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.top
                width: 16
                height: 16
                rotation: 45
                visible: action.view.arrow.shown
                color: Theme.gold
            }

            Caption {
                anchors.fill: parent
                anchors.margins: 5
                words: Texts.of(action.name + "_hint_lbl")
                size: 18
                ink: Theme.ink
                wrapMode: Text.WordWrap
            }
        }
    }
}
