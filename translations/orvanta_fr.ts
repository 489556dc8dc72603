<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/application_events.cpp" line="49"/>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Nouvelle version trouvée.
Voulez-vous passer à la version %1 ?</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="50"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="51"/>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="97"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="99"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="196"/>
        <source>will be keep running in background</source>
        <translation>continue de fonctionner en arrière-plan</translation>
    </message>
</context>
<context>
    <name>ComboBoxListModel</name>
    <message>
        <location filename="../src/locations/combo_box_list_model.cpp" line="28"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>ConnectionHandler</name>
    <message>
        <location filename="../src/qml/shared/ConnectionHandler.qml" line="21"/>
        <source>Disconnection in progress...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <location filename="../src/core/connection_state.cpp" line="16"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="17"/>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="18"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="19"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="20"/>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="21"/>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="22"/>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <location filename="../src/core/connection_state.cpp" line="24"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>CriticalErrorArea</name>
    <message>
        <location filename="../src/qml/shared/CriticalErrorArea.qml" line="5"/>
        <source>System service is not running!</source>
        <translation>Le service système ne fonctionne pas !</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <location filename="../src/app/installation.cpp" line="14"/>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Aucune zone de notification détectée sur ce système.</translation>
    </message>
    <message>
        <location filename="../src/app/installation.cpp" line="20"/>
        <source>Your installation is corrupted.</source>
        <translation>Votre installation est endommagée.</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <location filename="../src/locations/location.cpp" line="64"/>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="55"/>
        <location filename="../src/qml/shared/MainPage.qml" line="60"/>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="56"/>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="57"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="65"/>
        <source>The username or password is not correct</source>
        <translation>Le nom d'utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="92"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="92"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="109"/>
        <source>Connecting time</source>
        <translation>Durée de connexion</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="115"/>
        <source>Recommended servers</source>
        <translation>Serveurs recommandés</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="134"/>
        <source>Killswitch event</source>
        <translation>Coupure de sécurité</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="138"/>
        <source>Connection to Internet is blocked</source>
        <translation>La connexion à Internet est bloquée</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="95"/>
        <source>OpenVPN server is empty!</source>
        <translation>Le serveur OpenVPN est vide !</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="100"/>
        <source>The VPN server address is not valid</source>
        <translation>L'adresse du serveur VPN n'est pas valide</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="154"/>
        <source>Stealth mode could not be started</source>
        <translation>Le mode furtif n'a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_management.cpp" line="113"/>
        <source>Error: Wrong Username/Password</source>
        <translation>Erreur : nom d'utilisateur ou mot de passe erroné</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <location filename="../src/locations/server_list_model.cpp" line="207"/>
        <location filename="../src/locations/server_list_model.cpp" line="274"/>
        <source>Favorite Servers</source>
        <translation>Serveurs favoris</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model.cpp" line="208"/>
        <location filename="../src/locations/server_list_model.cpp" line="276"/>
        <source>Recent Servers</source>
        <translation>Serveurs récents</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model_choice.cpp" line="111"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/locations/server_list_model_choice.cpp" line="113"/>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="39"/>
        <location filename="../src/app/system_tray.cpp" line="159"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="92"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../src/app/system_tray.cpp" line="98"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <location filename="../src/vpn/vpn_client.cpp" line="46"/>
        <source>Can&apos;t start communication server!</source>
        <translation>Impossible de démarrer le serveur de communication !</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="25"/>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="153"/>
        <source>Username or password is empty!</source>
        <translation>Le nom d'utilisateur ou le mot de passe est vide !</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="158"/>
        <source>VPN server IP is empty!</source>
        <translation>L'IP du serveur VPN est vide !</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="229"/>
        <source>There are no ports for this connection</source>
        <translation>Aucun port pour cette connexion</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="380"/>
        <source>Auto reconnection</source>
        <translation>Reconnexion automatique</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="404"/>
        <source>Kill switch event!</source>
        <translation>Coupure de sécurité !</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core_location.cpp" line="91"/>
        <source>Your current IP</source>
        <translation>Votre IP actuelle</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core_location.cpp" line="99"/>
        <source>Best in</source>
        <translation>Meilleur en</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <location filename="../src/vpn/wireguard_client.cpp" line="137"/>
        <source>Server name is empty!</source>
        <translation>Le nom du serveur est vide !</translation>
    </message>
    <message>
        <location filename="../src/vpn/wireguard_client.cpp" line="144"/>
        <source>The VPN server address is not valid</source>
        <translation>L'adresse du serveur VPN n'est pas valide</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main/main.cpp" line="26"/>
        <source>Classic view.</source>
        <translation>Vue classique.</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="27"/>
        <source>Initial setup.</source>
        <translation>Configuration initiale.</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="40"/>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Erreur critique, fermeture (cliquez sur « Afficher les journaux » pour les détails).</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="42"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/main/main.cpp" line="43"/>
        <source>Show logs</source>
        <translation>Afficher les journaux</translation>
    </message>
</context>
</TS>
