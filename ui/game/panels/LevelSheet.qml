import QtQuick
import Vendaro

// Chooses how much to build on a city, or to sell from it.
Sheet {
    id: sheet

    required property var view

    width: 600
    title: view.title.text

    CardPicture { anchors.horizontalCenter: parent.horizontalCenter; width: 420; model: sheet.view.facts.picture }
    Caption { width: sheet.contentWidth; height: 44; model: sheet.view.facts.name; size: Theme.textLarge; ink: Theme.ink }

    Row {
        spacing: 10

        Repeater {
            model: sheet.view.toggles.items

            Pressable {
                id: choice

                required property var modelData
                required property int index

                model: modelData
                width: (sheet.contentWidth - 30) / 4
                height: 128
                opacity: enabled ? 1 : 0.3
                scale: down ? 0.95 : 1

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: choice.model.isOn ? Theme.gold : Theme.cardInset
                    border.width: choice.model.isOn ? 4 : 0
                    border.color: sheet.accent
                }
                LevelIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 20; level: choice.index + 1; size: 42 }
                Caption { y: 70; width: parent.width; height: 44; words: choice.model.text; ink: Theme.ink }

                Rectangle {
                    x: parent.width - 26
                    y: -10
                    width: 34
                    height: width
                    radius: width / 2
                    color: sheet.accent
                    visible: choice.model.isOn

                    Picture { anchors.centerIn: parent; width: 22; sprite: "Sprites/icons/check" }
                }
            }
        }
    }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.backButton; text: Texts.of("editprofile_back_btn") }
        GameButton { width: parent.share; model: sheet.view.doneButton; text: Texts.of("done_lbl"); color: Theme.green }
    }
}
