# The resources are made at configure time; a reader of the source list alone skips them.
if(NOT VELMORA_SOURCE_LIST_ONLY)
  include(${CMAKE_CURRENT_LIST_DIR}/../resources/config.cmake)
endif()
set(sources
  ${CMAKE_CURRENT_LIST_DIR}/config_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openvpn_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openvpn_management.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_checker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stunnel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vpn_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wireguard_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wireguard_credentials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wireguard_logger.cpp
  ${config_qrc}
)
set(libraries Qt5::Network)
