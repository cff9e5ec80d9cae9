// Superposition table: resetting, appending and finding the rows of actions, folders, load cases
// and imperfections, and linking folders to their parents and alternative groups.
#include "nachweise/actions/ueberlagerung.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "nachweise/actions/einwirk.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"

UeberlagerungsTabelleSatz UeberlagerungsTabelle = {};

namespace {

const int kListenFont = 0x1002;  // small list font of the selection lists

int Label_Width(const char* label)
{
    return Get_Text_Width_In_Font(label, kListenFont);
}

void Widen(int32_t* width, const char* label)
{
    const int w = Label_Width(label);
    if (w > *width) *width = w;
}

template <typename Row>
void Reset_Rows(Row*& rows, int32_t& count, int32_t& capacity, int n)
{
    std::free(rows);
    rows = nullptr;
    count = 0;
    capacity = n;
    if (n > 0) rows = static_cast<Row*>(std::calloc(static_cast<size_t>(n), sizeof(Row)));
}

template <typename Row>
Row* Next_Row(Row* rows, int32_t& count, int32_t capacity)
{
    if (!rows || count >= capacity) return nullptr;
    return &rows[count++];
}

void Numbered_Label(char* label, int size, int number, const char* name)
{
    crt_snprintf(label, size, "%d: %s", number, Get_Trimmed_Copy(name ? name : ""));
}

// The load-case rows by number, (number, row) in ascending order, built at the first search
// after the rows were reset or appended to; the first row of a number is the one found.
struct LastfallZeilenIndex {
    const LastfallZeile* rows = nullptr;
    int32_t count = -1;  // rows indexed, -1: none
    std::vector<std::pair<int32_t, int32_t>> eintraege;
};
LastfallZeilenIndex g_lastfallIndex;

void Build_Lastfall_Index(const UeberlagerungsTabelleSatz& t)
{
    LastfallZeilenIndex& x = g_lastfallIndex;
    x.eintraege.clear();
    for (int32_t i = 0; t.lastfaelle && i < t.lastfallAnzahl; ++i)
        x.eintraege.emplace_back(t.lastfaelle[i].nummer, i);
    std::sort(x.eintraege.begin(), x.eintraege.end());
    x.rows = t.lastfaelle;
    x.count = t.lastfallAnzahl;
}

}  // namespace

void Reset_Einwirkungs_Zeilen(int capacity)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    Reset_Rows(t.einwirkungen, t.einwirkungAnzahl, t.einwirkungKapazitaet, capacity);
    t.einwirkungBreite = 0;
    t.einwirkungenUeberTyp1 = 0;
}

void Add_Einwirkungs_Zeile(int nummer, const EinwirkungsKnoten* action, int typcode,
                           int kategorie, int ermuedungsrelevant, int kled, int kled_automatisch)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    const int32_t index = t.einwirkungAnzahl;
    EinwirkungsZeile* r = Next_Row(t.einwirkungen, t.einwirkungAnzahl, t.einwirkungKapazitaet);
    if (!r) return;
    *r = EinwirkungsZeile{};
    r->index = index;
    r->nummer = nummer;
    Numbered_Label(r->etikett, sizeof r->etikett, nummer, action ? action->bezeichnung : "");
    r->typcode = typcode;
    r->kombinationskategorie = kategorie;
    r->ermuedungsrelevant = ermuedungsrelevant;
    r->kled = kled;
    r->kled_automatisch = kled_automatisch;
    if (typcode > 1) ++t.einwirkungenUeberTyp1;
    Widen(&t.einwirkungBreite, r->etikett);
}

EinwirkungsZeile* Find_Einwirkungs_Zeile(int nummer)
{
    const UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    for (int32_t i = 0; t.einwirkungen && i < t.einwirkungAnzahl; ++i)
        if (t.einwirkungen[i].nummer == nummer) return &t.einwirkungen[i];
    return nullptr;
}

void Reset_Ordner_Zeilen(int capacity)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    Reset_Rows(t.ordner, t.ordnerAnzahl, t.ordnerKapazitaet, capacity);
    t.ordnerBreite = 0;
}

void Add_Ordner_Zeile(const LastfallordnerKnoten* folder, int action_index, int parent_index,
                      int artcode, int folder_index)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    if (action_index < 0 || action_index >= t.einwirkungAnzahl || !t.einwirkungen) return;
    OrdnerZeile* r = Next_Row(t.ordner, t.ordnerAnzahl, t.ordnerKapazitaet);
    if (!r) return;
    *r = OrdnerZeile{};
    r->artcode = artcode;
    r->index = folder_index;
    r->oberordner = parent_index;
    crt_snprintf(r->etikett, sizeof r->etikett, "%s",
                 Get_Trimmed_Copy(folder ? folder->bezeichnung : ""));
    r->einwirkungZeile = &t.einwirkungen[action_index];
    Widen(&t.ordnerBreite, r->etikett);
}

void Reset_Lastfall_Zeilen(int capacity)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    g_lastfallIndex.count = -1;
    Reset_Rows(t.lastfaelle, t.lastfallAnzahl, t.lastfallKapazitaet, capacity);
    t.lastfallBreite = 0;
}

void Add_Lastfall_Zeile(int nummer, const LastfallKnoten* load_case, int action_index,
                        int folder_or_group)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    if (action_index < 0 || action_index >= t.einwirkungAnzahl || !t.einwirkungen) return;
    LastfallZeile* r = Next_Row(t.lastfaelle, t.lastfallAnzahl, t.lastfallKapazitaet);
    if (!r) return;
    *r = LastfallZeile{};
    r->nummer = nummer;
    r->aktiv = 1;
    Numbered_Label(r->etikett, sizeof r->etikett, nummer, load_case ? load_case->bezeichnung : "");
    r->einwirkungZeile = &t.einwirkungen[action_index];
    if (folder_or_group < 0) {
        const int32_t index = -folder_or_group - 1;
        for (int32_t i = 0; t.ordner && i < t.ordnerAnzahl; ++i)
            if (t.ordner[i].index == index) {
                r->ordnerZeile = &t.ordner[i];
                break;
            }
    } else {
        r->gruppe = folder_or_group;
    }
    Widen(&t.lastfallBreite, r->etikett);
}

LastfallZeile* Find_Lastfall_Zeile(int nummer)
{
    const UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    if (!t.lastfaelle || t.lastfallAnzahl <= 0) return nullptr;
    const LastfallZeilenIndex& x = g_lastfallIndex;
    if (x.rows != t.lastfaelle || x.count != t.lastfallAnzahl) Build_Lastfall_Index(t);
    const auto it = std::lower_bound(x.eintraege.begin(), x.eintraege.end(),
                                     std::make_pair(static_cast<int32_t>(nummer), INT32_MIN));
    return it != x.eintraege.end() && it->first == nummer ? &t.lastfaelle[it->second] : nullptr;
}

void Reset_Imperfektions_Zeilen(int capacity)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    Reset_Rows(t.imperfektionen, t.imperfektionAnzahl, t.imperfektionKapazitaet, capacity);
    if (capacity > 0) Widen(&t.lastfallBreite, "Imperfektionen");
}

void Add_Imperfektions_Zeile(int id, const ImperfektionsKnoten* imperfection)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    ImperfektionsZeile* r =
        Next_Row(t.imperfektionen, t.imperfektionAnzahl, t.imperfektionKapazitaet);
    if (!r) return;
    *r = ImperfektionsZeile{};
    r->id = id;
    Numbered_Label(r->etikett, sizeof r->etikett, -id,
                   imperfection ? imperfection->bezeichnung : "");
    Widen(&t.lastfallBreite, r->etikett);
}

ImperfektionsZeile* Find_Imperfektions_Zeile(int id)
{
    const UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    for (int32_t i = 0; t.imperfektionen && i < t.imperfektionAnzahl; ++i)
        if (t.imperfektionen[i].id == id) return &t.imperfektionen[i];
    return nullptr;
}

int Is_Alternativ_Ordnertyp(int code)
{
    switch (code) {
    case 110:
    case 111:
    case 115:
    case 118:
    case 119:
    case 120:
    case 121:
        return 1;
    default:
        return 0;
    }
}

void Link_Ueberlagerungs_Zeilen(void)
{
    UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
    const int32_t n = t.ordner ? t.ordnerAnzahl : 0;
    for (int32_t i = 0; i < n; ++i) {
        OrdnerZeile& f = t.ordner[i];
        if (f.oberordner < 0) continue;
        for (int32_t k = 0; k < n; ++k)
            if (k != i && t.ordner[k].index == f.oberordner) {
                f.oberordnerZeile = &t.ordner[k];
                break;
            }
    }
    int32_t counter = 11;
    t.hoechsteAlternativgruppe = 10;
    for (int32_t i = 0; i < n; ++i) {
        OrdnerZeile& f = t.ordner[i];
        const bool alternative =
            f.artcode == 1 || (f.artcode > 100 && Is_Alternativ_Ordnertyp(f.artcode));
        if (alternative) {
            f.gruppe = counter;
            t.hoechsteAlternativgruppe = counter++;
        } else {
            f.gruppe = 0;
        }
    }
    for (int32_t i = 0; t.lastfaelle && i < t.lastfallAnzahl; ++i)
        if (t.lastfaelle[i].ordnerZeile) t.lastfaelle[i].gruppe = t.lastfaelle[i].ordnerZeile->gruppe;
    for (int32_t i = 0; i < n; ++i)
        t.ordner[i].oberordner = t.ordner[i].oberordnerZeile ? t.ordner[i].oberordnerZeile->gruppe : 0;
    for (int32_t i = 0; i < n; ++i) t.ordner[i].gruppe = t.ordner[i].oberordner;
}
