// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundAddressRule.h"

// Builds a sound's file address as text: the name is checked, given its extension, escaped and
// joined straight onto the base, with no separator added in between.
SoundAddressRule::SoundAddressRule(QUrl soundBase, QObject *parent)
    : QObject(parent)
    , m_base(std::move(soundBase))
{
}

QUrl SoundAddressRule::address(const QString &nameSound, Kind kind) const
{
    if (nameSound.isEmpty() || nameSound == QLatin1String(".") || nameSound == QLatin1String(".."))
        return {};
    for (const QChar c : nameSound) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return {};
    }
    QString file = nameSound + (kind == Kind::Audio ? QStringLiteral(".mp3") : QStringLiteral(".jpg"));
    // The percent sign goes first, or the ones added by the next two replacements would be escaped
    // again: "50% #1" becomes "50%25+%231.mp3" for audio.
    file.replace(QLatin1Char('%'), QLatin1String("%25"));
    file.replace(QLatin1Char('?'), QLatin1String("%3F"));
    file.replace(QLatin1Char('#'), QLatin1String("%23"));
    file.replace(QLatin1Char(' '), QLatin1Char('+'));
    const QUrl result(m_base.toString(QUrl::FullyEncoded) + file, QUrl::TolerantMode);
    return result.isValid() ? result : QUrl();
}
