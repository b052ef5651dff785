import QtQuick
import Vendaro

Item {
    id: splash

    required property var view

    TitleCard { anchors.centerIn: parent; fraction: splash.view.progress.fill }
}
