// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where the app's console lines go: one line each, written whole and flushed. Qt's own
// diagnostics stay on standard error; these lines are the app's own output.
class Console {
public:
    virtual ~Console() = default;
    virtual void printLine(const QString &line) = 0;
};

class StdoutConsole final : public Console {
public:
    void printLine(const QString &line) override;
};

// Keeps the lines in memory, for tests.
class MemoryConsole final : public Console {
public:
    void printLine(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// Text that came from outside (a server's error message) made fit for one console line: control
// and format characters (line breaks, terminal escapes, direction overrides) become U+FFFD, and
// text longer than maxLength characters is cut, ending in "…".
QString consoleSafeLine(const QString &text, qsizetype maxLength = 200);
