// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A plain item to set a loop mode on in tests.
Item {
    width: 200
    height: 200
}
