import QtQuick
import Vendaro

// The window: a portrait canvas, scaled to fit, that shows the engine's scene.
Window {
    id: window

    required property var shell

    readonly property var screens: ({
        splash: "home/SplashScreen.qml",
        home: "home/HomeScreen.qml",
        game: "game/GameScreen.qml"
    })

    function showScene() {
        if (shell.scene)
            sceneLoader.setSource(screens[shell.scene.objectName], { view: shell.scene })
        else
            sceneLoader.source = ""
    }

    title: "Vendaro Board"
    minimumWidth: 270
    minimumHeight: 480
    color: Theme.backdropBottom

    onClosing: close => {
        close.accepted = false
        shell.requestClose()
    }
    Component.onCompleted: {
        const startHeight = Math.min(1024, Math.round(Screen.desktopAvailableHeight * 0.9))
        width = startHeight * Theme.canvasWidth / Theme.canvasHeight
        height = startHeight
        Texts.shell = shell
        visible = true
    }

    Binding {
        target: Theme
        property: "fontLanguage"
        value: window.shell.fontLanguage
    }

    Connections {
        target: window.shell
        function onSceneChanged() { window.showScene() }
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        autoRepeat: false
        onActivated: window.shell.pressBackKey()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: 1; color: Theme.backdropBottom }
        }
    }

    Item {
        id: canvas

        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        scale: Math.max(0.1, Math.min(window.width / width, window.height / height))

        // Inside the canvas, so that it ends with the canvas and never reads a canvas that has gone.
        Binding {
            target: Theme
            property: "pixelScale"
            value: Math.ceil(canvas.scale * canvas.Screen.devicePixelRatio * 10 - 0.01) / 10
        }

        Loader {
            id: sceneLoader

            // The game has no room to spare at its foot, so it shrinks above a bottom banner.
            readonly property bool yieldsToBanner: !!window.shell.scene && window.shell.scene.objectName === "game"
                                                   && !!window.shell.systemOverlay && window.shell.systemOverlay.bottomBanner.shown

            Binding {
                target: Theme
                property: "sceneScale"
                value: sceneLoader.yieldsToBanner ? 1 - Theme.bannerHeight / Theme.canvasHeight : 1
            }

            anchors.fill: parent
            transform: Scale {
                origin.x: Theme.canvasWidth / 2
                xScale: Theme.sceneScale
                yScale: xScale
            }
        }

        Overlays {
            anchors.fill: parent
            shell: window.shell
        }
    }
}
