// Client of the host's profile manager: starts the tool (the newer form "Galtrix" when the
// profile manager is available, else the older "PROFILE") with a preset profile name and a
// filter, shows a waiting window with an animation while the tool's window is open, and reads
// the chosen name from the transfer file TEMP/PROFIL that the tool writes. The tool gets a real
// argument vector (no command interpreter). Main thread only.
#ifndef PROFILES_PROFILMANAGER_H
#define PROFILES_PROFILMANAGER_H

// Stores the preset with every blank turned into "~" (one argument for the tool); its length.
// Null clears it and gives 0; a name with quotes or control characters or longer than 90
// characters is refused: the preset is cleared and the result is -1.
int Set_Profilmanager_Vorgabe(const char* name);
// Stores the filter; null clears it; a text with quotes or control characters or longer than
// 264 characters is refused and clears it.
void Set_Profilmanager_Filter(const char* text);
// Starts the tool. select 0: only started, null at once. Otherwise waits until the tool has
// ended and returns the chosen profile name (at most 100 characters, trimmed), or null when the
// tool is already open, EXEC is not set, or no answer was written after the start.
const char* Start_Profilmanager(int select);

#endif
