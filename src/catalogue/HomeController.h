// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundListModel.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <qqmlintegration.h>

class AudioPlayer;
class Clock;
class Console;
class KeyValueStore;
class ViewModel;

// The state and steps of the sounds tab: the title of the top card (the stored name, or a
// greeting by the time of day), which sound the player shows, and the player's steps (appear,
// play/pause, close). The view only lays out and animates what this says. The chosen sound's
// addresses come from the catalogue's list model, where the address rule ran once; play and
// pause go through the media session's commands, the same road as the desktop's media keys.
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    // The stored name, or the greeting when the name is the empty string. The greeting is worked
    // out on every read, so a view shows the hour of the moment it was drawn.
    Q_PROPERTY(QString title READ title NOTIFY nameChanged)
    Q_PROPERTY(bool showplayer READ showplayer NOTIFY showplayerChanged)
    // The sound of the player as {id, nameSound}, or undefined when there is none.
    Q_PROPERTY(QVariant sound READ sound NOTIFY soundChanged)
    // The player is on screen: showplayer is on and a sound is chosen.
    Q_PROPERTY(bool playerShown READ playerShown NOTIFY playerShownChanged)
    Q_PROPERTY(bool showAnimation READ showAnimation NOTIFY showAnimationChanged)
    Q_PROPERTY(AudioPlayer *audiovm READ audiovm CONSTANT)
    // The chosen sound's cover address; empty when there is no sound or its name makes no address.
    Q_PROPERTY(QUrl coverAddress READ coverAddress NOTIFY soundChanged)
    // The chosen sound's audio address; empty when there is no sound or its name makes no address.
    Q_PROPERTY(QUrl audioAddress READ audioAddress NOTIFY soundChanged)
    // Whether the chosen sound has an audio address at all; without one play does nothing.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY soundChanged)
public:
    HomeController(KeyValueStore *store, Clock *clock, Console *console, ViewModel *vm, AudioPlayer *audiovm,
                   QObject *parent = nullptr);

    QString name() const;
    QString title() const;
    bool showplayer() const { return m_showplayer; }
    QVariant sound() const;
    bool hasSound() const { return m_hasSound; }
    bool playerShown() const { return m_showplayer && m_hasSound; }
    bool showAnimation() const { return m_showAnimation; }
    AudioPlayer *audiovm() const { return m_audiovm; }
    QUrl coverAddress() const { return m_sound.coverAddress; }
    QUrl audioAddress() const { return m_sound.audioAddress; }
    bool canPlay() const { return m_hasSound && m_sound.canPlay(); }

    // The greeting for the current moment of the clock.
    Q_INVOKABLE QString greeting() const;
    // "Good Morning" when the time formatted as "h:mm a" (AM/PM symbols "AM" and "PM") holds
    // "AM", otherwise "Good Evening".
    static QString greetingAt(const QTime &localTime);

    // A tap on the card of the catalogue's sound at row: the player shows this sound; it loads
    // the sound and hides the tab bar. A row outside the list does nothing.
    Q_INVOKABLE void open(int row);
    // A tap on the card of a sound from outside the catalogue (the person's own files): the player
    // shows it with the addresses given, as open() does for a catalogue row.
    Q_INVOKABLE void openSound(const QString &soundId, const QString &nameSound, const QUrl &audioAddress,
                               const QUrl &coverAddress);
    // The close button: back to the list, the sound stopped, the tab bar back.
    Q_INVOKABLE void close();
    // The play/pause button. Does nothing for a sound without an audio address.
    Q_INVOKABLE void playPause();

    static inline const QString NameKey = QStringLiteral("Name");
    static inline const QString MorningGreeting = QStringLiteral(QT_TR_NOOP("Good Morning"));
    static inline const QString EveningGreeting = QStringLiteral(QT_TR_NOOP("Good Evening"));

signals:
    void nameChanged();
    void showplayerChanged();
    void soundChanged();
    void playerShownChanged();
    void showAnimationChanged();

private:
    void show(const SoundListModel::Entry &entry);
    void setShowplayer(bool show);
    void setShowAnimation(bool show);
    void playerAppeared();
    void playerDisappeared();
    void isPlayingChanged();

    KeyValueStore *m_store;
    Clock *m_clock;
    Console *m_console;
    ViewModel *m_vm;
    AudioPlayer *m_audiovm;
    bool m_showplayer = false;
    bool m_hasSound = false;
    SoundListModel::Entry m_sound;
    bool m_showAnimation = false;
};
