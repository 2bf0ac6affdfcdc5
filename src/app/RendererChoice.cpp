// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RendererChoice.h"

#include <QDir>
#include <QDirIterator>
#include <QQuickWindow>
#include <QSGRendererInterface>

bool RendererChoice::preferSoftware(const QProcessEnvironment &environment, const QString &devicesFolder)
{
    if (environment.contains(QStringLiteral("QT_QUICK_BACKEND")) ||
        environment.contains(QStringLiteral("QSG_RHI_BACKEND")))
        return false;
    // A GPU that can render shows up as a render node, renderD128 and on. Matched by hand: a
    // name filter would be made into a regular expression and compiled at every launch.
    QDirIterator entries(devicesFolder, QDir::System | QDir::Files);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().startsWith(QLatin1String("renderD")))
            return false;
    }
    return true;
}

void RendererChoice::apply()
{
    if (preferSoftware(QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
