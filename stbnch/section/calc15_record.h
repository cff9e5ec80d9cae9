// The record of one uniaxial design case of the reinforced-concrete engine (Calc15Record): the
// section, the reinforcement net of plate, membrane and shell elements, the material set, the
// internal forces, the switches and values of every proof, the derived inputs the entry completes
// and the results of the core; its force records, element records and result records; the
// initialisation, the reset between cases and the (re)allocation of its arrays on the tracked heap
// (source name "calc_15"). Units: section dimensions cm, concrete area m², given reinforcement
// cm², layer areas m², forces kN and kNm, angles degrees, strains per mille.
#ifndef CALC15_RECORD_H
#define CALC15_RECORD_H

#include <cstdint>

#include "material/stbmat.h"

// Section types.
enum {
    QT_RECHTECK = 0,
    QT_PLATTENBALKEN = 1,
    QT_I = 2,
    QT_KREIS = 3,
    QT_PLATTE = 5,
    QT_SCHEIBE = 6,
    QT_SCHALE = 7
};

// Calculation modes.
enum {
    BA_BEMESSUNG = 0,
    BA_NACHWEIS = 1,
    BA_DEHNUNG = 2,
    BA_SCHNITTGROESSEN = 3,
    BA_GEBRAUCH = 4
};

// Internal-force record: 0 load factor, 1 N, 2 M, 3 factor of 4 and 5, 4 second N (elements:
// angle of direction 1), 5 second M (elements: opening angle), 6 global safety factor (elements:
// element value 7), 7 V, 8 T.
struct Calc15Kraft {
    double w[9];
};
static_assert(sizeof(Calc15Kraft) == 72, "nine doubles");

// Element record of a plate, membrane or shell element: 0 load factor, 1..3 first triple, 4..6
// second triple, 7 value handed on, 8 and 9 transverse shear, 10..19 written by the
// transformation.
struct Calc15Elementkraft {
    double w[20];
};
static_assert(sizeof(Calc15Elementkraft) == 160, "twenty doubles");

struct Calc15Lastsatz {
    int32_t Anzahl;
    Calc15Kraft* Kraefte;
    int32_t Anzahl_Elemente;
    Calc15Elementkraft* Elementkraefte;
};

// Result of one internal-force record.
struct Calc15Ergebnis {
    uint32_t flags;
    uint32_t flags2;
    int32_t druckseite;  // 0 top, 1 bottom, -1 before the design
    double lastfaktor;
    double eps_c_min, eps_s_max, eps_s_min, eps_c_max;  // per mille
    double As1, As2;                                    // cm², -1 failed
    double As1_bemessung, As2_bemessung;                // before the minimum
    double As1_min, As2_min;
    double xd, zd;
    double d;       // cm
    double faktor;  // check mode, -1 failed
    double schub_1[18];
    double a;  // cm from the compressed edge
    double schub_2[9];
    int32_t schub_codes[4];
    double schub_3[16];  // the last three -1 until the shear stage writes them
    double frei[6];
    double brand_ausnutzung;
    double As1_heiss, As2_heiss;
};

// Results of the section fire design. Four owned arrays: 0 the grid points of the field
// (`TemperaturPunkt` records), 1 the zone temperatures, 2 the zone reductions, 3 unused; the
// values after them are rewritten by every fire design.
struct Calc15Brandergebnis {
    int32_t anzahl[4];
    double* feld[4];
    int32_t feld_art;            // section kind of the field
    double feld_dy, feld_dz;     // grid spacings, cm
    int32_t feld_winkel;         // orientation of the grid
    int32_t stab_anzahl;         // bars: id (101, 102, …), y, z (cm, grid frame), temperature
    int32_t stab_id[128];
    double stab_y[128], stab_z[128], stab_temperatur[128];
    double tiefe, zonenlaenge;   // damaged depth and zone length of the fire record
    double temperatur_M, faktor_M;  // θM and kc(θM) (methods 0 and 2)
    double reduktion_oben, reduktion_unten, reduktion_seite, reduktion_max;  // cm
    double betontemperatur, betonfaktor;
    double breite, hoehe;        // reduced section, cm (circle: reduced radius in both)
    double fc, steifigkeit, fct, eps_c1, eps_cu1;  // hot concrete (MN/m², per mille)
    double vordehnung, kruemmung, richtung;        // free thermal strain (‰), curvature, angle
    double lagentemperatur[2];
    double fy_1[4], fy_2[4], es[4], vordehnung_stahl[4];  // hot steel of the first four entries
};

// Options and results of the uniaxial proof steps that have no field of their own in the record:
// crack, fatigue, stress and watertightness (per layer [4]: bottom, top, bottom 2, top 2; per
// direction [2]). Reinforcement in cm², bar diameters and crack widths in mm, depths of the
// compression zone in mm, stresses written by the steps in kN/m² unless stated.
struct Calc15Nachweiswerte {
    // Crack options
    int32_t zwang_aussen, zwangsart, kurzzeitig, umweltbedingung, verbund, riss_lastnachweis,
        min_zugfestigkeit, langsam_erhaertend;
    double ds1_y, ds2_y;  // bar diameters of the second direction
    double k_zt, k_zt0, wk2, wk1;
    double N_zwang_15;    // kN
    // Fatigue options
    int32_t t0_fat;       // days
    int32_t schub_bauteilart, c_vl_schalter;
    // Stress options
    int32_t spann_zustand_I, spann_zustand_I_querschnitt;
    // Watertightness options
    int32_t dicht_bemessen, dicht_bezogen, dicht_x_null, dicht_ungerissen;
    // Crack results
    double As_last_15[4];
    double k_zwang_15, f_cteff_zwang_15, f_cteff_15;  // MN/m²
    double k_c_15[4], A_ct_15[4], A_ceff_15[4], sigma_sr_15[4], s_max_15[4], w_15[4],
        sigma_s_riss_15[4], grenz_15[4], eps_diff_15[4], s_rmax_15[4];
    // Watertightness results
    double x_min_15, x_max_15;
    int32_t dicht_index_15[4];
    double ausnutzung_15[4], x_15[4], x_0_15[4];
    // Fatigue results
    double sigma_fat_max_15[4], sigma_fat_min_15[4], sigma_fat_max0_15[4], sigma_fat_min0_15[4];
    double sigma_cd_min_15[2], sigma_cd_max_15[2], max_sigma_cd_min_15[2], max_sigma_cd_max_15[2];
    double U_c_15[2], E_cd_max_15[2], grenze_c_15[2];
    double a_sw_fat_15[2], sigma_sw_max_15[2], sigma_sw_min_15[2];  // cm²/m, kN/m²
    double strebe_min_15[2], strebe_max_15[2], V_Rdct_min_15[2], V_Rdct_max_15[2];
    double U_v_15[2], E_v_15[2], grenze_v_15[2];
    // Stress results
    double sigma_s_max_15[4], sigma_s_max0_15[4], sigma_s_min_15[4], sigma_s_min0_15[4];
    double sigma_c_15[2], sigma_c0_15[2];
};

struct Calc15Record {
    // Section
    int32_t Querschnittstyp;
    int32_t Umschnuert;
    double Hoehe, Gurtdicke, Untergurtdicke, Breite, Gurtbreite, Untergurtbreite;
    double Achsabstand_Oben, Achsabstand_Unten, Achsabstand_Seite;
    double Betonflaeche, Traegheitsmoment, Schwerpunktabstand;
    double Achsabstand_Oben_2, Achsabstand_Unten_2;
    // Reinforcement net
    int32_t Netzgeometrie;
    double Netzwinkel, Netzoeffnungswinkel;
    double Netzpunkt_X1, Netzpunkt_Y1, Netzpunkt_X2, Netzpunkt_Y2;
    int32_t Hauptwerte_Vorgegeben;
    int32_t Transformationsverfahren;
    // Materials and forces
    MaterialSet Materialien;
    Calc15Lastsatz Schnittgroessen;
    int32_t Berechnungsart;
    int32_t Bewehrung_Vorgabeart, Buegel_Vorgabeart, Mindestgrad_Vorgegeben,
        Hoechstgrad_In_Prozent;
    int32_t Stabdurchmesser_Index[4];
    int32_t Buegeldurchmesser_Index;
    int32_t Mindestbewehrung_Regel;
    double Mindestbewehrung_Option, Hoechstbewehrung;
    double Bewehrung_Vorgabe[4];  // top, bottom, top 2, bottom 2
    double Buegel_Vorgabe, Grenz_Druckzonenhoehe, Deckung_Drucklaengsbewehrung;
    // Column fire resistance
    double Brand_Faktor, Brand_Lastfaktor, Brand_Ausnutzung, Brand_Knicklaenge;
    int32_t Bemessungsmodus;
    int32_t Feuerwiderstand_Nachweis, Feuerwiderstand_Verfahren, Feuerwiderstand_Klasse,
        Feuerwiderstand_Tabelle;
    // Section fire design
    int32_t Brandbemessung, Brand_Verfahren, Brand_Seiten, Brand_Dauer, Brand_Zonen,
        Brand_Zonenverfahren, Brand_Zuschlag, Brand_Stahlart, Brand_Heissbemessung,
        Brand_Option, Brand_Leitfaehigkeit_Grenze, Brand_Betongesetz, Brand_Einstellung,
        Brand_Hochfest, Brand_Option_2, Brand_Option_3;
    double Brand_Rohdichte, Waermeuebergang, Emissivitaet, Feuchte, Brand_Betontemperatur;
    double Brand_Schaedigungstiefe[2];
    double Brand_Stahltemperatur[4];
    double Brand_Randstreifen, Brand_Grenztemperatur, Brand_Temperatur_Vorgabe;
    // Crack proof
    int32_t Rissnachweis, Riss_Verfahren, Riss_Option, Riss_Kombination, Riss_Parameter_1,
        Riss_Klasse, Riss_Parameter_2, Riss_Stahlspannung_Pruefen, Riss_Schalter,
        Riss_Elementoption, Riss_Parameter_3;
    double Riss_Durchmesser_Unten, Riss_Durchmesser_Oben, Riss_Faktor, Riss_Faktor_Max,
        Rissbreite, Rissbreite_Vorgabe;
    // Fatigue proof
    int32_t Ermuedungsnachweis, Ermuedung_Variante, Ermuedung_Pruefen, Ermuedung_Beton,
        Ermuedung_Option, Ermuedung_Querkraft, Ermuedung_Schalter;
    double Ermuedung_Teilsicherheit_Stahl, Ermuedung_Teilsicherheit_Beton, Schwingbreite,
        Schwingbreite_1, Schwingbreite_2, Schwingbreite_Querkraft_1, Schwingbreite_Querkraft_2;
    // Shear design
    int32_t Schubnachweis, Schub_Option, Buegelstahl_Index, Buegel_Variante, Schub_Option_Alt,
        Fugennachweis;
    int32_t Schub_Parameter[6];
    double Druckstrebenwinkel, Schub_Laengsbewehrung, Schub_Zusatzwert_1, Schub_Zusatzwert_2,
        Buegelwinkel, Schub_Eingabewert, Schub_Zusatzwert_3, Schub_Zusatzwert_4, Schub_Beiwert;
    int32_t Buegel_Je_Richtung, Lagenauswahl;
    double Netz_Schubanteil;
    int32_t Fuge_Variante, Fuge_Art, Fuge_Vorgabe, Fuge_Kennwert;
    double Fuge_Beiwert_1, Fuge_Beiwert_2, Schub_Stegbreite, Schub_Kreisfaktor,
        Fuge_Druckstrebenwinkel;
    // Stress proof
    int32_t Spannungsnachweis, Spannung_Stahl, Spannung_Beton, Spannung_Option_1,
        Spannung_Option_2, Betongrenze_Absolut, Stahlgrenze_Absolut, Spannung_Schalter;
    double Betongrenze_Faktor, Betongrenze, Stahlgrenze_Faktor, Stahlgrenze;
    // Watertightness proof
    int32_t Dichtheitsnachweis, Dichtheit_Variante, Dichtheit_Untervariante, Dichtheit_Schalter,
        Dichtheit_Option_1, Dichtheit_Option_2;
    double Dichtheit_Beiwert_1, Dichtheit_Druckzone, Dichtheit_Beiwert_2;
    // Force sets of the proofs
    Calc15Lastsatz Lastsatz_Riss, Lastsatz_Ermuedung, Lastsatz_Spannung, Lastsatz_Dichtheit,
        Lastsatz_Brand;
    // Strain state inputs
    double Dehnung_Vorgabe_1, Dehnung_Vorgabe_2;
    int32_t Dehnung_1_Am_Rand, Dehnung_2_Am_Rand;
    int32_t Vorgabe_Alte_Norm;
    // Derived inputs (entry)
    double Mindestbewehrungsgrad, Hoechstbewehrungsgrad;
    double Bewehrung_Lage[4];  // bottom, top, bottom 2, top 2 (m²)
    double Buegelbewehrung;
    double Dehnungszustand_Winkel, Dehnungszustand_Rand, Dehnungszustand_Stahl;
    double Dehnung_Oben, Dehnung_Lage_Oben, Dehnung_Lage_Unten, Dehnung_Unten;
    double Schwingbreite_Gewaehlt, Schwingbreite_Querkraft_Gewaehlt;
    // Results (core)
    Calc15Ergebnis* Ergebnisse;
    double Ergebnis_N, Ergebnis_M;
    double As_Biegung_Vorher[4], As_Biegung[4], As_Riss_Minimum[4];
    double As_Zuwachs_Riss[4], As_Zuwachs_Ermuedung[4], As_Zuwachs_Spannung[4],
        As_Zuwachs_Dichtheit[4];
    double As_Heiss[4], As_Gesamt[4];
    double As_Summe;
    double Sicherheit_Min, Druckzone_Min, Druckzone_Max;
    double Schub_Maxima[6];
    double Umschnuerung_Werte[3];
    double Schub_Maxima_2[3];
    int32_t Riss_Massgebend[4];
    double Riss_Stahlspannung[2], Riss_Grenzdurchmesser[2];
    double Ermuedung_Stahlspannungen[8];
    double Ermuedung_fcd;
    double Ermuedung_Betonspannungen[4], Ermuedung_Beton_Werte[3], Ermuedung_Schub_Werte[4];
    int32_t Spannung_Massgebend[4];
    double Spannung_Stahlspannungen[12], Spannung_Betonspannungen[4];
    Calc15Brandergebnis Brand_Ergebnisse;
    int32_t EC2_Parameter_Gelesen;
    int32_t Initialisiert;
    // Options and results of the proof steps (zeroed with the inputs)
    Calc15Nachweiswerte Nachweiswerte;
};

// 1 when N, M, second N, second M, V and T are all 0.
int Is_Leere_Kraft(const Calc15Kraft* k);
// The reset of one result record: the last three of the third shear block -1, everything else 0.
void Reset_Calc15_Ergebnis(Calc15Ergebnis* e);

// Every input from Umschnuert to Vorgabe_Alte_Norm and the proof steps' values 0 (the four proof
// switches 1), the five proof force sets emptied without releasing; Querschnittstyp, Buegelwinkel, Betongrenze_Absolut, the
// material set, the main force set, the derived inputs and the results stay.
void Init_Calc15_Record(Calc15Record* r);
// The same for the next case, the five proof force sets kept with their arrays.
void Reset_Calc15_Record(Calc15Record* r);

// Releases *p and allocates max(n, 1) zeroed records; 1 on failure (*p null), else -1.
int Alloc_Calc15_Schnittgroessen(Calc15Kraft** p, int n);
int Free_Calc15_Schnittgroessen(Calc15Kraft** p);
int Alloc_Calc15_Elementkraefte(Calc15Elementkraft** p, int n);
int Free_Calc15_Elementkraefte(Calc15Elementkraft** p);
// Allocates max(n, 1) reset result records, then releases *p and stores them; on failure 1 and
// *p unchanged, else -1.
int Alloc_Calc15_Ergebnisse(Calc15Ergebnis** p, int n);
int Free_Calc15_Ergebnisse(Calc15Ergebnis** p);
// Releases both arrays of the set and clears pointers and counts; 0.
int Free_Calc15_Lastsatz(Calc15Lastsatz* set);

#endif
