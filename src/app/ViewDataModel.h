// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Views.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

// One item of the floating tab bar.
struct ViewDataModel {
    Q_GADGET
    QML_VALUE_TYPE(viewDataModel)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(Views::Tab viewEnum MEMBER viewEnum CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
public:
    QString id; // a fresh random UUID, made with the item
    QString name;
    QColor color;
    Views::Tab viewEnum = Views::SoundView;
    QString image; // symbol name

    // The four items in display order: Sounds, Breath, Timer, Settings.
    static QList<ViewDataModel> standardItems();
};
