// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <QSaveFile>

bool replaceFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Never written in place: a full disk must not leave half a file under the name.
    file.setDirectWriteFallback(false);
    bool whole = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
    if (!whole)
        file.cancelWriting();
    whole = file.commit() && whole;
    if (!whole && error)
        *error = file.errorString();
    return whole;
}
