// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mp4GaplessInfo.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Boxes nest a few levels deep (moov/udta/meta/ilst/----/data); anything deeper or longer is not
// what this looks for, and a file crafted to loop or to nest without end is read no further.
constexpr int MaxDepth = 8;
constexpr int MaxBoxesPerLevel = 4096;
constexpr qint64 MaxTextBytes = 1024;
// A sound track's timescale is its sample rate; beyond this it is no rate a decoder puts out, and
// past 2^31 it would not even fit the int the loop counts in.
constexpr quint32 MaxSampleRate = 768000;

struct Box {
    QByteArray type;
    qint64 start = 0; // where its content begins
    qint64 end = 0;   // where it ends
};

struct Found {
    bool movie = false;
    bool editList = false;
    quint32 soundTimescale = 0;
    QByteArray smpb;
};

bool readBox(QIODevice *file, qint64 at, qint64 limit, Box &box)
{
    if (limit - at < 8 || !file->seek(at))
        return false;
    const QByteArray header = file->read(8);
    if (header.size() != 8)
        return false;
    quint64 size = qFromBigEndian<quint32>(header.constData());
    box.type = header.mid(4, 4);
    box.start = at + 8;
    if (size == 1) {
        const QByteArray large = file->read(8);
        if (large.size() != 8)
            return false;
        size = qFromBigEndian<quint64>(large.constData());
        box.start += 8;
    } else if (size == 0) {
        size = quint64(limit - at);
    }
    if (size < quint64(box.start - at) || size > quint64(limit - at))
        return false;
    box.end = at + qint64(size);
    return true;
}

QByteArray readContent(QIODevice *file, const Box &box, qint64 skip)
{
    const qint64 length = box.end - box.start - skip;
    if (length <= 0 || length > MaxTextBytes || !file->seek(box.start + skip))
        return {};
    return file->read(length);
}

// One "----" item of the iTunes list: its "name" and "data" children.
void readFreeform(QIODevice *file, const Box &item, Found &found)
{
    QByteArray name;
    QByteArray data;
    qint64 at = item.start;
    Box child;
    for (int n = 0; n < MaxBoxesPerLevel && readBox(file, at, item.end, child); ++n, at = child.end) {
        if (child.type == "name")
            name = readContent(file, child, 4); // version and flags
        else if (child.type == "data")
            data = readContent(file, child, 8); // type and locale
    }
    if (name == "iTunSMPB")
        found.smpb = data;
}

// The media header's timescale: the track's samples a second, for sound.
quint32 timescaleOf(QIODevice *file, const Box &mdhd)
{
    const QByteArray head = readContent(file, mdhd, 0);
    if (head.isEmpty())
        return 0;
    // Version 1 has 64-bit times: the timescale follows 4 bytes of version and flags and two
    // times of 8 (or 4) bytes each.
    const qsizetype offset = head.at(0) == 1 ? 20 : 12;
    return head.size() >= offset + 4 ? qFromBigEndian<quint32>(head.constData() + offset) : 0;
}

void walk(QIODevice *file, qint64 from, qint64 to, int depth, Found &found);

void walkTrack(QIODevice *file, const Box &trak, int depth, Found &found)
{
    // A track is the sound's when its handler says "soun"; its edit list and timescale count.
    bool sound = false;
    bool editList = false;
    quint32 timescale = 0;
    const auto visit = [&](const auto &self, qint64 from, qint64 to, int level) -> void {
        Box box;
        qint64 at = from;
        for (int n = 0; n < MaxBoxesPerLevel && level < MaxDepth && readBox(file, at, to, box); ++n, at = box.end) {
            if (box.type == "edts" || box.type == "mdia")
                self(self, box.start, box.end, level + 1);
            else if (box.type == "elst")
                editList = true;
            else if (box.type == "mdhd")
                timescale = timescaleOf(file, box);
            else if (box.type == "hdlr")
                sound = readContent(file, box, 0).mid(8, 4) == "soun";
        }
    };
    visit(visit, trak.start, trak.end, depth + 1);
    if (sound) {
        found.editList = found.editList || editList;
        found.soundTimescale = timescale;
    }
}

void walk(QIODevice *file, qint64 from, qint64 to, int depth, Found &found)
{
    if (depth >= MaxDepth)
        return;
    Box box;
    qint64 at = from;
    for (int n = 0; n < MaxBoxesPerLevel && readBox(file, at, to, box); ++n, at = box.end) {
        if (box.type == "moov") {
            found.movie = true;
            walk(file, box.start, box.end, depth + 1, found);
        } else if (box.type == "trak") {
            walkTrack(file, box, depth, found);
        } else if (box.type == "udta" || box.type == "ilst") {
            walk(file, box.start, box.end, depth + 1, found);
        } else if (box.type == "meta") {
            walk(file, box.start + 4, box.end, depth + 1, found); // a full box: version and flags first
        } else if (box.type == "----") {
            readFreeform(file, box, found);
        }
    }
}

} // namespace

std::optional<Mp3GaplessInfo> readMp4GaplessInfo(QIODevice *file)
{
    if (!file || file->isSequential())
        return std::nullopt;
    const qint64 position = file->pos();
    Found found;
    walk(file, 0, file->size(), 0, found);
    file->seek(position);
    if (!found.movie || found.editList || found.smpb.isEmpty() || found.soundTimescale == 0 ||
        found.soundTimescale > MaxSampleRate)
        return std::nullopt;
    // " 00000000 00000840 000001CA 00000000003F31F6 ...": priming, padding, original length.
    const QList<QByteArray> fields = found.smpb.simplified().split(' ');
    if (fields.size() < 4)
        return std::nullopt;
    bool primingOk = false;
    bool lengthOk = false;
    const qint64 priming = fields.at(1).toLongLong(&primingOk, 16);
    const qint64 length = fields.at(3).toLongLong(&lengthOk, 16);
    if (!primingOk || !lengthOk || priming < 0 || length <= 0)
        return std::nullopt;
    Mp3GaplessInfo info;
    info.leadingSamples = priming;
    info.originalSamples = length;
    info.sampleRate = int(found.soundTimescale);
    info.encoder = "iTunSMPB";
    return info;
}
