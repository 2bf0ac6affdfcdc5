// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UrlOpener.h"

#include "BackgroundTask.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

DesktopUrlOpener::DesktopUrlOpener(QString xdgMime, QObject *parent)
    : QObject(parent)
    , m_xdgMime(std::move(xdgMime))
{
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::canOpenScheme(const QString &scheme) const
{
    const auto known = m_schemes.constFind(scheme);
    if (known == m_schemes.cend()) {
        startLookUp(scheme);
        return false;
    }
    return known->value_or(false);
}

void DesktopUrlOpener::lookUpScheme(const QString &scheme)
{
    if (!m_schemes.contains(scheme))
        startLookUp(scheme);
}

void DesktopUrlOpener::startLookUp(const QString &scheme) const
{
    m_schemes.insert(scheme, std::nullopt);
    auto *self = const_cast<DesktopUrlOpener *>(this);
    runInBackground<bool>(
        self, [xdgMime = m_xdgMime, scheme] { return queryHandler(xdgMime, scheme); },
        [self, scheme](bool canOpen) {
            self->m_schemes.insert(scheme, canOpen);
            emit self->schemeLookedUp(scheme, canOpen);
        });
}

bool DesktopUrlOpener::queryHandler(const QString &xdgMime, const QString &scheme)
{
    // xdg-mime names the desktop file that handles a scheme, or nothing when none does.
    const QString program = xdgMime.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-mime")) : xdgMime;
    if (program.isEmpty())
        return false;
    QProcess query;
    query.start(program,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    if (!query.waitForFinished(2000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
