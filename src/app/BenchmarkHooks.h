// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class SonaviaApp;

// For the benchmarks that weigh the app as a person runs it, from the environment:
// SONAVIA_BENCH_OPEN_SOUND=<name> opens that sound's player once the main content is up and the
// catalogue has it, and presses play, as a tap on its card and on the play button would;
// SONAVIA_BENCH_MIX=<name>,<name>,... plays those sounds together, added as the add buttons of
// their cards add them (with SONAVIA_BENCH_LIVING set, every layer then drifts, comes and goes
// and is placed off the middle); SONAVIA_QUIT_AFTER_CATALOGUE prints when the list of sounds is first filled
// and quits (the offline launch benchmark). Nothing happens when none is set.
void installBenchmarkHooks(SonaviaApp &sonavia);
