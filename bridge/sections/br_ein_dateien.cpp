// Host record files handed to the proof run: "Brq1.ein" (the section library), "Brgl.ein" (the
// global settings) and "Brd1.ein" (the member's material and proof options). The names carry the
// whole file-name prefix, as the calculation step removes them and the proof side opens them.
#include <cstring>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_global.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proof_section/brqinp.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Writes library, settings and member data as raw binary records for the proof run. Each of the
// three writers opens its file through one helper, writes records by number and closes through a
// second helper, which turns a failed write or close into the message and return value 1. The
// section and settings files are renewed on every call, while the material file gathers records
// over several calls. A flag kept for the process decides when that file starts empty again.
const char kQuerschnittFehler[] = "Fehler! Querschnittsdatei BRQ1 kann nicht geöffnet werden";
const char kGlobalFehler[] = "Fehler! Globaleinstellungsdatei Brglob kann nicht geöffnet werden";
const char kMaterialFehler[] = "Fehler! Materialdatei BRD1 kann nicht geoeffnet werden";

// Renew "Brd1.ein" on the first write of the process.
bool MaterialDateiErneuern = true;

// Copies the bytes as they lie in memory, so a record has the machine's byte order and no gaps
// between the appended parts.
void Append_Bytes(std::vector<unsigned char>* out, const void* data, size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}

void Append_Int(std::vector<unsigned char>* out, int32_t v) { Append_Bytes(out, &v, 4); }

// Record i + 1 of "Brq1.ein".
std::vector<unsigned char> Querschnitt_Record(const BrueckenQuerschnitt* q)
{
    // The record has no fixed length: 22 name bytes and 24 header bytes are followed by parts
    // whose size depends on the header. With 4 points the outline ends at byte 46 + 4 * 16 = 110.
    std::vector<unsigned char> r;
    unsigned char name[22];
    std::memcpy(name, q->name, sizeof name);
    // Blanks become 0xFE in the first 20 bytes; bytes 20 and 21 are copied as they are. The
    // library's own name is not touched, as the loop works on a copy.
    for (int i = 0; i < 20; ++i)
        if (name[i] == ' ') name[i] = 0xFE;
    Append_Bytes(&r, name, sizeof name);
    const int32_t kopf[6] = {q->typ, q->aktiv, q->normFamilie, q->id, q->symmetrisch,
                             q->anzPunkte};
    Append_Bytes(&r, kopf, sizeof kopf);
    for (int i = 0; i < q->anzPunkte; ++i) {
        Append_Bytes(&r, &q->konturY[i], 8);
        Append_Bytes(&r, &q->konturZ[i], 8);
    }
    Append_Bytes(&r, &q->werte, sizeof q->werte);
    // Other shapes have no width blocks, so a reader must evaluate the type before it can find the
    // reinforcement part.
    if (q->typ >= QUERSCHNITT_PLATTENBALKEN && q->typ <= QUERSCHNITT_HOHLKASTEN)
        for (int k = 0; k < MITW_BREITE_FAELLE; ++k) {
            Append_Bytes(&r, &q->mitwBreiten1075[k], sizeof q->mitwBreiten1075[k]);
            Append_Bytes(&r, &q->mitwBreitenEC2[k], sizeof q->mitwBreitenEC2[k]);
        }
    const BewehrungsKopf& b = q->bewehrung;
    Append_Int(&r, b.anzRandlagen);
    Append_Int(&r, b.anzZusatzlagen);
    Append_Int(&r, b.brueckenArt);
    // Edge layers and additional layers lie in one array, and the two counts written before them
    // tell a reader how many follow.
    for (int i = 0; i < b.anzRandlagen + b.anzZusatzlagen; ++i)
        Append_Bytes(&r, &b.bewehrungslagen[i], sizeof(Bewehrungslage));
    Append_Bytes(&r, &q->kriechen4227, sizeof q->kriechen4227);
    Append_Bytes(&r, &q->kriechenEC2, sizeof q->kriechenEC2);
    return r;
}

// Opens the named record file for writing, renewed first when asked: the handle, or -1 after
// the failure text.
int Open_Ein_Datei(const char* datei, bool erneuern, const char* fehler)
{
    char name[BR_NAME_MAX];
    if (!Build_Br_Dateiname(name, datei)) {
        PrintMessage("%s", fehler);
        return -1;
    }
    // Removing the old file first keeps records of an earlier, longer library from staying behind
    // the new ones.
    if (erneuern) {
        vioUnlink(name);
        vioCreat(name, 0, 0);
    }
    const int h = vioOpen(name, VIO_LESEN_SCHREIBEN, 0);
    if (h < 0) PrintMessage("%s", fehler);
    return h;
}

// Closes the file; a write or the close that failed shows the failure text: 0, or 1.
int Close_Ein_Datei(int h, bool geschrieben, const char* fehler)
{
    // The close comes before the test, so the handle is released after a failed write too.
    const bool geschlossen = vioClose(h) == 0;
    if (geschrieben && geschlossen) return 0;
    PrintMessage("%s", fehler);
    return 1;
}

}  // namespace

int Write_Querschnitt_File(void)
{
    const int h = Open_Ein_Datei("Brq1.ein", true, kQuerschnittFehler);
    if (h < 0) return 1;
    const int32_t anzahl = BrueckenQuerschnittAnzahl;
    bool ok = vioWrite(h, 0, &anzahl, 4) == 4;
    // The first short write ends the loop; the records after it are not attempted.
    for (int i = 0; ok && i < BrueckenQuerschnittAnzahl; ++i) {
        const std::vector<unsigned char> r = Querschnitt_Record(&BrueckenQuerschnitte[i]);
        ok = vioWrite(h, i + 1, r.data(), static_cast<int>(r.size())) ==
             static_cast<int>(r.size());
    }
    return Close_Ein_Datei(h, ok, kQuerschnittFehler);
}

int Write_Global_Settings_File(void)
{
    const int h = Open_Ein_Datei("Brgl.ein", true, kGlobalFehler);
    if (h < 0) return 1;
    const int n = static_cast<int>(sizeof Globaleinstellungen);
    const bool ok = vioWrite(h, 0, &Globaleinstellungen, n) == n;
    return Close_Ein_Datei(h, ok, kGlobalFehler);
}

int Write_Material_File(int n, MaterialNachweisOptionen* options)
{
    if (!options) return 1;
    const int anwendung = CurOb_Application_Number();
    const bool erneuern = MaterialDateiErneuern || anwendung == 53 || anwendung == 67;
    Forget_Material_Records();
    const int h = Open_Ein_Datei("Brd1.ein", erneuern, kMaterialFehler);
    if (h < 0) return 1;
    // Cleared after a successful open, so a failed first attempt still renews the file next time.
    MaterialDateiErneuern = false;
    // Changes the caller's record before its bytes are written. Section ids 3 and 3 give 0, ids 3
    // and 5 give bewehrungAus.
    options->gevoutetBewehrung =
        options->querschnittId[0] == options->querschnittId[1] ? 0 : options->bewehrungAus;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(options);
    // Both parts form one record n: the second is appended, and not tried when the first came out
    // short.
    const bool ok =
        vioWrite(h, n, bytes + MATERIAL_TEIL1, MATERIAL_TEIL1_BYTES) == MATERIAL_TEIL1_BYTES &&
        vioApp(h, n, bytes + MATERIAL_TEIL2, MATERIAL_TEIL2_BYTES) == MATERIAL_TEIL2_BYTES;
    return Close_Ein_Datei(h, ok, kMaterialFehler);
}

void Reset_Material_File_State(void) { MaterialDateiErneuern = true; }
