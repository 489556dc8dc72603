# The resources are made at configure time; a reader of the source list alone skips them.
if(NOT VELMORA_SOURCE_LIST_ONLY)
  include(${CMAKE_CURRENT_LIST_DIR}/../resources/flags.cmake)
endif()
set(sources
  ${CMAKE_CURRENT_LIST_DIR}/announced_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_box_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flag_resource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location_pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multi_ping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ping_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_list_model_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_list_model_latency.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_list_model_sections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_list_models.cpp
  ${flags_qrc}
)
set(libraries Qt5::Qml)
