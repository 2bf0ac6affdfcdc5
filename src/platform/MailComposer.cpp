// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MailComposer.h"

#include "UrlOpener.h"

#include <QRegularExpression>

namespace {

// Percent-encodes everything but the unreserved characters: '&', '=', '?', '%', '#', spaces and
// line breaks can then only be data, never structure of the address.
QByteArray encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

QString withoutLineBreaks(QString text)
{
    // The pair is replaced first so that one CRLF becomes one space; with the single characters
    // first, "a\r\nb" would come out with two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString withCrLf(QString text)
{
    // All breaks are brought to "\n" before the last step expands them, so each ends as exactly
    // one CRLF. Expanding "\n" straight away would turn an existing "\r\n" into "\r\r\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

bool MailComposer::isPlainAddress(const QString &address)
{
    // Deliberately narrow: what a configured support address looks like, nothing that needs quoting.
    static const QRegularExpression plain(
        QStringLiteral(R"(^[A-Za-z0-9.!$'*+/^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$)"));
    // The domain must begin and end with a letter or digit but needs no dot: "me@localhost"
    // passes, "me@-host" does not.
    return plain.match(address).hasMatch();
}

QUrl MailComposer::mailtoUrl(const MailMessage &message)
{
    QByteArrayList to;
    for (const QString &recipient : message.recipients) {
        if (!isPlainAddress(recipient))
            return QUrl();
        to.append(QUrl::toPercentEncoding(recipient, "@"));
    }
    QByteArrayList fields;
    const QString subject = withoutLineBreaks(message.subject);
    if (!subject.isEmpty())
        fields.append("subject=" + encoded(subject));
    if (!message.body.isEmpty())
        fields.append("body=" + encoded(withCrLf(message.body)));
    QByteArray text = "mailto:" + to.join(',');
    if (!fields.isEmpty())
        text += '?' + fields.join('&');
    // The text is already encoded, so it is parsed as such; building the URL from plain text could
    // encode the escapes again.
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool DesktopMailComposer::canSendMail() const
{
    return m_opener->canOpenScheme(QStringLiteral("mailto"));
}

MailComposeResult DesktopMailComposer::send(const MailMessage &message)
{
    const QUrl url = mailtoUrl(message);
    if (!url.isValid())
        return MailComposeResult::failure(InvalidRecipientError);
    if (!m_opener->openUrl(url))
        return MailComposeResult::failure(HandOffError);
    // Sent rests only on openUrl() accepting the address; nothing comes back about what the user
    // then does with the message.
    return MailComposeResult::success(MailComposeResult::Sent);
}
