// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmPromise.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <QWindow>

// Keeps the alarms able to ring when the app is closed, the session restarts or the machine
// sleeps. An autostart entry is written or removed by update, windows closed by the user are
// hidden while an alarm is on, and waking from sleep is passed on as resumed. The entry sets an
// environment variable that the constructor reads at the next start to keep the first window
// hidden. The constructor does not call update itself, so a change in the alarms reaches the entry
// only when update is called.
const QString AlarmPromise::StartWithSessionKey = QStringLiteral("alarmsStartWithSession");
const QString AlarmPromise::EntryName = QStringLiteral("sonavia-alarms.desktop");
const QString AlarmPromise::BackgroundVariable = QStringLiteral("SONAVIA_START_IN_BACKGROUND");

AlarmPromise::AlarmPromise(KeyValueStore *store, QString autostartFolder, std::function<bool()> anyAlarmOn,
                           QObject *parent)
    : QObject(parent)
    , m_startWithSession(store, StartWithSessionKey, true)
    , m_folder(std::move(autostartFolder))
    , m_anyAlarmOn(std::move(anyAlarmOn))
    , m_startHidden(qEnvironmentVariableIntValue(qPrintable(BackgroundVariable)) == 1)
{
    connect(&m_startWithSession, &StoredSwitch::changed, this, [this] {
        emit startsWithSessionChanged();
        update();
    });
    // Every window's close and first show pass here, before the window's own filters.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

QString AlarmPromise::entryPath() const
{
    // An empty folder gives an empty path, which makes update do nothing.
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(EntryName);
}

void AlarmPromise::update()
{
    const QString path = entryPath();
    if (path.isEmpty())
        return;
    // Both conditions are asked afresh at each call; if either fails, an entry left from before is
    // removed.
    if (!m_anyAlarmOn() || !startsWithSession()) {
        if (QFile::exists(path) && !QFile::remove(path))
            qCWarning(lcAlarms) << "Cannot remove the autostart entry" << path;
        return;
    }
    // The program's own path, quoted as the desktop entry format asks.
    QString program = QCoreApplication::applicationFilePath();
    // Backslashes must be doubled first: a"b becomes a\"b, but in the other order the backslash
    // added for the quote would be doubled as well.
    program.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // Both values go in with one arg call, so a %1 inside the program's path is not filled in. The
    // variable is set to 1, the value the constructor compares with.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Sonavia alarms\n"
                                         "Comment=Rings the alarms set in Sonavia\n"
                                         "Exec=env %1=1 \"%2\"\nTerminal=false\nNoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(BackgroundVariable, program);
    QDir().mkpath(m_folder);
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous entry
    // whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit())
        qCWarning(lcAlarms) << "Cannot write the autostart entry" << path << file.errorString();
}

void AlarmPromise::listenForResume(const QDBusConnection &systemBus)
{
    if (!systemBus.isConnected())
        return;
    // Connecting needs a non-const object; the copy refers to the same bus connection.
    QDBusConnection bus = systemBus;
    // The slot is found by its text signature at run time, so renaming prepareForSleep or changing
    // its parameter would still compile but no longer connect.
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                SLOT(prepareForSleep(bool)));
}

void AlarmPromise::listenForResumeAside(std::function<QDBusConnection()> systemBus)
{
    // Subscribed back on this thread, by way of the application object, which outlives any
    // promise: the promise may be gone by the time the bus is there.
    QThreadPool::globalInstance()->start([promise = QPointer<AlarmPromise>(this), systemBus = std::move(systemBus)] {
        // Opening the bus may block, so it happens on the pool thread; the promise itself is
        // touched only in the queued call.
        const QDBusConnection bus = systemBus();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [promise, bus] {
                if (promise)
                    promise->listenForResume(bus);
            },
            Qt::QueuedConnection);
    });
}

void AlarmPromise::prepareForSleep(bool sleeping)
{
    // The signal carries true before the sleep and false after waking; only the waking matters
    // here.
    if (sleeping)
        return;
    qCInfo(lcAlarms) << "Resumed: the alarms look at the clock";
    emit resumed();
}

bool AlarmPromise::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees the events of other objects too, so non-windows, dialogs
    // with a parent window and popups are passed on untouched.
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || window->transientParent() || window->type() == Qt::Popup)
        return QObject::eventFilter(watched, event);
    // Started by the session for the alarms: the window stays out of sight until asked for.
    if (m_startHidden && event->type() == QEvent::Show) {
        // Cleared at once, so only the first show is undone and a later one stays visible. The
        // hide is queued to run after this show event has been handled.
        m_startHidden = false;
        QMetaObject::invokeMethod(window, &QWindow::hide, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
    // Only a close from the window system is spontaneous; one made by the program's own close()
    // goes through. Returning true keeps the event from the window.
    if (event->type() == QEvent::Close && event->spontaneous() && m_anyAlarmOn()) {
        event->ignore();
        window->hide();
        qCInfo(lcAlarms) << "window closed; the app stays for the alarms";
        return true;
    }
    return QObject::eventFilter(watched, event);
}
