// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QIODevice>
#include <QPointer>

class SoundFetcher;

// The bytes a SoundFetcher has kept so far, read in order as they arrive: a sequential device
// for the decoder while the sound is still coming. It tells each arrival with readyRead.
//
// Qt's GStreamer decoder (6.4) ends a sequential source only when the device goes away, so once
// the fetch is complete and everything has been read, the device deletes itself (later, from
// the event loop).
class ArrivingFile final : public QIODevice {
    Q_OBJECT
public:
    ArrivingFile(SoundFetcher *fetcher, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    qint64 bytesRead() const { return m_read; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void endWhenAllRead();

    QPointer<SoundFetcher> m_fetcher;
    QFile m_file;
    qint64 m_read = 0;
    bool m_ending = false;
};
