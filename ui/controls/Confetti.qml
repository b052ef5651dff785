import QtQuick
import Vendaro

// One shower of paper over the whole item.
Item {
    id: shower

    readonly property var colours: [Theme.gold, Theme.red, Theme.blue, Theme.green, Theme.white, Theme.purple]

    Repeater {
        model: 70

        Rectangle {
            id: scrap

            required property int index
            readonly property real lane: Math.random()
            readonly property real spin: Math.random() * 2 - 1
            property real fall

            x: lane * shower.width + 40 * Math.sin(fall * 9 * spin)
            y: fall * (shower.height + 60) - 40
            width: 12
            height: 20
            radius: 3
            rotation: fall * 1400 * spin
            visible: fall > 0 && fall < 1
            color: shower.colours[index % shower.colours.length]

            SequentialAnimation on fall {
                PauseAnimation { duration: scrap.index * 30 }
                NumberAnimation { to: 1; duration: 3200 + 900 * scrap.spin }
            }
        }
    }
}
