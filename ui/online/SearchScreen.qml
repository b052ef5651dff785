import QtQuick
import Vendaro

// A search: the seats around the chest that takes their fees, and the code of a private room.
Item {
    id: search

    required property var view
    readonly property bool isPrivate: view.invitation.shown
    readonly property bool starting: view.coineffector.shown

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150
        sprite: "Sprites/skyline"
        opacity: 0.16
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40 // clear of the bottom banner
        width: 660
        spacing: search.isPrivate ? 20 : Theme.padding

        Caption {
            width: parent.width
            height: 64
            size: 48
            ink: Theme.gold
            words: Texts.of(search.starting ? "lobby_starting_lbl"
                           : search.isPrivate ? "lobby_private_lbl" : "lobby_match_lbl")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Repeater {
                model: [search.view.boardText, search.view.entryText]

                Rectangle {
                    id: term

                    required property var modelData

                    width: 280
                    height: 52
                    radius: height / 2
                    color: Theme.glass

                    Caption { anchors.fill: parent; anchors.margins: 6; model: term.modelData }
                }
            }
        }

        SearchTable { width: parent.width; view: search.view }

        Invitation { width: parent.width; view: search.view.invitation }

        Caption {
            width: parent.width
            height: 62
            ink: Theme.mist
            size: 22
            bold: false
            wrapMode: Text.Wrap
            words: Texts.of(search.isPrivate ? "lobby_private_hint_lbl" : "lobby_match_hint_lbl")
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            model: search.view.cancelButton
            text: Texts.of("cancel_btn_lbl")
            color: Theme.red
        }
    }
}
