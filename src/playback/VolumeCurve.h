// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Volume sliders move in loudness, not in amplitude. Heard loudness grows about as the 0.6th
// power of a sound's amplitude (10 dB less sounds half as loud), so a slider at position p in
// [0, 1] gives the amplitude gain p^(1/0.6): the middle of the slider is -10 dB, half as loud,
// the ends are silence and full level. Positions outside [0, 1] are held to it.
namespace VolumeCurve {
double gainForPosition(double position);
double positionForGain(double gain);
} // namespace VolumeCurve
