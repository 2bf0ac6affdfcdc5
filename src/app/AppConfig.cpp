// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppConfig.h"

#include "platform/CouchDbDatabase.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

#include <limits>
#include <type_traits>

namespace {

// Addresses under the sound base are made by appending to it, so it must end with "/".
QUrl asFolder(QUrl url)
{
    // An empty address is left empty, so a base that nobody set does not turn into the bare path
    // "/". Only the path is touched: "/sounds" becomes "/sounds/", and "/sounds/" stays as it is,
    // so passing a value through twice does no harm.
    if (!url.isEmpty() && !url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

// A launcher hands a link as it is and a file as a path or a file: address (Exec=... %u).
void readSharedArgument(const QString &argument, AppConfig &config)
{
    // Tested before anything else, since a link that went on to the path handling below would be
    // taken for a file name in the working folder. URL schemes ignore case, so "Sonavia:" counts
    // too.
    if (argument.startsWith(QLatin1String("sonavia:"), Qt::CaseInsensitive)) {
        config.sharedLink = argument;
        return;
    }
    const QUrl url(argument);
    const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
    // Made absolute here: a running app that is handed it has a working folder of its own.
    config.sharedFile = QDir::current().absoluteFilePath(path);
}

} // namespace

QUrl AppConfig::reviewPage() const
{
    QUrl review = storePage;
    // Replaces the whole query, so one already in storePage is not kept in the review address.
    review.setQuery(QStringLiteral("action=write-review"));
    return review;
}

void AppConfig::loadFile(const QString &path)
{
    // A file that does not exist reads as one without keys, so every value then stays as it was
    // and no error is reported.
    QSettings file(path, QSettings::IniFormat);
    auto text = [&file](const char *key, const QString &fallback) {
        // Validity, not emptiness, decides: a key that is there with nothing after "=" overrides
        // the earlier value with an empty text, while an absent key keeps it.
        const QVariant value = file.value(QLatin1String(key));
        return value.isValid() ? value.toString() : fallback;
    };
    // Each current value is passed as its own fallback. That is what lets a second file change a
    // few keys and leave the rest from the first.
    catalogue.address = QUrl(text("catalogue/url", catalogue.address.toString()));
    catalogue.couchDatabase = text("catalogue/couchdb_database", catalogue.couchDatabase);
    catalogue.apiKey = text("catalogue/api_key", catalogue.apiKey);
    const auto positive = [&text](const char *key, auto &target) {
        bool ok = false;
        const qint64 value = text(key, QString()).toLongLong(&ok);
        // A missing key arrives as an empty text, fails to parse and leaves the target alone, as
        // do zero, negative numbers and words. The value is compared as 64 bits before it is
        // narrowed: 3000000000 meant for a 32-bit int is ignored rather than wrapped to a negative
        // number.
        if (ok && value > 0 && value <= std::numeric_limits<std::remove_reference_t<decltype(target)>>::max())
            target = value;
    };
    positive("catalogue/timeout_ms", catalogue.transferTimeoutMs);
    positive("catalogue/max_reply_bytes", catalogue.maxReplyBytes);
    positive("catalogue/max_pages", catalogue.maxPages);
    soundBase = asFolder(QUrl(text("sounds/base_url", soundBase.toString())));
    supportMail = text("support/mail", supportMail);
    storePage = QUrl(text("store/page_url", storePage.toString()));
    developerPage = QUrl(text("store/developer_url", developerPage.toString()));
}

namespace {
// The same option objects declare the command line in addOptions() and are looked up when it is
// read, so a name is spelled in one place only.
const QCommandLineOption ConfigOption(QStringLiteral("config"),
                                      QStringLiteral("Read settings from this configuration file."),
                                      QStringLiteral("file"));
const QCommandLineOption
    CatalogueOption(QStringLiteral("catalogue"),
                    QStringLiteral("Where the sound catalogue is read: file: or qrc: (JSON), couchdb+http(s): "
                                   "(CouchDB), firestore+http(s): (Firestore REST documents root)."),
                    QStringLiteral("url"));
const QCommandLineOption
    CouchDatabaseOption(QStringLiteral("couchdb-database"),
                        QStringLiteral("CouchDB database that holds the sounds (default: sounds)."),
                        QStringLiteral("name"));
const QCommandLineOption ApiKeyOption(
    QStringLiteral("api-key"),
    QStringLiteral(
        "Firestore API key. Every user can see a command line (ps): keep the key private in the configuration "
        "file (api_key in [catalogue]) or in the SONAVIA_API_KEY environment variable instead."),
    QStringLiteral("key"));
const QCommandLineOption SoundBaseOption(QStringLiteral("sound-base"),
                                         QStringLiteral("Base address of the sound files and covers (ends with /)."),
                                         QStringLiteral("url"));
const QCommandLineOption SettingsOption(QStringLiteral("settings"),
                                        QStringLiteral("Keep preferences in this file instead of the default one."),
                                        QStringLiteral("file"));
const QCommandLineOption ScreenshotOption(QStringLiteral("screenshot"),
                                          QStringLiteral("Save a PNG of the window to this file, then quit."),
                                          QStringLiteral("file"));
// The 6000 in this text is only words for --help: the value itself is the initial one of
// screenshotAfterMs, and the two must be changed together.
const QCommandLineOption
    ScreenshotAfterOption(QStringLiteral("screenshot-after"),
                          QStringLiteral("Milliseconds to wait before the screenshot (default 6000)."),
                          QStringLiteral("ms"));
const QCommandLineOption TourOption(QStringLiteral("tour"),
                                    QStringLiteral("Walk through the screens offscreen with fresh preferences and "
                                                   "write one PNG per stop into this folder, then quit."),
                                    QStringLiteral("folder"));
const QCommandLineOption MixOption(QStringLiteral("mix"),
                                   QStringLiteral("Play the saved mix <name> (in the running app, if there is one)."),
                                   QStringLiteral("name"));
const QCommandLineOption ListMixesOption(QStringLiteral("list-mixes"),
                                         QStringLiteral("Print the names of the saved mixes, one a line."));
// Takes no value of its own. The files are the positional arguments, which is how one --add can
// carry several.
const QCommandLineOption AddOption(QStringLiteral("add"),
                                   QStringLiteral("Add the sound files given after the options to your own sounds "
                                                  "(in the running app, if there is one)."));
} // namespace

void AppConfig::addOptions(QCommandLineParser &parser)
{
    // A new option must be added to this list as well: the parser knows only what it was given,
    // and isSet() is false for anything else.
    parser.addOptions({ConfigOption, CatalogueOption, CouchDatabaseOption, ApiKeyOption, SoundBaseOption,
                       SettingsOption, ScreenshotOption, ScreenshotAfterOption, TourOption, MixOption, ListMixesOption,
                       AddOption});
    // This only describes the arguments for --help. How many are allowed is checked in
    // fromCommandLine().
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Sound files to add, with --add; else a sonavia: link or a file of mixes to open."),
        QStringLiteral("[files...]"));
}

bool AppConfig::listsMixes(const QCommandLineParser &parser)
{
    // Needs only a parsed command line, not a filled AppConfig.
    return parser.isSet(ListMixesOption);
}

// Each source writes over the one before, so the order of the steps is the order of precedence.
// The config is filled in place: after a false return it holds a partial result, and error has the
// reason.
bool AppConfig::fromCommandLine(const QCommandLineParser &parser, AppConfig &config, QString &error)
{
    config.loadFile(QStringLiteral(":/config/sonavia.conf"));
    if (parser.isSet(ConfigOption))
        config.loadFile(parser.value(ConfigOption));
    if (parser.isSet(CatalogueOption))
        config.catalogue.address = QUrl(parser.value(CatalogueOption));
    if (parser.isSet(CouchDatabaseOption))
        config.catalogue.couchDatabase = parser.value(CouchDatabaseOption);
    // An empty variable counts as unset, so it cannot wipe a key read from a file. --api-key comes
    // after it and wins, even with an empty value.
    if (const QString key = qEnvironmentVariable(ApiKeyVariable); !key.isEmpty())
        config.catalogue.apiKey = key;
    if (parser.isSet(ApiKeyOption))
        config.catalogue.apiKey = parser.value(ApiKeyOption);
    // The option does not pass through loadFile(), so the closing "/" has to be ensured here
    // again.
    if (parser.isSet(SoundBaseOption))
        config.soundBase = asFolder(QUrl(parser.value(SoundBaseOption)));
    if (parser.isSet(SettingsOption))
        config.settingsFile = parser.value(SettingsOption);
    if (parser.isSet(ScreenshotOption))
        config.screenshotFile = parser.value(ScreenshotOption);
    if (parser.isSet(TourOption))
        config.tourFolder = parser.value(TourOption);
    if (parser.isSet(MixOption))
        config.mixName = parser.value(MixOption);
    // With --add every positional argument is a file to add, even one that looks like a link;
    // without it, at most one is accepted, to be opened.
    if (parser.isSet(AddOption)) {
        // Made absolute here: a running app that is handed them has a working folder of its own.
        for (const QString &file : parser.positionalArguments())
            config.filesToAdd.append(QDir::current().absoluteFilePath(file));
        if (config.filesToAdd.isEmpty()) {
            error = QStringLiteral("--add takes the sound files to add.");
            return false;
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        // There is room for a single link or file, so a second argument is refused rather than
        // silently dropped.
        if (parser.positionalArguments().size() > 1) {
            error = QStringLiteral("Give one link or one file of mixes to open.");
            return false;
        }
        readSharedArgument(parser.positionalArguments().constFirst(), config);
    }
    if (parser.isSet(ScreenshotAfterOption)) {
        bool ok = false;
        config.screenshotAfterMs = parser.value(ScreenshotAfterOption).toInt(&ok);
        // toInt() gives 0 for text that is no number, and 0 is also a valid wait, so only ok tells
        // "abc" from "0". A value of "-1" parses but is refused by the second test.
        if (!ok || config.screenshotAfterMs < 0) {
            error = QStringLiteral("--screenshot-after takes a number of milliseconds.");
            return false;
        }
    }
    // Checked once all sources are in, so a bad address in a file does not matter if --catalogue
    // replaces it. The scheme is tested separately because "sounds.json" is a valid relative URL,
    // yet says nothing of how to read it.
    if (!config.catalogue.address.isValid() || config.catalogue.address.scheme().isEmpty()) {
        error = QStringLiteral("The catalogue address is not a valid URL.");
        return false;
    }
    // Applies whatever the scheme of the catalogue: an invalid name stops the launch even when the
    // sounds come from a file: address.
    if (!CouchDbDatabase::isValidDatabaseName(config.catalogue.couchDatabase)) {
        error =
            QStringLiteral("The CouchDB database name is not valid: it starts with a lower-case letter and holds only "
                           "lower-case letters, digits and _ $ ( ) + - /.");
        return false;
    }
    return true;
}
