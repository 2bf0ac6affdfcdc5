list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StreamingPlayer.h ${CMAKE_CURRENT_LIST_DIR}/StreamingPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayer.h ${CMAKE_CURRENT_LIST_DIR}/AudioPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaSession.h ${CMAKE_CURRENT_LIST_DIR}/MediaSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoverLoader.h ${CMAKE_CURRENT_LIST_DIR}/CoverLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaStreamPlayer.h ${CMAKE_CURRENT_LIST_DIR}/MediaStreamPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopingPlayer.h ${CMAKE_CURRENT_LIST_DIR}/LoopingPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerFactory.h ${CMAKE_CURRENT_LIST_DIR}/PlayerFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MprisService.h ${CMAKE_CURRENT_LIST_DIR}/MprisService.cpp
)
