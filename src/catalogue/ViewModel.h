// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundListModel.h"

#include "playback/SoundResolver.h"

#include <QObject>
#include <qqmlintegration.h>

#include <functional>

struct CollectionReadResult;

class CatalogueSnapshot;
class Console;
class DocumentDatabase;
class SoundAddressRule;

// The shared application model: the catalogue of sounds and whether the floating tab bar shows.
class ViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool showTabBar READ showTabBar WRITE setShowTabBar NOTIFY showTabBarChanged)
    Q_PROPERTY(SoundListModel *sounds READ sounds CONSTANT)
public:
    // Construction does no work beyond setting the initial values; the database is only read by
    // fetchSounds. The address rule gives each sound its addresses as it joins the list; without
    // one no sound has an address.
    ViewModel(DocumentDatabase *database, Console *console, const SoundAddressRule *addressRule = nullptr,
              QObject *parent = nullptr);

    // With a kept copy, fetchSounds first fills the list from it, at once, and every complete,
    // valid read afterwards brings the list up to date in place and replaces the copy. Without
    // one (or with nothing kept yet), fetchSounds is the plain one-time read.
    void setSnapshot(CatalogueSnapshot *snapshot) { m_snapshot = snapshot; }

    // The sounds kept offline, with the name and addresses they were kept with. One the catalogue
    // no longer lists stays in the list after the catalogue's sounds, playable from its kept copy,
    // until it is no longer kept; updateKeptSounds() shows the list again.
    using KeptSounds = std::function<QList<PlayableSound>()>;
    void setKeptSounds(KeptSounds keptSounds) { m_keptSounds = std::move(keptSounds); }
    void updateKeptSounds();

    bool showTabBar() const { return m_showTabBar; }
    void setShowTabBar(bool show);
    SoundListModel *sounds() { return &m_sounds; }

    // Reads the whole "Sounds" collection once and appends its sounds in one change. A failure
    // prints one line and leaves the list as it was. finished is emitted either way.
    Q_INVOKABLE void fetchSounds();
    // Reads the catalogue again and brings the list up to date in place (sounds added, removed,
    // renamed or moved), quietly: a failure prints nothing, the list stays. For when the network
    // comes back; a read already under way is not doubled.
    void refreshSounds();
    // The list came from the kept copy and no read has reached the server since.
    bool showsKeptCopy() const { return m_fromKeptCopy; }

    static inline const QString CollectionName = QStringLiteral("Sounds");

signals:
    void showTabBarChanged();
    void fetchFinished();
    // A read reached the catalogue (whether or not anything had changed), or did not.
    void catalogueReached();
    void catalogueUnreachable();

private:
    void read(bool quiet);
    void applyRead(const CollectionReadResult &result, bool quiet);
    // The catalogue's sounds, then the kept ones it does not list.
    void show();

    DocumentDatabase *m_database;
    CatalogueSnapshot *m_snapshot = nullptr;
    KeptSounds m_keptSounds;
    QList<Sound> m_catalogue; // as the catalogue (or its kept copy) last said
    QString m_keptVersion;    // of the copy the list matches; empty when none
    bool m_fromKeptCopy = false;
    bool m_reading = false;
    Console *m_console;
    bool m_showTabBar = true;
    SoundListModel m_sounds;
};
