// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The address rule on any name a catalogue can hold: the address is empty, or a file directly
// under the sound base address, never a path or a server elsewhere.
#include "SoundAddressRule.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QUrl base(QStringLiteral("https://sounds.example/files/"));
    static SoundAddressRule rule(base);
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto kind : {SoundAddressRule::Kind::Audio, SoundAddressRule::Kind::Cover}) {
        const QUrl address = rule.address(name, kind);
        if (address.isEmpty())
            continue;
        if (address.scheme() != base.scheme() || address.host() != base.host() || address.port() != base.port())
            __builtin_trap();
        const QString path = address.path(QUrl::FullyEncoded);
        if (!path.startsWith(base.path(QUrl::FullyEncoded)) ||
            path.mid(base.path(QUrl::FullyEncoded).size()).contains(QLatin1Char('/')))
            __builtin_trap();
        // A last segment "." or ".." would name the folder or its parent instead of a file. (Comparing
        // with the normalised address is no test of that: QUrl re-encodes some characters, such as
        // noncharacters of the higher planes, when it normalises.)
        const QString file = address.fileName(QUrl::FullyDecoded);
        if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
            __builtin_trap();
    }
    return 0;
}
