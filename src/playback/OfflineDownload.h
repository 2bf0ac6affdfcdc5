// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCache.h"

#include "platform/Clock.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one sound a person asked to keep offline into the cache, resumably: the bytes go to
// the cache's partial file as they come, and what the server said of them (its validator, the
// whole length) beside it, so a dropped connection or a quit resumes where it stopped with a Range
// request. The resumed part is taken only from the same version of the file: If-Range asks the
// server, and the answer's own validator is checked too, so a file changed under the same address
// starts again from its first byte. Once whole it takes its kept name in one step.
//
// A lost connection is tried again, sooner at first and then less often, for as long as the
// download lives; resumeNow() tries at once (the network came back). A sound that cannot be
// written (the folder unwritable, the disk full) or that the server refuses (4xx) fails for good.
class OfflineDownload : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
        qint64 maxBytes = 512 * 1024 * 1024;
        int transferTimeoutMs = 15000;
    };

    OfflineDownload(QUrl address, SoundCache &cache, Clock &clock, QNetworkAccessManager &network,
                    QObject *parent = nullptr);
    OfflineDownload(QUrl address, SoundCache &cache, Clock &clock, QNetworkAccessManager &network, Limits limits,
                    QObject *parent = nullptr);
    ~OfflineDownload() override;

    QUrl address() const { return m_address; }
    // Bytes on disk so far, those of earlier runs included.
    qint64 arrivedBytes() const { return m_arrived; }
    // The whole length; -1 until the server told it.
    qint64 totalBytes() const { return m_total; }
    bool isDone() const { return m_done; }
    bool hasFailed() const { return m_failed; }
    bool waitingToResume() const { return m_retry.isActive(); }
    // How many requests asked for the rest of a file already begun.
    int rangeRequests() const { return m_rangeRequests; }
    // How many times bytes already on disk were thrown away for a changed file.
    int restarts() const { return m_restarts; }

    // Tries again now if it waits for a retry.
    void resumeNow();

signals:
    void progressed();
    // Whole and kept (isDone), or given up (hasFailed).
    void finished();

private:
    void begin();
    void request();
    bool acceptHeaders();
    void readReply();
    void replyFinished();
    void retryLater();
    void restartFromScratch();
    void finish(bool done);
    void writeInfo();
    bool write(const QByteArray &bytes);

    QUrl m_address;
    SoundCache &m_cache;
    Clock &m_clock;
    QNetworkAccessManager &m_network;
    Limits m_limits;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    TimerHandle m_retry;
    SoundCache::Validators m_validators; // of the version on disk
    qint64 m_arrived = 0;
    qint64 m_total = -1;
    int m_tries = 0;
    int m_rangeRequests = 0;
    int m_restarts = 0;
    bool m_accepted = false; // the current reply's headers were taken
    bool m_done = false;
    bool m_failed = false;
};
