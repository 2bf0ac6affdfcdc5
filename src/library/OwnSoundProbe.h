// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Looking at one file a person offered as a sound, off the interface thread: whether it can be
// played, its name and its cover. Everything here is safe to run on any thread.
struct OwnSoundProbe {
    enum class Verdict { Added, Vanished, NotAFile, Empty, Unreadable, NotAudio };

    Verdict verdict = Verdict::NotAudio;
    // The file's absolute path with links resolved: the same file reached by two paths is one sound.
    QString canonicalPath;
    // The title tag, else the file's name without its extension.
    QString title;
    // The cover written for it: its own picture, else one drawn for it alone.
    QString coverFile;
};

// Own sounds' ids: "own:" and a digest of the canonical path, so one file has one id whatever
// path reached it, across launches.
QString ownSoundIdFor(const QString &canonicalPath);
inline const QString OwnSoundIdPrefix = QStringLiteral("own:");

// Reads the file at path and writes its cover into coverFolder.
OwnSoundProbe probeOwnSound(const QString &path, const QString &coverFolder);

// The extensions of the formats a watched folder's files are looked at for; anything else in a
// folder (notes, pictures, playlists) is passed over without a word. Files chosen by hand are
// looked at whatever their name.
bool hasSoundExtension(const QString &fileName);
QStringList soundNameFilters();

// Every file of a sound format below folder, its subfolders included, each folder visited once
// (a link back to a folder above ends there, not in a loop) and at most maxDepth deep. The folders
// visited are put in folders, so they can be watched.
QStringList soundFilesBelow(const QString &folder, QStringList *folders, int maxDepth = 8);
