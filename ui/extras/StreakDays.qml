import QtQuick
import Vendaro

// The days of the streak: green once claimed, gold while available.
Row {
    id: streak

    required property var days

    spacing: 3

    Repeater {
        id: cells

        model: streak.days.items

        Rectangle {
            required property var modelData
            required property int index

            width: (streak.width + streak.spacing) / cells.count - streak.spacing
            height: width
            radius: width / 2
            color: modelData.claimed ? Theme.green : modelData.available ? Theme.gold : Theme.shade

            Caption {
                anchors.fill: parent
                words: parent.index + 1
                size: Theme.textSmallest
                ink: parent.modelData.available ? Theme.ink : Theme.white
            }
        }
    }
}
