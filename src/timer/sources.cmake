get_filename_component(timer_platform_dir ${CMAKE_CURRENT_LIST_DIR}/../platform ABSOLUTE)
list(APPEND SONAVIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TimerController.h ${CMAKE_CURRENT_LIST_DIR}/TimerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationPublisher.h ${CMAKE_CURRENT_LIST_DIR}/NotificationPublisher.cpp
  # The notification layer of the platform that this area brings.
  ${timer_platform_dir}/NotificationCenter.h ${timer_platform_dir}/NotificationCenter.cpp
  ${timer_platform_dir}/DesktopNotificationCenter.h ${timer_platform_dir}/DesktopNotificationCenter.cpp
)
list(APPEND SONAVIA_QML_FILES
  ${CMAKE_CURRENT_LIST_DIR}/TimerView.qml
)
