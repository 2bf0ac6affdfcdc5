# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundTags.h ${CMAKE_CURRENT_LIST_DIR}/OwnSoundTags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnCoverArt.h ${CMAKE_CURRENT_LIST_DIR}/OwnCoverArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundProbe.h ${CMAKE_CURRENT_LIST_DIR}/OwnSoundProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundLibrary.h ${CMAKE_CURRENT_LIST_DIR}/OwnSoundLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundResolver.h ${CMAKE_CURRENT_LIST_DIR}/OwnSoundResolver.cpp
)
# What each format's encoder adds before and after the sound, read before a loop is built; the
# files lie beside the MP3 reader in playback, which calls them.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH sonavia_src_dir)
list(APPEND SONAVIA_SOURCES
  ${sonavia_src_dir}/playback/Mp4GaplessInfo.h ${sonavia_src_dir}/playback/Mp4GaplessInfo.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundsSection.qml
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundCard.qml
  ${CMAKE_CURRENT_LIST_DIR}/OwnSoundFolders.qml
)
# Tags and embedded pictures of a person's own sound files are TagLib's to read.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SONAVIA_TAGLIB REQUIRED IMPORTED_TARGET taglib)
list(APPEND SONAVIA_LIBRARIES PkgConfig::SONAVIA_TAGLIB)
