// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowPlacement.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace std::chrono_literals;

// Checks how a window's place is written to the key-value store and put back by a later
// WindowPlacement. Each window test sets up a store in a temporary directory and a hand-driven
// clock, then passes a window to manage(), which restores what is stored and follows later
// changes. Changes reach the store only after the clock has been advanced, so a test must do that
// before reading the keys. One further test covers the parsing of the stored text alone.
class TestWindowPlacement : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application, the last moment at which the
    // platform can still be chosen.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void keptTextIsReadOnlyWhenWellFormed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ordinary") << "10,20,390,844" << true;
        // A screen left of the primary one has negative x values, so the sign is allowed for the
        // position, while a width of zero is refused.
        QTest::newRow("negative position (left screen)") << "-1200,0,800,600" << true;
        QTest::newRow("three numbers") << "10,20,390" << false;
        QTest::newRow("words") << "a,b,c,d" << false;
        QTest::newRow("zero width") << "0,0,0,600" << false;
        QTest::newRow("empty") << "" << false;
    }
    void keptTextIsReadOnlyWhenWellFormed()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // Only acceptance is compared here; the parsed numbers are checked through the restored
        // window below.
        QCOMPARE(WindowPlacement::parseGeometry(text).has_value(), valid);
    }

    void aPlaceIsKeptOnceSettledAndComesBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("prefs.ini"));
        ManualClock clock;
        {
            KeyValueStore store(file);
            WindowPlacement placement(&store, &clock);
            QWindow window;
            window.setMinimumSize(QSize(360, 640));
            window.setGeometry(0, 0, 390, 844);
            placement.manage(&window);
            window.setGeometry(40, 50, 700, 800);
            window.setGeometry(60, 70, 800, 900); // a drag: only where it settles is written
            QVERIFY(!store.contains(WindowPlacement::GeometryKey));
            // Time moves only by this call, so the check above it sees an empty key however slowly
            // the test runs. Exactly one SettleDelay after the last move must be enough.
            clock.advance(WindowPlacement::SettleDelay);
            QCOMPARE(store.string(WindowPlacement::GeometryKey, QString()), QStringLiteral("60,70,800,900"));
        }
        // The first store has been destroyed by now, so the value has to come from the file and
        // not from memory.
        KeyValueStore store(file);
        WindowPlacement placement(&store, &clock);
        QWindow window;
        window.setMinimumSize(QSize(360, 640));
        placement.manage(&window);
        QCOMPARE(window.geometry(), QRect(60, 70, 800, 900));
    }

    void aPlaceNoScreenShowsIsCentredAndTooSmallIsGrown()
    {
        QTemporaryDir dir;
        ManualClock clock;
        KeyValueStore store(dir.filePath(QStringLiteral("prefs.ini")));
        // Wrong in both ways at once: far off any screen, and at 100 × 100 below the 360 × 640
        // minimum. The size must be raised to the minimum and the result centred on the primary
        // screen's available area.
        store.setString(WindowPlacement::GeometryKey, QStringLiteral("90000,90000,100,100"));
        WindowPlacement placement(&store, &clock);
        QWindow window;
        window.setMinimumSize(QSize(360, 640));
        placement.manage(&window);
        QCOMPARE(window.size(), QSize(360, 640));
        QCOMPARE(window.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void maximisedStateIsKeptWithTheNormalPlaceBeneath()
    {
        QTemporaryDir dir;
        ManualClock clock;
        KeyValueStore store(dir.filePath(QStringLiteral("prefs.ini")));
        WindowPlacement placement(&store, &clock);
        QWindow window;
        // Set before manage() and before maximising, so 30,30,500,700 is the normal place that
        // must survive.
        window.setGeometry(30, 30, 500, 700);
        placement.manage(&window);
        // The state changes before the geometry does, so the screen-sized rectangle arrives while
        // the window is already maximised and must not replace the normal place.
        window.setWindowStates(Qt::WindowMaximized);
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry()); // what a window manager does
        clock.advance(1s);
        QCOMPARE(store.boolean(WindowPlacement::MaximizedKey, false), true);
        QCOMPARE(store.string(WindowPlacement::GeometryKey, QString()), QStringLiteral("30,30,500,700"));

        WindowPlacement next(&store, &clock);
        QWindow again;
        next.manage(&again);
        // windowStates() is a set of flags, so the one bit is tested and others may be set beside
        // it.
        QVERIFY(again.windowStates() & Qt::WindowMaximized);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
