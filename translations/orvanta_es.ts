<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/application_events.cpp" line="49"/>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Se encontró una nueva versión.
¿Desea actualizar a la versión %1?</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="50"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="51"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="97"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="99"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="196"/>
        <source>will be keep running in background</source>
        <translation>seguirá funcionando en segundo plano</translation>
    </message>
</context>
<context>
    <name>ComboBoxListModel</name>
    <message>
        <location filename="../src/locations/combo_box_list_model.cpp" line="28"/>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>ConnectionHandler</name>
    <message>
        <location filename="../src/qml/shared/ConnectionHandler.qml" line="21"/>
        <source>Disconnection in progress...</source>
        <translation>Desconexión en curso...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <location filename="../src/core/connection_state.cpp" line="16"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="17"/>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="18"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="19"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="20"/>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="21"/>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="22"/>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="24"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>CriticalErrorArea</name>
    <message>
        <location filename="../src/qml/shared/CriticalErrorArea.qml" line="5"/>
        <source>System service is not running!</source>
        <translation>¡El servicio del sistema no está en ejecución!</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <location filename="../src/app/installation.cpp" line="14"/>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>No se detectó ninguna bandeja del sistema en este equipo.</translation>
    </message>
    <message>
        <location filename="../src/app/installation.cpp" line="20"/>
        <source>Your installation is corrupted.</source>
        <translation>Su instalación está dañada.</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <location filename="../src/locations/location.cpp" line="64"/>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="55"/>
        <location filename="../src/qml/shared/MainPage.qml" line="60"/>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="56"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="57"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="65"/>
        <source>The username or password is not correct</source>
        <translation>El usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="92"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="92"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="109"/>
        <source>Connecting time</source>
        <translation>Tiempo de conexión</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="115"/>
        <source>Recommended servers</source>
        <translation>Servidores recomendados</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="134"/>
        <source>Killswitch event</source>
        <translation>Evento del interruptor de corte</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="138"/>
        <source>Connection to Internet is blocked</source>
        <translation>La conexión a Internet está bloqueada</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="95"/>
        <source>OpenVPN server is empty!</source>
        <translation>¡El servidor OpenVPN está vacío!</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="100"/>
        <source>The VPN server address is not valid</source>
        <translation>La dirección del servidor VPN no es válida</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="154"/>
        <source>Stealth mode could not be started</source>
        <translation>No se pudo iniciar el modo sigiloso</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_management.cpp" line="113"/>
        <source>Error: Wrong Username/Password</source>
        <translation>Error: usuario o contraseña incorrectos</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <location filename="../src/locations/server_list_model.cpp" line="207"/>
        <location filename="../src/locations/server_list_model.cpp" line="274"/>
        <source>Favorite Servers</source>
        <translation>Servidores favoritos</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model.cpp" line="208"/>
        <location filename="../src/locations/server_list_model.cpp" line="276"/>
        <source>Recent Servers</source>
        <translation>Servidores recientes</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model_choice.cpp" line="111"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model_choice.cpp" line="113"/>
        <source>Not selected</source>
        <translation>Sin seleccionar</translation>
    </message>
</context>
<context>
    <name>SpeedInfo</name>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="18"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>TiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <location filename="../src/app/system_tray.cpp" line="36"/>
        <location filename="../src/app/system_tray.cpp" line="160"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="39"/>
        <location filename="../src/app/system_tray.cpp" line="159"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="92"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="98"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <location filename="../src/vpn/vpn_client.cpp" line="46"/>
        <source>Can&apos;t start communication server!</source>
        <translation>¡No se puede iniciar el servidor de comunicación!</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="25"/>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="153"/>
        <source>Username or password is empty!</source>
        <translation>¡El usuario o la contraseña están vacíos!</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="158"/>
        <source>VPN server IP is empty!</source>
        <translation>¡La IP del servidor VPN está vacía!</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="229"/>
        <source>There are no ports for this connection</source>
        <translation>No hay puertos para esta conexión</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="380"/>
        <source>Auto reconnection</source>
        <translation>Reconexión automática</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="404"/>
        <source>Kill switch event!</source>
        <translation>¡Evento del interruptor de corte!</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core_location.cpp" line="91"/>
        <source>Your current IP</source>
        <translation>Su IP actual</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core_location.cpp" line="99"/>
        <source>Best in</source>
        <translation>Mejor en</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <location filename="../src/vpn/wireguard_client.cpp" line="137"/>
        <source>Server name is empty!</source>
        <translation>¡El nombre del servidor está vacío!</translation>
    </message>
    <message>
        <location filename="../src/vpn/wireguard_client.cpp" line="144"/>
        <source>The VPN server address is not valid</source>
        <translation>La dirección del servidor VPN no es válida</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main/main.cpp" line="26"/>
        <source>Classic view.</source>
        <translation>Vista clásica.</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="27"/>
        <source>Initial setup.</source>
        <translation>Configuración inicial.</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="40"/>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Error crítico, saliendo (pulse «Mostrar registros» para más detalles).</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="42"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="43"/>
        <source>Show logs</source>
        <translation>Mostrar registros</translation>
    </message>
</context>
</TS>
