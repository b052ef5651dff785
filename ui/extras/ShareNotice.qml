import QtQuick
import Vendaro

// Says that the shared text is on the clipboard, and where the screenshot is.
Item {
    id: notice

    required property var view

    Reveal {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1170 - height
        model: notice.view

        Rectangle {
            width: 660
            height: lines.height + 2 * Theme.gap + 8
            radius: Theme.radius
            color: Theme.ink
            border.width: 3
            border.color: Theme.gold

            Picture {
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                sprite: "Sprites/icons/copy"
                tint: Theme.gold
            }

            Column {
                id: lines

                x: 96
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.gap

                Paragraph {
                    width: parent.width
                    words: Texts.of("share_copied_msg")
                    ink: Theme.white
                    bold: true
                    horizontalAlignment: Text.AlignLeft
                }

                Paragraph {
                    width: parent.width
                    visible: notice.view.file.text !== ""
                    words: Texts.of("share_screenshot_lbl") + " " + notice.view.file.text
                    size: Theme.textSmall
                    ink: Theme.mist
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
