// Steel profiles and the section-import program, as the thin-walled section values read them.
// Not built yet: every call reports that and returns its failure value.
#ifndef PROFILES_NOTBUILT_H
#define PROFILES_NOTBUILT_H

// Whether the host's profile manager is installed; 0 while not built.
int Is_Profilmanager_Verfuegbar(void);

#endif
