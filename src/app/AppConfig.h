// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DocumentDatabase.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QCommandLineParser;

// Everything the app is configured with: the shipped configuration file, then a file given
// with --config, then the command-line options, each overriding the one before.
struct AppConfig {
    DatabaseSettings catalogue;
    QUrl soundBase;
    QString supportMail;
    QUrl storePage;
    QUrl developerPage;
    QString settingsFile;   // the key-value store's file; empty: the default
    QString screenshotFile; // grab the window to this PNG, then quit
    int screenshotAfterMs = 6000;
    QString tourFolder;     // walk through the screens, one picture each into this folder, then quit
    QString mixName;        // play this saved mix (in the running app, if there is one)
    QStringList filesToAdd; // --add: sound files for the person's own sounds, as absolute paths
    // A mix to show, given without --add: a "sonavia:" link, or a file of mixes as an absolute path.
    QString sharedLink;
    QString sharedFile;

    // The review address is the store page asking for a written review.
    QUrl reviewPage() const;

    // Reads an INI configuration file over the values already present.
    void loadFile(const QString &path);

    // The environment variable that may hold the Firestore API key, over the configuration files
    // and under --api-key.
    static constexpr const char *ApiKeyVariable = "SONAVIA_API_KEY";

    // Every option of the command line (but --help and --version) is declared here.
    static void addOptions(QCommandLineParser &parser);
    // --list-mixes: print the saved mixes' names and end, with no window.
    static bool listsMixes(const QCommandLineParser &parser);
    // The shipped defaults, then --config, then the other options. Returns false with a message
    // when an option's value is unusable.
    static bool fromCommandLine(const QCommandLineParser &parser, AppConfig &config, QString &error);
};
