set(sources
  ${CMAKE_CURRENT_LIST_DIR}/rate_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speed_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_core_location.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_core_protection.cpp
)
set(libraries)
