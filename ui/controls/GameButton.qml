import QtQuick
import Vendaro

// A raised button with a caption, an icon or both. Children go on its face.
Pressable {
    id: button

    property string text: model.text
    property string icon
    property real iconSize: Math.min(40, height * 0.5)
    property color color: Theme.blue
    property color lockedColor: Theme.locked
    property int textSize: Theme.textBody
    property real radius: Theme.radius
    default property alias content: face.data

    readonly property color faceColor: enabled ? Theme.tintOf(model, color) : lockedColor
    readonly property int lip: 6

    implicitWidth: 220
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.6

    data: [
        Rectangle {
            y: button.lip
            width: button.width
            height: button.height - button.lip
            radius: button.radius
            color: Qt.darker(button.faceColor, 1.55)
        },
        Rectangle {
            id: face

            y: button.down ? button.lip - 1 : 0
            width: button.width
            height: button.height - button.lip
            radius: button.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(button.faceColor, Theme.glass) }
                GradientStop { position: 0.7; color: button.faceColor }
            }

            Behavior on y { NumberAnimation { duration: Theme.quick } }

            Picture {
                id: symbol

                x: button.text ? Theme.gap : (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: button.icon ? button.iconSize : 0
                sprite: button.icon
            }

            Caption {
                anchors.fill: parent
                anchors.margins: 4
                anchors.topMargin: laid.lines > 1 ? 1 : 4
                anchors.bottomMargin: anchors.topMargin
                anchors.leftMargin: button.icon ? symbol.x + symbol.width + 8 : 10
                anchors.rightMargin: button.icon ? Theme.gap : 10
                family: Theme.fontFor(button.text)
                words: button.text
                size: button.textSize
                ink: Theme.textOn(button.faceColor)
                wrapMode: Text.WordWrap
                // Two lines stand closer, and take the face's whole height, so that a long label
                // fits a button of the usual height.
                maximumLines: 2
                lineHeight: laid.lines > 1 ? 0.9 : 1
            }
        }
    ]
}
