// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our reading of a sound file's tags and embedded picture (through TagLib) on any bytes a file
// can hold: it ends, and a picture it gives back is within its size cap.
#include "OwnSoundTags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const OwnSoundTags tags = readOwnSoundTagsFromBytes(bytes);
    if (!tags.isAudio && (!tags.title.isEmpty() || !tags.picture.isEmpty()))
        __builtin_trap();
    if (tags.picture.size() > 16 * 1024 * 1024)
        __builtin_trap();
    return 0;
}
