import QtQuick
import Vendaro

// A square's picture on a card.
Picture {
    height: width * 5 / 8
    radius: Theme.radius
}
