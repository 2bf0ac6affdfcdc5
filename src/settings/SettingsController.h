// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MailComposer.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

class ShareService;
class UrlOpener;

// The settings tab: four rows (support mail, review, share, other apps), the mail composer sheet
// and the share sheet. Each row is a label with a symbol and an action; the sheets are shown while
// isShowingMailView and showShareSheet are true.
class SettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // [{"label": ..., "symbol": ...}] in the order shown.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(bool isShowingMailView READ isShowingMailView NOTIFY isShowingMailViewChanged)
    Q_PROPERTY(bool showShareSheet READ showShareSheet NOTIFY showShareSheetChanged)
    Q_PROPERTY(QVariantList shareitems READ shareitems NOTIFY shareitemsChanged)
    // How the last mail composition ended: null, or {"failure": bool, "code": "Sent", "Saved",
    // "Cancelled" or "Failed", "error": text}. Nothing on the screen acts on it.
    Q_PROPERTY(QVariant result READ resultValue NOTIFY resultChanged)
    Q_PROPERTY(QString supportMail READ supportMail CONSTANT)
    Q_PROPERTY(QString mailSubject READ mailSubject CONSTANT)
    Q_PROPERTY(ShareService *shareService READ shareService CONSTANT)
public:
    struct Addresses {
        QString supportMail;
        QUrl storePage;
        QUrl reviewPage;
        QUrl developerPage;
    };
    enum Row { ReportBug, ReviewApp, ShareApp, OurApps };
    Q_ENUM(Row)

    SettingsController(UrlOpener *opener, MailComposer *mailComposer, ShareService *shareService, Addresses addresses,
                       QObject *parent = nullptr);

    static inline const QString MailSubject = QStringLiteral("Support About Velmora App");

    QVariantList rows() const;
    bool isShowingMailView() const { return m_isShowingMailView; }
    bool showShareSheet() const { return m_showShareSheet; }
    QVariantList shareitems() const { return m_shareitems; }
    std::optional<MailComposeResult> result() const { return m_result; }
    QVariant resultValue() const;
    QString supportMail() const { return m_addresses.supportMail; }
    QString mailSubject() const { return MailSubject; }
    ShareService *shareService() const { return m_shareService; }

    // A row was pressed.
    Q_INVOKABLE void triggerRow(int row);
    // "Report a Bug": the mail sheet, when the desktop can send mail; otherwise nothing.
    void reportBug();
    // "Review This App": the review address.
    void reviewApp();
    // "Share App": the share sheet with one item, the store page address.
    void shareApp();
    // "Our Apps": the developer page address.
    void openOurApps();

    // The mail sheet's "Send": hands the message (to the support address, with the fixed subject
    // and the body typed in the sheet) to the mail client. Ends the composition either way.
    Q_INVOKABLE void sendMail(const QString &body);
    // The mail sheet's "Cancel", or the sheet closed any other way.
    Q_INVOKABLE void cancelMail();
    // The share sheet was dismissed.
    Q_INVOKABLE void dismissShareSheet();

signals:
    void isShowingMailViewChanged();
    void showShareSheetChanged();
    void shareitemsChanged();
    void resultChanged();

private:
    void finishMail(const MailComposeResult &result);
    void open(const QUrl &address);

    UrlOpener *m_opener;
    MailComposer *m_mailComposer;
    ShareService *m_shareService;
    Addresses m_addresses;
    bool m_isShowingMailView = false;
    bool m_showShareSheet = false;
    QVariantList m_shareitems;
    std::optional<MailComposeResult> m_result;
};
