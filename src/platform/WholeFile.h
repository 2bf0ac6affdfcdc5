// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes in one step: written under no name (or a temporary one)
// and given the name only once every byte is on the disk. False, with the file as it was, when
// anything fails. QSaveFile alone commits a file cut short when the disk fills mid-write (its
// buffered write takes a short write for a whole one), so each write is checked here.
bool replaceFileWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);
