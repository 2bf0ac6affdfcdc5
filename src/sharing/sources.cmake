# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SharedMix.h ${CMAKE_CURRENT_LIST_DIR}/SharedMix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixSharing.h ${CMAKE_CURRENT_LIST_DIR}/MixSharing.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/MixSharingRow.qml
  ${CMAKE_CURRENT_LIST_DIR}/ReceivedMixPopup.qml
  ${CMAKE_CURRENT_LIST_DIR}/SettingsMixes.qml
)
