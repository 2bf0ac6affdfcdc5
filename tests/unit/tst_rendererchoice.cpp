// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which renderer the window draws with: Qt Quick's software renderer where there is no GPU to
// render with, the default elsewhere, and whatever the user asked for when they asked.
#include "app/RendererChoice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class RendererChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("chosenBackend");
        QTest::addColumn<bool>("software");
        QTest::newRow("no GPU at all") << QStringList() << QString() << true;
        QTest::newRow("a display controller that cannot render") << QStringList{"card0"} << QString() << true;
        QTest::newRow("a render node") << QStringList{"card0", "renderD128"} << QString() << false;
        QTest::newRow("the user chose the software renderer")
            << QStringList{"card0", "renderD128"} << "QT_QUICK_BACKEND=software" << false;
        QTest::newRow("the user chose a graphics API") << QStringList() << "QSG_RHI_BACKEND=opengl" << false;
        QTest::newRow("the user chose a scene graph") << QStringList() << "QT_QUICK_BACKEND=rhi" << false;
    }
    void choice()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, chosenBackend);
        QFETCH(bool, software);
        QTemporaryDir dri;
        for (const QString &device : devices) {
            QFile node(dri.filePath(device));
            QVERIFY(node.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        if (!chosenBackend.isEmpty())
            environment.insert(chosenBackend.section('=', 0, 0), chosenBackend.section('=', 1));
        QCOMPARE(RendererChoice::preferSoftware(environment, dri.path()), software);
    }

    // A machine whose device folder is missing altogether renders with no GPU.
    void missingDeviceFolder()
    {
        QVERIFY(RendererChoice::preferSoftware(QProcessEnvironment(), QStringLiteral("/nonexistent/dri")));
    }
};

QTEST_GUILESS_MAIN(RendererChoiceTest)
#include "tst_rendererchoice.moc"
