// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Sonavia

// The window: the splash is the root content; the root tab view covers it, full screen, once the
// splash lets go, and stays for the rest of the process.
Window {
    id: window
    required property SonaviaApp app

    width: 390
    height: 844
    minimumWidth: 360
    minimumHeight: 640
    visible: true
    title: qsTr("Sonavia")
    color: Theme.background
    // A right-to-left language (its translation says so) mirrors the whole content: anchors,
    // rows, grids, text alignment and so the Tab order, which follows the mirrored rows. Asked
    // of the app rather than compared with Qt.RightToLeft: the first look-up of an enumeration
    // of Qt's namespace at run time copies the namespace's whole meta-object (about 1.5 ms,
    // before the first frame).
    LayoutMirroring.enabled: window.app.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Ctrl+Q ends the app from the window, whatever closing the window does.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.app.quit()
    }

    SplashScreen {
        id: splash
        anchors.fill: parent
        app: window.app
    }

    // The full-screen cover: built when first presented, then kept. It is loaded by address so
    // that the tab view's types, and the modules they import, are read only then and the splash
    // reaches the screen sooner.
    Loader {
        id: mainContent
        width: parent.width
        height: parent.height
        y: window.app.splashScreen ? 0 : parent.height
        active: window.app.splashScreen
        onActiveChanged: {
            if (active)
                setSource("ContentView.qml", { app: window.app, vm: window.app.vm })
        }
        Behavior on y {
            NumberAnimation { duration: 450; easing.type: Easing.OutCubic }
        }
    }

    // Sound files dropped anywhere on the window join the person's own sounds.
    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (!drop.hasUrls)
                return
            window.app.ownSounds.addUrls(drop.urls)
            drop.acceptProposedAction()
        }
    }

    // The rating prompt pulls in Qt Quick Controls, so it is loaded, by address, only when first
    // asked for: a component written inline would read its imports before the first frame.
    Loader {
        id: reviewPrompt
        anchors.fill: parent
    }
    Connections {
        target: window.app.storeReview
        function onReviewPromptRequested() {
            if (!reviewPrompt.item)
                reviewPrompt.setSource("../settings/ReviewPromptDialog.qml", { app: window.app })
            const prompt = reviewPrompt.item as ReviewPromptDialog
            prompt.open()
        }
    }
}
