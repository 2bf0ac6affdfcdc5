// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("sonavia_");

// Qt reads the layout direction of the interface from this entry of the installed catalogues:
// a right-to-left language's translation is "RTL", which mirrors the window (Main.qml).
[[maybe_unused]] const char *const LayoutDirectionEntry =
    //: Write RTL for a language read from right to left, LTR otherwise. It is not shown.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// "pt-BR" from the locale's list is "pt_BR" in a file name; then the language alone ("de" for "de-AT").
QStringList candidates(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language != name)
        names.append(language);
    return names;
}

} // namespace

std::unique_ptr<QTranslator> Translations::install(const QLocale &locale)
{
    const QString language = languageFor(locale);
    if (language.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(Prefix + language, Folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

QString Translations::languageFor(const QLocale &locale)
{
    const QStringList shipped = shippedLanguages();
    for (const QString &uiLanguage : locale.uiLanguages()) {
        for (const QString &name : candidates(uiLanguage)) {
            // English first in the person's list means English, even when a later language ships.
            if (name == QLatin1String("en") || name == QLatin1String("C"))
                return {};
            if (shipped.contains(name))
                return name;
        }
    }
    return {};
}

QStringList Translations::shippedLanguages()
{
    // Matched by hand: a name filter would be made into a regular expression and compiled at
    // every launch, for a handful of names.
    QStringList languages;
    QDirIterator files(Folder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        const QString file = files.fileName();
        if (file.startsWith(Prefix) && file.endsWith(QLatin1String(".qm")) && file.size() > Prefix.size() + 3)
            languages.append(file.mid(Prefix.size()).chopped(3));
    }
    languages.sort();
    return languages;
}
