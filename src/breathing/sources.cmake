# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BreathingController.h ${CMAKE_CURRENT_LIST_DIR}/BreathingController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreathPattern.h ${CMAKE_CURRENT_LIST_DIR}/BreathPattern.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreathTimeline.h ${CMAKE_CURRENT_LIST_DIR}/BreathTimeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreathAnimationFollower.h ${CMAKE_CURRENT_LIST_DIR}/BreathAnimationFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreathAnimationView.h ${CMAKE_CURRENT_LIST_DIR}/BreathAnimationView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreathCuePlayer.h ${CMAKE_CURRENT_LIST_DIR}/BreathCuePlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CueSource.h ${CMAKE_CURRENT_LIST_DIR}/CueSource.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/BreathingView.qml
  ${CMAKE_CURRENT_LIST_DIR}/LengthStepper.qml
)
