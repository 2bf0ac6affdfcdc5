// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The preferences file as it may be found on disk after a crash or a hand edit: every typed read
// answers a value or nothing, and the store still writes afterwards.
#include "KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/sonavia-fuzz-%1/prefs.ini").arg(::getpid());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path + QStringLiteral(".corrupt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    KeyValueStore store(path);
    for (const char *key : {"CountS", "Name", "saveTime", "OnBoaerding", "k", "General/CountS"}) {
        const QString name = QString::fromLatin1(key);
        store.integer(name);
        store.boolean(name);
        store.string(name);
        store.date(name);
    }
    store.setInteger(QStringLiteral("CountS"), 2);
    if (store.integer(QStringLiteral("CountS")) != 2)
        __builtin_trap(); // a write is always read back
    return 0;
}
