// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

class UrlOpener;

// The share sheet's activities. The desktop offers: copy the link to the clipboard, send it by
// mail (when a mail client is registered for mailto:), open it in the browser (for web
// addresses). Activities and outcomes are plain maps so the sheet can show and forward them:
//   activity: {"type": ..., "title": ..., "symbol": ...}
//   outcome:  {"activityType": type, "completed": bool, "returnedItems": null, "error": null or text}
class ShareService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
public:
    using QObject::QObject;

    static inline const QString CopyActivity = QStringLiteral("copy-link");
    static inline const QString MailActivity = QStringLiteral("mail");
    static inline const QString OpenActivity = QStringLiteral("open-in-browser");

    // The activities offered for these items, in the order shown.
    Q_INVOKABLE virtual QVariantList activities(const QVariantList &items) const = 0;
    // Runs one activity on the items.
    Q_INVOKABLE virtual QVariantMap perform(const QString &activityType, const QVariantList &items) = 0;

    // The text of an item: a URL fully encoded, anything else as its text.
    static QString itemText(const QVariant &item);
    static QVariantMap outcome(const QString &activityType, bool completed, const QString &error = QString());
};

class DesktopShareService final : public ShareService {
    Q_OBJECT
public:
    explicit DesktopShareService(UrlOpener *opener, QObject *parent = nullptr)
        : ShareService(parent)
        , m_opener(opener)
    {
    }

    QVariantList activities(const QVariantList &items) const override;
    QVariantMap perform(const QString &activityType, const QVariantList &items) override;

    static inline const QString NotOfferedError = QStringLiteral("This activity is not offered for these items.");
    static inline const QString OpenError = QStringLiteral("The desktop could not open the address.");

private:
    UrlOpener *m_opener;
};
