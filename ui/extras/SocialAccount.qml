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
        anchors.centerIn: parent
        spacing: 12

        Avatar { width: 48; picture: account.view.ProfilePicture; visible: sprite !== "" }
        Caption { height: 48; model: account.view.Username; visible: text !== "" }
        Caption { height: 48; model: account.view.txtStatus; size: Theme.textSmall; font.bold: false }
    }
}
