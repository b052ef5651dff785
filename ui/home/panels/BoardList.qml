import QtQuick
import Vendaro

// The carousel of the five boards.
Item {
    id: list

    required property var view
    // Canvas pixels for each of the carousel's own units.
    readonly property real unit: 0.62

    width: Theme.canvasWidth
    height: 1200

    Picture { y: parent.height - 110; width: parent.width; height: 130; sprite: "Sprites/skyline" }
    Caption { x: 100; width: parent.width - 200; height: 76; words: Texts.of("select_board_lbl"); size: 44 }
    IconButton { anchors.right: parent.right; anchors.rightMargin: 24; model: list.view.closeButton; icon: "Sprites/icons/close" }

    Item {
        id: strip

        readonly property var model: list.view.carousel

        y: 120
        width: parent.width
        height: 720
        clip: true

        DragHandler {
            property real followed: 0

            target: null
            yAxis.enabled: false
            onActiveChanged: {
                followed = 0
                if (!active)
                    strip.model.release()
            }
            onActiveTranslationChanged: {
                if (active) {
                    strip.model.drag((followed - activeTranslation.x) / list.unit)
                    followed = activeTranslation.x
                }
            }
        }

        Repeater {
            model: list.view.cards.items

            BoardCard {
                required property var modelData

                view: modelData
                x: (strip.width - width) / 2 + (view.position.x - strip.model.offset) * list.unit
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 862
        spacing: 20

        IconButton { width: 96; model: list.view.previousButton; icon: "Sprites/icons/left" }

        Repeater {
            model: list.view.cards.items

            Rectangle {
                required property var modelData

                y: 22
                width: 18
                height: 18
                radius: 9
                color: modelData.scale === 2 ? Theme.gold : Theme.locked
            }
        }

        IconButton { width: 96; model: list.view.nextButton; icon: "Sprites/icons/right" }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 962
        width: 620
        height: 96
        radius: Theme.radius
        visible: list.view.errorText.shown || list.view.ServerConnectingPanel.shown
        color: list.view.errorText.shown ? Theme.red : Theme.backdropTop

        Caption {
            anchors.fill: parent
            anchors.margins: 14
            words: Texts.of(list.view.errorText.shown ? "board_error_lbl" : "board_waiting_lbl")
            size: 22
            bold: false
            wrapMode: Text.WordWrap
        }
    }
}
