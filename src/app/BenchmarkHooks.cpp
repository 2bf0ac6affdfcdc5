// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchmarkHooks.h"

#include "SonaviaApp.h"

#include "catalogue/SoundListModel.h"

#include <QDateTime>

#include <cstdio>

namespace {

void openSound(SonaviaApp &sonavia, const QString &name)
{
    auto tryOpen = [&sonavia, name] {
        if (!sonavia.splashScreen() || sonavia.home()->playerShown())
            return;
        const QList<Sound> sounds = sonavia.vm()->sounds()->sounds();
        for (int row = 0; row < sounds.size(); ++row) {
            if (sounds[row].nameSound == name) {
                sonavia.home()->open(row);
                sonavia.home()->playPause();
                return;
            }
        }
    };
    QObject::connect(&sonavia, &SonaviaApp::splashScreenChanged, &sonavia, tryOpen);
    QObject::connect(sonavia.vm()->sounds(), &SoundListModel::countChanged, &sonavia, tryOpen);
}

void playMix(SonaviaApp &sonavia, const QStringList &names)
{
    auto tryAdd = [&sonavia, names] {
        if (!sonavia.splashScreen() || sonavia.mixer()->count() > 0)
            return;
        const QList<Sound> sounds = sonavia.vm()->sounds()->sounds();
        for (const QString &name : names) {
            for (const Sound &sound : sounds) {
                if (sound.nameSound == name)
                    sonavia.mixer()->addSound(sound.id);
            }
        }
    };
    QObject::connect(&sonavia, &SonaviaApp::splashScreenChanged, &sonavia, tryAdd);
    QObject::connect(sonavia.vm()->sounds(), &SoundListModel::countChanged, &sonavia, tryAdd);
}

// Tells when the list of sounds is first filled (from the kept copy or from the server), then
// quits as Ctrl+Q would.
void quitWhenCatalogueShown(SonaviaApp &sonavia)
{
    QObject::connect(
        sonavia.vm()->sounds(), &SoundListModel::countChanged, &sonavia,
        [&sonavia] {
            std::fprintf(stderr, "catalogue shown at %lld ns\n",
                         static_cast<long long>(QDateTime::currentMSecsSinceEpoch()) * 1000000);
            QMetaObject::invokeMethod(&sonavia, &SonaviaApp::quit, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

} // namespace

void installBenchmarkHooks(SonaviaApp &sonavia)
{
    if (qEnvironmentVariableIsSet("SONAVIA_BENCH_MIX"))
        playMix(sonavia, qEnvironmentVariable("SONAVIA_BENCH_MIX").split(QLatin1Char(',')));
    if (qEnvironmentVariableIsSet("SONAVIA_QUIT_AFTER_CATALOGUE"))
        quitWhenCatalogueShown(sonavia);
    if (qEnvironmentVariableIsSet("SONAVIA_BENCH_OPEN_SOUND"))
        openSound(sonavia, qEnvironmentVariable("SONAVIA_BENCH_OPEN_SOUND"));
}
