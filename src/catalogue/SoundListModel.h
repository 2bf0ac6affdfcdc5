// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <QAbstractListModel>
#include <qqmlintegration.h>
#include <QList>

// The catalogue as a list model, so a grid of thousands of sounds creates delegates only for
// what is on screen. Roles: soundId, nameSound.
class SoundListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { SoundIdRole = Qt::UserRole + 1, NameSoundRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Sound> &sounds() const { return m_sounds; }
    Q_INVOKABLE QVariantMap get(int row) const;
    // Adds all of them at the end in one change, so observers see one update.
    void append(const QList<Sound> &sounds);

signals:
    void countChanged();

private:
    QList<Sound> m_sounds;
};
