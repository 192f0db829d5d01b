<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Hailstand</source>
        <translation>Acerca de Hailstand</translation>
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
        <translation>Avise a sus compañeros a través de Microsoft Teams desde cualquier aplicación.

Sus personas, grupos y mensajes:
%1

Sus notas privadas (nunca se envían a ningún sitio):
%2

Pequeñas preferencias:
%3

Software libre con licencia MIT.
Copyright © 2026 los desarrolladores de Hailstand.</translation>
    </message>
</context>
<context>
    <name>ActionEdits</name>
    <message>
        <source>New message</source>
        <translation>Mensaje nuevo</translation>
    </message>
    <message>
        <source>Hi {firstName}, </source>
        <translation>Hola, {firstName}: </translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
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
        <translation>Llamar ahora</translation>
    </message>
    <message>
        <source>Please come to my office</source>
        <translation>Ven a mi despacho</translation>
    </message>
    <message>
        <source>Hi {firstName}, please come to my office when you have a moment.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Hola, {firstName}: ¿puedes venir a mi despacho cuando tengas un momento?</translation>
    </message>
    <message>
        <source>Come now (urgent)</source>
        <translation>Ven ya (urgente)</translation>
    </message>
    <message>
        <source>{firstName}, please come to my office now.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>{firstName}, ven a mi despacho ahora, por favor.</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Escribir un mensaje</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Programar una reunión</translation>
    </message>
    <message>
        <source>Call me back</source>
        <translation>Llámame</translation>
    </message>
    <message>
        <source>Hi {firstName}, please call me when you are free.</source>
        <extracomment>keep {firstName} as it is</extracomment>
        <translation>Hola, {firstName}: llámame cuando estés libre, por favor.</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Assign a task</source>
        <translation>Asignar una tarea</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>Abrir el chat</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Teams could not be opened</source>
        <translation>No se pudo abrir Teams</translation>
    </message>
    <message>
        <source>Neither a Teams app nor a web browser took the link, so nothing was sent. Install Teams (for example teams-for-linux) or choose a default web browser, then try again.</source>
        <translation>Ni una aplicación de Teams ni un navegador web aceptaron el enlace, así que no se envió nada. Instale Teams (por ejemplo teams-for-linux) o elija un navegador web predeterminado y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>No se pudo leer su configuración</translation>
    </message>
    <message>
        <source>%1.

Hailstand has left the file as it is and will not write over it. Until it can be read, the pager lists no one. Put the file’s permissions right (or move it away to start afresh), then open the pager again.</source>
        <comment>%1 is why the file could not be read</comment>
        <translation>%1.

Hailstand ha dejado el archivo tal como está y no lo sobrescribirá. Mientras no pueda leerse, el buscapersonas no mostrará a nadie. Corrija los permisos del archivo (o muévalo para empezar de cero) y vuelva a abrir el buscapersonas.</translation>
    </message>
    <message>
        <source>Add the people you page most in the People tab (or import them from Contacts). Then press %1 from any app to open the pager.</source>
        <comment>%1 is the shortcut</comment>
        <translation>Añada en la pestaña «Personas» a las personas a las que más avisa (o impórtelas desde Contactos). Después pulse %1 desde cualquier aplicación para abrir el buscapersonas.</translation>
    </message>
    <message>
        <source>

This desktop shows no tray icon. Where the shortcut does not work, bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings; running “hailstand” again also opens the pager.</source>
        <translation>

Este escritorio no muestra icono en la bandeja del sistema. Donde el atajo no funcione, asigne la orden «hailstand --toggle» a una tecla en la configuración del teclado de su escritorio; volver a ejecutar «hailstand» también abre el buscapersonas.</translation>
    </message>
    <message>
        <source>Welcome to Hailstand</source>
        <translation>Bienvenido a Hailstand</translation>
    </message>
    <message>
        <source>Your desktop has the last word on this shortcut: it may ask you to confirm it, and you can change it in the desktop’s own keyboard settings.</source>
        <translation>Su escritorio tiene la última palabra sobre este atajo: puede pedirle que lo confirme, y puede cambiarlo en la configuración del teclado del propio escritorio.</translation>
    </message>
    <message>
        <source>Your desktop bound the shortcut to %1. It has the last word on it: you can change it in the desktop’s own keyboard settings.</source>
        <translation>Su escritorio ha asignado el atajo a %1. Él tiene la última palabra: puede cambiarlo en la configuración del teclado del propio escritorio.</translation>
    </message>
    <message>
        <source>

On this desktop the shortcut works once it is one of GNOME’s keyboard shortcuts: add it in the General tab.</source>
        <translation>

En este escritorio el atajo funciona una vez que es uno de los atajos de teclado de GNOME: añádalo en la pestaña «General».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Page colleagues through Microsoft Teams from any application.
Without options: start Hailstand, or open the pager of the one that runs.</source>
        <translation>Avise a sus compañeros a través de Microsoft Teams desde cualquier aplicación.
Sin opciones: inicia Hailstand, o abre el buscapersonas del que ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Open the pager, or close it when it is open; starts Hailstand when it is not running. Bind this to a key where the global shortcut is not available.</source>
        <translation>Abre el buscapersonas, o lo cierra si está abierto; inicia Hailstand si no se está ejecutando. Asígnelo a una tecla donde el atajo global no esté disponible.</translation>
    </message>
    <message>
        <source>Open the settings window.</source>
        <translation>Abre la ventana de configuración.</translation>
    </message>
    <message>
        <source>End the running Hailstand; its notes are saved first. Starts nothing when none runs.</source>
        <translation>Cierra el Hailstand en ejecución; antes se guardan sus notas. No inicia nada si no hay ninguno en ejecución.</translation>
    </message>
    <message>
        <source>Try “hailstand --help”.</source>
        <translation>Pruebe «hailstand --help».</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings y --quit no se pueden combinar.</translation>
    </message>
</context>
<context>
    <name>ConfigStore</name>
    <message>
        <source>%1 could not be read</source>
        <translation>No se pudo leer %1</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
</context>
<context>
    <name>ContactsPicker</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ticks everyone the search shows (Ctrl+A)</source>
        <translation>Marca a todas las personas que muestra la búsqueda (Ctrl+A)</translation>
    </message>
    <message>
        <source>People to add</source>
        <translation>Personas que añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Loading your contacts…</source>
        <translation>Cargando sus contactos…</translation>
    </message>
    <message>
        <source>No new contacts with an email address.</source>
        <translation>No hay contactos nuevos con dirección de correo electrónico.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvColumns</name>
    <message>
        <source>None of this file’s columns holds e-mail addresses. Looked for: “E-mail Address” (Outlook; “E-Mail-Adresse”, “Adresse de messagerie”, “Dirección de correo electrónico”), “E-mail 1 - Value” (Google), “Primary Email” (Thunderbird), “userPrincipalName” and “mail” (Entra user list), “Email”.</source>
        <extracomment>The quoted names are column headings as the exports write them: keep them.</extracomment>
        <translation>Ninguna columna de este archivo contiene direcciones de correo electrónico. Se buscaron: “E-mail Address” (Outlook; “E-Mail-Adresse”, “Adresse de messagerie”, “Dirección de correo electrónico”), “E-mail 1 - Value” (Google), “Primary Email” (Thunderbird), “userPrincipalName” y “mail” (lista de usuarios de Entra), “Email”.</translation>
    </message>
</context>
<context>
    <name>CsvContactsFile</name>
    <message>
        <source>That file is no longer there.</source>
        <translation>Ese archivo ya no existe.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>A quoted field that starts on line %1 runs past 1 MB: its closing quote is probably missing.</source>
        <translation>Un campo entre comillas que empieza en la línea %1 supera 1 MB: probablemente falta la comilla de cierre.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed.</source>
        <translation>Una comilla abierta en la línea %1 nunca se cierra.</translation>
    </message>
    <message>
        <source>Line %1 holds a field longer than a contacts export ever writes (over 1 MB).</source>
        <translation>La línea %1 contiene un campo más largo de lo que escribe cualquier exportación de contactos (más de 1 MB).</translation>
    </message>
    <message>
        <source>The first line has more than %1 columns: this is not a contacts export.</source>
        <translation>La primera línea tiene más de %1 columnas: no es una exportación de contactos.</translation>
    </message>
    <message>
        <source>This is not a text file. Save the contacts as CSV and choose that file.</source>
        <translation>No es un archivo de texto. Guarde los contactos como CSV y elija ese archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>%1; it was left as it is</source>
        <comment>%1 is why a file could not be saved</comment>
        <translation>%1; se ha dejado tal como estaba</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file has grown beyond what the disk allows</source>
        <translation>el archivo ha crecido más de lo que permite el disco</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>a disk error occurred</source>
        <translation>se produjo un error de disco</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <comment>%1 is a file name, %2 why</comment>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>it is a link to something that is not your own file</source>
        <translation>es un enlace a algo que no es un archivo suyo</translation>
    </message>
    <message>
        <source>it was changed by someone else meanwhile</source>
        <translation>alguien más lo ha cambiado mientras tanto</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Shortcut to open the pager</source>
        <translation>Atajo para abrir el buscapersonas</translation>
    </message>
    <message>
        <source>Your name (used in task messages)</source>
        <translation>Su nombre (se usa en las tareas)</translation>
    </message>
    <message>
        <source>Start Hailstand when I log in</source>
        <translation>Iniciar Hailstand al iniciar sesión</translation>
    </message>
    <message>
        <source>Sending messages</source>
        <translation>Envío de mensajes</translation>
    </message>
    <message>
        <source>Send messages automatically (press Return in Teams for me)</source>
        <translation>Enviar los mensajes automáticamente (pulsar Intro en Teams por mí)</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Without this permission, Hailstand opens the chat with your message typed in and you press Return.</source>
        <translation>Sin este permiso, Hailstand abre el chat con su mensaje ya escrito y usted pulsa Intro.</translation>
    </message>
    <message>
        <source>Open Teams with</source>
        <translation>Abrir Teams con</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permiso concedido</translation>
    </message>
    <message>
        <source>Permission missing</source>
        <translation>Falta el permiso</translation>
    </message>
    <message>
        <source>The Teams app</source>
        <translation>La aplicación de Teams</translation>
    </message>
    <message>
        <source>Teams on the web</source>
        <translation>Teams en la web</translation>
    </message>
    <message>
        <source>Remove from GNOME’s keyboard shortcuts</source>
        <translation>Quitar de los atajos de teclado de GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Añadir a los atajos de teclado de GNOME</translation>
    </message>
    <message>
        <source>The shortcut is one of GNOME’s keyboard shortcuts, named “Hailstand”, and follows the keys chosen here.</source>
        <translation>El atajo es uno de los atajos de teclado de GNOME, con el nombre «Hailstand», y sigue las teclas elegidas aquí.</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Quitar de GNOME</translation>
    </message>
    <message>
        <source>GNOME runs this shortcut only as one of its own keyboard shortcuts: until it is added there, the keys do nothing.</source>
        <translation>GNOME solo ejecuta este atajo como uno de sus propios atajos de teclado: hasta que se añada allí, las teclas no hacen nada.</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Añadir a GNOME</translation>
    </message>
</context>
<context>
    <name>GroupEdits</name>
    <message>
        <source>New group %1</source>
        <translation>Grupo nuevo %1</translation>
    </message>
</context>
<context>
    <name>GroupsTab</name>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>Groups let you page several people at once.</source>
        <translation>Los grupos le permiten avisar a varias personas a la vez.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Messages go</source>
        <translation>Los mensajes van</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Add people with a work email in the People tab first.</source>
        <translation>Añada primero personas con correo del trabajo en la pestaña «Personas».</translation>
    </message>
    <message>
        <source>To one group chat</source>
        <translation>A un chat de grupo</translation>
    </message>
    <message>
        <source>To each person separately</source>
        <translation>A cada persona por separado</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Sus grupos</translation>
    </message>
</context>
<context>
    <name>HotkeyAlertText</name>
    <message>
        <source>That shortcut is not available</source>
        <translation>Ese atajo no está disponible</translation>
    </message>
    <message>
        <source> Pick another one in Settings › General.</source>
        <translation> Elija otro en Configuración › General.</translation>
    </message>
    <message>
        <source>bind the command “hailstand --toggle” to a key in your desktop’s keyboard settings.</source>
        <translation>asigne la orden «hailstand --toggle» a una tecla en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>%1 is used by another app.</source>
        <translation>%1 lo usa otra aplicación.</translation>
    </message>
    <message>
        <source>%1 is not a shortcut Hailstand can use: it needs Ctrl, Alt, Super or Shift together with a letter or Space.</source>
        <translation>%1 no es un atajo que Hailstand pueda usar: necesita Ctrl, Alt, Super o Mayús junto con una letra o Espacio.</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 lo usa otra aplicación.</translation>
    </message>
    <message>
        <source>%1 needs a key that this keyboard layout does not have.</source>
        <translation>%1 necesita una tecla que esta distribución de teclado no tiene.</translation>
    </message>
    <message>
        <source>This session does not let Hailstand set %1 as a global shortcut: it is not an X11 session, and the desktop offers no shortcut portal. Open the pager from the tray menu, or </source>
        <translation>Esta sesión no permite a Hailstand fijar %1 como atajo global: no es una sesión X11 y el escritorio no ofrece ningún portal de atajos. Abra el buscapersonas desde el menú de la bandeja del sistema, o </translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as Hailstand’s shortcut. Allow it when the desktop asks, or </source>
        <translation>El escritorio no permitió %1 como atajo de Hailstand. Permítalo cuando el escritorio lo pregunte, o </translation>
    </message>
</context>
<context>
    <name>MeetingStepper</name>
    <message>
        <source>Meeting length: </source>
        <translation>Duración de la reunión: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Meeting length</source>
        <translation>Duración de la reunión</translation>
    </message>
</context>
<context>
    <name>MessagesTab</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <comment>check box of an option; %1 is the option&apos;s name</comment>
        <translation>Ofrecer %1</translation>
    </message>
    <message>
        <source>Label of %1</source>
        <translation>Etiqueta de %1</translation>
    </message>
    <message>
        <source>Message text of %1</source>
        <translation>Texto del mensaje de %1</translation>
    </message>
    <message>
        <source>These options appear when you pick someone, in this order. {firstName}, {name}, {me} and {time} are filled in for you.</source>
        <translation>Estas opciones aparecen en este orden cuando elige a alguien. {firstName}, {name}, {me} y {time} se rellenan por usted.</translation>
    </message>
    <message>
        <source>Messages offered after a pick</source>
        <translation>Mensajes ofrecidos tras elegir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>Añadir mensaje</translation>
    </message>
    <message>
        <source>Add urgent message</source>
        <translation>Añadir mensaje urgente</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Teams call</source>
        <translation>Llamada de Teams</translation>
    </message>
    <message>
        <source>Teams video call</source>
        <translation>Videollamada de Teams</translation>
    </message>
    <message>
        <source>Opens the chat</source>
        <translation>Abre el chat</translation>
    </message>
    <message>
        <source>You type the message</source>
        <translation>Usted escribe el mensaje</translation>
    </message>
    <message>
        <source>Teams meeting invite</source>
        <translation>Invitación a una reunión de Teams</translation>
    </message>
    <message>
        <source>Task with a due date, sent in Teams</source>
        <translation>Tarea con fecha de vencimiento, enviada en Teams</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <translation>%1 (opción %2)</translation>
    </message>
</context>
<context>
    <name>NotesStore</name>
    <message>
        <source>ddd d MMM yyyy, h:mm AP</source>
        <comment>heading of a new notes entry: format of QLocale::toString</comment>
        <translation>ddd, d MMM yyyy, H:mm</translation>
    </message>
</context>
<context>
    <name>NotesView</name>
    <message>
        <source>Notes on %1</source>
        <translation>Notas sobre %1</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Your notes could not be read. Put the file’s permissions right, then open this window again.</source>
        <translation>No se pudieron leer sus notas. Corrija los permisos del archivo y vuelva a abrir esta ventana.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
</context>
<context>
    <name>NotesWindowController</name>
    <message>
        <source>Notes · %1</source>
        <comment>window title; %1 is a person or group</comment>
        <translation>Notas · %1</translation>
    </message>
</context>
<context>
    <name>PagerListAccessible</name>
    <message>
        <source>Call %1</source>
        <comment>button of a row; %1 is a person or group</comment>
        <translation>Llamar a %1</translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation>Acciones para %1</translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation>Notas sobre %1</translation>
    </message>
</context>
<context>
    <name>PagerModel</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Quick meeting</source>
        <comment>the subject a meeting gets unless one is typed</comment>
        <translation>Reunión rápida</translation>
    </message>
</context>
<context>
    <name>PagerModelActions</name>
    <message>
        <source>“%1” has no one to contact</source>
        <translation>«%1» no tiene a nadie a quien contactar</translation>
    </message>
    <message>
        <source>Add people with a work email to this group in Settings › Groups.</source>
        <translation>Añada a este grupo personas con correo del trabajo en Configuración › Grupos.</translation>
    </message>
    <message>
        <source>%1 has no work email</source>
        <translation>%1 no tiene correo del trabajo</translation>
    </message>
    <message>
        <source>Add the email they sign in to Teams with, in Settings › People.</source>
        <translation>Añada el correo con el que esa persona inicia sesión en Teams, en Configuración › Personas.</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>To each: %1</source>
        <comment>a message sent to each member of a group on their own</comment>
        <translation>A cada uno: %1</translation>
    </message>
    <message>
        <source>URGENT · %1</source>
        <translation>URGENTE · %1</translation>
    </message>
    <message>
        <source>Group · %1</source>
        <comment>%1 is a number of people</comment>
        <translation>Grupo · %1</translation>
    </message>
</context>
<context>
    <name>PagerRowDelegate</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>PagerRowsModel</name>
    <message>
        <source>Starts a Teams call</source>
        <translation>Inicia una llamada de Teams</translation>
    </message>
    <message>
        <source>Starts a Teams video call</source>
        <translation>Inicia una videollamada de Teams</translation>
    </message>
    <message>
        <source>Opens the Teams chat</source>
        <translation>Abre el chat de Teams</translation>
    </message>
    <message>
        <source>Write a one-off message</source>
        <translation>Escribir un mensaje puntual</translation>
    </message>
    <message>
        <source>Pick a time; Teams opens the invite ready to send</source>
        <translation>Elija una hora; Teams abre la invitación lista para enviar</translation>
    </message>
    <message>
        <source>Sent in Teams with a due date</source>
        <translation>Se envía en Teams con fecha de vencimiento</translation>
    </message>
    <message>
        <source>%1 (option %2)</source>
        <comment>a row&apos;s name where two rows have the same; %2 counts from 1</comment>
        <translation>%1 (opción %2)</translation>
    </message>
</context>
<context>
    <name>PagerView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Return sends · Esc goes back</source>
        <translation>Intro envía · Esc vuelve</translation>
    </message>
    <message>
        <source>Add people…</source>
        <translation>Añadir personas…</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Mensaje a %1</translation>
    </message>
    <message>
        <source>Meeting with %1</source>
        <translation>Reunión con %1</translation>
    </message>
    <message>
        <source>Task for %1</source>
        <translation>Tarea para %1</translation>
    </message>
    <message>
        <source>Type to search people, titles or notes</source>
        <translation>Escriba para buscar personas, cargos o notas</translation>
    </message>
    <message>
        <source>Type your message, then press Return</source>
        <translation>Escriba su mensaje y pulse Intro</translation>
    </message>
    <message>
        <source>Meeting subject</source>
        <translation>Asunto de la reunión</translation>
    </message>
    <message>
        <source>What needs doing?</source>
        <translation>¿Qué hay que hacer?</translation>
    </message>
    <message>
        <source>Return to send · Esc = back</source>
        <translation>Intro para enviar · Esc = volver</translation>
    </message>
    <message>
        <source>Edit the subject, pick a time with ↑ ↓, Return opens it in Teams · Esc = back</source>
        <translation>Edite el asunto, elija una hora con ↑ ↓, Intro la abre en Teams · Esc = volver</translation>
    </message>
    <message>
        <source>Type the task, pick a due date with ↑ ↓, Return to send · Esc = back</source>
        <translation>Escriba la tarea, elija el vencimiento con ↑ ↓, Intro para enviar · Esc = volver</translation>
    </message>
    <message>
        <source>What to do for %1</source>
        <translation>Qué hacer para %1</translation>
    </message>
    <message>
        <source>When to meet</source>
        <translation>Cuándo reunirse</translation>
    </message>
    <message>
        <source>When it is due</source>
        <translation>Cuándo vence</translation>
    </message>
    <message>
        <source>No one matches “%1”.</source>
        <translation>Nadie coincide con «%1».</translation>
    </message>
    <message>
        <source>Your people could not be loaded: %1. Hailstand has left the file as it is.</source>
        <translation>No se pudieron cargar sus personas: %1. Hailstand ha dejado el archivo tal como está.</translation>
    </message>
    <message>
        <source>No people yet.</source>
        <translation>Todavía no hay personas.</translation>
    </message>
    <message>
        <source>Return to add people · Tab to reach settings · Esc to close</source>
        <translation>Intro para añadir personas · Tab para la configuración · Esc para cerrar</translation>
    </message>
    <message>
        <source>Esc to close</source>
        <translation>Esc para cerrar</translation>
    </message>
    <message>
        <source>Type to search · 1–9, 0 or Return to pick · Esc to close</source>
        <translation>Escriba para buscar · 1–9, 0 o Intro para elegir · Esc para cerrar</translation>
    </message>
    <message>
        <source>1–9, 0 or Return to choose · Esc = back</source>
        <translation>1–9, 0 o Intro para elegir · Esc = volver</translation>
    </message>
</context>
<context>
    <name>PeopleEdits</name>
    <message>
        <source>New person</source>
        <translation>Persona nueva</translation>
    </message>
</context>
<context>
    <name>PeopleTab</name>
    <message>
        <source>Add a person</source>
        <translation>Añadir una persona</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>From &amp;Contacts…</source>
        <translation>Desde &amp;Contactos…</translation>
    </message>
    <message>
        <source>From a &amp;vCard file…</source>
        <translation>Desde un archivo &amp;vCard…</translation>
    </message>
    <message>
        <source>From a C&amp;SV file…</source>
        <translation>Desde un archivo C&amp;SV…</translation>
    </message>
    <message>
        <source>From a &amp;Windows Hailstand settings file…</source>
        <translation>Desde un archivo de configuración de Hailstand para &amp;Windows…</translation>
    </message>
    <message>
        <source>Select a person, or add one with +.</source>
        <translation>Seleccione una persona o añada una con +.</translation>
    </message>
    <message>
        <source>Add people from Contacts</source>
        <translation>Añadir personas desde Contactos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Choose a vCard file (.vcf) exported from your address book</source>
        <translation>Elija un archivo vCard (.vcf) exportado de su libreta de direcciones</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard *.VCF);;All files (*)</source>
        <translation>Archivos vCard (*.vcf *.vcard *.VCF);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add people from %1</source>
        <translation>Añadir personas desde %1</translation>
    </message>
    <message>
        <source>That file could not be read.</source>
        <translation>No se pudo leer ese archivo.</translation>
    </message>
    <message>
        <source>Choose a CSV file of contacts, as Outlook, Google Contacts, Thunderbird or the Entra admin centre export them</source>
        <translation>Elija un archivo CSV de contactos, tal como los exportan Outlook, Google Contactos, Thunderbird o el centro de administración de Entra</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.CSV *.txt);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>Added %n from %1.</source>
        <translation>
            <numerusform>%n persona añadida desde %1.</numerusform>
            <numerusform>%n personas añadidas desde %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose settings.json from %APPDATA%\Hailstand on your PC</source>
        <translation>Elija settings.json de %APPDATA%\Hailstand en su PC</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Imported %1 and %2.</source>
        <comment>%1 is a number of people, %2 a number of groups</comment>
        <translation>Se importaron %1 y %2.</translation>
    </message>
    <message>
        <source>The first ten get keys 1–9 and 0. Drag to reorder.</source>
        <translation>Las diez primeras tienen las teclas 1–9 y 0. Arrastre para reordenar.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Your people</source>
        <translation>Sus personas</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Work email (Teams sign-in)</source>
        <translation>Correo del trabajo (inicio de sesión de Teams)</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address. Teams needs the address they sign in with.</source>
        <translation>Eso no parece una dirección de correo. Teams necesita la dirección con la que esa persona inicia sesión.</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Outside my organisation</source>
        <translation>Fuera de mi organización</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Hailstand for Mac %1</source>
        <translation>Hailstand para Mac %1</translation>
    </message>
    <message>
        <source>Hailstand for Linux %1</source>
        <translation>Hailstand para Linux %1</translation>
    </message>
    <message>
        <source>Your private notes, saved on this Mac</source>
        <translation>Sus notas privadas, guardadas en este Mac</translation>
    </message>
    <message>
        <source>Your private notes, saved on this computer</source>
        <translation>Sus notas privadas, guardadas en este equipo</translation>
    </message>
    <message>
        <source>Saved on this Mac</source>
        <translation>Guardadas en este Mac</translation>
    </message>
    <message>
        <source>Saved on this computer</source>
        <translation>Guardadas en este equipo</translation>
    </message>
    <message>
        <source>Hailstand may press Return in Teams</source>
        <translation>Hailstand puede pulsar Intro en Teams</translation>
    </message>
    <message>
        <source>Needs permission: Privacy &amp; Security › Accessibility</source>
        <translation>Necesita permiso: Privacidad y seguridad › Accesibilidad</translation>
    </message>
    <message>
        <source>This session does not let apps press keys (it needs X11 with the XTEST extension)</source>
        <translation>Esta sesión no permite que las aplicaciones pulsen teclas (necesita X11 con la extensión XTEST)</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read Contacts. Allow it in System Settings › Privacy &amp; Security › Contacts.</source>
        <translation>Hailstand no tiene permiso para leer Contactos. Permítalo en Ajustes del Sistema › Privacidad y seguridad › Contactos.</translation>
    </message>
    <message>
        <source>Your address book didn&apos;t answer in time. Make sure evolution-data-server is installed and running, then try again.</source>
        <translation>Su libreta de direcciones no respondió a tiempo. Compruebe que evolution-data-server está instalado y en ejecución y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Hailstand isn&apos;t allowed to read your address book. Allow it in your desktop&apos;s privacy settings, then try again.</source>
        <translation>Hailstand no tiene permiso para leer su libreta de direcciones. Permítalo en la configuración de privacidad de su escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Your address book could not be reached. Install evolution-data-server (the address book of GNOME Contacts and Evolution), then try again.</source>
        <translation>No se pudo acceder a su libreta de direcciones. Instale evolution-data-server (la libreta de direcciones de GNOME Contactos y Evolution) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>%1 cannot be saved: it would be larger than %2 MB, more than Hailstand reads back; it was left as it is</source>
        <translation>No se puede guardar %1: ocuparía más de %2 MB, más de lo que Hailstand vuelve a leer; se ha dejado tal como estaba</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not hold Hailstand&apos;s data; it was left as it is</source>
        <translation>%1 es un enlace a un archivo que no contiene datos de Hailstand; se ha dejado tal como estaba</translation>
    </message>
</context>
<context>
    <name>SessionCheck</name>
    <message>
        <source>Hailstand: Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland); running through XWayland instead.</source>
        <translation>Hailstand: el complemento de plataforma Wayland de Qt no está instalado (Debian y Ubuntu: qt6-wayland); se usa XWayland en su lugar.</translation>
    </message>
    <message>
        <source>Hailstand cannot open a window: this is a Wayland session, Qt&apos;s Wayland platform plugin is not installed (Debian and Ubuntu: qt6-wayland), and no X11 display is available.</source>
        <translation>Hailstand no puede abrir una ventana: es una sesión Wayland, el complemento de plataforma Wayland de Qt no está instalado (Debian y Ubuntu: qt6-wayland) y no hay ninguna pantalla X11 disponible.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the X11 display “%1”. Is the display running, and may this user use it?</source>
        <translation>Hailstand no puede conectarse a la pantalla X11 «%1». ¿Está en marcha la pantalla y puede usarla este usuario?</translation>
    </message>
    <message>
        <source>Hailstand was asked to use X11 (QT_QPA_PLATFORM), but DISPLAY is not set.</source>
        <translation>Se pidió a Hailstand que usara X11 (QT_QPA_PLATFORM), pero DISPLAY no está definido.</translation>
    </message>
    <message>
        <source>Hailstand cannot connect to the Wayland display “%1”.</source>
        <translation>Hailstand no puede conectarse a la pantalla Wayland «%1».</translation>
    </message>
    <message>
        <source>Hailstand needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop session.</source>
        <translation>Hailstand necesita una sesión gráfica, pero no están definidos ni DISPLAY ni WAYLAND_DISPLAY. Inícielo desde su sesión de escritorio.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>The settings file as it was before this change is kept beside it as “%1”.</source>
        <translation>El archivo de configuración tal como estaba antes de este cambio se conserva a su lado como «%1».</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your settings could not be read: %1. Hailstand leaves the file as it is. Put its permissions right, then try again.</source>
        <translation>No se pudo leer su configuración: %1. Hailstand deja el archivo tal como está. Corrija sus permisos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Secciones de la configuración</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Hailstand Settings</source>
        <translation>Configuración de Hailstand</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Hailstand cannot use the runtime folder “%1” (from XDG_RUNTIME_DIR): it is missing, not a folder, not private to this user or not writable. Log in again, or point XDG_RUNTIME_DIR at a private folder.</source>
        <translation>Hailstand no puede usar la carpeta de ejecución «%1» (de XDG_RUNTIME_DIR): no existe, no es una carpeta, no es privada de este usuario o no se puede escribir en ella. Vuelva a iniciar sesión o haga que XDG_RUNTIME_DIR apunte a una carpeta privada.</translation>
    </message>
    <message>
        <source>Hailstand cannot create its lock file in “%1”.</source>
        <translation>Hailstand no puede crear su archivo de bloqueo en «%1».</translation>
    </message>
    <message>
        <source>Hailstand is already running (process %1) but does not answer. End that process, then start Hailstand again.</source>
        <translation>Hailstand ya se está ejecutando (proceso %1) pero no responde. Finalice ese proceso y vuelva a iniciar Hailstand.</translation>
    </message>
</context>
<context>
    <name>SponsorConfirmation</name>
    <message>
        <source>This is a sponsored message. Open it in your browser?</source>
        <translation>Este es un mensaje patrocinado. ¿Abrirlo en su navegador?</translation>
    </message>
    <message>
        <source>It opens: %1</source>
        <translation>Se abrirá: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>SponsorStrip</name>
    <message>
        <source>%1, Sponsored</source>
        <comment>what a screen reader says of the strip; %1 is the message</comment>
        <translation>%1, patrocinado</translation>
    </message>
    <message>
        <source>Sponsored</source>
        <translation>Patrocinado</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Hailstand · sending to %1, one at a time: %2 of %3</source>
        <translation>Hailstand · enviando a %1, uno a uno: %2 de %3</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message numerus="yes">
        <source>One chat per person, %n in all, a few seconds apart.</source>
        <translation>
            <numerusform>Un chat por persona, %n en total, con unos segundos de separación.</numerusform>
            <numerusform>Un chat por persona, %n en total, con unos segundos de separación.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open pager   %1</source>
        <comment>tray menu item; %1 is the shortcut</comment>
        <translation>Abrir el buscapersonas   %1</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Hailstand website</source>
        <translation>Sitio web de Hailstand</translation>
    </message>
    <message>
        <source>Quit Hailstand</source>
        <translation>Salir de Hailstand</translation>
    </message>
</context>
<context>
    <name>TimeChoices</name>
    <message>
        <source>dddd d MMM, h:mm AP</source>
        <comment>date and time format of QLocale::toString: weekday, day, month, time</comment>
        <translation>dddd, d MMM, H:mm</translation>
    </message>
    <message>
        <source>dddd d MMM</source>
        <comment>date format of QLocale::toString: weekday, day, month</comment>
        <translation>dddd, d MMM</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Dentro de 15 minutos</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Dentro de 30 minutos</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Dentro de 1 hora</translation>
    </message>
    <message>
        <source>This afternoon</source>
        <translation>Esta tarde</translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Siguiente día laborable</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Due tomorrow</source>
        <translation>Vence mañana</translation>
    </message>
    <message>
        <source>Due next working day</source>
        <translation>Vence el siguiente día laborable</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>Due in 2 days</source>
        <translation>Vence en 2 días</translation>
    </message>
    <message>
        <source>Due next week</source>
        <translation>Vence la semana próxima</translation>
    </message>
    <message>
        <source>Sent as a Teams message</source>
        <translation>Se envía como mensaje de Teams</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sin fecha de vencimiento</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Removed a person.</source>
        <translation>Se quitó una persona.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Se quitó %1.</translation>
    </message>
    <message>
        <source>Removed a group.</source>
        <translation>Se quitó un grupo.</translation>
    </message>
    <message>
        <source>Removed the group %1.</source>
        <translation>Se quitó el grupo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n messages.</source>
        <translation>
            <numerusform>Se quitó %n mensaje.</numerusform>
            <numerusform>Se quitaron %n mensajes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed a message.</source>
        <translation>Se quitó un mensaje.</translation>
    </message>
    <message>
        <source>Restored the default messages.</source>
        <translation>Se restablecieron los mensajes predeterminados.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
</context>
<context>
    <name>UnixLineServer</name>
    <message>
        <source>the socket path is too long</source>
        <translation>la ruta del socket es demasiado larga</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>no se pudo crear un socket: %1</translation>
    </message>
    <message>
        <source>the socket could not be made private: %1</source>
        <translation>no se pudo hacer privado el socket: %1</translation>
    </message>
    <message>
        <source>the socket file could not be made: %1</source>
        <translation>no se pudo crear el archivo del socket: %1</translation>
    </message>
    <message>
        <source>the socket file is not private</source>
        <translation>el archivo del socket no es privado</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Page colleagues through Microsoft Teams</source>
        <translation>Avise a sus compañeros a través de Microsoft Teams</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hailstand is not running.</source>
        <translation>Hailstand no se está ejecutando.</translation>
    </message>
    <message>
        <source>Hailstand: later starts cannot reach this one (%1).</source>
        <translation>Hailstand: los inicios posteriores no pueden comunicarse con este (%1).</translation>
    </message>
</context>
</TS>
