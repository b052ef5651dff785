import QtQuick
import Vendaro

// Mirrors a Slider and hands drags back to it.
MouseArea {
    id: slider

    required property var model
    property color color: Theme.blue
    readonly property real span: model.maximum - model.minimum
    readonly property real travel: width - knob.width

    function follow(x) {
        model.drag(model.minimum + span * (x - knob.width / 2) / travel)
    }

    implicitWidth: 400
    implicitHeight: 64
    visible: model.shown
    enabled: model.interactable
    preventStealing: true
    onPressed: mouse => follow(mouse.x)
    onPositionChanged: mouse => follow(mouse.x)
    onWheel: wheel => model.drag(model.value + 10 * Math.sign(wheel.angleDelta.y))

    ProgressBar {
        anchors.centerIn: parent
        width: slider.travel
        fraction: knob.x / slider.travel
        color: Theme.cardInset
        fillColor: knob.border.color
    }

    Rectangle {
        id: knob

        x: slider.span > 0 ? slider.travel * (slider.model.value - slider.model.minimum) / slider.span : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: width
        radius: width / 2
        color: Theme.white
        border.width: 8
        border.color: slider.enabled ? slider.color : Theme.locked
    }
}
