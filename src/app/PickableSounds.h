// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QConcatenateTablesProxyModel>

// The sounds "Add a sound" offers, as one list: the person's own, then the catalogue's. The
// concatenation passes each role through by its number but names none of them, and a QML view
// reads its rows by name: the names are the first list's, which all of them share (checked
// where the lists are joined).
class PickableSounds final : public QConcatenateTablesProxyModel {
public:
    using QConcatenateTablesProxyModel::QConcatenateTablesProxyModel;

    QHash<int, QByteArray> roleNames() const override
    {
        const QList<QAbstractItemModel *> models = sourceModels();
        return models.isEmpty() ? QHash<int, QByteArray>{} : models.constFirst()->roleNames();
    }
};
