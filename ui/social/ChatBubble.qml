import QtQuick
import Vendaro

// A line that has just come, beside its sender's seat. A tap opens the conversation.
Pressable {
    id: bubble

    required property var seat
    readonly property bool below: seat.centre.y < Theme.canvasHeight / 2

    x: seat.centre.x - width / 2
    y: below ? seat.centre.y + 56 : seat.centre.y - 56 - height
    width: 330
    // The bubble grows with its line, which takes the height of its text and not the bubble's:
    // a text item with a height of its own would cut its lines to it, and so change the height
    // that it asks for.
    height: Math.max(84, line.implicitHeight + 20)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (bubble.below ? 0 : parent.height) - height / 2
        width: 24
        height: 24
        rotation: 45
        color: Theme.solid(bubble.seat.colour)
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.white
        border.width: 4
        border.color: Theme.solid(bubble.seat.colour)

        Caption {
            id: line

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20
            maximumLines: 4
            maximumLineCount: 4
            keepsHeight: false
            words: bubble.model.text
            // An emoji alone is shown large. It is told from the words, not from the text laid
            // out, which is empty for a moment while a new family comes in.
            size: words.length <= 2 ? 48 : Theme.textBody
            ink: Theme.ink
            wrapMode: Text.Wrap
            clip: true
        }
    }
}
