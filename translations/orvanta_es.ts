<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/application_events.cpp" line="47"/>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Se encontró una nueva versión.
¿Desea actualizar a la versión %1?</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="48"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="49"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="95"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="97"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>keeps running in the background</source>
        <translation>sigue funcionando en segundo plano</translation>
    </message>
    <message>
        <source>Connected to %1 over %2</source>
        <translation>Conectado a %1 mediante %2</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Desconectado de %1</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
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
    <name>ConnectButton</name>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="28"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="29"/>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="30"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="31"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>ConnectionHandler</name>
    <message>
        <location filename="../src/qml/shared/ConnectionHandler.qml" line="26"/>
        <source>Disconnection in progress...</source>
        <translation>Desconexión en curso...</translation>
    </message>
</context>
<context>
    <name>ConnectionInfo</name>
    <message>
        <location filename="../src/qml/classic/ConnectionInfo.qml" line="21"/>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionInfo.qml" line="28"/>
        <source>Uploaded</source>
        <translation>Subido</translation>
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
    <name>ConnectionStateText</name>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Switching to %1...</source>
        <translation>Cambiando a %1...</translation>
    </message>
</context>
<context>
    <name>CriticalErrorArea</name>
    <message>
        <location filename="../src/qml/shared/CriticalErrorArea.qml" line="23"/>
        <source>System service is not running!</source>
        <translation>¡El servicio del sistema no está en ejecución!</translation>
    </message>
</context>
<context>
    <name>DurationPill</name>
    <message>
        <source>Time online</source>
        <translation>Tiempo en línea</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <location filename="../src/qml/classic/Footer.qml" line="30"/>
        <source>Choose a server</source>
        <translation>Elija un servidor</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/Footer.qml" line="51"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
    <name>KillSwitchDialog</name>
    <message>
        <location filename="../src/qml/classic/KillSwitchDialog.qml" line="50"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.</source>
        <translation>La conexión VPN falló y no se pudo restablecer. El kill switch bloquea su conexión a Internet para que nada salga de su equipo sin protección.</translation>
    </message>
    <message>
        <source>Unblocking lets your traffic go out without the VPN until you connect again.</source>
        <translation>Desbloquear deja salir su tráfico sin la VPN hasta que vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Unblock internet</source>
        <translation>Desbloquear Internet</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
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
    <name>LogWindow</name>
    <message>
        <location filename="../src/qml/classic/LogWindow.qml" line="11"/>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LogWindow.qml" line="42"/>
        <source>Open log folder</source>
        <translation>Abrir la carpeta de registros</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="19"/>
        <source>The username or password is not correct</source>
        <translation>El usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="73"/>
        <location filename="../src/qml/classic/LoginPage.qml" line="116"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="79"/>
        <source>Sign in with the account of your VPN provider.</source>
        <translation>Inicie sesión con la cuenta de su proveedor de VPN.</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="86"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="95"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="49"/>
        <location filename="../src/qml/shared/MainPage.qml" line="54"/>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="50"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="51"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="59"/>
        <source>The username or password is not correct</source>
        <translation>El usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="86"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="86"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="103"/>
        <source>Connecting time</source>
        <translation>Tiempo de conexión</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="109"/>
        <source>Recommended servers</source>
        <translation>Servidores recomendados</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="128"/>
        <source>Killswitch event</source>
        <translation>Evento del interruptor de corte</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="132"/>
        <source>Connection to Internet is blocked</source>
        <translation>La conexión a Internet está bloqueada</translation>
    </message>
</context>
<context>
    <name>NAboutDialog</name>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="14"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="33"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="33"/>
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="51"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="16"/>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="69"/>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="69"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>NAccountDialog</name>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="18"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="19"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="20"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="21"/>
        <source>Plan valid until</source>
        <translation>Plan válido hasta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="26"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="60"/>
        <source>Signed in as %1. The account details are not loaded yet.</source>
        <translation>Sesión iniciada como %1. Los datos de la cuenta aún no se han cargado.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="61"/>
        <source>The account details are not loaded yet.</source>
        <translation>Los datos de la cuenta aún no se han cargado.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="70"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="75"/>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>NBugReportDialog</name>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="22"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="37"/>
        <source>Thank you! Your report has been sent.</source>
        <translation>¡Gracias! Su informe se ha enviado.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="45"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="53"/>
        <source>Bug report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="54"/>
        <source>Feature request</source>
        <translation>Solicitud de función</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="55"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="62"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="69"/>
        <source>What happened? What did you expect?</source>
        <translation>¿Qué ocurrió? ¿Qué esperaba?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="81"/>
        <source>Your e-mail for an answer (optional)</source>
        <translation>Su correo electrónico para responderle (opcional)</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="87"/>
        <source>Attach logs and settings</source>
        <translation>Adjuntar registros y ajustes</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="120"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="125"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>NBusyPage</name>
    <message>
        <location filename="../src/qml/modern/NBusyPage.qml" line="40"/>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>NCongratulationsPage</name>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="27"/>
        <source>You are all set</source>
        <translation>Todo está listo</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="34"/>
        <source>Press the button on the next page to connect.</source>
        <translation>Pulse el botón de la página siguiente para conectarse.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="39"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>NConnectButton</name>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="34"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="35"/>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="36"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="37"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>NConnectionStateText</name>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Switching to %1...</source>
        <translation>Cambiando a %1...</translation>
    </message>
</context>
<context>
    <name>NCreateAccountPage</name>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="37"/>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="44"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="51"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="58"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="63"/>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="82"/>
        <source>I already have an account</source>
        <translation>Ya tengo una cuenta</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <location filename="../src/qml/modern/NDialog.qml" line="90"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>NFavoriteModePage</name>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="26"/>
        <source>How do you want to connect?</source>
        <translation>¿Cómo desea conectarse?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="35"/>
        <source>To the fastest server</source>
        <translation>Al servidor más rápido</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="42"/>
        <source>The client measures which server answers first.</source>
        <translation>El cliente mide qué servidor responde primero.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="48"/>
        <source>To a location I choose</source>
        <translation>A una ubicación que yo elija</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="53"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>NForgotPasswordPage</name>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="21"/>
        <source>Forgot password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="27"/>
        <source>Your provider resets passwords on its website.</source>
        <translation>Su proveedor restablece las contraseñas en su sitio web.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="33"/>
        <source>Open the website</source>
        <translation>Abrir el sitio web</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="40"/>
        <source>Back to sign in</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
</context>
<context>
    <name>NKillSwitchDialog</name>
    <message>
        <location filename="../src/qml/modern/NKillSwitchDialog.qml" line="25"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.</source>
        <translation>La conexión VPN falló y no se pudo restablecer. El kill switch bloquea su conexión a Internet para que nada salga de su equipo sin protección.</translation>
    </message>
    <message>
        <source>Unblocking lets your traffic go out without the VPN until you connect again.</source>
        <translation>Desbloquear deja salir su tráfico sin la VPN hasta que vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Unblock internet</source>
        <translation>Desbloquear Internet</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
</context>
<context>
    <name>NLicenceList</name>
    <message>
        <location filename="../src/qml/modern/NLicenceList.qml" line="82"/>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLicenceList.qml" line="89"/>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
</context>
<context>
    <name>NLocationSelector</name>
    <message>
        <location filename="../src/qml/modern/NLocationSelector.qml" line="41"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Ubicación: %1</translation>
    </message>
</context>
<context>
    <name>NLogWindow</name>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="41"/>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="52"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="66"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="72"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>NLoginPage</name>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="21"/>
        <source>The username or password is not correct</source>
        <translation>El usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="91"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="142"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="93"/>
        <source>Sign in with the account of your VPN provider.</source>
        <translation>Inicie sesión con la cuenta de su proveedor de VPN.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="97"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="103"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="108"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="114"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="121"/>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="149"/>
        <source>Forgot password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="161"/>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <source>Enter your user name and password</source>
        <translation>Introduzca su nombre de usuario y su contraseña</translation>
    </message>
</context>
<context>
    <name>NMenu</name>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="23"/>
        <source>Server list</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="32"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="44"/>
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="54"/>
        <source>Wide screen</source>
        <translation>Pantalla ancha</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="67"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="75"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="83"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="94"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>NMenuPanel</name>
    <message>
        <location filename="../src/qml/modern/NMenuPanel.qml" line="62"/>
        <source>Expand menu</source>
        <translation>Expandir menú</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenuPanel.qml" line="62"/>
        <source>Collapse menu</source>
        <translation>Contraer menú</translation>
    </message>
</context>
<context>
    <name>NPageHeader</name>
    <message>
        <location filename="../src/qml/modern/NPageHeader.qml" line="21"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>NServerDelegate</name>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="120"/>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="163"/>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="163"/>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Choose the fastest server of this country</source>
        <translation>Elegir el servidor más rápido de este país</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>NServerListPage</name>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="32"/>
        <source>Server list</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="52"/>
        <source>Recommended</source>
        <translation>Recomendados</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="58"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="64"/>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="88"/>
        <source>Search for a country or city</source>
        <translation>Buscar un país o una ciudad</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="110"/>
        <source>Star a server to add it to your favorites. The servers you connected to appear under the recent ones.</source>
        <translation>Marque un servidor con una estrella para añadirlo a sus favoritos. Los servidores a los que se ha conectado aparecen entre los recientes.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Fastest first</source>
        <translation>Los más rápidos primero</translation>
    </message>
</context>
<context>
    <name>NServerListView</name>
    <message>
        <location filename="../src/qml/modern/NServerListView.qml" line="83"/>
        <source>The server list is not available yet.</source>
        <translation>La lista de servidores aún no está disponible.</translation>
    </message>
</context>
<context>
    <name>NSettingsPage</name>
    <message>
        <location filename="../src/qml/modern/NSettingsPage.qml" line="33"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>NVpnPage</name>
    <message>
        <location filename="../src/qml/modern/NVpnPage.qml" line="143"/>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NVpnPage.qml" line="155"/>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Tiempo en línea</translation>
    </message>
</context>
<context>
    <name>NWelcomePage</name>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="30"/>
        <source>Welcome to %1</source>
        <translation>Bienvenido a %1</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="37"/>
        <source>Protect your connection on every network with a few clicks.</source>
        <translation>Proteja su conexión en cualquier red con unos pocos clics.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="44"/>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="50"/>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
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
    <name>ServerChoice</name>
    <message>
        <location filename="../src/qml/shared/ServerChoice.qml" line="8"/>
        <source>Not selected</source>
        <translation>Sin seleccionar</translation>
    </message>
</context>
<context>
    <name>ServerDelegate</name>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="127"/>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="138"/>
        <source>Connect to the fastest server of this country</source>
        <translation>Conectar al servidor más rápido de este país</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="164"/>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="164"/>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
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
    <name>ServerListView</name>
    <message>
        <location filename="../src/qml/classic/ServerListView.qml" line="73"/>
        <source>The server list is not available yet.</source>
        <translation>La lista de servidores aún no está disponible.</translation>
    </message>
</context>
<context>
    <name>ServerListWindow</name>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="15"/>
        <source>Server list</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="27"/>
        <source>Recommended</source>
        <translation>Recomendados</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="31"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="35"/>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="48"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SettingsAccountSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="15"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="22"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="32"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="43"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>SettingsDnsSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="28"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="35"/>
        <source>Use custom DNS servers</source>
        <translation>Usar servidores DNS personalizados</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="46"/>
        <source>Primary DNS server</source>
        <translation>Servidor DNS principal</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="59"/>
        <source>Secondary DNS server</source>
        <translation>Servidor DNS secundario</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="77"/>
        <source>Enter an IPv4 or IPv6 address.</source>
        <translation>Introduzca una dirección IPv4 o IPv6.</translation>
    </message>
    <message>
        <source>While connected over OpenVPN, these servers answer your DNS questions through the tunnel instead of the VPN&apos;s own.</source>
        <translation>Con una conexión OpenVPN, estos servidores responden a sus consultas DNS a través del túnel en lugar de los de la VPN.</translation>
    </message>
</context>
<context>
    <name>SettingsKillSwitchSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="6"/>
        <source>Kill switch</source>
        <translation>Interruptor de corte</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="11"/>
        <source>Block traffic outside the VPN</source>
        <translation>Bloquear el tráfico fuera de la VPN</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="12"/>
        <source>While connected, no traffic leaves the computer outside the tunnel.</source>
        <translation>Mientras hay conexión, ningún tráfico sale del equipo fuera del túnel.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="19"/>
        <source>Allow access to local network devices</source>
        <translation>Permitir el acceso a los dispositivos de la red local</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="20"/>
        <source>Printers and shares of the local network stay reachable.</source>
        <translation>Las impresoras y los recursos compartidos de la red local siguen accesibles.</translation>
    </message>
</context>
<context>
    <name>SettingsLogsSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="10"/>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="16"/>
        <source>The log helps to find out what went wrong with a connection.</source>
        <translation>El registro ayuda a averiguar qué falló en una conexión.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="24"/>
        <source>Show logs</source>
        <translation>Mostrar registros</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="29"/>
        <source>Open log folder</source>
        <translation>Abrir la carpeta de registros</translation>
    </message>
</context>
<context>
    <name>SettingsMiscSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="8"/>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="12"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="24"/>
        <source>Show notifications</source>
        <translation>Mostrar notificaciones</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="31"/>
        <source>Connect at start</source>
        <translation>Conectar al iniciar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="32"/>
        <source>Connects to the last location when the application starts.</source>
        <translation>Se conecta a la última ubicación al iniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>SettingsProtocolSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="14"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="21"/>
        <source>OpenVPN (UDP)</source>
        <translation>OpenVPN (UDP)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="29"/>
        <source>OpenVPN (TCP)</source>
        <translation>OpenVPN (TCP)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="37"/>
        <source>Stealth</source>
        <translation>Stealth</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="55"/>
        <source>UDP port</source>
        <translation>Puerto UDP</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="56"/>
        <source>TCP port</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="57"/>
        <source>Port: 443</source>
        <translation>Puerto: 443</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="58"/>
        <source>Port: 55888</source>
        <translation>Puerto: 55888</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Tries each protocol in turn, beginning with the one that last worked here.</source>
        <translation>Prueba cada protocolo por turno, empezando por el que funcionó aquí la última vez.</translation>
    </message>
</context>
<context>
    <name>SettingsReconnectionSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="6"/>
        <source>Reconnection</source>
        <translation>Reconexión</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="11"/>
        <source>Reconnect automatically</source>
        <translation>Reconectar automáticamente</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="12"/>
        <source>After a connection error the tunnel is started again.</source>
        <translation>Tras un error de conexión, el túnel se vuelve a iniciar.</translation>
    </message>
</context>
<context>
    <name>SettingsStartupSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="9"/>
        <source>Start-up</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="14"/>
        <source>Launch at system start-up</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="20"/>
        <source>Window at start</source>
        <translation>Ventana al iniciar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Hidden in the system tray</source>
        <translation>Oculta en la bandeja del sistema</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Minimised to the taskbar</source>
        <translation>Minimizada en la barra de tareas</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsUpdatesSection.qml" line="6"/>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsUpdatesSection.qml" line="11"/>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../src/qml/classic/SettingsWindow.qml" line="21"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/SettingsWindow.qml" line="122"/>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>ShowPasswordButton</name>
    <message>
        <location filename="../src/qml/shared/ShowPasswordButton.qml" line="18"/>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/ShowPasswordButton.qml" line="18"/>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>SpeedInfo</name>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="18"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>GiB</source>
        <translation>GiB</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>TiB</source>
        <translation>TiB</translation>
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
    <name>ThemeColorSwatch</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeColorSwatch.qml" line="20"/>
        <source>Chosen by the style</source>
        <translation>Elegido por el estilo</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeColorSwatch.qml" line="52"/>
        <source>auto</source>
        <translation>auto</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="28"/>
        <source>Theme editor</source>
        <translation>Editor de temas</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="65"/>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="70"/>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="77"/>
        <source>Dark and light</source>
        <translation>Oscuro y claro</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="85"/>
        <source>Copy dark colours to light</source>
        <translation>Copiar los colores oscuros a los claros</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="90"/>
        <source>Copy light colours to dark</source>
        <translation>Copiar los colores claros a los oscuros</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="95"/>
        <source>Swap dark and light colours</source>
        <translation>Intercambiar los colores oscuros y claros</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="106"/>
        <source>Changes show in the main window at once.</source>
        <translation>Los cambios se ven al instante en la ventana principal.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="122"/>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="126"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>ThemeFileDialogs</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="42"/>
        <source>Open a theme file</source>
        <translation>Abrir un archivo de tema</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="44"/>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="60"/>
        <source>Theme files (*.ini)</source>
        <translation>Archivos de tema (*.ini)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="44"/>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="75"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="48"/>
        <source>Loaded %1</source>
        <translation>Se cargó %1</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="50"/>
        <source>Cannot load %1: a theme file of the %2 style is needed.</source>
        <translation>No se puede cargar %1: se necesita un archivo de tema del estilo %2.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="57"/>
        <source>Save the theme file</source>
        <translation>Guardar el archivo de tema</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="64"/>
        <source>Saved %1</source>
        <translation>Se guardó %1</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="66"/>
        <source>Cannot save %1</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="73"/>
        <source>Choose an image</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="75"/>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="50"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="51"/>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="52"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="72"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="103"/>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="105"/>
        <source>Label 1: ordinary text</source>
        <translation>Etiqueta 1: texto normal</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="106"/>
        <source>Label 2: bright text</source>
        <translation>Etiqueta 2: texto brillante</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="107"/>
        <source>Label 4: grey text</source>
        <translation>Etiqueta 4: texto gris</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="108"/>
        <source>Label 5: small grey text</source>
        <translation>Etiqueta 5: texto gris pequeño</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="112"/>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="116"/>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="117"/>
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="119"/>
        <location filename="../src/qml/classic/ThemePreview.qml" line="120"/>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="121"/>
        <location filename="../src/qml/classic/ThemePreview.qml" line="122"/>
        <source>Radio button</source>
        <translation>Botón de opción</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="123"/>
        <source>Text field</source>
        <translation>Campo de texto</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Combo box</source>
        <translation>Cuadro combinado</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Second entry</source>
        <translation>Segunda entrada</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Third entry</source>
        <translation>Tercera entrada</translation>
    </message>
</context>
<context>
    <name>ThemePropertyList</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyList.qml" line="46"/>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="76"/>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="76"/>
        <source>light</source>
        <translation>claro</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="133"/>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="133"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="165"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="171"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="178"/>
        <source>No image</source>
        <translation>Sin imagen</translation>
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
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>No protocol could connect to this server (tried %1). Check your Internet connection, or choose another server.</source>
        <translation>Ningún protocolo pudo conectarse a este servidor (probados: %1). Compruebe su conexión a Internet o elija otro servidor.</translation>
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
    <message>
        <location filename="../src/qml/modern/main.qml" line="235"/>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
</context>
<context>
    <name>CurrentIpItem</name>
    <message>
        <source>Internet is blocked by the kill switch</source>
        <translation>Internet está bloqueado por el kill switch</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Connect again, or unblock it</source>
        <translation>Vuelva a conectarse o desbloquéelo</translation>
    </message>
    <message>
        <source>Switching servers</source>
        <translation>Cambiando de servidor</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorLine</name>
    <message>
        <source>Check your user name and password in Settings → Account</source>
        <translation>Compruebe su nombre de usuario y su contraseña en Ajustes → Cuenta</translation>
    </message>
    <message>
        <source>Choose another protocol in Settings → Protocol</source>
        <translation>Elija otro protocolo en Ajustes → Protocolo</translation>
    </message>
</context>
<context>
    <name>ReconnectNotice</name>
    <message>
        <source>Your new settings apply from the next connection.</source>
        <translation>Su nueva configuración se aplica a partir de la próxima conexión.</translation>
    </message>
    <message>
        <source>Reconnect now</source>
        <translation>Reconectar ahora</translation>
    </message>
</context>
<context>
    <name>TransportLine</name>
    <message>
        <source>Over %1</source>
        <translation>Mediante %1</translation>
    </message>
    <message>
        <source>Trying %1...</source>
        <translation>Probando %1...</translation>
    </message>
</context>
<context>
    <name>NThroughputGraph</name>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Download and upload rate of the last minute</source>
        <translation>Velocidad de descarga y subida del último minuto</translation>
    </message>
</context>
<context>
    <name>RateHistory</name>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>CountryNames</name>
    <message>
        <source>AD</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>AG</source>
        <translation>Antigua y Barbuda</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>Anguila</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>AQ</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>Samoa Estadounidense</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>AU</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>AW</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>AX</source>
        <translation>Islas Äland</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>Azerbaiyán</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>BD</source>
        <translation>Bangladés</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>BF</source>
        <translation>Burquina Faso</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>BH</source>
        <translation>Baréin</translation>
    </message>
    <message>
        <source>BI</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>Benín</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>San Bartolomé</translation>
    </message>
    <message>
        <source>BM</source>
        <translation>Islas Bermudas</translation>
    </message>
    <message>
        <source>BN</source>
        <translation>Brunei Darussalam</translation>
    </message>
    <message>
        <source>BO</source>
        <translation>Bolivia, Estado plurinacional de</translation>
    </message>
    <message>
        <source>BQ</source>
        <translation>Islas BES (Caribe Neerlandés)</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>Bután</translation>
    </message>
    <message>
        <source>BV</source>
        <translation>Isla Bouvet</translation>
    </message>
    <message>
        <source>BW</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>Bielorrusia</translation>
    </message>
    <message>
        <source>BZ</source>
        <translation>Belice</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Islas Cocos (Keeling)</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>Congo, República Democrática del</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>República Centroafricana</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>CI</source>
        <translation>Costa de Marfíl</translation>
    </message>
    <message>
        <source>CK</source>
        <translation>Islas Cook</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>Camerún</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>China</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>CU</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Curazao</translation>
    </message>
    <message>
        <source>CX</source>
        <translation>Isla de Navidad</translation>
    </message>
    <message>
        <source>CY</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>CZ</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>DJ</source>
        <translation>Yibuti</translation>
    </message>
    <message>
        <source>DK</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>DZ</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>EE</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>EG</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>Sahara Occidental</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>España</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>Etiopía</translation>
    </message>
    <message>
        <source>FI</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>FJ</source>
        <translation>Fiyi</translation>
    </message>
    <message>
        <source>FK</source>
        <translation>Islas Falkland (Malvinas)</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>Micronesia, Estados Federados de</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>Gabón</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>GE</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Guayana Francesa</translation>
    </message>
    <message>
        <source>GG</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>GI</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>GL</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>GM</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>GN</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Guadalupe</translation>
    </message>
    <message>
        <source>GQ</source>
        <translation>Guinea Ecuatorial</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>Islas Georgias del Sur y Sándwich del Sur</translation>
    </message>
    <message>
        <source>GT</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>GU</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>GW</source>
        <translation>Guinea-Bisáu</translation>
    </message>
    <message>
        <source>GY</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>HK</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>HM</source>
        <translation>Islas Heard y McDonald</translation>
    </message>
    <message>
        <source>HN</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>Haití</translation>
    </message>
    <message>
        <source>HU</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>IE</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>IL</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>Isla de Man</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>India</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>Territorio Británico del Océano Índico</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>Irán, República islámica de</translation>
    </message>
    <message>
        <source>IS</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>JE</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>JM</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>JO</source>
        <translation>Jordania</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>KE</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>Kirguistán</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>Camboya</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>Comores, Islas</translation>
    </message>
    <message>
        <source>KN</source>
        <translation>San Cristóbal y Nieves</translation>
    </message>
    <message>
        <source>KP</source>
        <translation>Corea, República Democrática Popular de</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>Corea, República de</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>KY</source>
        <translation>Islas Caimán</translation>
    </message>
    <message>
        <source>KZ</source>
        <translation>Kazajistán</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>República Democrática Popular de Lao</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>Líbano</translation>
    </message>
    <message>
        <source>LC</source>
        <translation>Santa Lucía</translation>
    </message>
    <message>
        <source>LI</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>LK</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>LY</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>Marruecos</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>Mónaco</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>San Martín (zona francesa)</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>MH</source>
        <translation>Islas Marshall</translation>
    </message>
    <message>
        <source>MK</source>
        <translation>Macedonia del Norte</translation>
    </message>
    <message>
        <source>ML</source>
        <translation>Malí</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>Birmania</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>MO</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>Islas Marianas del Norte</translation>
    </message>
    <message>
        <source>MQ</source>
        <translation>Martinica</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>MU</source>
        <translation>Mauricio</translation>
    </message>
    <message>
        <source>MV</source>
        <translation>Islas Maldivas</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>Malaui</translation>
    </message>
    <message>
        <source>MX</source>
        <translation>México</translation>
    </message>
    <message>
        <source>MY</source>
        <translation>Malasia</translation>
    </message>
    <message>
        <source>MZ</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Nueva Caledonia</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Isla Norfolk</translation>
    </message>
    <message>
        <source>NG</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>NI</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>NL</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>NU</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>OM</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>Polinesia Francesa</translation>
    </message>
    <message>
        <source>PG</source>
        <translation>Papúa Nueva Guinea</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>PK</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>San Pedro y Miquelon</translation>
    </message>
    <message>
        <source>PN</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>Palestina, Estado de</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>PY</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>QA</source>
        <translation>Catar</translation>
    </message>
    <message>
        <source>RE</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>RO</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>RU</source>
        <translation>Federación Rusa</translation>
    </message>
    <message>
        <source>RW</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Islas Salomón</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Sudán</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>SG</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>Santa Elena, Ascensión y Tristán de Acuña</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>SJ</source>
        <translation>Svalbard y Jan Mayen</translation>
    </message>
    <message>
        <source>SK</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>Sierra Leona</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>Surinám</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Sudán del Sur</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>SX</source>
        <translation>Isla de San Martín (zona holandsea)</translation>
    </message>
    <message>
        <source>SY</source>
        <translation>República árabe de Siria</translation>
    </message>
    <message>
        <source>SZ</source>
        <translation>Esuatini</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>Islas Turcas y Caicos</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>Territorios Franceses del Sur</translation>
    </message>
    <message>
        <source>TG</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>Tailandia</translation>
    </message>
    <message>
        <source>TJ</source>
        <translation>Tayikistán</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>TM</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>TN</source>
        <translation>Tunez</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>TT</source>
        <translation>Trinidad y Tobago</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>TZ</source>
        <translation>Tanzania, República unida de</translation>
    </message>
    <message>
        <source>UA</source>
        <translation>Ucrania</translation>
    </message>
    <message>
        <source>UG</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>Islas Ultramarinas Menores de Estados Unidos</translation>
    </message>
    <message>
        <source>US</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>UY</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>UZ</source>
        <translation>Uzbekistán</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>Santa Sede (Ciudad Estado del Vaticano)</translation>
    </message>
    <message>
        <source>VC</source>
        <translation>San Vicente y las Granadinas</translation>
    </message>
    <message>
        <source>VE</source>
        <translation>Venezuela, República Bolivariana de</translation>
    </message>
    <message>
        <source>VG</source>
        <translation>Islas Vírgenes, Británicas</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>Islas Vírgenes, de EEUU</translation>
    </message>
    <message>
        <source>VN</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>VU</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>WF</source>
        <translation>Wallis y Futuna</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>YE</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>YT</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>ZA</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>ZM</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>ZW</source>
        <translation>Zimbabue</translation>
    </message>
</context>
<context>
    <name>LatencyMark</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>ProtectionCheck</name>
    <message>
        <source>Checking protection...</source>
        <translation>Comprobando la protección...</translation>
    </message>
    <message>
        <source>Verified: address and DNS through the tunnel</source>
        <translation>Verificado: dirección y DNS a través del túnel</translation>
    </message>
    <message>
        <source>Connect again; if it stays, tell us through Feedback.</source>
        <translation>Vuelva a conectarse; si continúa, díganoslo en Comentarios.</translation>
    </message>
    <message>
        <source>Turn on the kill switch in Settings, then connect again.</source>
        <translation>Active el kill switch en Ajustes y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Leak: the provider sees your address as %1, not the server&apos;s</source>
        <translation>Fuga: el proveedor ve su dirección como %1, no la del servidor</translation>
    </message>
    <message>
        <source>Leak: DNS questions reach the resolver %1 outside the tunnel</source>
        <translation>Fuga: las consultas DNS llegan al resolvedor %1 fuera del túnel</translation>
    </message>
    <message>
        <source>Leak: the IPv6 route %1 goes around the tunnel</source>
        <translation>Fuga: la ruta IPv6 %1 rodea el túnel</translation>
    </message>
</context>
</TS>
