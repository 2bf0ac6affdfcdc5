// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Test doubles at the platform boundary of the settings tab: the desktop's URL handlers, the mail
// client hand-off and the share sheet's activities.
#include "platform/MailComposer.h"
#include "platform/ShareService.h"
#include "platform/UrlOpener.h"

#include <QList>
#include <QSet>

class FakeUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        // The address is recorded even when the answer is false, and schemes is not consulted: the
        // two answers are set separately.
        return opens;
    }
    bool canOpenScheme(const QString &scheme) const override { return schemes.contains(scheme); }

    QSet<QString> schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")};
    bool opens = true;
    QList<QUrl> opened;
};

class FakeMailComposer final : public MailComposer {
public:
    bool canSendMail() const override { return canSend; }
    MailComposeResult send(const MailMessage &message) override
    {
        // Recorded whatever canSend says, so a send that should not have been tried shows up here.
        sent.append(message);
        return outcome;
    }

    bool canSend = true;
    MailComposeResult outcome = MailComposeResult::success(MailComposeResult::Sent);
    QList<MailMessage> sent;
};

class FakeShareService final : public ShareService {
public:
    QVariantList activities(const QVariantList &items) const override
    {
        asked.append(items);
        return {QVariantMap{{QStringLiteral("type"), CopyActivity}, {QStringLiteral("title"), QStringLiteral("Copy")}}};
    }
    QVariantMap perform(const QString &activityType, const QVariantList &items) override
    {
        performed.append({activityType, items});
        return outcome(activityType, true);
    }

    // Mutable because activities() is const yet has to record its items.
    mutable QList<QVariantList> asked;
    QList<QPair<QString, QVariantList>> performed;
};
