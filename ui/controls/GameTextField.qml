import QtQuick
import Vendaro

// Mirrors a TextField and hands typing back to it.
Rectangle {
    id: field

    required property var model
    property alias input: input
    // Characters, not UTF-16 units, as the limit counts them.
    readonly property int length: Array.from(model.text).length
    // Near the limit the field counts what is left, and at the limit typing stops. A longer text
    // that was put there is no mistake of the player's, and is counted without alarm.
    readonly property bool counting: length > model.limit * 0.75
    readonly property bool full: length === model.limit

    implicitWidth: 400
    implicitHeight: 72
    visible: model.shown
    enabled: model.interactable
    opacity: enabled ? 1 : 0.6
    radius: Theme.radius
    color: Theme.white
    border.width: 3
    border.color: full ? Theme.red : input.activeFocus ? Theme.blue : Theme.cardInset

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: field.counting ? count.width + 2 * Theme.gap : Theme.gap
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
        // Away from the keyboard a long text shows its start.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        Component.onCompleted: focus = field.model.editing
        onAccepted: field.model.submit()
        onActiveFocusChanged: field.model.reportFocus(activeFocus)
    }

    Connections {
        target: field.model
        function onEditingChanged() { input.focus = field.model.editing }
    }

    Caption {
        id: count

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: field.counting
        words: field.length + "/" + field.model.limit
        size: Theme.textSmall
        ink: field.full ? Theme.red : Theme.inkSoft
    }

    Caption {
        anchors.fill: input
        visible: !input.text && !input.preeditText
        words: field.model.placeholder
        ink: Theme.locked
        bold: false
        horizontalAlignment: Text.AlignLeft
    }
}
