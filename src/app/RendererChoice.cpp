// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RendererChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

bool RendererChoice::preferSoftware(const QProcessEnvironment &environment, const QString &devicesFolder)
{
    if (environment.contains(QStringLiteral("QT_QUICK_BACKEND")) ||
        environment.contains(QStringLiteral("QSG_RHI_BACKEND")))
        return false;
    // A GPU that can render shows up as a render node, renderD128 and on.
    return QDir(devicesFolder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty();
}

void RendererChoice::apply()
{
    if (preferSoftware(QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
