// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SharedMix.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

class SavedMixes;
class ShareService;

// The saved mixes going out (a link on the clipboard, a file of one mix or of all) and coming
// in (a link or a file opened, imported, or handed over by another launch). What comes in is
// only shown until the person saves it: `received` lists it with the sounds this app lacks, and
// saveReceived() keeps it, asking first (takenCount) about names already taken.
class MixSharing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // Each mix waiting: name, sounds (their names, joined), missing (those this app lacks,
    // joined; known once the catalogue is in), taken (a saved mix has that name).
    Q_PROPERTY(QVariantList received READ received NOTIFY receivedChanged)
    Q_PROPERTY(int takenCount READ takenCount NOTIFY receivedChanged)
    // Why nothing came in, or that some entries were left out; empty when all is well.
    Q_PROPERTY(QString note READ note NOTIFY receivedChanged)
    // What the last copy, export or save did, in one sentence.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
public:
    // What saving does with a mix whose name is taken.
    enum TakenNames { Replace, KeepBoth };
    Q_ENUM(TakenNames)

    using CanPlay = std::function<bool(const QString &soundId)>;
    MixSharing(SavedMixes *saved, ShareService *share, CanPlay canPlay, QObject *parent = nullptr);

    QVariantList received() const;
    int takenCount() const;
    QString note() const { return m_note; }
    QString status() const { return m_status; }

    // A link or a file's bytes, from the command line, another launch or Import.
    void open(QByteArrayView bytes);
    // Missing sounds are named only once the catalogue is in.
    void setCatalogueLoaded();

    Q_INVOKABLE bool copyLink(const QString &name);
    Q_INVOKABLE bool exportMix(const QString &name, const QUrl &file);
    Q_INVOKABLE bool exportAll(const QUrl &file);
    Q_INVOKABLE void importFile(const QUrl &file);
    // Saves every mix received (taken names as asked) and returns how many were saved.
    Q_INVOKABLE int saveReceived(int takenNames);
    Q_INVOKABLE void dismissReceived();

    // A file's bytes, refused (with the sentence) when it is no plain file or larger than any
    // file of mixes can be.
    static std::optional<QByteArray> readBounded(const QString &path, QString *problem);

signals:
    void receivedChanged();
    void statusChanged();

private:
    void setStatus(const QString &status);
    bool writeFile(const QUrl &file, const QList<Mix> &mixes);
    // "Name (2)", "Name (3)"...: the first that no saved mix has.
    QString freeName(const QString &name) const;

    SavedMixes *m_saved;
    ShareService *m_share;
    CanPlay m_canPlay;
    bool m_catalogueLoaded = false;
    QList<Mix> m_received;
    QString m_note;
    QString m_status;
};
