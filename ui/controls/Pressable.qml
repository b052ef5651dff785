import QtQuick

// Hands presses to a Button or a Toggle, which decides whether they count.
MouseArea {
    required property var model
    readonly property bool down: pressed && containsMouse

    visible: model.shown && !model.transparent
    enabled: model.interactable
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: model.press()
}
