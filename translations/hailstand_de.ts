<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Hailstand</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Teams could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither a Teams app nor a web browser took the link, so nothing was sent. Install Teams (for example teams-for-linux) or choose a default web browser, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Hailstand has left the file as it is and will not write over it. Until it can be read, the pager lists no one. Put the file’s permissions right (or move it away to start afresh), then open the pager again.</source>
        <comment>%1 is why the file could not be read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the people you page most in the People tab (or import them from Contacts). Then press %1 from any app to open the pager.</source>
        <comment>%1 is the shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

This desktop shows no tray icon. Where the shortcut does not work, bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings; running “hailstand” again also opens the pager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Hailstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop has the last word on this shortcut: it may ask you to confirm it, and you can change it in the desktop’s own keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop bound the shortcut to %1. It has the last word on it: you can change it in the desktop’s own keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Page colleagues through Microsoft Teams from any application.
Without options: start Hailstand, or open the pager of the one that runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the pager, or close it when it is open; starts Hailstand when it is not running. Bind this to a key where the global shortcut is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the running Hailstand; its notes are saved first. Starts nothing when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try “hailstand --help”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>%1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactsPicker</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticks everyone the search shows (Ctrl+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your contacts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new contacts with an email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvColumns</name>
    <message>
        <source>None of this file&apos;s columns holds e-mail addresses. Looked for: &quot;E-mail Address&quot; (Outlook; &quot;E-Mail-Adresse&quot;, &quot;Adresse de messagerie&quot;, &quot;Dirección de correo electrónico&quot;), &quot;E-mail 1 - Value&quot; (Google), &quot;Primary Email&quot; (Thunderbird), &quot;userPrincipalName&quot; and &quot;mail&quot; (Entra user list), &quot;Email&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvContactsFile</name>
    <message>
        <source>That file is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>A quoted field that starts on line %1 runs past 1 MB: its closing quote is probably missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds a field longer than a contacts export ever writes (over 1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line has more than %1 columns: this is not a contacts export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a text file. Save the contacts as CSV and choose that file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>%1; it was left as it is</source>
        <comment>%1 is why a file could not be saved</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has grown beyond what the disk allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a disk error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to something that is not your own file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was changed by someone else meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Shortcut to open the pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name (used in task messages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hailstand when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send messages automatically (press Return in Teams for me)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without this permission, Hailstand opens the chat with your message typed in and you press Return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Teams with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupsTab</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups let you page several people at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add people with a work email in the People tab first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyAlertText</name>
    <message>
        <source>That shortcut is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pick another one in Settings › General.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by another app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a shortcut Hailstand can use: it needs Ctrl, Alt, Super or Shift together with a letter or Space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a key that this keyboard layout does not have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session does not let Hailstand set %1 as a global shortcut: it is not an X11 session, and the desktop offers no shortcut portal. Open the pager from the tray menu, or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as Hailstand’s shortcut. Allow it when the desktop asks, or </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingStepper</name>
    <message>
        <source>Meeting length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagesTab</name>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer %1</source>
        <comment>check box of an option; %1 is the option&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message text of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These options appear when you pick someone, in this order. {firstName}, {name}, {me} and {time} are filled in for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages offered after a pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add urgent message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi {firstName}, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{firstName}, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams video call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You type the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams meeting invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task with a due date, sent in Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>Notes on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes could not be read. Put the file’s permissions right, then open this window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesWindowController</name>
    <message>
        <source>Notes · %1</source>
        <comment>window title; %1 is a person or group</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerListAccessible</name>
    <message>
        <source>Call %1</source>
        <comment>button of a row; %1 is a person or group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerModel</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerModelActions</name>
    <message>
        <source>“%1” has no one to contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add people with a work email to this group in Settings › Groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no work email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the email they sign in to Teams with, in Settings › People.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To each: %1</source>
        <comment>a message sent to each member of a group on their own</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URGENT · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group · %1</source>
        <comment>%1 is a number of people</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerRowDelegate</name>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerRowsModel</name>
    <message>
        <source>Starts a Teams call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a Teams video call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Teams chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a one-off message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a time; Teams opens the invite ready to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent in Teams with a due date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagerView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return sends · Esc goes back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add people…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search people, titles or notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your message, then press Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What needs doing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search · 1Ĺ, 0 or Return to pick · Esc to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Ĺ, 0 or Return to choose · Esc = back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to send · Esc = back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the subject, pick a time with ↑ ↓, Return opens it in Teams · Esc = back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the task, pick a due date with ↑ ↓, Return to send · Esc = back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to meet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it is due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your people could not be loaded: %1. Hailstand has left the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No people yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to add people · Tab to reach settings · Esc to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc to close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleEdits</name>
    <message>
        <source>New person</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeopleTab</name>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Contacts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a &amp;vCard file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a C&amp;SV file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a &amp;Windows Hailstand settings file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first ten get keys 1Ĺ and 0. Drag to reorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a person, or add one with +.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add people from Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a vCard file (.vcf) exported from your address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard *.VCF);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add people from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a CSV file of contacts, as Outlook, Google Contacts, Thunderbird or the Entra admin centre export them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n from %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose settings.json from %APPDATA%\Hailstand on your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <comment>%1 is a number of people, %2 a number of groups</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work email (Teams sign-in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address. Teams needs the address they sign in with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside my organisation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Hailstand for Mac %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand for Linux %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your private notes, saved on this Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your private notes, saved on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved on this Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand may press Return in Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs permission: Privacy &amp; Security › Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session does not let apps press keys (it needs X11 with the XTEST extension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read Contacts. Allow it in System Settings › Privacy &amp; Security › Contacts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your address book didn&apos;t answer in time. Make sure evolution-data-server is installed and running, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read your address book. Allow it in your desktop&apos;s privacy settings, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your address book could not be reached. Install evolution-data-server (the address book of GNOME Contacts and Evolution), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>%1 cannot be saved: it would be larger than %2 MB, more than Hailstand reads back; it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not hold Hailstand&apos;s data; it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionCheck</name>
    <message>
        <source>Hailstand: Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland); running through XWayland instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand cannot open a window: this is a Wayland session, Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland), and no X11 display is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the X11 display “%1”. Is the display running, and may this user use it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand was asked to use X11 (QT_QPA_PLATFORM), but DISPLAY is not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the Wayland display “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file as it was before this change is kept beside it as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read: %1. Hailstand leaves the file as it is. Put its permissions right, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Hailstand Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Hailstand cannot use the runtime folder “%1” (from XDG_RUNTIME_DIR): it is missing, not a folder, not private to this user or not writable. Log in again, or point XDG_RUNTIME_DIR at a private folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand cannot create its lock file in “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand is already running (process %1) but does not answer. End that process, then start Hailstand again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SponsorConfirmation</name>
    <message>
        <source>This is a sponsored message. Open it in your browser?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It opens: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SponsorStrip</name>
    <message>
        <source>%1, Sponsored</source>
        <comment>what a screen reader says of the strip; %1 is the message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sponsored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Hailstand · sending to %1, one at a time: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>One chat per person, %n in all, a few seconds apart.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open pager   %1</source>
        <comment>tray menu item; %1 is the shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Hailstand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeChoices</name>
    <message>
        <source>dddd d MMM, h:mm AP</source>
        <comment>date and time format of QLocale::toString: weekday, day, month, time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dddd d MMM</source>
        <comment>date format of QLocale::toString: weekday, day, month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due next working day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due in 2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due next week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent as a Teams message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No due date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hailstand is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hailstand: later starts cannot reach this one (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
