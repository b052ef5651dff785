import QtQuick
import Vendaro

// A button whose face is the sprite that the game gives it.
Pressable {
    id: button

    property string text

    height: 92

    Picture {
        y: button.down ? 4 : 0
        width: button.width
        height: button.height
        sprite: button.model.sprite

        Caption {
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 12
            words: button.text
            size: Theme.textLarge
        }
    }
}
