// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of shared mixes (a "sonavia:" link or a file of mixes) on any bytes: it ends, says
// why when it reads nothing, and what it gives back is a mix that can be saved, with names free
// of control and direction characters, that our own link and file carry back unchanged.
#include "SharedMix.h"

namespace {
void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const SharedMix::Reading reading = SharedMix::read(bytes);
    check((reading.problem == SharedMix::Problem::None) == !reading.mixes.isEmpty());
    check(reading.mixes.size() <= SharedMix::MaxMixes && reading.leftOut >= 0);
    bool allNamed = true;
    for (const Mix &mix : reading.mixes) {
        check(!mix.layers.isEmpty() && mix.layers.size() <= Mix::maxLayers);
        check(mix.name.size() <= Mix::maxNameLength && SharedMix::cleanText(mix.name) == mix.name);
        for (const MixLayer &layer : mix.layers) {
            check(layer.volume >= 0.0 && layer.volume <= 1.0);
            check(!layer.soundId.isEmpty() && layer.soundId.size() <= SharedMix::MaxSoundIdLength);
            check(SharedMix::cleanText(layer.name) == layer.name);
        }
        allNamed = allNamed && !mix.name.isEmpty();
        const QString link = SharedMix::linkFor(mix);
        if (link.size() <= SharedMix::MaxLinkLength)
            check(SharedMix::read(link.toUtf8()).mixes == QList<Mix>{mix});
    }
    if (allNamed && !reading.mixes.isEmpty())
        check(SharedMix::read(SharedMix::fileFor(reading.mixes)).mixes == reading.mixes);
    return 0;
}
