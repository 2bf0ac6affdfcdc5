// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory of the app after its sounds grid was scrolled from top to bottom.
//   bench_home_scroll <number of sounds> <empty work folder>
// Writes a catalogue of that many sounds, each with its own cover address (links to a few
// generated 600 x 1000 JPEG pictures), runs the app on it, scrolls the grid to its end a bit
// at a time, letting every step render and its covers load, then prints
//   sounds=<n> cards=<count> steps=<s> rss_kb=<VmRSS> hwm_kb=<VmHWM>
// With BENCH_TRACE set it also prints the live delegates and VmRSS every 400 steps.
#include "FindItem.h"

#include "app/AppConfig.h"
#include "app/SonaviaApp.h"
#include "platform/KeyValueStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

namespace {

void pump(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Outside exec() deleteLater() would wait forever: run it here as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

QString statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return QString::fromLatin1(line.mid(qstrlen(field))).remove(QStringLiteral("kB")).trimmed();
    }
    return QStringLiteral("?");
}

bool writeCatalogue(const QString &folder, int count)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("covers")))
        return false;
    QStringList pictures;
    for (int i = 0; i < 8; ++i) {
        QImage image(600, 1000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 600, 1000);
        gradient.setColorAt(0, QColor::fromHsv(i * 45, 160, 200));
        gradient.setColorAt(1, QColor::fromHsv((i * 45 + 120) % 360, 200, 60));
        painter.fillRect(image.rect(), gradient);
        for (int s = 0; s < 400; ++s)
            painter.fillRect((s * 7919 + i * 131) % 600, (s * 104729 + i * 17) % 1000, 3, 3, Qt::white);
        painter.end();
        const QString path = dir.filePath(QStringLiteral("picture%1.jpg").arg(i));
        if (!image.save(path, "JPEG", 85))
            return false;
        pictures << path;
    }
    QJsonArray sounds;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Sound %1").arg(i, 5, 10, QLatin1Char('0'));
        sounds.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("s%1").arg(i)}, {QStringLiteral("Name"), name}});
        const QString cover =
            dir.filePath(QStringLiteral("covers/") + QString(name).replace(QLatin1Char(' '), QLatin1Char('+')) +
                         QStringLiteral(".jpg"));
        if (!QFile::link(pictures.at(i % pictures.size()), cover))
            return false;
    }
    QFile file(dir.filePath(QStringLiteral("catalogue.json")));
    return file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(QJsonObject{{QStringLiteral("Sounds"), sounds}}).toJson(QJsonDocument::Compact)) >
               0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia-bench"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_home_scroll <sounds> <empty work folder>\n");
        return 2;
    }
    const int count = args.at(1).toInt();
    const QString folder = QDir(args.at(2)).absolutePath();
    if (!writeCatalogue(folder, count)) {
        std::fprintf(stderr, "could not write the catalogue in %s\n", qPrintable(folder));
        return 1;
    }
    const QString settings = folder + QStringLiteral("/settings.ini");
    KeyValueStore(settings).setBoolean(QStringLiteral("OnBoaerding"), false);

    QCommandLineParser parser;
    AppConfig::addOptions(parser);
    parser.process(QStringList{
        QStringLiteral("bench"), QStringLiteral("--catalogue"),
        QUrl::fromLocalFile(folder + QStringLiteral("/catalogue.json")).toString(), QStringLiteral("--sound-base"),
        QUrl::fromLocalFile(folder + QStringLiteral("/covers/")).toString(), QStringLiteral("--settings"), settings});
    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());

    // The splash, then the sounds tab with the whole catalogue.
    QQuickItem *grid = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        pump(50);
        grid = findItem(window, QStringLiteral("soundGrid"));
        if (grid && grid->property("count").toInt() == count &&
            !grid->property("contentItem").value<QQuickItem *>()->childItems().isEmpty())
            break;
        grid = nullptr;
    }
    if (!grid) {
        std::fprintf(stderr, "the sounds grid did not show %d sounds\n", count);
        return 1;
    }
    pump(1500); // the tab bar and the first covers settle

    int steps = 0;
    const qreal step = grid->height() * 0.8;
    while (!grid->property("atYEnd").toBool() && steps < 100000) {
        grid->setProperty("contentY", grid->property("contentY").toReal() + step);
        pump(6);
        ++steps;
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && steps % 400 == 0)
            std::fprintf(stderr, "step %d delegates %d rss %s\n", steps,
                         int(grid->property("contentItem").value<QQuickItem *>()->childItems().size()),
                         qPrintable(statusField("VmRSS:")));
    }
    pump(1500);

    std::printf("sounds=%d cards=%d steps=%d rss_kb=%s hwm_kb=%s\n", count, grid->property("count").toInt(), steps,
                qPrintable(statusField("VmRSS:")), qPrintable(statusField("VmHWM:")));
    std::fflush(stdout);
    return 0;
}
