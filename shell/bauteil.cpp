// The component's state and the code families' pairs of action tree and proof list.
#include "shell/bauteil.h"

#include <algorithm>
#include <cstring>

#include "bridge/materials/spannstahl.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/sections/br_dat01.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

// Holds the component's global state and moves data between it and two other places.
// Store_Aktuellen_NormSatz and Set_Aktuellen_NormSatz exchange the current action tree and proof
// list with a slot per code family. Copy_NachweisQuerschnitt rebuilds the proof section of an
// input record from the library section of a shape, and Store_NachweisQuerschnitt writes the
// editable part of it back.
char Bauteilkennung[BAUTEILKENNUNG_MAX + 1];
ProzessDateiNamenSatz ProzessDateiNamen;
int ModulIndex = 0;
int QuerschnittsTyp = 0;
InpDatensatz InpDaten;
double InpVersion = 0.0;
NormSatz NormSaetze[NORMSAETZE];
int NormVorher = 0;
int FbKategorie = 3;
int SpannstahlAnzahl = 0;
double SchnittgroessenWinkel = 0.0;
MaterialNachweisOptionenHalterSatz* MaterialNachweisOptionenHalter = nullptr;
// No index is set in both switch tables; indices 0 and 2 are set in neither.
const int EinwirkungsKategorienFlagsFB[8] = {0, 1, 0, 1, 0, 0, 1, 0};
const int EinwirkungsKategorienFlags4227[8] = {0, 0, 0, 0, 1, 1, 0, 1};

int Get_NormSatz_Index(int norm) {
    return norm == NORM_DIN4227 ? NORMSATZ_DIN4227
           : norm == NORM_FB102 ? NORMSATZ_FB102
                                : NORMSATZ_EUROCODE;
}

// Only the two pointers are saved, not what they point to. When changing family, store the old one
// before setting the new one, or the slot keeps an outdated pair.
void Store_Aktuellen_NormSatz(int norm) {
    NormSatz& s = NormSaetze[Get_NormSatz_Index(norm)];
    s.einwirkungen = AktuellerEinwirkungsbaum;
    s.nachweise = AktuelleNachweisliste;
}

// A slot that was never stored holds null pointers, which then become the current pair.
void Set_Aktuellen_NormSatz(int norm) {
    const NormSatz& s = NormSaetze[Get_NormSatz_Index(norm)];
    AktuellerEinwirkungsbaum = s.einwirkungen;
    AktuelleNachweisliste = s.nachweise;
}

void Copy_NachweisQuerschnitt(int shape, InpDatensatz* inp)
{
    const BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(shape);
    if (!inp || !section || !section->konturY || !section->konturZ)
        return;
    const BrueckenQuerschnitt& q = *section;
    // The tendon table is set aside and its pointers in the record are cleared, so freeing and
    // reinitialising the section cannot reach the arrays through inp. The saved copy is put back
    // afterwards, and the tendons survive the rebuild.
    const Spannstahltabelle spannstahl = inp->spannstahl;
    inp->spannstahl.lagen = nullptr;
    inp->spannstahl.typen = nullptr;
    Free_NachweisQuerschnitt(inp);
    Set_NachweisQuerschnitt_Type(inp, &q);
    Init_NachweisQuerschnitt(inp);
    inp->spannstahl = spannstahl;

    NachweisQuerschnitt& nq = inp->querschnitt;
    std::memcpy(nq.name, q.name, sizeof nq.name);
    nq.name[sizeof nq.name - 1] = '\0';
    // Each outline receives the same contour. The loop relies on the initialisation above having
    // provided room for anzPunkte points.
    for (NachweisUmriss& u : nq.umriss)
        for (int i = 0; i < q.anzPunkte; ++i) {
            u.y[i] = q.konturY[i];
            u.z[i] = q.konturZ[i];
        }
    // Edge layers and additional layers lie one after the other in a single array, so one index
    // runs over both.
    const int lagen = q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen;
    for (int i = 0; q.bewehrung.bewehrungslagen && i < lagen; ++i)
        nq.lagen[i] = Make_Nachweis_Bewehrungslage(q.bewehrung.bewehrungslagen[i]);
    Set_Nachweis_Mitw_Breiten(&nq, q);
    nq.stege.wanddickeDINManuell = q.werte.wanddickeDINManuell;
    nq.stege.wanddickeEC2Manuell = q.werte.wanddickeEC2Manuell;
    nq.stege.wanddickeDIN = q.werte.wanddickeDIN;
    nq.stege.wanddickeEC2 = q.werte.wanddickeEC2;
    for (NachweisWertesatz& w : nq.werte) {
        w.hoehe = q.werte.hoehe;
        w.innenDurchmesser = q.werte.innenDurchmesser;
    }
    nq.kriechen4227 = q.kriechen4227;
    nq.kriechenEC2 = q.kriechenEC2;
    Calc_Nachweis_Eckpunkte(inp, &q);
    // Must follow the filling of outlines, section values, effective widths and web data, since it
    // takes all of them as arguments.
    Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, inp->norm, nq.mitwBreite, &nq.stege);
    // Radians to degrees (180/pi): 0.1 becomes about 5.73. This global is overwritten whichever
    // record inp points to.
    SchnittgroessenWinkel = q.werte.hauptachsenWinkel * 57.29577951308232;
}

// Only contour, reinforcement layers and creep data go back; name, web thicknesses and heights of
// the proof section are not returned.
void Store_NachweisQuerschnitt(int shape, InpDatensatz* inp)
{
    BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(shape);
    if (!inp || !section)
        return;
    BrueckenQuerschnitt& q = *section;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    if (!q.konturY || !q.konturZ || !nq.umriss[0].y)
        return;
    // The smaller count limits the copy, and anzPunkte stays as it is: with 8 library points and 6
    // in the outline, the last two keep their old coordinates.
    const int punkte = std::min(q.anzPunkte, static_cast<int>(nq.umriss[0].anzahl));
    for (int i = 0; i < punkte; ++i) {
        q.konturY[i] = nq.umriss[0].y[i];
        q.konturZ[i] = nq.umriss[0].z[i];
    }
    const int lagen = std::min(q.bewehrung.anzRandlagen + q.bewehrung.anzZusatzlagen,
                               static_cast<int>(nq.anzLagen[0] + nq.anzLagen[1]));
    for (int i = 0; q.bewehrung.bewehrungslagen && nq.lagen && i < lagen; ++i)
        Store_Nachweis_Bewehrungslage(nq.lagen[i], &q.bewehrung.bewehrungslagen[i]);
    q.kriechen4227 = nq.kriechen4227;
    q.kriechenEC2 = nq.kriechenEC2;
    // Comes last so that the section values are calculated from the contour and layers just
    // written.
    Calc_Querschnittswerte(&q);
}
