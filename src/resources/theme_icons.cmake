# The modern style's line icons (scripts/render-theme-icons), compiled in as
# :/resources/icons/n/<name>.png, and the logo of both styles as :/resources/icons/vpn.svg (the
# former vpn.png stays for theme files that name it).
include(${CMAKE_CURRENT_LIST_DIR}/qrc.cmake)
file(GLOB theme_icon_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icons/n/*.png)
set(theme_icons_qrc ${CMAKE_CURRENT_BINARY_DIR}/generated/theme_icons.qrc)
set(theme_icon_entries)
foreach(file IN LISTS theme_icon_files)
  get_filename_component(name ${file} NAME)
  list(APPEND theme_icon_entries n/${name} ${file})
endforeach()
velmora_write_qrc(${theme_icons_qrc} /resources/icons ${theme_icon_entries} vpn.png ${CMAKE_CURRENT_LIST_DIR}/icons/vpn.png
  vpn.svg ${CMAKE_CURRENT_LIST_DIR}/icons/vpn.svg)
