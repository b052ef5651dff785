import QtQuick
import Vendaro

// Mirrors a TextField and hands typing back to it.
Rectangle {
    id: field

    required property var model
    property alias input: input

    implicitWidth: 400
    implicitHeight: 72
    visible: model.shown
    enabled: model.interactable
    opacity: enabled ? 1 : 0.6
    radius: Theme.radius
    color: Theme.white
    border.width: 3
    border.color: input.activeFocus ? Theme.blue : Theme.cardInset

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        clip: true
        color: Theme.ink
        selectionColor: Theme.blue
        selectByMouse: true
        font.family: Theme.fontFor(text)
        font.pixelSize: Theme.textBody
        verticalAlignment: Text.AlignVCenter
        text: field.model.text
        // A steady cursor: a blinking one would repaint the window for as long as it waits.
        cursorDelegate: Rectangle { width: 2; color: Theme.blue; visible: input.activeFocus }

        onTextEdited: {
            field.model.edit(text)
            if (text !== field.model.text)
                text = Qt.binding(() => field.model.text)
        }
        Component.onCompleted: focus = field.model.editing
        onAccepted: field.model.submit()
        onActiveFocusChanged: field.model.reportFocus(activeFocus)
    }

    Connections {
        target: field.model
        function onEditingChanged() { input.focus = field.model.editing }
    }

    Caption {
        anchors.fill: input
        visible: !input.text && !input.preeditText
        text: field.model.placeholder
        ink: Theme.locked
        font.bold: false
        horizontalAlignment: Text.AlignLeft
    }
}
