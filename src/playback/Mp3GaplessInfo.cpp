// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mp3GaplessInfo.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace {

constexpr qint64 id3HeaderBytes = 10;
// Room for the first frame (at most 2,881 bytes for Layer III) and some junk before it.
constexpr qint64 firstFrameRoom = 8192;
// A tag that claims more than this (a cover of many megabytes) is not read through.
constexpr qint64 largestTag = 16 * 1024 * 1024;

quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}
quint32 be24(const uchar *p)
{
    return quint32(p[0]) << 16 | quint32(p[1]) << 8 | p[2];
}
quint32 syncSafe(const uchar *p)
{
    return quint32(p[0] & 0x7f) << 21 | quint32(p[1] & 0x7f) << 14 | quint32(p[2] & 0x7f) << 7 | (p[3] & 0x7f);
}

const uchar *bytes(QByteArrayView view)
{
    return reinterpret_cast<const uchar *>(view.data());
}

// The whole ID3v2 tag's length, header and footer included; 0 when the head has none.
qint64 id3TagBytes(QByteArrayView head)
{
    if (head.size() < id3HeaderBytes || !head.startsWith("ID3") || uchar(head[3]) == 0xff)
        return 0;
    const uchar *p = bytes(head);
    const bool footer = p[5] & 0x10;
    return id3HeaderBytes + syncSafe(p + 6) + (footer ? id3HeaderBytes : 0);
}

QString decodeText(uchar encoding, QByteArrayView text)
{
    switch (encoding) {
    case 0:
        return QString::fromLatin1(text);
    case 1: {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::Default);
        return decoder.decode(text);
    }
    case 2: {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder.decode(text);
    }
    default:
        return QString::fromUtf8(text);
    }
}

// The comment's text when its description is "iTunSMPB".
std::optional<QString> smpbComment(QByteArrayView body)
{
    if (body.size() < 5)
        return std::nullopt;
    const uchar encoding = uchar(body[0]);
    const QByteArrayView rest = body.sliced(4); // encoding, then the language
    const bool wide = encoding == 1 || encoding == 2;
    qsizetype end = 0;
    if (wide) {
        while (end + 1 < rest.size() && (rest[end] != 0 || rest[end + 1] != 0))
            end += 2;
    } else {
        while (end < rest.size() && rest[end] != 0)
            ++end;
    }
    if (end >= rest.size())
        return std::nullopt;
    if (decodeText(encoding, rest.first(end)) != QLatin1String("iTunSMPB"))
        return std::nullopt;
    const qsizetype textStart = end + (wide ? 2 : 1);
    return decodeText(encoding, rest.sliced(std::min(textStart, rest.size())));
}

// " 00000000 00000210 000003F4 000000000003D8A0 ...": delay, padding, original length, in hex.
std::optional<Mp3GaplessInfo> fromSmpb(const QString &text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 4)
        return std::nullopt;
    bool okDelay = false, okLength = false;
    const qint64 delay = words[1].toLongLong(&okDelay, 16);
    const qint64 length = words[3].toLongLong(&okLength, 16);
    if (!okDelay || !okLength || delay < 0 || length <= 0)
        return std::nullopt;
    Mp3GaplessInfo info;
    info.leadingSamples = delay;
    info.originalSamples = length;
    return info;
}

std::optional<Mp3GaplessInfo> findSmpb(QByteArrayView tag)
{
    const uchar *p = bytes(tag);
    const int version = p[3];
    const uchar flags = p[5];
    if (flags & 0x80)
        return std::nullopt; // unsynchronised tags are rare and not worth undoing here
    const bool shortIds = version == 2;
    const int headerBytes = shortIds ? 6 : 10;
    qint64 at = id3HeaderBytes;
    if ((flags & 0x40) && !shortIds && tag.size() >= at + 4)
        at += version >= 4 ? syncSafe(p + at) : be32(p + at) + 4; // the extended header
    const QByteArrayView commentId = shortIds ? QByteArrayView("COM") : QByteArrayView("COMM");
    while (at + headerBytes <= tag.size()) {
        if (p[at] == 0)
            break; // padding
        const qint64 size = shortIds ? be24(p + at + 3) : version >= 4 ? syncSafe(p + at + 4) : be32(p + at + 4);
        const qint64 bodyAt = at + headerBytes;
        if (size <= 0 || bodyAt + size > tag.size())
            break;
        if (tag.sliced(at, commentId.size()) == commentId) {
            if (const auto text = smpbComment(tag.sliced(bodyAt, size)))
                return fromSmpb(*text);
        }
        at = bodyAt + size;
    }
    return std::nullopt;
}

struct FrameHeader {
    int sampleRate = 0;
    int samplesPerFrame = 0;
    int infoOffset = 0; // where a Xing/Info header would start, from the frame's start
};

std::optional<FrameHeader> layer3Header(const uchar *p)
{
    if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0)
        return std::nullopt;
    const int version = (p[1] >> 3) & 3; // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (p[1] >> 1) & 3;   // 1: Layer III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr int mpeg1Rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const bool mono = (p[3] >> 6) == 3;
    const bool crc = !(p[1] & 1);
    FrameHeader header;
    header.sampleRate = mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    header.samplesPerFrame = mpeg1 ? 1152 : 576;
    header.infoOffset = 4 + (crc ? 2 : 0) + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    return header;
}

struct InfoFrame {
    FrameHeader header;
    std::optional<Mp3GaplessInfo> lame; // from the LAME extension, when it records a delay
    QByteArray encoder;
};

// The first frame's Xing/Info header, with the LAME extension's delay and padding.
std::optional<InfoFrame> readInfoFrame(QByteArrayView head, qint64 from)
{
    const uchar *p = bytes(head);
    const qint64 last = std::min<qint64>(head.size() - 4, from + firstFrameRoom);
    for (qint64 at = from; at < last; ++at) {
        const auto header = layer3Header(p + at);
        if (!header)
            continue;
        InfoFrame frame{*header, std::nullopt, {}};
        // The first frame is the one: either it carries the info header or there is none.
        qint64 x = at + header->infoOffset;
        if (x + 8 > head.size())
            return frame;
        const QByteArrayView tag = head.sliced(x, 4);
        if (tag != QByteArrayView("Xing") && tag != QByteArrayView("Info"))
            return frame;
        const quint32 flags = be32(p + x + 4);
        x += 8;
        if (!(flags & 1) || x + 4 > head.size())
            return frame;
        const qint64 frames = be32(p + x);
        x += 4;
        x += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        // The extension: a 9-character encoder name, ..., then delay and padding (12 bits each)
        // 21 bytes from its start.
        if (x + 24 > head.size() || !std::isalnum(p[x]))
            return frame;
        frame.encoder = QByteArray(head.sliced(x, 9).data(), 9);
        frame.encoder.truncate(frame.encoder.indexOf('\0') < 0 ? 9 : frame.encoder.indexOf('\0'));
        const qint64 delay = (qint64(p[x + 21]) << 4) | (p[x + 22] >> 4);
        const qint64 padding = (qint64(p[x + 22] & 0x0f) << 8) | p[x + 23];
        const qint64 original = frames * header->samplesPerFrame - delay - padding;
        if ((delay == 0 && padding == 0) || frames == 0 || original <= 0)
            return frame;
        Mp3GaplessInfo info;
        info.leadingSamples = delay + Mp3GaplessInfo::decoderDelay;
        info.originalSamples = original;
        frame.lame = info;
        return frame;
    }
    return std::nullopt;
}

} // namespace

qint64 Mp3GaplessInfo::headBytesNeeded(QByteArrayView head)
{
    if (head.size() < id3HeaderBytes)
        return id3HeaderBytes + firstFrameRoom;
    return std::min(id3TagBytes(head), largestTag) + firstFrameRoom;
}

std::optional<Mp3GaplessInfo> Mp3GaplessInfo::read(QByteArrayView head)
{
    const qint64 tagBytes = id3TagBytes(head);
    std::optional<Mp3GaplessInfo> smpb;
    if (tagBytes > 0 && tagBytes <= head.size())
        smpb = findSmpb(head.first(tagBytes));
    const auto frame = readInfoFrame(head, std::min<qint64>(tagBytes, head.size()));
    if (!frame)
        return std::nullopt; // not MP3
    // The iTunes record is the one written for gapless playback; iTunes' own info frame has no
    // LAME figures to trust.
    std::optional<Mp3GaplessInfo> info = smpb ? smpb : frame->lame;
    if (info) {
        info->sampleRate = frame->header.sampleRate;
        info->encoder = frame->encoder;
    }
    return info;
}
