import QtQuick
import Vendaro

// Mirrors a modal Panel: dims and blocks the whole window, with its one child in the middle.
// Make it a direct child of the screen, so that its layer orders it among the others.
Item {
    id: modal

    required property var model
    property real verticalOffset: 0
    default property alias content: reveal.content

    signal tappedOutside

    anchors.fill: parent
    z: model.layer
    visible: reveal.active

    data: [
        Rectangle {
            // Wider than the canvas, to cover the margins of a window of any shape.
            anchors.fill: parent
            anchors.margins: -4000
            color: Theme.scrim
            opacity: reveal.opacity

            MouseArea {
                anchors.fill: parent
                enabled: modal.model.shown
                onClicked: mouse => {
                    if (!reveal.contains(mapToItem(reveal, mouse.x, mouse.y)))
                        modal.tappedOutside()
                }
                onWheel: wheel => wheel.accepted = true
            }
        },
        Reveal {
            id: reveal

            model: modal.model
            anchors.centerIn: parent
            anchors.verticalCenterOffset: modal.verticalOffset
        }
    ]
}
