// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue file: any bytes give either documents or one error, and the documents turn into
// sounds without a crash.
#include "JsonFileDatabase.h"
#include "SoundDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const CollectionReadResult result = JsonFileDatabase::parse(bytes, QStringLiteral("Sounds"));
    if (result.error && !result.documents.isEmpty())
        __builtin_trap(); // a failed read never hands out documents
    soundsFromDocuments(result.documents);
    return 0;
}
