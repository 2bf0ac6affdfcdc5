// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's application events from a real window: which moves are a trip to the
// background, which are a short interruption, and which are the end of the process.
#include "platform/AppLifecycle.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <utility>

namespace {

// Every event the lifecycle sends, in order.
struct Recorder {
    explicit Recorder(AppLifecycle *lifecycle)
    {
        QObject::connect(lifecycle, &AppLifecycle::willResignActive, [this] { events << QStringLiteral("resign"); });
        QObject::connect(lifecycle, &AppLifecycle::didEnterBackground,
                         [this] { events << QStringLiteral("background"); });
        QObject::connect(lifecycle, &AppLifecycle::willEnterForeground,
                         [this] { events << QStringLiteral("foreground"); });
    }
    QStringList take() { return std::exchange(events, {}); }
    QStringList events;
};

// The keyboard focus moving to another application's window and back: Qt reports it as the
// application state, which the test cannot produce without a second client, so it sends it.
void focus(bool on)
{
    emit qGuiApp->applicationStateChanged(on ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

class LifecycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWindow> m_window;
    std::unique_ptr<DesktopAppLifecycle> m_lifecycle;
    std::unique_ptr<Recorder> m_recorder;

    void shownAndFocused()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        focus(true);
        m_recorder->take();
        QCOMPARE(m_lifecycle->presence(), DesktopAppLifecycle::Presence::Active);
    }

public:
    // Windows without a display server or window manager, which minimise when asked.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void init()
    {
        m_window = std::make_unique<QWindow>();
        m_window->resize(200, 200);
        m_lifecycle = std::make_unique<DesktopAppLifecycle>(qGuiApp);
        m_lifecycle->watchWindow(m_window.get());
        m_recorder = std::make_unique<Recorder>(m_lifecycle.get());
    }
    void cleanup()
    {
        m_recorder.reset();
        m_lifecycle.reset();
        m_window.reset();
    }

    void firstShowingIsNoReturn()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        focus(true);
        QCOMPARE(m_recorder->take(), QStringList());
    }

    void focusGoingElsewhereIsAShortInterruption()
    {
        shownAndFocused();
        focus(false);
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("resign")});
        QCOMPARE(m_lifecycle->presence(), DesktopAppLifecycle::Presence::Inactive);
        // Focus back: no return step.
        focus(true);
        QCOMPARE(m_recorder->take(), QStringList());
        focus(false);
        focus(true);
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("resign")});
    }

    void hidingAndMinimisingAreTripsToTheBackground_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void hidingAndMinimisingAreTripsToTheBackground()
    {
        QFETCH(bool, minimise);
        shownAndFocused();
        if (minimise) {
            m_window->showMinimized();
            QTRY_COMPARE(m_window->visibility(), QWindow::Minimized);
        } else {
            m_window->hide();
        }
        focus(false);
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("resign"), QStringLiteral("background")}));

        m_window->showNormal();
        QTRY_COMPARE(m_window->visibility(), QWindow::Windowed);
        focus(true);
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("foreground")});
    }

    void focusLossThenHideResignsOnce()
    {
        shownAndFocused();
        focus(false);
        m_window->hide();
        QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("resign"), QStringLiteral("background")}));
        m_window->show();
        QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("foreground")});
    }

    void aWindowThatNeverHadTheFocusStillResignsWhenHidden()
    {
        // No window manager gives the window the focus: every hide still resigns once. (No
        // event processing here, so the offscreen platform's own activation cannot come in.)
        focus(false);
        m_window->show();
        QCOMPARE(m_recorder->take(), QStringList());
        for (int trip = 0; trip < 2; ++trip) {
            m_window->hide();
            QCOMPARE(m_recorder->take(), (QStringList{QStringLiteral("resign"), QStringLiteral("background")}));
            m_window->show();
            focus(false);
            QCOMPARE(m_recorder->take(), QStringList{QStringLiteral("foreground")});
        }
    }

    void closingTheWindowIsNoTripToTheBackground()
    {
        shownAndFocused();
        m_window->close();
        focus(false);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_recorder->take(), QStringList());
    }

    void quittingIsNoTripToTheBackground()
    {
        shownAndFocused();
        // What QCoreApplication::exec does as it returns; the windows close after it.
        QVERIFY(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection));
        m_window->hide();
        focus(false);
        QCOMPARE(m_recorder->take(), QStringList());
    }
};

// The test class too has internal linkage, like the helpers it holds: in a unity build this file
// is not the main file, and a class with external linkage must not hold types of no linkage.
} // namespace

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
