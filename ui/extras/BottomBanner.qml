import QtQuick
import Vendaro

// The strip that every screen keeps free at its foot.
Item {
    required property var view

    visible: view.shown

    AdPlaceholder {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bannerHeight
        radius: 0
    }
}
