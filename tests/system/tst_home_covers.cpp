// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcess.h"
#include "TestServers.h"

#include "platform/AddressSanitizer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The real app shows covers from an HTTP server through its disk cache, and bad covers (not a
// picture, missing, far too large, or a name that makes no address) leave their cards empty
// without harming the rest.
class TestHomeCovers : public QObject {
    Q_OBJECT
private slots:
    void coversLoadOverHttpAndBadOnesStayEmpty();
};

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qint64 folderBytes(const QString &path, int *files)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
        ++*files;
    }
    return total;
}

} // namespace

void TestHomeCovers::coversLoadOverHttpAndBadOnesStayEmpty()
{
    if (TestServers::httpBase().isEmpty())
        QSKIP("Needs the HTTP file server (SONAVIA_TEST_HTTP_URL, started by scripts/test)");
    const QString served = TestServers::httpRoot() + QStringLiteral("/home-covers");
    QVERIFY(QDir().mkpath(served));
    QFile::remove(served + QStringLiteral("/Rain+On+Roof.jpg"));
    QVERIFY(QFile::copy(QStringLiteral(SONAVIA_SOURCE_DIR "/assets/sounds/Rain+On+Roof.jpg"),
                        served + QStringLiteral("/Rain+On+Roof.jpg")));
    QVERIFY(writeFile(served + QStringLiteral("/Not+A+Picture.jpg"), QByteArray("<html>not a picture</html>")));
    {
        // 48 MiB of nothing: larger than any cover may be.
        QFile huge(served + QStringLiteral("/Huge.jpg"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(48LL * 1024 * 1024));
    }

    QTemporaryDir dir;
    // Grid order, two columns: Rain On Roof | Not A Picture, Missing | Huge, Odd/Name.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("catalogue.json")),
                      R"({"Sounds":[{"id":"1","Name":"Rain On Roof"},{"id":"2","Name":"Not A Picture"},)"
                      R"({"id":"3","Name":"Missing"},{"id":"4","Name":"Huge"},{"id":"5","Name":"Odd/Name"}]})"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("prefs.ini")), "[General]\nOnBoaerding=false\n"));
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
#if defined(SONAVIA_ADDRESS_SANITIZER)
    // The sanitizer build compiles its QML when loaded, ten times slower: the grid is up later.
    const QString settled = QStringLiteral("20000");
#else
    const QString settled = QStringLiteral("7000");
#endif

    AppProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(SONAVIA_BINARY));
    app.setArguments({"-platform", "offscreen", "--settings", dir.filePath(QStringLiteral("prefs.ini")), "--catalogue",
                      QUrl::fromLocalFile(dir.filePath(QStringLiteral("catalogue.json"))).toString(), "--sound-base",
                      TestServers::httpBase().resolved(QUrl(QStringLiteral("home-covers/"))).toString(), "--screenshot",
                      shot, "--screenshot-after", settled});
    app.start();
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    // A cover the app cannot have is no fault of its views: nothing in the console says otherwise.
    QVERIFY2(!app.errors().contains("qrc:"), app.errors().constData());

    const QImage image(shot);
    QVERIFY(!image.isNull());
    const QColor panel(8, 10, 76);
    auto isPanel = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return qAbs(c.red() - panel.red()) < 4 && qAbs(c.green() - panel.green()) < 4 &&
               qAbs(c.blue() - panel.blue()) < 4;
    };
    // The middle of each cover: columns centred at 104 and 287, rows from y 212, 268 apart.
    QVERIFY2(!isPanel(104, 327), "the cover served over HTTP is shown");
    QVERIFY2(isPanel(287, 327), "a body that is not a picture leaves the card empty");
    QVERIFY2(isPanel(104, 595), "a missing cover leaves the card empty");
    QVERIFY2(isPanel(287, 595), "a cover above the size limit leaves the card empty");

    int files = 0;
    const qint64 cached = folderBytes(dir.filePath(QStringLiteral("cache/sonavia/covers")), &files);
    QVERIFY2(files > 0, "the cover went through the disk cache");
    QVERIFY2(cached < 8 * 1024 * 1024, qPrintable(QStringLiteral("the cache holds %1 bytes").arg(cached)));
}

QTEST_GUILESS_MAIN(TestHomeCovers)
#include "tst_home_covers.moc"
