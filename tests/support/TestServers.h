// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Addresses of the real components that scripts/test starts, from SONAVIA_TEST_* variables.
// Each is empty when the test runs outside scripts/test; tests then skip what needs it.
namespace TestServers {

inline QString variable(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// CouchDB-compatible server (PouchDB Server), e.g. http://127.0.0.1:5984
inline QUrl couchDb()
{
    return QUrl(variable("SONAVIA_TEST_COUCHDB_URL"));
}
// Static HTTP server with Range support, serving SONAVIA_TEST_HTTP_ROOT
inline QUrl httpBase()
{
    return QUrl(variable("SONAVIA_TEST_HTTP_URL"));
}
inline QString httpRoot()
{
    return variable("SONAVIA_TEST_HTTP_ROOT");
}
// PulseAudio null sink name, for recording what was played
inline QString nullSink()
{
    return variable("SONAVIA_TEST_NULL_SINK");
}

} // namespace TestServers
