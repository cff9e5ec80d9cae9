// Reading the proof-type definition file: the types with their option descriptors, the colour
// table and the structure tree; the lookup of a type and the texts of materials, rules and modes.
#include "nachweise/proof_editor/nchw_typ.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

// Loads the proof-type definition file into a linked list of types, a colour table and a tree of
// headings and proof references. Read_Nachweis_Def drives this in file order: help file name, type
// records, colours, then the tree, whose nodes take their texts from the types already read.
// Lists, colours and tree are globals shared with the lookups, and Free_Nachweis_Typen releases
// the types and the tree together. The text functions at the end turn codes and masks into German
// wording and need no loaded file.
NachweisTypListeSatz NachweisTypListe = {};
int NachweisFarben[NACHWEIS_FARBEN] = {};
NachweisStrukturKnoten* NachweisStruktur = nullptr;
int NachweisStrukturGelesen = 0;

namespace {

const char kStandardName[] = "nachweis.def";
const int kLabelFont = 0x1002;  // small list font of the option window
// Set through Set_Nachweis_Def_Name and used at the next Read_Nachweis_Def; one byte more than the
// longest accepted name.
char g_def_name[NACHWEIS_DATEINAME_LAENGE + 1] = "nachweis.def";
bool g_loaded = false;

// The field needs max + 1 bytes, as the terminator is written after up to max characters. A null
// text gives an empty field.
void Copy_Cut(char* field, int max, const char* text)
{
    int n = 0;
    if (text)
        for (; n < max && text[n]; ++n) field[n] = text[n];
    field[n] = '\0';
}


// Refuses empty names, both kinds of slash and "..", so the name can only mean an entry directly
// in the data folder.
bool Is_Plain_File_Name(const char* name)
{
    return name[0] && !std::strchr(name, '/') && !std::strchr(name, '\\') &&
           !std::strstr(name, "..");
}

// Recurses into children but loops over siblings, so the recursion is only as deep as the tree is
// nested.
void Free_Tree(NachweisStrukturKnoten* node)
{
    while (node) {
        NachweisStrukturKnoten* next = node->naechster;
        Free_Tree(node->erstesKind);
        std::free(node);
        node = next;
    }
}

void Structure_Error(const char* what)
{
    crt_printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); %s\n", what);
    std::fflush(stdout);
}

const char kErwarte[] = "erwarte * + { }";

NachweisStrukturKnoten* New_Node(void)
{
    return static_cast<NachweisStrukturKnoten*>(std::calloc(1, sizeof(NachweisStrukturKnoten)));
}

// Links the type at the end, so the list keeps file order and Find_Nachweis_Typ returns the
// earliest of two equal numbers.
void Append_Type(NachweisTyp* t)
{
    t->vorgaenger = NachweisTypListe.letzter;
    if (NachweisTypListe.letzter)
        NachweisTypListe.letzter->nachfolger = t;
    else
        NachweisTypListe.erster = t;
    NachweisTypListe.letzter = t;
}

int Label_Width(const char* text)
{
    return Get_Text_Width_In_Font(Get_Trimmed_Copy(text), kLabelFont);
}

// Starts from a minimum of 90 by 170 and adds 19 per option, plus its extra space. One check box
// with extra space 5, indent 10 and a label 120 wide gives height 90 + 19 + 5 = 114 and width 10 +
// 50 + 120 + 20 = 200. The width follows the widest label, not the sum.
void Compute_Window_Size(NachweisTyp* t)
{
    int height = 90, width = 170;
    for (int i = 0; i < t->optionsanzahl; ++i) {
        const NachweisOption& o = t->optionen[i];
        height += 19;
        if (o.art == OPTION_SCHALTER || o.art == OPTION_AUSWAHL || o.art == OPTION_TEXT)
            height += o.abstand;
        int w = 0;
        if (o.art == OPTION_SCHALTER || o.art == OPTION_AUSWAHL)
            w = o.einzug + 50 + Label_Width(o.text) + 20;
        else if (o.art == OPTION_TEXT)
            w = o.einzug + 30 + Label_Width(o.text) + 20;
        if (w > width) width = w;
    }
    t->fensterhoehe = height;
    t->fensterbreite = width;
}

// '#' or '(' with the two numbers and one closing character.
void Read_Dependency(FILE* fp, NachweisOption* o)
{
    const int c = Skip_Blanks(fp);
    // Any other character means no dependency, and both fields keep their 0.
    if (c != '(') return;
    int from = 0, extra = 0;
    if (std::fscanf(fp, "%d%d", &from, &extra) == 2) {
        o->abhaengig_von = from;
        o->abhaengig_zusatz = extra;
    }
    // Takes the closing character, so that the indent is the next thing to read.
    Skip_Blanks(fp);
}

// The option descriptors up to the negative position; false when the record breaks off.
bool Read_Options(FILE* fp, NachweisTyp* t)
{
    int pending = 0;  // extra space of a 'Y' entry for the next check box or radio button
    char text[256];
    for (;;) {
        int position = 0;
        if (std::fscanf(fp, "%d", &position) != 1) return false;
        if (position < 0) return true;
        const int letter = Skip_Blanks(fp);
        // A 'Y' entry has no indent or text and takes no slot; it only sets the space for what
        // follows. "Y 8" before an 'L' entry gives that check box abstand 8.
        if (letter == 'Y') {
            if (std::fscanf(fp, "%d", &pending) != 1) return false;
            continue;
        }
        NachweisOption o = {};
        o.position = position;
        bool ok = true;
        if (letter == 'L') {
            o.art = OPTION_SCHALTER;
            ok = std::fscanf(fp, "%d", &o.vorgabe) == 1;
            if (ok) Read_Dependency(fp, &o);
        } else if (letter == 'A') {
            o.art = OPTION_AUSWAHL;
            ok = std::fscanf(fp, "%d%d%d", &o.vorgabe, &o.gruppe, &o.wert) == 3;
            if (ok) Read_Dependency(fp, &o);
        } else if (letter == 'T') {
            o.art = OPTION_TEXT;
            ok = std::fscanf(fp, "%d%d", &o.abstand, &o.wert) == 2;
        } else if (letter == EOF) {
            return false;
        }
        if (o.art == OPTION_SCHALTER || o.art == OPTION_AUSWAHL) o.abstand = pending;
        // Cleared after whichever option follows, so the space applies once; a text entry has its
        // own abstand and drops the pending one.
        pending = 0;
        // Indent and text end each of these entries, an unknown letter included, so the stream
        // stays at an entry border.
        if (!ok || std::fscanf(fp, "%d", &o.einzug) != 1 || Read_Guillemet_String(fp, text) < 0)
            return false;
        Copy_Cut(o.text, 63, text);
        int index = t->optionsanzahl;
        if (index >= NACHWEIS_OPTIONEN_MAX) {
            crt_printf("%s\n", "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!");
            std::fflush(stdout);
            // Once the table is full, further options overwrite the last slot and the count stays
            // at the maximum. Reading goes on, so the rest of the record is still found in place.
            index = NACHWEIS_OPTIONEN_MAX - 1;
        } else {
            ++t->optionsanzahl;
        }
        t->optionen[index] = o;
    }
}

// One record after its number line; false when it breaks off.
bool Read_Record_Rest(FILE* fp, NachweisTyp* t)
{
    char text[256];
    if (Read_Guillemet_String(fp, text) < 0) return false;
    // Padded with blanks to 50 characters, unlike the other texts, which are only cut.
    std::strcpy(t->bezeichnung, Get_Padded_Copy(text, 50));
    if (Read_Guillemet_String(fp, text) < 0) return false;
    Copy_Cut(t->beschreibung, 70, text);
    if (Read_Guillemet_String(fp, text) < 0) return false;
    Copy_Cut(t->hilfethema, 29, text);
    if (std::fscanf(fp, "%d%d%d", &t->listenfarbe[0], &t->listenfarbe[1], &t->listenfarbe[2]) != 3)
        return false;
    const bool options = Read_Options(fp, t);
    // Runs before the check, so a type whose options break off still has a window size for those
    // that were read.
    Compute_Window_Size(t);
    if (!options) return false;
    int slots = 0;
    if (std::fscanf(fp, "%d", &slots) == 1) {
        for (int i = 0; i < slots; ++i) {
            int kind = 0, value = 0;
            if (std::fscanf(fp, "%d%d", &kind, &value) != 2 || Read_Guillemet_String(fp, text) < 0)
                return false;
            // Only three slots are stored, but the entries beyond them are still read, so that the
            // factor comes next in the stream.
            if (i >= 3) continue;
            t->objektart[i] = kind;
            t->objektwert[i] = value;
            Copy_Cut(t->objekttext[i], 39, text);
            t->objektslots = i + 1;
        }
    }
    return std::fscanf(fp, "%lf", &t->faktor) == 1;
}

void Read_Records(FILE* fp)
{
    for (;;) {
        int32_t v[11];
        // The type number is decimal; the ten %i values may also be written in hex, or in octal
        // with a leading 0. Text that is no number ends the records.
        if (std::fscanf(fp, "%d%i%i%i%i%i%i%i%i%i%i", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                        &v[6], &v[7], &v[8], &v[9], &v[10]) != 11)
            return;
        NachweisTyp* t = static_cast<NachweisTyp*>(std::calloc(1, sizeof(NachweisTyp)));
        if (!t) return;
        t->typnummer = v[0];
        t->material = v[1];
        t->extremierungen = v[2];
        t->lastkollektive = v[3];
        t->nachweisklassen = v[4];
        t->nachweisklasse = v[5];
        t->kombinationsarten = v[6];
        t->kombinationsart = v[7];
        t->kombinationsregeln = v[8];
        t->kombinationsregel = v[9];
        t->rechenmodus = v[10];
        // Linked before the rest is read, so a record that breaks off stays in the list and is
        // freed with it, while anzahl counts complete records only.
        Append_Type(t);
        if (!Read_Record_Rest(fp, t)) return;
        ++NachweisTypListe.anzahl;
    }
}

// The first n integers of a line, read checked (a number outside the long range reads as
// LONG_MAX or LONG_MIN, which no table holds); false when the line begins otherwise.
bool Line_Longs(const char* line, long* v, int n)
{
    const char* p = line;
    for (int i = 0; i < n; ++i) {
        char* end = nullptr;
        // strtol reports overflow only through its limit values, which the callers' range checks
        // then refuse.
        errno = 0;
        v[i] = std::strtol(p, &end, 10);
        // A number must be followed by a blank or the end of the line: "12 0 0 255" passes, "12x 0
        // 0 255" does not. Values before the failing one are already stored.
        if (end == p || (*end && !std::isspace(static_cast<unsigned char>(*end)))) return false;
        p = end;
    }
    return true;
}

// Lines "index red green blue" up to the first other line; a line whose index or values lie
// outside their tables (0..255 a value) is refused with its message.
void Read_Colours(FILE* fp)
{
    char line[512];
    while (Read_Text_Line(line, sizeof line, fp)) {
        long v[4];
        // A line that is not four numbers, or has a negative index, ends the table; a colour value
        // outside 0..255 costs only its own line.
        if (!Line_Longs(line, v, 4) || v[0] < 0) return;
        if (v[1] < 0 || v[1] > 255 || v[2] < 0 || v[2] > 255 || v[3] < 0 || v[3] > 255) {
            crt_printf("Formatfehler in Nachweis.def (Kap. COLORS); Farbe %ld wird nicht "
                       "gelesen\n",
                       v[0]);
            continue;
        }
        // An index past the table is skipped without a message. What is stored is the nearest
        // colour's index, not the three values.
        if (v[0] < NACHWEIS_FARBEN)
            NachweisFarben[v[0]] = Nearest_Color_Index(static_cast<int>(v[1]),
                                                       static_cast<int>(v[2]),
                                                       static_cast<int>(v[3]));
    }
}

// Maps an index outside the colour table to -1, the value the root node carries too.
int Palette_Entry(int index)
{
    return index >= 0 && index < NACHWEIS_FARBEN ? index : -1;
}

}  // namespace

int Nachweis_Def_Geladen(void) { return g_loaded ? 1 : 0; }

// Null restores the standard name. A name that is too long returns 0 and leaves the previous one
// in place.
int Set_Nachweis_Def_Name(const char* name)
{
    if (!name) name = kStandardName;
    if (std::strlen(name) > NACHWEIS_DATEINAME_LAENGE) return 0;
    std::strcpy(g_def_name, name);
    return 1;
}

const char* Get_Nachweis_Def_Name(void) { return g_def_name; }

NachweisTyp* Find_Nachweis_Typ(int typnummer)
{
    for (NachweisTyp* t = NachweisTypListe.erster; t; t = t->nachfolger)
        if (t->typnummer == typnummer) return t;
    return nullptr;
}

// Kind 1 is a heading with its own text, any other kind a reference to a proof type by number. The
// node comes back unlinked and belongs to the caller; null means nothing is left allocated.
NachweisStrukturKnoten* Read_Struktur_Knoten(FILE* fp, int kind)
{
    NachweisStrukturKnoten* node = New_Node();
    if (!node) return nullptr;
    if (kind == 1) {
        char text[256];
        if (Read_Guillemet_String(fp, text) < 0) {
            std::free(node);
            Structure_Error(kErwarte);
            return nullptr;
        }
        Copy_Cut(node->text, 50, text);
    } else {
        int number = 0;
        if (std::fscanf(fp, "%d", &number) != 1 || number <= 0) {
            std::free(node);
            Structure_Error("Nachweis-Id?");
            return nullptr;
        }
        node->typnummer = number;
        // Needs the type records to be read already. The name is copied and only the number kept,
        // so the node holds no pointer to the type; an unknown number shows question marks.
        const NachweisTyp* t = Find_Nachweis_Typ(number);
        Copy_Cut(node->text, 50, t ? t->bezeichnung : "????????");
    }
    // Takes the character before the five numbers, as the call after them takes the one behind.
    Skip_Blanks(fp);
    int v[5];
    if (std::fscanf(fp, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) {
        std::free(node);
        Structure_Error(kErwarte);
        return nullptr;
    }
    Skip_Blanks(fp);
    node->font = v[0] ? 0x11000 : 0x1000;
    node->textfarbe = Palette_Entry(v[1]);
    node->bildfarbe = Palette_Entry(v[2]);
    node->hintergrund = Palette_Entry(v[3]);
    node->hervorhebung = Palette_Entry(v[4]);
    return node;
}

// Builds the tree with two pointers: parent, whose children are being read, and last, the newest
// child. For "* A { + 5 + 7 } + 9", A goes under the root, 5 and 7 under A, and 9 becomes A's next
// sibling. Returns 1 only when a '#' closes the section.
int Read_Nachweis_Def_Struktur(FILE* fp)
{
    // The old tree goes first, so a failed read leaves no nodes from an earlier file.
    Free_Tree(NachweisStruktur);
    NachweisStruktur = nullptr;
    NachweisStrukturGelesen = 0;
    if (!fp || !Find_Keyword_Line("#COLORS", fp, nullptr)) return 0;
    Read_Colours(fp);
    if (!Find_Keyword_Line("#STRUCTURE", fp, nullptr)) return 0;
    NachweisStrukturKnoten* root = New_Node();
    if (!root) return 0;
    std::strcpy(root->text, "ROOT");
    root->offen = 1;
    root->font = 0x1000;
    root->textfarbe = root->bildfarbe = root->hintergrund = root->hervorhebung = -1;
    // Published before the nodes are read: after a format error the part built so far is still
    // reachable and can be freed, while NachweisStrukturGelesen stays 0.
    NachweisStruktur = root;
    NachweisStrukturKnoten* parent = root;
    NachweisStrukturKnoten* last = nullptr;  // last node read at the current level
    for (;;) {
        const int c = Skip_Blanks(fp);
        if (c == '*' || c == '+') {
            NachweisStrukturKnoten* node = Read_Struktur_Knoten(fp, c == '*' ? 1 : 2);
            if (!node) return 0;
            node->eltern = parent;
            if (last)
                last->naechster = node;
            else
                parent->erstesKind = node;
            last = node;
        } else if (c == '{' && last) {
            parent = last;
            // Moves to the last existing child, so a second block under the same node appends to
            // its children instead of replacing them.
            last = parent->erstesKind;
            while (last && last->naechster) last = last->naechster;
        } else if (c == '}' && parent != root) {
            // Closing a block makes its heading the last node again, so the next entry becomes its
            // sibling. A '}' at root level is a format error.
            last = parent;
            parent = parent->eltern;
        } else if (c == '#') {
            NachweisStrukturGelesen = 1;
            return 1;
        } else {
            Structure_Error(kErwarte);
            return 0;
        }
    }
}

// Returns 0 only when the file cannot be opened. Types are appended to what the list holds, so
// Free_Nachweis_Typen has to come before a second read.
int Read_Nachweis_Def(void)
{
    const std::string path = Nachweis_Data_File(g_def_name);
    FILE* fp = std::fopen(path.c_str(), "r");
    if (!fp) {
        Init_Message();
        Fill_Message("Dateieröffungsfehler:");
        Fill_Message(path.c_str());
        Draw_Message();
        return 0;
    }
    char help[256];
    // A missing or refused help name does not stop the load; the records are read all the same.
    if (Read_Guillemet_String(fp, help) > 0) {
        if (Is_Plain_File_Name(help)) {
            Append_Helpfile(Nachweis_Data_File(help).c_str());
        } else {
            crt_printf("Formatfehler in Nachweis.def; Hilfedatei \"%s\" ist kein einfacher Dateiname\n",
                       help);
            std::fflush(stdout);
        }
    }
    // Must run before the structure, which looks up type names by number.
    Read_Records(fp);
    Read_Nachweis_Def_Struktur(fp);
    std::fclose(fp);
    // Set even if the structure failed; NachweisStrukturGelesen tells whether the tree is
    // complete.
    g_loaded = true;
    Read_Nachweis_Val();
    return 1;
}

// Proofs point to these types, so they have to be freed first, as Free_Nachweise_Und_Typen does.
// The colour table keeps its values.
void Free_Nachweis_Typen(void)
{
    for (NachweisTyp* t = NachweisTypListe.erster; t;) {
        NachweisTyp* next = t->nachfolger;
        std::free(t);
        t = next;
    }
    NachweisTypListe = NachweisTypListeSatz{};
    Free_Tree(NachweisStruktur);
    NachweisStruktur = nullptr;
    NachweisStrukturGelesen = 0;
    g_loaded = false;
}

// Codes 1 to 7 add up 1 concrete, 2 steel and 4 timber: 6 = 2 + 4 is steel and timber. Other sums,
// such as 9, fall to the default text.
const char* Get_Nachweis_Material_Text(int material)
{
    switch (material) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Brückenbau)";
    default: return "alle Materialien";
    }
}

// Matches single rule bits only; a mask with several bits, such as 3, gives "einstellbar".
const char* Get_Kombiregel_Text(int rules)
{
    switch (rules) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau";
    default: return "einstellbar";
    }
}

// Bit 0 of the masks says whether rules and collectives are possible; the rules argument picks
// which of the two the text is about. Masks 1 and 0 give "Extremierungen erforderlich" with rules
// set, otherwise "Lastkollektive nicht möglich".
const char* Get_Kombityp_Text(int rule_mask, int collective_mask, int rules)
{
    const bool r = (rule_mask & 1) != 0, c = (collective_mask & 1) != 0;
    if (rules) return r && c ? "Extremierungen erlaubt" : r ? "Extremierungen erforderlich" : "Extremierungen nicht möglich";
    return c && r ? "Lastkollektive erlaubt" : c ? "Lastkollektive erforderlich" : "Lastkollektive nicht möglich";
}

// Prefers the spelling found on disk when only upper and lower case differ. Without a match the
// plain path is returned, so a failed open can still show it; without a data folder the current
// directory is used.
std::string Nachweis_Data_File(const char* name)
{
    const char* dir = CurOb_Privat_Datapath();
    std::string path = std::string(dir ? dir : ".") + "/" + name;
    char found[1024];
    if (dir && crt_find_nocase(dir, name, found, sizeof found)) path = found;
    return path;
}

// Compares whole values, not bits, so any code but 1 and 2 gives "keine Angaben".
const char* Get_Rechenmodus_Text(int rechenmodus)
{
    if (rechenmodus == 1) return "lineare Schnittgrößenberechnung";
    if (rechenmodus == 2) return "nichtlineare Schnittgrößenberechnung";
    return "keine Angaben";
}
