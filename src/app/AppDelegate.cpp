// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppDelegate.h"

#include "AppConfig.h"

// Needs the finished configuration. A second call replaces the client, and pointers got from
// database() before it dangle.
bool AppDelegate::didFinishLaunching(const AppConfig &config, QNetworkAccessManager *network)
{
    m_database = makeDocumentDatabase(config.catalogue, network);
    return true;
}
