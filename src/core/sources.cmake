set(sources
  ${CMAKE_CURRENT_LIST_DIR}/connection_state.cpp
)
