// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Haptics.h"

void Haptics::impact(Style style)
{
    ++m_impactCount;
    emit impactOccurred(style);
}
