// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <QAbstractListModel>
#include <QList>
#include <QUrl>
#include <qqmlintegration.h>

#include <functional>

class SoundAddressRule;

// The catalogue as a list model, so a grid of thousands of sounds creates delegates only for
// what is on screen. The address rule runs here, once per sound as the catalogue fills the
// model; the grid, the player and the media controls all read its answer from these roles.
// Roles: soundId, nameSound, coverAddress, audioAddress (empty when the name makes no address)
// canPlay (the sound has an audio address) and keptOffline (its audio is kept on this machine, so
// it plays with no network).
class SoundListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        SoundIdRole = Qt::UserRole + 1,
        NameSoundRole,
        CoverAddressRole,
        AudioAddressRole,
        CanPlayRole,
        KeptOfflineRole
    };
    // Whether the sound at an audio address is kept on this machine.
    using KeptLookup = std::function<bool(const QUrl &audioAddress)>;

    // One catalogue entry with the addresses the rule gave it.
    struct Entry {
        Sound sound;
        QUrl audioAddress;
        QUrl coverAddress;
        bool canPlay() const { return !audioAddress.isEmpty(); }
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // Without a rule no sound has an address.
    explicit SoundListModel(const SoundAddressRule *addressRule = nullptr, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Sound> sounds() const;
    // The entry at row, or nullptr when there is none.
    const Entry *entry(int row) const;
    // The row of the sound with this id, or -1.
    Q_INVOKABLE int rowOf(const QString &soundId) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    // Adds all of them at the end in one change, so observers see one update.
    void append(const QList<Sound> &sounds);
    // Brings the list to exactly these sounds, in this order, with the fewest changes: rows that
    // stay are kept (a grid keeps their delegates and its scroll position), gone ones are removed,
    // new ones inserted where they belong, moved ones moved. A renamed sound changes in place.
    void replace(const QList<Sound> &sounds);
    // The same with entries whose addresses were decided elsewhere (a sound kept offline brings
    // the addresses it was kept with).
    void appendEntries(const QList<Entry> &entries);
    void replaceEntries(const QList<Entry> &entries);
    // The entry the address rule makes of a sound.
    Entry entryFor(const Sound &sound) const;

    void setKeptLookup(KeptLookup lookup);
    // What is kept changed: keptOffline is asked again for every row.
    void keptChanged();

signals:
    void countChanged();

private:
    const SoundAddressRule *m_addressRule;
    KeptLookup m_isKept;
    QList<Entry> m_entries;
};
