// Component material record, material partial factors and their listing blocks.
#include "bridge/materials/bauteil_material.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "itools/tool_datafile.h"
#include "itools/tool_message.h"
#include "itools/tool_strings.h"
#include "itools/zav_cells.h"
#include "itools/zav_heading.h"
#include "itools/zav_tabelle.h"
#include "itools/zav_text.h"
#include "platform/zelkgrft/zelkgrft.h"

// Fills, reads, writes, copies and lists the concrete and the two reinforcing steels of a
// component, and the partial safety factors per design situation. The material record keeps each
// material in an older and a newer form; norm 0 means the older grades, another value the newer
// family, and the codes tell which grade a form was built from. Reading rebuilds the properties
// from the codes, so just free materials are stored with their values. Reader and writer must take
// the same fields in the same order. The default factors in this global are zero until their init
// function has run.
MaterialbeiwerteVorgabe MaterialbeiwerteStandard = {0, "", {}, 0};

namespace {

const char* const kAlpha = "\xBA";
const char* const kEpsilon = "\xBE";
const char* const kGamma = "\xC0";
const char* const kRho = "\xCB";
const char* const kPromille = "\x89";

bool Newer(int norm) { return norm != 0; }

// Limits upwards only; a negative code passes through unchanged.
int Clamp_Max(int code, int max) { return code > max ? max : code; }

// A steel of a newer family from its code (0-2 older grades, 3-4 BSt 500 (A)/(B)).
void Build_Stahl(BetonstahlSorte* s, int code, int norm) {
    // Codes 3 and 4 become the grade index 0 and 1, so code 4 gives BSt 500 (B) for norm 1 and
    // B500B for the other newer norms. Codes up to 2 give an older grade in the newer form,
    // whatever the norm.
    if (code <= 2)
        Init_Betonstahl_BSt_Grade_Converted(s, code);
    else if (norm == 1)
        Init_Betonstahl_BSt500_Grade(s, code - 3);
    else
        Init_Betonstahl_B500_Grade(s, code - 3);
}

// The field helpers turn the return code 0 into true, so that calls can be chained with || and
// stop at the first failure. The public functions below keep 0 for success.
bool Read_Int(int32_t* v) { return Read_Data_Field(v, 'i', 0.0, 0.0, 0) == 0; }
bool Read_Real(double* v) { return Read_Data_Field(v, 'd', 0.0, 0.0, 0) == 0; }

// One steel of a newer family: code, then the free record or the reserved real.
bool Read_Stahl_Neu(int32_t* code, BetonstahlSorte* s, int norm) {
    if (!Read_Int(code)) return false;
    // The data hold one shared marker for a free material, while the record in memory uses
    // separate codes for free concrete and free steel. Write_Stahl translates back.
    if (*code == BAUTEIL_CODE_FREI_TEXT) {
        *code = BAUTEIL_STAHL_FREI;
        return Read_BetonstahlSorte(s) == 0;
    }
    // The value is not used, but Write_Stahl puts a 0.0 here after each grade code of a newer
    // family. Without this read the next material would start one field too early.
    double reserve;
    if (!Read_Real(&reserve)) return false;
    Build_Stahl(s, *code, norm);
    return true;
}

bool Read_Stahl_Alt(int32_t* code, BetonstahlSorteAlt* alt, BetonstahlSorte* s) {
    if (!Read_Int(code)) return false;
    *code = Clamp_Max(*code, 2);
    // Both forms are built from the same limited code, so the older and the newer record describe
    // the same steel.
    Init_Betonstahl_BSt_Grade(alt, *code);
    Init_Betonstahl_BSt_Grade_Converted(s, *code);
    return true;
}

bool Write_Int(int32_t v) { return Write_Data_Field(&v, 'i') == 0; }
bool Write_Real(double v) { return Write_Data_Field(&v, 'd') == 0; }

// Counterpart of the two steel readers: the older format has the code alone, the newer one adds
// either the full free record or a reserved 0.0. Each steel ends its own data line.
bool Write_Stahl(int32_t code, const BetonstahlSorte* s, int newer) {
    const bool frei = code == BAUTEIL_STAHL_FREI;
    if (!Write_Int(frei ? BAUTEIL_CODE_FREI_TEXT : code)) return false;
    if (newer && !(frei ? Write_BetonstahlSorte(s) == 0 : Write_Real(0.0))) return false;
    return End_Data_Line() == 0;
}

void Move_Down(FILE* fp) { ZAV_setYPositionCM(fp, 1, -0.8); }

// Type 1 marks the steel as bending reinforcement, 2 as shear reinforcement, and another value
// prints no addition. The position is not moved here, so a caller that needs the next block below
// must call Move_Down.
void Print_Stahl_Block(FILE* fp, const BetonstahlSorte* s, int type) {
    const char* prefix = type == 1 ? "(Biegebewehrung) " : type == 2 ? "(Schubbewehrung) " : "";
    // In the blocks here the second number agrees with the count of lines indented by one space
    // and the third with those indented by two: one name line and four property lines. Adding or
    // removing a line means changing these numbers too.
    Print_To_Stream(fp, "#SHOWTABLE\n0 1 4\n");
    // The literal is split before the b because b is a hexadecimal digit: written in one piece,
    // the compiler would read it as part of the escape.
    Print_To_Stream(fp, " Betonstahlsorte %s\xCE" "b%s\n", prefix, s->name);
    Print_To_Stream(fp,
                    "  charakteristischer Wert der Streckgrenze f\xCE\\yk\xCEr = %.1f "
                    "MN/m\xCE/2\xCEr\n",
                    s->f_yk / 1000.0);
    Print_To_Stream(fp,
                    "  charakteristischer Wert der Zugfestigkeit f\xCE\\tk\xCEr = %.1f "
                    "MN/m\xCE/2\xCEr\n",
                    s->f_tk / 1000.0);
    // Strains are held as plain ratios and listed in per mille: 0.025 prints as 25.00.
    Print_To_Stream(fp, "  rechnerische Bruchdehnung %s\xCE\\su\xCEr = %.2f %s\n", kEpsilon,
                    s->eps_su * 1000.0, kPromille);
    Print_To_Stream(fp, "  Elastizitätsmodul E\xCE\\s\xCEr = %.1f MN/m\xCE/2\xCEr\n",
                    s->E_s / 1000.0);
    Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
}

// " Betonfestigkeitsklasse <name>" with the density of a lightweight concrete.
void Print_Beton_Name(FILE* fp, const BetonSorte* b) {
    Print_To_Stream(fp, " Betonfestigkeitsklasse \xCE" "b%s\xCEr", b->name);
    if (b->lightweight)
        Print_To_Stream(fp, " mit %s\xCE\\c\xCEr = %.f kg/m\xCE/3\xCEr\n", kRho, b->density);
    else
        Print_To_Stream(fp, "\n");
}

void Print_Faktor_Zeile(FILE* fp, double gamma_c, double gamma_s) {
    Print_To_Stream(fp, " Materialsicherheitsbeiwerte %s\xCE\\c\xCEr = %.2f, %s\xCE\\s\xCEr = %.2f\n",
                    kGamma, gamma_c, kGamma, gamma_s);
}

// Rounds the difference, not the two values: with 2 decimals 1.504 against 1.50 counts as equal,
// 1.30 against 1.50 as different.
bool Differs_Rounded(double a, double b, int decimals) {
    return Round_Decimals(std::fabs(a - b), decimals) != 0.0;
}

}  // namespace

// ---- Record ------------------------------------------------------------------------------------

void Init_Betonstahl_B500_Grade(BetonstahlSorte* s, int index) {
    // An index outside 0 and 1 leaves the record as it was.
    if (index < 0 || index > 1) return;
    // The B500 grades take their properties from the BSt 500 grade of the same index; only the
    // name is replaced. The name field is cleared first so that nothing of the earlier name
    // remains behind the new one.
    Init_Betonstahl_BSt500_Grade(s, index);
    std::memset(s->name, 0, sizeof s->name);
    std::strcpy(s->name, index == 0 ? "B500A" : "B500B");
}

// Fills both the older and the newer form for each norm, so no part of the record stays undefined
// whichever form is used later. The result is always 0.
int Init_BauteilMaterial(BauteilMaterial* m, int norm) {
    if (norm == 0) {
        m->betonCode = 1;
        m->biegeStahlCode = m->schubStahlCode = 2;
        Init_Beton_B_Grade(&m->betonAlt, 1);
        Init_Betonstahl_BSt_Grade(&m->biegeStahlAlt, 2);
        Init_Betonstahl_BSt_Grade(&m->schubStahlAlt, 2);
        Init_Beton_C_Grade(&m->beton, 3, 0, 2200.0);
        Init_Betonstahl_B500_Grade(&m->biegeStahl, 0);
        Init_Betonstahl_B500_Grade(&m->schubStahl, 0);
    } else {
        // Code 8 belongs to the newer class with index 3 (8 - 5), the index passed to
        // Init_Beton_C_Grade_Norm below; steel code 3 is the first 500 grade. Change code and
        // index together.
        m->betonCode = 8;
        m->biegeStahlCode = m->schubStahlCode = 3;
        Init_Beton_B_Grade(&m->betonAlt, m->betonCode);  // B55
        Init_Betonstahl_BSt_Grade(&m->biegeStahlAlt, m->biegeStahlCode);  // BSt 500 S
        Init_Betonstahl_BSt_Grade(&m->schubStahlAlt, m->schubStahlCode);
        Init_Beton_C_Grade_Norm(&m->beton, 3, 0, 2200.0, norm);
        Build_Stahl(&m->biegeStahl, 3, norm);
        Build_Stahl(&m->schubStahl, 3, norm);
    }
    std::memset(m->reserve, 0, sizeof m->reserve);
    return 0;
}

// Returns 1 at the first field that cannot be read; the record is then partly overwritten. For a
// newer norm the three older forms are not touched, so they should have been initialised before.
int Read_BauteilMaterial(BauteilMaterial* m, int norm) {
    double eins;
    // The leading real is the 1.0 that Write_BauteilMaterial puts in front; it is read to reach
    // the code, and its value is not checked.
    if (!Read_Real(&eins) || !Read_Int(&m->betonCode)) return 1;
    if (!Newer(norm)) {
        // The older family ends at code 4, so a higher code in the data is lowered to that grade.
        m->betonCode = Clamp_Max(m->betonCode, 4);
        Init_Beton_B_Grade(&m->betonAlt, m->betonCode);
        Init_Beton_B_Grade_Converted(&m->beton, m->betonCode);
        if (!Read_Stahl_Alt(&m->biegeStahlCode, &m->biegeStahlAlt, &m->biegeStahl) ||
            !Read_Stahl_Alt(&m->schubStahlCode, &m->schubStahlAlt, &m->schubStahl))
            return 1;
    } else {
        if (m->betonCode == BAUTEIL_CODE_FREI_TEXT) {
            m->betonCode = BAUTEIL_BETON_FREI;
            if (Read_BetonSorte(&m->beton) != 0) return 1;
        } else {
            // These three fields stand only behind a grade code, never behind the free marker, and
            // must match what Write_BauteilMaterial writes in that case.
            int32_t leicht;
            double dichte, reserve;
            if (!Read_Int(&leicht) || !Read_Real(&dichte) || !Read_Real(&reserve)) return 1;
            // Codes from 5 on are the newer classes, counted from index 0: code 9 gives index 4.
            // Codes 0 to 4 are older grades converted to the newer form; lightweight flag and
            // density have no effect on them.
            if (m->betonCode > 4)
                Init_Beton_C_Grade_Norm(&m->beton, m->betonCode - 5, leicht, dichte, norm);
            else
                Init_Beton_B_Grade_Converted(&m->beton, m->betonCode);
        }
        if (!Read_Stahl_Neu(&m->biegeStahlCode, &m->biegeStahl, norm) ||
            !Read_Stahl_Neu(&m->schubStahlCode, &m->schubStahl, norm))
            return 1;
    }
    std::memset(m->reserve, 0, sizeof m->reserve);
    return 0;
}

// Takes a flag instead of the norm; it must agree with the norm used for reading (zero for norm
// 0), since the two formats differ in length.
int Write_BauteilMaterial(const BauteilMaterial* m, int newer) {
    const bool frei = m->betonCode == BAUTEIL_BETON_FREI;
    if (!Write_Real(1.0) || !Write_Int(frei ? BAUTEIL_CODE_FREI_TEXT : m->betonCode)) return 1;
    if (newer) {
        if (frei) {
            if (Write_BetonSorte(&m->beton) != 0) return 1;
        } else if (!Write_Int(m->beton.lightweight) || !Write_Real(m->beton.density) ||
                   !Write_Real(0.0)) {
            return 1;
        }
    }
    // A free concrete in the newer format is the one case without a line end here. Keep the
    // condition in step with the branches above, or the line layout of the data changes.
    if (!frei || !newer)
        if (End_Data_Line() != 0) return 1;
    if (!Write_Stahl(m->biegeStahlCode, &m->biegeStahl, newer) ||
        !Write_Stahl(m->schubStahlCode, &m->schubStahl, newer))
        return 1;
    return 0;
}

// Copies member by member and leaves the reserve of the target as it is.
void Copy_BauteilMaterial(BauteilMaterial* to, const BauteilMaterial* from) {
    to->betonCode = from->betonCode;
    to->biegeStahlCode = from->biegeStahlCode;
    to->schubStahlCode = from->schubStahlCode;
    to->betonAlt = from->betonAlt;
    to->biegeStahlAlt = from->biegeStahlAlt;
    to->schubStahlAlt = from->schubStahlAlt;
    to->beton = from->beton;
    to->biegeStahl = from->biegeStahl;
    to->schubStahl = from->schubStahl;
}

// Codes up to 4 are already older grades and come back unchanged. Code 9 reads entry 4 of the
// table and gives 2, B35; codes above 11, which have no entry, give 1. With a text the change is
// reported to the user, with null it happens silently.
int Map_Beton_Code_Alt(int code, const char* text) {
    if (code <= 4) return code;
    // C12/15, C16/20 -> B15; C20/25, C25/30 -> B25; C30/37 -> B35; C35/45, C40/50 -> B45.
    static const int kTabelle[7] = {0, 0, 1, 1, 2, 3, 3};
    const int alt = code <= 11 ? kTabelle[code - 5] : 1;
    if (text) {
        // Zeroed first because a free concrete gets no class here; its name then appears empty in
        // the message.
        BetonSorte neu{};
        if (code < BAUTEIL_BETON_FREI) Init_Beton_C_Grade(&neu, code - 5, 0, 2200.0);
        BetonSorteAlt b{};
        Init_Beton_B_Grade(&b, alt);
        Output_Message("Betongüte %s (%s) wird in %s geändert", neu.name, text, b.name);
    }
    return alt;
}

// Each code above 2 maps to 2, the BSt 500 S. As with the concrete, the text names the component
// in the message and null suppresses it.
int Map_Betonstahl_Code_Alt(int code, const char* text) {
    if (code <= 2) return code;
    if (text)
        Output_Message("Stahlgüte %s (%s) wird in %s geändert",
                       code == 3 ? "BSt 500 (A)" : code == 4 ? "BSt 500 (B)" : "", text,
                       "BSt 500 S");
    return 2;
}

// ---- Partial factors ---------------------------------------------------------------------------

void Get_Materialsicherheitsbeiwerte(int norm, int, Materialsicherheitsbeiwerte* out) {
    // Start value for all situations. It stays for norm 0, for fire under the newest family, whose
    // loop sets four situations only, and for all of them if no parameters are available.
    for (int i = 0; i < BEMESSUNGSSITUATIONEN; ++i) out->gamma_c[i] = out->gamma_s[i] = 1.0;
    if (norm == 0) return;
    if (norm == 1) {
        const double c[5] = {1.5, 1.3, 1.5, 1.5, 1.0}, s[5] = {1.15, 1.0, 1.15, 1.15, 1.0};
        for (int i = 0; i < BEMESSUNGSSITUATIONEN; ++i) {
            out->gamma_c[i] = c[i];
            out->gamma_s[i] = s[i];
        }
        return;
    }
    // The name is copied into a string because the active national annex is switched next; the
    // copy is needed to restore the caller's annex at the end.
    const std::string aktiv = Get_Active_NAD_Name() ? Get_Active_NAD_Name() : "";
    Activate_NAD_Checked("Deutschland");
    if (const NadEC2Parameter* ec2 = Get_NAD_EC2()) {
        // Stored order: persistent, fatigue, earthquake, accidental.
        const int situation[4] = {0, 3, 2, 1};
        for (int i = 0; i < 4; ++i) {
            out->gamma_c[situation[i]] = ec2->Gamma_c[i];
            out->gamma_s[situation[i]] = ec2->Gamma_s[i];
        }
    }
    // Must be reached on each path after the switch, otherwise the rest of the program would go on
    // with the German annex.
    Activate_NAD_Checked(aktiv.c_str());
}

void Copy_Materialsicherheitsbeiwerte(Materialsicherheitsbeiwerte* to,
                                      const Materialsicherheitsbeiwerte* from) {
    std::memcpy(to, from, sizeof *to);
}

// Only the first four situations are in the data; the fire factors keep the value the caller had.
// Once the version has been read it is popped even if a factor fails.
int Read_Materialsicherheitsbeiwerte(Materialsicherheitsbeiwerte* b) {
    if (Read_Structure_Version(1.0) != 0) return 1;
    int rc = 0;
    for (int i = 0; i < 4 && !rc; ++i) rc = Read_Real(&b->gamma_c[i]) ? 0 : 1;
    for (int i = 0; i < 4 && !rc; ++i) rc = Read_Real(&b->gamma_s[i]) ? 0 : 1;
    Pop_Structure_Version();
    return rc;
}

// Writes four concrete factors, then four steel factors, as the reader expects them. After an
// error the remaining fields are skipped, but the structure is still closed.
int Write_Materialsicherheitsbeiwerte(const Materialsicherheitsbeiwerte* b) {
    int rc = Write_Structure_Version(1.0);
    for (int i = 0; i < 4 && !rc; ++i) rc = Write_Real(b->gamma_c[i]) ? 0 : 1;
    for (int i = 0; i < 4 && !rc; ++i) rc = Write_Real(b->gamma_s[i]) ? 0 : 1;
    if (!rc) rc = End_Data_Line();
    Close_Structure_Version();
    return rc ? 1 : 0;
}

void Init_Materialsicherheitsbeiwerte_Default(void) {
    MaterialbeiwerteVorgabe& v = MaterialbeiwerteStandard;
    v.norm = 2;
    std::strcpy(v.nadName, "Deutschland");
    Get_Materialsicherheitsbeiwerte(2, 0, &v.beiwerte);
    // Set last, after the factors are in place.
    v.gefuellt = 1;
}

const char* Get_Bemessungssituation_Name(int situation) {
    static char buf[64];
    static const char* const kNamen[BEMESSUNGSSITUATIONEN] = {
        "ständig und vorübergehend", "außergewöhnlich", "Erdbeben", "Ermüdung", "Brand"};
    std::strcpy(buf, situation >= 0 && situation < BEMESSUNGSSITUATIONEN ? kNamen[situation]
                                                                          : "???");
    return buf;
}

const char* Get_Bemessungssituation_Kurzname(int situation) {
    static char buf[16];
    static const char* const kNamen[BEMESSUNGSSITUATIONEN] = {"ständig", "außerg.", "Erdbeb.",
                                                              "Ermüd.", "Brand"};
    std::strcpy(buf, situation >= 0 && situation < BEMESSUNGSSITUATIONEN ? kNamen[situation]
                                                                          : "???");
    return buf;
}

// ---- Listing blocks ----------------------------------------------------------------------------

void Print_BetonSorte(FILE* fp, const BetonSorte* b) {
    // One name line and seven property lines, matching the numbers 1 and 7.
    Print_To_Stream(fp, "#SHOWTABLE\n0 1 7\n");
    Print_To_Stream(fp, " Betonfestigkeitsklasse \xCE" "b%s\n", b->name);
    Print_To_Stream(fp,
                    "  charakteristische Zylinderdruckfestigkeit f\xCE\\ck\xCEr = %.1f "
                    "MN/m\xCE/2\xCEr\n",
                    b->f_ck / 1000.0);
    Print_To_Stream(fp,
                    "  Abminderungswert zur Berücksichtigung der Langzeitwirkung %s = %.3f\n",
                    kAlpha, b->alpha);
    Print_To_Stream(fp, "  Dehnung bei Erreichen der Festigkeitsgrenze %s\xCE\\c2\xCEr = %.2f %s\n",
                    kEpsilon, b->eps_c2 * 1000.0, kPromille);
    Print_To_Stream(fp, "  maximale Dehnung %s\xCE\\c2u\xCEr = %.2f %s\n", kEpsilon,
                    b->eps_c2u * 1000.0, kPromille);
    Print_To_Stream(fp,
                    "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = %.2f\n",
                    b->n);
    Print_To_Stream(fp, "  Dichte %s\xCE\\c\xCEr = %.f kg/m\xCE/3\xCEr\n", kRho, b->density);
    Print_To_Stream(fp, "  mittlerer Elastizitätsmodul E\xCE\\cm\xCEr = %.1f MN/m\xCE/2\xCEr\n",
                    b->E_cm / 1000.0);
    Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
    Move_Down(fp);
}

void Print_BetonstahlSorte(FILE* fp, const BetonstahlSorte* s, int type) {
    Print_Stahl_Block(fp, s, type);
    Move_Down(fp);
}

void Print_BauteilMaterial(FILE* fp, const BauteilMaterial* m, int newer, const char* title) {
    if (title && *title) {
        Print_To_Stream(fp, "#SHOWTABLE\n0 1 0\n \xCE_%s:\n0 0 -1 -1\n#END_OF_TEXT\n", title);
        Move_Down(fp);
    }
    // The older family lists names only. With equal codes one steel line is enough, and the header
    // counts two lines instead of three.
    if (!newer) {
        const bool gleich = m->biegeStahlCode == m->schubStahlCode;
        Print_To_Stream(fp, gleich ? "#SHOWTABLE\n0 2 0\n" : "#SHOWTABLE\n0 3 0\n");
        Print_To_Stream(fp, " Betonfestigkeitsklasse \xCE" "b%s\xCEr\n", m->betonAlt.name);
        if (gleich) {
            Print_To_Stream(fp, " Betonstahlsorte \xCE" "b%s\n", m->biegeStahlAlt.name);
        } else {
            Print_To_Stream(fp, " Betonstahlsorte (Biegebewehrung) \xCE" "b%s\n",
                            m->biegeStahlAlt.name);
            Print_To_Stream(fp, " Betonstahlsorte (Schubbewehrung) \xCE" "b%s\n",
                            m->schubStahlAlt.name);
        }
        Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
        return;
    }
    // Two free steels share one code, so the yield strength is compared as well; if it differs,
    // the steels are listed separately.
    const bool gleich = m->biegeStahlCode == m->schubStahlCode &&
                        !Differs_Rounded(m->biegeStahl.f_yk, m->schubStahl.f_yk, 5);
    // A name alone does not suffice for a free material or an older grade converted to the newer
    // form. One such material is enough to list all of them with their full properties.
    auto besonders = [](int code, int frei, int alt_max) { return code <= alt_max || code == frei; };
    if (besonders(m->betonCode, BAUTEIL_BETON_FREI, 4) ||
        besonders(m->biegeStahlCode, BAUTEIL_STAHL_FREI, 2) ||
        besonders(m->schubStahlCode, BAUTEIL_STAHL_FREI, 2)) {
        Print_BetonSorte(fp, &m->beton);
        if (gleich) {
            Print_BetonstahlSorte(fp, &m->biegeStahl, 0);
        } else {
            Print_BetonstahlSorte(fp, &m->biegeStahl, 1);
            Print_BetonstahlSorte(fp, &m->schubStahl, 2);
        }
        return;
    }
    Print_To_Stream(fp, gleich ? "#SHOWTABLE\n0 2 0\n" : "#SHOWTABLE\n0 3 0\n");
    Print_Beton_Name(fp, &m->beton);
    if (gleich) {
        Print_To_Stream(fp, " Betonstahlsorte \xCE" "b%s\n", m->biegeStahl.name);
    } else {
        Print_To_Stream(fp, " Betonstahlsorte (Biegebewehrung) \xCE" "b%s\n", m->biegeStahl.name);
        Print_To_Stream(fp, " Betonstahlsorte (Schubbewehrung) \xCE" "b%s\n", m->schubStahl.name);
    }
    Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
}

void Print_Material_Mit_Beiwerten(FILE* fp, const BetonSorte* b, const BetonstahlSorte* s,
                                  double gamma_c, double gamma_s) {
    // The height is stored before the concrete block and restored after it, so the steel block
    // starts level with it, its margin set to 9 cm. Without the restore it would stand below.
    const int slot = Store_Zav_YPosition(fp);
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
    Print_BetonSorte(fp, b);
    Restore_Zav_YPosition(fp, slot);
    ZAV_setMarginsCM(fp, 1, 9.0, 0.0);
    Print_Stahl_Block(fp, s, 0);
    Move_Down(fp);
    Print_To_Stream(fp, "#SHOWTABLE\n0 1 0\n");
    Print_Faktor_Zeile(fp, gamma_c, gamma_s);
    Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
}

void Print_Material_Kurz_Mit_Beiwerten(FILE* fp, const BetonSorte* b, const BetonstahlSorte* s,
                                       double gamma_c, double gamma_s) {
    Print_To_Stream(fp, "#SHOWTABLE\n0 3 0\n");
    Print_Beton_Name(fp, b);
    Print_To_Stream(fp, " Betonstahlsorte \xCE" "b%s\n", s->name);
    Print_Faktor_Zeile(fp, gamma_c, gamma_s);
    Print_To_Stream(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
}

// Lists the factors of the chosen situations and marks in bold those that differ from the norm's
// own values at two decimals. Null for the situations lists all five.
void Print_Materialsicherheitsbeiwerte(FILE* fp, int level, const Materialsicherheitsbeiwerte* b,
                                       int norm, int unused, const int* situations) {
    Print_Zav_Heading(fp, level, "Materialsicherheitsbeiwerte");
    Materialsicherheitsbeiwerte ref;
    Get_Materialsicherheitsbeiwerte(norm, unused, &ref);
    char namen[BEMESSUNGSSITUATIONEN][30] = {};
    double gc[BEMESSUNGSSITUATIONEN], gs[BEMESSUNGSSITUATIONEN];
    int mark_c[BEMESSUNGSSITUATIONEN], mark_s[BEMESSUNGSSITUATIONEN];
    int n = 0, breite = 0;
    // The rows are packed: i runs over the situations, n over the rows kept, so names, factors and
    // marks of one row share the same n.
    for (int i = 0; i < BEMESSUNGSSITUATIONEN; ++i) {
        if (situations && !situations[i]) continue;
        // Copies the name out of the static buffer before the next round overwrites it, cut to 29
        // characters plus the terminator.
        std::snprintf(namen[n], sizeof namen[n], "%.*s", static_cast<int>(sizeof namen[n]) - 1,
                      Get_Bemessungssituation_Name(i));
        breite = std::max(breite, static_cast<int>(std::strlen(namen[n])));
        gc[n] = b->gamma_c[i];
        gs[n] = b->gamma_s[i];
        mark_c[n] = Differs_Rounded(b->gamma_c[i], ref.gamma_c[i], 2) ? 1 : 0;
        mark_s[n] = Differs_Rounded(b->gamma_s[i], ref.gamma_s[i], 2) ? 1 : 0;
        ++n;
    }
    ZavTabelleSpalte* spalten = nullptr;
    Alloc_ZavTabelle_Spalten(3, &spalten);
    if (!spalten) return;
    std::strcpy(spalten[0].header, "Bemessungssit.");
    std::strcpy(spalten[0].type, "TXT");
    spalten[0].width = breite + 1;
    // For the text column this takes the size of one name entry, 30 bytes, not a number of
    // decimals; it must follow the declaration of namen.
    spalten[0].decimals = sizeof namen[0];
    spalten[0].data = namen;
    const double* daten[2] = {gc, gs};
    const int* marks[2] = {mark_c, mark_s};
    const char* const kopf[2] = {"\xC0\xCE\\c\xCEr", "\xC0\xCE\\s\xCEr"};
    for (int k = 0; k < 2; ++k) {
        ZavTabelleSpalte& s = spalten[k + 1];
        std::strcpy(s.header, kopf[k]);
        std::strcpy(s.type, "-");
        s.width = 6;
        s.decimals = 2;
        // The columns point to the local arrays and do not own them, so the table has to be
        // printed before this function returns.
        s.data = daten[k];
        s.bold_rows = marks[k];
    }
    ZavTabelle(fp, 3, n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Alloc_ZavTabelle_Spalten(0, &spalten);
}
