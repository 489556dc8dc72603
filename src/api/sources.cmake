set(sources
  ${CMAKE_CURRENT_LIST_DIR}/account.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dns_check_reply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/named_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_api.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_api_feedback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_api_reply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_reply_size_limit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network_reply_timeout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_feed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tariff_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wireguard_account.cpp
)
set(libraries Qt5::Network)
