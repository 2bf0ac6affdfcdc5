// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>

// The real app as a test runs it. Everything it writes is kept, and when the test fails the whole
// console is printed, so a failure carries the app's own account of it: a sanitizer report, a
// QML error, the reason for an early exit. Read its output through output() and errors(), not
// QProcess's reads, or what was read would be missing from that account.
class AppProcess : public QProcess {
public:
    explicit AppProcess(QObject *parent = nullptr);
    // Ends the app if it still runs; prints its console if the current test failed.
    ~AppProcess() override;

    // All of standard output so far.
    QByteArray output();
    // All of standard error so far.
    QByteArray errors();
    // Waits until channel holds text or timeoutMs passes, or the app has ended without it.
    bool waitForText(ProcessChannel channel, const QByteArray &text, int timeoutMs);

private:
    void collect();

    QByteArray m_output;
    QByteArray m_errors;
};
