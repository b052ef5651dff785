import QtQuick
import Vendaro

// Emoji and fixed phrases, sent with one tap.
Sheet {
    id: sheet

    required property var view

    width: 640
    title: view.title.text
    titleIsName: true
    accent: Theme.orange
    closeButton: view.closeButton

    Grid {
        columns: 6

        Repeater {
            model: sheet.view.emoji.items

            Pressable {
                id: face

                required property var modelData

                model: modelData
                width: sheet.contentWidth / 6
                height: 84
                scale: down ? 0.85 : 1

                Caption { anchors.centerIn: parent; words: face.model.text; size: 54; family: "Noto Color Emoji" }
            }
        }
    }

    GridView {
        id: phrases

        width: sheet.contentWidth
        height: 560
        clip: true
        cellWidth: Math.floor((width - 6) / 2)
        // High enough for a phrase on two lines in the tallest family, that of an Indic language.
        cellHeight: 80
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.view.phrases.items

        delegate: GameButton {
            required property var modelData

            model: modelData
            width: phrases.cellWidth - 8
            height: 72
            textSize: 23
            color: Theme.cardInset
        }

        ScrollHint { list: phrases }
    }
}
