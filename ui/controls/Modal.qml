import QtQuick
import Vendaro

// Mirrors a modal Panel: dims and blocks the whole window, with its one child in the middle.
// Make it a direct child of the screen, so that its layer orders it among the others.
Item {
    id: modal

    required property var model
    property real verticalOffset: 0
    property color scrim: Theme.scrim
    // A TextField inside, which lifts the content over an on-screen keyboard.
    property var field: null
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
            color: modal.scrim
            opacity: reveal.opacity

            MouseArea {
                anchors.fill: parent
                enabled: modal.model.shown && modal.model.blocking
                onClicked: mouse => {
                    if (reveal.item && !reveal.contains(mapToItem(reveal, mouse.x, mouse.y)))
                        modal.tappedOutside()
                }
                onWheel: wheel => wheel.accepted = true
            }
        },
        Reveal {
            id: reveal

            model: modal.model
            anchors.centerIn: parent
            anchors.verticalCenterOffset: modal.verticalOffset - (modal.field ? modal.field.lift * modal.height / 2 : 0)
        }
    ]
}
