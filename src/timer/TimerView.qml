import QtQuick
import Sonavia

PlainPage {
    required property SonaviaApp app
    title: qsTr("Timer")
}
