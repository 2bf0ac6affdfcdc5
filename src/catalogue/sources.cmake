# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Sound.h
  ${CMAKE_CURRENT_LIST_DIR}/SoundListModel.h ${CMAKE_CURRENT_LIST_DIR}/SoundListModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CatalogueSounds.h ${CMAKE_CURRENT_LIST_DIR}/CatalogueSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundAddressRule.h ${CMAKE_CURRENT_LIST_DIR}/SoundAddressRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundDocuments.h ${CMAKE_CURRENT_LIST_DIR}/SoundDocuments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewModel.h ${CMAKE_CURRENT_LIST_DIR}/ViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CatalogueSnapshot.h ${CMAKE_CURRENT_LIST_DIR}/CatalogueSnapshot.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/HomeView.qml
)
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HomeController.h ${CMAKE_CURRENT_LIST_DIR}/HomeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoverNetworkFactory.h ${CMAKE_CURRENT_LIST_DIR}/CoverNetworkFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoverImageProvider.h ${CMAKE_CURRENT_LIST_DIR}/CoverImageProvider.cpp
)
# The player view lives with playback but is listed here, beside the screen that shows it.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH sonavia_src_dir)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/RoundedCorners.qml
  ${CMAKE_CURRENT_LIST_DIR}/CoverPicture.qml
  ${sonavia_src_dir}/playback/PlayerView.qml
  ${sonavia_src_dir}/playback/MixPanel.qml
  ${sonavia_src_dir}/playback/NowPlayingBar.qml
  ${sonavia_src_dir}/playback/MixSlider.qml
  ${sonavia_src_dir}/playback/MixIconButton.qml
  ${sonavia_src_dir}/playback/MixTextButton.qml
  ${sonavia_src_dir}/playback/SoundPicker.qml
  ${sonavia_src_dir}/playback/SaveMixPopup.qml
  ${sonavia_src_dir}/playback/MixNameField.qml
  ${sonavia_src_dir}/playback/LayerOptionsPopup.qml
  ${sonavia_src_dir}/playback/MixLayerRow.qml
  ${CMAKE_CURRENT_LIST_DIR}/SavedMixesRow.qml
  ${CMAKE_CURRENT_LIST_DIR}/RenameMixPopup.qml
  ${CMAKE_CURRENT_LIST_DIR}/OfflineGlyph.qml
  ${CMAKE_CURRENT_LIST_DIR}/OfflineMark.qml
  ${CMAKE_CURRENT_LIST_DIR}/KeepOfflineButton.qml
  ${CMAKE_CURRENT_LIST_DIR}/KeepMixOfflineButton.qml
  ${CMAKE_CURRENT_LIST_DIR}/PlayerKeepOffline.qml
)
