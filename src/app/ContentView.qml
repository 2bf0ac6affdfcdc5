// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

    StackLayout {
        id: pages
        anchors.fill: parent
        currentIndex: [Views.SoundView, Views.BreathingView, Views.PomodoroTimerView, Views.SettingsView].indexOf(content.currentView)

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
