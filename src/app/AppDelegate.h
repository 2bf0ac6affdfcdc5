// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DocumentDatabase.h"

#include <memory>

class QNetworkAccessManager;
struct AppConfig;

// The launch callback: sets up the catalogue client from the configuration before any read.
class AppDelegate {
public:
    // Returns true, as a launch that may go on.
    bool didFinishLaunching(const AppConfig &config, QNetworkAccessManager *network);
    DocumentDatabase *database() const { return m_database.get(); }

private:
    std::unique_ptr<DocumentDatabase> m_database;
};
