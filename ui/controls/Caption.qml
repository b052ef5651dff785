import QtQuick
import Vendaro

// Plain text that shrinks to fit its box. It mirrors a Label if it is given one.
// For several lines, set wrapMode and give it a height.
Text {
    property var model: null
    property color ink: Theme.white
    property int size: Theme.textBody

    visible: !model || model.shown
    // The family is bound before the text and reads the same source, so that a new text never
    // meets a family without its letters.
    font.family: Theme.fontFor(model ? model.text : text)
    text: model ? Texts.inReadingOrder(model.text) : ""
    textFormat: Text.PlainText
    color: Theme.tintOf(model, ink)
    font.pixelSize: size
    font.bold: true
    fontSizeMode: Text.Fit
    minimumPixelSize: 9
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
