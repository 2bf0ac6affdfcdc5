// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewModel.h"

#include "SoundDocuments.h"

#include "platform/Console.h"
#include "platform/DocumentDatabase.h"

#include <QPointer>

ViewModel::ViewModel(DocumentDatabase *database, Console *console, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_console(console)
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
    QPointer<ViewModel> self(this);
    m_database->readCollection(CollectionName, [self](CollectionReadResult result) {
        if (!self)
            return;
        if (result.error) {
            self->m_console->printLine(*result.error);
        } else {
            const SoundDocuments parsed = soundsFromDocuments(result.documents);
            if (parsed.skipped > 0)
                self->m_console->printLine(
                    QStringLiteral("Skipped %1 catalogue document(s) without a text \"id\" and \"Name\".")
                        .arg(parsed.skipped));
            self->m_sounds.append(parsed.sounds);
        }
        emit self->fetchFinished();
    });
}
