# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the launcher entry and the application icon (the splash's AppIcon1)
# under the freedesktop names "sonavia.desktop" and "sonavia", matching the desktop file name
# main() gives the application.
include(GNUInstallDirs)
install(TARGETS sonavia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/sonavia.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/AppIcon1.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME sonavia.svg)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/AppIcon1.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME sonavia.png)
