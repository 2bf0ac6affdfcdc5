// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The app's texts in the person's language. The compiled catalogues are resources
// (:/i18n/sonavia_<language>.qm); English is the source language and needs none.
class Translations {
public:
    // Installs into the application the catalogue of the first of the locale's UI languages
    // (for the system locale: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order) that the app
    // ships. English, or no shipped language at all, installs nothing. The translator stays
    // installed as long as the returned object lives; null when none was installed.
    static std::unique_ptr<QTranslator> install(const QLocale &locale = QLocale::system());

    // The shipped language install() chooses for the locale, as in the file names ("de",
    // "pt_BR"); empty for English.
    static QString languageFor(const QLocale &locale);

    // The languages with a catalogue, as in their file names: "de", "pt_BR", ...
    static QStringList shippedLanguages();
};
