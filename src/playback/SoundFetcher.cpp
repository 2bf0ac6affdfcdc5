// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFetcher.h"

#include "ContentRange.h"

#include "platform/LogCategories.h"
#include "playback/LoggedUrl.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A folder for the sounds' bytes; the system's temporary folder when the cache has none.
QString soundsFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString folder = cache + QStringLiteral("/sounds");
    if (!cache.isEmpty() && QDir().mkpath(folder))
        return folder;
    return QDir::tempPath();
}

} // namespace

SoundFetcher::SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, QObject *parent)
    : SoundFetcher(std::move(url), clock, network, Limits{}, parent)
{
}

SoundFetcher::SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, Limits limits, QObject *parent)
    : SoundFetcher(std::move(url), clock, network, limits, nullptr, {}, parent)
{
}

SoundFetcher::SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, Limits limits, SoundCache *cache,
                           SoundCache::Validators conditional, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_clock(clock)
    , m_limits(limits)
    , m_network(&network)
    , m_cache(cache)
    , m_conditional(std::move(conditional))
{
    // The name comes from a hash or a fixed word, never from the address. A cache folder that
    // cannot be written still lets the sound play, from a file that is not kept.
    const bool opened = (m_cache && QDir().mkpath(m_cache->folder()) && openFile(m_cache->pathFor(m_url))) ||
                        openFile(soundsFolder() + QStringLiteral("/unkept"));
    if (!opened) {
        qCInfo(lcFetch, "Cannot keep %s: %s", qPrintable(loggedUrl(m_url)), qPrintable(m_file.errorString()));
        QMetaObject::invokeMethod(this, &SoundFetcher::complete, Qt::QueuedConnection);
        return;
    }
    request();
}

bool SoundFetcher::openFile(const QString &target)
{
    m_file.setFileName(target);
    // Never written in place: a kept name only ever holds a whole sound.
    m_file.setDirectWriteFallback(false);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A descriptor of our own keeps the bytes readable after the name is given, or if it never is.
    m_reader.setFileName(QStringLiteral("/proc/self/fd/%1").arg(m_file.handle()));
    if (m_reader.open(QIODevice::ReadOnly))
        return true;
    m_file.cancelWriting();
    m_file.commit(); // cancelled: this only closes the file and lets it go
    return false;
}
SoundFetcher::~SoundFetcher()
{
    // Aborting sends finished at once: disconnected first, it cannot reach a fetcher being
    // destroyed (which would count a lost connection and arm a retry on a clock that may be gone).
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        // The manager is the app's and outlives this fetch: its reply goes with it.
        delete m_reply;
    }
}

QString SoundFetcher::filePath() const
{
    return m_reader.isOpen() ? QStringLiteral("/proc/self/fd/%1").arg(m_reader.handle()) : QString();
}

void SoundFetcher::request()
{
    QNetworkRequest request = soundRequest(m_url, m_limits.transferTimeoutMs, m_arrived, m_validator);
    if (m_arrived == 0 && !m_conditional.isEmpty()) {
        if (!m_conditional.etag.isEmpty())
            request.setRawHeader("If-None-Match", m_conditional.etag);
        if (!m_conditional.lastModified.isEmpty())
            request.setRawHeader("If-Modified-Since", m_conditional.lastModified);
    }
    m_skip = -1;
    m_progressAtRequest = m_arrived;
    m_reply = m_network->get(request);
    // Qt reads the socket on a thread of its own and would buffer a whole fast body before the
    // file gets it; the heap it grows stays with the process.
    m_reply->setReadBufferSize(256 * 1024);
    connect(m_reply, &QNetworkReply::readyRead, this, &SoundFetcher::readReply);
    connect(m_reply, &QNetworkReply::finished, this, &SoundFetcher::replyFinished);
}

bool SoundFetcher::acceptHeaders()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 206) {
        qint64 first = 0, total = -1;
        if (!parseContentRange(m_reply->rawHeader("Content-Range"), first, total) || first > m_arrived)
            return false;
        m_skip = m_arrived - first;
        if (total >= 0)
            m_total = total;
        return true;
    }
    if (status == 304 && m_arrived == 0 && !m_conditional.isEmpty()) {
        m_unchanged = true;
        return false;
    }
    if (status != 200)
        return false;
    // The whole body, from its first byte: what is already kept is skipped.
    m_skip = m_arrived;
    const SoundCache::Validators answered{m_reply->rawHeader("ETag"), m_reply->rawHeader("Last-Modified")};
    if (m_arrived == 0) {
        m_answered = answered;
        m_validator = answered.etag;
        if (m_validator.isEmpty() || m_validator.startsWith("W/"))
            m_validator = answered.lastModified;
    } else if (answered.isEmpty() || answered.etag != m_answered.etag ||
               answered.lastModified != m_answered.lastModified) {
        // Played as it comes, but a head of one version and a tail of another is no sound to keep.
        m_spliced = true;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && !m_reply->hasRawHeader("Content-Encoding"))
        m_total = length.toLongLong();
    return true;
}

void SoundFetcher::readReply()
{
    if (m_skip < 0 && !acceptHeaders())
        return; // an error status or an answer that does not fit: told when the reply ends
    const QByteArray data = m_reply->readAll();
    const qint64 skipped = std::min<qint64>(m_skip, data.size());
    m_skip -= skipped;
    keep(data.constData() + skipped, data.size() - skipped);
}

void SoundFetcher::keep(const char *data, qint64 length)
{
    if (length <= 0 || m_complete)
        return;
    const qint64 room = m_limits.maxBytes - m_arrived;
    const qint64 kept = std::min(length, room);
    if (m_file.write(data, kept) != kept || !m_file.flush()) {
        qCInfo(lcFetch, "Cannot keep %s: %s", qPrintable(loggedUrl(m_url)), qPrintable(m_file.errorString()));
        complete();
        return;
    }
    m_arrived += kept;
    emit arrived();
    if (kept < length) {
        qCInfo(lcFetch, "%s is longer than %lld bytes: the rest is left out", qPrintable(loggedUrl(m_url)),
               m_limits.maxBytes);
        complete();
    }
}

void SoundFetcher::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_complete)
        return;
    reply->deleteLater();
    m_reply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool answered = status.isValid();
    const bool accepted = m_skip >= 0;
    const bool short_ = m_total >= 0 && m_arrived < m_total;
    if (m_cache && (answered || m_arrived > 0))
        m_cache->reportFetchAnswered();
    if (status.toInt() == 304 && m_arrived == 0 && !m_conditional.isEmpty())
        m_unchanged = true;
    if (m_unchanged) {
        complete();
        return;
    }
    if (reply->error() == QNetworkReply::NoError && accepted && !short_) {
        m_whole = m_arrived > 0;
        complete();
        return;
    }
    if (m_cache && !answered && m_arrived == 0)
        m_cache->reportFetchUnanswered();
    if (m_arrived == 0) {
        // Nothing arrived: no server, an error status, not what was asked for.
        qCInfo(lcFetch, "Fetching %s failed: %s", qPrintable(loggedUrl(m_url)),
               qPrintable(reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                   : QStringLiteral("status %1").arg(status.toInt())));
        complete();
        return;
    }
    if (answered && !accepted && status.toInt() >= 400 && status.toInt() < 500) {
        // The server will not give the rest (416: there is none); what arrived is the sound.
        complete();
        return;
    }
    connectionLost(reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                            : QStringLiteral("the body ended early"),
                   answered);
}

void SoundFetcher::connectionLost(const QString &reason, bool answered)
{
    const bool progress = m_arrived > m_progressAtRequest;
    if (progress) {
        m_fruitless = 0;
        m_unanswered = 0;
        m_lossTold = false;
    } else if (answered) {
        ++m_fruitless;
    } else {
        ++m_unanswered;
    }
    if (!m_lossTold) {
        qCInfo(lcFetch, "Connection for %s lost after %lld bytes (%s): resuming", qPrintable(loggedUrl(m_url)),
               m_arrived, qPrintable(reason));
        m_lossTold = true; // one line per loss, not one per try
    }
    if (m_fruitless >= m_limits.fruitlessAnswers || m_unanswered >= m_limits.unansweredTries) {
        qCDebug(lcFetch, "%s: giving up, %lld bytes kept", qPrintable(loggedUrl(m_url)), m_arrived);
        complete();
        return;
    }
    const int tries = std::max(0, m_fruitless + m_unanswered - 1);
    const auto delay = std::min(m_limits.longestRetry, m_limits.firstRetry * (1 << std::min(tries, 10)));
    m_retry = m_clock.singleShot(delay, [this] {
        ++m_resumes;
        request();
    });
}

void SoundFetcher::complete()
{
    if (m_complete)
        return;
    m_complete = true;
    m_retry.cancel();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_whole && !m_spliced && m_cache)
        keepInCache();
    emit completed();
}

void SoundFetcher::keepInCache()
{
    // The file was opened in the cache folder only if it could be; a fallback file stays unnamed.
    if (!m_file.isOpen() || m_file.fileName() != m_cache->pathFor(m_url))
        return;
    if (!m_file.commit()) {
        qCInfo(lcFetch, "Cannot keep %s: %s", qPrintable(loggedUrl(m_url)), qPrintable(m_file.errorString()));
        return;
    }
    m_kept = m_cache->recordKept(m_url, m_answered);
}
