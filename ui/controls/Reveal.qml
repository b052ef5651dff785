import QtQuick
import Vendaro

// Shows its one child, fading and scaling it in, while a Panel is shown. The child exists only
// while it can be seen, and gives the Reveal its size.
Loader {
    required property var model
    default property Component content

    z: model.layer
    active: model.shown || opacity > 0
    visible: active
    enabled: model.shown && model.blocking
    asynchronous: true
    sourceComponent: content
    opacity: model.shown && status === Loader.Ready ? 1 : 0
    scale: 0.92 + 0.08 * opacity

    // Qt 6.4 would go on building the panel of a scene that is gone.
    Component.onDestruction: active = false

    Behavior on opacity { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutQuad } }
}
