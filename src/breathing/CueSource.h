// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>

// A short sound played once: hands out its samples to whoever reads, then nothing more (an
// output reading past the end hears silence, never a repeat).
class CueSource final : public QIODevice {
    Q_OBJECT
public:
    CueSource(QByteArray samples, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_samples.size() - m_position + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_position >= m_samples.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_samples;
    qint64 m_position = 0;
};

// A cue decoded from a RIFF WAVE file of 16-bit PCM: its format and samples.
struct CueSound {
    QAudioFormat format;
    QByteArray samples;
    bool isValid() const { return format.isValid() && !samples.isEmpty(); }
    // The length in milliseconds.
    qint64 durationMs() const;
    // Anything but 16-bit PCM WAVE, or a damaged file, gives an invalid sound.
    static CueSound fromWave(const QByteArray &file);
};
