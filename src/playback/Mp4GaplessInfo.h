// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Mp3GaplessInfo.h"

#include <optional>

class QIODevice;

// Where the original samples lie in what the decoder puts out of an MP4/M4A file of AAC. AAC
// encoders put priming samples in front (1024 or 2112) and padding after the last frame. An edit
// list (`elst`) says where the sound lies, and GStreamer's demuxer applies it, so such a file is
// left as decoded. A file without one (iTunes' older files, ffmpeg's with -use_editlist 0) comes
// out of the decoder with the priming in front; the iTunes comment "iTunSMPB" (priming, padding
// and the original's length in hex) then says what to keep.
//
// Answers with the figures in the Mp3GaplessInfo form (samples at the track's rate, counted from
// the first sample the decoder puts out), or nothing when the file is not MP4, has an edit list,
// or records nothing. Reads the box tree by seeking: the `moov` box may lie at the end.
std::optional<Mp3GaplessInfo> readMp4GaplessInfo(QIODevice *file);
