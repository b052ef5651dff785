import QtQuick
import Vendaro

// A quiet, wide button with a picture beside its caption.
Pressable {
    id: tile

    property string picture
    property string text

    width: 322
    height: 146
    scale: down ? 0.97 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.glass }
    Picture { id: icon; x: 18; anchors.verticalCenter: parent.verticalCenter; width: Math.min(104, tile.height - 14); sprite: tile.picture }

    Caption {
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: icon.width + 28
        words: tile.text
        ink: Theme.gold
        wrapMode: Text.WordWrap
    }
}
