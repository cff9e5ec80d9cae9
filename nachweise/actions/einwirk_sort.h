// Puts the action list and the load-case list of the actions editor back into ascending order
// of their numbers, relinking the nodes in place (nodes of equal number may change places).
#ifndef EINWIRK_SORT_H
#define EINWIRK_SORT_H

void Sort_Einwirkungen_Nach_Nummer(void);
void Sort_Lastfaelle_Nach_Nummer(void);
void Sort_Imperfektionen_Nach_Nummer(void);

#endif
