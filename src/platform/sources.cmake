# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Clock.h ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemClock.h ${CMAKE_CURRENT_LIST_DIR}/SystemClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WallClockWatch.h ${CMAKE_CURRENT_LIST_DIR}/WallClockWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManualClock.h ${CMAKE_CURRENT_LIST_DIR}/ManualClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Console.h ${CMAKE_CURRENT_LIST_DIR}/Console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.h ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredSwitch.h ${CMAKE_CURRENT_LIST_DIR}/StoredSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddressSanitizer.h
  ${CMAKE_CURRENT_LIST_DIR}/AppLifecycle.h ${CMAKE_CURRENT_LIST_DIR}/AppLifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.h ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Haptics.h ${CMAKE_CURRENT_LIST_DIR}/Haptics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreReview.h ${CMAKE_CURRENT_LIST_DIR}/StoreReview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentDatabase.h ${CMAKE_CURRENT_LIST_DIR}/DocumentDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkState.h ${CMAKE_CURRENT_LIST_DIR}/NetworkState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WholeFile.h ${CMAKE_CURRENT_LIST_DIR}/WholeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonFileDatabase.h ${CMAKE_CURRENT_LIST_DIR}/JsonFileDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CouchDbDatabase.h ${CMAKE_CURRENT_LIST_DIR}/CouchDbDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirestoreDatabase.h ${CMAKE_CURRENT_LIST_DIR}/FirestoreDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.h ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotificationCenter.h ${CMAKE_CURRENT_LIST_DIR}/DesktopNotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepInhibitor.h ${CMAKE_CURRENT_LIST_DIR}/SleepInhibitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalAddress.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReplies.h ${CMAKE_CURRENT_LIST_DIR}/NetworkReplies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdleMemory.h ${CMAKE_CURRENT_LIST_DIR}/IdleMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogCategories.h ${CMAKE_CURRENT_LIST_DIR}/LogCategories.cpp
)
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MailComposer.h ${CMAKE_CURRENT_LIST_DIR}/MailComposer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareService.h ${CMAKE_CURRENT_LIST_DIR}/ShareService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundTask.h
)
