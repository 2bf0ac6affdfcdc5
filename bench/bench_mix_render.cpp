// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What mixing costs the audio thread (its CPU time), away from the sound server's noise: a minute of a mix read
// from a MixDevice in the output's 64 KB writes, against the least any player does with the same
// minute (one copy of the samples out of the decoded loop, as a one-sound player's output does).
// Cases: one sound; four sounds about as loud as the pack's (their sum passes the limiter's
// knee now and then); four loud ones (most of their sum is bent by the limiter); the four of the
// pack's loudness living (drifting fast, coming and going every few seconds, placed apart),
// whose ratio to the plain four is what the layers' options cost the render.
//   mix_render [ROUNDS]: prints each case's time per minute of sound and its ratio to the copy.
#include "playback/MixDevice.h"
#include "playback/SampleLoop.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <time.h>

namespace {
constexpr int rate = 44100;
constexpr qint64 writeBytes = 64 * 1024; // PulseAudio's largest block
constexpr qint64 minuteBytes = qint64(60) * rate * MixDevice::frameBytes;

// Ten seconds of noise of the given level, finished decoding.
std::unique_ptr<SampleLoop> noiseLoop(unsigned seed, int level)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sample(-level, level);
    std::vector<qint16> samples(size_t(10 * rate * MixDevice::channels));
    for (qint16 &value : samples)
        value = qint16(sample(random));
    auto loop = std::make_unique<SampleLoop>();
    loop->setFrameBytes(MixDevice::frameBytes);
    loop->append(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    loop->finish();
    return loop;
}

// CPU time of this thread in milliseconds: what the work cost, whatever else the machine runs.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Milliseconds of CPU to read a minute from device in the output's writes.
double readMinute(QIODevice &device, std::vector<char> &into)
{
    const double start = threadMs();
    for (qint64 done = 0; done < minuteBytes;) {
        const qint64 got = device.read(into.data(), std::min(writeBytes, minuteBytes - done));
        if (got <= 0)
            return -1;
        done += got;
    }
    return threadMs() - start;
}

LayerMotion living(int layer)
{
    LayerOptions options;
    options.drift = {true, 0.3, 1.0, DriftPace::Fast};
    options.nowAndThen = {true, 5, 20, 5, 20};
    options.pan = -0.9 + 0.6 * layer;
    return LayerMotion(options, quint64(layer + 1), rate);
}

double mixMinute(int layers, int level, std::vector<char> &into, bool live = false)
{
    std::vector<std::unique_ptr<SampleLoop>> loops;
    MixDevice mix;
    for (int i = 0; i < layers; ++i) {
        loops.push_back(noiseLoop(unsigned(i + 1), level));
        mix.addLayer(loops.back().get(), 1.0, 0, -1, live ? living(i) : LayerMotion());
    }
    return readMinute(mix, into);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<char> into(static_cast<size_t>(writeBytes));
    std::vector<double> copy, one, four, fourLoud, fourLiving;
    for (int round = 0; round < rounds; ++round) {
        auto loop = noiseLoop(1, 30000);
        copy.push_back(readMinute(*loop, into));
        one.push_back(mixMinute(1, 30000, into));
        four.push_back(mixMinute(4, 8000, into));
        fourLoud.push_back(mixMinute(4, 30000, into));
        fourLiving.push_back(mixMinute(4, 8000, into, true));
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double base = median(copy);
    std::printf("per minute of sound, median of %d: one copy %.2f ms\n", rounds, base);
    std::printf("one sound %.2f ms (%.2f times the copy)\n", median(one), median(one) / base);
    std::printf("four sounds %.2f ms (%.2f times)\n", median(four), median(four) / base);
    std::printf("four loud sounds, mostly limited %.2f ms (%.2f times)\n", median(fourLoud), median(fourLoud) / base);
    std::printf("four sounds living %.2f ms (%.2f times the copy, %.2f times the four plain)\n", median(fourLiving),
                median(fourLiving) / base, median(fourLiving) / median(four));
    return 0;
}
