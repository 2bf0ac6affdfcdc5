// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>

// One catalogue entry. Lists of sounds are identified by id.
struct Sound {
    QString id;
    QString nameSound;

    friend bool operator==(const Sound &, const Sound &) = default;
};
Q_DECLARE_METATYPE(Sound)
