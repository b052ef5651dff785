import QtQuick
import Vendaro

// The flags to choose from. It opens at the one that is chosen.
GridView {
    id: grid

    required property var view

    clip: true
    cellWidth: Math.floor((width - 10) / 4)
    cellHeight: 132
    boundsBehavior: Flickable.StopAtBounds
    model: view.flags.items
    // The panel is built in slices, and gives the grid its width late: only then can the chosen
    // flag be brought to the middle.
    function showMarkedFlag() {
        if (!view || view.markedFlag < 0 || cellWidth <= 0 || count <= view.markedFlag)
            return
        const row = Math.floor(view.markedFlag / Math.floor(width / cellWidth))
        const middle = row * cellHeight - (height - cellHeight) / 2
        contentY = Math.max(0, Math.min(contentHeight - height, middle))
    }

    onContentHeightChanged: showMarkedFlag()
    onHeightChanged: showMarkedFlag()
    Component.onCompleted: showMarkedFlag()

    delegate: Pressable {
        id: entry

        required property var modelData
        required property int index

        model: modelData
        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 14
            color: entry.index === grid.view.markedFlag ? Theme.gold : Theme.cardInset
        }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 84; sprite: entry.model.sprite }
        Caption {
            x: 8
            y: 68
            width: parent.width - 16
            height: 56
            words: entry.model.text
            shortens: true
            size: Theme.textSmall
            ink: Theme.ink
            bold: false
            maximumLineCount: 2
            lineHeight: 0.85
        }
    }

    ScrollHint { list: grid }
}
