// The verdicts of the bridge proofs on one element (rectangle 80 x 120 cm with a tendon layer,
// every proof switched on): rows whose values are no finite numbers through every proof code of
// the three code families, and the summary and each block judging by the same numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/listing/br_eingabe.h"
#include "bridge/listing/br_nwzeilen.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "itools/geo_clip.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Every proof of both option blocks on; requirement class C (crack width 353, decompression
// 373), B 35 and BSt 500 S for DIN 4227.
MaterialNachweisOptionen Alle_Nachweise()
{
    MaterialNachweisOptionen o = ElementLauf::Freie_Materialien();
    o.vorspanngrad = 1;
    o.zulSpannungen = o.rissbreite4227 = o.bruchsicherheit = 1;
    o.hauptspannungGebrauch = o.hauptspannungBruch = 1;
    o.betonsorte4227 = o.betonstahl4227 = 2;
    o.buegelneigung4227 = 90.0;
    o.kategorie = 3;
    o.dekompression = o.rissbreite = o.biegungLaengskraft = o.mindestbewehrung = 1;
    o.kcArt = 1;
    o.kzt = 0.4;
    for (int32_t& s : o.biegungSituationen) s = 1;
    o.querkraftTorsion = 1;
    for (int32_t& s : o.querkraftSituationen) s = 1;
    o.buegelneigung = 90.0;
    o.druckstrebenneigung = 40.0;
    o.hebelarmFaktor = 0.9;
    o.robustheit = 1;
    o.randStahlspannungen = 1;
    o.ermuedung = 1;
    return o;
}

// The element with every proof on, its requirement class, its tendon layer (the strand modulus as
// given) and the stored stress state of the serviceability proofs: uncracked, no tension.
struct Alle_Lauf : ElementLauf {
    explicit Alle_Lauf(double e_modul = 195000.0, int kategorie = 3, int shape = QUERSCHNITT_RECHTECK,
                       double hebel = 0.9, bool zustand_gespeichert = true)
        : ElementLauf(shape)
    {
        // The ring's layer within its wall, 10 cm below the outer edge of D = 80 cm; any other
        // shape's at (40, 100), or 20 cm above the soffit on the middle of a shape without it.
        double y = 40.0, z = 100.0;
        const BrueckenQuerschnitt& q = bibs[shape]->q;
        if (shape != QUERSCHNITT_KREISRING &&
            Classify_Point_In_Polygon(q.anzPunkte, q.konturY, q.konturZ, y, z) == 0) {
            const auto ys = std::minmax_element(q.konturY, q.konturY + q.anzPunkte);
            y = (*ys.first + *ys.second) / 2.0;
            z = *std::max_element(q.konturZ, q.konturZ + q.anzPunkte) - 20.0;
        }
        ElementLauf::Spannglied(y, z, 1, e_modul, 1, 0.0, shape == QUERSCHNITT_KREISRING ? 10.0 : 0.0);
        MaterialNachweisOptionen o = Alle_Nachweise();
        o.kategorie = kategorie;
        o.hebelarmArt = 2;
        o.hebelarmFaktor = hebel;
        Write_Test_Brd1(0, o);
        RandspannungsErgebnis zustand = {};
        zustand.state = zustand.tension = 1;
        if (zustand_gespeichert) {
            Write_Br350_Record(&zustand, Get_Absolute_Element_Index(0));
            Write_Br550_Record(&zustand, Get_Absolute_Element_Index(0));
        }
        Reset_Bruecke_Element_Nachweis();
        Reset_Bruecke_Nicht_Gefuehrt();
    }
};

// The corner stresses of row i: the top corners 1, 2 and the bottom corners 3, 4.
void Ecken(Rows& r, int i, double oben, double unten)
{
    const double ecken[4] = {oben, oben, unten, unten};
    for (int k = 0; k < 4; ++k) r.werte[(size_t)i][ZEILE_SIGMA1 + k] = ecken[k];
}

// The lines of a listing block inside its verdict parts (each opened by " 0 0 -1 -1"), or outside
// them (the tables).
std::vector<std::string> Teilzeilen(const std::string& text, bool urteile)
{
    std::vector<std::string> zeilen;
    bool urteil = false;
    size_t a = 0;
    for (size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) {
        const std::string z = text.substr(a, e - a);
        if (z == " 0 0 -1 -1") urteil = true;
        else if (z == "#END_OF_TEXT") urteil = false;
        else if (urteil == urteile) zeilen.push_back(z);
    }
    return zeilen;
}

std::vector<std::string> Urteilszeilen(const std::string& text) { return Teilzeilen(text, true); }

// Every proof code of the three families with a requirement class that admits it (A 1, B 2,
// C 3, E 5).
struct Code {
    int code, kategorie;
};
const Code kCodes[] = {
    {301, 3}, {311, 3}, {316, 3}, {317, 3}, {321, 3}, {322, 3}, {323, 3}, {324, 3},  // DIN 4227
    {331, 3}, {332, 3}, {333, 3}, {336, 3}, {337, 3}, {338, 3}, {341, 3}, {342, 3},  // DIN FB 102
    {343, 3}, {350, 3}, {351, 1}, {352, 2}, {353, 3}, {355, 5}, {360, 3}, {361, 3},
    {362, 3}, {364, 3}, {371, 1}, {372, 2}, {373, 3}, {380, 3},
    {531, 3}, {532, 3}, {533, 3}, {536, 3}, {537, 3}, {538, 3}, {541, 3}, {542, 3},  // EC 2
    {543, 3}, {550, 3}, {551, 3}, {561, 3}, {562, 3}, {564, 3}, {571, 3}, {572, 3}};

// The proofs whose rule reads the shear force: shear and torsion (DIN 4227 by principal
// stresses), the principal tensile stresses of DIN FB 102 (380) and fatigue (342, 343, 542, 543).
bool Liest_Querkraft(int code)
{
    for (int c : {316, 317, 336, 337, 338, 342, 343, 380, 536, 537, 538, 542, 543})
        if (c == code) return true;
    return false;
}

// The verdict that a row whose values are no finite numbers leaves in the block and the
// element's summary: the row fails, the verdict names it, the proof is noted as not proven and
// no record's start value (±1e9, ±1e20, ±1e30) is listed; with `alle`, no verdict of the block
// passes.
void Erwarte_Nicht_Endlich(int code, const Rows& r, size_t zeile, const std::string& text, bool alle)
{
    EXPECT_EQ(-1.0, r.v[zeile][0]);
    EXPECT_NE(std::string::npos, text.find("Nachweis nicht erfüllt: Werte, die keine endlichen Zahlen sind, in "))
        << text;
    int nummer = -1;
    const char* name = nullptr;
    const char* grund = nullptr;
    ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, &nummer, &name, &grund));
    EXPECT_EQ("Nachweistyp " + std::to_string(code), std::string(name));
    EXPECT_EQ("nicht erfüllt: Werte, die keine endlichen Zahlen sind", std::string(grund));
    for (const std::string& z : Urteilszeilen(text)) {
        if (alle && z.find("erfüllt") != std::string::npos) {
            EXPECT_NE(std::string::npos, z.find("nicht erfüllt")) << z;
        }
    }
    EXPECT_EQ(std::string::npos, text.find("1000000000")) << text;
}

TEST(NichtEndlich, EveryProofFailsTheRowAndListsNoStartValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double keine : {nan, inf}) {
        for (const Code& c : kCodes) {
            Alle_Lauf e(195000.0, c.kategorie);
            Detailliste liste;
            Proof p(c.code, 1, 1);
            Rows r;
            // A collective with forces and corner stresses every rule reads, then one whose
            // values are all no finite numbers.
            r.Row(-1, -500.0, 300.0);
            r.Row(-1, keine, keine);
            for (int k = ZEILE_N; k < ZEILE_WERTE; ++k) r.werte[1][k] = keine;
            r.werte[0][ZEILE_QZ] = 200.0;
            r.werte[0][ZEILE_T] = 10.0;
            Ecken(r, 0, -2.0, -0.5);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            SCOPED_TRACE(std::to_string(c.code) + (std::isnan(keine) ? " nan" : " inf"));
            Erwarte_Nicht_Endlich(c.code, r, 1, liste.Text(), true);
        }
    }
}

// One value of an otherwise finite row: a normal force that is no number (and with it the corner
// stresses computed from it) fails the row of every proof; an infinite shear force fails the row
// of the proofs that read it, and every verdict of the shear and torsion proofs, while the
// others judge the row by its finite values. Verdicts of a failed row's block that rest only on
// finite values (the principal compression of DIN 4227 from τ, the fatigue of the longitudinal
// steel under an infinite shear force) may pass beside the failure line.
TEST(NichtEndlich, OneValueOfTheRowThatIsNoFiniteNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Code& c : kCodes) {
        for (bool querkraft : {false, true}) {
            Alle_Lauf e(195000.0, c.kategorie);
            Detailliste liste;
            Proof p(c.code, 1, 1);
            Rows r;
            r.Row(-1, -500.0, 300.0);
            r.werte[0][ZEILE_QZ] = 200.0;
            r.werte[0][ZEILE_T] = 10.0;
            Ecken(r, 0, -2.0, -0.5);
            r.Row(-1, querkraft ? -500.0 : nan, 300.0);
            r.werte[1][ZEILE_QZ] = querkraft ? inf : 200.0;
            r.werte[1][ZEILE_T] = 10.0;
            if (querkraft) Ecken(r, 1, -2.0, -0.5);
            else Ecken(r, 1, nan, nan);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            const std::string text = liste.Text();
            SCOPED_TRACE(std::to_string(c.code) + (querkraft ? " Qz inf" : " N nan"));
            if (!querkraft || Liest_Querkraft(c.code)) {
                const bool schub = querkraft && c.code % 100 != 42 && c.code % 100 != 43;
                Erwarte_Nicht_Endlich(c.code, r, 1, text, schub);
            } else {
                EXPECT_EQ(0, Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, nullptr, nullptr, nullptr));
                EXPECT_EQ(std::string::npos, text.find("keine endlichen Zahlen")) << text;
                EXPECT_EQ(r.v[0][0], r.v[1][0]) << "the same finite values as the first row";
            }
        }
    }
}

TEST(NichtEndlich, StrandModulusThatIsNoNumberFailsTheTendonProofs)
{
    // Finite forces and corner stresses, but the tendon layer's modulus is no number: the steel
    // stresses of the tendons are none, so the proofs that read them fail their rows.
    for (int code : {342, 364, 542, 564}) {
        Alle_Lauf e(std::numeric_limits<double>::quiet_NaN());
        Detailliste liste;
        Proof p(code, 1, 1);
        Rows r;
        r.Row(-1, -500.0, 300.0);
        Ecken(r, 0, -2.0, -0.5);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const std::string text = liste.Text();
        EXPECT_EQ(-1.0, r.v[0][0]) << code;
        EXPECT_NE(std::string::npos, text.find("Nachweis nicht erfüllt: Werte, die keine endlichen Zahlen sind"))
            << code << text;
        EXPECT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, nullptr, nullptr, nullptr))
            << code;
    }
}

// The element's summary of one row's value vector: "U = x" or "nicht ermittelbar".
std::string Zusammenfassung(NachweisDaten* nd, const double* v)
{
    double slots[17] = {};
    Update_Bruecke_Ausnutzung(0, nd, 0, v, slots, nullptr, nullptr);
    Listing l;
    Print_Bruecke_Zusammenfassung(0, 0x40, slots, nullptr);
    return l.Text();
}

// A line without the listing's markup (the markup byte and the code after it).
std::string Ohne_Markup(const std::string& z)
{
    std::string t;
    for (size_t i = 0; i < z.size(); ++i) {
        if (z[i] == '\xCE') {
            ++i;
            continue;
        }
        t += z[i];
    }
    return t;
}

bool Zahlbeginn(const std::string& t, size_t i)
{
    return i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) ||
                            ((t[i] == '-' || t[i] == '+') && i + 1 < t.size() &&
                             std::isdigit(static_cast<unsigned char>(t[i + 1]))));
}

// A number standing alone: at the start or after a blank, '=', '|' or '('.
bool Allein(const std::string& t, size_t i)
{
    return i == 0 || t[i - 1] == ' ' || t[i - 1] == '=' || t[i - 1] == '|' || t[i - 1] == '(';
}

// The ratios of the relations a line prints ("a <= b", "a > b", "a >= b", "a < b" between numbers
// standing alone): acting over resisting for "at most" (a limit of 0: 1 + a above it),
// resisting over acting for "at least" (both negative: a / b).
std::vector<double> Quoten(const std::string& zeile)
{
    const std::string t = Ohne_Markup(zeile);
    std::vector<double> q;
    std::vector<std::pair<size_t, double>> zahlen;
    for (size_t i = 0; i < t.size(); ++i)
        if (Zahlbeginn(t, i) && Allein(t, i)) {
            char* ende = nullptr;
            const double x = std::strtod(t.c_str() + i, &ende);
            zahlen.push_back({i, x});
            i = (size_t)(ende - t.c_str());
        }
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        const bool hoechstens = c == BR_KLEINER_GLEICH[0] || c == '>';
        const bool mindestens = c == BR_GROESSER_GLEICH[0] || c == '<';
        if (!hoechstens && !mindestens) continue;
        const std::pair<size_t, double>* vor = nullptr;
        const std::pair<size_t, double>* nach = nullptr;
        for (const auto& z : zahlen) {
            if (z.first < i) vor = &z;
            if (z.first > i && !nach) nach = &z;
        }
        if (!vor || !nach) continue;
        const double a = vor->second, b = nach->second;
        if (hoechstens) q.push_back(b > 0.0 ? a / b : b == 0.0 && a > 0.0 ? 1.0 + a : 0.0);
        else q.push_back(b < 0.0 ? a / b : b > 0.0 && a > 0.0 ? b / a : 0.0);
    }
    return q;
}

// The lines of the table parts of a listing block (outside its verdict parts).
std::vector<std::string> Tabellenzeilen(const std::string& text) { return Teilzeilen(text, false); }

// The proofs whose verdict follows the places of their table rows.
bool Je_Ort(int code)
{
    for (int c : {311, 341, 351, 352, 353, 355, 541, 551})
        if (c == code) return true;
    return false;
}

// A row's corner stresses and forces at a level s: N = -1000 s kN, M_y = 600 s kNm,
// Q_z = 400 s kN, T = 40 s kNm, corner stresses N/A -+ M/W of the gross rectangle 80 x 120 cm
// (A = 0.96 m², W = 0.8 x 1.2² / 6 = 0.192 m³), MN/m².
void Zeile_Der_Stufe(Rows& r, double s)
{
    const double N = -1000.0 * s, My = 600.0 * s;
    r.Row(-1, N, My);
    r.werte[0][ZEILE_QZ] = 400.0 * s;
    r.werte[0][ZEILE_T] = 40.0 * s;
    Ecken(r, 0, (N / 0.96 - My / 0.192) * 0.001, (N / 0.96 + My / 0.192) * 0.001);
}

// A light row at level 0.3 and an overloaded second row, N = 200 000 kN and M_y = 100 000 kNm
// on the same rectangle: corner stresses N/A -+ M/W = 208.33 -+ 520.83 MN/m².
const double UeberlastN = 200000.0, UeberlastMy = 100000.0;
void Leichte_Und_Ueberlastete_Zeile(Rows& r)
{
    Zeile_Der_Stufe(r, 0.3);
    r.Row(-1, UeberlastN, UeberlastMy);
    Ecken(r, 1, (UeberlastN / 0.96 - UeberlastMy / 0.192) * 0.001, (UeberlastN / 0.96 + UeberlastMy / 0.192) * 0.001);
}

TEST(Urteile, SummaryUtilisationIsTheLargestRatioOfTheBlock)
{
    // Every proof code of the three families at a light and a heavy level, on the rectangle, the
    // T-beam and the I-section. The summary's U is at least every ratio the block's verdicts
    // print (within the digits they print), and exceeds 1
    // (or is not determinable) exactly when a verdict says "nicht erfüllt". The stress states 350
    // and 550 only classify.
    int fehlschlaege = 0, faelle = 0, quoten = 0;
    for (int form : {QUERSCHNITT_RECHTECK, QUERSCHNITT_PLATTENBALKEN, QUERSCHNITT_DOPPELT})
    for (const Code& c : kCodes)
        for (double s : {0.3, 3.0}) {
            const int code = c.code;
            if (code == 350 || code == 550) continue;
            Alle_Lauf e(195000.0, c.kategorie, form);
            Detailliste liste;
            Proof p(code, 1, 1);
            Rows r;
            Zeile_Der_Stufe(r, s);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            const std::string text = liste.Text();
            SCOPED_TRACE(std::to_string(code) + " s = " + std::to_string(s) + " form " + std::to_string(form));
            bool nicht = false;
            double groesste = 0.0;
            int n = 0;
            for (const std::string& z : Urteilszeilen(text)) {
                nicht = nicht || z.find("nicht erf") != std::string::npos;
                if (z.find("entfällt") != std::string::npos) continue;  // no compression to check
                // DIN 4227 12.3: the principal tensile limits decide whether shear reinforcement is
                // designed; the block's utilisation is that of the upper limit.
                if (z.find("Grenzen ohne Nachweis der Schubbewehrung") != std::string::npos) continue;
                for (double q : Quoten(z)) groesste = std::max(groesste, q), ++n;
            }
            // The reinforcement and crack-width checks print their ratio per place in the
            // table: the last relation of a row (required against provided, w_k against its
            // limit).
            if (Je_Ort(code))
                for (const std::string& z : Tabellenzeilen(text)) {
                    const std::vector<double> q = Quoten(z);
                    if (!q.empty()) groesste = std::max(groesste, q.back()), ++n;
                }
            const double U = r.v[0][0];
            const std::string summe = Zusammenfassung(p.nd, r.v[0].data());
            const bool unbestimmt = summe.find("Ausnutzung nicht ermittelbar") != std::string::npos;
            EXPECT_EQ(nicht, unbestimmt || U > 1.0) << "U = " << U << "\n" << summe << text;
            if (!unbestimmt) {
                // The printed numbers are rounded (two decimals, limits one): their ratio may
                // exceed the one of the values by a little.
                EXPECT_GE(U + 0.005 + 0.01 * groesste, groesste) << summe << text;
                if (!nicht) {
                    EXPECT_LE(U, 1.0) << summe << text;
                }
            }
            fehlschlaege += nicht;
            quoten += n;
            ++faelle;
        }
    // Both outcomes occur among the cases, and the blocks print ratios.
    EXPECT_GT(fehlschlaege, 0);
    EXPECT_LT(fehlschlaege, faelle);
    EXPECT_GT(quoten, faelle);
}

TEST(Urteile, RowBeyondTheLoadCapacityFailsTheVerdictAndGivesUAboveOne)
{
    // Every proof code of the three families on the rectangle, the T-beam and the I-section, in
    // the cracked state (the stored stress state 2, tension): a light row and one no section of
    // them carries, a tension of N = 200 000 kN with M_y = 100 000 kNm (the 1.5 cm² x 2 strands
    // and the bars give a few MN at most). Wherever a row of the block is written "Traglast
    // überschritten", no verdict of the block passes, the row's utilisation and the element's U
    // exceed 1 and the summary says so ("U > 1", the check "Traglast überschritten").
    std::vector<int> codes;
    for (int form : {QUERSCHNITT_RECHTECK, QUERSCHNITT_PLATTENBALKEN, QUERSCHNITT_DOPPELT})
        for (const Code& c : kCodes) {
            Alle_Lauf e(195000.0, c.kategorie, form);
            RandspannungsErgebnis zustand = {};
            zustand.state = zustand.tension = 2;
            Write_Br350_Record(&zustand, Get_Absolute_Element_Index(0));
            Write_Br550_Record(&zustand, Get_Absolute_Element_Index(0));
            Detailliste liste;
            Proof p(c.code, 1, 1);
            Rows r;
            Leichte_Und_Ueberlastete_Zeile(r);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            const std::string text = liste.Text();
            bool traglast = false;
            for (const std::string& z : Tabellenzeilen(text))
                traglast = traglast || z.find("Traglast") != std::string::npos;
            // The fatigue proofs name the failed cracked state in their verdict part.
            traglast = traglast || text.find("äußere Last nicht aufnehmbar") != std::string::npos;
            if (!traglast) continue;
            SCOPED_TRACE(std::to_string(c.code) + " form " + std::to_string(form));
            codes.push_back(c.code);
            bool nicht = false;
            for (const std::string& z : Urteilszeilen(text)) {
                // The minimum reinforcement beside the crack width judges a table of its own.
                if (z.find("Mindestbewehrung") != std::string::npos) continue;
                if (z.find("erfüllt") != std::string::npos) {
                    EXPECT_NE(std::string::npos, z.find("nicht erfüllt")) << z << "\n" << text;
                }
                nicht = nicht || z.find("nicht erfüllt") != std::string::npos;
            }
            EXPECT_TRUE(nicht) << text;
            EXPECT_GT(r.v[1][0], 1.0);
            double slots[17] = {};
            for (int i : {0, 1}) Update_Bruecke_Ausnutzung(i, p.nd, 0, r.v[(size_t)i].data(), slots, nullptr, nullptr);
            EXPECT_GT(slots[AUSNUTZUNG_U], 1.0);
            Listing l;
            Print_Bruecke_Zusammenfassung(0, 0x40, slots, nullptr);
            EXPECT_NE(std::string::npos, l.Text().find("max. Ausnutzung:  U > 1  (")) << l.Text();
            EXPECT_NE(std::string::npos, l.Text().find("Traglast überschritten)")) << l.Text();
        }
    // Every proof code whose rows can fail so meets such a row, on each of the three shapes:
    // bending, crack width, permissible stresses, tendon stresses and fatigue of every family.
    // Robustness (341, 541): a mid-edge stress above 100 MN/m² is beyond the load capacity.
    for (int c : {301, 331, 332, 333, 341, 342, 343, 351, 352, 353, 355, 360, 361, 362, 364, 531,
                  532, 533, 541, 542, 543, 551, 561, 562, 564})
        EXPECT_EQ(3, std::count(codes.begin(), codes.end(), c)) << c;
}

// A proof switched off in the member's proof options keeps its head and tables and says so in
// place of a verdict, in every family: DIN 4227 (ultimate bending, crack proof, principal stresses
// in service and at failure, the stresses of Table 9), DIN FB 102 and Eurocode 2 (bending, shear
// and torsion, robustness, fatigue, the stress proofs, decompression, principal tensile
// stresses), with a stress state stored or not. The crack proof names each part switched off, by its own
// option or by the member's options, and concludes on the other part; with both off it is
// switched off.
TEST(Abgewaehlt, SwitchedOffProofSaysSoInsteadOfEndingSilently)
{
    struct Fall {
        int code;
        int32_t MaterialNachweisOptionen::*schalter;
    };
    const Fall faelle[] = {
        {301, &MaterialNachweisOptionen::bruchsicherheit},     {311, &MaterialNachweisOptionen::rissbreite4227},
        {316, &MaterialNachweisOptionen::hauptspannungGebrauch}, {317, &MaterialNachweisOptionen::hauptspannungBruch},
        {321, &MaterialNachweisOptionen::zulSpannungen},       {324, &MaterialNachweisOptionen::zulSpannungen},
        {331, &MaterialNachweisOptionen::biegungLaengskraft},  {336, &MaterialNachweisOptionen::querkraftTorsion},
        {341, &MaterialNachweisOptionen::robustheit},          {342, &MaterialNachweisOptionen::ermuedung},
        {343, &MaterialNachweisOptionen::ermuedung},           {531, &MaterialNachweisOptionen::biegungLaengskraft},
        {537, &MaterialNachweisOptionen::querkraftTorsion},    {541, &MaterialNachweisOptionen::robustheit},
        {543, &MaterialNachweisOptionen::ermuedung},
        // The stresses of the construction stage, the rare and the quasi-permanent combination,
        // the tendon stresses and the principal tensile stresses by "Rand- und Stahlspannungen",
        // the decompression proofs by "Dekompression".
        {360, &MaterialNachweisOptionen::randStahlspannungen}, {361, &MaterialNachweisOptionen::randStahlspannungen},
        {362, &MaterialNachweisOptionen::randStahlspannungen}, {364, &MaterialNachweisOptionen::randStahlspannungen},
        {380, &MaterialNachweisOptionen::randStahlspannungen}, {561, &MaterialNachweisOptionen::randStahlspannungen},
        {562, &MaterialNachweisOptionen::randStahlspannungen}, {564, &MaterialNachweisOptionen::randStahlspannungen},
        {373, &MaterialNachweisOptionen::dekompression},       {571, &MaterialNachweisOptionen::dekompression},
        {572, &MaterialNachweisOptionen::dekompression},
    };
    const std::string aus = " Nachweis in den Nachweisoptionen (Material auswählen) abgewählt\n";
    for (const Fall& f : faelle)
    for (bool zustand : {true, false}) {
        SCOPED_TRACE(std::to_string(f.code) + (zustand ? " with" : " without") + " a stress state");
        Alle_Lauf e(195000.0, 3, QUERSCHNITT_RECHTECK, 0.9, zustand);
        MaterialNachweisOptionen o = Alle_Nachweise();
        o.hebelarmArt = 2;
        o.hebelarmFaktor = 0.9;
        o.*f.schalter = 0;
        Write_Test_Brd1(0, o);
        Detailliste liste;
        Proof p(f.code, 1, 1);
        Rows r;
        Zeile_Der_Stufe(r, 0.3);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const std::string text = liste.Text();
        EXPECT_NE(std::string::npos, text.find(" 0 0 -1 -1\n" + aus + "#END_OF_TEXT\n")) << text;
        for (const std::string& z : Urteilszeilen(text)) EXPECT_EQ(std::string::npos, z.find("erfüllt")) << z;
    }
    // The crack proof of class C: a part switched off by the proof's option (p0, p1) or by the
    // member's options (mindestbewehrung, rissbreite).
    const struct {
        int p0, p1, mindest, breite;
        const char* mindest_aus;
        const char* breite_aus;
    } riss[] = {
        {0, 1, 1, 1, "in den Optionen des Nachweises", nullptr},
        {1, 0, 1, 1, nullptr, "in den Optionen des Nachweises"},
        {1, 1, 0, 1, "in den Nachweisoptionen (Material auswählen)", nullptr},
        {1, 1, 0, 0, "in den Nachweisoptionen (Material auswählen)", "in den Nachweisoptionen (Material auswählen)"},
    };
    for (const auto& c : riss) {
        SCOPED_TRACE(std::to_string(c.p0) + std::to_string(c.p1) + std::to_string(c.mindest) + std::to_string(c.breite));
        Alle_Lauf e;
        MaterialNachweisOptionen o = Alle_Nachweise();
        o.mindestbewehrung = c.mindest;
        o.rissbreite = c.breite;
        Write_Test_Brd1(0, o);
        Detailliste liste;
        Proof p(353, c.p0, c.p1);
        Rows r;
        Zeile_Der_Stufe(r, 0.3);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const std::string text = liste.Text();
        const std::string m = std::string(" Mindestbewehrung zur Beschränkung der Rissbreite ") + (c.mindest_aus ? c.mindest_aus : "") + " abgewählt\n";
        const std::string w = std::string(" Nachweis der Rissbreite ") + (c.breite_aus ? c.breite_aus : "") + " abgewählt\n";
        EXPECT_EQ(c.mindest_aus != nullptr, text.find(m) != std::string::npos) << text;
        EXPECT_EQ(c.breite_aus != nullptr, text.find(w) != std::string::npos) << text;
        bool urteil = false;
        for (const std::string& z : Urteilszeilen(text)) urteil = urteil || z.find("erfüllt") != std::string::npos;
        // A part left on concludes; none, none.
        EXPECT_EQ(!(c.mindest_aus && c.breite_aus), urteil) << text;
    }
}

TEST(Urteile, OverloadedRowOfTheDin4227ConcreteStressesGivesItsRatio)
{
    // Full prestressing: the tension checks of codes 321-323 are against rows 27-29 of
    // DIN 4227-1 Tab. 9 (no tension, limit 0.0). The row N = 200 000 kN, M_y = 100 000 kNm on the
    // rectangle 80 x 120 cm: bottom corners N/A + M/W = 208.33 + 520.83 = 729.17 MN/m². Its
    // relation "sigma_e,max = 729.17 > 0.0" fails with the ratio of a limit 0, 1 + sigma =
    // 730.17; the compression checks print less (|-312.50| / 15.0 = 20.8, row 4). U is that
    // ratio, not a measure that grows as 1.2^sigma (about 1e57).
    for (int code : {321, 322, 323}) {
        SCOPED_TRACE(code);
        Alle_Lauf e;
        Detailliste liste;
        Proof p(code, 1, 1);
        Rows r;
        Leichte_Und_Ueberlastete_Zeile(r);
        const double N = UeberlastN, My = UeberlastMy;
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const std::string text = liste.Text();
        EXPECT_NE(std::string::npos, text.find("729.17  >   0.0 ")) << text;
        const double sigma = (N / 0.96 + My / 0.192) * 0.001;
        EXPECT_NEAR(1.0 + sigma, r.v[1][0], 0.01) << text;
        double slots[17] = {};
        for (int i : {0, 1}) Update_Bruecke_Ausnutzung(i, p.nd, 0, r.v[(size_t)i].data(), slots, nullptr, nullptr);
        EXPECT_NEAR(1.0 + sigma, slots[AUSNUTZUNG_U], 0.01);
    }
}

// The shear and torsion codes: their V_Rd,max and T_Rd,max come only from rows with a force.
bool Schubcode(int code) { return code % 100 >= 36 && code % 100 <= 38; }


// Ducts of 2 · 5000 cm² in the 80 × 120 cm rectangle (9600 cm²) leave a net section of
// 9600 − 10 000 = −400 cm² (−0.0400 m²): every proof of the element stops with the section
// named, and no row gets a result.
TEST(NichtGefuehrt, NetSectionWithoutAreaStopsTheElement)
{
    for (int code : {321, 341, 541}) {
        Alle_Lauf e;
        ElementLauf::Spannglied(40.0, 100.0, 1, 195000.0, 2, 5000.0);
        Detailliste liste;
        Proof p(code, 1, 1);
        Rows r;
        r.Row(-1, -500.0, 300.0);
        Ecken(r, 0, -2.0, -0.5);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(BRUECKE_NICHT_GEFUEHRT, r.v[0][0]) << code;
        const char* grund = nullptr;
        ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, nullptr, nullptr, &grund)) << code;
        EXPECT_NE(std::string::npos, std::string(grund).find("Nettoquerschnitt (Vollquerschnitt) mit A = -0.0400"))
            << code << " " << grund;
    }
}

// C100/115 (grade 19) lies beyond EN 1992-1-1 Table 3.1, which ends at C90/105; the German annex
// adds its row (DIN EN 1992-1-1/NA Table 3.1), DIN 1045-1 Table 9 has it. Under the recommended
// values every Eurocode proof of the element stops and names the grade; under the German annex
// and under DIN FB 102 it is computed, as C90/105 is everywhere.
TEST(NichtGefuehrt, GradeBeyondTheEurocodeTableUnderTheRecommendedValues)
{
    NadEC2Parameter* nad = Get_NAD_EC2();
    const int32_t basis = nad->Basis;
    const struct {
        int sorte, basis, code;
        bool gestoppt;
    } faelle[] = {{19, 0, 531, true}, {19, 0, 541, true}, {19, 0, 536, true}, {19, 1, 531, false},
                  {19, 1, 541, false}, {19, 0, 331, false}, {19, 0, 341, false}, {18, 0, 531, false},
                  {18, 0, 541, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + " grade " + std::to_string(f.sorte) + " basis " + std::to_string(f.basis));
        nad->Basis = f.basis;
        Alle_Lauf e;
        MaterialNachweisOptionen o = Alle_Nachweise();
        o.hebelarmArt = 2;
        o.hebelarmFaktor = 0.9;
        o.betonSorte = f.sorte;
        Write_Test_Brd1(0, o);
        Detailliste liste;
        Proof p(f.code, 1, 1);
        Rows r;
        Zeile_Der_Stufe(r, 0.3);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const char* grund = nullptr;
        const int nicht = Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, nullptr, nullptr, &grund);
        EXPECT_EQ(f.gestoppt ? 1 : 0, nicht);
        EXPECT_EQ(f.gestoppt, r.v[0][0] == BRUECKE_NICHT_GEFUEHRT) << r.v[0][0];
        if (f.gestoppt && nicht) {
            EXPECT_NE(std::string::npos, std::string(grund).find("C100/115 nach den empfohlenen Werten nicht definiert "
                                                                 "(EN 1992-1-1 Tabelle 3.1 bis C90/105"))
                << grund;
        }
    }
    nad->Basis = basis;
}

TEST(NichtGefuehrt, CreepCollectivesAreNoProofOfTheSummary)
{
    // The same net section of -0.0400 m²: the creep-producing collectives (398, 399) gather
    // loads and prove nothing, so the summary's list of proofs not proven holds only the proof.
    Alle_Lauf e;
    ElementLauf::Spannglied(40.0, 100.0, 1, 195000.0, 2, 5000.0);
    const int absolut = Get_Absolute_Element_Index(0);
    for (int code : {399, 398, 321}) {
        Detailliste liste;
        Proof p(code, 1, 1);
        Rows r;
        r.Row(-1, -500.0, 300.0);
        Ecken(r, 0, -2.0, -0.5);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        double slots[17] = {};
        Update_Bruecke_Ausnutzung(0, p.nd, 0, r.v[0].data(), slots, nullptr, nullptr);
        EXPECT_EQ(code == 321 ? 1 : 0, Get_Bruecke_Nicht_Gefuehrt(absolut, 0, nullptr, nullptr, nullptr)) << code;
    }
    const char* name = nullptr;
    ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(absolut, 0, nullptr, &name, nullptr));
    EXPECT_EQ("Nachweistyp 321", std::string(name));
}

// A ring's tendon layer is the circle at its depth h below the outer edge: inside the concrete
// only for 0 < h < (D - d) / 2, the wall (D 80: 40 cm; D 80 / d 40: 20 cm). A layer on the edge,
// beyond the centre or in the void is named and no proof of the element is made (it used to be
// moved onto the centre or the edge and computed).
TEST(NichtGefuehrt, RingTendonLayerOutsideTheWallStopsTheElement)
{
    const struct {
        double d_i, h;
        bool aussen;
    } faelle[] = {{0.0, 10.0, false}, {0.0, 72.0, true}, {0.0, 0.0, true}, {40.0, 15.0, false}, {40.0, 25.0, true}};
    for (const auto& f : faelle)
        for (int code : {321, 341, 541}) {
            Alle_Lauf e(195000.0, 3, QUERSCHNITT_KREISRING);
            e.bibs[QUERSCHNITT_KREISRING]->q.werte.innenDurchmesser = f.d_i;
            Calc_Querschnittswerte(&e.bibs[QUERSCHNITT_KREISRING]->q);
            e.Write_Files();
            ElementLauf::Spannglied(40.0, f.h, 1, 195000.0, 1, 0.0, f.h);
            Detailliste liste;
            Proof p(code, 1, 1);
            Rows r;
            r.Row(-1, -500.0, 300.0);
            Ecken(r, 0, -2.0, -0.5);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            const char* grund = nullptr;
            const int nicht = Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, nullptr, nullptr, &grund);
            SCOPED_TRACE(std::to_string(code) + " d_i = " + std::to_string(f.d_i) + " h = " + std::to_string(f.h));
            if (!f.aussen) {
                EXPECT_EQ(0, nicht);
                EXPECT_NE(BRUECKE_NICHT_GEFUEHRT, r.v[0][0]);
                continue;
            }
            EXPECT_EQ(BRUECKE_NICHT_GEFUEHRT, r.v[0][0]);
            ASSERT_EQ(1, nicht);
            char h[96];
            crt_snprintf(h, sizeof h, "Spannstahllage 1 (h = %.1lf cm) liegt außerhalb des Kreisrings (0 < h < %.1lf cm)",
                          f.h, (80.0 - f.d_i) / 2.0);
            EXPECT_NE(std::string::npos, std::string(grund).find(h)) << grund;
        }
}

// The summary lists a proof not made once: the element's stop names its reason, the engine then
// notes the same proof without one (its generic "der Nachweis konnte nicht geführt werden"
// used to follow as a second line); in either order the stated reason stays, and another proof
// or another element keeps its own line.
TEST(NichtGefuehrt, OneLinePerProofWithItsStatedReason)
{
    const std::string generisch = "der Nachweis konnte nicht geführt werden";
    const char* grund = "nicht geführt: Spannstahllage 1 (h = 283.0 cm) liegt außerhalb des Kreisrings";
    for (bool zuerst_generisch : {false, true}) {
        Reset_Bruecke_Nicht_Gefuehrt();
        if (zuerst_generisch) Note_Bruecke_Nicht_Gefuehrt(4, 1, "Randspannungen", nullptr);
        Note_Bruecke_Nicht_Gefuehrt(4, 1, "Randspannungen", grund);
        Note_Bruecke_Nicht_Gefuehrt(4, 1, "Randspannungen", nullptr);
        Note_Bruecke_Nicht_Gefuehrt(4, 1, "Randspannungen", "nicht erfüllt: Werte, die keine endlichen Zahlen sind");
        Note_Bruecke_Nicht_Gefuehrt(4, 2, "Biegebruch", nullptr);
        Note_Bruecke_Nicht_Gefuehrt(5, 1, "Randspannungen", nullptr);
        int nummer = 0;
        const char* name = nullptr;
        const char* g = nullptr;
        ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(4, 0, &nummer, &name, &g)) << zuerst_generisch;
        EXPECT_EQ(1, nummer);
        EXPECT_EQ(std::string(grund), g) << zuerst_generisch;
        ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(4, 1, &nummer, &name, &g));
        EXPECT_EQ(2, nummer);
        EXPECT_EQ(generisch, g);
        EXPECT_EQ(0, Get_Bruecke_Nicht_Gefuehrt(4, 2, nullptr, nullptr, nullptr)) << zuerst_generisch;
        ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(5, 0, nullptr, nullptr, &g));
        EXPECT_EQ(generisch, g);
        EXPECT_EQ(0, Get_Bruecke_Nicht_Gefuehrt(5, 1, nullptr, nullptr, nullptr));
    }
    Reset_Bruecke_Nicht_Gefuehrt();
}

TEST(OhneWerte, RecordsNoRowEnteredAreNeitherListedNorPassed)
{
    // Every proof code on every shape, with two members whose shear records no row enters:
    // a row without forces (V_Ed = 0 kN, T_Ed = 0 kNm: no row designs, so no V_Rd,max and
    // no T_Rd,max exist), and a lever-arm factor of -0 with Q_z = 200 kN, T = 10 kNm
    // (z = -0 x d = 0 cm, so V_Rd,max = 7.5 f_cd z b_w / (cot + tan) = 0 kN: no resistance).
    // No start value (1e9, 1e20, 1e21) is listed; the shear verdicts say that they have no
    // values and are not made, and so is the proof (its rows BRUECKE_NICHT_GEFUEHRT), and the
    // lever arm z = 0.9 d names no length that no row computed; the other proofs enter the row
    // without forces into every record.
    for (int shape = QUERSCHNITT_RECHTECK; shape <= QUERSCHNITT_KREISRING; ++shape)
        for (double hebel : {0.9, -0.0})
            for (const Code& c : kCodes) {
                Alle_Lauf e(195000.0, c.kategorie, shape, hebel);
                Detailliste liste;
                Proof p(c.code, 1, 1);
                Rows r;
                r.Row(-1, 0.0, 0.0);
                if (std::signbit(hebel)) {
                    r.werte[0][ZEILE_QZ] = 200.0;
                    r.werte[0][ZEILE_T] = 10.0;
                }
                Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
                const std::string text = liste.Text();
                SCOPED_TRACE(std::to_string(c.code) + " shape " + std::to_string(shape) +
                             (std::signbit(hebel) ? " z/d -0" : " no forces"));
                for (const char* start : {"1000000000", "100000000000000000000", "e+"})
                    EXPECT_EQ(std::string::npos, text.find(start)) << text;
                if (Schubcode(c.code)) {
                    EXPECT_EQ(BRUECKE_NICHT_GEFUEHRT, r.v[0][0]);
                    EXPECT_NE(std::string::npos, text.find("V\xCE\\red,max\xCEr\xCE" "b, V\xCE\\rd,max\xCEr\xCE" "b: keine Werte"))
                        << text;
                    if (!std::signbit(hebel)) {
                        EXPECT_NE(std::string::npos, text.find(" z = 0.90 d, ")) << text;
                    }
                    for (const std::string& z : Urteilszeilen(text))
                        if (z.find("keine Werte") != std::string::npos) {
                            EXPECT_NE(std::string::npos, z.find("nicht geführt")) << z;
                            EXPECT_EQ(std::string::npos, z.find("erfüllt")) << z;
                        }
                } else if (!std::signbit(hebel)) {
                    EXPECT_NE(BRUECKE_NICHT_GEFUEHRT, r.v[0][0]);
                    EXPECT_EQ(std::string::npos, text.find("keine Werte")) << text;
                }
            }
}

}  // namespace
