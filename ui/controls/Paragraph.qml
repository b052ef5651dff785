import QtQuick
import Vendaro

// Running text on a card. Give it a width: it wraps, and is as high as it needs to be.
Caption {
    ink: Theme.ink
    bold: false
    shrinks: false
    wrapMode: Text.Wrap
    maximumLines: maximumLineCount
    keepsHeight: false
}
