# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BreathingController.h ${CMAKE_CURRENT_LIST_DIR}/BreathingController.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/BreathingView.qml
)
