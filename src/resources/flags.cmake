# Country flags from Debian's famfamfam-flag-png, compiled in as :/resources/icons/flags/<code>.png,
# with an image of our own for unknown countries.
include(${CMAKE_CURRENT_LIST_DIR}/qrc.cmake)
set(flag_folder /usr/share/flags/countries/16x11)
file(GLOB flag_files ${flag_folder}/*.png)
if(NOT flag_files)
  message(FATAL_ERROR "No flag images in ${flag_folder}: run scripts/setup")
endif()
set(flags_qrc ${CMAKE_CURRENT_BINARY_DIR}/generated/flags.qrc)
set(flag_entries)
foreach(file IN LISTS flag_files)
  get_filename_component(name ${file} NAME)
  list(APPEND flag_entries ${name} ${file})
endforeach()
velmora_write_qrc(${flags_qrc} /resources/icons/flags ${flag_entries}
  unknown.png ${CMAKE_CURRENT_LIST_DIR}/icons/flags/unknown.png)
