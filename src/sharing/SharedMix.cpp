// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SharedMix.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace SharedMix {
namespace {

// Writes mixes as links and files and reads such bytes back. read() bounds the size and picks
// readLink() or readFile() by the scheme; both parse with parseJson() and end in readMixes(),
// which converts, cleans and counts the entries. A refusal is a Reading with a problem and no
// mixes. The writers and the readers share these constants, so changing one changes what is
// accepted as well as what is written.
const QString FormatKey = QStringLiteral("format");
const QString FormatName = QStringLiteral("sonavia-mix");
const QString VersionKey = QStringLiteral("version");
const QString MixesKey = QStringLiteral("mixes");
constexpr QByteArrayView LinkStart = "sonavia:mix?";
// The URL alphabet has "-" and "_" for "+" and "/", and the padding is left off, so the data needs
// no escaping in an address and holds no "&" or "=" to confuse readLink().
constexpr auto Base64Options = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

bool unfitCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        // Unassigned means unknown to the Unicode tables of the Qt in use, so a character newer
        // than those is dropped too.
        return true;
    default:
        return false;
    }
}

bool fitSoundId(const QString &id)
{
    if (id.size() > MaxSoundIdLength)
        return false;
    const QList<uint> points = id.toUcs4();
    // An id with a bad character is refused, not cleaned: a cleaned id could name a different
    // sound.
    return std::none_of(points.begin(), points.end(), [](uint c) { return QChar::isSpace(c) || unfitCharacter(c); });
}

// A mix as it came, made safe to show and to play: names cleared, layers whose id could be no
// sound's dropped, a sound given twice kept once.
std::optional<Mix> cleanMix(Mix mix)
{
    // Cut first, so that cleaning never walks a huge name; cleaning does not lengthen the text, so
    // the limit still holds afterwards.
    mix.name = cleanText(mix.name.left(Mix::maxNameLength));
    QList<MixLayer> layers;
    QSet<QString> seen;
    for (MixLayer &layer : mix.layers) {
        if (!fitSoundId(layer.soundId) || seen.contains(layer.soundId))
            continue;
        seen.insert(layer.soundId);
        layer.name = cleanText(layer.name.left(Mix::maxNameLength));
        layers.append(layer);
    }
    if (layers.isEmpty())
        return std::nullopt;
    mix.layers = layers;
    return mix;
}

// The version's place in a document: absent or not a whole number reads as damaged.
Problem versionProblem(const QJsonValue &version)
{
    // toInt(-1) gives -1 for anything but a whole number that fits an int, so 1.5 fails the
    // comparison. A version of -1 passes it and is caught, like 0, by the last test.
    if (!version.isDouble() || version.toDouble() != double(version.toInt(-1)) || version.toInt() < 1)
        return Problem::Damaged;
    return version.toInt() > FormatVersion ? Problem::Newer : Problem::None;
}

std::optional<QJsonDocument> parseJson(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document;
}

// The mixes of a parsed document; entries that are not a whole mix are counted as left out.
Reading readMixes(const QJsonArray &entries, bool needsName)
{
    Reading reading;
    QSet<QString> names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The limit counts mixes kept, not entries seen. If the first 1000 of 1200 entries are
        // good, the loop stops at i = 1000 and adds the other 200 to leftOut unread.
        if (reading.mixes.size() == MaxMixes) {
            reading.leftOut += int(entries.size() - i);
            break;
        }
        std::optional<Mix> mix = mixFromJson(entries.at(i), needsName);
        if (mix)
            mix = cleanMix(*mix);
        // Names are compared after cleaning, so "Rain" and "Rain " clash and the first one wins. A
        // file's mix whose name cleans away to nothing is left out; a link's mix may stay
        // nameless.
        if (!mix || (needsName && mix->name.isEmpty()) || (!mix->name.isEmpty() && names.contains(mix->name))) {
            ++reading.leftOut;
            continue;
        }
        names.insert(mix->name);
        reading.mixes.append(*mix);
    }
    if (reading.mixes.isEmpty())
        reading.problem = Problem::NothingUsable;
    return reading;
}

Reading readLink(QByteArrayView link)
{
    if (link.size() > MaxLinkLength)
        return {Problem::TooLarge};
    if (!link.startsWith(LinkStart))
        return {Problem::NotOurs};
    QByteArray version;
    QByteArray data;
    // Unknown parameters are for later versions; the first of each known one counts.
    for (const QByteArray &pair : link.sliced(LinkStart.size()).toByteArray().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // Without "=" the index is -1 and the key becomes empty, which matches neither parameter,
        // so the pair is skipped.
        const QByteArray key = pair.first(qMax<qsizetype>(equals, 0));
        if (key == "v" && version.isNull())
            version = pair.sliced(equals + 1);
        else if (key == "d" && data.isNull())
            data = pair.sliced(equals + 1);
    }
    bool numeric = false;
    const int number = version.toInt(&numeric);
    if (!numeric || number < 1)
        return {Problem::Damaged};
    // Decided before the data is touched: a newer version may encode it differently, and should
    // read as newer, not damaged.
    if (number > FormatVersion)
        return {Problem::Newer};
    // Without the abort option Qt skips characters outside the alphabet and would decode a garbled
    // link to something else.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(data, Base64Options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {Problem::Damaged};
    const std::optional<QJsonDocument> document = parseJson(decoded.decoded);
    if (!document)
        return {Problem::Damaged};
    Reading reading = readMixes(QJsonArray{document->object()}, false);
    return reading;
}

Reading readFile(QByteArrayView bytes)
{
    if (bytes.size() > MaxFileBytes)
        return {Problem::TooLarge};
    const std::optional<QJsonDocument> document = parseJson(bytes);
    // Text that opens like a JSON object is taken for a broken mix file; other bytes, such as a
    // picture, are simply not ours.
    if (!document)
        return {bytes.trimmed().startsWith("{") ? Problem::Damaged : Problem::NotOurs};
    const QJsonObject object = document->object();
    if (object.value(FormatKey).toString() != FormatName)
        return {Problem::NotOurs};
    if (const Problem problem = versionProblem(object.value(VersionKey)); problem != Problem::None)
        return {problem};
    return readMixes(object.value(MixesKey).toArray(), true);
}

} // namespace

QString cleanText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        // Spaces are tested first because tabs and line breaks are control characters as well:
        // "Rain", a line break and "Wind" must give "Rain Wind", not "RainWind".
        if (QChar::isSpace(c))
            clean.append(QLatin1Char(' '));
        else if (!unfitCharacter(c))
            clean.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    }
    // Comes last, since dropping a zero-width character from between two spaces leaves them side
    // by side.
    return clean.simplified();
}

QString linkFor(const Mix &mix)
{
    const QByteArray json = QJsonDocument(mixToJson(mix)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(LinkStart) + QStringLiteral("v=%1&d=").arg(FormatVersion) +
           QString::fromLatin1(json.toBase64(Base64Options));
}

QByteArray fileFor(const QList<Mix> &mixes)
{
    QJsonArray entries;
    for (const Mix &mix : mixes)
        entries.append(mixToJson(mix));
    // The keys come out sorted, so "format" leads the file.
    return QJsonDocument(QJsonObject{{FormatKey, FormatName}, {VersionKey, FormatVersion}, {MixesKey, entries}})
        .toJson(QJsonDocument::Indented);
}

Reading read(QByteArrayView bytes)
{
    // Before trimming, which would copy nothing but still walk megabytes of white space.
    if (bytes.size() > MaxFileBytes)
        return {Problem::TooLarge};
    const QByteArrayView trimmed = bytes.trimmed();
    if (trimmed.startsWith(QByteArrayView(Scheme)) && trimmed.sliced(qstrlen(Scheme)).startsWith(":"))
        return readLink(trimmed);
    return readFile(bytes);
}

QString problemSentence(Problem problem)
{
    // There is no default case, so compilers that check switches can point out a Problem added
    // without a sentence.
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::TooLarge:
        return QCoreApplication::translate("SharedMix", "This is too large to be a shared mix.");
    case Problem::NotOurs:
        return QCoreApplication::translate("SharedMix", "This is not a Sonavia mix.");
    case Problem::Newer:
        return QCoreApplication::translate("SharedMix", "This mix was made by a newer version of Sonavia.");
    case Problem::Damaged:
        return QCoreApplication::translate("SharedMix", "This mix is damaged and cannot be read.");
    case Problem::NothingUsable:
        return QCoreApplication::translate("SharedMix", "This holds no mix that Sonavia can play.");
    }
    return {};
}

} // namespace SharedMix
