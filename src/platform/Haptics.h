// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <qqmlintegration.h>

// Haptic feedback. A desktop has no actuator, so an impact is counted and announced; the
// count is what tests check, and a view may flash something in answer to the signal.
class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int impactCount READ impactCount NOTIFY impactOccurred)
public:
    using QObject::QObject;

    enum class Style { Light, Medium, Heavy };
    Q_ENUM(Style)

    Q_INVOKABLE void impact(Style style = Style::Medium);
    int impactCount() const { return m_impactCount; }

signals:
    void impactOccurred(Haptics::Style style);

private:
    int m_impactCount = 0;
};
