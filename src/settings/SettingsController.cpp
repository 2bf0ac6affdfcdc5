// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsController.h"

#include "platform/ShareService.h"
#include "platform/UrlOpener.h"

#include <QMetaEnum>

namespace {

// Both texts are plain literals so the table can be constexpr; the label is only marked for
// translation here and is translated in rows().
struct RowText {
    const char *label;
    const char *symbol;
};

// In the order of SettingsController::Row.
constexpr RowText RowTexts[] = {
    {QT_TRANSLATE_NOOP("SettingsController", "Report a Bug"), "paperplane"},
    {QT_TRANSLATE_NOOP("SettingsController", "Review This App"), "star"},
    {QT_TRANSLATE_NOOP("SettingsController", "Share App"), "square.and.arrow.up"},
    {QT_TRANSLATE_NOOP("SettingsController", "Our Apps"), "circle.grid.2x2"},
};

} // namespace

SettingsController::SettingsController(UrlOpener *opener, MailComposer *mailComposer, ShareService *shareService,
                                       Addresses addresses, QObject *parent)
    : QObject(parent)
    , m_opener(opener)
    , m_mailComposer(mailComposer)
    , m_shareService(shareService)
    , m_addresses(std::move(addresses))
{
}

// A row's place in this list is the number triggerRow takes, so RowTexts and the Row enum must
// change together. Labels are translated on each call, with the translator installed at that
// moment.
QVariantList SettingsController::rows() const
{
    QVariantList rows;
    for (const RowText &row : RowTexts)
        rows.append(QVariantMap{{QStringLiteral("label"), tr(row.label)},
                                {QStringLiteral("symbol"), QString::fromUtf8(row.symbol)}});
    return rows;
}

QVariant SettingsController::resultValue() const
{
    // Until a first mail has been sent or cancelled there is no result, and QML reads this value
    // as null.
    if (!m_result)
        return QVariant::fromValue(nullptr);
    // The code goes out as the name of its enum key, not its number, so renaming a key changes
    // what readers of this map compare with.
    return QVariantMap{
        {QStringLiteral("failure"), m_result->isFailure()},
        {QStringLiteral("code"),
         QString::fromLatin1(QMetaEnum::fromType<MailComposeResult::Code>().valueToKey(m_result->code()))},
        {QStringLiteral("error"), m_result->error()}};
}

void SettingsController::triggerRow(int row)
{
    switch (row) {
    case ReportBug:
        reportBug();
        break;
    case ReviewApp:
        reviewApp();
        break;
    case ShareApp:
        shareApp();
        break;
    case OurApps:
        openOurApps();
        break;
    default:
        break;
    }
}

void SettingsController::reportBug()
{
    // A second request while the mail view is up changes nothing, and without a way to send mail
    // the view never opens.
    if (m_isShowingMailView || !m_mailComposer->canSendMail())
        return;
    m_isShowingMailView = true;
    emit isShowingMailViewChanged();
}

void SettingsController::open(const QUrl &address)
{
    // An address the desktop cannot open is not reported.
    m_opener->openUrl(address);
}

void SettingsController::reviewApp()
{
    open(m_addresses.reviewPage);
}

void SettingsController::openOurApps()
{
    open(m_addresses.developerPage);
}

void SettingsController::shareApp()
{
    // The items are in place before the sheet is shown, so it never comes up empty.
    m_shareitems = {QVariant(m_addresses.storePage)};
    emit shareitemsChanged();
    // If the sheet is already up, its items are still replaced and announced, but its visibility
    // has not changed and is not signalled again.
    if (!m_showShareSheet) {
        m_showShareSheet = true;
        emit showShareSheetChanged();
    }
}

void SettingsController::dismissShareSheet()
{
    if (!m_showShareSheet)
        return;
    m_showShareSheet = false;
    emit showShareSheetChanged();
}

void SettingsController::sendMail(const QString &body)
{
    // finishMail clears this flag, so each opening of the view gives one result: a second send, or
    // a cancel after a send, is ignored.
    if (!m_isShowingMailView)
        return;
    finishMail(m_mailComposer->send({{m_addresses.supportMail}, MailSubject, body}));
}

void SettingsController::cancelMail()
{
    if (!m_isShowingMailView)
        return;
    // Cancelling is built as a success with the code Cancelled, not as a failure, and replaces the
    // result of any earlier mail.
    finishMail(MailComposeResult::success(MailComposeResult::Cancelled));
}

void SettingsController::finishMail(const MailComposeResult &result)
{
    // The result is stored and announced before the view is marked closed, so whoever reacts to
    // the closing already reads the result of this mail and not the previous one.
    m_result = result;
    emit resultChanged();
    m_isShowingMailView = false;
    emit isShowingMailViewChanged();
}
