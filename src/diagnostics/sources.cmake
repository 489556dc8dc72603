set(sources
  ${CMAKE_CURRENT_LIST_DIR}/log_collector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sys_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_archive.cpp
)
set(libraries QuaZip::QuaZip)
