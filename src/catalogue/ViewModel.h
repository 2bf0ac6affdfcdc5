// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundListModel.h"

#include <QObject>
#include <qqmlintegration.h>

class Console;
class DocumentDatabase;

// The shared application model: the catalogue of sounds and whether the floating tab bar shows.
class ViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool showTabBar READ showTabBar WRITE setShowTabBar NOTIFY showTabBarChanged)
    Q_PROPERTY(SoundListModel *sounds READ sounds CONSTANT)
public:
    // Construction does no work beyond setting the initial values; the database is only read by
    // fetchSounds.
    ViewModel(DocumentDatabase *database, Console *console, QObject *parent = nullptr);

    bool showTabBar() const { return m_showTabBar; }
    void setShowTabBar(bool show);
    SoundListModel *sounds() { return &m_sounds; }

    // Reads the whole "Sounds" collection once and appends its sounds in one change. A failure
    // prints one line and leaves the list as it was. finished is emitted either way.
    Q_INVOKABLE void fetchSounds();

    static inline const QString CollectionName = QStringLiteral("Sounds");

signals:
    void showTabBarChanged();
    void fetchFinished();

private:
    DocumentDatabase *m_database;
    Console *m_console;
    bool m_showTabBar = true;
    SoundListModel m_sounds;
};
