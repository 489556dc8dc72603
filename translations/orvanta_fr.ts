<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/application_events.cpp" line="47"/>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Nouvelle version trouvée.
Voulez-vous passer à la version %1 ?</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="48"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="49"/>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="95"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../src/app/application_events.cpp" line="97"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>keeps running in the background</source>
        <translation>continue de fonctionner en arrière-plan</translation>
    </message>
    <message>
        <source>Connected to %1 over %2</source>
        <translation>Connecté à %1 via %2</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Déconnecté de %1</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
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
    <name>ConnectButton</name>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="28"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="29"/>
        <source>Wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="30"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectButton.qml" line="31"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>ConnectionHandler</name>
    <message>
        <location filename="../src/qml/shared/ConnectionHandler.qml" line="26"/>
        <source>Disconnection in progress...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
</context>
<context>
    <name>ConnectionInfo</name>
    <message>
        <location filename="../src/qml/classic/ConnectionInfo.qml" line="21"/>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionInfo.qml" line="28"/>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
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
    <name>ConnectionStateText</name>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="8"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ConnectionStateText.qml" line="9"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Switching to %1...</source>
        <translation>Passage à %1...</translation>
    </message>
</context>
<context>
    <name>CriticalErrorArea</name>
    <message>
        <location filename="../src/qml/shared/CriticalErrorArea.qml" line="23"/>
        <source>System service is not running!</source>
        <translation>Le service système ne fonctionne pas !</translation>
    </message>
</context>
<context>
    <name>DurationPill</name>
    <message>
        <source>Time online</source>
        <translation>Temps en ligne</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <location filename="../src/qml/classic/Footer.qml" line="30"/>
        <source>Choose a server</source>
        <translation>Choisissez un serveur</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/Footer.qml" line="51"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
    <name>KillSwitchDialog</name>
    <message>
        <location filename="../src/qml/classic/KillSwitchDialog.qml" line="50"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.</source>
        <translation>La connexion VPN a échoué et n&apos;a pas pu être rétablie. Le kill switch bloque votre connexion Internet pour que rien ne quitte votre ordinateur sans protection.</translation>
    </message>
    <message>
        <source>Unblocking lets your traffic go out without the VPN until you connect again.</source>
        <translation>Débloquer laisse votre trafic sortir sans le VPN jusqu&apos;à ce que vous vous reconnectiez.</translation>
    </message>
    <message>
        <source>Unblock internet</source>
        <translation>Débloquer Internet</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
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
    <name>LogWindow</name>
    <message>
        <location filename="../src/qml/classic/LogWindow.qml" line="11"/>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LogWindow.qml" line="42"/>
        <source>Open log folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="19"/>
        <source>The username or password is not correct</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="73"/>
        <location filename="../src/qml/classic/LoginPage.qml" line="116"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="79"/>
        <source>Sign in with the account of your VPN provider.</source>
        <translation>Connectez-vous avec le compte de votre fournisseur VPN.</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="86"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/LoginPage.qml" line="95"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="49"/>
        <location filename="../src/qml/shared/MainPage.qml" line="54"/>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="50"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="51"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="59"/>
        <source>The username or password is not correct</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="86"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="86"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="103"/>
        <source>Connecting time</source>
        <translation>Durée de connexion</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="109"/>
        <source>Recommended servers</source>
        <translation>Serveurs recommandés</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="128"/>
        <source>Killswitch event</source>
        <translation>Coupure de sécurité</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/MainPage.qml" line="132"/>
        <source>Connection to Internet is blocked</source>
        <translation>La connexion à Internet est bloquée</translation>
    </message>
</context>
<context>
    <name>NAboutDialog</name>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="14"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="33"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="33"/>
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="51"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="16"/>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="69"/>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAboutDialog.qml" line="69"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NAccountDialog</name>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="18"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="19"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="20"/>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="21"/>
        <source>Plan valid until</source>
        <translation>Forfait valable jusqu&apos;au</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="26"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="60"/>
        <source>Signed in as %1. The account details are not loaded yet.</source>
        <translation>Connecté en tant que %1. Les détails du compte ne sont pas encore chargés.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="61"/>
        <source>The account details are not loaded yet.</source>
        <translation>Les détails du compte ne sont pas encore chargés.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="70"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NAccountDialog.qml" line="75"/>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>NBugReportDialog</name>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="22"/>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="37"/>
        <source>Thank you! Your report has been sent.</source>
        <translation>Merci ! Votre rapport a été envoyé.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="45"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="53"/>
        <source>Bug report</source>
        <translation>Rapport de bogue</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="54"/>
        <source>Feature request</source>
        <translation>Demande de fonctionnalité</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="55"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="62"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="69"/>
        <source>What happened? What did you expect?</source>
        <translation>Que s&apos;est-il passé ? À quoi vous attendiez-vous ?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="81"/>
        <source>Your e-mail for an answer (optional)</source>
        <translation>Votre e-mail pour recevoir une réponse (facultatif)</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="87"/>
        <source>Attach logs and settings</source>
        <translation>Joindre les journaux et les paramètres</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="120"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NBugReportDialog.qml" line="125"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>NBusyPage</name>
    <message>
        <location filename="../src/qml/modern/NBusyPage.qml" line="40"/>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>NCongratulationsPage</name>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="27"/>
        <source>You are all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="34"/>
        <source>Press the button on the next page to connect.</source>
        <translation>Appuyez sur le bouton de la page suivante pour vous connecter.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCongratulationsPage.qml" line="39"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>NConnectButton</name>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="34"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="35"/>
        <source>Wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="36"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectButton.qml" line="37"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>NConnectionStateText</name>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="11"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NConnectionStateText.qml" line="12"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Switching to %1...</source>
        <translation>Passage à %1...</translation>
    </message>
</context>
<context>
    <name>NCreateAccountPage</name>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="37"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="44"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="51"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="58"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="63"/>
        <source>Create account</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NCreateAccountPage.qml" line="82"/>
        <source>I already have an account</source>
        <translation>J&apos;ai déjà un compte</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <location filename="../src/qml/modern/NDialog.qml" line="90"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NFavoriteModePage</name>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="26"/>
        <source>How do you want to connect?</source>
        <translation>Comment voulez-vous vous connecter ?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="35"/>
        <source>To the fastest server</source>
        <translation>Au serveur le plus rapide</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="42"/>
        <source>The client measures which server answers first.</source>
        <translation>Le client mesure quel serveur répond en premier.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="48"/>
        <source>To a location I choose</source>
        <translation>À un emplacement de mon choix</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NFavoriteModePage.qml" line="53"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>NForgotPasswordPage</name>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="21"/>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="27"/>
        <source>Your provider resets passwords on its website.</source>
        <translation>Votre fournisseur réinitialise les mots de passe sur son site web.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="33"/>
        <source>Open the website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NForgotPasswordPage.qml" line="40"/>
        <source>Back to sign in</source>
        <translation>Retour à la connexion</translation>
    </message>
</context>
<context>
    <name>NKillSwitchDialog</name>
    <message>
        <location filename="../src/qml/modern/NKillSwitchDialog.qml" line="25"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.</source>
        <translation>La connexion VPN a échoué et n&apos;a pas pu être rétablie. Le kill switch bloque votre connexion Internet pour que rien ne quitte votre ordinateur sans protection.</translation>
    </message>
    <message>
        <source>Unblocking lets your traffic go out without the VPN until you connect again.</source>
        <translation>Débloquer laisse votre trafic sortir sans le VPN jusqu&apos;à ce que vous vous reconnectiez.</translation>
    </message>
    <message>
        <source>Unblock internet</source>
        <translation>Débloquer Internet</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
</context>
<context>
    <name>NLicenceList</name>
    <message>
        <location filename="../src/qml/modern/NLicenceList.qml" line="82"/>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLicenceList.qml" line="89"/>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
</context>
<context>
    <name>NLocationSelector</name>
    <message>
        <location filename="../src/qml/modern/NLocationSelector.qml" line="41"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Emplacement : %1</translation>
    </message>
</context>
<context>
    <name>NLogWindow</name>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="41"/>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="52"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="66"/>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLogWindow.qml" line="72"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NLoginPage</name>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="21"/>
        <source>The username or password is not correct</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="91"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="142"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="93"/>
        <source>Sign in with the account of your VPN provider.</source>
        <translation>Connectez-vous avec le compte de votre fournisseur VPN.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="97"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="103"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="108"/>
        <location filename="../src/qml/modern/NLoginPage.qml" line="114"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="121"/>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="149"/>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NLoginPage.qml" line="161"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Enter your user name and password</source>
        <translation>Saisissez votre nom d&apos;utilisateur et votre mot de passe</translation>
    </message>
</context>
<context>
    <name>NMenu</name>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="23"/>
        <source>Server list</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="32"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="44"/>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="54"/>
        <source>Wide screen</source>
        <translation>Écran large</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="67"/>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="75"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="83"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenu.qml" line="94"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>NMenuPanel</name>
    <message>
        <location filename="../src/qml/modern/NMenuPanel.qml" line="62"/>
        <source>Expand menu</source>
        <translation>Déplier le menu</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NMenuPanel.qml" line="62"/>
        <source>Collapse menu</source>
        <translation>Replier le menu</translation>
    </message>
</context>
<context>
    <name>NPageHeader</name>
    <message>
        <location filename="../src/qml/modern/NPageHeader.qml" line="21"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NServerDelegate</name>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="120"/>
        <source>Fastest</source>
        <translation>Le plus rapide</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="163"/>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerDelegate.qml" line="163"/>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Choose the fastest server of this country</source>
        <translation>Choisir le serveur le plus rapide de ce pays</translation>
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
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="52"/>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="58"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="64"/>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="88"/>
        <source>Search for a country or city</source>
        <translation>Rechercher un pays ou une ville</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NServerListPage.qml" line="110"/>
        <source>Star a server to add it to your favorites. The servers you connected to appear under the recent ones.</source>
        <translation>Ajoutez une étoile à un serveur pour le mettre dans vos favoris. Les serveurs auxquels vous vous êtes connecté apparaissent parmi les récents.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Fastest first</source>
        <translation>Les plus rapides d&apos;abord</translation>
    </message>
</context>
<context>
    <name>NServerListView</name>
    <message>
        <location filename="../src/qml/modern/NServerListView.qml" line="83"/>
        <source>The server list is not available yet.</source>
        <translation>La liste des serveurs n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>NSettingsPage</name>
    <message>
        <location filename="../src/qml/modern/NSettingsPage.qml" line="33"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>NVpnPage</name>
    <message>
        <location filename="../src/qml/modern/NVpnPage.qml" line="143"/>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NVpnPage.qml" line="155"/>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Time online</source>
        <translation>Temps en ligne</translation>
    </message>
</context>
<context>
    <name>NWelcomePage</name>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="30"/>
        <source>Welcome to %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="37"/>
        <source>Protect your connection on every network with a few clicks.</source>
        <translation>Protégez votre connexion sur tous les réseaux en quelques clics.</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="44"/>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location filename="../src/qml/modern/NWelcomePage.qml" line="50"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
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
        <translation>L&apos;adresse du serveur VPN n&apos;est pas valide</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_client.cpp" line="154"/>
        <source>Stealth mode could not be started</source>
        <translation>Le mode furtif n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../src/vpn/openvpn_management.cpp" line="113"/>
        <source>Error: Wrong Username/Password</source>
        <translation>Erreur : nom d&apos;utilisateur ou mot de passe erroné</translation>
    </message>
</context>
<context>
    <name>ServerChoice</name>
    <message>
        <location filename="../src/qml/shared/ServerChoice.qml" line="8"/>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>ServerDelegate</name>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="127"/>
        <source>Fastest</source>
        <translation>Le plus rapide</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="138"/>
        <source>Connect to the fastest server of this country</source>
        <translation>Se connecter au serveur le plus rapide de ce pays</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="164"/>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerDelegate.qml" line="164"/>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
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
    <name>ServerListView</name>
    <message>
        <location filename="../src/qml/classic/ServerListView.qml" line="73"/>
        <source>The server list is not available yet.</source>
        <translation>La liste des serveurs n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>ServerListWindow</name>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="15"/>
        <source>Server list</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="27"/>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="31"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="35"/>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ServerListWindow.qml" line="48"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SettingsAccountSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="15"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="22"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="32"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsAccountSection.qml" line="43"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Utiliser des serveurs DNS personnalisés</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="46"/>
        <source>Primary DNS server</source>
        <translation>Serveur DNS principal</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="59"/>
        <source>Secondary DNS server</source>
        <translation>Serveur DNS secondaire</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsDnsSection.qml" line="77"/>
        <source>Enter an IPv4 or IPv6 address.</source>
        <translation>Saisissez une adresse IPv4 ou IPv6.</translation>
    </message>
    <message>
        <source>While connected over OpenVPN, these servers answer your DNS questions through the tunnel instead of the VPN&apos;s own.</source>
        <translation>Connecté avec OpenVPN, ces serveurs répondent à vos requêtes DNS à travers le tunnel à la place de ceux du VPN.</translation>
    </message>
</context>
<context>
    <name>SettingsKillSwitchSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="6"/>
        <source>Kill switch</source>
        <translation>Coupure de sécurité</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="11"/>
        <source>Block traffic outside the VPN</source>
        <translation>Bloquer le trafic hors du VPN</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="12"/>
        <source>While connected, no traffic leaves the computer outside the tunnel.</source>
        <translation>Pendant la connexion, aucun trafic ne quitte l&apos;ordinateur en dehors du tunnel.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="19"/>
        <source>Allow access to local network devices</source>
        <translation>Autoriser l&apos;accès aux appareils du réseau local</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsKillSwitchSection.qml" line="20"/>
        <source>Printers and shares of the local network stay reachable.</source>
        <translation>Les imprimantes et les partages du réseau local restent accessibles.</translation>
    </message>
</context>
<context>
    <name>SettingsLogsSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="10"/>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="16"/>
        <source>The log helps to find out what went wrong with a connection.</source>
        <translation>Le journal aide à comprendre ce qui n&apos;a pas fonctionné lors d&apos;une connexion.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="24"/>
        <source>Show logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsLogsSection.qml" line="29"/>
        <source>Open log folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
</context>
<context>
    <name>SettingsMiscSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="8"/>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="12"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="24"/>
        <source>Show notifications</source>
        <translation>Afficher les notifications</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="31"/>
        <source>Connect at start</source>
        <translation>Se connecter au démarrage</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsMiscSection.qml" line="32"/>
        <source>Connects to the last location when the application starts.</source>
        <translation>Se connecte au dernier emplacement au démarrage de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>SettingsProtocolSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="14"/>
        <source>Protocol</source>
        <translation>Protocole</translation>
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
        <translation>Port UDP</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="56"/>
        <source>TCP port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="57"/>
        <source>Port: 443</source>
        <translation>Port : 443</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsProtocolSection.qml" line="58"/>
        <source>Port: 55888</source>
        <translation>Port : 55888</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Tries each protocol in turn, beginning with the one that last worked here.</source>
        <translation>Essaie chaque protocole tour à tour, en commençant par celui qui a fonctionné ici la dernière fois.</translation>
    </message>
</context>
<context>
    <name>SettingsReconnectionSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="6"/>
        <source>Reconnection</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="11"/>
        <source>Reconnect automatically</source>
        <translation>Se reconnecter automatiquement</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsReconnectionSection.qml" line="12"/>
        <source>After a connection error the tunnel is started again.</source>
        <translation>Après une erreur de connexion, le tunnel est relancé.</translation>
    </message>
</context>
<context>
    <name>SettingsStartupSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="9"/>
        <source>Start-up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="14"/>
        <source>Launch at system start-up</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="20"/>
        <source>Window at start</source>
        <translation>Fenêtre au démarrage</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Shown</source>
        <translation>Affichée</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Hidden in the system tray</source>
        <translation>Masquée dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsStartupSection.qml" line="26"/>
        <source>Minimised to the taskbar</source>
        <translation>Réduite dans la barre des tâches</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesSection</name>
    <message>
        <location filename="../src/qml/shared/SettingsUpdatesSection.qml" line="6"/>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/SettingsUpdatesSection.qml" line="11"/>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../src/qml/classic/SettingsWindow.qml" line="21"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/SettingsWindow.qml" line="122"/>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>ShowPasswordButton</name>
    <message>
        <location filename="../src/qml/shared/ShowPasswordButton.qml" line="18"/>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/ShowPasswordButton.qml" line="18"/>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>SpeedInfo</name>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="18"/>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>KiB</source>
        <translation>Kio</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>MiB</source>
        <translation>Mio</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>GiB</source>
        <translation>Gio</translation>
    </message>
    <message>
        <location filename="../src/theme/speed_info.cpp" line="20"/>
        <source>TiB</source>
        <translation>Tio</translation>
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
    <name>ThemeColorSwatch</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeColorSwatch.qml" line="20"/>
        <source>Chosen by the style</source>
        <translation>Choisi par le style</translation>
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
        <translation>Éditeur de thème</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="65"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="70"/>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="77"/>
        <source>Dark and light</source>
        <translation>Sombre et clair</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="85"/>
        <source>Copy dark colours to light</source>
        <translation>Copier les couleurs sombres vers les claires</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="90"/>
        <source>Copy light colours to dark</source>
        <translation>Copier les couleurs claires vers les sombres</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="95"/>
        <source>Swap dark and light colours</source>
        <translation>Échanger les couleurs sombres et claires</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="106"/>
        <source>Changes show in the main window at once.</source>
        <translation>Les modifications apparaissent immédiatement dans la fenêtre principale.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="122"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeEditorWindow.qml" line="126"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>ThemeFileDialogs</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="42"/>
        <source>Open a theme file</source>
        <translation>Ouvrir un fichier de thème</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="44"/>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="60"/>
        <source>Theme files (*.ini)</source>
        <translation>Fichiers de thème (*.ini)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="44"/>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="75"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="48"/>
        <source>Loaded %1</source>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="50"/>
        <source>Cannot load %1: a theme file of the %2 style is needed.</source>
        <translation>Impossible de charger %1 : un fichier de thème du style %2 est nécessaire.</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="57"/>
        <source>Save the theme file</source>
        <translation>Enregistrer le fichier de thème</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="64"/>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="66"/>
        <source>Cannot save %1</source>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="73"/>
        <source>Choose an image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemeFileDialogs.qml" line="75"/>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="50"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="51"/>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="52"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="72"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="103"/>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="105"/>
        <source>Label 1: ordinary text</source>
        <translation>Libellé 1 : texte ordinaire</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="106"/>
        <source>Label 2: bright text</source>
        <translation>Libellé 2 : texte lumineux</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="107"/>
        <source>Label 4: grey text</source>
        <translation>Libellé 4 : texte gris</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="108"/>
        <source>Label 5: small grey text</source>
        <translation>Libellé 5 : petit texte gris</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="112"/>
        <source>Controls</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="116"/>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="117"/>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="119"/>
        <location filename="../src/qml/classic/ThemePreview.qml" line="120"/>
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="121"/>
        <location filename="../src/qml/classic/ThemePreview.qml" line="122"/>
        <source>Radio button</source>
        <translation>Bouton radio</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="123"/>
        <source>Text field</source>
        <translation>Champ de texte</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Combo box</source>
        <translation>Liste déroulante</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Second entry</source>
        <translation>Deuxième entrée</translation>
    </message>
    <message>
        <location filename="../src/qml/classic/ThemePreview.qml" line="126"/>
        <source>Third entry</source>
        <translation>Troisième entrée</translation>
    </message>
</context>
<context>
    <name>ThemePropertyList</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyList.qml" line="46"/>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="76"/>
        <source>dark</source>
        <translation>sombre</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="76"/>
        <source>light</source>
        <translation>clair</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="133"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="133"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="165"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="171"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/qml/shared/themeeditor/ThemePropertyRow.qml" line="178"/>
        <source>No image</source>
        <translation>Aucune image</translation>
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
        <translation>Le nom d&apos;utilisateur ou le mot de passe est vide !</translation>
    </message>
    <message>
        <location filename="../src/core/vpn_core.cpp" line="158"/>
        <source>VPN server IP is empty!</source>
        <translation>L&apos;IP du serveur VPN est vide !</translation>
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
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>No protocol could connect to this server (tried %1). Check your Internet connection, or choose another server.</source>
        <translation>Aucun protocole n’a pu se connecter à ce serveur (essayés : %1). Vérifiez votre connexion Internet ou choisissez un autre serveur.</translation>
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
        <translation>L&apos;adresse du serveur VPN n&apos;est pas valide</translation>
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
    <message>
        <location filename="../src/qml/modern/main.qml" line="235"/>
        <source>Signing in...</source>
        <translation>Connexion en cours...</translation>
    </message>
</context>
<context>
    <name>CurrentIpItem</name>
    <message>
        <source>Internet is blocked by the kill switch</source>
        <translation>Internet est bloqué par le kill switch</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Connect again, or unblock it</source>
        <translation>Reconnectez-vous ou débloquez-le</translation>
    </message>
    <message>
        <source>Switching servers</source>
        <translation>Changement de serveur</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
</context>
<context>
    <name>ConnectionErrorLine</name>
    <message>
        <source>Check your user name and password in Settings → Account</source>
        <translation>Vérifiez votre nom d&apos;utilisateur et votre mot de passe dans Paramètres → Compte</translation>
    </message>
    <message>
        <source>Choose another protocol in Settings → Protocol</source>
        <translation>Choisissez un autre protocole dans Paramètres → Protocole</translation>
    </message>
</context>
<context>
    <name>ReconnectNotice</name>
    <message>
        <source>Your new settings apply from the next connection.</source>
        <translation>Vos nouveaux paramètres s&apos;appliquent à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Reconnect now</source>
        <translation>Se reconnecter maintenant</translation>
    </message>
</context>
<context>
    <name>TransportLine</name>
    <message>
        <source>Over %1</source>
        <translation>Via %1</translation>
    </message>
    <message>
        <source>Trying %1...</source>
        <translation>Tentative via %1...</translation>
    </message>
</context>
<context>
    <name>NThroughputGraph</name>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Download and upload rate of the last minute</source>
        <translation>Débit descendant et montant de la dernière minute</translation>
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
        <translation>Andorre</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>AG</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>AQ</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>AU</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>AW</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>AX</source>
        <translation>Åland, Îles</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>BD</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>BF</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>BG</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>BH</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>BI</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>BM</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>BN</source>
        <translation>Brunéi Darussalam</translation>
    </message>
    <message>
        <source>BO</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>BQ</source>
        <translation>Bonaire, Saint-Eustache et Saba</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>BV</source>
        <translation>île Bouvet</translation>
    </message>
    <message>
        <source>BW</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>Bélarus</translation>
    </message>
    <message>
        <source>BZ</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Cocos (Keeling), Îles</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>République du Congo</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>CI</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>CK</source>
        <translation>îles Cook</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>Colombie</translation>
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
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>CX</source>
        <translation>Christmas, Île</translation>
    </message>
    <message>
        <source>CY</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>CZ</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>DJ</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>DK</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>DZ</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>EE</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>EG</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>FI</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>FJ</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>FK</source>
        <translation>Malouines, Îles (Falkland)</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>Micronésie, États fédérés de</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>îles Féroé</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>France</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>GE</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Guyane française</translation>
    </message>
    <message>
        <source>GG</source>
        <translation>Guernesey</translation>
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
        <translation>Groënland</translation>
    </message>
    <message>
        <source>GM</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>GN</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>GQ</source>
        <translation>Guinée Équatoriale</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>Géorgie du Sud et les îles Sandwich du Sud</translation>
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
        <translation>Guinée-Bissau</translation>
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
        <translation>îles Heard-et-MacDonald</translation>
    </message>
    <message>
        <source>HN</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>HU</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>IE</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>IL</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>Île de Man</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>Territoire britannique de l&apos;océan Indien</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>Iran, République islamique d&apos;</translation>
    </message>
    <message>
        <source>IS</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>JE</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>JM</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>JO</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>KE</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>KN</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>KP</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>KY</source>
        <translation>îles Caïmans</translation>
    </message>
    <message>
        <source>KZ</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>Lao, République démocratique populaire</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>LC</source>
        <translation>Sainte-Lucie</translation>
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
        <translation>Libéria</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>LY</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Saint-Martin (partie française)</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>MH</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>MK</source>
        <translation>Macédoine du Nord</translation>
    </message>
    <message>
        <source>ML</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>Birmanie</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>MO</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>MQ</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>MU</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>MV</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>MX</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>MY</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>MZ</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>île Norfolk</translation>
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
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>NU</source>
        <translation>Nioue</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>OM</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>PG</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>PK</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>PN</source>
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>Palestine, État de</translation>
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
        <translation>Qatar</translation>
    </message>
    <message>
        <source>RE</source>
        <translation>Réunion, Île de la</translation>
    </message>
    <message>
        <source>RO</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>Serbie</translation>
    </message>
    <message>
        <source>RU</source>
        <translation>Russie, Fédération de</translation>
    </message>
    <message>
        <source>RW</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Salomon, Îles</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>SG</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>Sainte-Hélène, Ascension et Tristan da Cunha</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>SJ</source>
        <translation>Svalbard et île Jan Mayen</translation>
    </message>
    <message>
        <source>SK</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Soudan du Sud</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>SX</source>
        <translation>Saint-Martin (partie néerlandaise)</translation>
    </message>
    <message>
        <source>SY</source>
        <translation>Syrienne, République arabe</translation>
    </message>
    <message>
        <source>SZ</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>TG</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>TH</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>TJ</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>TM</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>TN</source>
        <translation>Tunisie</translation>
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
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>TZ</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>UA</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UG</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>Îles mineures éloignées des États-Unis</translation>
    </message>
    <message>
        <source>US</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>UY</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>UZ</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>Saint-Siège (état de la cité du Vatican)</translation>
    </message>
    <message>
        <source>VC</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>VE</source>
        <translation>Vénézuela</translation>
    </message>
    <message>
        <source>VG</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>Îles Vierges, États-Unis</translation>
    </message>
    <message>
        <source>VN</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>VU</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>WF</source>
        <translation>Wallis et Futuna</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>YE</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>YT</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>ZA</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>ZM</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>ZW</source>
        <translation>Zimbabwe</translation>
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
        <translation>Vérification de la protection...</translation>
    </message>
    <message>
        <source>Verified: address and DNS through the tunnel</source>
        <translation>Vérifié : adresse et DNS passent par le tunnel</translation>
    </message>
    <message>
        <source>Connect again; if it stays, tell us through Feedback.</source>
        <translation>Connectez-vous à nouveau ; si cela persiste, dites-le-nous via Commentaires.</translation>
    </message>
    <message>
        <source>Turn on the kill switch in Settings, then connect again.</source>
        <translation>Activez le kill switch dans les Paramètres, puis connectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>Leak: the provider sees your address as %1, not the server&apos;s</source>
        <translation>Fuite : le fournisseur voit votre adresse %1, et non celle du serveur</translation>
    </message>
    <message>
        <source>Leak: DNS questions reach the resolver %1 outside the tunnel</source>
        <translation>Fuite : les requêtes DNS atteignent le résolveur %1 hors du tunnel</translation>
    </message>
    <message>
        <source>Leak: the IPv6 route %1 goes around the tunnel</source>
        <translation>Fuite : la route IPv6 %1 contourne le tunnel</translation>
    </message>
</context>
</TS>
