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
    // A label tells the script of a new text before the text itself, so that the family is ready
    // for its letters; a text that were laid out even once in a family without them would be
    // shaped by fallback. Back to a script without a family of its own, the family follows the
    // text, for the family of the other letters draws these too.
    font.family: model && model.script !== "" ? Theme.familyOfScript(model.script)
                                              : Theme.fontFor(text)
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
        // Measured only in the family of the caption, which may follow a new text.
        text: font.family === caption.font.family ? caption.text : ""
    }
}
