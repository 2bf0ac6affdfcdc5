// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewModel.h"

#include "CatalogueSnapshot.h"
#include "SoundDocuments.h"

#include "platform/Console.h"
#include "platform/DocumentDatabase.h"

#include <QPointer>
#include <QSet>

// Fills one list model from a kept snapshot, the database and the sounds kept offline. fetchSounds
// and refreshSounds both go through read, whose answer reaches applyRead; that renews m_catalogue
// and calls show, which builds the list from m_catalogue and the kept sounds. m_keptVersion
// carries over from one read to the next and decides whether the whole collection is asked for or
// just what changed.
ViewModel::ViewModel(DocumentDatabase *database, Console *console, const SoundAddressRule *addressRule, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_console(console)
    , m_sounds(addressRule)
{
}

void ViewModel::setShowTabBar(bool show)
{
    if (m_showTabBar == show)
        return;
    m_showTabBar = show;
    emit showTabBarChanged();
}

void ViewModel::fetchSounds()
{
    // The copy goes into an empty list, so a later fetch does not put older sounds over those
    // already shown.
    if (m_snapshot && m_sounds.rowCount() == 0) {
        if (const auto kept = m_snapshot->load()) {
            m_catalogue = kept->sounds;
            m_keptVersion = kept->version;
            m_fromKeptCopy = true;
        }
    }
    // Sounds kept offline show at once too, even with no copy of the catalogue.
    show();
    read(false);
}

void ViewModel::updateKeptSounds()
{
    show();
}

void ViewModel::show()
{
    QList<SoundListModel::Entry> entries;
    QSet<QString> listed;
    for (const Sound &sound : std::as_const(m_catalogue)) {
        entries.append(m_sounds.entryFor(sound));
        listed.insert(sound.id);
    }
    if (m_keptSounds) {
        for (const PlayableSound &kept : m_keptSounds()) {
            // The catalogue wins over a kept sound with the same id: with a and b listed and b and
            // c kept, the list is a, b, c, and b has the rule's addresses.
            if (listed.contains(kept.id))
                continue;
            listed.insert(kept.id);
            entries.append({Sound{kept.id, kept.title}, kept.audioAddress, kept.coverAddress});
        }
    }
    // With nothing shown yet the list fills in one change, as it always has; afterwards only
    // what differs changes.
    if (m_sounds.rowCount() == 0)
        m_sounds.appendEntries(entries);
    else
        m_sounds.replaceEntries(entries);
}

void ViewModel::refreshSounds()
{
    if (!m_reading)
        read(true);
}

void ViewModel::read(bool quiet)
{
    m_reading = true;
    // The answer can arrive after this object is gone; the guarded pointer is null then and no
    // member is touched.
    QPointer<ViewModel> self(this);
    auto done = [self, quiet](CollectionReadResult result) {
        if (!self)
            return;
        // Cleared before applyRead, so a slot that answers its signals can start a refresh.
        self->m_reading = false;
        self->applyRead(result, quiet);
    };
    // Whether anything changed is asked only when the list shows what the version names.
    if (m_keptVersion.isEmpty())
        m_database->readCollection(CollectionName, std::move(done));
    else
        m_database->readCollectionIfChanged(CollectionName, m_keptVersion, std::move(done));
}

void ViewModel::applyRead(const CollectionReadResult &result, bool quiet)
{
    if (result.error) {
        if (!quiet)
            m_console->printLine(*result.error);
        emit catalogueUnreachable();
        if (!quiet)
            emit fetchFinished();
        return;
    }
    m_fromKeptCopy = false;
    if (!result.unchanged) {
        const SoundDocuments parsed = soundsFromDocuments(result.documents);
        if (parsed.skipped > 0 && !quiet)
            m_console->printLine(QStringLiteral("Skipped %1 catalogue document(s) without a text \"id\" and \"Name\".")
                                     .arg(parsed.skipped));
        m_catalogue = parsed.sounds;
        show();
        if (m_snapshot) {
            const CatalogueSnapshot::Contents contents{m_catalogue, result.version};
            // An equal copy, version included, is not written again.
            if (m_snapshot->load() != std::optional(contents))
                m_snapshot->save(contents);
        }
        // From here the next read can ask whether anything changed since this version.
        m_keptVersion = result.version;
    }
    emit catalogueReached();
    if (!quiet)
        emit fetchFinished();
}
