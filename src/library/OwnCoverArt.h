// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The cover of an own sound, as a file the grid, the player and the media controls all read by
// address: the file's embedded picture, scaled down to a card's needs, or, when it has none or
// the picture does not decode, one drawn from the sound's id, so no two sounds share a cover.
// Safe on any thread. Returns the file written, or an empty string when it could not be.
QString writeOwnCover(const QString &soundId, const QByteArray &picture, const QString &coverFolder);

// The drawn cover of a sound id: colours and shapes come from a digest of the id.
QImage drawnOwnCover(const QString &soundId, QSize size = QSize(264, 460));
