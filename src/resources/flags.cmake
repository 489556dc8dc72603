# Country flags from Debian's iso-flags-svg (4:3 vector images), compiled in as
# :/resources/icons/flags/<code>.svg, with an image of our own for unknown countries.
# Only the two-letter country codes: the package's regional and special flags name no country.
include(${CMAKE_CURRENT_LIST_DIR}/qrc.cmake)
set(flag_folder /usr/share/iso-flags-svg/country-4x3)
file(GLOB flag_files ${flag_folder}/[a-z][a-z].svg)
# zz is the package's own unknown flag; ours stands in for it.
list(FILTER flag_files EXCLUDE REGEX "/zz\\.svg$")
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
  unknown.svg ${CMAKE_CURRENT_LIST_DIR}/icons/flags/unknown.svg)
# Compressed hard and whatever the gain: rcc's default keeps files that shrink by less than 70% as
# they are, which would more than double what the flags add to the program.
set_property(SOURCE ${flags_qrc} PROPERTY AUTORCC_OPTIONS --compress-algo zlib --compress 9 --threshold 0)
