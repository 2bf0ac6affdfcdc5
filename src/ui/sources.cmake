# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Springs.h ${CMAKE_CURRENT_LIST_DIR}/Springs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VectorAnimation.h ${CMAKE_CURRENT_LIST_DIR}/VectorAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowWatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowExposure.h ${CMAKE_CURRENT_LIST_DIR}/WindowExposure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardNavigation.h ${CMAKE_CURRENT_LIST_DIR}/KeyboardNavigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabChain.h ${CMAKE_CURRENT_LIST_DIR}/TabChain.cpp
)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/Theme.qml
  ${CMAKE_CURRENT_LIST_DIR}/Symbol.qml
  ${CMAKE_CURRENT_LIST_DIR}/WrappingSwitch.qml
  ${CMAKE_CURRENT_LIST_DIR}/SymbolPaths.js
  ${CMAKE_CURRENT_LIST_DIR}/FrostedRectangle.qml
  ${CMAKE_CURRENT_LIST_DIR}/PlainPage.qml
  ${CMAKE_CURRENT_LIST_DIR}/CentredPage.qml
  ${CMAKE_CURRENT_LIST_DIR}/FocusRing.qml
  ${CMAKE_CURRENT_LIST_DIR}/PressArea.qml
  ${CMAKE_CURRENT_LIST_DIR}/SheetTransition.qml
)
