import QtQuick
import Vendaro

// A cream card under a coloured heading. Its children stand in a column, `contentWidth` wide.
Item {
    id: sheet

    property string title
    property color accent: Theme.blue
    // An icon before the title.
    property string emblem
    property var closeButton: null
    // A player's name: it keeps the title's size and ends in an ellipsis where it does not fit.
    property bool titleIsName: false
    property int padding: Theme.padding
    property alias spacing: column.spacing
    readonly property real contentWidth: width - 2 * padding
    default property alias content: column.data

    implicitWidth: 580
    implicitHeight: heading.height + column.height + 2 * padding

    data: [
        Rectangle {
            y: 10
            width: sheet.width
            height: sheet.height
            radius: Theme.radiusLarge
            color: Theme.shade
        },
        Rectangle {
            y: 2
            width: sheet.width
            height: sheet.height - y
            radius: Theme.radiusLarge
            color: Theme.card
        },
        Rectangle {
            id: heading

            width: sheet.width
            height: 88
            radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(sheet.accent, Theme.glass) }
                GradientStop { position: 0.5; color: sheet.accent }
            }

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: parent.height / 2
                color: sheet.accent
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 4
                color: Qt.darker(sheet.accent, 1.25)
            }

            Loader {
                x: 16
                y: 11
                active: sheet.emblem !== ""
                sourceComponent: Rectangle {
                    width: 62
                    height: width
                    radius: width / 2
                    color: Theme.veil

                    Picture { anchors.centerIn: parent; width: 40; sprite: sheet.emblem }
                }
            }

            Caption {
                anchors.fill: parent
                anchors.leftMargin: sheet.closeButton || sheet.emblem ? 88 : Theme.padding
                anchors.rightMargin: anchors.leftMargin
                words: sheet.title
                size: Theme.textTitle
                shrinks: !sheet.titleIsName
                wrapMode: Text.NoWrap
                elide: sheet.titleIsName ? Text.ElideRight : Text.ElideNone
                ink: Theme.textOn(sheet.accent)
            }

            Loader {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                active: sheet.closeButton !== null
                sourceComponent: IconButton {
                    model: sheet.closeButton
                    icon: "Sprites/icons/close"
                    iconSize: 28
                    color: Qt.darker(sheet.accent, 1.25)
                }
            }
        },
        Column {
            id: column

            x: sheet.padding
            y: heading.height + sheet.padding
            width: sheet.contentWidth
            spacing: Theme.gap
        }
    ]
}
