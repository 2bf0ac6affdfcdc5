// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShareService.h"

#include "MailComposer.h"
#include "UrlOpener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {

QList<QUrl> webAddresses(const QVariantList &items)
{
    QList<QUrl> urls;
    for (const QVariant &item : items) {
        const QUrl url = item.toUrl();
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            urls.append(url);
    }
    return urls;
}

// One item per line with no trailing newline; the clipboard and the mail body share this text.
QString itemsText(const QVariantList &items)
{
    QStringList lines;
    for (const QVariant &item : items)
        lines.append(ShareService::itemText(item));
    return lines.join(QLatin1Char('\n'));
}

QVariantMap activity(const QString &type, const QString &title, const QString &symbol)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("title"), title}, {QStringLiteral("symbol"), symbol}};
}

} // namespace

QString ShareService::itemText(const QVariant &item)
{
    // A URL's plain string form may decode escapes; the encoded form keeps a space as %20, so the
    // pasted link stays in one piece.
    if (item.typeId() == QMetaType::QUrl)
        return QString::fromUtf8(item.toUrl().toEncoded());
    return item.toString();
}

QVariantMap ShareService::outcome(const QString &activityType, bool completed, const QString &error)
{
    // An empty error turns into null, so callers can test for null instead of comparing text.
    return {{QStringLiteral("activityType"), activityType},
            {QStringLiteral("completed"), completed},
            {QStringLiteral("returnedItems"), QVariant::fromValue(nullptr)},
            {QStringLiteral("error"), error.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(error)}};
}

QVariantList DesktopShareService::activities(const QVariantList &items) const
{
    QVariantList offered;
    if (items.isEmpty())
        return offered;
    offered.append(activity(CopyActivity, tr("Copy Link"), QStringLiteral("doc.on.doc")));
    // The opener answers false while its look-up is still running, so Mail can be absent from one
    // call and present in a later one.
    if (m_opener->canOpenScheme(QStringLiteral("mailto")))
        offered.append(activity(MailActivity, tr("Mail"), QStringLiteral("envelope")));
    // One web address among the items is enough.
    if (!webAddresses(items).isEmpty())
        offered.append(activity(OpenActivity, tr("Open in Browser"), QStringLiteral("safari")));
    return offered;
}

QVariantMap DesktopShareService::perform(const QString &activityType, const QVariantList &items)
{
    // The offer is worked out afresh, so an unknown type or an empty list ends here, and whatever
    // passes the two branches below can only be OpenActivity.
    bool offered = false;
    for (const QVariant &a : activities(items))
        offered = offered || a.toMap().value(QStringLiteral("type")).toString() == activityType;
    if (!offered)
        return outcome(activityType, false, NotOfferedError);

    if (activityType == CopyActivity) {
        QGuiApplication::clipboard()->setText(itemsText(items));
        return outcome(activityType, true);
    }
    if (activityType == MailActivity) {
        // No recipient: the mail client asks the user whom to send it to.
        const QUrl url = MailComposer::mailtoUrl({{}, QString(), itemsText(items)});
        if (!m_opener->openUrl(url))
            return outcome(activityType, false, OpenError);
        return outcome(activityType, true);
    }
    // Open in the browser: only web addresses, never a file or another scheme among the items.
    bool allOpened = true;
    // openUrl stands left of && so that a failure doesn't skip the rest: if the first of two
    // addresses fails, the second is still opened, and the outcome is OpenError.
    for (const QUrl &url : webAddresses(items))
        allOpened = m_opener->openUrl(url) && allOpened;
    return allOpened ? outcome(activityType, true) : outcome(activityType, false, OpenError);
}
