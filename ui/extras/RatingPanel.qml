import QtQuick
import Vendaro

// Asks for a rating in stars.
Modal {
    id: panel

    required property var view

    model: view

    Sheet {
        id: sheet

        title: Texts.of("rating_title_lbl")
        accent: Theme.purple
        closeButton: panel.view.close

        Paragraph { width: sheet.contentWidth; words: Texts.of("rating_msg") }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: panel.view.starButton.items

                Pressable {
                    id: star

                    required property var modelData

                    model: modelData
                    width: 92
                    height: 104

                    Picture {
                        anchors.centerIn: parent
                        width: star.width
                        sprite: star.model.lit ? "Sprites/star_on" : "Sprites/star_off"
                        scale: star.model.lit && !star.down ? 1 : 0.86

                        Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }
                    }
                }
            }
        }

        GameButton {
            width: sheet.contentWidth
            model: panel.view.acceptButton
            text: Texts.of("rating_rate_btn")
            color: Theme.green
        }

        Row {
            id: refusals

            readonly property real buttonWidth: (sheet.contentWidth - spacing) / 2

            spacing: Theme.gap

            GameButton { width: refusals.buttonWidth; model: panel.view.laterButton; text: Texts.of("rating_later_btn") }
            GameButton { width: refusals.buttonWidth; model: panel.view.neverButton; text: Texts.of("rating_never_btn"); color: Theme.navy }
        }
    }
}
