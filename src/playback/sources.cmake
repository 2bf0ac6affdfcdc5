# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StreamingPlayer.h ${CMAKE_CURRENT_LIST_DIR}/StreamingPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundResolver.h
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayer.h ${CMAKE_CURRENT_LIST_DIR}/AudioPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaSession.h ${CMAKE_CURRENT_LIST_DIR}/MediaSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoverLoader.h ${CMAKE_CURRENT_LIST_DIR}/CoverLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mp3GaplessInfo.h ${CMAKE_CURRENT_LIST_DIR}/Mp3GaplessInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SampleLoop.h ${CMAKE_CURRENT_LIST_DIR}/SampleLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFetcher.h ${CMAKE_CURRENT_LIST_DIR}/SoundFetcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundCache.h ${CMAKE_CURRENT_LIST_DIR}/SoundCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentRange.h ${CMAKE_CURRENT_LIST_DIR}/ContentRange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfflineDownload.h ${CMAKE_CURRENT_LIST_DIR}/OfflineDownload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfflineKeeper.h ${CMAKE_CURRENT_LIST_DIR}/OfflineKeeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoggedUrl.h
  ${CMAKE_CURRENT_LIST_DIR}/ArrivingFile.h ${CMAKE_CURRENT_LIST_DIR}/ArrivingFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GainSchedule.h ${CMAKE_CURRENT_LIST_DIR}/GainSchedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioOutput.h ${CMAKE_CURRENT_LIST_DIR}/AudioOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SampleHistory.h ${CMAKE_CURRENT_LIST_DIR}/SampleHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtAudioOutput.h ${CMAKE_CURRENT_LIST_DIR}/QtAudioOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelPlannedSource.h ${CMAKE_CURRENT_LIST_DIR}/LevelPlannedSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopingPlayer.h ${CMAKE_CURRENT_LIST_DIR}/LoopingPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwake.h ${CMAKE_CURRENT_LIST_DIR}/KeepAwake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerFactory.h ${CMAKE_CURRENT_LIST_DIR}/PlayerFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MprisService.h ${CMAKE_CURRENT_LIST_DIR}/MprisService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GainSchedule.h ${CMAKE_CURRENT_LIST_DIR}/GainSchedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VolumeCurve.h ${CMAKE_CURRENT_LIST_DIR}/VolumeCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftLimiter.h ${CMAKE_CURRENT_LIST_DIR}/SoftLimiter.cpp ${CMAKE_CURRENT_LIST_DIR}/MixLoop.h
  ${CMAKE_CURRENT_LIST_DIR}/LayerMotion.h ${CMAKE_CURRENT_LIST_DIR}/LayerMotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixDevice.h ${CMAKE_CURRENT_LIST_DIR}/MixDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixOutput.h ${CMAKE_CURRENT_LIST_DIR}/MixOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mixer.h ${CMAKE_CURRENT_LIST_DIR}/Mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mix.h ${CMAKE_CURRENT_LIST_DIR}/Mix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavedMixes.h ${CMAKE_CURRENT_LIST_DIR}/SavedMixes.cpp
)

# The mix's sums are loops over thousands of samples at each refill of the audio thread; gcc's
# default at -O2 leaves them one sample at a time (clang vectorises them anyway).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/MixDevice.cpp PROPERTIES COMPILE_OPTIONS -fvect-cost-model=dynamic)
  # The limiter's bend chooses between two answers per sample; gcc turns that choice into a
  # vector select only when comparing floats may not trap. Nothing here reads the floating-point
  # exception flags, and no value changes (this is not -ffast-math).
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SoftLimiter.cpp
    PROPERTIES COMPILE_OPTIONS "-fvect-cost-model=dynamic;-fno-trapping-math")
endif()

# On the Linux desktop sounds play through a PulseAudio stream of their own (PipeWire serves
# the same protocol): Qt 6.4's sink wakes the app every 20 ms, this one wakes its own audio
# thread a few times a second.
# Elsewhere the portable QAudioSink output is the only one.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ANDROID)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SONAVIA_PULSE REQUIRED IMPORTED_TARGET libpulse)
  list(APPEND SONAVIA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PulseAudioOutput.h ${CMAKE_CURRENT_LIST_DIR}/PulseAudioOutput.cpp)
  list(APPEND SONAVIA_LIBRARIES PkgConfig::SONAVIA_PULSE)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/AudioOutput.cpp
    PROPERTIES COMPILE_DEFINITIONS SONAVIA_HAVE_PULSEAUDIO)
endif()
