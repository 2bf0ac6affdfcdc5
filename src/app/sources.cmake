# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppConfig.h ${CMAKE_CURRENT_LIST_DIR}/AppConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.h ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HiddenWindowTrim.h ${CMAKE_CURRENT_LIST_DIR}/HiddenWindowTrim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuidedTour.h ${CMAKE_CURRENT_LIST_DIR}/GuidedTour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepPlayingOnClose.h ${CMAKE_CURRENT_LIST_DIR}/KeepPlayingOnClose.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchStep.h ${CMAKE_CURRENT_LIST_DIR}/LaunchStep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererChoice.h ${CMAKE_CURRENT_LIST_DIR}/RendererChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashController.h ${CMAKE_CURRENT_LIST_DIR}/SplashController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SonaviaApp.h ${CMAKE_CURRENT_LIST_DIR}/SonaviaApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickableSounds.h ${CMAKE_CURRENT_LIST_DIR}/OfflineSupport.h ${CMAKE_CURRENT_LIST_DIR}/OfflineSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Translations.h ${CMAKE_CURRENT_LIST_DIR}/Translations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Views.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewDataModel.h ${CMAKE_CURRENT_LIST_DIR}/ViewDataModel.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/Main.qml
  ${CMAKE_CURRENT_LIST_DIR}/SplashScreen.qml
  ${CMAKE_CURRENT_LIST_DIR}/SplashHalo.qml
  ${CMAKE_CURRENT_LIST_DIR}/NamePage.qml
  ${CMAKE_CURRENT_LIST_DIR}/ContentView.qml
  ${CMAKE_CURRENT_LIST_DIR}/FloatingTabBar.qml
  ${CMAKE_CURRENT_LIST_DIR}/TabBarButton.qml
)
