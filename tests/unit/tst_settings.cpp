// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings tab's rows, its mail sheet and its share sheet, with doubles at the platform
// boundary: the desktop's URL handlers, the mail client and the share activities.
#include "SettingsDoubles.h"

#include "settings/SettingsController.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString Support = QStringLiteral("support@sonavia.example");
const QUrl StorePage(QStringLiteral("https://apps.sonavia.example/app/sonavia"));
// Differs from StorePage in its query alone, so a review row that opened the plain store page
// would fail the comparison.
const QUrl ReviewPage(QStringLiteral("https://apps.sonavia.example/app/sonavia?action=write-review"));
const QUrl DeveloperPage(QStringLiteral("https://apps.sonavia.example/developer/sonavia-studio"));

// The controller under test wired to doubles that record what they are asked to do. The tests set
// the doubles' answers first, then press rows and read the records.
struct Tab {
    Tab()
        : controller(&opener, &mail, &share, {Support, StorePage, ReviewPage, DeveloperPage})
    {
    }

    FakeUrlOpener opener;
    FakeMailComposer mail;
    FakeShareService share;
    // Declared last because the controller is given pointers to the three doubles: members are
    // built in this order and destroyed in reverse, so the doubles exist for the controller's
    // whole life.
    SettingsController controller;
};

// Every signal the screen can observe, to prove that nothing changed.
struct Observed {
    // The spies count from here on. Build this after the steps whose signals are not part of the
    // question, and before the step that is examined.
    explicit Observed(SettingsController *c)
        : mailView(c, &SettingsController::isShowingMailViewChanged)
        , shareSheet(c, &SettingsController::showShareSheetChanged)
        , items(c, &SettingsController::shareitemsChanged)
        , result(c, &SettingsController::resultChanged)
    {
    }
    int total() const { return mailView.count() + shareSheet.count() + items.count() + result.count(); }
    QSignalSpy mailView, shareSheet, items, result;
};

// The class holds no members: the tests build their own Tab or controller, so no sheet, result or
// recorded call passes from one to another.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // The row numbers are the positions in rows(), which the screen passes back to triggerRow().
    // An empty address in the "opens" column means that the row opens nothing.
    void eachRowDoesItsAction_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QUrl>("opens");
        QTest::addColumn<bool>("showsMail");
        QTest::addColumn<bool>("showsShare");
        QTest::newRow("Report a Bug") << 0 << "Report a Bug"
                                      << "paperplane" << QUrl() << true << false;
        QTest::newRow("Review This App") << 1 << "Review This App"
                                         << "star" << ReviewPage << false << false;
        QTest::newRow("Share App") << 2 << "Share App"
                                   << "square.and.arrow.up" << QUrl() << false << true;
        QTest::newRow("Our Apps") << 3 << "Our Apps"
                                  << "circle.grid.2x2" << DeveloperPage << false << false;
    }

    void eachRowDoesItsAction()
    {
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        QFETCH(QUrl, opens);
        QFETCH(bool, showsMail);
        QFETCH(bool, showsShare);

        Tab tab;
        const QVariantMap shown = tab.controller.rows().at(row).toMap();
        QCOMPARE(tab.controller.rows().size(), 4);
        QCOMPARE(shown.value("label").toString(), label);
        QCOMPARE(shown.value("symbol").toString(), symbol);

        tab.controller.triggerRow(row);
        // An empty expected address becomes an empty list, so the mail and share rows are also
        // checked for opening nothing. For the other two rows the list must hold exactly one
        // address.
        QCOMPARE(tab.opener.opened, opens.isEmpty() ? QList<QUrl>() : QList<QUrl>{opens});
        QCOMPARE(tab.controller.isShowingMailView(), showsMail);
        QCOMPARE(tab.controller.showShareSheet(), showsShare);
        // Showing the sheet is all a row does: no mail leaves before "Send", nothing is shared
        // before an activity is chosen.
        QVERIFY(tab.mail.sent.isEmpty());
        QVERIFY(tab.share.performed.isEmpty());
        // A result belongs to a mail sheet that has ended, so merely showing the sheet must leave
        // it unset.
        QVERIFY(!tab.controller.result());
    }

    void shareAppTwicePresentsTheSheetEachTimeWithOneItem()
    {
        Tab tab;
        QList<QVariantList> itemsWhenPresented;
        // The items are copied at the moment of the signal, as a screen would read them. Were they
        // set after the signal, the sheet would be presented with an empty or old list, and
        // looking at the end of the test would not show it.
        connect(&tab.controller, &SettingsController::showShareSheetChanged, this, [&] {
            // Leaves out the change to false on dismissal, so the list counts presentations alone.
            if (tab.controller.showShareSheet())
                itemsWhenPresented.append(tab.controller.shareitems());
        });

        tab.controller.triggerRow(SettingsController::ShareApp);
        // The flag has to fall back to false here. Otherwise the second press would set true over
        // true, which is no change for the screen to react to.
        tab.controller.dismissShareSheet();
        QCOMPARE(tab.controller.showShareSheet(), false);
        tab.controller.triggerRow(SettingsController::ShareApp);

        QCOMPARE(itemsWhenPresented.size(), 2);
        for (const QVariantList &items : itemsWhenPresented) {
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().typeId(), QMetaType::QUrl);
            QCOMPARE(items.first().toUrl(), StorePage);
        }
        // Still one item after two presses: the second presentation replaces the list and does not
        // add to it.
        QCOMPARE(tab.controller.shareitems().size(), 1);
    }

    void reportBugWithoutAMailHandlerChangesNothing()
    {
        Tab tab;
        // Set before the row is pressed, since that is when the controller decides whether the
        // sheet can be shown.
        tab.mail.canSend = false;
        Observed observed(&tab.controller);
        tab.controller.triggerRow(SettingsController::ReportBug);
        // The sheet's buttons cannot act on a sheet that is not there.
        tab.controller.sendMail(QStringLiteral("body"));
        tab.controller.cancelMail();

        // The sum covers all four signals, so even a sheet that opened and closed at once would be
        // noticed, although the flags would look untouched.
        QCOMPARE(observed.total(), 0);
        QCOMPARE(tab.controller.isShowingMailView(), false);
        QVERIFY(tab.mail.sent.isEmpty());
        QVERIFY(!tab.controller.result());
        // No address is opened in place of the missing mail sheet.
        QVERIFY(tab.opener.opened.isEmpty());
    }

    void anAddressTheDesktopCannotOpenIsNotReported_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("Review This App") << int(SettingsController::ReviewApp);
        QTest::newRow("Our Apps") << int(SettingsController::OurApps);
    }

    void anAddressTheDesktopCannotOpenIsNotReported()
    {
        QFETCH(int, row);
        Tab tab;
        tab.opener.opens = false;
        Observed observed(&tab.controller);
        tab.controller.triggerRow(row);
        // The double records the attempt even when it answers that it cannot open the address. One
        // entry shows that the row did try, and did so once; the zero below shows that the failure
        // reaches no signal.
        QCOMPARE(tab.opener.opened.size(), 1);
        QCOMPARE(observed.total(), 0);
    }

    void anUnusableConfiguredAddressDoesNotCrash()
    {
        // Real desktop opener, empty addresses: refused before anything is launched.
        DesktopUrlOpener desktop;
        FakeMailComposer mail;
        FakeShareService share;
        SettingsController controller(&desktop, &mail, &share, {QString(), QUrl(), QUrl(), QUrl()});
        controller.triggerRow(SettingsController::ReviewApp);
        controller.triggerRow(SettingsController::OurApps);
        // A number outside the rows 0 to 3 must be ignored and not used as an index.
        controller.triggerRow(42);
        QCOMPARE(controller.isShowingMailView(), false);
    }

    void theMailSheetEndsOnceWithTheMatchingResult_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<MailComposeResult>("outcome");
        QTest::newRow("sent") << false << MailComposeResult::success(MailComposeResult::Sent);
        QTest::newRow("saved") << false << MailComposeResult::success(MailComposeResult::Saved);
        QTest::newRow("failed") << false << MailComposeResult::failure(QStringLiteral("no client"));
        // The cancelled row gives the double an outcome too, but the double is not asked: the
        // controller has to come to Cancelled by itself, and the sent list stays empty.
        QTest::newRow("cancelled") << true << MailComposeResult::success(MailComposeResult::Cancelled);
    }

    void theMailSheetEndsOnceWithTheMatchingResult()
    {
        QFETCH(bool, cancel);
        QFETCH(MailComposeResult, outcome);
        Tab tab;
        tab.mail.outcome = outcome;
        tab.controller.triggerRow(SettingsController::ReportBug);
        QVERIFY(tab.controller.isShowingMailView());
        // Built after the sheet is shown, so the single mailView change counted below is the
        // closing.
        Observed observed(&tab.controller);

        if (cancel)
            tab.controller.cancelMail();
        else
            tab.controller.sendMail(QStringLiteral("It crashed.\nTwice."));
        // A second press, or the sheet's own close after the hand-off, changes nothing.
        tab.controller.sendMail(QStringLiteral("again"));
        // With the sheet gone, both late calls must do nothing. If they were let through, "again"
        // would be a second sent mail, or Cancelled would overwrite the first result.
        tab.controller.cancelMail();

        QCOMPARE(observed.mailView.count(), 1);
        QCOMPARE(tab.controller.isShowingMailView(), false);
        QCOMPARE(observed.result.count(), 1);
        // The expected value is wrapped because QCOMPARE needs the same type on both sides. An
        // unset result would differ from it.
        QCOMPARE(tab.controller.result(), std::optional<MailComposeResult>(outcome));
        const QVariantMap shown = tab.controller.resultValue().toMap();
        QCOMPARE(shown.value("failure").toBool(), outcome.isFailure());
        // The code reaches the screen as the enumerator's name, such as "Sent", so renaming an
        // enumerator changes what the screen has to compare with.
        QCOMPARE(shown.value("code").toString(),
                 QString::fromLatin1(QMetaEnum::fromType<MailComposeResult::Code>().valueToKey(outcome.code())));
        QCOMPARE(shown.value("error").toString(), outcome.error());

        // A failed hand-off counts as one mail here as well: the client was asked, and its answer
        // was the failure.
        QCOMPARE(tab.mail.sent.size(), cancel ? 0 : 1);
        if (!cancel) {
            const MailMessage &message = tab.mail.sent.first();
            QCOMPARE(message.recipients, QStringList{Support});
            QCOMPARE(message.subject, QStringLiteral("Support About Velmora App"));
            // The line break in the body must arrive as typed.
            QCOMPARE(message.body, QStringLiteral("It crashed.\nTwice."));
        }
    }

    void theMailSheetCanBeShownAgainAfterItEnded()
    {
        Tab tab;
        tab.controller.triggerRow(SettingsController::ReportBug);
        tab.controller.cancelMail();
        tab.controller.triggerRow(SettingsController::ReportBug);
        QVERIFY(tab.controller.isShowingMailView());
        // An empty body is allowed and is still handed to the mail client.
        tab.controller.sendMail(QString());
        QCOMPARE(tab.mail.sent.size(), 1);
        // The first sheet left Cancelled behind. Reading Sent shows that the second sheet's result
        // took its place.
        QCOMPARE(tab.controller.result()->code(), MailComposeResult::Sent);
    }
};

// The test class too has internal linkage, like the helpers it holds: in a unity build this file
// is not the main file, and a class with external linkage must not hold types of no linkage.
} // namespace

// Starts the tests with a QCoreApplication, so they need no display. The .moc file is included
// below because a Q_OBJECT class in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
