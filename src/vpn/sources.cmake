set(sources
  ${CMAKE_CURRENT_LIST_DIR}/network_protocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protocol_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_checker.cpp
)
