# Deployment profile "local": the testbed's own provider (testbed/provider), on loopback or in the
# testbed's namespaces. Nothing here belongs to a real provider.
set(VELMORA_MAIN_API_HOST "api.velmora.test")
set(VELMORA_DATA_HOST "data.velmora.test")
set(VELMORA_WHITE_LABEL_HOST "support.velmora.test")
set(VELMORA_MAIN_API_TOKEN "vlmrlocal-XhRtMMLW8fwyJStXmDQezja1fswIQ6XyzsegVdaxysfy59EDTr1Ob~hin2")
set(VELMORA_WHITE_LABEL_TOKEN "$2y$10$1RXFWuC94jM.AJsIfOq8rZVv6An9oQMeoUuBGkF567T.RfIRZQUmS")
set(VELMORA_WIREGUARD_SERVER_PUBLIC_KEY "cz1Uxnp3nTf3muPcps6DVfTj9k/YhVpcLdXHfz0NOwc=")
# Key of the cipher that keeps the stored user name and password unreadable at a glance.
set(VELMORA_CIPHER_KEY "0x15675E298FA0ADC3")
# The CA that signs the provider's certificate; the client trusts it besides the system's.
set(VELMORA_BACKEND_CA_FILE "${CMAKE_CURRENT_LIST_DIR}/backend-ca.pem")
# The CA of the tunnel servers and their shared tls-crypt key (testbed/openvpn/make-pki made both).
set(VELMORA_OPENVPN_CA_FILE "${CMAKE_CURRENT_LIST_DIR}/openvpn/ca.pem")
set(VELMORA_OPENVPN_TLS_CRYPT_FILE "${CMAKE_CURRENT_LIST_DIR}/openvpn/tls-crypt.key")
# The provider checks the protection with the client: it answers every name of this DNS zone and
# tells who asked for one (GET /v3/dns-check on the data host, testbed/README.md). A profile without
# the flag shows no check.
set(VELMORA_PROTECTION_CHECK "ON")
set(VELMORA_PROTECTION_CHECK_ZONE "dnscheck.velmora.test")
