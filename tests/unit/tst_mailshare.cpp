// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop forms of the mail composer and the share sheet's activities: the mailto: address
// they hand to the desktop, and what each activity does with the items.
#include "SettingsDoubles.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// Splits an encoded mailto: address into its recipients and its decoded header fields, the way
// a mail client reads it (RFC 6068).
struct ParsedMailto {
    // Percent-decoded addresses in the order written; empty ones are left out.
    QStringList to;
    // A list of pairs, not a map, so that order and repeated names survive: a smuggled bcc or a
    // second subject shows up as an extra entry.
    QList<QPair<QString, QString>> fields;
};

// Splits at the raw delimiters first and decodes each piece afterwards. That order matters:
// "subject=Hi%26bcc%3Dx" is one field with the value "Hi&bcc=x", while decoding first would turn
// it into two.
ParsedMailto parse(const QByteArray &encoded)
{
    ParsedMailto parsed;
    // The prefix is cut by its length alone, so the input must begin with "mailto:".
    const QByteArray rest = encoded.mid(int(qstrlen("mailto:")));
    // Only the first raw '?' separates recipients from fields; without one, the whole rest is
    // recipients.
    const qsizetype question = rest.indexOf('?');
    const QByteArray to = question < 0 ? rest : rest.left(question);
    // Splitting an empty text still gives one empty piece, which the check drops: "mailto:?body=x"
    // has no recipients.
    for (const QByteArray &address : to.split(','))
        if (!address.isEmpty())
            parsed.to.append(QString::fromUtf8(QByteArray::fromPercentEncoding(address)));
    if (question >= 0) {
        for (const QByteArray &field : rest.mid(question + 1).split('&')) {
            // The first '=' ends the name, so any later one stays in the value.
            const qsizetype eq = field.indexOf('=');
            parsed.fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(field.left(eq))),
                                  QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(eq + 1)))});
        }
    }
    return parsed;
}

// A web link, which can be copied, mailed and opened, so it serves the tests that need all three
// activities.
const QUrl StorePage(QStringLiteral("https://apps.sonavia.example/app/sonavia"));

} // namespace

class TestMailShare : public QObject {
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, which is when the platform
    // plugin is chosen; setting the variable in a test would be too late. The offscreen plugin
    // needs no display.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void mailtoCarriesTextOnlyAsData_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expectedSubject");
        QTest::addColumn<QString>("expectedBody");
        QTest::newRow("the support mail") << "Support About Velmora App"
                                          << ""
                                          << "Support About Velmora App"
                                          << "";
        // Left unencoded, each '&' would start a new header field and make these real recipients.
        QTest::newRow("extra recipient in the subject") << "Hi&bcc=evil@example.com&cc=x@y"
                                                        << ""
                                                        << "Hi&bcc=evil@example.com&cc=x@y"
                                                        << "";
        // A subject is a single line, so the CR LF pair becomes one space, not two.
        QTest::newRow("header line in the subject") << "Hi\r\nBcc: evil@example.com"
                                                    << ""
                                                    << "Hi Bcc: evil@example.com"
                                                    << "";
        // A body keeps its lines, each ended by CR LF: the lone LF gains a CR, and the pairs
        // already there are not doubled.
        QTest::newRow("header line in the body") << ""
                                                 << "Hello\nBcc: evil@example.com\r\n\r\nbye"
                                                 << ""
                                                 << "Hello\r\nBcc: evil@example.com\r\n\r\nbye";
        // A raw '#' would begin the URL's fragment and cut the text short. "%41" must come back as
        // those three characters, not as "A", so the percent sign itself has to be encoded.
        QTest::newRow("URL delimiters") << "100% #1 ?x=y +z"
                                        << "a/b?c#d%41+"
                                        << "100% #1 ?x=y +z"
                                        << "a/b?c#d%41+";
        // Letters outside ASCII, right-to-left text and emoji must survive as percent-encoded
        // UTF-8 bytes.
        QTest::newRow("unicode") << "Zoë 🌙 שלום"
                                 << "مرحبا ✨"
                                 << "Zoë 🌙 שלום"
                                 << "مرحبا ✨";
    }

    void mailtoCarriesTextOnlyAsData()
    {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, expectedSubject);
        QFETCH(QString, expectedBody);

        const QUrl url = MailComposer::mailtoUrl({{QStringLiteral("support@sonavia.example")}, subject, body});
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // What the desktop is handed: printable ASCII only, no spaces or line breaks.
        const QByteArray encoded = url.toEncoded();
        // The lower bound also catches bytes above 127 where char is signed, since they are
        // negative there; the upper bound catches them where it is unsigned, and DEL in either
        // case.
        for (char c : encoded)
            QVERIFY2(c > ' ' && c < 127, encoded.constData());

        const ParsedMailto parsed = parse(encoded);
        // Comparing the whole list proves that nothing in the subject or body became a second
        // recipient.
        QCOMPARE(parsed.to, QStringList{QStringLiteral("support@sonavia.example")});
        // An empty subject or body has no field at all, rather than one with an empty value; when
        // both are present the subject comes first.
        QList<QPair<QString, QString>> expected;
        if (!expectedSubject.isEmpty())
            expected.append({QStringLiteral("subject"), expectedSubject});
        if (!expectedBody.isEmpty())
            expected.append({QStringLiteral("body"), expectedBody});
        QCOMPARE(parsed.fields, expected);
    }

    // The refused rows hold characters with a meaning in a mailto: address or a mail header ('?'
    // opens the fields, ',' separates recipients, a line break ends a header), or lack one side of
    // the '@'.
    void onlyPlainAddressesAreRecipients_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "support@sonavia.example" << true;
        QTest::newRow("plus and dots") << "first.last+bugs@mail.sonavia.example" << true;
        QTest::newRow("query smuggled in") << "support@sonavia.example?bcc=evil@example.com" << false;
        QTest::newRow("second recipient") << "support@sonavia.example,evil@example.com" << false;
        QTest::newRow("header line") << "support@sonavia.example\r\nBcc: evil@example.com" << false;
        QTest::newRow("space") << "sup port@sonavia.example" << false;
        QTest::newRow("no domain") << "support@" << false;
        QTest::newRow("no local part") << "@sonavia.example" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyPlainAddressesAreRecipients()
    {
        QFETCH(QString, recipient);
        QFETCH(bool, plain);
        // The check by itself and the composer that relies on it must agree on every row.
        QCOMPARE(MailComposer::isPlainAddress(recipient), plain);

        FakeUrlOpener opener;
        DesktopMailComposer composer(&opener);
        const MailComposeResult result = composer.send({{recipient}, QStringLiteral("Subject"), QString()});
        if (plain) {
            QCOMPARE(result, MailComposeResult::success(MailComposeResult::Sent));
            QCOMPARE(opener.opened.size(), 1);
        } else {
            // The refusal comes before the hand-off: besides the error result, the opener must not
            // have been given anything.
            QCOMPARE(result, MailComposeResult::failure(DesktopMailComposer::InvalidRecipientError));
            QVERIFY(opener.opened.isEmpty());
        }
    }

    void theComposerHandsOffToTheMailClient()
    {
        FakeUrlOpener opener;
        DesktopMailComposer composer(&opener);
        QVERIFY(composer.canSendMail());
        // The same composer changes its answer, so it asks the opener each time and does not keep
        // what it learned at construction.
        opener.schemes.remove(QStringLiteral("mailto"));
        QVERIFY(!composer.canSendMail());

        opener.schemes.insert(QStringLiteral("mailto"));
        QCOMPARE(
            composer.send(
                {{QStringLiteral("support@sonavia.example")}, QStringLiteral("Support About Velmora App"), QString()}),
            MailComposeResult::success(MailComposeResult::Sent));
        // Spaces are written as %20, because '+' is an ordinary character in a mailto: address.
        // The empty body leaves no "body=" behind.
        QCOMPARE(opener.opened.constFirst().toEncoded(),
                 QByteArray("mailto:support@sonavia.example?subject=Support%20About%20Velmora%20App"));

        // A client that would not start is a failure, never "sent".
        opener.opens = false;
        QCOMPARE(composer.send({{QStringLiteral("support@sonavia.example")}, QStringLiteral("S"), QString()}),
                 MailComposeResult::failure(DesktopMailComposer::HandOffError));
    }

    void theDesktopOffersItsActivities_data()
    {
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<bool>("mailHandler");
        QTest::addColumn<QStringList>("offered");
        // The order in which the activities are offered is part of the check, since the lists are
        // compared as a whole.
        const QString copy = ShareService::CopyActivity, mail = ShareService::MailActivity,
                      open = ShareService::OpenActivity;
        QTest::newRow("a web link") << QVariantList{StorePage} << true << QStringList{copy, mail, open};
        QTest::newRow("no mail client") << QVariantList{StorePage} << false << QStringList{copy, open};
        // A file address can be copied and mailed as text, but opening is offered for web
        // addresses only.
        QTest::newRow("not a web address")
            << QVariantList{QUrl(QStringLiteral("file:///etc/passwd"))} << true << QStringList{copy, mail};
        QTest::newRow("text") << QVariantList{QStringLiteral("hello")} << true << QStringList{copy, mail};
        // With no items even a working mail client adds nothing.
        QTest::newRow("nothing to share") << QVariantList{} << true << QStringList{};
    }

    void theDesktopOffersItsActivities()
    {
        QFETCH(QVariantList, items);
        QFETCH(bool, mailHandler);
        QFETCH(QStringList, offered);
        FakeUrlOpener opener;
        if (!mailHandler)
            opener.schemes.remove(QStringLiteral("mailto"));
        DesktopShareService share(&opener);
        QStringList types;
        // Each activity is a map; only its "type" is compared, not what it shows to the user.
        for (const QVariant &activity : share.activities(items))
            types.append(activity.toMap().value(QStringLiteral("type")).toString());
        QCOMPARE(types, offered);
    }

    // The three activities run on one service and one opener, so the count of opened addresses
    // builds up: 0 after the copy, 1 after the mail, 2 after the open.
    void eachActivityDoesItsWork()
    {
        FakeUrlOpener opener;
        DesktopShareService share(&opener);
        const QVariantList items{StorePage};

        // The clipboard belongs to the whole process; emptying it keeps text left by something
        // else from passing for the copy.
        QGuiApplication::clipboard()->clear();
        QVariantMap outcome = share.perform(ShareService::CopyActivity, items);
        QCOMPARE(QGuiApplication::clipboard()->text(), StorePage.toString());
        QCOMPARE(outcome.value("activityType").toString(), ShareService::CopyActivity);
        QCOMPARE(outcome.value("completed").toBool(), true);
        // A completed activity has neither returned items nor an error; an absent key reads as
        // null as well.
        QVERIFY(outcome.value("returnedItems").isNull());
        QVERIFY(outcome.value("error").isNull());
        QVERIFY(opener.opened.isEmpty());

        outcome = share.perform(ShareService::MailActivity, items);
        QCOMPARE(outcome.value("completed").toBool(), true);
        QCOMPARE(opener.opened.size(), 1);
        const ParsedMailto mail = parse(opener.opened.constFirst().toEncoded());
        // Sharing by mail leaves the recipient open, so the address goes straight from "mailto:"
        // to its fields and the link travels in the body.
        QVERIFY(mail.to.isEmpty());
        QCOMPARE(mail.fields, (QList<QPair<QString, QString>>{{QStringLiteral("body"), StorePage.toString()}}));

        outcome = share.perform(ShareService::OpenActivity, items);
        QCOMPARE(outcome.value("completed").toBool(), true);
        QCOMPARE(opener.opened.size(), 2);
        QCOMPARE(opener.opened.constLast(), StorePage);
    }

    void aFailedOrRefusedActivityIsNotCompleted()
    {
        FakeUrlOpener opener;
        DesktopShareService share(&opener);

        // The desktop refuses to open the address although the activity was offered: the outcome
        // is not completed and carries the reason.
        opener.opens = false;
        QVariantMap outcome = share.perform(ShareService::OpenActivity, {StorePage});
        QCOMPARE(outcome.value("completed").toBool(), false);
        QCOMPARE(outcome.value("error").toString(), DesktopShareService::OpenError);

        // Activities that are not offered for the items do nothing at all.
        opener.opens = true;
        // Emptied so that the last check covers just the three refused calls that follow.
        opener.opened.clear();
        outcome = share.perform(ShareService::OpenActivity, {QUrl(QStringLiteral("file:///etc/passwd"))});
        QCOMPARE(outcome.value("completed").toBool(), false);
        // Taken away after the service was built: perform() has to test what is on offer at the
        // time of the call.
        opener.schemes.remove(QStringLiteral("mailto"));
        outcome = share.perform(ShareService::MailActivity, {StorePage});
        QCOMPARE(outcome.value("completed").toBool(), false);
        outcome = share.perform(QStringLiteral("no-such-activity"), {StorePage});
        QCOMPARE(outcome.value("error").toString(), DesktopShareService::NotOfferedError);
        QVERIFY(opener.opened.isEmpty());
    }

    // A stand-in for xdg-mime that counts its runs and answers only once the test says "go".
    void theMailHandlerIsLookedUpOnceAndNeverWaitedFor_data()
    {
        // What the script prints, the code it exits with, and whether mail counts as available
        // once it has ended.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("canSend");
        QTest::newRow("a handler") << QByteArray("mail-client.desktop") << 0 << true;
        // The script still prints a line break here, so an output of nothing but whitespace must
        // count as no handler.
        QTest::newRow("no handler") << QByteArray() << 0 << false;
        // The exit code outweighs the output: a handler is printed, but code 4 makes it count for
        // nothing.
        QTest::newRow("the query fails") << QByteArray("mail-client.desktop") << 4 << false;
    }
    void theMailHandlerIsLookedUpOnceAndNeverWaitedFor()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, canSend);
        QTemporaryDir dir;
        // The two files are the signals between script and test: the script adds a line to "runs"
        // when it starts and waits until "go" exists.
        const QString runs = dir.filePath(QStringLiteral("runs"));
        const QString go = dir.filePath(QStringLiteral("go"));
        const QString program = dir.filePath(QStringLiteral("xdg-mime"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Wrong arguments end the script with code 9 before it writes to "runs", so the wait for
        // that file below would fail. Otherwise it records the run, polls for "go" every hundredth
        // of a second, then prints the answer and exits with the row's code.
        script.write("#!/bin/sh\n[ \"$*\" = 'query default x-scheme-handler/mailto' ] || exit 9\n"
                     "echo run >> '" +
                     runs.toUtf8() +
                     "'\n"
                     "while [ ! -e '" +
                     go.toUtf8() +
                     "' ]; do sleep 0.01; done\n"
                     "printf '%s\\n' '" +
                     answer + "'\nexit " + QByteArray::number(exitCode) + "\n");
        // Closing writes out the buffered text, and Linux does not execute a file that is still
        // open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        DesktopUrlOpener opener(program);
        DesktopMailComposer mail(&opener);
        DesktopShareService share(&opener);
        // Connected before the look-up starts, so the signal cannot be missed.
        QSignalSpy lookedUp(&opener, &DesktopUrlOpener::schemeLookedUp);
        opener.lookUpScheme(QStringLiteral("mailto"));
        // Waits until the query is really running; otherwise the checks below might run before it
        // started.
        QTRY_VERIFY(QFile::exists(runs));

        // Asked while the query still runs: the answer is "not yet", at once.
        QVERIFY(!mail.canSendMail());
        QVERIFY(!opener.canOpenScheme(QStringLiteral("mailto")));
        // Copy and open are offered, mail not yet. The item is a web address given as text, and it
        // counts as one that can be opened.
        QCOMPARE(share.activities({QStringLiteral("https://x.example")}).size(), 2);
        // Nothing may have been announced yet: the answers above were given without waiting for
        // the query.
        QVERIFY(lookedUp.isEmpty());

        // Opening for writing creates the empty file, which releases the script; the temporary
        // QFile closes it at the end of the statement.
        QFile(go).open(QIODevice::WriteOnly);
        // Runs the event loop until the answer arrives, and expects exactly one signal.
        QTRY_COMPARE(lookedUp.size(), 1);
        QCOMPARE(mail.canSendMail(), canSend);
        QCOMPARE(share.activities({QStringLiteral("https://x.example")}).size(), canSend ? 3 : 2);
        // A second request for the same scheme must be met from the known answer; another run
        // would add a second line to "runs".
        opener.lookUpScheme(QStringLiteral("mailto"));
        QCOMPARE(mail.canSendMail(), canSend);
        QFile counted(runs);
        QVERIFY(counted.open(QIODevice::ReadOnly));
        // One line is written per run, so one line break means one process was started.
        QCOMPARE(counted.readAll().count('\n'), 1);
    }

    // The app's end waits for the global thread pool; a look-up that held a pool thread until
    // xdg-mime answered kept the process alive for up to two seconds after its window went.
    void anOpenerGoingKillsItsQueryAndLeavesNothingToWaitFor()
    {
        QTemporaryDir dir;
        const QString runs = dir.filePath(QStringLiteral("runs"));
        const QString program = dir.filePath(QStringLiteral("xdg-mime"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // exec puts sleep in the shell's place, so killing the query ends the sleep itself; a
        // separate child process would outlive the shell.
        script.write("#!/bin/sh\necho run >> '" + runs.toUtf8() + "'\nexec sleep 30\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QElapsedTimer took;
        {
            DesktopUrlOpener opener(program);
            opener.lookUpScheme(QStringLiteral("mailto"));
            // The opener must go while its process is alive, so the scope may not end before the
            // script has reported its start.
            QTRY_VERIFY(QFile::exists(runs));
            // Started last in the scope, so that it measures the opener's destructor and not the
            // start of the script.
            took.start();
        }
        // With a timeout of 0 this returns true only if no pool thread is busy at this moment.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(0));
        // The script would sleep for 30 seconds, so staying under one second shows that the
        // destructor did not wait for it to finish.
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
    }

    void aMissingXdgMimeMeansNoHandler()
    {
        DesktopUrlOpener opener(QStringLiteral("/nonexistent/xdg-mime"));
        QSignalSpy lookedUp(&opener, &DesktopUrlOpener::schemeLookedUp);
        // lookUpScheme() is not called in this test, yet a look-up takes place and is announced
        // below. The first answer is no, because nothing is known yet.
        QVERIFY(!opener.canOpenScheme(QStringLiteral("mailto")));
        // A program that cannot be started still ends the look-up with one signal, so nobody waits
        // for an answer that never comes.
        QTRY_COMPARE(lookedUp.size(), 1);
        QVERIFY(!opener.canOpenScheme(QStringLiteral("mailto")));
    }
};

// Creates the QGuiApplication that the clipboard needs, and whose event loop delivers the results
// of the look-ups.
QTEST_MAIN(TestMailShare)
#include "tst_mailshare.moc"
