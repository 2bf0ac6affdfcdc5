// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
// A desktop whose xdg-mime has not answered by then is taken to have no handler.
constexpr int queryTimeoutMs = 2000;
} // namespace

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
    // xdg-mime names the desktop file that handles a scheme, or nothing when none does.
    const QString program =
        m_xdgMime.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-mime")) : m_xdgMime;
    if (program.isEmpty()) {
        // Answered from the event loop, as a query would be: the caller is told later, never
        // inside its own call.
        QMetaObject::invokeMethod(
            self, [self, scheme] { self->answer(scheme, false); }, Qt::QueuedConnection);
        return;
    }
    // A child of the opener: deleting the opener kills a query still running.
    auto *query = new QProcess(self);
    auto *deadline = new QTimer(query);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, query, [query] { query->kill(); });
    connect(query, &QProcess::finished, self, [self, query, scheme](int exitCode, QProcess::ExitStatus status) {
        const bool canOpen =
            status == QProcess::NormalExit && exitCode == 0 && !query->readAllStandardOutput().trimmed().isEmpty();
        query->deleteLater();
        self->answer(scheme, canOpen);
    });
    connect(query, &QProcess::errorOccurred, self, [self, query, scheme](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the others end in finished()
        query->deleteLater();
        self->answer(scheme, false);
    });
    query->start(program,
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    deadline->start(queryTimeoutMs);
}

void DesktopUrlOpener::stopLookUps()
{
    for (QProcess *query : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        query->disconnect(this);
        query->kill();
        query->waitForFinished(1000);
        delete query;
    }
}

void DesktopUrlOpener::answer(const QString &scheme, bool canOpen)
{
    m_schemes.insert(scheme, canOpen);
    emit schemeLookedUp(scheme, canOpen);
}
