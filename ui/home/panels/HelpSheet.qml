import QtQuick
import Vendaro

// The rules of the game.
Sheet {
    id: sheet

    required property var view

    width: 660
    title: Texts.of("mainscreen_help_btn")
    closeButton: view.closeButton

    ListView {
        id: rules

        width: sheet.contentWidth
        height: 880
        clip: true
        spacing: 24
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.view.HelpListArray.items

        delegate: Column {
            id: item

            required property var modelData

            spacing: 4

            Paragraph { width: rules.width - 20; model: item.modelData.title; size: 30; ink: Theme.blue; bold: true; horizontalAlignment: undefined }
            Paragraph { width: rules.width - 20; model: item.modelData.rule; size: 25; horizontalAlignment: undefined }
        }

        ScrollHint { list: rules }
    }

    GameButton { width: sheet.contentWidth; model: sheet.view.videoButton; text: Texts.of("help_video_lbl"); icon: "Sprites/icons/video" }
}
