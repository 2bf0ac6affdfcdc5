// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Console.h"

#include <algorithm>
#include <cstdio>

// Writes lines to standard output and makes outside text fit for one of them. consoleSafeLine
// copies UTF-16 units, keeping surrogate pairs whole.
void StdoutConsole::printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString consoleSafeLine(const QString &text, qsizetype maxLength)
{
    QString line;
    line.reserve(std::min(text.size(), maxLength));
    qsizetype i = 0;
    for (; i < text.size() && line.size() < maxLength; ++i) {
        const QChar c = text.at(i);
        const auto category = c.category();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Leaving the pair unread makes the check after the loop treat the text as cut.
            if (line.size() + 2 > maxLength)
                break;
            line += c;
            line += text.at(++i);
        } else if (category == QChar::Other_Control || category == QChar::Other_Format || c.isSurrogate() ||
                   category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            line += QChar::ReplacementCharacter;
        } else {
            line += c;
        }
    }
    // With maxLength 5, "abcdefg" stops at "abcde", shrinks to "abcd" and ends as "abcd…".
    if (i < text.size()) {
        line.truncate(maxLength - 1);
        // The truncation may have split a pair; its first half must not stay behind.
        if (!line.isEmpty() && line.back().isHighSurrogate())
            line.chop(1);
        line += QChar(0x2026);
    }
    return line;
}
