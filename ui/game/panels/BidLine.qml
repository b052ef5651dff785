import QtQuick
import Vendaro

// What one seat has done in an auction.
Rectangle {
    id: line

    required property var label
    required property var seat
    required property bool bidding

    height: 52
    radius: height / 2
    visible: label.shown
    color: bidding ? Theme.white : Theme.cardInset
    border.width: bidding ? 3 : 0
    border.color: Theme.solid(seat.colour)

    Avatar { x: 4; y: 4; width: 44; ringWidth: 3; color: line.border.color; picture: line.seat.picture }

    NamedCaption {
        anchors.fill: parent
        anchors.leftMargin: 58
        anchors.rightMargin: 12
        model: line.label
        visible: true
        size: Math.max(Theme.textSmallest, 21)
        color: Theme.legible(Theme.tintOf(line.label, Theme.ink))
        horizontalAlignment: Text.AlignLeft
    }
}
