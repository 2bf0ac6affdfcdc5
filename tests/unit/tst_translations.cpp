// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"
#include "breathing/BreathingController.h"
#include "catalogue/HomeController.h"
#include "platform/ManualClock.h"
#include "settings/SettingsController.h"
#include "timer/TimerController.h"

#include <QGuiApplication>
#include <QTest>

// Which catalogue the person's locale chooses, and what installing it changes: the texts the
// C++ side hands to the screens, the plural forms, the digits and the layout direction.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. The default locale belongs to
    // the whole process, so without the reset an Arabic row would leave its digits to whichever
    // test comes next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shipsTheSixLanguages()
    {
        // The lists are compared element by element, so the order counts as well as the contents.
        // everyCatalogueLoads takes its rows from the same list.
        QCOMPARE(Translations::shippedLanguages(), (QStringList{"ar", "de", "es", "fr", "ja", "pt_BR"}));
    }

    void languageFor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German in Germany") << QStringLiteral("de_DE") << QStringLiteral("de");
        QTest::newRow("German in Austria: the language alone") << QStringLiteral("de_AT") << QStringLiteral("de");
        QTest::newRow("French in Canada") << QStringLiteral("fr_CA") << QStringLiteral("fr");
        QTest::newRow("Spanish in Mexico") << QStringLiteral("es_MX") << QStringLiteral("es");
        QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("pt_BR");
        // German in Austria is matched by its language alone, but Portuguese must not be: the one
        // Portuguese entry in the shipped list is tied to Brazil, and pt_PT may not fall back to
        // it.
        QTest::newRow("Portuguese in Portugal: not shipped") << QStringLiteral("pt_PT") << QStringLiteral("");
        QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("ja");
        QTest::newRow("Arabic in Egypt") << QStringLiteral("ar_EG") << QStringLiteral("ar");
        QTest::newRow("Arabic in Morocco") << QStringLiteral("ar_MA") << QStringLiteral("ar");
        QTest::newRow("English: the source texts") << QStringLiteral("en_GB") << QStringLiteral("");
        QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("");
        QTest::newRow("Italian: not shipped, English") << QStringLiteral("it_IT") << QStringLiteral("");
    }

    void languageFor()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(Translations::languageFor(QLocale(locale)), language);
    }

    void everyCatalogueLoads_data()
    {
        QTest::addColumn<QString>("language");
        // The rows come from the shipped list itself, so a language added there is tested here
        // without a new row.
        for (const QString &language : Translations::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyCatalogueLoads()
    {
        QFETCH(QString, language);
        // The returned handle has to stay in a variable for the whole test, because the
        // translation lasts only as long as it does. cppTextsSpeakTheInstalledLanguage shows the
        // English texts coming back once the handle is gone.
        const auto translator = Translations::install(QLocale(language));
        QVERIFY(translator);
        // A translator object can exist with nothing loaded into it, so a non-null handle alone
        // does not prove that the catalogue was found.
        QVERIFY(!translator->isEmpty());
        // Every catalogue translates the app's first words; none leaves them in English.
        QVERIFY(QCoreApplication::translate("SettingsView", "Settings") != QLatin1String("Settings"));
    }

    // The inner block sets how long German lasts: its closing brace drops the translator, and the
    // checks after it expect English. Each half builds its own SettingsController, so nothing here
    // shows whether an existing one changes its texts.
    void cppTextsSpeakTheInstalledLanguage()
    {
        {
            const auto translator = Translations::install(QLocale(QStringLiteral("de_DE")));
            QVERIFY(translator);
            SettingsController settings(nullptr, nullptr, nullptr, {});
            // Both halves read the first row, so moving another row to the top of the settings
            // breaks this test even when the translations are right.
            QCOMPARE(settings.rows().constFirst().toMap().value(QStringLiteral("label")).toString(),
                     QStringLiteral("Fehler melden"));
            QCOMPARE(HomeController::greetingAt(QTime(8, 0)), QStringLiteral("Guten Morgen"));
            QCOMPARE(HomeController::greetingAt(QTime(20, 0)), QStringLiteral("Guten Abend"));
            ManualClock clock;
            BreathingController breathing(&clock, nullptr);
            // Either phase name will do, since the language is under test and not the phase a new
            // controller starts in. On failure the actual title is printed.
            QVERIFY2(breathing.title() == QStringLiteral("Ausatmen") || breathing.title() == QStringLiteral("Einatmen"),
                     qPrintable(breathing.title()));
        }
        // Without a catalogue the English texts are exactly the source texts.
        SettingsController settings(nullptr, nullptr, nullptr, {});
        QCOMPARE(settings.rows().constFirst().toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("Report a Bug"));
        QCOMPARE(HomeController::greetingAt(QTime(8, 0)), HomeController::MorningGreeting);
    }

    // Arabic picks the noun form by number: 2 has a dual that carries no numeral at all, 3 to 10
    // take the "few" form and 11 starts "many". The rows for 10 and 11 stand on either side of
    // that boundary.
    void arabicPluralsAndDigits_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("text");
        QTest::newRow("dual") << 2 << QStringLiteral("نجمتان");
        QTest::newRow("few") << 3 << QStringLiteral("٣ نجوم");
        QTest::newRow("few, upper end") << 10 << QStringLiteral("١٠ نجوم");
        QTest::newRow("many") << 11 << QStringLiteral("١١ نجمة");
    }

    void arabicPluralsAndDigits()
    {
        QFETCH(int, stars);
        QFETCH(QString, text);
        // Two settings work together here. The translator supplies the word form, while %Ln writes
        // its number with the default locale; left at C, the row for 3 would show a Latin 3 before
        // the Arabic noun.
        QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
        const auto translator = Translations::install(QLocale(QStringLiteral("ar_EG")));
        QVERIFY(translator);
        // The count does double duty: it selects the plural form and replaces %Ln. The nullptr is
        // the unused disambiguation text.
        QCOMPARE(QCoreApplication::translate("ReviewPromptDialog", "%Ln stars", nullptr, stars), text);
    }

    void timerDigitsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // 3725 seconds are 1 × 3600 + 2 × 60 + 5. The leading unit is not padded, while those
        // after it always take two digits, giving 1:02:05.
        QTest::newRow("C, hours") << QStringLiteral("C") << qint64(3725) << QStringLiteral("1:02:05");
        QTest::newRow("German: the same digits")
            << QStringLiteral("de_DE") << qint64(3725) << QStringLiteral("1:02:05");
        // The padding zeros must be Arabic digits too, not only the numbers they fill out.
        QTest::newRow("Arabic, hours") << QStringLiteral("ar_EG") << qint64(3725) << QStringLiteral("١:٠٢:٠٥");
        QTest::newRow("Arabic, minutes") << QStringLiteral("ar_EG") << qint64(65) << QStringLiteral("١:٠٥");
        // Leading units that are zero are left out, so 7 seconds show as a single digit with no
        // colon.
        QTest::newRow("Arabic, seconds") << QStringLiteral("ar_EG") << qint64(7) << QStringLiteral("٧");
        // A thousand hours would take a group separator; a clock shows none.
        QTest::newRow("German, many hours")
            << QStringLiteral("de_DE") << qint64(1000 * 3600) << QStringLiteral("1000:00:00");
    }

    void timerDigitsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // durationText receives only the seconds, so the locale reaches it through the
        // process-wide default. No catalogue is installed, which keeps digits apart from
        // translated texts.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(TimerController::durationText(seconds), text);
    }

    void arabicTurnsTheLayoutRightToLeft()
    {
        // Checks the starting point first, so that the later change can only come from the Arabic
        // catalogue.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        {
            const auto translator = Translations::install(QLocale(QStringLiteral("ar_EG")));
            QVERIFY(translator);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        // The direction is shared by the whole application and must turn back when the Arabic
        // handle goes out of scope.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Held in a variable so that German is still installed when the direction is read on the
        // next line.
        const auto german = Translations::install(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

int main(int argc, char *argv[])
{
    // Must come before the application object, which picks its platform plugin while being
    // constructed. A value already set from outside is kept, so the tests can also run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TranslationsTest test;
    // qExec returns the number of failed tests, so the process exits with 0 only when all of them
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
