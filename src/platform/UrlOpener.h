// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// Opens an address in the desktop's handler for its scheme (browser, mail client, ...).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has no handler or the handler could not be started.
    virtual bool openUrl(const QUrl &url) = 0;
    // Whether some handler is registered for the scheme (for instance "mailto").
    virtual bool canOpenScheme(const QString &scheme) const = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override;
    bool canOpenScheme(const QString &scheme) const override;
};
