// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One Firestore list answer: typed values of any depth and shape become fields without a crash.
#include "FirestoreDatabase.h"
#include "NetworkReplies.h"
#include "SoundDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonReply reply = jsonReplyFromBytes(200, bytes);
    if (!reply.body)
        return 0;
    const FirestoreDatabase::Page page = FirestoreDatabase::parsePage(*reply.body);
    soundsFromDocuments(page.documents);
    return 0;
}
