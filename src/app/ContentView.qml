import QtQuick
import QtQuick.Layouts
import Sonavia

// The root of the main content: four pages, each keeping its state while another is shown,
// under the floating tab bar.
Item {
    id: content
    required property SonaviaApp app
    required property ViewModel vm

    property int currentView: Views.SoundView
    property color currentColor: content.app.tabItems[0].color

    function select(item) {
        currentView = item.viewEnum
        currentColor = item.color
    }

    // Ctrl+1 to Ctrl+4 choose the items in display order, while the bar shows: with the bar
    // hidden (the player open) the selection stays.
    Instantiator {
        model: content.app.tabItems
        delegate: Shortcut {
            required property var modelData
            required property int index
            sequence: "Ctrl+" + (index + 1)
            enabled: content.vm.showTabBar
            onActivated: content.select(modelData)
        }
    }

    // The pages in the display order of the tab items, so the selected item's position is the
    // shown page's index.
    StackLayout {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        currentIndex: tabBar.selectedPosition

        HomeView {
            app: content.app
            vm: content.vm
        }
        BreathingView {
            app: content.app
            vm: content.vm
        }
        TimerView {
            app: content.app
        }
        SettingsView {
            app: content.app
            vm: content.vm
        }
    }

    FloatingTabBar {
        id: tabBar
        objectName: "floatingTabBar"
        width: parent.width
        items: content.app.tabItems
        currentView: content.currentView
        shown: content.vm.showTabBar
        y: shown ? parent.height - height : parent.height
        onItemChosen: item => content.select(item)

        Behavior on y {
            NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard }
        }
    }
}
