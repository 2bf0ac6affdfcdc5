// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LogCategories.h"

// QtWarningMsg as the threshold keeps debug and info lines off until a rule turns them on.
Q_LOGGING_CATEGORY(lcPlayback, "sonavia.playback", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMix, "sonavia.mix", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFetch, "sonavia.fetch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSleepTimer, "sonavia.sleeptimer", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAlarms, "sonavia.alarms", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCatalogue, "sonavia.catalogue", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMpris, "sonavia.mpris", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNotifications, "sonavia.notifications", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "sonavia.ui", QtWarningMsg)
