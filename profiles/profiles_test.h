// Test hooks of the steel-profile library: the module state back to its start, and what the
// last table search did. For tests only.
#ifndef PROFILES_TEST_H
#define PROFILES_TEST_H

// Loaded profiles, the cache of Get_Profil_Daten, the registered profiles, the profile-manager
// flag and its installation check back to the start (loaded records freed).
void Reset_Profil_Zustand(void);
// The pass (1..11) in which the last Find_Profil_In_Tabelle ended.
int Get_Profil_Suchdurchgang(void);
// Preset, filter and answer of the profile-manager client cleared.
void Reset_Profilmanager_Zustand(void);
// Imported sections freed, the loaded geometry dropped, the settings, flags and caches of the
// section import back to the start.
void Reset_Import_Zustand(void);
// The contour store emptied.
void Reset_Kontur_Zustand(void);

#endif
