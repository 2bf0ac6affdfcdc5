// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioOutput.h"

#ifdef SONAVIA_HAVE_PULSEAUDIO
#include "PulseAudioOutput.h"
#endif

// Tries a PulseAudio output first where the build has one; a null from its create() falls through
// to the Qt output.
AudioOutput *createAudioOutput(const QAudioFormat &format, QObject *parent)
{
#ifdef SONAVIA_HAVE_PULSEAUDIO
    if (AudioOutput *output = PulseAudioOutput::create(format, parent))
        return output;
#endif
    return createQtAudioOutput(format, parent);
}
