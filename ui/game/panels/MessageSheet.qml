import QtQuick
import Vendaro

// A message that goes away by itself.
Sheet {
    id: sheet

    required property var view

    width: 468
    padding: 22
    title: Texts.of("msg_lbl")

    CardPicture { width: sheet.contentWidth; model: sheet.view.picture }
    Paragraph { width: sheet.contentWidth; model: sheet.view.body; size: 27; bold: true }
}
