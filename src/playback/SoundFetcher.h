// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCache.h"

#include "platform/Clock.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches a sound's compressed bytes over http(s) into a file of its own, so a sound of any length
// is kept on disk, not in memory, and can be decoded again for each pass. Redirects are followed
// unless they lead from https to http.
//
// The file has no name while it fills (where the system allows it; otherwise a temporary one), so
// a crash or a SIGTERM leaves nothing behind. With a SoundCache, a body that arrived whole and
// unchanged from first byte to last is then given its kept name in one step and recorded; anything
// less (a fetch given up, a full disk, a body changed mid-way) is never kept. Without one, or when
// the cache folder cannot be written, the file goes with the fetcher.
//
// Given validators, the first request is conditional (If-None-Match, If-Modified-Since): a 304
// completes the fetch at once with nothing arrived and isUnchanged().
//
// When the connection drops after some bytes arrived, it asks again for the rest (Range, with
// If-Range so a changed file is not spliced onto the old one) and keeps going from where it was;
// a server that answers without Range support sends the whole again and the bytes already kept
// are skipped. One line on the playback category tells each loss. It gives up, keeping what
// arrived as the whole sound, when the server answers three times in a row with nothing new or
// has not answered eight tries in a row (some 45 s). With nothing arrived at all (no server, an
// error status) the fetch fails.
class SoundFetcher : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds firstRetry{500};
        std::chrono::milliseconds longestRetry{15000};
        int fruitlessAnswers = 3;
        int unansweredTries = 8;
        // More than any sound (an hour at 320 kb/s is 144 MB): a server that never ends a body
        // does not fill the disk.
        qint64 maxBytes = 512 * 1024 * 1024;
        int transferTimeoutMs = 15000;
    };

    // The fetch goes through network, which the app shares among all its fetches.
    SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, QObject *parent = nullptr);
    SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, Limits limits, QObject *parent = nullptr);
    SoundFetcher(QUrl url, Clock &clock, QNetworkAccessManager &network, Limits limits, SoundCache *cache,
                 SoundCache::Validators conditional = {}, QObject *parent = nullptr);
    ~SoundFetcher() override;

    // Where the bytes can be read for as long as the fetcher lives (a path to its own open
    // descriptor of the file, whether or not the file has a name); empty when no file could be made
    // (the fetch has then failed).
    QString filePath() const;
    qint64 arrivedBytes() const { return m_arrived; }
    // The whole length as the server told it; -1 when it did not.
    qint64 totalBytes() const { return m_total; }
    // No more bytes will come.
    bool isComplete() const { return m_complete; }
    // Complete with nothing to play.
    bool hasFailed() const { return m_complete && m_arrived == 0; }
    // Between a loss and the next try.
    bool waitingToResume() const { return m_retry.isActive(); }
    // How many times the fetch was taken up again after a loss.
    int resumes() const { return m_resumes; }
    // The server answered a conditional request with 304: the kept copy is current.
    bool isUnchanged() const { return m_unchanged; }
    // The bytes were given their name in the cache.
    bool isKept() const { return m_kept; }

signals:
    void arrived();
    void completed();

private:
    void request();
    void readReply();
    void replyFinished();
    bool acceptHeaders();
    void connectionLost(const QString &reason, bool answered);
    void complete();
    void keep(const char *data, qint64 length);
    bool openFile(const QString &target);
    void keepInCache();

    QUrl m_url;
    Clock &m_clock;
    Limits m_limits;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    SoundCache *m_cache = nullptr;
    SoundCache::Validators m_conditional;
    SoundCache::Validators m_answered; // of the first answer, kept with the bytes
    QSaveFile m_file;
    QFile m_reader; // holds the bytes while the fetcher lives, whatever becomes of the name
    TimerHandle m_retry;
    QByteArray m_validator; // ETag or Last-Modified of the first answer, for If-Range
    qint64 m_arrived = 0;
    qint64 m_total = -1; // the whole length, when the server told it
    qint64 m_skip = -1;  // bytes of the current body already kept; -1 until its headers
    qint64 m_progressAtRequest = 0;
    int m_fruitless = 0;
    int m_unanswered = 0;
    int m_resumes = 0;
    bool m_lossTold = false;
    bool m_complete = false;
    bool m_whole = false;   // the body ended as long as the server said, from one version
    bool m_spliced = false; // a later answer was of another version of the file
    bool m_unchanged = false;
    bool m_kept = false;
};
