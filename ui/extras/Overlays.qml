import QtQuick
import Vendaro

// What lies over every scene, from the bottom up. Each file is read when it is first needed.
Item {
    id: overlays

    required property var shell
    readonly property var system: shell.systemOverlay

    component OnDemand: Loader {
        required property var view
        required property url file
        readonly property bool wanted: view ? view.shown : false

        anchors.fill: parent
        onWantedChanged: if (wanted && !item) setSource(file, { view: view })
    }

    OnDemand { view: overlays.system?.bottomBanner; file: "BottomBanner.qml" }
    OnDemand { view: overlays.system?.centreRectangle; file: "CentreRectangle.qml" }
    OnDemand { view: overlays.system?.shareNotice; file: "ShareNotice.qml" }
    OnDemand { view: overlays.shell.idleView; file: "IdlePanel.qml" }
    OnDemand { view: overlays.system?.fullScreenAd; file: "FullScreenAd.qml" }
}
