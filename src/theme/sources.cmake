# The resources are made at configure time; a reader of the source list alone skips them.
if(NOT VELMORA_SOURCE_LIST_ONLY)
  include(${CMAKE_CURRENT_LIST_DIR}/../resources/theme_icons.cmake)
endif()
set(sources
  ${CMAKE_CURRENT_LIST_DIR}/classic_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dash_circle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modern_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rate_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simple_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_property.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_qml_property.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_record_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_section_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_view_models.cpp
  ${theme_icons_qrc}
)
set(libraries Qt5::Quick)
