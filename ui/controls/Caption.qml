import QtQuick
import Vendaro

// Plain text that shrinks to fit its box. It mirrors a Label if it is given one.
// For several lines, set wrapMode and give it a height. A box high enough for two lines gets them
// by itself when one line would have to shrink below the smallest readable size.
Text {
    id: caption

    property var model: null
    property color ink: Theme.white
    property int size: Theme.textBody
    // Whether the text can break between words, or between the signs of Chinese and Japanese.
    readonly property bool breakable: /[ \-]|[\u3040-\u30ff\u3400-\u9fff]/.test(text)
    // Whether one line would have to shrink below the smallest readable size. A single word may
    // shrink a little further before it is broken.
    readonly property bool wantsTwoLines: smallest.advanceWidth > width
                                          && (breakable || smallest.advanceWidth * 0.75 > width)
    readonly property int twoLineWrap: breakable ? Text.WordWrap : Text.WrapAnywhere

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
    minimumPixelSize: 9
    wrapMode: wantsTwoLines && height >= 2.6 * Theme.textSmallest ? twoLineWrap : Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    TextMetrics {
        id: smallest

        font.family: caption.font.family
        font.bold: caption.font.bold
        font.pixelSize: Math.min(caption.size, Theme.textSmallest)
        // Measured only in the family of the caption, which may follow a new text.
        text: font.family === caption.font.family ? caption.text : ""
    }
}
