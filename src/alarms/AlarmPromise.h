// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StoredSwitch.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

class KeyValueStore;

// What keeps an alarm's promise when the person is not looking:
// - a close of the window from the window system only hides it while an alarm is on, so the app
//   stays to ring it (ending the app on purpose, Ctrl+Q or the media controls' Quit, still ends
//   it);
// - while an alarm is on and "alarmsStartWithSession" is on (the default), an XDG autostart entry
//   starts the app at the next session in the background: its window stays hidden until the app
//   is launched again or raised;
// - logind's PrepareForSleep(false), the resume, makes the alarms look at the clock at once.
class AlarmPromise : public QObject {
    Q_OBJECT
public:
    static const QString StartWithSessionKey;
    static const QString EntryName;
    // Set in the autostart entry's command: the window stays hidden as the app starts.
    static const QString BackgroundVariable;

    AlarmPromise(KeyValueStore *store, QString autostartFolder, std::function<bool()> anyAlarmOn,
                 QObject *parent = nullptr);

    bool startsWithSession() const { return m_startWithSession.isOn(); }
    void setStartsWithSession(bool on) { m_startWithSession.set(on); }
    // Writes or removes the autostart entry to match the alarms and the switch.
    void update();
    // Hears logind's resume on this bus.
    void listenForResume(const QDBusConnection &systemBus);
    // The same, with the bus connected on a pool thread: reaching the system bus takes round
    // trips to its daemon (a millisecond at start-up), which the first frame need not wait for.
    void listenForResumeAside(std::function<QDBusConnection()> systemBus);
    QString entryPath() const;

signals:
    void startsWithSessionChanged();
    void resumed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void prepareForSleep(bool sleeping);

private:
    StoredSwitch m_startWithSession;
    QString m_folder;
    std::function<bool()> m_anyAlarmOn;
    bool m_startHidden = false;
};
