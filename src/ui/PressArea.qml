// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// Makes its parent a control that everyone can press: a tap, Space or Enter while it has the
// keyboard focus, or a screen reader's press action all emit activated(). It fills its parent,
// takes its place in the Tab chain and draws the focus ring; for assistive technologies it is the
// control, with a role and a name.
Item {
    id: area
    property string name
    property int accessibleRole: Accessible.Button
    // For tabs and choices: whether this one is the chosen one.
    property bool checkable: false
    property bool checked: false
    property real ringRadius: 0
    signal activated()

    anchors.fill: parent
    activeFocusOnTab: true

    Accessible.role: accessibleRole
    Accessible.name: name
    Accessible.focusable: true
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selected: checked
    Accessible.onPressAction: area.activated()
    Accessible.onToggleAction: area.activated()

    // Like a push button, it acts when the key goes up, so the release cannot reach whatever
    // takes the focus because of the press (a picker would open its list).
    property int pressedKey: 0
    function isPressKey(event) {
        const pressKey = event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        return pressKey && (event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier)
    }
    Keys.onPressed: event => {
        if (!isPressKey(event))
            return
        event.accepted = true
        // The focus can stay on a control that has since been hidden: it presses nothing then.
        if (!event.isAutoRepeat && area.visible && area.enabled)
            pressedKey = event.key
    }
    Keys.onReleased: event => {
        if (event.isAutoRepeat || event.key !== pressedKey || pressedKey === 0)
            return
        event.accepted = true
        pressedKey = 0
        area.activated()
    }
    onActiveFocusChanged: pressedKey = 0

    // An item, not a pointer handler: an item that accepts a press ends its delivery, while pointer
    // handlers beneath still see a press that an item above took. So a control drawn over another
    // (the tab bar over the cards) keeps the press to itself.
    MouseArea {
        anchors.fill: parent
        onClicked: area.activated()
    }

    FocusRing {
        radius: area.ringRadius + 3
    }
}
