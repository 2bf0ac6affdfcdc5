// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qqmlintegration.h>

#include <optional>

class UrlOpener;

// A message to hand to a mail client.
struct MailMessage {
    QStringList recipients;
    QString subject;
    QString body;
};

// How a composition ended: success with a result code, or failure with an error.
class MailComposeResult {
    Q_GADGET
public:
    enum Code { Cancelled, Saved, Sent, Failed };
    Q_ENUM(Code)

    static MailComposeResult success(Code code) { return MailComposeResult(code, std::nullopt); }
    static MailComposeResult failure(const QString &error) { return MailComposeResult(Failed, error); }

    bool isFailure() const { return m_error.has_value(); }
    Code code() const { return m_code; }
    QString error() const { return m_error.value_or(QString()); }

    bool operator==(const MailComposeResult &other) const = default;

private:
    MailComposeResult(Code code, std::optional<QString> error)
        : m_code(code)
        , m_error(std::move(error))
    {
    }
    Code m_code;
    std::optional<QString> m_error;
};

// The mail composer. On the desktop the composer sheet belongs to the app; the finished message
// is handed to the desktop's mail client through a mailto: address, so mail can be sent only when
// some client is registered for mailto:.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    virtual bool canSendMail() const = 0;
    // Hands the message over. Sent when the mail client took it; failure with the reason otherwise,
    // never a failure reported as sent.
    virtual MailComposeResult send(const MailMessage &message) = 0;

    // The mailto: address for a message (RFC 6068). Every recipient, the subject and the body are
    // percent-encoded whole, so no text can add recipients or header fields of its own. A subject
    // cannot hold a line break: breaks become spaces. Body line breaks become CRLF.
    // An invalid URL when a recipient is not a plain address (local@domain).
    static QUrl mailtoUrl(const MailMessage &message);
    // A plain address: local@domain with no spaces, line breaks, commas or URL delimiters.
    static bool isPlainAddress(const QString &address);
};

class DesktopMailComposer final : public MailComposer {
public:
    explicit DesktopMailComposer(UrlOpener *opener)
        : m_opener(opener)
    {
    }
    bool canSendMail() const override;
    MailComposeResult send(const MailMessage &message) override;

    static inline const QString InvalidRecipientError = QStringLiteral("The recipient is not a valid mail address.");
    static inline const QString HandOffError = QStringLiteral("The desktop mail client could not be started.");

private:
    UrlOpener *m_opener;
};
