import QtQuick
import Vendaro

// The conversation with one player.
Sheet {
    id: sheet

    required property var view

    width: 640
    title: view.title.text
    titleIsName: true
    closeButton: view.closeButton

    ListView {
        id: lines

        width: sheet.contentWidth
        height: 520
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.view.lines.items
        delegate: ChatLine { required property var modelData; width: lines.width - 14; view: modelData }

        onModelChanged: positionViewAtEnd()
        Component.onCompleted: positionViewAtEnd()

        Paragraph { y: 230; width: lines.width; visible: lines.count === 0; words: Texts.of("chat_empty_lbl"); ink: Theme.inkSoft }
        ScrollHint { list: lines }
    }

    Row {
        spacing: 10

        IconButton { width: 76; height: 74; model: sheet.view.phraseButton; icon: "Sprites/icons/emoji"; color: Theme.orange }
        GameTextField { width: sheet.contentWidth - 172; model: sheet.view.input }
        IconButton { width: 76; height: 74; model: sheet.view.sendButton; icon: "Sprites/icons/send"; color: Theme.green }
    }
}
