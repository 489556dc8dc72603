set(sources
  ${CMAKE_CURRENT_LIST_DIR}/adapter_guids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dns_flush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icmp_echo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ipv6_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parent_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/private_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socket_owner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcp_acknowledgement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows_version.cpp
)
set(libraries Qt5::Core Qt5::Gui Qt5::Network)
# Echo requests: the IP helper functions on Windows, a raw socket elsewhere.
if(WIN32)
  list(APPEND sources ${CMAKE_CURRENT_LIST_DIR}/icmp_echo_win.cpp)
  list(APPEND libraries advapi32 iphlpapi ws2_32)
else()
  list(APPEND sources ${CMAKE_CURRENT_LIST_DIR}/icmp_socket.cpp)
endif()
