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

        // A label that takes two lines takes room from the icon.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: label.wantsTwoLines ? 4 : 8
            width: label.wantsTwoLines ? 34 : 50
            sprite: "Sprites/icons/" + action.name
        }

        Caption {
            id: label

            x: 6
            y: wantsTwoLines ? 40 : 58
            width: parent.width - 12
            height: wantsTwoLines ? 54 : 30
            words: Texts.of(action.name + "_lbl")
            size: 22
            maximumLines: 2
            lineHeight: 0.85
        }
    }

    WhileShown {
        y: action.height + 12
        visible: button.enabled
        widget: action.view.chatBubble

        Rectangle {
            width: action.width
            // As high as the hint takes, with a little padding: three lines of it end above a
            // bottom banner.
            height: Math.max(80, hint.implicitHeight + 8)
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
                id: hint

                x: 5
                y: 4
                width: parent.width - 10
                height: parent.height - 8
                maximumLines: 5
                keepsHeight: false
                words: Texts.of(action.name + "_hint_lbl")
                size: Theme.textSmallest
                // Three lines fit above a bottom banner, the foot of the last in the padding: a hint
                // that would take more in bold is set in regular letters.
                lineHeight: 0.8
                boldLines: 3
                lightens: true
                ink: Theme.ink
                wrapMode: Text.WordWrap
            }
        }
    }
}
