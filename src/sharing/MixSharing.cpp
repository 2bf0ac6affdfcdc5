// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MixSharing.h"

#include "platform/ShareService.h"
#include "platform/WholeFile.h"
#include "playback/SavedMixes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

// Carries mixes between the saved ones and the world outside. Bytes coming in reach open(),
// directly or by way of importFile(), and the mixes read from them wait in m_received until
// saveReceived() or dismissReceived() empties it. Going out, a saved mix becomes a link in
// copyLink() or part of a file in writeFile(). The waiting list, the taken count and the note
// share one signal, so whatever changes m_received or m_note must emit receivedChanged afterwards.
MixSharing::MixSharing(SavedMixes *saved, ShareService *share, CanPlay canPlay, QObject *parent)
    : QObject(parent)
    , m_saved(saved)
    , m_share(share)
    , m_canPlay(std::move(canPlay))
{
    // A mix saved or removed elsewhere changes which received names are taken.
    connect(m_saved, &SavedMixes::changed, this, [this] {
        if (!m_received.isEmpty())
            emit receivedChanged();
    });
}

QVariantList MixSharing::received() const
{
    QVariantList list;
    const QStringList taken = m_saved->names();
    for (const Mix &mix : m_received) {
        QStringList sounds;
        for (const MixLayer &layer : mix.layers)
            sounds.append(layer.name.isEmpty() ? layer.soundId : layer.name);
        // Until the catalogue is in, nothing is called missing; asking m_canPlay sooner could list
        // sounds that are merely not loaded yet.
        const QStringList missing = m_catalogueLoaded ? resolveMix(mix, m_canPlay).missing : QStringList();
        list.append(QVariantMap{{QStringLiteral("name"), mix.name},
                                {QStringLiteral("sounds"), sounds.join(QStringLiteral(", "))},
                                {QStringLiteral("missing"), missing.join(QStringLiteral(", "))},
                                {QStringLiteral("taken"), taken.contains(mix.name)}});
    }
    return list;
}

int MixSharing::takenCount() const
{
    const QStringList taken = m_saved->names();
    return int(std::count_if(m_received.begin(), m_received.end(),
                             [&taken](const Mix &mix) { return taken.contains(mix.name); }));
}

void MixSharing::open(QByteArrayView bytes)
{
    const SharedMix::Reading reading = SharedMix::read(bytes);
    m_received = reading.mixes;
    for (Mix &mix : m_received) {
        if (mix.name.isEmpty())
            mix.name = tr("Shared mix");
    }
    // A problem outranks the count: a file whose three entries are all broken has leftOut 3 and
    // NothingUsable, and only the problem's sentence is shown. Either way the mixes that waited
    // before are gone.
    if (reading.problem != SharedMix::Problem::None)
        m_note = SharedMix::problemSentence(reading.problem);
    else if (reading.leftOut > 0)
        m_note = tr("Some entries could not be read and were left out.");
    else
        m_note.clear();
    emit receivedChanged();
}

void MixSharing::setCatalogueLoaded()
{
    m_catalogueLoaded = true;
    if (!m_received.isEmpty())
        emit receivedChanged();
}

bool MixSharing::copyLink(const QString &name)
{
    const std::optional<Mix> mix = m_saved->mix(name);
    // An unknown name returns before setStatus(), so the sentence of the previous action stays.
    if (!mix)
        return false;
    const QVariantMap outcome = m_share->perform(ShareService::CopyActivity, {QVariant(SharedMix::linkFor(*mix))});
    const bool copied = outcome.value(QStringLiteral("completed")).toBool();
    setStatus(copied ? tr("Link copied.") : tr("The link could not be copied."));
    return copied;
}

bool MixSharing::exportMix(const QString &name, const QUrl &file)
{
    const std::optional<Mix> mix = m_saved->mix(name);
    return mix && writeFile(file, {*mix});
}

bool MixSharing::exportAll(const QUrl &file)
{
    const QList<Mix> mixes = m_saved->mixes();
    return !mixes.isEmpty() && writeFile(file, mixes);
}

bool MixSharing::writeFile(const QUrl &file, const QList<Mix> &mixes)
{
    // An address that is not a local file counts as a failed write and gets the same sentence.
    const bool written = file.isLocalFile() && replaceFileWhole(file.toLocalFile(), SharedMix::fileFor(mixes));
    setStatus(written ? tr("Exported.") : tr("The file could not be written."));
    return written;
}

void MixSharing::importFile(const QUrl &file)
{
    QString problem;
    const std::optional<QByteArray> bytes =
        file.isLocalFile() ? readBounded(file.toLocalFile(), &problem) : std::nullopt;
    if (bytes) {
        open(*bytes);
        return;
    }
    m_received.clear();
    m_note = problem.isEmpty() ? tr("The file could not be read.") : problem;
    emit receivedChanged();
}

std::optional<QByteArray> MixSharing::readBounded(const QString &path, QString *problem)
{
    // A pipe or a device would never end; a file larger than any file of mixes is not read.
    const QFileInfo info(path);
    QFile file(path);
    // The kind is tested before open(), since opening a pipe can block until something writes to
    // it.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem = tr("The file could not be read.");
        return std::nullopt;
    }
    // One byte past the limit is enough to tell: a file of exactly 2097152 bytes passes, while a
    // longer one gives 2097153 and is refused.
    QByteArray bytes = file.read(SharedMix::MaxFileBytes + 1);
    if (bytes.size() > SharedMix::MaxFileBytes) {
        *problem = SharedMix::problemSentence(SharedMix::Problem::TooLarge);
        return std::nullopt;
    }
    return bytes;
}

QString MixSharing::freeName(const QString &name) const
{
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The name is cut to leave room for the suffix: " (2)" takes 4 characters and " (10)"
        // takes 5, so the candidate stays within maxNameLength.
        const QString candidate = name.left(Mix::maxNameLength - suffix.size()) + suffix;
        if (!m_saved->mix(candidate))
            return candidate;
    }
}

int MixSharing::saveReceived(int takenNames)
{
    // Taken out first: each save below announces a change, and nothing is waiting any more.
    const QList<Mix> received = std::exchange(m_received, {});
    m_note.clear();
    emit receivedChanged();
    int saved = 0;
    for (Mix mix : received) {
        // Looked up anew for each mix, so names given earlier in this loop count: with "Rain"
        // saved, a received "Rain" becomes "Rain (2)", and a received "Rain (2)" after it becomes
        // "Rain (2) (2)".
        if (takenNames == KeepBoth && m_saved->mix(mix.name))
            mix.name = freeName(mix.name);
        if (m_saved->save(mix))
            ++saved;
    }
    setStatus(saved > 0 ? tr("Saved.") : tr("Nothing was saved."));
    return saved;
}

void MixSharing::dismissReceived()
{
    m_received.clear();
    m_note.clear();
    emit receivedChanged();
}

void MixSharing::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged();
}
