# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Alarm.h ${CMAKE_CURRENT_LIST_DIR}/Alarm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WallClock.h ${CMAKE_CURRENT_LIST_DIR}/WallClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmBook.h ${CMAKE_CURRENT_LIST_DIR}/AlarmBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmScheduler.h ${CMAKE_CURRENT_LIST_DIR}/AlarmScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmRinger.h ${CMAKE_CURRENT_LIST_DIR}/AlarmRinger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmWake.h ${CMAKE_CURRENT_LIST_DIR}/AlarmWake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmPromise.h ${CMAKE_CURRENT_LIST_DIR}/AlarmPromise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Alarms.h ${CMAKE_CURRENT_LIST_DIR}/Alarms.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/AlarmsPanel.qml
  ${CMAKE_CURRENT_LIST_DIR}/AlarmEditor.qml
  ${CMAKE_CURRENT_LIST_DIR}/AlarmRingingBanner.qml
)
