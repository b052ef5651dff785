import QtQuick
import Vendaro

// A player's name on one line in its box's own size. What does not fit ends in one ellipsis.
Caption {
    fontSizeMode: Text.FixedSize
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
