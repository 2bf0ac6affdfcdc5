// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include "platform/DocumentDatabase.h"

#include <QList>

struct SoundDocuments {
    QList<Sound> sounds; // in document order
    int skipped = 0;     // documents whose "id" or "Name" is missing or not text
};

// Builds one Sound per document from its "id" and "Name" fields; other fields are not read.
SoundDocuments soundsFromDocuments(const QList<Document> &documents);
