// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnSoundTags.h"

#include <QFile>

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

namespace {

// Pictures larger than this are left out: a cover is shown a few hundred pixels wide, and a
// tag claiming more is either a mistake or an attempt to make the app hold it.
constexpr unsigned MaxPictureBytes = 16 * 1024 * 1024;

// Copies the picture out of TagLib's buffer, so the result stays valid after the file object is
// gone. Exactly 16777216 bytes still pass and one more gives an empty array; the limit also keeps
// the size within an int for the cast.
QByteArray bytesOf(const TagLib::ByteVector &data)
{
    if (data.isEmpty() || data.size() > MaxPictureBytes)
        return {};
    return QByteArray(data.data(), int(data.size()));
}

QByteArray pictureOf(TagLib::ID3v2::Tag *tag)
{
    if (!tag)
        return {};
    QByteArray any;
    // A picture marked as front cover ends the search at once; until then the first one with
    // usable bytes is held in reserve. With a back cover followed by a front cover the front wins;
    // with a back cover and an artist photo the back cover is returned.
    for (TagLib::ID3v2::Frame *frame : tag->frameList("APIC")) {
        auto *picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(frame);
        // The frame list is typed by the base class, so a frame that is not an attached picture is
        // skipped rather than cast blindly.
        if (!picture)
            continue;
        if (picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover)
            return bytesOf(picture->picture());
        if (any.isEmpty())
            any = bytesOf(picture->picture());
    }
    return any;
}

// Same choice as for ID3v2 frames, shared by FLAC picture blocks and Xiph comments, which both
// hold their pictures as this type.
QByteArray pictureOf(const TagLib::List<TagLib::FLAC::Picture *> &pictures)
{
    QByteArray any;
    for (TagLib::FLAC::Picture *picture : pictures) {
        if (picture->type() == TagLib::FLAC::Picture::FrontCover)
            return bytesOf(picture->data());
        if (any.isEmpty())
            any = bytesOf(picture->data());
    }
    return any;
}

QByteArray pictureOf(TagLib::Ogg::XiphComment *comment)
{
    return comment ? pictureOf(comment->pictureList()) : QByteArray();
}

QByteArray pictureOf(TagLib::MP4::Tag *tag)
{
    if (!tag || !tag->contains("covr"))
        return {};
    // MP4 cover items carry no front or back marking, so the first one stands for the cover.
    const TagLib::MP4::CoverArtList covers = tag->item("covr").toCoverArtList();
    return covers.isEmpty() ? QByteArray() : bytesOf(covers.front().data());
}

// Finds the concrete format by casting, then hands its tag to the overload for that tag type. A
// format not listed here yields no picture but can still count as audio.
QByteArray pictureOf(TagLib::File *file)
{
    if (auto *mpeg = dynamic_cast<TagLib::MPEG::File *>(file))
        return mpeg->hasID3v2Tag() ? pictureOf(mpeg->ID3v2Tag()) : QByteArray();
    if (auto *flac = dynamic_cast<TagLib::FLAC::File *>(file)) {
        const QByteArray own = pictureOf(flac->pictureList());
        // The FLAC file's own picture blocks come first; the Xiph comment is consulted only when
        // they gave nothing.
        return own.isEmpty() && flac->hasXiphComment() ? pictureOf(flac->xiphComment()) : own;
    }
    if (auto *vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File *>(file))
        return pictureOf(vorbis->tag());
    if (auto *opus = dynamic_cast<TagLib::Ogg::Opus::File *>(file))
        return pictureOf(opus->tag());
    if (auto *mp4 = dynamic_cast<TagLib::MP4::File *>(file))
        return pictureOf(mp4->tag());
    if (auto *wav = dynamic_cast<TagLib::RIFF::WAV::File *>(file))
        return wav->hasID3v2Tag() ? pictureOf(wav->ID3v2Tag()) : QByteArray();
    if (auto *aiff = dynamic_cast<TagLib::RIFF::AIFF::File *>(file))
        return aiff->hasID3v2Tag() ? pictureOf(aiff->tag()) : QByteArray();
    return {};
}

OwnSoundTags tagsOf(const TagLib::FileRef &ref)
{
    OwnSoundTags tags;
    // The null test must come first, since the later ones go through the file. Each early return
    // leaves the defaults, with isAudio false, which the probe turns into a NotAudio verdict.
    if (ref.isNull() || !ref.file()->isValid() || !ref.audioProperties())
        return tags;
    const TagLib::AudioProperties *audio = ref.audioProperties();
    // A format TagLib knows but with no channels or rate is not something a decoder can play.
    if (audio->channels() <= 0 || audio->sampleRate() <= 0)
        return tags;
    tags.isAudio = true;
    tags.lengthMs = audio->lengthInMilliseconds();
    if (const TagLib::Tag *tag = ref.tag())
        tags.title = QString::fromStdWString(tag->title().toWString()).trimmed();
    // Title and picture are both copied while the reference still holds the file open, because the
    // tag objects belong to that file.
    tags.picture = pictureOf(ref.file());
    return tags;
}

} // namespace

OwnSoundTags readOwnSoundTags(const QString &path)
{
    // TagLib takes a path in the file system's encoding; QFile::encodeName gives the same bytes
    // the file was found by, whatever characters its name holds.
    const QByteArray encoded = QFile::encodeName(path);
    // The true asks for audio properties; without them tagsOf would report every file as not
    // audio. Fast favours speed over an exact length.
    const TagLib::FileRef ref(encoded.constData(), true, TagLib::AudioProperties::Fast);
    return tagsOf(ref);
}

OwnSoundTags readOwnSoundTagsFromBytes(const QByteArray &bytes)
{
    // The reference uses the stream without owning it, so the stream is declared first and
    // therefore destroyed last.
    TagLib::ByteVectorStream stream(TagLib::ByteVector(bytes.constData(), unsigned(bytes.size())));
    const TagLib::FileRef ref(&stream, true, TagLib::AudioProperties::Fast);
    return tagsOf(ref);
}
