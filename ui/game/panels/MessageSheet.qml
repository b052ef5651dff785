import QtQuick
import Vendaro

// A message that goes away by itself.
Sheet {
    id: sheet

    required property var view

    width: 480
    title: Texts.of("msg_lbl")

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 200
        radius: Theme.radius
        model: sheet.view.picture
    }
    Paragraph { width: sheet.contentWidth; model: sheet.view.body; size: 28; font.bold: true }
}
