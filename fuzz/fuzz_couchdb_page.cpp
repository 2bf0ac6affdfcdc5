// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One _all_docs answer as a server sends it: status line aside, the body goes through the same
// steps as a real reply, including the cleaning of the server's error text.
#include "CouchDbDatabase.h"
#include "NetworkReplies.h"
#include "SoundDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks a success or an error status, so both paths are explored.
    const int status = data[0] & 1 ? 200 : 500;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const JsonReply reply = jsonReplyFromBytes(status, bytes);
    if (!reply.body) {
        if (reply.error.size() > 300 || reply.error.contains(QLatin1Char('\n')) || reply.error.contains(QChar(0x1b)))
            __builtin_trap(); // the console line stays one short line
        return 0;
    }
    const CouchDbDatabase::Page page = CouchDbDatabase::parsePage(*reply.body);
    if (page.documents.size() > page.rowCount)
        __builtin_trap();
    soundsFromDocuments(page.documents);
    return 0;
}
