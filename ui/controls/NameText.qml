import QtQuick
import Vendaro

// A player's name on one line in its box's own size. What does not fit ends in one ellipsis,
// and marks stacked above or below the line stay inside the box.
Caption {
    shortens: true
    clip: true
    shrinks: false
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
