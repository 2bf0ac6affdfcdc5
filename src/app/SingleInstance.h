// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <optional>

// One running app per preferences file. The first launch owns a name on the session bus and
// serves Activate() there; a later launch with the same preferences asks that owner to show its
// window and ends, so it never counts a launch or writes the file a second time. With no
// session bus every launch runs on its own, as before.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sonavia.Sonavia")
public:
    static const QString DefaultServiceName; // "org.sonavia.Sonavia", the launcher id
    static const QString ObjectPath;

    enum class Claim { First, AlreadyRunning, NoBus };

    // settingsFile: the preferences file this launch uses; empty for the default one.
    SingleInstance(const QDBusConnection &bus, const QString &settingsFile, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The bus name of the instance for a preferences file: the launcher id for the default file,
    // the launcher id and a digest of the file's absolute path for any other.
    static QString serviceNameFor(const QString &settingsFile);

    Claim claim();
    // Gives the name back (also done when it goes): a launch from now on starts an app of its own.
    void release();
    // Asks the running instance to show its window; true when it answered.
    bool activateRunning();
    // Asks the running instance to play a saved mix; true when it has one of that name.
    bool playMixInRunning(const QString &name);
    // Hands sound files (absolute paths) to the running instance's own sounds; true when it answered.
    bool addFilesInRunning(const QStringList &paths);
    // Hands a link or a file's bytes to the running instance, which shows its mixes; true when it answered.
    bool openMixesInRunning(const QByteArray &bytes);

public slots:
    Q_SCRIPTABLE void Activate();
    // The name is only looked up among the saved mixes; an unknown one plays nothing. Answers
    // whether the instance had that mix, or is loading its catalogue and will look then.
    Q_SCRIPTABLE bool PlayMix(const QString &name);
    // The files are only looked at as sounds; relative paths are ignored, since they would be
    // read from this instance's working folder rather than the caller's.
    Q_SCRIPTABLE void AddFiles(const QStringList &paths);
    // The bytes of a link or a file of mixes, read by the caller (whose working folder and rights
    // they came with). They are only ever read as mixes, checked and bounded, and only shown.
    Q_SCRIPTABLE void OpenMixes(const QByteArray &bytes);

signals:
    void activationRequested();
    // Answered by the app with whether it plays (or will play) the mix.
    void mixRequested(const QString &name, bool *accepted);
    void filesAdded(const QStringList &paths);
    void mixesOpened(const QByteArray &bytes);

private:
    // Calls a method of the running instance; nothing when it did not answer.
    std::optional<QDBusMessage> callRunning(const QString &method, const QVariantList &arguments = {});

    QDBusConnection m_bus;
    QString m_serviceName;
    bool m_owned = false;
};
