# The OpenVPN configuration templates with the profile's CA and tls-crypt key, and the stunnel
# template; all with CR LF line ends, compiled in under :/resources/config/.
set(config_out ${CMAKE_CURRENT_BINARY_DIR}/generated/config)
file(READ ${VELMORA_OPENVPN_CA_FILE} OPENVPN_CA)
file(READ ${VELMORA_OPENVPN_TLS_CRYPT_FILE} OPENVPN_TLS_CRYPT)
string(STRIP "${OPENVPN_CA}" OPENVPN_CA)
string(STRIP "${OPENVPN_TLS_CRYPT}" OPENVPN_TLS_CRYPT)
foreach(name general stunnel)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/config/${name}.ovpn.in text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  # Written verbatim (CR LF kept), copied only when it changed.
  file(WRITE ${config_out}/${name}.ovpn.tmp "${text}")
  configure_file(${config_out}/${name}.ovpn.tmp ${config_out}/${name}.ovpn COPYONLY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/config/general.ovpn.in ${CMAKE_CURRENT_LIST_DIR}/config/stunnel.ovpn.in
  ${VELMORA_OPENVPN_CA_FILE} ${VELMORA_OPENVPN_TLS_CRYPT_FILE})
set(config_qrc ${CMAKE_CURRENT_BINARY_DIR}/generated/config.qrc)
file(CONFIGURE OUTPUT ${config_qrc} CONTENT "<RCC>
  <qresource prefix=\"/resources/config\">
    <file alias=\"general.ovpn\">${config_out}/general.ovpn</file>
    <file alias=\"stunnel.ovpn\">${config_out}/stunnel.ovpn</file>
    <file alias=\"stunnel.conf\">${CMAKE_CURRENT_LIST_DIR}/config/stunnel.conf</file>
  </qresource>
</RCC>
" @ONLY)
