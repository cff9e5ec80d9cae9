// Tree of the actions editor: "Gesamte Belastung" at the root, the actions with their folders
// (nested) and load cases, then the groups "Imperfektionen" and "Lastfälle ohne Nachweis";
// rebuilt from the lists after every structural change. The remembered selection (ids of the
// selected action, load case and imperfection, -1 none) survives a rebuild.
#ifndef EINWIRK_BAUM_H
#define EINWIRK_BAUM_H

#include "nachweise/actions/einwirk.h"
#include "platform/zelkgrft/zelkgrft.h"

// Picture kinds of the elements.
enum {
    BAUM_EINWIRKUNG = 0, BAUM_LASTFALL = 1, BAUM_IMPERFEKTION = 2, BAUM_WURZEL = 3,
    BAUM_LASTFALL_OHNE = 4, BAUM_ORDNER = 5, BAUM_IMPERFEKTIONEN = 7, BAUM_OHNE_NACHWEIS = 8,
    BAUM_MARKIERT = 9
};

// The tree (null when there is none).
extern TreeView* EinwirkBaum;

void Build_Einwirk_Baum(int new_tree);
void Add_Ordner_Baumelemente(TreeView* tree, TreeViewElement* parent, LastfallordnerKnoten* folder);
void Remove_Einwirk_Baumelemente(int redraw);
void Clear_Einwirk_Baum(void);
// Deletes the tree with all elements.
void Delete_Einwirk_Baum(void);
int Einwirk_Baum_Ereignis(TreeView* tree, TreeViewElement* element, int bits, int extra);
// The picture table handed to the tree: ten pictures, four state variants per kind.
void Set_Einwirk_Baum_Bilder(TreeView* tree);
// Shows the page of an element by its picture kind (the root page for others).
void Show_Baumelement_Seite(TreeViewElement* element);

void Show_Wurzel_Seite(void);
void Show_Ohne_Nachweis_Seite(void);

// The remembered selection.
void Set_Aktuelle_Einwirk_Auswahl(int einwirkung, int lastfall, int imperfektion);
void Get_Aktuelle_Einwirk_Auswahl(int* einwirkung, int* lastfall, int* imperfektion);

#endif
