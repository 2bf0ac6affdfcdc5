# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration. Everything the app reads at run time (QML, pictures, sounds, the embedded
# catalogue, the shipped settings) is compiled into the binary as resources, so an installed app
# needs only these files beside it. The launcher id "org.sonavia.Sonavia" names the launcher, the
# AppStream file and the icon; main() gives the application the same desktop file name.
include(GNUInstallDirs)
set(SONAVIA_APP_ID org.sonavia.Sonavia)
install(TARGETS sonavia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${SONAVIA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The type of the files of mixes; the launcher above opens them and "sonavia:" links.
install(FILES ${PROJECT_SOURCE_DIR}/data/${SONAVIA_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${SONAVIA_APP_ID}.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/${SONAVIA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/AppIcon1.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${SONAVIA_APP_ID}.svg)
foreach(size IN ITEMS 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${SONAVIA_APP_ID}-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SONAVIA_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/AppIcon1.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME ${SONAVIA_APP_ID}.png)
