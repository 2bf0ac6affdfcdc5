// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

class QQmlEngine;

// Each fixture file registers its QML types through one static QmlFixtureRegistration, so areas
// add fixtures without touching the runner.
struct QmlFixtureRegistration {
    using Register = std::function<void(QQmlEngine *)>;
    explicit QmlFixtureRegistration(Register registerTypes) { all().push_back(std::move(registerTypes)); }
    static std::vector<Register> &all()
    {
        static std::vector<Register> registrations;
        return registrations;
    }
};
