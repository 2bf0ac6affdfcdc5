// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// What a person's sound file says about itself, read with TagLib: whether it is audio at all
// (a format TagLib knows, with audio properties), its title tag and its embedded front cover
// (the first picture when none is marked as the front). Nothing here decodes audio.
struct OwnSoundTags {
    bool isAudio = false;
    QString title;
    QByteArray picture;
    qint64 lengthMs = 0;
};

// Reads the file at path. A file TagLib cannot open or does not know reads as not audio.
OwnSoundTags readOwnSoundTags(const QString &path);
// Reads bytes held in memory; the format is told by their content.
OwnSoundTags readOwnSoundTagsFromBytes(const QByteArray &bytes);
