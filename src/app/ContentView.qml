// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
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
        // The keyboard focus does not stay behind on a page that is now hidden (Space there would
        // press a control no one sees): it goes to the chosen item of the bar.
        const focused = Window.activeFocusItem
        if (focused && onHiddenPage(focused))
            tabBar.focusItem(tabBar.selectedPosition)
    }

    function onHiddenPage(item) {
        const shown = pages.children[pages.currentIndex]
        for (let p = item; p; p = p.parent) {
            if (p === shown)
                return false
            if (p === pages)
                return true
        }
        return false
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
            id: homeView
            app: content.app
            vm: content.vm
        }
        CentredPage {
            BreathingView {
                anchors.fill: parent
                app: content.app
                vm: content.vm
            }
        }
        CentredPage {
            TimerView {
                anchors.fill: parent
                app: content.app
            }
        }
        CentredPage {
            SettingsView {
                anchors.fill: parent
                app: content.app
                vm: content.vm
            }
        }
    }

    // A mix of two or more sounds, playing or paused, is named above the tab bar while the bar shows.
    NowPlayingBar {
        id: nowPlaying
        objectName: "nowPlayingBar"
        audio: content.app.audioPlayer
        mixer: content.app.mixer
        width: Math.min(parent.width - 2 * Theme.defaultPadding, Theme.tabBarWidth - 2 * Theme.defaultPadding)
        x: (parent.width - width) / 2
        y: tabBar.y - height - Theme.defaultSpacing
        visible: wanted && content.vm.showTabBar
        onOpenRequested: {
            content.select(content.app.tabItems[0])
            homeView.openMix()
        }
    }

    FloatingTabBar {
        id: tabBar
        objectName: "floatingTabBar"
        width: Math.min(parent.width, Theme.tabBarWidth)
        x: (parent.width - width) / 2
        items: content.app.tabItems
        currentView: content.currentView
        shown: content.vm.showTabBar
        y: shown ? parent.height - height : parent.height
        onItemChosen: item => content.select(item)

        Behavior on y {
            NumberAnimation { duration: Springs.standardDuration; easing: Springs.standard }
        }
    }

    ReceivedMixPopup { sharing: content.app.sharing } // over every page: a link may come at any time
}
