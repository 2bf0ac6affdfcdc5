// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The last bytes written to an audio stream, kept by their index in the stream, so that the
// stream's end can be written again as a fade that starts from the sample being heard.
class SampleHistory {
public:
    // Keeps up to capacity bytes; none until the first append.
    explicit SampleHistory(qsizetype capacity = 0);

    void append(const char *data, qsizetype length);
    // The stream index after the last byte appended.
    qint64 end() const { return m_end; }
    // The bytes [from, from + length), or an empty array when some of them are no longer kept
    // or were never written.
    QByteArray read(qint64 from, qsizetype length) const;
    // Replaces the bytes kept from from on with data (a source whose samples changed after they
    // were written: a mix whose levels moved); false, changing nothing, when from is no longer
    // kept or data reaches past the end.
    bool replace(qint64 from, const QByteArray &data);

private:
    QByteArray m_ring;
    qsizetype m_capacity;
    qint64 m_end = 0;
};
