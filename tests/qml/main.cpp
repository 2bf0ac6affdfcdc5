// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"
#include "catalogue/CoverImageProvider.h"
#include "catalogue/CoverNetworkFactory.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        // SONAVIA_TEST_LOCALE=de runs the tests in that language, with its number formats.
        const QString locale = qEnvironmentVariable("SONAVIA_TEST_LOCALE");
        if (!locale.isEmpty()) {
            QLocale::setDefault(QLocale(locale));
            m_translator = Translations::install(QLocale(locale));
            if (!m_translator)
                qFatal("No translation for %s", qPrintable(locale));
        }
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The views' covers come as the app's do (no disk cache: nothing is fetched twice here).
        engine->addImageProvider(QLatin1String(CoverImageProvider::name), new CoverImageProvider(m_covers));
    }

private:
    std::unique_ptr<QTranslator> m_translator;
    QNetworkAccessManager m_network;
    NetworkCoverLoader m_covers{&m_network, CoverNetworkFactory::DefaultMaxBodyBytes};
};

QUICK_TEST_MAIN_WITH_SETUP(sonavia, Setup)

#include "main.moc"
