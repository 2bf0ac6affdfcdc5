// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewDataModel.h"

#include <QCoreApplication>
#include <QUuid>

namespace {

// Builds the tab bar's entries from a fixed table: standardItems() lists the rows and item() turns
// each into a value with a new UUID, so lists from two calls have different ids.
ViewDataModel item(const char *name, const char *image, QColor color, Views::Tab tab)
{
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), QString::fromUtf8(name), color, tab,
            QString::fromUtf8(image)};
}

} // namespace

// Names stay untranslated: QT_TRANSLATE_NOOP only marks the text for extraction, so showing one
// translated needs a lookup under "ViewDataModel".
QList<ViewDataModel> ViewDataModel::standardItems()
{
    // The system's teal, pink, red and orange in the dark appearance.
    return {
        item(QT_TRANSLATE_NOOP("ViewDataModel", "Sounds"), "music.note", QColor(64, 200, 224), Views::SoundView),
        item(QT_TRANSLATE_NOOP("ViewDataModel", "Breath"), "lungs.fill", QColor(255, 55, 95), Views::BreathingView),
        item(QT_TRANSLATE_NOOP("ViewDataModel", "Timer"), "timer", QColor(255, 69, 58), Views::PomodoroTimerView),
        item(QT_TRANSLATE_NOOP("ViewDataModel", "Settings"), "gear", QColor(255, 159, 10), Views::SettingsView),
    };
}
