// The verdicts of the bridge proofs on one element (rectangle 80 x 120 cm with a tendon layer,
// every proof switched on): rows whose values are no finite numbers through every proof code of
// the three code families, and the summary and each block judging by the same numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "appextr_end.h"
#include "br_ergebnisse.h"
#include "br_nwzeilen.h"
#include "element_lauf.h"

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

// The element with every proof on, its tendon layer (the strand modulus as given) and the stored
// stress state of the serviceability proofs: uncracked, no tension.
struct Alle_Lauf : ElementLauf {
    explicit Alle_Lauf(double e_modul = 195000.0)
    {
        ElementLauf::Spannglied(40.0, 100.0, 1, e_modul);
        Write_Test_Brd1(0, Alle_Nachweise());
        RandspannungsErgebnis zustand = {};
        zustand.state = zustand.tension = 1;
        Write_Br350_Record(&zustand, Get_Absolute_Element_Index(0));
        Write_Br550_Record(&zustand, Get_Absolute_Element_Index(0));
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

// The lines of the verdict parts of a listing block (each opened by " 0 0 -1 -1").
std::vector<std::string> Urteilszeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    bool urteil = false;
    size_t a = 0;
    for (size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) {
        const std::string z = text.substr(a, e - a);
        if (z == " 0 0 -1 -1") urteil = true;
        else if (z == "#END_OF_TEXT") urteil = false;
        else if (urteil) zeilen.push_back(z);
    }
    return zeilen;
}

const int kCodes[] = {301, 311, 316, 317, 321, 322, 323, 324,                          // DIN 4227
                      331, 332, 333, 336, 337, 338, 341, 342, 343, 350, 353, 360, 361,  // DIN FB 102
                      362, 364, 373, 380,
                      531, 532, 533, 536, 537, 538, 541, 542, 543, 550, 551, 561, 562,  // EC 2
                      564, 571, 572};

TEST(NichtEndlich, EveryProofFailsTheRowAndListsNoStartValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double keine : {nan, inf}) {
        for (int code : kCodes) {
            Alle_Lauf e;
            Detailliste liste;
            Proof p(code, 1, 1);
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
            const std::string text = liste.Text();
            SCOPED_TRACE(std::to_string(code) + (std::isnan(keine) ? " nan" : " inf"));
            // The row fails: not determinable, named in the verdict, and the proof is noted as
            // not proven for the element's summary.
            EXPECT_EQ(-1.0, r.v[1][0]);
            EXPECT_NE(std::string::npos, text.find("Nachweis nicht erfüllt: Werte, die keine endlichen Zahlen sind, in "))
                << text;
            int nummer = -1;
            const char* name = nullptr;
            const char* grund = nullptr;
            ASSERT_EQ(1, Get_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(0), 0, &nummer, &name, &grund));
            EXPECT_EQ("Nachweistyp " + std::to_string(code), std::string(name));
            EXPECT_EQ("nicht erfüllt: Werte, die keine endlichen Zahlen sind", std::string(grund));
            // No verdict of the block passes, and no record's start value (±1e9, ±1e20) is listed.
            for (const std::string& zeile : Urteilszeilen(text))
                if (zeile.find("erfüllt") != std::string::npos)
                    EXPECT_NE(std::string::npos, zeile.find("nicht erfüllt")) << zeile;
            EXPECT_EQ(std::string::npos, text.find("1000000000")) << text;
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

TEST(Urteile, SummaryAndBlockJudgeByTheSameNumbers)
{
    // One collective at a light and a heavy level: N = -1000 s kN, M_y = 600 s kNm, Q_z = 400 s kN,
    // T = 40 s kNm with the corner stresses N/A -+ M/W of the gross rectangle (A = 0.96 m²,
    // W = 0.192 m³). The block's verdicts fail exactly when the summary's utilisation, as the
    // verdicts round it, exceeds 1 or is not determinable. Code 317 designs stirrups when its
    // principal tensile stresses fail: its utilisation is that of the principal compressive
    // stresses, the only verdict compared.
    const int codes[] = {301, 316, 317, 321, 322, 323, 324, 331, 336, 342, 343, 353, 360, 361,
                         362, 364, 373, 380, 531, 536, 542, 543, 551, 561, 562, 564, 571, 572};
    int fehlschlaege = 0, faelle = 0;
    for (int code : codes)
        for (double s : {0.3, 3.0}) {
            Alle_Lauf e;
            Detailliste liste;
            Proof p(code, 1, 1);
            Rows r;
            const double N = -1000.0 * s, My = 600.0 * s;
            r.Row(-1, N, My);
            r.werte[0][ZEILE_QZ] = 400.0 * s;
            r.werte[0][ZEILE_T] = 40.0 * s;
            Ecken(r, 0, (N / 0.96 - My / 0.192) * 0.001, (N / 0.96 + My / 0.192) * 0.001);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            const std::string text = liste.Text();
            SCOPED_TRACE(std::to_string(code) + " s = " + std::to_string(s));
            bool block = false;
            for (const std::string& z : Urteilszeilen(text)) {
                if (code == 317 && z.find("Hauptzug") != std::string::npos) continue;
                block = block || z.find("nicht erf") != std::string::npos ||
                        z.find("nicht ermittelbar") != std::string::npos;
            }
            const std::string summe = Zusammenfassung(p.nd, r.v[0].data());
            const bool zusammenfassung = summe.find("Ausnutzung nicht ermittelbar") != std::string::npos ||
                                         Br_Gedruckt(r.v[0][0], 2) > 1.0;
            EXPECT_EQ(block, zusammenfassung) << summe << text;
            fehlschlaege += block;
            ++faelle;
        }
    // Both outcomes occur among the cases.
    EXPECT_GT(fehlschlaege, 0);
    EXPECT_LT(fehlschlaege, faelle);
}

}  // namespace

