// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

// Which renderer Qt Quick draws the window with. On a machine without a GPU (no DRM render
// node), OpenGL is Mesa's llvmpipe: it maps LLVM (about 60 MB resident) and compiles shaders at
// start, to draw what Qt Quick's own software renderer draws for less, redrawing only what
// changed. The app draws nothing the software renderer cannot (the offscreen tests and the tour
// run on it). A backend the user chose (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left alone.
namespace RendererChoice {

bool preferSoftware(const QProcessEnvironment &environment, const QString &devicesFolder = QStringLiteral("/dev/dri"));

// Applies the choice for this process; call before the first window is made.
void apply();

} // namespace RendererChoice
