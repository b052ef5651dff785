import QtQuick
import Vendaro

// A player's picture with the flag on its corner. `view` has a picture and a flag.
Avatar {
    id: avatar

    required property var view

    picture: view.picture

    Picture { x: avatar.width * 0.6; y: avatar.width * 0.62; width: avatar.width * 0.46; model: avatar.view.flag }
}
