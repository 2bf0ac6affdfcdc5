import QtQuick
import Sonavia

PlainPage {
    required property SonaviaApp app
    required property ViewModel vm
    title: qsTr("Settings")
}
