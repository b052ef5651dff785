import QtQuick
import Vendaro

// Says what is being waited for, over a strip with the state of the network if there is one.
// Children go below.
Rectangle {
    id: notice

    property string text
    property var strip: null
    default property alias content: column.data

    width: 560
    height: column.height + 3 * Theme.padding
    radius: Theme.radiusLarge
    color: Theme.backdropTop
    border.width: 3
    border.color: Theme.navy

    data: Column {
        id: column

        anchors.centerIn: parent
        width: notice.width - 2 * Theme.padding
        spacing: Theme.padding

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 110; sprite: "Sprites/icons/hourglass" }
        Paragraph { width: column.width; words: notice.text; size: Theme.textLarge; ink: Theme.white; bold: true }

        Rectangle {
            width: column.width
            height: 64
            radius: height / 2
            visible: notice.strip !== null && notice.strip.shown && notice.strip.text !== ""
            color: Theme.tintOf(notice.strip, Theme.red)

            Caption { anchors.fill: parent; words: notice.strip ? notice.strip.text : ""; ink: parent.color.g > 0.5 ? Theme.ink : Theme.white }
        }
    }
}
