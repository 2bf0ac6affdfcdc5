// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads a CouchDB catalogue into the app's model and prints the milliseconds from fetchSounds
// until the list holds every sound. Usage: bench_catalogue <couchdb+http://host:port/db> <expected count>
#include "catalogue/ViewModel.h"
#include "platform/Console.h"
#include "platform/DocumentDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QNetworkAccessManager network;
    DatabaseSettings settings;
    settings.address = QUrl(QString::fromLocal8Bit(argv[1]));
    const auto database = makeDocumentDatabase(settings, &network);
    StdoutConsole console;
    ViewModel vm(database.get(), &console);
    const int expected = QByteArray(argv[2]).toInt();
    QElapsedTimer clock;
    QObject::connect(&vm, &ViewModel::fetchFinished, &app, [&] {
        std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
        app.exit(vm.sounds()->rowCount() == expected ? 0 : 1);
    });
    clock.start();
    vm.fetchSounds();
    return app.exec();
}
