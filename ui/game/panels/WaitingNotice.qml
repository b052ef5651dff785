import QtQuick
import Vendaro

// Says what the game is waiting for, over a strip with the state of the network if there is one.
Column {
    id: notice

    property string text
    property var strip: null

    width: 560
    spacing: Theme.padding

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 110; sprite: "Sprites/icons/hourglass" }
    Paragraph { width: notice.width; text: notice.text; size: Theme.textLarge; ink: Theme.white; font.bold: true }

    Rectangle {
        width: notice.width
        height: 64
        radius: height / 2
        visible: notice.strip !== null && notice.strip.shown && notice.strip.text !== ""
        color: Theme.tintOf(notice.strip, Theme.red)

        Caption { anchors.fill: parent; text: notice.strip ? notice.strip.text : ""; ink: Theme.textOn(parent.color) }
    }
}
