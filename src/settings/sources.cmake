# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ReviewPrompt.h ${CMAKE_CURRENT_LIST_DIR}/ReviewPrompt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsController.h ${CMAKE_CURRENT_LIST_DIR}/SettingsController.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/SettingsView.qml
  ${CMAKE_CURRENT_LIST_DIR}/CacheLimitPicker.qml
  ${CMAKE_CURRENT_LIST_DIR}/MailView.qml
  ${CMAKE_CURRENT_LIST_DIR}/ShareSheet.qml
  ${CMAKE_CURRENT_LIST_DIR}/SheetSymbol.qml
  ${CMAKE_CURRENT_LIST_DIR}/ReviewPromptDialog.qml
)
