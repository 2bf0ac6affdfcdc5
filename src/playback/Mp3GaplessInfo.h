// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Where the original samples lie in what an MP3 decoder puts out. Encoders add silence before
// the first sample (their own delay) and after the last (to fill the last frame), and record
// both: LAME and ffmpeg in the Xing/Info frame's LAME extension, iTunes in an ID3v2 comment
// "iTunSMPB". A loop that keeps the padding has a gap at every seam.
//
// Figures are per channel, at the file's own sample rate, counted from the first sample the
// decoder puts out. Decoders put out the frames' samples with their own delay of 529 samples
// in front (the LAME figure leaves that delay out; the iTunSMPB figure counts it).
struct Mp3GaplessInfo {
    qint64 leadingSamples = 0;  // decoded samples before the first original one
    qint64 originalSamples = 0; // the original's length
    int sampleRate = 0;
    // The encoder named in the LAME extension ("LAME3.100", "Lavc59.37"), empty without one.
    QByteArray encoder;

    // The decoder's own delay, in samples, in front of what a LAME header describes.
    static constexpr int decoderDelay = 529;

    // Reads the head of an MP3 file: the ID3v2 tag, if any, and the first frame. Nothing when the
    // head is not MP3 or records no delay and padding (the file then loops as it is).
    static std::optional<Mp3GaplessInfo> read(QByteArrayView head);
    // How many bytes of the file read() needs: the ID3v2 tag and the first frame after it.
    // Answers more than head's size when head is too short to tell.
    static qint64 headBytesNeeded(QByteArrayView head);
};
