import QtQuick
import Vendaro

// The plain surface that stands where an advert would be, and says so.
Rectangle {
    id: placeholder

    property int textSize: Theme.textBody

    color: Theme.mist
    radius: Theme.radius

    MouseArea { anchors.fill: parent }

    Rectangle {
        x: 12
        y: 12
        width: 104
        height: 32
        radius: 10
        color: Theme.gold

        Caption {
            anchors.fill: parent
            anchors.margins: 3
            words: Texts.of("advert_badge_lbl")
            size: Theme.textSmall
            ink: Theme.ink
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding

        Caption {
            width: parent.width
            words: Texts.of("advert_placeholder_lbl")
            size: placeholder.textSize
            ink: Theme.ink
        }

        Paragraph {
            width: parent.width
            words: Texts.of("advert_placeholder_msg")
            size: Math.max(Theme.textSmallest, placeholder.textSize * 0.7)
            ink: Theme.inkSoft
        }
    }
}
