import QtQuick

// Builds its one child only while a widget is shown.
Loader {
    required property var widget
    default property Component content

    active: widget.shown
    sourceComponent: content
}
