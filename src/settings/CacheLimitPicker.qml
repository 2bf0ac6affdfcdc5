// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Basic
import Sonavia

// How much room the sounds kept for playing with no network may take.
Column {
    id: picker
    required property OfflineSupport offline
    spacing: Theme.defaultSpacing

    //: Label of the choice of how much disk space the sounds kept for offline listening may take.
    readonly property string label: qsTr("Space for sounds kept offline")

    function choiceText(megabytes) {
        if (megabytes === 0)
            //: The sounds kept offline may take any amount of disk space.
            return qsTr("No limit")
        if (megabytes >= 1000)
            //: A size in gigabytes, e.g. "1 GB".
            return qsTr("%1 GB").arg(megabytes / 1000)
        //: A size in megabytes, e.g. "250 MB".
        return qsTr("%1 MB").arg(megabytes)
    }

    function choiceTexts() {
        const texts = []
        const choices = picker.offline ? picker.offline.cacheLimitChoices : []
        for (let i = 0; i < choices.length; ++i)
            texts.push(picker.choiceText(choices[i]))
        return texts
    }

    function chosenIndex() {
        const choices = picker.offline ? picker.offline.cacheLimitChoices : []
        for (let i = 0; i < choices.length; ++i) {
            if (choices[i] === picker.offline.cacheLimitMegabytes)
                return i
        }
        return -1
    }

    Text {
        width: picker.width
        text: picker.label
        Accessible.ignored: true
        color: "white"
        wrapMode: Text.Wrap
        font.pixelSize: Theme.bodySize
    }
    ComboBox {
        id: box
        objectName: "cacheLimitPicker"
        width: Math.min(picker.width, 220)
        model: picker.choiceTexts()
        currentIndex: picker.chosenIndex()
        Accessible.name: picker.label
        onActivated: index => picker.offline.cacheLimitMegabytes = picker.offline.cacheLimitChoices[index]
        FocusRing { shown: box.visualFocus }
    }
}
