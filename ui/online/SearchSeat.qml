import QtQuick
import Vendaro

// One seat of a search, whose fee flies to `coinTarget` when the game starts.
Item {
    id: seat

    required property var view
    property color colour
    property point coinTarget
    readonly property bool searching: view.avatar.animating

    width: 196
    height: 240
    visible: view.shown

    Avatar {
        id: avatar

        anchors.horizontalCenter: parent.horizontalCenter
        width: 136
        ringWidth: 7
        color: seat.searching ? Theme.mist : seat.colour
        picture: seat.view.avatar
        opacity: seat.searching ? 0.3 : 1
        scale: seat.searching ? 0.86 : 1

        Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }
    }

    Item {
        anchors.fill: avatar
        visible: seat.searching

        RotationAnimator on rotation {
            running: seat.searching && seat.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 1600
        }

        Repeater {
            model: 5

            Item {
                id: spoke

                required property int index

                anchors.fill: parent
                rotation: index * 18

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -height / 2
                    width: 7 + 2 * spoke.index
                    height: width
                    radius: width / 2
                    color: Theme.white
                    opacity: 0.2 + 0.2 * spoke.index
                }
            }
        }
    }

    NameText { y: 146; width: parent.width; height: 40; model: seat.view.name; opacity: seat.searching ? 0.7 : 1 }

    Rectangle {
        id: fee

        anchors.horizontalCenter: parent.horizontalCenter
        y: 194
        width: 156
        height: 46
        radius: height / 2
        color: Theme.shade

        Picture { x: 7; y: 6; width: 34; sprite: "Sprites/coin" }
        Caption { x: 44; width: 100; height: parent.height; model: seat.view.fee; ink: Theme.gold }
    }

    Repeater {
        model: seat.view.coins.shown ? 8 : 0

        FlyingFee {
            required property int index

            from: Qt.point(fee.x + 24, fee.y + 23)
            to: seat.coinTarget
            delay: index * 110
        }
    }
}
