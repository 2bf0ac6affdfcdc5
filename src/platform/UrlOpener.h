// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>

#include <optional>

// Opens an address in the desktop's handler for its scheme (browser, mail client, ...).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has no handler or the handler could not be started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Whether some handler is registered for the scheme (for instance "mailto"). Never waits:
    // an answer not known yet is false.
    virtual bool canOpenScheme(const QString &scheme) const = 0;
    // Finds out, ahead of the first question, whether the scheme has a handler.
    virtual void lookUpScheme(const QString &scheme) { Q_UNUSED(scheme) }
    // Ends the look-ups still running (the app is going); their schemes stay unanswered.
    virtual void stopLookUps() {}
};

// Asks xdg-mime for a scheme's handler once per scheme, as a process of its own heard from the
// event loop: the query can take seconds, which neither the window nor the app's end may wait
// for. A query still running when the opener goes is killed with it (on the thread pool it would
// hold the app's exit until it ended). The answer is kept for the life of the opener.
class DesktopUrlOpener final : public QObject, public UrlOpener {
    Q_OBJECT
public:
    // xdgMime: the program to ask; empty means xdg-mime from PATH.
    explicit DesktopUrlOpener(QString xdgMime = {}, QObject *parent = nullptr);

    bool openUrl(const QUrl &url) override;
    // The looked-up answer; the first question about a scheme starts its look-up.
    bool canOpenScheme(const QString &scheme) const override;
    void lookUpScheme(const QString &scheme) override;
    void stopLookUps() override;

signals:
    void schemeLookedUp(const QString &scheme, bool canOpen);

private:
    void startLookUp(const QString &scheme) const;
    void answer(const QString &scheme, bool canOpen);

    QString m_xdgMime;
    // Absent: never asked; nullopt: the look-up is on its way.
    mutable QHash<QString, std::optional<bool>> m_schemes;
};
