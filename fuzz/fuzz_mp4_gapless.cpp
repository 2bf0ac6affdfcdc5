// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk through an MP4 file's boxes for its edit list and iTunSMPB, on any bytes: it ends,
// and what it answers is a delay and a length a loop can use.
#include "Mp4GaplessInfo.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto info = readMp4GaplessInfo(&buffer);
    if (info && (info->leadingSamples < 0 || info->originalSamples <= 0 || info->sampleRate <= 0))
        __builtin_trap();
    return 0;
}
