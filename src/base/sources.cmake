set(sources
  ${CMAKE_CURRENT_LIST_DIR}/application_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/country_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deployment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dns_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/env.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_protocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_cipher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utils.cpp
  ${deployment_resources}
)
set(libraries Qt5::Core Qt5::Network)
