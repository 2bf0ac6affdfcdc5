// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches a sound's compressed bytes over http(s) into a file of its own under the cache folder
// (removed with the fetcher), so a sound of any length is kept on disk, not in memory, and can be
// decoded again for each pass. Redirects are followed unless they lead from https to http.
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
    ~SoundFetcher() override;

    // Where the bytes are kept; empty when no file could be made (the fetch has then failed).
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

    QUrl m_url;
    Clock &m_clock;
    Limits m_limits;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTemporaryFile m_file;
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
};
