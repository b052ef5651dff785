import QtQuick
import Vendaro

// The signed-in account, or what the sign-in last reported.
Rectangle {
    id: account

    required property var view

    implicitWidth: 400
    implicitHeight: 64
    visible: view.shown && view.txtStatus.text !== ""
    radius: Theme.radius
    color: Theme.ink

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 12

        Avatar { id: avatar; width: 48; picture: account.view.ProfilePicture; visible: sprite !== "" }
        // A long name ends in an ellipsis inside the badge.
        NameText {
            height: 48
            width: Math.min(implicitWidth, account.width - 2 * Theme.gap - status.width - row.spacing
                                           - (avatar.visible ? avatar.width + row.spacing : 0))
            model: account.view.Username
            visible: text !== ""
        }
        Caption { id: status; height: 48; model: account.view.txtStatus; size: Theme.textSmall; bold: false }
    }
}
