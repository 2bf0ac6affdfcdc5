// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundDocuments.h"

namespace {

// Picks sounds out of database documents; one that does not fit is counted and passed over, so
// sounds and skipped together add up to the documents given.
const QString IdField = QStringLiteral("id");
const QString NameField = QStringLiteral("Name");

bool isText(const QVariant &value)
{
    // Tests the stored type: a number is refused although toString could convert it.
    return value.typeId() == QMetaType::QString;
}

} // namespace

SoundDocuments soundsFromDocuments(const QList<Document> &documents)
{
    SoundDocuments result;
    result.sounds.reserve(documents.size());
    for (const Document &document : documents) {
        const QVariant id = document.fields.value(IdField);
        const QVariant name = document.fields.value(NameField);
        if (!isText(id) || !isText(name)) {
            ++result.skipped;
            continue;
        }
        result.sounds.append({id.toString(), name.toString()});
    }
    return result;
}
