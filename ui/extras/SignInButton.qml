import QtQuick
import Vendaro

// The button that signs in or out through the social network, whichever applies.
Item {
    id: signIn

    required property var view

    implicitWidth: 400
    implicitHeight: Theme.buttonHeight
    visible: view.shown

    GameButton {
        anchors.fill: parent
        model: signIn.view.logIn
        text: Texts.of("social_login_btn")
        icon: "Sprites/icons/user"

        CoinMark { view: signIn.view.firstLoginMark }
    }

    GameButton {
        anchors.fill: parent
        model: signIn.view.logOut
        text: Texts.of("social_logout_btn")
        icon: "Sprites/icons/logout"
        color: Theme.navy
    }
}
