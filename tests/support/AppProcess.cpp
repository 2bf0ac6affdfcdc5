// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcess.h"

#include <QDeadlineTimer>
#include <QTest>

#include <cstdio>

// Gathers what the app writes into two growing buffers and prints them if the test fails. Reading,
// waiting and destruction go through collect(), which drains both channels, so waiting on one
// loses nothing from the other.
AppProcess::AppProcess(QObject *parent)
    : QProcess(parent)
{
}

AppProcess::~AppProcess()
{
    if (state() != NotRunning) {
        kill();
        waitForFinished(5000);
    }
    // Comes after the process has been ended, so that its last words are in the account.
    collect();
    if (!QTest::currentTestFailed())
        return;
    // Straight to standard error in one piece: the test's own messages stay readable around it.
    std::fprintf(stderr,
                 "--- the app's console (%s, exit status %d) ---\n--- standard output:\n%s\n--- standard error:\n%s\n"
                 "--- end of the app's console ---\n",
                 qPrintable(program()), exitStatus() == NormalExit ? exitCode() : -1, m_output.constData(),
                 m_errors.constData());
    std::fflush(stderr);
}

void AppProcess::collect()
{
    m_output += readAllStandardOutput();
    m_errors += readAllStandardError();
}

QByteArray AppProcess::output()
{
    collect();
    return m_output;
}

QByteArray AppProcess::errors()
{
    collect();
    return m_errors;
}

bool AppProcess::waitForText(ProcessChannel channel, const QByteArray &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    setReadChannel(channel);
    const auto seen = [&] { return (channel == StandardOutput ? output() : errors()).contains(text); };
    while (!seen() && !deadline.hasExpired()) {
        if (state() == NotRunning)
            return seen();
        // Short slices let the loop notice an exit or the deadline; a wait may overrun by about
        // 200 ms.
        waitForReadyRead(200);
    }
    return seen();
}
