set(sources
  ${CMAKE_CURRENT_LIST_DIR}/network_protocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protocol_support.cpp
)
