import QtQuick
import Vendaro

// Plain text that shrinks to fit its box. It mirrors a Label if it is given one.
// For several lines, set wrapMode and give it a height. It never shrinks below the smallest
// readable size: a box high enough for two lines gets them by itself when one line would have to,
// breaking inside a word if it must, and what does not fit even so ends in an ellipsis.
Text {
    id: caption

    property var model: null
    property color ink: Theme.white
    property int size: Theme.textBody
    // The smallest size it takes: the smallest readable one, or its own where that is smaller.
    readonly property int floorSize: Math.min(size, Theme.textSmallest)
    // Whether one line would have to shrink below the smallest readable size. A line laid out whole
    // can come to a little more than its measure, in the shaped scripts above all.
    readonly property bool wantsTwoLines: smallest.advanceWidth * 1.04 + 2 > width
    readonly property int twoLineWrap: Text.WrapAtWordBoundaryOrAnywhere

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
    minimumPixelSize: floorSize
    wrapMode: wantsTwoLines && height >= 2.6 * floorSize ? twoLineWrap : Text.NoWrap
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    TextMetrics {
        id: smallest

        font.family: caption.font.family
        font.bold: caption.font.bold
        font.pixelSize: caption.floorSize
        text: caption.text
    }
}
