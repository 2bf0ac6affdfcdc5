// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/Mix.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The forms in which mixes leave the app and come back: a "sonavia:" address of one mix, and a
// file of our own type that holds one mix or all of them. Both carry each mix in its JSON form
// (mixToJson, mixFromJson), so whatever a mix gains travels with it. What comes in is someone
// else's bytes: it is bounded before it is parsed, checked as a saved mix is, its names cleared
// of control and direction characters, and either refused as a whole or cut to the mixes that
// are whole (docs/sharing.md).
namespace SharedMix {

inline constexpr char Scheme[] = "sonavia";
inline constexpr int FormatVersion = 1;
// A link of six catalogue sounds is under 2 KB; the longest ids and names, written in any
// script, stay under 8 KB; the rest leaves room for what layers gain.
inline constexpr qsizetype MaxLinkLength = 16 * 1024;
inline constexpr qsizetype MaxFileBytes = 2 * 1024 * 1024;
inline constexpr int MaxMixes = 1000;
// A sound id longer than this, or holding a control character, is no catalogue's.
inline constexpr qsizetype MaxSoundIdLength = 128;

enum class Problem {
    None,
    TooLarge,     // over the bounds above
    NotOurs,      // neither a "sonavia:" mix address nor a file of ours
    Newer,        // a version this app does not know yet
    Damaged,      // not base64, not UTF-8, not JSON
    NothingUsable // well formed, but no mix inside survives the checks
};

struct Reading {
    Problem problem = Problem::None;
    QList<Mix> mixes;
    // Entries that were left out: not a whole mix, a name given twice, beyond MaxMixes.
    int leftOut = 0;
};

QString linkFor(const Mix &mix);
// The file's text: indented JSON whose first key names the format (the MIME magic looks there).
QByteArray fileFor(const QList<Mix> &mixes);
// A link (bytes beginning with "sonavia:", white space around allowed) or a file's bytes.
// A link's mix may come without a name (empty); a file's mixes all have one.
Reading read(QByteArrayView bytes);
// The one sentence that says why nothing was read, in the person's language.
QString problemSentence(Problem problem);
// Text from outside made fit to show: control, format (direction overrides, zero-width) and
// surrogate characters dropped, white space simplified.
QString cleanText(const QString &text);

} // namespace SharedMix
