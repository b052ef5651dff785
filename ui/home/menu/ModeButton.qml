import QtQuick
import Vendaro

// A large button with its caption under its picture.
GameButton {
    id: button

    property string picture
    property string caption
    property real pictureSize: 128
    property int captionSize: Theme.textLarge

    width: 322
    height: 212
    radius: Theme.radiusLarge
    text: ""

    Picture {
        id: art

        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pictureSize / 7
        width: button.pictureSize
        sprite: button.picture
    }

    Caption {
        anchors.fill: parent
        anchors.margins: 10
        anchors.topMargin: art.y + art.height
        anchors.bottomMargin: button.pictureSize / 10
        words: button.caption
        size: button.captionSize
    }
}
