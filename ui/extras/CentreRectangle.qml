import QtQuick
import Vendaro

// The banner of a dialog. It stands above the dialog, to leave the buttons free.
Item {
    required property var view

    visible: view.shown

    AdPlaceholder {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 400
        height: 250
    }
}
