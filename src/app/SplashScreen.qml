import QtQuick
import Sonavia

// The splash shown at every launch; it hands over to the main content after its intro.
Rectangle {
    id: splash
    required property SonaviaApp app
    color: Theme.background

    Rectangle {
        anchors.fill: parent
        color: Theme.deepBlue
        opacity: 0.3
    }

    Image {
        anchors.centerIn: parent
        width: 150
        height: 150
        source: "qrc:/pictures/AppIcon1.svg"
        sourceSize: Qt.size(300, 300)
    }

    Component.onCompleted: app.splash.startSplashAnimation()
}
