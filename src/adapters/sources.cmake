set(sources
  ${CMAKE_CURRENT_LIST_DIR}/dns_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protocol_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_interface_info.cpp
)
set(libraries)
