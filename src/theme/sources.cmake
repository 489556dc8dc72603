set(sources
  ${CMAKE_CURRENT_LIST_DIR}/speed_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dash_circle.cpp
)
