import QtQuick
import Vendaro

// A Modal in the middle of the board, which stays in sight around it. Its child must be lower
// than the board, for the seats are drawn over it.
Modal {
    verticalOffset: -66
    scrim: Theme.scrimLight
}
