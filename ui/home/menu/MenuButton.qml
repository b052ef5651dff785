import QtQuick
import Vendaro

// The small form of a ModeButton, for the bottom row.
ModeButton {
    height: 104
    radius: Theme.radius
    color: Theme.navy
    pictureSize: 46
    captionSize: 24
}
