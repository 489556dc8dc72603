set(sources
  ${CMAKE_CURRENT_LIST_DIR}/auto_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_minimized.h
  ${CMAKE_CURRENT_LIST_DIR}/status_settings.cpp
)
set(libraries)
