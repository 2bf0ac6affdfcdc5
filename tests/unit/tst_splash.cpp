// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash's timed steps and the one-time onboarding, on a ManualClock with a real preferences
// file; a "next launch" is a new controller over the same file.
#include "app/SplashController.h"
#include "platform/Haptics.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// One launch: its own clock, store handle and haptics over a preferences file that outlives it.
struct Launch {
    explicit Launch(const QString &file)
        : store(file)
        , controller(&clock, &store, &haptics)
        , mainContent(&controller, &SplashController::mainContentRequested)
    {
    }

    // Shows the splash and runs time up to the given moment after it appeared.
    void runTo(std::chrono::milliseconds at)
    {
        // Called on each runTo(), which works because the controller ignores a repeated start. The
        // moment is absolute: runTo(1499ms) and then runTo(1500ms) advances by 1 ms. It must not
        // lie before an earlier one.
        controller.startSplashAnimation();
        clock.advance(at - elapsed);
        elapsed = at;
    }

    // The order matters: controller takes the addresses of clock, store and haptics, and
    // mainContent listens to controller, so they are built in this sequence and taken down in
    // reverse.
    ManualClock clock;
    KeyValueStore store;
    Haptics haptics;
    SplashController controller;
    QSignalSpy mainContent;
    std::chrono::milliseconds elapsed{0};
};

} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run; what keeps tests apart is the file name and the removal
    // in init().
    QTemporaryDir m_dir;
    QString m_file;

private slots:
    // Qt Test runs this before each test function and again before each data row, so all of them
    // begin as a first launch.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The row "ini syntax" gives prefs-ini_syntax.ini. Tests without rows all share
        // prefs-x.ini, which is why the removal below is needed.
        m_file = m_dir.filePath(QStringLiteral("prefs-%1.ini")
                                    .arg(QTest::currentDataTag() ? QTest::currentDataTag() : "x")
                                    .replace(' ', '_'));
        QFile::remove(m_file);
    }

    void firstLaunchPlaysTheIntroThenShowsTheNamePageAtFourSeconds()
    {
        Launch launch(m_file);
        QCOMPARE(launch.controller.animation(), false);
        // Starts the splash without letting time pass, so only the immediate step shows.
        launch.runTo(0ms);
        QCOMPARE(launch.controller.animation(), true);
        QCOMPARE(launch.controller.animation1(), false);

        // Checked one millisecond before the step and then exactly on it, which pins the moment to
        // 1500 ms from both sides.
        launch.runTo(1499ms);
        QCOMPARE(launch.controller.animation1(), false);
        QCOMPARE(launch.haptics.impactCount(), 0);
        launch.runTo(1500ms);
        QCOMPARE(launch.controller.animation1(), true);
        QCOMPARE(launch.haptics.impactCount(), 1);

        launch.runTo(3999ms);
        QCOMPARE(launch.controller.index(), 0);
        launch.runTo(4000ms);
        QCOMPARE(launch.controller.index(), 1);
        QCOMPARE(launch.mainContent.count(), 0);

        // Nothing else is armed: the name page stays until the user leaves it.
        launch.runTo(60s);
        QCOMPARE(launch.controller.index(), 1);
        QCOMPARE(launch.mainContent.count(), 0);
        QCOMPARE(launch.haptics.impactCount(), 1);
        // No timer is left on the clock, which says more than a quiet minute: nothing could fire
        // later either.
        QCOMPARE(launch.clock.pendingCount(), 0);
    }

    void theSplashStartsOnlyOnce()
    {
        // Shown again (a window re-exposed) must not re-arm the steps: one tap, one decision.
        Launch launch(m_file);
        // With onboarding already done, the decision at 4 s requests the main content. That can be
        // counted, while a name page shown twice would look the same as once.
        launch.store.setBoolean(SplashController::OnBoardingKey, false);
        launch.runTo(2s);
        // Steps armed again here would fall at 3.5 s and 6 s. Running on to 10 s covers both, so a
        // second tap or request would be counted.
        launch.controller.startSplashAnimation();
        launch.runTo(10s);
        QCOMPARE(launch.haptics.impactCount(), 1);
        QCOMPARE(launch.mainContent.count(), 1);
    }

    void continueStoresTheTextExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << QStringLiteral("Ada");
        // Only an empty field blocks "Continue". Spaces count as a name and are neither trimmed
        // nor refused.
        QTest::newRow("spaces only") << QStringLiteral("   ");
        QTest::newRow("untrimmed") << QStringLiteral("  Ada Lovelace ");
        QTest::newRow("emoji") << QStringLiteral("Zoë 🌙✨👩🏽‍🚀");
        QTest::newRow("right to left") << QStringLiteral("שלום עולם مرحبا");
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('n'));
        QTest::newRow("comma") << QStringLiteral("Lovelace, Ada");
        QTest::newRow("ini syntax") << QStringLiteral("a=b;c [General] \"q\" \\x41 #");
        // QSettings marks non-text values in INI files this way, so a name that looks like the
        // marker must come back as plain text.
        QTest::newRow("variant marker") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
        // This row and the next must come back as the same text, not as a value converted to
        // another type and back.
        QTest::newRow("looks like a boolean") << QStringLiteral("true");
        QTest::newRow("looks like a number") << QStringLiteral("42");
        QTest::newRow("line break") << QStringLiteral("Ada\nByron");
    }

    void continueStoresTheTextExactly()
    {
        QFETCH(QString, typed);
        {
            // The inner scope ends this launch and its store handle before the file is read again
            // below.
            Launch launch(m_file);
            QSignalSpy nameSeen(&launch.controller, &SplashController::nameChanged);
            launch.runTo(4s);
            QCOMPARE(launch.controller.index(), 1);
            launch.controller.setTf1(typed);
            QVERIFY(launch.controller.canContinue());
            launch.controller.submitName();

            QCOMPARE(launch.mainContent.count(), 1);
            // Leaving the name page also puts the index back to 0, so the page is not left showing
            // behind the main content.
            QCOMPARE(launch.controller.index(), 0);
            QCOMPARE(launch.controller.onBoarding(), false);
            // Whoever is bound to "Name" sees it at once.
            QCOMPARE(nameSeen.count(), 1);
            QCOMPARE(launch.controller.name(), typed);
        }
        // And it survives the file: a later launch reads back the very same text.
        KeyValueStore reread(m_file);
        QCOMPARE(reread.string(SplashController::NameKey), std::optional<QString>(typed));
        QCOMPARE(reread.boolean(SplashController::OnBoardingKey), std::optional<bool>(false));
    }

    void continueIsDisabledWhileTheFieldIsEmpty()
    {
        Launch launch(m_file);
        launch.runTo(4s);
        QCOMPARE(launch.controller.canContinue(), false);
        // Called directly although the button would be disabled: the controller itself must refuse
        // an empty name.
        launch.controller.submitName();
        launch.controller.setTf1(QStringLiteral("A"));
        // Typing and then erasing must disable "Continue" again; having once held text is not
        // enough.
        launch.controller.setTf1(QString());
        QCOMPARE(launch.controller.canContinue(), false);
        launch.controller.submitName();

        QCOMPARE(launch.mainContent.count(), 0);
        QCOMPARE(launch.controller.index(), 1);
        // A refused submit writes neither key, so the next launch would still ask for the name.
        QVERIFY(!launch.store.contains(SplashController::NameKey));
        QVERIFY(!launch.store.contains(SplashController::OnBoardingKey));
    }

    void closeLeavesTheNameAsItWas_data()
    {
        // An empty optional stands for a key that is absent, which is not the same as a stored
        // empty name.
        QTest::addColumn<std::optional<QString>>("storedBefore");
        QTest::newRow("first launch") << std::optional<QString>();
        QTest::newRow("a name from before") << std::optional<QString>(QStringLiteral("Old"));
    }

    void closeLeavesTheNameAsItWas()
    {
        QFETCH(std::optional<QString>, storedBefore);
        Launch launch(m_file);
        // Written before the splash starts, as if an earlier launch had left it there.
        if (storedBefore)
            launch.store.setString(SplashController::NameKey, *storedBefore);
        launch.runTo(4s);
        launch.controller.setTf1(QStringLiteral("Typed but not sent"));
        launch.controller.skipName();

        QCOMPARE(launch.mainContent.count(), 1);
        QCOMPARE(launch.controller.index(), 0);
        // The typed text is dropped and an absent key stays absent, while name() shows that case
        // as empty text. Closing still counts as finishing the onboarding, so its flag becomes
        // false.
        QCOMPARE(launch.store.string(SplashController::NameKey), storedBefore);
        QCOMPARE(launch.controller.name(), storedBefore.value_or(QString()));
        QCOMPARE(launch.store.boolean(SplashController::OnBoardingKey), std::optional<bool>(false));
    }

    void leavingTheNamePageHandsOverOnce()
    {
        // A double click on "Continue", or "Continue" then the close button in the same frame.
        Launch launch(m_file);
        launch.runTo(4s);
        launch.controller.setTf1(QStringLiteral("Ada"));
        launch.controller.submitName();
        // The first call already left the page, so this one and the skip after it must do nothing,
        // though the field was filled in.
        launch.controller.submitName();
        launch.controller.skipName();
        QCOMPARE(launch.mainContent.count(), 1);
    }

    void afterCompletionTheNextLaunchGoesStraightToTheMainContent_data()
    {
        QTest::addColumn<bool>("viaContinue");
        QTest::newRow("completed by Continue") << true;
        QTest::newRow("completed by close") << false;
    }

    void afterCompletionTheNextLaunchGoesStraightToTheMainContent()
    {
        QFETCH(bool, viaContinue);
        {
            Launch first(m_file);
            first.runTo(4s);
            first.controller.setTf1(QStringLiteral("Ada"));
            viaContinue ? first.controller.submitName() : first.controller.skipName();
        }
        Launch next(m_file);
        // Even with nothing to ask, the hand-over waits for the same 4 s as the name page does.
        next.runTo(3999ms);
        QCOMPARE(next.mainContent.count(), 0);
        next.runTo(4s);
        QCOMPARE(next.mainContent.count(), 1);
        QCOMPARE(next.controller.index(), 0);
        // The intro still plays in full.
        QCOMPARE(next.controller.animation1(), true);
        QCOMPARE(next.haptics.impactCount(), 1);
        next.runTo(60s);
        QCOMPARE(next.mainContent.count(), 1);
        QCOMPARE(next.controller.index(), 0);
    }

    void quittingOnTheNamePageAsksAgainNextLaunch()
    {
        {
            // Neither submitName() nor skipName() is called before the scope ends, so the file
            // holds no trace of the visit.
            Launch first(m_file);
            first.runTo(4s);
            first.controller.setTf1(QStringLiteral("Half typed"));
            // The process ends here, on the name page.
        }
        Launch next(m_file);
        QVERIFY(!next.store.contains(SplashController::NameKey));
        // An absent flag reads as onboarding still to be done.
        QCOMPARE(next.controller.onBoarding(), true);
        next.runTo(4s);
        QCOMPARE(next.controller.index(), 1);
        QCOMPARE(next.controller.tf1(), QString());
        QCOMPARE(next.mainContent.count(), 0);
    }

    void anExplicitlyPendingOnboardingStillAsks()
    {
        // "OnBoaerding" stored as true reads like an absent key; a damaged value does too.
        for (const QString &raw : {QStringLiteral("true"), QStringLiteral("garbage")}) {
            // init() ran once for the whole function, so the loop clears the file itself before
            // its second pass.
            QFile::remove(m_file);
            Launch launch(m_file);
            // Stored as text so that a value which is no boolean can be tried. Only a readable
            // false skips the name page.
            launch.store.setString(SplashController::OnBoardingKey, raw);
            launch.runTo(4s);
            QCOMPARE(launch.controller.index(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSplash)
#include "tst_splash.moc"
