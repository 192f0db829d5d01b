<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Hailstand</source>
        <translation>Über Hailstand</translation>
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
        <translation>Kolleginnen und Kollegen aus jeder Anwendung über Microsoft Teams anpiepen.

Ihre Personen, Gruppen und Nachrichten:
%1

Ihre privaten Notizen (werden nirgendwohin gesendet):
%2

Kleine Einstellungen:
%3

Freie Software unter der MIT-Lizenz.
Copyright © 2026 die Hailstand-Entwickler.</translation>
    </message>
</context>
<context>
    <name>ActionEdits</name>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Hi {firstName}, </source>
        <translation>Hallo {firstName}, </translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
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
        <translation>Jetzt anrufen</translation>
    </message>
    <message>
        <source>Please come to my office</source>
        <translation>Bitte in mein Büro kommen</translation>
    </message>
    <message>
        <source>Hi {firstName}, please come to my office when you have a moment.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Hallo {firstName}, bitte komm in mein Büro, wenn du einen Moment Zeit hast.</translation>
    </message>
    <message>
        <source>Come now (urgent)</source>
        <translation>Sofort kommen (dringend)</translation>
    </message>
    <message>
        <source>{firstName}, please come to my office now.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>{firstName}, bitte komm sofort in mein Büro.</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Besprechung planen</translation>
    </message>
    <message>
        <source>Call me back</source>
        <translation>Rückruf erbitten</translation>
    </message>
    <message>
        <source>Hi {firstName}, please call me when you are free.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Hallo {firstName}, bitte ruf mich an, wenn du Zeit hast.</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Assign a task</source>
        <translation>Aufgabe zuweisen</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Chat öffnen</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Teams could not be opened</source>
        <translation>Teams konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Neither a Teams app nor a web browser took the link, so nothing was sent. Install Teams (for example teams-for-linux) or choose a default web browser, then try again.</source>
        <translation>Weder eine Teams-App noch ein Webbrowser hat den Link angenommen, daher wurde nichts gesendet. Installieren Sie Teams (zum Beispiel teams-for-linux) oder wählen Sie einen Standard-Webbrowser und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1.

Hailstand has left the file as it is and will not write over it. Until it can be read, the pager lists no one. Put the file’s permissions right (or move it away to start afresh), then open the pager again.</source>
        <comment>%1 is why the file could not be read</comment>
        <translation>%1.

Hailstand hat die Datei unverändert gelassen und wird sie nicht überschreiben. Solange sie nicht gelesen werden kann, zeigt der Pager niemanden an. Korrigieren Sie die Zugriffsrechte der Datei (oder verschieben Sie sie, um neu anzufangen) und öffnen Sie dann den Pager erneut.</translation>
    </message>
    <message>
        <source>Add the people you page most in the People tab (or import them from Contacts). Then press %1 from any app to open the pager.</source>
        <comment>%1 is the shortcut</comment>
        <translation>Fügen Sie im Reiter „Personen“ die Personen hinzu, die Sie am häufigsten anpiepen (oder importieren Sie sie aus den Kontakten). Drücken Sie dann in einer beliebigen Anwendung %1, um den Pager zu öffnen.</translation>
    </message>
    <message>
        <source>

This desktop shows no tray icon. Where the shortcut does not work, bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings; running “hailstand” again also opens the pager.</source>
        <translation>

Diese Arbeitsumgebung zeigt kein Symbol im Systembereich der Kontrollleiste. Wo das Tastenkürzel nicht funktioniert, legen Sie den Befehl „hailstand --toggle“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste; auch ein erneuter Aufruf von „hailstand“ öffnet den Pager.</translation>
    </message>
    <message>
        <source>Welcome to Hailstand</source>
        <translation>Willkommen bei Hailstand</translation>
    </message>
    <message>
        <source>Your desktop has the last word on this shortcut: it may ask you to confirm it, and you can change it in the desktop’s own keyboard settings.</source>
        <translation>Über dieses Tastenkürzel entscheidet Ihre Arbeitsumgebung: Sie fragt eventuell nach einer Bestätigung, und Sie können es in deren eigenen Tastatureinstellungen ändern.</translation>
    </message>
    <message>
        <source>Your desktop bound the shortcut to %1. It has the last word on it: you can change it in the desktop’s own keyboard settings.</source>
        <translation>Ihre Arbeitsumgebung hat das Tastenkürzel auf %1 gelegt. Sie entscheidet darüber: Sie können es in deren eigenen Tastatureinstellungen ändern.</translation>
    </message>
    <message>
        <source>

On this desktop the shortcut works once it is one of GNOME’s keyboard shortcuts: add it in the General tab.</source>
        <translation>

In dieser Arbeitsumgebung funktioniert das Tastenkürzel erst als eines der Tastenkürzel von GNOME: Fügen Sie es im Reiter „Allgemein“ hinzu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Page colleagues through Microsoft Teams from any application.
Without options: start Hailstand, or open the pager of the one that runs.</source>
        <translation>Kolleginnen und Kollegen aus jeder Anwendung über Microsoft Teams anpiepen.
Ohne Optionen: Hailstand starten oder den Pager des laufenden Hailstand öffnen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the pager, or close it when it is open; starts Hailstand when it is not running. Bind this to a key where the global shortcut is not available.</source>
        <translation>Den Pager öffnen oder, wenn er offen ist, schließen; startet Hailstand, wenn es nicht läuft. Legen Sie dies auf eine Taste, wo das globale Tastenkürzel nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>Open the settings window.</source>
        <translation>Das Einstellungsfenster öffnen.</translation>
    </message>
    <message>
        <source>End the running Hailstand; its notes are saved first. Starts nothing when none runs.</source>
        <translation>Das laufende Hailstand beenden; seine Notizen werden vorher gespeichert. Startet nichts, wenn keines läuft.</translation>
    </message>
    <message>
        <source>Try “hailstand --help”.</source>
        <translation>Versuchen Sie „hailstand --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings und --quit können nicht kombiniert werden.</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
</context>
<context>
    <name>ContactsPicker</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Ticks everyone the search shows (Ctrl+A)</source>
        <translation>Hakt alle an, die die Suche zeigt (Strg+A)</translation>
    </message>
    <message>
        <source>People to add</source>
        <translation>Hinzuzufügende Personen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Loading your contacts…</source>
        <translation>Ihre Kontakte werden geladen …</translation>
    </message>
    <message>
        <source>No new contacts with an email address.</source>
        <translation>Keine neuen Kontakte mit E-Mail-Adresse.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvColumns</name>
    <message>
        <source>None of this file’s columns holds e-mail addresses. Looked for: “E-mail Address” (Outlook; “E-Mail-Adresse”, “Adresse de messagerie”, “Dirección de correo electrónico”), “E-mail 1 - Value” (Google), “Primary Email” (Thunderbird), “userPrincipalName” and “mail” (Entra user list), “Email”.</source>
        <extracomment>The quoted names are column headings as the exports write them: keep them.</extracomment>
        <translation>Keine Spalte dieser Datei enthält E-Mail-Adressen. Gesucht wurde nach: „E-mail Address“ (Outlook; „E-Mail-Adresse“, „Adresse de messagerie“, „Dirección de correo electrónico“), „E-mail 1 - Value“ (Google), „Primary Email“ (Thunderbird), „userPrincipalName“ und „mail“ (Benutzerliste von Entra), „Email“.</translation>
    </message>
</context>
<context>
    <name>CsvContactsFile</name>
    <message>
        <source>That file is no longer there.</source>
        <translation>Diese Datei ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>A quoted field that starts on line %1 runs past 1 MB: its closing quote is probably missing.</source>
        <translation>Ein Feld in Anführungszeichen, das in Zeile %1 beginnt, ist länger als 1 MB: Vermutlich fehlt das schließende Anführungszeichen.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed.</source>
        <translation>Ein in Zeile %1 geöffnetes Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>Line %1 holds a field longer than a contacts export ever writes (over 1 MB).</source>
        <translation>Zeile %1 enthält ein Feld, das länger ist, als ein Kontaktexport es je schreibt (über 1 MB).</translation>
    </message>
    <message>
        <source>The first line has more than %1 columns: this is not a contacts export.</source>
        <translation>Die erste Zeile hat mehr als %1 Spalten: Dies ist kein Kontaktexport.</translation>
    </message>
    <message>
        <source>This is not a text file. Save the contacts as CSV and choose that file.</source>
        <translation>Dies ist keine Textdatei. Speichern Sie die Kontakte als CSV und wählen Sie diese Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>%1; it was left as it is</source>
        <comment>%1 is why a file could not be saved</comment>
        <translation>%1; sie wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file has grown beyond what the disk allows</source>
        <translation>die Datei ist größer geworden, als der Datenträger erlaubt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>a disk error occurred</source>
        <translation>ein Datenträgerfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>es ist eine Verknüpfung auf eine fehlende Datei</translation>
    </message>
    <message>
        <source>it is a link to something that is not your own file</source>
        <translation>es ist eine Verknüpfung auf etwas, das nicht Ihre eigene Datei ist</translation>
    </message>
    <message>
        <source>it was changed by someone else meanwhile</source>
        <translation>sie wurde inzwischen von jemand anderem geändert</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Shortcut to open the pager</source>
        <translation>Tastenkürzel zum Öffnen des Pagers</translation>
    </message>
    <message>
        <source>Your name (used in task messages)</source>
        <translation>Ihr Name (für Aufgabennachrichten)</translation>
    </message>
    <message>
        <source>Start Hailstand when I log in</source>
        <translation>Hailstand bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Sending messages</source>
        <translation>Nachrichten senden</translation>
    </message>
    <message>
        <source>Send messages automatically (press Return in Teams for me)</source>
        <translation>Nachrichten automatisch senden (in Teams für mich die Eingabetaste drücken)</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Erlauben …</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Without this permission, Hailstand opens the chat with your message typed in and you press Return.</source>
        <translation>Ohne diese Berechtigung öffnet Hailstand den Chat mit Ihrer eingetippten Nachricht, und Sie drücken die Eingabetaste.</translation>
    </message>
    <message>
        <source>Open Teams with</source>
        <translation>Teams öffnen mit</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Berechtigung erteilt</translation>
    </message>
    <message>
        <source>Permission missing</source>
        <translation>Berechtigung fehlt</translation>
    </message>
    <message>
        <source>The Teams app</source>
        <translation>Teams-App</translation>
    </message>
    <message>
        <source>Teams on the web</source>
        <translation>Teams im Web</translation>
    </message>
    <message>
        <source>Remove from GNOME’s keyboard shortcuts</source>
        <translation>Aus den Tastenkürzeln von GNOME entfernen</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Zu den Tastenkürzeln von GNOME hinzufügen</translation>
    </message>
    <message>
        <source>The shortcut is one of GNOME’s keyboard shortcuts, named “Hailstand”, and follows the keys chosen here.</source>
        <translation>Das Tastenkürzel ist eines der Tastenkürzel von GNOME, mit dem Namen „Hailstand“, und folgt den hier gewählten Tasten.</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Aus GNOME entfernen</translation>
    </message>
    <message>
        <source>GNOME runs this shortcut only as one of its own keyboard shortcuts: until it is added there, the keys do nothing.</source>
        <translation>GNOME führt dieses Tastenkürzel nur als eines seiner eigenen Tastenkürzel aus: Bis es dort hinzugefügt ist, bewirken die Tasten nichts.</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Zu GNOME hinzufügen</translation>
    </message>
</context>
<context>
    <name>GroupEdits</name>
    <message>
        <source>New group %1</source>
        <translation>Neue Gruppe %1</translation>
    </message>
</context>
<context>
    <name>GroupsTab</name>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Groups let you page several people at once.</source>
        <translation>Mit Gruppen piepen Sie mehrere Personen auf einmal an.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Messages go</source>
        <translation>Nachrichten gehen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Add people with a work email in the People tab first.</source>
        <translation>Fügen Sie zuerst im Reiter „Personen“ Personen mit geschäftlicher E-Mail-Adresse hinzu.</translation>
    </message>
    <message>
        <source>To one group chat</source>
        <translation>In einen Gruppenchat</translation>
    </message>
    <message>
        <source>To each person separately</source>
        <translation>An jede Person einzeln</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Ihre Gruppen</translation>
    </message>
</context>
<context>
    <name>HotkeyAlertText</name>
    <message>
        <source>That shortcut is not available</source>
        <translation>Dieses Tastenkürzel ist nicht verfügbar</translation>
    </message>
    <message>
        <source> Pick another one in Settings › General.</source>
        <translation> Wählen Sie unter Einstellungen › Allgemein ein anderes.</translation>
    </message>
    <message>
        <source>bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings.</source>
        <translation>legen Sie den Befehl „hailstand --toggle“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
    </message>
    <message>
        <source>%1 is used by another app.</source>
        <translation>%1 wird von einer anderen App verwendet.</translation>
    </message>
    <message>
        <source>%1 is not a shortcut Hailstand can use: it needs Ctrl, Alt, Super or Shift together with a letter or Space.</source>
        <translation>%1 ist kein Tastenkürzel, das Hailstand verwenden kann: Es braucht Strg, Alt, Super oder Umschalt zusammen mit einem Buchstaben oder der Leertaste.</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 wird von einer anderen Anwendung verwendet.</translation>
    </message>
    <message>
        <source>%1 needs a key that this keyboard layout does not have.</source>
        <translation>%1 braucht eine Taste, die diese Tastaturbelegung nicht hat.</translation>
    </message>
    <message>
        <source>This session does not let Hailstand set %1 as a global shortcut: it is not an X11 session, and the desktop offers no shortcut portal. Open the pager from the tray menu, or </source>
        <translation>Diese Sitzung lässt Hailstand %1 nicht als globales Tastenkürzel festlegen: Es ist keine X11-Sitzung, und die Arbeitsumgebung bietet kein Portal für Tastenkürzel. Öffnen Sie den Pager über das Menü im Systembereich, oder </translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as Hailstand’s shortcut. Allow it when the desktop asks, or </source>
        <translation>Die Arbeitsumgebung hat %1 nicht als Tastenkürzel für Hailstand erlaubt. Erlauben Sie es, wenn die Arbeitsumgebung fragt, oder </translation>
    </message>
</context>
<context>
    <name>MeetingStepper</name>
    <message>
        <source>Meeting length: </source>
        <translation>Besprechungsdauer: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Meeting length</source>
        <translation>Besprechungsdauer</translation>
    </message>
</context>
<context>
    <name>MessagesTab</name>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <comment>check box of an option; %1 is the option&apos;s name</comment>
        <translation>%1 anbieten</translation>
    </message>
    <message>
        <source>Label of %1</source>
        <translation>Beschriftung von %1</translation>
    </message>
    <message>
        <source>Message text of %1</source>
        <translation>Nachrichtentext von %1</translation>
    </message>
    <message>
        <source>These options appear when you pick someone, in this order. {firstName}, {name}, {me} and {time} are filled in for you.</source>
        <translation>Diese Optionen erscheinen in dieser Reihenfolge, wenn Sie jemanden auswählen. {firstName}, {name}, {me} und {time} werden für Sie ausgefüllt.</translation>
    </message>
    <message>
        <source>Messages offered after a pick</source>
        <translation>Nach der Auswahl angebotene Nachrichten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>Nachricht hinzufügen</translation>
    </message>
    <message>
        <source>Add urgent message</source>
        <translation>Dringende Nachricht hinzufügen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Teams call</source>
        <translation>Teams-Anruf</translation>
    </message>
    <message>
        <source>Teams video call</source>
        <translation>Teams-Videoanruf</translation>
    </message>
    <message>
        <source>Opens the chat</source>
        <translation>Öffnet den Chat</translation>
    </message>
    <message>
        <source>You type the message</source>
        <translation>Sie tippen die Nachricht</translation>
    </message>
    <message>
        <source>Teams meeting invite</source>
        <translation>Teams-Besprechungseinladung</translation>
    </message>
    <message>
        <source>Task with a due date, sent in Teams</source>
        <translation>Aufgabe mit Fälligkeitsdatum, in Teams gesendet</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <translation>%1 (Option %2)</translation>
    </message>
</context>
<context>
    <name>NotesStore</name>
    <message>
        <source>ddd d MMM yyyy, h:mm AP</source>
        <comment>heading of a new notes entry: format of QLocale::toString</comment>
        <translation>ddd, d. MMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>Notes on %1</source>
        <translation>Notizen zu %1</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Your notes could not be read. Put the file’s permissions right, then open this window again.</source>
        <translation>Ihre Notizen konnten nicht gelesen werden. Korrigieren Sie die Zugriffsrechte der Datei und öffnen Sie dieses Fenster dann erneut.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>NotesWindowController</name>
    <message>
        <source>Notes · %1</source>
        <comment>window title; %1 is a person or group</comment>
        <translation>Notizen · %1</translation>
    </message>
</context>
<context>
    <name>PagerListAccessible</name>
    <message>
        <source>Call %1</source>
        <comment>button of a row; %1 is a person or group</comment>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation>Notizen zu %1</translation>
    </message>
</context>
<context>
    <name>PagerModel</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Quick meeting</source>
        <comment>the subject a meeting gets unless one is typed</comment>
        <translation>Kurze Besprechung</translation>
    </message>
</context>
<context>
    <name>PagerModelActions</name>
    <message>
        <source>“%1” has no one to contact</source>
        <translation>„%1“ hat niemanden, der erreichbar ist</translation>
    </message>
    <message>
        <source>Add people with a work email to this group in Settings › Groups.</source>
        <translation>Fügen Sie dieser Gruppe unter Einstellungen › Gruppen Personen mit geschäftlicher E-Mail-Adresse hinzu.</translation>
    </message>
    <message>
        <source>%1 has no work email</source>
        <translation>%1 hat keine geschäftliche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Add the email they sign in to Teams with, in Settings › People.</source>
        <translation>Tragen Sie unter Einstellungen › Personen die E-Mail-Adresse ein, mit der die Person sich bei Teams anmeldet.</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>To each: %1</source>
        <comment>a message sent to each member of a group on their own</comment>
        <translation>An jede Person: %1</translation>
    </message>
    <message>
        <source>URGENT · %1</source>
        <translation>DRINGEND · %1</translation>
    </message>
    <message>
        <source>Group · %1</source>
        <comment>%1 is a number of people</comment>
        <translation>Gruppe · %1</translation>
    </message>
</context>
<context>
    <name>PagerRowDelegate</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>PagerRowsModel</name>
    <message>
        <source>Starts a Teams call</source>
        <translation>Startet einen Teams-Anruf</translation>
    </message>
    <message>
        <source>Starts a Teams video call</source>
        <translation>Startet einen Teams-Videoanruf</translation>
    </message>
    <message>
        <source>Opens the Teams chat</source>
        <translation>Öffnet den Teams-Chat</translation>
    </message>
    <message>
        <source>Write a one-off message</source>
        <translation>Eine einmalige Nachricht schreiben</translation>
    </message>
    <message>
        <source>Pick a time; Teams opens the invite ready to send</source>
        <translation>Zeit wählen; Teams öffnet die Einladung versandbereit</translation>
    </message>
    <message>
        <source>Sent in Teams with a due date</source>
        <translation>In Teams mit Fälligkeitsdatum gesendet</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <comment>a row&apos;s name where two rows have the same; %2 counts from 1</comment>
        <translation>%1 (Option %2)</translation>
    </message>
</context>
<context>
    <name>PagerView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Return sends · Esc goes back</source>
        <translation>Eingabetaste sendet · Esc geht zurück</translation>
    </message>
    <message>
        <source>Add people…</source>
        <translation>Personen hinzufügen …</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation>Besprechung mit %1</translation>
    </message>
    <message>
        <source>Task for %1</source>
        <translation>Aufgabe für %1</translation>
    </message>
    <message>
        <source>Type to search people, titles or notes</source>
        <translation>Tippen, um Personen, Titel oder Notizen zu suchen</translation>
    </message>
    <message>
        <source>Type your message, then press Return</source>
        <translation>Nachricht eingeben, dann Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Meeting subject</source>
        <translation>Betreff der Besprechung</translation>
    </message>
    <message>
        <source>What needs doing?</source>
        <translation>Was ist zu tun?</translation>
    </message>
    <message>
        <source>Return to send · Esc = back</source>
        <translation>Eingabetaste zum Senden · Esc = zurück</translation>
    </message>
    <message>
        <source>Edit the subject, pick a time with ↑ ↓, Return opens it in Teams · Esc = back</source>
        <translation>Betreff bearbeiten, Zeit mit ↑ ↓ wählen, Eingabetaste öffnet in Teams · Esc = zurück</translation>
    </message>
    <message>
        <source>Type the task, pick a due date with ↑ ↓, Return to send · Esc = back</source>
        <translation>Aufgabe eingeben, Fälligkeit mit ↑ ↓ wählen, Eingabetaste zum Senden · Esc = zurück</translation>
    </message>
    <message>
        <source>What to do for %1</source>
        <translation>Was für %1 tun</translation>
    </message>
    <message>
        <source>When to meet</source>
        <translation>Wann treffen</translation>
    </message>
    <message>
        <source>When it is due</source>
        <translation>Wann fällig</translation>
    </message>
    <message>
        <source>No one matches “%1”.</source>
        <translation>Niemand passt zu „%1“.</translation>
    </message>
    <message>
        <source>Your people could not be loaded: %1. Hailstand has left the file as it is.</source>
        <translation>Ihre Personen konnten nicht geladen werden: %1. Hailstand hat die Datei unverändert gelassen.</translation>
    </message>
    <message>
        <source>No people yet.</source>
        <translation>Noch keine Personen.</translation>
    </message>
    <message>
        <source>Return to add people · Tab to reach settings · Esc to close</source>
        <translation>Eingabetaste: Personen hinzufügen · Tab: Einstellungen · Esc: Schließen</translation>
    </message>
    <message>
        <source>Esc to close</source>
        <translation>Esc zum Schließen</translation>
    </message>
    <message>
        <source>Type to search · 1–9, 0 or Return to pick · Esc to close</source>
        <translation>Tippen zum Suchen · 1–9, 0 oder Eingabetaste zum Auswählen · Esc zum Schließen</translation>
    </message>
    <message>
        <source>1–9, 0 or Return to choose · Esc = back</source>
        <translation>1–9, 0 oder Eingabetaste zum Wählen · Esc = zurück</translation>
    </message>
</context>
<context>
    <name>PeopleEdits</name>
    <message>
        <source>New person</source>
        <translation>Neue Person</translation>
    </message>
</context>
<context>
    <name>PeopleTab</name>
    <message>
        <source>Add a person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>From &amp;Contacts…</source>
        <translation>Aus den &amp;Kontakten …</translation>
    </message>
    <message>
        <source>From a &amp;vCard file…</source>
        <translation>Aus einer &amp;vCard-Datei …</translation>
    </message>
    <message>
        <source>From a C&amp;SV file…</source>
        <translation>Aus einer C&amp;SV-Datei …</translation>
    </message>
    <message>
        <source>From a &amp;Windows Hailstand settings file…</source>
        <translation>Aus einer Einstellungsdatei von Hailstand für &amp;Windows …</translation>
    </message>
    <message>
        <source>Select a person, or add one with +.</source>
        <translation>Wählen Sie eine Person aus oder fügen Sie mit + eine hinzu.</translation>
    </message>
    <message>
        <source>Add people from Contacts</source>
        <translation>Personen aus den Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Choose a vCard file (.vcf) exported from your address book</source>
        <translation>Wählen Sie eine aus Ihrem Adressbuch exportierte vCard-Datei (.vcf)</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard *.VCF);;All files (*)</source>
        <translation>vCard-Dateien (*.vcf *.vcard *.VCF);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add people from %1</source>
        <translation>Personen aus %1 hinzufügen</translation>
    </message>
    <message>
        <source>That file could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Choose a CSV file of contacts, as Outlook, Google Contacts, Thunderbird or the Entra admin centre export them</source>
        <translation>Wählen Sie eine CSV-Datei mit Kontakten, wie Outlook, Google Kontakte, Thunderbird oder das Entra Admin Center sie exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.CSV *.txt);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>Added %n from %1.</source>
        <translation>
            <numerusform>%n Person aus %1 hinzugefügt.</numerusform>
            <numerusform>%n Personen aus %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose settings.json from %APPDATA%\Hailstand on your PC</source>
        <translation>Wählen Sie settings.json aus %APPDATA%\Hailstand auf Ihrem PC</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <comment>%1 is a number of people, %2 a number of groups</comment>
        <translation>%1 und %2 importiert.</translation>
    </message>
    <message>
        <source>The first ten get keys 1–9 and 0. Drag to reorder.</source>
        <translation>Die ersten zehn bekommen die Tasten 1–9 und 0. Zum Umsortieren ziehen.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Your people</source>
        <translation>Ihre Personen</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Work email (Teams sign-in)</source>
        <translation>Geschäftliche E-Mail (Teams-Anmeldung)</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address. Teams needs the address they sign in with.</source>
        <translation>Das sieht nicht wie eine E-Mail-Adresse aus. Teams braucht die Adresse, mit der die Person sich anmeldet.</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Berufsbezeichnung</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Outside my organisation</source>
        <translation>Außerhalb meiner Organisation</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Hailstand for Mac %1</source>
        <translation>Hailstand für Mac %1</translation>
    </message>
    <message>
        <source>Hailstand for Linux %1</source>
        <translation>Hailstand für Linux %1</translation>
    </message>
    <message>
        <source>Your private notes, saved on this Mac</source>
        <translation>Ihre privaten Notizen, auf diesem Mac gespeichert</translation>
    </message>
    <message>
        <source>Your private notes, saved on this computer</source>
        <translation>Ihre privaten Notizen, auf diesem Rechner gespeichert</translation>
    </message>
    <message>
        <source>Saved on this Mac</source>
        <translation>Auf diesem Mac gespeichert</translation>
    </message>
    <message>
        <source>Saved on this computer</source>
        <translation>Auf diesem Rechner gespeichert</translation>
    </message>
    <message>
        <source>Hailstand may press Return in Teams</source>
        <translation>Hailstand darf in Teams die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Needs permission: Privacy &amp; Security › Accessibility</source>
        <translation>Berechtigung nötig: Datenschutz &amp; Sicherheit › Bedienungshilfen</translation>
    </message>
    <message>
        <source>This session does not let apps press keys (it needs X11 with the XTEST extension)</source>
        <translation>Diese Sitzung lässt Anwendungen keine Tasten drücken (dazu ist X11 mit der XTEST-Erweiterung nötig)</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read Contacts. Allow it in System Settings › Privacy &amp; Security › Contacts.</source>
        <translation>Hailstand darf die Kontakte nicht lesen. Erlauben Sie es unter Systemeinstellungen › Datenschutz &amp; Sicherheit › Kontakte.</translation>
    </message>
    <message>
        <source>Your address book didn&apos;t answer in time. Make sure evolution-data-server is installed and running, then try again.</source>
        <translation>Ihr Adressbuch hat nicht rechtzeitig geantwortet. Stellen Sie sicher, dass evolution-data-server installiert ist und läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read your address book. Allow it in your desktop&apos;s privacy settings, then try again.</source>
        <translation>Hailstand darf Ihr Adressbuch nicht lesen. Erlauben Sie es in den Datenschutzeinstellungen Ihrer Arbeitsumgebung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Your address book could not be reached. Install evolution-data-server (the address book of GNOME Contacts and Evolution), then try again.</source>
        <translation>Ihr Adressbuch ist nicht erreichbar. Installieren Sie evolution-data-server (das Adressbuch von GNOME Kontakte und Evolution) und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>%1 cannot be saved: it would be larger than %2 MB, more than Hailstand reads back; it was left as it is</source>
        <translation>%1 kann nicht gespeichert werden: Sie wäre größer als %2 MB, mehr als Hailstand wieder einliest; sie wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not hold Hailstand&apos;s data; it was left as it is</source>
        <translation>%1 ist eine Verknüpfung auf eine Datei, die keine Daten von Hailstand enthält; sie wurde unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>SessionCheck</name>
    <message>
        <source>Hailstand: Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland); running through XWayland instead.</source>
        <translation>Hailstand: Das Wayland-Plattformmodul von Qt ist nicht installiert (Debian und Ubuntu: qt6-wayland); stattdessen wird XWayland verwendet.</translation>
    </message>
    <message>
        <source>Hailstand cannot open a window: this is a Wayland session, Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland), and no X11 display is available.</source>
        <translation>Hailstand kann kein Fenster öffnen: Dies ist eine Wayland-Sitzung, das Wayland-Plattformmodul von Qt ist nicht installiert (Debian und Ubuntu: qt6-wayland), und es ist keine X11-Anzeige verfügbar.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the X11 display “%1”. Is the display running, and may this user use it?</source>
        <translation>Hailstand kann keine Verbindung zur X11-Anzeige „%1“ herstellen. Läuft die Anzeige, und darf dieser Benutzer sie verwenden?</translation>
    </message>
    <message>
        <source>Hailstand was asked to use X11 (QT_QPA_PLATFORM), but DISPLAY is not set.</source>
        <translation>Hailstand soll X11 verwenden (QT_QPA_PLATFORM), aber DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the Wayland display “%1”.</source>
        <translation>Hailstand kann keine Verbindung zur Wayland-Anzeige „%1“ herstellen.</translation>
    </message>
    <message>
        <source>Hailstand needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop session.</source>
        <translation>Hailstand braucht eine grafische Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Starten Sie es aus Ihrer Desktop-Sitzung.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The settings file as it was before this change is kept beside it as “%1”.</source>
        <translation>Die Einstellungsdatei, wie sie vor dieser Änderung war, liegt daneben als „%1“.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your settings could not be read: %1. Hailstand leaves the file as it is. Put its permissions right, then try again.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden: %1. Hailstand lässt die Datei unverändert. Korrigieren Sie ihre Zugriffsrechte und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Bereiche der Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Hailstand Settings</source>
        <translation>Hailstand-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Hailstand cannot use the runtime folder “%1” (from XDG_RUNTIME_DIR): it is missing, not a folder, not private to this user or not writable. Log in again, or point XDG_RUNTIME_DIR at a private folder.</source>
        <translation>Hailstand kann den Laufzeitordner „%1“ (aus XDG_RUNTIME_DIR) nicht verwenden: Er fehlt, ist kein Ordner, gehört nicht privat diesem Benutzer oder ist nicht beschreibbar. Melden Sie sich erneut an oder lassen Sie XDG_RUNTIME_DIR auf einen privaten Ordner zeigen.</translation>
    </message>
    <message>
        <source>Hailstand cannot create its lock file in “%1”.</source>
        <translation>Hailstand kann seine Sperrdatei in „%1“ nicht anlegen.</translation>
    </message>
    <message>
        <source>Hailstand is already running (process %1) but does not answer. End that process, then start Hailstand again.</source>
        <translation>Hailstand läuft bereits (Prozess %1), antwortet aber nicht. Beenden Sie diesen Prozess und starten Sie Hailstand dann erneut.</translation>
    </message>
</context>
<context>
    <name>SponsorConfirmation</name>
    <message>
        <source>This is a sponsored message. Open it in your browser?</source>
        <translation>Dies ist eine gesponserte Nachricht. Im Browser öffnen?</translation>
    </message>
    <message>
        <source>It opens: %1</source>
        <translation>Es öffnet sich: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SponsorStrip</name>
    <message>
        <source>%1, Sponsored</source>
        <comment>what a screen reader says of the strip; %1 is the message</comment>
        <translation>%1, gesponsert</translation>
    </message>
    <message>
        <source>Sponsored</source>
        <translation>Gesponsert</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Hailstand · sending to %1, one at a time: %2 of %3</source>
        <translation>Hailstand · sendet an %1, einzeln nacheinander: %2 von %3</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Senden an %1</translation>
    </message>
    <message numerus="yes">
        <source>One chat per person, %n in all, a few seconds apart.</source>
        <translation>
            <numerusform>Ein Chat pro Person, %n insgesamt, im Abstand von einigen Sekunden.</numerusform>
            <numerusform>Ein Chat pro Person, %n insgesamt, im Abstand von einigen Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open pager   %1</source>
        <comment>tray menu item; %1 is the shortcut</comment>
        <translation>Pager öffnen   %1</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Hailstand website</source>
        <translation>Hailstand-Webseite</translation>
    </message>
    <message>
        <source>Quit Hailstand</source>
        <translation>Hailstand beenden</translation>
    </message>
</context>
<context>
    <name>TimeChoices</name>
    <message>
        <source>dddd d MMM, h:mm AP</source>
        <comment>date and time format of QLocale::toString: weekday, day, month, time</comment>
        <translation>dddd, d. MMM, HH:mm</translation>
    </message>
    <message>
        <source>dddd d MMM</source>
        <comment>date format of QLocale::toString: weekday, day, month</comment>
        <translation>dddd, d. MMM</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>In 15 Minuten</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>In 30 Minuten</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>In 1 Stunde</translation>
    </message>
    <message>
        <source>This afternoon</source>
        <translation>Heute Nachmittag</translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Nächster Arbeitstag</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Fällig morgen</translation>
    </message>
    <message>
        <source>Due next working day</source>
        <translation>Fällig am nächsten Arbeitstag</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Fällig heute</translation>
    </message>
    <message>
        <source>Due in 2 days</source>
        <translation>Fällig in 2 Tagen</translation>
    </message>
    <message>
        <source>Due next week</source>
        <translation>Fällig nächste Woche</translation>
    </message>
    <message>
        <source>Sent as a Teams message</source>
        <translation>Als Teams-Nachricht gesendet</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Kein Fälligkeitsdatum</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Removed a person.</source>
        <translation>Eine Person entfernt.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Removed a group.</source>
        <translation>Eine Gruppe entfernt.</translation>
    </message>
    <message>
        <source>Removed the group %1.</source>
        <translation>Gruppe %1 entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n messages.</source>
        <translation>
            <numerusform>%n Nachricht entfernt.</numerusform>
            <numerusform>%n Nachrichten entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed a message.</source>
        <translation>Eine Nachricht entfernt.</translation>
    </message>
    <message>
        <source>Restored the default messages.</source>
        <translation>Die Standardnachrichten wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
</context>
<context>
    <name>UnixLineServer</name>
    <message>
        <source>the socket path is too long</source>
        <translation>der Pfad des Sockets ist zu lang</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>es konnte kein Socket angelegt werden: %1</translation>
    </message>
    <message>
        <source>the socket could not be made private: %1</source>
        <translation>der Socket konnte nicht privat gemacht werden: %1</translation>
    </message>
    <message>
        <source>the socket file could not be made: %1</source>
        <translation>die Socket-Datei konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the socket file is not private</source>
        <translation>die Socket-Datei ist nicht privat</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Page colleagues through Microsoft Teams</source>
        <translation>Kolleginnen und Kollegen über Microsoft Teams anpiepen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hailstand is not running.</source>
        <translation>Hailstand läuft nicht.</translation>
    </message>
    <message>
        <source>Hailstand: later starts cannot reach this one (%1).</source>
        <translation>Hailstand: Spätere Starts können dieses Hailstand nicht erreichen (%1).</translation>
    </message>
</context>
</TS>
