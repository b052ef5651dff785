import QtQuick
import Vendaro

// A sprite, drawn sharp at the size it is given. It mirrors an Image if it is given one.
Image {
    property var model: null
    // A script value, not a string, as its source reads it at every change: see Caption's words.
    property var sprite: model ? model.sprite : ""
    property color tint: Theme.tintOf(model, Theme.white)
    property real radius: 0

    visible: !model || model.shown
    fillMode: Image.PreserveAspectFit
    // One binding for both sides, or the picture would be drawn twice.
    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale), Math.ceil(height * Theme.pixelScale)) // qmllint disable
    source: sprite && width > 0 && height > 0
            ? `image://sprite/${Math.round(radius * Theme.pixelScale)}/${tint.toString().slice(1)}/`
              + encodeURIComponent(sprite)
            : ""
    width: 0
    height: width

    // The first picture is drawn on another thread, so that opening a panel stalls nothing. Later
    // ones are drawn at once, or the item would blink while it waits for them.
    asynchronous: true
    // Small pictures are shared between items and kept a while after the last of them goes, so that
    // dice faces and houses come back at once. Qt would keep large ones too, up to megabytes, for
    // screens and panels that are no longer shown: those go with their item.
    cache: width * height * Theme.pixelScale * Theme.pixelScale <= 128 * 128
    onStatusChanged: if (status === Image.Ready) asynchronous = false
}
