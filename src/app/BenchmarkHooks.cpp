// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchmarkHooks.h"

#include "SonaviaApp.h"

#include "catalogue/SoundListModel.h"
#include "playback/Mixer.h"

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

// Every option on, as a person might set them: drift at the fast pace, now and then (heard and
// resting 5 to 20 s, so occurrences come and go within a run), the layers spread left to right.
void makeLiving(Mixer &mixer)
{
    for (int index = 0; index < mixer.count(); ++index) {
        mixer.setLayerDrift(index, true, 0.3, 1.0, 2);
        mixer.setLayerNowAndThen(index, true, 5, 20, 5, 20);
        mixer.setLayerPan(index, -0.9 + 0.6 * index);
    }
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
        if (qEnvironmentVariableIsSet("SONAVIA_BENCH_LIVING"))
            makeLiving(*sonavia.mixer());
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
