import QtQuick
import Vendaro

// A square button that shows only its icon.
GameButton {
    implicitWidth: 68
    implicitHeight: 68
    text: ""
    color: Theme.navy
}
