# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TimerController.h ${CMAKE_CURRENT_LIST_DIR}/TimerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepTimer.h ${CMAKE_CURRENT_LIST_DIR}/SleepTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationPublisher.h ${CMAKE_CURRENT_LIST_DIR}/NotificationPublisher.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/TimerView.qml
  ${CMAKE_CURRENT_LIST_DIR}/TimeUnitPicker.qml
  ${CMAKE_CURRENT_LIST_DIR}/SleepTimerOptions.qml
)
