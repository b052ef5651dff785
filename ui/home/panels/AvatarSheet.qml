import QtQuick
import Vendaro

Sheet {
    id: sheet

    required property var view

    width: 620
    title: Texts.of("userimagelabel")
    closeButton: view.closeButton

    Grid {
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: sheet.view.choices.items

            Pressable {
                id: choice

                required property var modelData

                model: modelData
                width: (sheet.contentWidth - 3 * Theme.gap) / 4
                height: width
                scale: down ? 0.92 : 1

                Picture { width: choice.width; sprite: choice.model.sprite }
            }
        }
    }
}
