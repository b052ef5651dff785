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
    wrapMode: wantsTwoLines && height >= 2.6 * Theme.textSmallest ? twoLineWrap : Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    TextMetrics {
        id: smallest

        font.family: caption.font.family
        font.bold: caption.font.bold
        font.pixelSize: Math.min(caption.size, Theme.textSmallest)
        text: caption.text
    }
}
