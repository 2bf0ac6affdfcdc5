// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/MixDevice.h"
#include "playback/SampleLoop.h"

#include <memory>
#include <vector>

// For the tests of the mix: a looping source of given 16-bit stereo samples, finished decoding,
// and reading a number of frames from a device as an output would.
inline std::unique_ptr<SampleLoop> loopOf(const std::vector<qint16> &samples)
{
    auto loop = std::make_unique<SampleLoop>();
    loop->setFrameBytes(MixDevice::frameBytes);
    loop->append(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    loop->finish();
    return loop;
}

inline std::vector<qint16> readFrames(QIODevice &device, qint64 frames)
{
    std::vector<qint16> samples(size_t(frames * MixDevice::channels));
    qint64 total = 0;
    while (total < frames * MixDevice::frameBytes) {
        const qint64 got =
            device.read(reinterpret_cast<char *>(samples.data()) + total, frames * MixDevice::frameBytes - total);
        if (got <= 0)
            break;
        total += got;
    }
    samples.resize(size_t(total / qint64(sizeof(qint16))));
    return samples;
}
