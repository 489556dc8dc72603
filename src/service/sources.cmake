set(sources
  ${CMAKE_CURRENT_LIST_DIR}/kill_switch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_process.cpp
)
set(libraries Qt5::WebSockets)
