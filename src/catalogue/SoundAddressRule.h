// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

// Where a sound's audio file and cover picture lie: the sound base address, then the name with
// its extension and every space replaced by "+". A name that could reach outside the base
// address ("/", "\", "." or "..", control characters) gives no address (an empty QUrl);
// "%", "?" and "#" are percent-encoded so they stay part of the file name.
class SoundAddressRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(QUrl soundBase READ soundBase CONSTANT)
public:
    enum class Kind { Audio, Cover };

    explicit SoundAddressRule(QUrl soundBase = {}, QObject *parent = nullptr);

    QUrl soundBase() const { return m_base; }
    QUrl address(const QString &nameSound, Kind kind) const;
    Q_INVOKABLE QUrl audioAddress(const QString &nameSound) const { return address(nameSound, Kind::Audio); }
    Q_INVOKABLE QUrl coverAddress(const QString &nameSound) const { return address(nameSound, Kind::Cover); }

private:
    QUrl m_base;
};
