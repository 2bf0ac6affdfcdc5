// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>

// A WAV file around interleaved 16-bit stereo samples: the tests make their sounds with it.
inline QByteArray stereo16Wav(const QByteArray &pcm, int rate)
{
    QByteArray wav("RIFF");
    const auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    put32(36 + quint32(pcm.size()));
    wav.append("WAVEfmt ");
    put32(16); // format chunk size
    put16(1);  // PCM
    put16(2);  // channels
    put32(quint32(rate));
    put32(quint32(rate) * 4); // bytes a second
    put16(4);                 // bytes a frame
    put16(16);                // bits a sample
    wav.append("data");
    put32(quint32(pcm.size()));
    return wav + pcm;
}
