set(sources
  ${CMAKE_CURRENT_LIST_DIR}/country_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location_pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ping_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multi_ping.cpp
)
