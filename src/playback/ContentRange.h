// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QNetworkRequest>

// A Content-Range header's value, "bytes 100-199/1000": the first byte and the whole length (-1
// for "*"). False for anything else.
bool parseContentRange(const QByteArray &value, qint64 &first, qint64 &total);

// A GET of a sound, redirects followed unless they lead from https to http, ended when nothing
// arrives for timeoutMs. With from > 0 it asks for the bytes from there on, of the version
// ifRange names when it names one.
QNetworkRequest soundRequest(const QUrl &url, int timeoutMs, qint64 from = 0, const QByteArray &ifRange = {});
