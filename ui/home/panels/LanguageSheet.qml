import QtQuick
import Vendaro

Sheet {
    id: sheet

    required property var view

    title: Texts.of("select_language_lbl")
    closeButton: view.closeButton

    Grid {
        columns: 2
        spacing: 12

        Repeater {
            model: sheet.view.choices.items

            SpriteButton {
                required property var modelData

                model: modelData
                width: (sheet.contentWidth - 12) / 2
                text: model.text
            }
        }
    }

    GameButton { width: sheet.contentWidth; model: sheet.view.okButton; text: Texts.of("home_ok_lbl") }
}
