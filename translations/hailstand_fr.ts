<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Hailstand</source>
        <translation>À propos de Hailstand</translation>
    </message>
    <message>
        <source>Page colleagues through Microsoft Teams from any application.

Your people, groups and messages:
%1

Your private notes (never sent anywhere):
%2

Small preferences:
%3

Free software under the MIT licence.
Copyright © 2026 the Hailstand developers.</source>
        <translation>Appelez vos collègues via Microsoft Teams depuis n’importe quelle application.

Vos personnes, groupes et messages&#xa0;:
%1

Vos notes privées (jamais envoyées nulle part)&#xa0;:
%2

Petites préférences&#xa0;:
%3

Logiciel libre sous licence MIT.
Copyright © 2026 les développeurs de Hailstand.</translation>
    </message>
</context>
<context>
    <name>ActionEdits</name>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Hi {firstName}, </source>
        <translation>Bonjour {firstName}, </translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>{firstName}, </source>
        <translation>{firstName}, </translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Call now</source>
        <translation>Appeler maintenant</translation>
    </message>
    <message>
        <source>Please come to my office</source>
        <translation>Passe à mon bureau</translation>
    </message>
    <message>
        <source>Hi {firstName}, please come to my office when you have a moment.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Bonjour {firstName}, peux-tu passer à mon bureau quand tu as un moment&#x202f;?</translation>
    </message>
    <message>
        <source>Come now (urgent)</source>
        <translation>Viens tout de suite (urgent)</translation>
    </message>
    <message>
        <source>{firstName}, please come to my office now.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>{firstName}, viens à mon bureau tout de suite, s’il te plaît.</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>Call me back</source>
        <translation>Rappelle-moi</translation>
    </message>
    <message>
        <source>Hi {firstName}, please call me when you are free.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Bonjour {firstName}, peux-tu m’appeler quand tu es libre&#x202f;?</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Assign a task</source>
        <translation>Attribuer une tâche</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Ouvrir la conversation</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Teams could not be opened</source>
        <translation>Impossible d’ouvrir Teams</translation>
    </message>
    <message>
        <source>Neither a Teams app nor a web browser took the link, so nothing was sent. Install Teams (for example teams-for-linux) or choose a default web browser, then try again.</source>
        <translation>Ni une application Teams ni un navigateur web n’a accepté le lien&#xa0;: rien n’a été envoyé. Installez Teams (par exemple teams-for-linux) ou choisissez un navigateur web par défaut, puis réessayez.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>Impossible de lire vos paramètres</translation>
    </message>
    <message>
        <source>%1.

Hailstand has left the file as it is and will not write over it. Until it can be read, the pager lists no one. Put the file’s permissions right (or move it away to start afresh), then open the pager again.</source>
        <comment>%1 is why the file could not be read</comment>
        <translation>%1.

Hailstand a laissé le fichier tel quel et ne l’écrasera pas. Tant qu’il ne peut pas être lu, le pager n’affiche personne. Corrigez les permissions du fichier (ou déplacez-le pour repartir de zéro), puis rouvrez le pager.</translation>
    </message>
    <message>
        <source>Add the people you page most in the People tab (or import them from Contacts). Then press %1 from any app to open the pager.</source>
        <comment>%1 is the shortcut</comment>
        <translation>Ajoutez dans l’onglet «&#x202f;Personnes&#x202f;» les personnes que vous appelez le plus (ou importez-les depuis les Contacts). Appuyez ensuite sur %1 depuis n’importe quelle application pour ouvrir le pager.</translation>
    </message>
    <message>
        <source>

This desktop shows no tray icon. Where the shortcut does not work, bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings; running “hailstand” again also opens the pager.</source>
        <translation>

Ce bureau n’affiche pas d’icône dans la zone de notification. Là où le raccourci ne fonctionne pas, associez la commande «&#x202f;hailstand --toggle&#x202f;» à une touche dans les paramètres du clavier de votre bureau&#x202f;; relancer «&#x202f;hailstand&#x202f;» ouvre aussi le pager.</translation>
    </message>
    <message>
        <source>Welcome to Hailstand</source>
        <translation>Bienvenue dans Hailstand</translation>
    </message>
    <message>
        <source>Your desktop has the last word on this shortcut: it may ask you to confirm it, and you can change it in the desktop’s own keyboard settings.</source>
        <translation>C’est votre bureau qui décide de ce raccourci&#xa0;: il peut vous demander de le confirmer, et vous pouvez le modifier dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>Your desktop bound the shortcut to %1. It has the last word on it: you can change it in the desktop’s own keyboard settings.</source>
        <translation>Votre bureau a associé le raccourci à %1. C’est lui qui en décide&#xa0;: vous pouvez le modifier dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>

On this desktop the shortcut works once it is one of GNOME’s keyboard shortcuts: add it in the General tab.</source>
        <translation>

Sur ce bureau, le raccourci ne fonctionne qu’une fois ajouté aux raccourcis clavier de GNOME&#xa0;: ajoutez-le dans l’onglet «&#x202f;Général&#x202f;».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Page colleagues through Microsoft Teams from any application.
Without options: start Hailstand, or open the pager of the one that runs.</source>
        <translation>Appelez vos collègues via Microsoft Teams depuis n’importe quelle application.
Sans option&#xa0;: démarre Hailstand, ou ouvre le pager de celui qui fonctionne déjà.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Open the pager, or close it when it is open; starts Hailstand when it is not running. Bind this to a key where the global shortcut is not available.</source>
        <translation>Ouvre le pager, ou le ferme s’il est ouvert&#x202f;; démarre Hailstand s’il ne fonctionne pas. Associez ceci à une touche là où le raccourci global n’est pas disponible.</translation>
    </message>
    <message>
        <source>Open the settings window.</source>
        <translation>Ouvre la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>End the running Hailstand; its notes are saved first. Starts nothing when none runs.</source>
        <translation>Quitte le Hailstand en cours&#x202f;; ses notes sont d’abord enregistrées. Ne démarre rien si aucun ne fonctionne.</translation>
    </message>
    <message>
        <source>Try “hailstand --help”.</source>
        <translation>Essayez «&#x202f;hailstand --help&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Argument inattendu «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings et --quit ne peuvent pas être combinés.</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
</context>
<context>
    <name>ContactsPicker</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ticks everyone the search shows (Ctrl+A)</source>
        <translation>Coche toutes les personnes affichées par la recherche (Ctrl+A)</translation>
    </message>
    <message>
        <source>People to add</source>
        <translation>Personnes à ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Loading your contacts…</source>
        <translation>Chargement de vos contacts…</translation>
    </message>
    <message>
        <source>No new contacts with an email address.</source>
        <translation>Aucun nouveau contact avec une adresse e-mail.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvColumns</name>
    <message>
        <source>None of this file’s columns holds e-mail addresses. Looked for: “E-mail Address” (Outlook; “E-Mail-Adresse”, “Adresse de messagerie”, “Dirección de correo electrónico”), “E-mail 1 - Value” (Google), “Primary Email” (Thunderbird), “userPrincipalName” and “mail” (Entra user list), “Email”.</source>
        <extracomment>The quoted names are column headings as the exports write them: keep them.</extracomment>
        <translation>Aucune colonne de ce fichier ne contient d’adresses e-mail. Colonnes recherchées&#xa0;: «&#x202f;E-mail Address&#x202f;» (Outlook&#x202f;; «&#x202f;E-Mail-Adresse&#x202f;», «&#x202f;Adresse de messagerie&#x202f;», «&#x202f;Dirección de correo electrónico&#x202f;»), «&#x202f;E-mail 1 - Value&#x202f;» (Google), «&#x202f;Primary Email&#x202f;» (Thunderbird), «&#x202f;userPrincipalName&#x202f;» et «&#x202f;mail&#x202f;» (liste des utilisateurs Entra), «&#x202f;Email&#x202f;».</translation>
    </message>
</context>
<context>
    <name>CsvContactsFile</name>
    <message>
        <source>That file is no longer there.</source>
        <translation>Ce fichier n’existe plus.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>A quoted field that starts on line %1 runs past 1 MB: its closing quote is probably missing.</source>
        <translation>Un champ entre guillemets qui commence à la ligne %1 dépasse 1 Mo&#xa0;: son guillemet fermant manque sans doute.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed.</source>
        <translation>Un guillemet ouvert à la ligne %1 n’est jamais fermé.</translation>
    </message>
    <message>
        <source>Line %1 holds a field longer than a contacts export ever writes (over 1 MB).</source>
        <translation>La ligne %1 contient un champ plus long que ce qu’écrit un export de contacts (plus de 1 Mo).</translation>
    </message>
    <message>
        <source>The first line has more than %1 columns: this is not a contacts export.</source>
        <translation>La première ligne a plus de %1 colonnes&#xa0;: ce n’est pas un export de contacts.</translation>
    </message>
    <message>
        <source>This is not a text file. Save the contacts as CSV and choose that file.</source>
        <translation>Ce n’est pas un fichier texte. Enregistrez les contacts au format CSV et choisissez ce fichier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>%1; it was left as it is</source>
        <comment>%1 is why a file could not be saved</comment>
        <translation>%1&#x202f;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file has grown beyond what the disk allows</source>
        <translation>le fichier dépasse la taille que permet le disque</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>a disk error occurred</source>
        <translation>une erreur de disque s’est produite</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>c’est un lien vers un fichier manquant</translation>
    </message>
    <message>
        <source>it is a link to something that is not your own file</source>
        <translation>c’est un lien vers quelque chose qui n’est pas votre propre fichier</translation>
    </message>
    <message>
        <source>it was changed by someone else meanwhile</source>
        <translation>il a été modifié entre-temps par quelqu’un d’autre</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Shortcut to open the pager</source>
        <translation>Raccourci pour ouvrir le pager</translation>
    </message>
    <message>
        <source>Your name (used in task messages)</source>
        <translation>Votre nom (utilisé dans les tâches)</translation>
    </message>
    <message>
        <source>Start Hailstand when I log in</source>
        <translation>Démarrer Hailstand à l’ouverture de session</translation>
    </message>
    <message>
        <source>Sending messages</source>
        <translation>Envoi des messages</translation>
    </message>
    <message>
        <source>Send messages automatically (press Return in Teams for me)</source>
        <translation>Envoyer les messages automatiquement (appuyer sur Entrée dans Teams à ma place)</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Without this permission, Hailstand opens the chat with your message typed in and you press Return.</source>
        <translation>Sans cette autorisation, Hailstand ouvre la conversation avec votre message déjà saisi, et c’est vous qui appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Open Teams with</source>
        <translation>Ouvrir Teams avec</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Autorisation accordée</translation>
    </message>
    <message>
        <source>Permission missing</source>
        <translation>Autorisation manquante</translation>
    </message>
    <message>
        <source>The Teams app</source>
        <translation>L’application Teams</translation>
    </message>
    <message>
        <source>Teams on the web</source>
        <translation>Teams sur le web</translation>
    </message>
    <message>
        <source>Remove from GNOME’s keyboard shortcuts</source>
        <translation>Retirer des raccourcis clavier de GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Ajouter aux raccourcis clavier de GNOME</translation>
    </message>
    <message>
        <source>The shortcut is one of GNOME’s keyboard shortcuts, named “Hailstand”, and follows the keys chosen here.</source>
        <translation>Le raccourci fait partie des raccourcis clavier de GNOME, sous le nom «&#x202f;Hailstand&#x202f;», et suit les touches choisies ici.</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Retirer de GNOME</translation>
    </message>
    <message>
        <source>GNOME runs this shortcut only as one of its own keyboard shortcuts: until it is added there, the keys do nothing.</source>
        <translation>GNOME n’exécute ce raccourci que s’il fait partie de ses propres raccourcis clavier&#xa0;: tant qu’il n’y est pas ajouté, les touches ne font rien.</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Ajouter à GNOME</translation>
    </message>
</context>
<context>
    <name>GroupEdits</name>
    <message>
        <source>New group %1</source>
        <translation>Nouveau groupe %1</translation>
    </message>
</context>
<context>
    <name>GroupsTab</name>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Groups let you page several people at once.</source>
        <translation>Les groupes vous permettent d’appeler plusieurs personnes à la fois.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Messages go</source>
        <translation>Les messages partent</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Add people with a work email in the People tab first.</source>
        <translation>Ajoutez d’abord des personnes avec une adresse e-mail professionnelle dans l’onglet «&#x202f;Personnes&#x202f;».</translation>
    </message>
    <message>
        <source>To one group chat</source>
        <translation>Dans une conversation de groupe</translation>
    </message>
    <message>
        <source>To each person separately</source>
        <translation>À chaque personne séparément</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Vos groupes</translation>
    </message>
</context>
<context>
    <name>HotkeyAlertText</name>
    <message>
        <source>That shortcut is not available</source>
        <translation>Ce raccourci n’est pas disponible</translation>
    </message>
    <message>
        <source> Pick another one in Settings › General.</source>
        <translation> Choisissez-en un autre dans Paramètres › Général.</translation>
    </message>
    <message>
        <source>bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings.</source>
        <translation>associez la commande «&#x202f;hailstand --toggle&#x202f;» à une touche dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>%1 is used by another app.</source>
        <translation>%1 est utilisé par une autre app.</translation>
    </message>
    <message>
        <source>%1 is not a shortcut Hailstand can use: it needs Ctrl, Alt, Super or Shift together with a letter or Space.</source>
        <translation>%1 n’est pas un raccourci utilisable par Hailstand&#xa0;: il faut Ctrl, Alt, Super ou Maj avec une lettre ou Espace.</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 est utilisé par une autre application.</translation>
    </message>
    <message>
        <source>%1 needs a key that this keyboard layout does not have.</source>
        <translation>%1 nécessite une touche que cette disposition de clavier n’a pas.</translation>
    </message>
    <message>
        <source>This session does not let Hailstand set %1 as a global shortcut: it is not an X11 session, and the desktop offers no shortcut portal. Open the pager from the tray menu, or </source>
        <translation>Cette session ne permet pas à Hailstand de définir %1 comme raccourci global&#xa0;: ce n’est pas une session X11, et le bureau n’offre aucun portail de raccourcis. Ouvrez le pager depuis le menu de la zone de notification, ou </translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as Hailstand’s shortcut. Allow it when the desktop asks, or </source>
        <translation>Le bureau n’a pas autorisé %1 comme raccourci de Hailstand. Autorisez-le quand le bureau le demande, ou </translation>
    </message>
</context>
<context>
    <name>MeetingStepper</name>
    <message>
        <source>Meeting length: </source>
        <translation>Durée de la réunion&#xa0;: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Meeting length</source>
        <translation>Durée de la réunion</translation>
    </message>
</context>
<context>
    <name>MessagesTab</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <comment>check box of an option; %1 is the option&apos;s name</comment>
        <translation>Proposer %1</translation>
    </message>
    <message>
        <source>Label of %1</source>
        <translation>Libellé de %1</translation>
    </message>
    <message>
        <source>Message text of %1</source>
        <translation>Texte du message de %1</translation>
    </message>
    <message>
        <source>These options appear when you pick someone, in this order. {firstName}, {name}, {me} and {time} are filled in for you.</source>
        <translation>Ces options apparaissent dans cet ordre quand vous choisissez quelqu’un. {firstName}, {name}, {me} et {time} sont remplis pour vous.</translation>
    </message>
    <message>
        <source>Messages offered after a pick</source>
        <translation>Messages proposés après un choix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>Ajouter un message</translation>
    </message>
    <message>
        <source>Add urgent message</source>
        <translation>Ajouter un message urgent</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Teams call</source>
        <translation>Appel Teams</translation>
    </message>
    <message>
        <source>Teams video call</source>
        <translation>Appel vidéo Teams</translation>
    </message>
    <message>
        <source>Opens the chat</source>
        <translation>Ouvre la conversation</translation>
    </message>
    <message>
        <source>You type the message</source>
        <translation>Vous tapez le message</translation>
    </message>
    <message>
        <source>Teams meeting invite</source>
        <translation>Invitation à une réunion Teams</translation>
    </message>
    <message>
        <source>Task with a due date, sent in Teams</source>
        <translation>Tâche avec échéance, envoyée dans Teams</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <translation>%1 (option %2)</translation>
    </message>
</context>
<context>
    <name>NotesStore</name>
    <message>
        <source>ddd d MMM yyyy, h:mm AP</source>
        <comment>heading of a new notes entry: format of QLocale::toString</comment>
        <translation>ddd d MMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>Notes on %1</source>
        <translation>Notes sur %1</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Your notes could not be read. Put the file’s permissions right, then open this window again.</source>
        <translation>Impossible de lire vos notes. Corrigez les permissions du fichier, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NotesWindowController</name>
    <message>
        <source>Notes · %1</source>
        <comment>window title; %1 is a person or group</comment>
        <translation>Notes · %1</translation>
    </message>
</context>
<context>
    <name>PagerListAccessible</name>
    <message>
        <source>Call %1</source>
        <comment>button of a row; %1 is a person or group</comment>
        <translation>Appeler %1</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Actions pour %1</translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation>Notes sur %1</translation>
    </message>
</context>
<context>
    <name>PagerModel</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Quick meeting</source>
        <comment>the subject a meeting gets unless one is typed</comment>
        <translation>Réunion rapide</translation>
    </message>
</context>
<context>
    <name>PagerModelActions</name>
    <message>
        <source>“%1” has no one to contact</source>
        <translation>Personne à contacter dans «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Add people with a work email to this group in Settings › Groups.</source>
        <translation>Ajoutez à ce groupe des personnes avec une adresse e-mail professionnelle dans Paramètres › Groupes.</translation>
    </message>
    <message>
        <source>%1 has no work email</source>
        <translation>%1 n’a pas d’adresse e-mail professionnelle</translation>
    </message>
    <message>
        <source>Add the email they sign in to Teams with, in Settings › People.</source>
        <translation>Ajoutez l’adresse e-mail avec laquelle cette personne se connecte à Teams, dans Paramètres › Personnes.</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>To each: %1</source>
        <comment>a message sent to each member of a group on their own</comment>
        <translation>À chacun&#xa0;: %1</translation>
    </message>
    <message>
        <source>URGENT · %1</source>
        <translation>URGENT · %1</translation>
    </message>
    <message>
        <source>Group · %1</source>
        <comment>%1 is a number of people</comment>
        <translation>Groupe · %1</translation>
    </message>
</context>
<context>
    <name>PagerRowDelegate</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>PagerRowsModel</name>
    <message>
        <source>Starts a Teams call</source>
        <translation>Lance un appel Teams</translation>
    </message>
    <message>
        <source>Starts a Teams video call</source>
        <translation>Lance un appel vidéo Teams</translation>
    </message>
    <message>
        <source>Opens the Teams chat</source>
        <translation>Ouvre la conversation Teams</translation>
    </message>
    <message>
        <source>Write a one-off message</source>
        <translation>Écrire un message ponctuel</translation>
    </message>
    <message>
        <source>Pick a time; Teams opens the invite ready to send</source>
        <translation>Choisissez une heure&#x202f;; Teams ouvre l’invitation prête à envoyer</translation>
    </message>
    <message>
        <source>Sent in Teams with a due date</source>
        <translation>Envoyée dans Teams avec une échéance</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <comment>a row&apos;s name where two rows have the same; %2 counts from 1</comment>
        <translation>%1 (option %2)</translation>
    </message>
</context>
<context>
    <name>PagerView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Return sends · Esc goes back</source>
        <translation>Entrée envoie · Échap revient</translation>
    </message>
    <message>
        <source>Add people…</source>
        <translation>Ajouter des personnes…</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Message à %1</translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation>Réunion avec %1</translation>
    </message>
    <message>
        <source>Task for %1</source>
        <translation>Tâche pour %1</translation>
    </message>
    <message>
        <source>Type to search people, titles or notes</source>
        <translation>Tapez pour chercher des personnes, des fonctions ou des notes</translation>
    </message>
    <message>
        <source>Type your message, then press Return</source>
        <translation>Tapez votre message, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Meeting subject</source>
        <translation>Objet de la réunion</translation>
    </message>
    <message>
        <source>What needs doing?</source>
        <translation>Que faut-il faire&#x202f;?</translation>
    </message>
    <message>
        <source>Return to send · Esc = back</source>
        <translation>Entrée pour envoyer · Échap = retour</translation>
    </message>
    <message>
        <source>Edit the subject, pick a time with ↑ ↓, Return opens it in Teams · Esc = back</source>
        <translation>Modifiez l’objet, choisissez une heure avec ↑ ↓, Entrée l’ouvre dans Teams · Échap = retour</translation>
    </message>
    <message>
        <source>Type the task, pick a due date with ↑ ↓, Return to send · Esc = back</source>
        <translation>Tapez la tâche, choisissez l’échéance avec ↑ ↓, Entrée pour envoyer · Échap = retour</translation>
    </message>
    <message>
        <source>What to do for %1</source>
        <translation>Que faire pour %1</translation>
    </message>
    <message>
        <source>When to meet</source>
        <translation>Quand se réunir</translation>
    </message>
    <message>
        <source>When it is due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>No one matches “%1”.</source>
        <translation>Personne ne correspond à «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Your people could not be loaded: %1. Hailstand has left the file as it is.</source>
        <translation>Impossible de charger vos personnes&#xa0;: %1. Hailstand a laissé le fichier tel quel.</translation>
    </message>
    <message>
        <source>No people yet.</source>
        <translation>Aucune personne pour l’instant.</translation>
    </message>
    <message>
        <source>Return to add people · Tab to reach settings · Esc to close</source>
        <translation>Entrée pour ajouter des personnes · Tab pour les paramètres · Échap pour fermer</translation>
    </message>
    <message>
        <source>Esc to close</source>
        <translation>Échap pour fermer</translation>
    </message>
    <message>
        <source>Type to search · 1–9, 0 or Return to pick · Esc to close</source>
        <translation>Tapez pour chercher · 1–9, 0 ou Entrée pour choisir · Échap pour fermer</translation>
    </message>
    <message>
        <source>1–9, 0 or Return to choose · Esc = back</source>
        <translation>1–9, 0 ou Entrée pour choisir · Échap = retour</translation>
    </message>
</context>
<context>
    <name>PeopleEdits</name>
    <message>
        <source>New person</source>
        <translation>Nouvelle personne</translation>
    </message>
</context>
<context>
    <name>PeopleTab</name>
    <message>
        <source>Add a person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>From &amp;Contacts…</source>
        <translation>Depuis les &amp;Contacts…</translation>
    </message>
    <message>
        <source>From a &amp;vCard file…</source>
        <translation>Depuis un fichier &amp;vCard…</translation>
    </message>
    <message>
        <source>From a C&amp;SV file…</source>
        <translation>Depuis un fichier C&amp;SV…</translation>
    </message>
    <message>
        <source>From a &amp;Windows Hailstand settings file…</source>
        <translation>Depuis un fichier de paramètres de Hailstand pour &amp;Windows…</translation>
    </message>
    <message>
        <source>Select a person, or add one with +.</source>
        <translation>Sélectionnez une personne, ou ajoutez-en une avec +.</translation>
    </message>
    <message>
        <source>Add people from Contacts</source>
        <translation>Ajouter des personnes depuis les Contacts</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Choose a vCard file (.vcf) exported from your address book</source>
        <translation>Choisissez un fichier vCard (.vcf) exporté de votre carnet d’adresses</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard *.VCF);;All files (*)</source>
        <translation>Fichiers vCard (*.vcf *.vcard *.VCF);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add people from %1</source>
        <translation>Ajouter des personnes depuis %1</translation>
    </message>
    <message>
        <source>That file could not be read.</source>
        <translation>Impossible de lire ce fichier.</translation>
    </message>
    <message>
        <source>Choose a CSV file of contacts, as Outlook, Google Contacts, Thunderbird or the Entra admin centre export them</source>
        <translation>Choisissez un fichier CSV de contacts, tel qu’Outlook, Google Contacts, Thunderbird ou le centre d’administration Entra les exportent</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.CSV *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>Added %n from %1.</source>
        <translation>
            <numerusform>%n personne ajoutée depuis %1.</numerusform>
            <numerusform>%n personnes ajoutées depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose settings.json from %APPDATA%\Hailstand on your PC</source>
        <translation>Choisissez settings.json dans %APPDATA%\Hailstand sur votre PC</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <comment>%1 is a number of people, %2 a number of groups</comment>
        <translation>%1 et %2 importés.</translation>
    </message>
    <message>
        <source>The first ten get keys 1–9 and 0. Drag to reorder.</source>
        <translation>Les dix premières ont les touches 1–9 et 0. Faites glisser pour réordonner.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Your people</source>
        <translation>Vos personnes</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Work email (Teams sign-in)</source>
        <translation>E-mail professionnel (connexion Teams)</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address. Teams needs the address they sign in with.</source>
        <translation>Cela ne ressemble pas à une adresse e-mail. Teams a besoin de l’adresse avec laquelle la personne se connecte.</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Outside my organisation</source>
        <translation>Hors de mon organisation</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Hailstand for Mac %1</source>
        <translation>Hailstand pour Mac %1</translation>
    </message>
    <message>
        <source>Hailstand for Linux %1</source>
        <translation>Hailstand pour Linux %1</translation>
    </message>
    <message>
        <source>Your private notes, saved on this Mac</source>
        <translation>Vos notes privées, enregistrées sur ce Mac</translation>
    </message>
    <message>
        <source>Your private notes, saved on this computer</source>
        <translation>Vos notes privées, enregistrées sur cet ordinateur</translation>
    </message>
    <message>
        <source>Saved on this Mac</source>
        <translation>Enregistrées sur ce Mac</translation>
    </message>
    <message>
        <source>Saved on this computer</source>
        <translation>Enregistrées sur cet ordinateur</translation>
    </message>
    <message>
        <source>Hailstand may press Return in Teams</source>
        <translation>Hailstand peut appuyer sur Entrée dans Teams</translation>
    </message>
    <message>
        <source>Needs permission: Privacy &amp; Security › Accessibility</source>
        <translation>Autorisation requise&#xa0;: Confidentialité et sécurité › Accessibilité</translation>
    </message>
    <message>
        <source>This session does not let apps press keys (it needs X11 with the XTEST extension)</source>
        <translation>Cette session ne permet pas aux applications d’appuyer sur des touches (il faut X11 avec l’extension XTEST)</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read Contacts. Allow it in System Settings › Privacy &amp; Security › Contacts.</source>
        <translation>Hailstand n’est pas autorisé à lire les Contacts. Autorisez-le dans Réglages Système › Confidentialité et sécurité › Contacts.</translation>
    </message>
    <message>
        <source>Your address book didn&apos;t answer in time. Make sure evolution-data-server is installed and running, then try again.</source>
        <translation>Votre carnet d’adresses n’a pas répondu à temps. Vérifiez qu’evolution-data-server est installé et en cours d’exécution, puis réessayez.</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read your address book. Allow it in your desktop&apos;s privacy settings, then try again.</source>
        <translation>Hailstand n’est pas autorisé à lire votre carnet d’adresses. Autorisez-le dans les paramètres de confidentialité de votre bureau, puis réessayez.</translation>
    </message>
    <message>
        <source>Your address book could not be reached. Install evolution-data-server (the address book of GNOME Contacts and Evolution), then try again.</source>
        <translation>Impossible de joindre votre carnet d’adresses. Installez evolution-data-server (le carnet d’adresses de GNOME Contacts et d’Evolution), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>%1 cannot be saved: it would be larger than %2 MB, more than Hailstand reads back; it was left as it is</source>
        <translation>Impossible d’enregistrer %1&#xa0;: il dépasserait %2 Mo, plus que ce que Hailstand relit&#x202f;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not hold Hailstand&apos;s data; it was left as it is</source>
        <translation>%1 est un lien vers un fichier qui ne contient pas les données de Hailstand&#x202f;; il a été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>SessionCheck</name>
    <message>
        <source>Hailstand: Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland); running through XWayland instead.</source>
        <translation>Hailstand&#xa0;: le module de plateforme Wayland de Qt n’est pas installé (Debian et Ubuntu&#xa0;: qt6-wayland)&#x202f;; passage par XWayland à la place.</translation>
    </message>
    <message>
        <source>Hailstand cannot open a window: this is a Wayland session, Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland), and no X11 display is available.</source>
        <translation>Hailstand ne peut pas ouvrir de fenêtre&#xa0;: c’est une session Wayland, le module de plateforme Wayland de Qt n’est pas installé (Debian et Ubuntu&#xa0;: qt6-wayland), et aucun affichage X11 n’est disponible.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the X11 display “%1”. Is the display running, and may this user use it?</source>
        <translation>Hailstand ne peut pas se connecter à l’affichage X11 «&#x202f;%1&#x202f;». L’affichage fonctionne-t-il, et cet utilisateur peut-il l’utiliser&#x202f;?</translation>
    </message>
    <message>
        <source>Hailstand was asked to use X11 (QT_QPA_PLATFORM), but DISPLAY is not set.</source>
        <translation>Hailstand doit utiliser X11 (QT_QPA_PLATFORM), mais DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the Wayland display “%1”.</source>
        <translation>Hailstand ne peut pas se connecter à l’affichage Wayland «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Hailstand needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop session.</source>
        <translation>Hailstand a besoin d’une session graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n’est défini. Lancez-le depuis votre session de bureau.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings file as it was before this change is kept beside it as “%1”.</source>
        <translation>Le fichier de paramètres tel qu’il était avant cette modification est conservé à côté sous le nom «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Your settings could not be read: %1. Hailstand leaves the file as it is. Put its permissions right, then try again.</source>
        <translation>Impossible de lire vos paramètres&#xa0;: %1. Hailstand laisse le fichier tel quel. Corrigez ses permissions, puis réessayez.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Rubriques des paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Hailstand Settings</source>
        <translation>Paramètres de Hailstand</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Hailstand cannot use the runtime folder “%1” (from XDG_RUNTIME_DIR): it is missing, not a folder, not private to this user or not writable. Log in again, or point XDG_RUNTIME_DIR at a private folder.</source>
        <translation>Hailstand ne peut pas utiliser le dossier d’exécution «&#x202f;%1&#x202f;» (de XDG_RUNTIME_DIR)&#xa0;: il manque, n’est pas un dossier, n’est pas privé à cet utilisateur ou n’est pas accessible en écriture. Reconnectez-vous, ou faites pointer XDG_RUNTIME_DIR vers un dossier privé.</translation>
    </message>
    <message>
        <source>Hailstand cannot create its lock file in “%1”.</source>
        <translation>Hailstand ne peut pas créer son fichier de verrou dans «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Hailstand is already running (process %1) but does not answer. End that process, then start Hailstand again.</source>
        <translation>Hailstand fonctionne déjà (processus %1) mais ne répond pas. Terminez ce processus, puis relancez Hailstand.</translation>
    </message>
</context>
<context>
    <name>SponsorConfirmation</name>
    <message>
        <source>This is a sponsored message. Open it in your browser?</source>
        <translation>Ceci est un message sponsorisé. L’ouvrir dans votre navigateur&#x202f;?</translation>
    </message>
    <message>
        <source>It opens: %1</source>
        <translation>Cela ouvre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>SponsorStrip</name>
    <message>
        <source>%1, Sponsored</source>
        <comment>what a screen reader says of the strip; %1 is the message</comment>
        <translation>%1, sponsorisé</translation>
    </message>
    <message>
        <source>Sponsored</source>
        <translation>Sponsorisé</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Hailstand · sending to %1, one at a time: %2 of %3</source>
        <translation>Hailstand · envoi à %1, un par un&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Envoi à %1</translation>
    </message>
    <message numerus="yes">
        <source>One chat per person, %n in all, a few seconds apart.</source>
        <translation>
            <numerusform>Une conversation par personne, %n en tout, à quelques secondes d’intervalle.</numerusform>
            <numerusform>Une conversation par personne, %n en tout, à quelques secondes d’intervalle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open pager   %1</source>
        <comment>tray menu item; %1 is the shortcut</comment>
        <translation>Ouvrir le pager   %1</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Hailstand website</source>
        <translation>Site web de Hailstand</translation>
    </message>
    <message>
        <source>Quit Hailstand</source>
        <translation>Quitter Hailstand</translation>
    </message>
</context>
<context>
    <name>TimeChoices</name>
    <message>
        <source>dddd d MMM, h:mm AP</source>
        <comment>date and time format of QLocale::toString: weekday, day, month, time</comment>
        <translation>dddd d MMM, HH:mm</translation>
    </message>
    <message>
        <source>dddd d MMM</source>
        <comment>date format of QLocale::toString: weekday, day, month</comment>
        <translation>dddd d MMM</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Dans 15 minutes</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Dans 30 minutes</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Dans 1 heure</translation>
    </message>
    <message>
        <source>This afternoon</source>
        <translation>Cet après-midi</translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Prochain jour ouvré</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Échéance demain</translation>
    </message>
    <message>
        <source>Due next working day</source>
        <translation>Échéance le prochain jour ouvré</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Échéance aujourd’hui</translation>
    </message>
    <message>
        <source>Due in 2 days</source>
        <translation>Échéance dans 2 jours</translation>
    </message>
    <message>
        <source>Due next week</source>
        <translation>Échéance la semaine prochaine</translation>
    </message>
    <message>
        <source>Sent as a Teams message</source>
        <translation>Envoyée comme message Teams</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sans échéance</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Removed a person.</source>
        <translation>Une personne supprimée.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 supprimé(e).</translation>
    </message>
    <message>
        <source>Removed a group.</source>
        <translation>Un groupe supprimé.</translation>
    </message>
    <message>
        <source>Removed the group %1.</source>
        <translation>Groupe %1 supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n messages.</source>
        <translation>
            <numerusform>%n message supprimé.</numerusform>
            <numerusform>%n messages supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed a message.</source>
        <translation>Un message supprimé.</translation>
    </message>
    <message>
        <source>Restored the default messages.</source>
        <translation>Les messages par défaut ont été rétablis.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>UnixLineServer</name>
    <message>
        <source>the socket path is too long</source>
        <translation>le chemin du socket est trop long</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>impossible de créer un socket&#xa0;: %1</translation>
    </message>
    <message>
        <source>the socket could not be made private: %1</source>
        <translation>impossible de rendre le socket privé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the socket file could not be made: %1</source>
        <translation>impossible de créer le fichier du socket&#xa0;: %1</translation>
    </message>
    <message>
        <source>the socket file is not private</source>
        <translation>le fichier du socket n’est pas privé</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Page colleagues through Microsoft Teams</source>
        <translation>Appelez vos collègues via Microsoft Teams</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hailstand is not running.</source>
        <translation>Hailstand ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Hailstand: later starts cannot reach this one (%1).</source>
        <translation>Hailstand&#xa0;: les lancements suivants ne peuvent pas joindre celui-ci (%1).</translation>
    </message>
</context>
</TS>
