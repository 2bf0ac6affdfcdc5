import QtQuick
import QtQuick.Window
import Sonavia

// The window: the splash is the root content; the root tab view covers it, full screen, once the
// splash lets go, and stays for the rest of the process.
Window {
    id: window
    required property SonaviaApp app

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: qsTr("Sonavia")
    color: Theme.background

    SplashScreen {
        id: splash
        anchors.fill: parent
        app: window.app
        Component.onCompleted: window.app.rootAppeared()
    }

    // The full-screen cover: built when first presented, then kept.
    Loader {
        id: mainContent
        width: parent.width
        height: parent.height
        y: window.app.splashScreen ? 0 : parent.height
        active: window.app.splashScreen
        sourceComponent: ContentView {
            app: window.app
            vm: window.app.vm
        }
        Behavior on y {
            NumberAnimation { duration: 450; easing.type: Easing.OutCubic }
        }
    }

    // The rating prompt pulls in Qt Quick Controls, so it is built only when first asked for.
    Loader {
        id: reviewPrompt
        anchors.fill: parent
        active: false
        sourceComponent: ReviewPromptDialog {
            app: window.app
        }
    }
    Connections {
        target: window.app.storeReview
        function onReviewPromptRequested() {
            reviewPrompt.active = true
            reviewPrompt.item.open()
        }
    }
}
