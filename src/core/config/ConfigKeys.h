#pragma once

// The keys of the settings file, named once for the reader, the writer and the merging save.
namespace ConfigKeys {
// The root object.
inline constexpr char hotkey[] = "MacHotkey";
inline constexpr char myName[] = "MyName";
inline constexpr char linkScheme[] = "LinkScheme";
inline constexpr char autoSend[] = "AutoSend";
inline constexpr char pasteDelayMs[] = "PasteDelayMs";
inline constexpr char meetingMinutes[] = "MeetingMinutes";
inline constexpr char setupComplete[] = "SetupComplete";
inline constexpr char defaultActions[] = "DefaultActions";
inline constexpr char contacts[] = "Contacts";
inline constexpr char groups[] = "Groups";
// Messages, people and groups.
inline constexpr char label[] = "Label";
inline constexpr char type[] = "Type";
inline constexpr char text[] = "Text";
inline constexpr char enabled[] = "Enabled";
inline constexpr char name[] = "Name";
inline constexpr char email[] = "Email";
inline constexpr char note[] = "Note";
inline constexpr char hideDefaults[] = "HideDefaults";
inline constexpr char external[] = "External";
inline constexpr char extraActions[] = "ExtraActions";
inline constexpr char info[] = "Info";
inline constexpr char sendMode[] = "SendMode";
inline constexpr char members[] = "Members";
} // namespace ConfigKeys
