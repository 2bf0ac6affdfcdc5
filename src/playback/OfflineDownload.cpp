// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OfflineDownload.h"

#include "ContentRange.h"

#include "platform/LogCategories.h"
#include "platform/WholeFile.h"
#include "playback/LoggedUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {

// What If-Range may carry: a strong ETag, else the date (a weak ETag cannot name a byte range).
QByteArray rangeValidator(const SoundCache::Validators &validators)
{
    if (!validators.etag.isEmpty() && !validators.etag.startsWith("W/"))
        return validators.etag;
    return validators.lastModified;
}

SoundCache::Validators validatorsOf(const QNetworkReply *reply)
{
    return {reply->rawHeader("ETag"), reply->rawHeader("Last-Modified")};
}

} // namespace

OfflineDownload::OfflineDownload(QUrl address, SoundCache &cache, Clock &clock, QNetworkAccessManager &network,
                                 QObject *parent)
    : OfflineDownload(std::move(address), cache, clock, network, Limits{}, parent)
{
}

OfflineDownload::OfflineDownload(QUrl address, SoundCache &cache, Clock &clock, QNetworkAccessManager &network,
                                 Limits limits, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_cache(cache)
    , m_clock(clock)
    , m_network(network)
    , m_limits(limits)
{
    // Begins from the event loop, so whoever made it hears of a copy already kept.
    QMetaObject::invokeMethod(this, &OfflineDownload::begin, Qt::QueuedConnection);
}

OfflineDownload::~OfflineDownload()
{
    // What arrived stays on disk for the next run; the reply goes with the download.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void OfflineDownload::begin()
{
    if (m_cache.isKept(m_address)) {
        finish(true);
        return;
    }
    m_file.setFileName(m_cache.partialPathFor(m_address));
    if (!QDir().mkpath(m_cache.folder()) || !m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCInfo(lcFetch, "Cannot keep %s offline: %s", qPrintable(loggedUrl(m_address)),
               qPrintable(m_file.errorString()));
        finish(false);
        return;
    }
    // What an earlier run learnt of the bytes it left; with nothing known they cannot be resumed.
    QFile info(m_cache.partialInfoPathFor(m_address));
    const QJsonObject known = info.open(QIODevice::ReadOnly) && info.size() < 64 * 1024
                                  ? QJsonDocument::fromJson(info.readAll()).object()
                                  : QJsonObject();
    m_validators = {known.value(QLatin1String("etag")).toString().toLatin1(),
                    known.value(QLatin1String("lastModified")).toString().toLatin1()};
    m_total = known.value(QLatin1String("total")).toInteger(-1);
    m_arrived = m_file.size();
    if (rangeValidator(m_validators).isEmpty() || (m_total >= 0 && m_arrived > m_total)) {
        m_file.resize(0);
        m_arrived = 0;
        m_total = -1;
    }
    if (m_arrived > 0)
        emit progressed();
    request();
}

void OfflineDownload::request()
{
    if (m_arrived > 0)
        ++m_rangeRequests;
    const QNetworkRequest request =
        soundRequest(m_address, m_limits.transferTimeoutMs, m_arrived, rangeValidator(m_validators));
    m_accepted = false;
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(256 * 1024);
    const qint64 arrivedAtRequest = m_arrived;
    connect(m_reply, &QNetworkReply::readyRead, this, &OfflineDownload::readReply);
    connect(m_reply, &QNetworkReply::finished, this, [this, arrivedAtRequest] {
        if (m_arrived > arrivedAtRequest)
            m_tries = 0; // it moved on: the next loss is tried again soon
        replyFinished();
    });
}

bool OfflineDownload::acceptHeaders()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const SoundCache::Validators answered = validatorsOf(m_reply);
    if (status == 206) {
        qint64 first = 0, total = -1;
        // The rest of the same version, or nothing: a server that ignored If-Range is caught here.
        const bool sameVersion = rangeValidator(answered) == rangeValidator(m_validators);
        if (!parseContentRange(m_reply->rawHeader("Content-Range"), first, total) || first != m_arrived ||
            !sameVersion) {
            restartFromScratch();
            return false;
        }
        if (total >= 0)
            m_total = total;
        return true;
    }
    if (status == 416) {
        restartFromScratch();
        return false;
    }
    if (status != 200)
        return false;
    // The whole body: another version, or a server that does not resume.
    if (m_arrived > 0) {
        qCInfo(lcFetch, "%s changed or cannot be resumed: downloaded again from the start",
               qPrintable(loggedUrl(m_address)));
        ++m_restarts;
        m_file.resize(0);
        m_arrived = 0;
    }
    m_validators = answered;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_total = length.isValid() && !m_reply->hasRawHeader("Content-Encoding") ? length.toLongLong() : -1;
    writeInfo();
    return true;
}

void OfflineDownload::writeInfo()
{
    const QJsonObject info{{QLatin1String("etag"), QString::fromLatin1(m_validators.etag)},
                           {QLatin1String("lastModified"), QString::fromLatin1(m_validators.lastModified)},
                           {QLatin1String("total"), m_total}};
    // Without it the bytes are only not resumed after a quit; the download goes on.
    replaceFileWhole(m_cache.partialInfoPathFor(m_address), QJsonDocument(info).toJson(QJsonDocument::Compact));
}

void OfflineDownload::readReply()
{
    if (!m_accepted) {
        if (!acceptHeaders())
            return;
        m_accepted = true;
    }
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    if (m_arrived + data.size() > m_limits.maxBytes) {
        qCInfo(lcFetch, "%s is longer than %lld bytes: not kept", qPrintable(loggedUrl(m_address)), m_limits.maxBytes);
        finish(false);
        return;
    }
    if (!write(data)) {
        qCInfo(lcFetch, "Cannot keep %s offline: %s", qPrintable(loggedUrl(m_address)),
               qPrintable(m_file.errorString()));
        finish(false);
        return;
    }
    emit progressed();
}

bool OfflineDownload::write(const QByteArray &bytes)
{
    // Unflushed bytes would be counted as arrived and lost by a crash: each block goes to the disk.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        return false;
    m_arrived += bytes.size();
    return true;
}

void OfflineDownload::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_done || m_failed)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusCode.toInt();
    // What the app shows of the network follows every request, this one's too.
    if (statusCode.isValid())
        m_cache.reportFetchAnswered();
    else
        m_cache.reportFetchUnanswered();
    if (m_accepted && reply->error() == QNetworkReply::NoError && (m_total < 0 || m_arrived == m_total)) {
        m_file.close();
        finish(m_cache.adoptPartial(m_address, m_validators));
        return;
    }
    if (!m_accepted && status >= 400 && status < 500) {
        qCInfo(lcFetch, "Cannot keep %s offline: status %d", qPrintable(loggedUrl(m_address)), status);
        finish(false);
        return;
    }
    retryLater();
}

void OfflineDownload::retryLater()
{
    const auto delay = std::min(m_limits.longestRetry, m_limits.firstRetry * (1 << std::min(m_tries, 10)));
    ++m_tries;
    m_retry = m_clock.singleShot(delay, [this] { request(); });
}

void OfflineDownload::resumeNow()
{
    if (!m_retry.isActive())
        return;
    m_retry.cancel();
    m_tries = 0;
    request();
}

void OfflineDownload::restartFromScratch()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (++m_restarts > 3) {
        finish(false); // a server that never gives one version whole
        return;
    }
    qCInfo(lcFetch, "%s changed since part of it was kept: downloaded again from the start",
           qPrintable(loggedUrl(m_address)));
    m_file.resize(0);
    m_arrived = 0;
    m_total = -1;
    m_validators = {};
    QFile::remove(m_cache.partialInfoPathFor(m_address));
    emit progressed();
    QMetaObject::invokeMethod(this, &OfflineDownload::request, Qt::QueuedConnection);
}

void OfflineDownload::finish(bool done)
{
    if (m_done || m_failed)
        return;
    m_done = done;
    m_failed = !done;
    m_retry.cancel();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_failed) {
        // Half a sound that cannot be finished only takes room (the disk may be what is full).
        m_file.close();
        QFile::remove(m_cache.partialPathFor(m_address));
        QFile::remove(m_cache.partialInfoPathFor(m_address));
    }
    emit finished();
}
