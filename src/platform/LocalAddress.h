// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// The path QFile opens for a qrc:/ or file: address; empty for any other address.
inline QString localPathOf(const QUrl &address)
{
    if (address.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + address.path();
    if (address.isLocalFile())
        return address.toLocalFile();
    return {};
}
