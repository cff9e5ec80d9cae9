// Fixture of the row hooks: one bridge element of a library section in a scratch component, its
// proof parameters served through the result engine's hook, and a load-case tree whose load
// cases the run's load-case table names; the rows and the proof record of one driver call and
// the element's listing as a detail point.
#ifndef ELEMENT_LAUF_H
#define ELEMENT_LAUF_H

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/model/loadcase.h"
#include "record/laufzustand.h"
#include "dozuriro/model/nchwdata.h"
#include "bridge/testing/proof_fixture.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "platform/msvcrt/zw_test_files.h"

struct ElementLauf : ProofDir {
    static int32_t ints[NW_PARAMETER_INTS];
    static float reals[NW_PARAMETER_FLOATS];
    static NachweisParameterAnhang anhang;
    static int Parameter(int, int32_t** i, float** f, NachweisParameterAnhang** t)
    {
        *i = ints;
        *f = reals;
        if (t) *t = &anhang;
        return 1;
    }

    // One library section per shape: the module's sections are numbered by shape.
    std::unique_ptr<Bibliotheksquerschnitt> bibs[5];
    BrueckenGlobaleinstellungen settings = GlobaleinstellungenVorgabe;
    Einwirkungsbaum* baum = Create_Einwirkungsbaum();
    Einwirkung* einwirkung = Add_Einwirkung(baum, 0, 1, 1, 1, 1, "G", 0, nullptr);
    int32_t nummern[8] = {};

    explicit ElementLauf(int shape = QUERSCHNITT_RECHTECK)
    {
        for (int k = 0; k < 5; ++k) bibs[k].reset(new Bibliotheksquerschnitt(k));
        std::memset(ints, 0, sizeof ints);
        std::memset(reals, 0, sizeof reals);
        ints[0] = 7;
        reals[20] = reals[21] = static_cast<float>(shape + 0.1);
        reals[23] = reals[24] = 1.0f;
        reals[25] = 0.1f;
        XtrHooks.nachweisParameter = Parameter;
        // Gross section values for every load type, both switches off.
        settings.querschnittNormalkraft = settings.querschnittMoment = 0;
        for (int32_t& k : settings.querschnittswerteJeLastfall) k = 1;
        Write_Files();
        Write_Test_Brd1(0, Freie_Materialien());
        LastfallErgebnisse.fallNummern = nummern;
        AktuellerEinwirkungsbaum = baum;
        NachweisLaufModus = 0;
    }
    ~ElementLauf()
    {
        XtrHooks.nachweisParameter = nullptr;
        LastfallErgebnisse.fallNummern = nullptr;
        LastfallErgebnisse.faelle = 0;
        AktuellerEinwirkungsbaum = nullptr;
        NachweisLaufModus = 0;
        Free_Einwirkungsbaum(baum);
    }
    // Member options of the element: free concrete f_ck 30 MN/m², E_c 30 000 MN/m², free steel
    // f_yk 500 MN/m², E_s 200 000 MN/m², no proof switched on.
    static MaterialNachweisOptionen Freie_Materialien()
    {
        MaterialNachweisOptionen o = {};
        o.betonSorte = 20;
        o.betonstahlSorte = 5;
        o.freierBeton.fck = 30000.0;
        o.freierBeton.E = 30000000.0;
        o.freierStahl.fyk = 500000.0;
        o.freierStahl.Es = 200000000.0;
        return o;
    }
    void Write_Files()
    {
        Write_Test_Brgl(settings);
        Write_Test_Brq1({&bibs[0]->q, &bibs[1]->q, &bibs[2]->q, &bibs[3]->q, &bibs[4]->q});
    }

    // A folder of kind 1000 with the attribute under `parent`.
    Lastfallgruppe* Ordner(int32_t attribute, Lastfallgruppe* parent = nullptr, int32_t type = 1000)
    {
        static int32_t id = 0;
        ++id;
        return Add_Lastfallgruppe(einwirkung, type, attribute, id, id, "Ordner", 0, nullptr, parent);
    }
    // Load case `id` (header number `number`) in the group as entry i of the run's table.
    Lastfall* Fall(int i, int32_t id, Lastfallgruppe* group, int32_t number = 1)
    {
        nummern[i] = id;
        if (LastfallErgebnisse.faelle < i + 1) LastfallErgebnisse.faelle = i + 1;
        return Add_Lastfall(einwirkung, 1, id, number, "LF", 0, nullptr, group);
    }
    // One tendon layer of bond kind 1 at (y, z): 2 tendons of 1.5 cm², 5 per mille, DIN 4227
    // law: P = 2 1.5 0.0001 195 000 5 = 292.5 kN, sigma_p = 975 MN/m²; the strand modulus, the
    // bond kind and the duct area of one tendon (cm²) as given; a ring's layer at the depth h
    // below its outer edge.
    static void Spannglied(double y, double z, int tendon_type = 1, double e_modul = 195000.0,
                           int verbund = 1, double huellrohr = 0.0, double h = 0.0)
    {
        Spannstahltabelle t{};
        t.anzahl = t.allokiert = 1;
        t.eingabeModus = 1;
        Alloc_Spannstahllagen(&t);
        Spannstahltyp& ty = t.typen[0];
        ty.eModul = e_modul;
        ty.fp01k = 1500.0;
        ty.fpk = 1770.0;
        ty.flaeche = 1.5;
        ty.flags[5] = verbund;
        ty.flags[6] = tendon_type;
        ty.hullrohrWerte[1] = huellrohr;
        Spannstahllage& l = t.lagen[0];
        std::strcpy(l.name, "Lage 1");
        l.d1 = y;
        l.d2 = z;
        l.d3 = h;
        l.d7 = 2.0;
        l.d8 = 5.0;
        Write_Spannstahl_File("BrAp.tmp", &t, 0);
        Free_Spannstahllagen(&t);
    }
};

// Rows of one call: 16 values and a value vector of 20 per row, each vector preset to 99.
struct Rows {
    std::vector<int> leitgroesse;
    std::vector<AbschnittZustand> z;
    std::vector<std::vector<double>> werte, v;
    std::vector<Abschnitt> a;
    AbschnittsListe liste{};
    void Row(int lg, double n, double my, int aktiv = 1)
    {
        leitgroesse.push_back(lg);
        z.push_back({aktiv, 0});
        werte.push_back(std::vector<double>(ZEILE_WERTE, 0.0));
        werte.back()[ZEILE_N] = n;
        werte.back()[ZEILE_MY] = my;
        v.push_back(std::vector<double>(20, 99.0));
    }
    AbschnittsListe* Liste()
    {
        a.assign(z.size(), Abschnitt{});
        for (size_t i = 0; i < z.size(); ++i) {
            a[i].leitgroesse = leitgroesse[i];
            a[i].maximum = 1;
            a[i].zustand = &z[i];
            a[i].werte = werte[i].data();
            a[i].nachweisWerte = v[i].data();
        }
        liste.anzahl = static_cast<int32_t>(a.size());
        liste.eintraege = a.data();
        return &liste;
    }
};

struct Proof {
    NachweisDaten* nd;
    Proof(int code, int p0 = 0, int p1 = 0) : nd(Create_NachweisDaten(code, 0, 2, nullptr))
    {
        nd->ints[0] = p0;
        nd->ints[1] = p1;
    }
    ~Proof() { Free_NachweisDaten(nd); }
};

// The element as a detail point whose tables are on (level 3): the listing of the driver goes
// to a scratch detail file. Text() ends the open detail block first, so that it does not outlive
// its file, and closes the file.
struct Detailliste {
    int32_t detail[1] = {1}, kein[1] = {-1};
    const Detailpunkt gesichert = SchnittDetailVorgabe;
    Detailliste()
    {
        XtrPunkte = {};
        XtrPunkte.fensterAnzahl = XtrPunkte.punktAnzahl = XtrPunkte.schnittDetailAnzahl = 1;
        XtrPunkte.fenster.detailNr = detail;
        XtrPunkte.fenster.exportNr = kein;
        XtrAusgabe.detailDatei = std::tmpfile();
        SchnittDetailVorgabe.worte[11] = 1;
        SchnittDetailVorgabe.worte[14] = 3;
    }
    ~Detailliste()
    {
        if (XtrAusgabe.detailDatei) Text();
        XtrPunkte = {};
        SchnittDetailVorgabe = gesichert;
    }
    std::string Text()
    {
        End_Detail_Block(XtrAusgabe.detailDatei);
        std::string text;
        std::rewind(XtrAusgabe.detailDatei);
        for (int ch; (ch = std::fgetc(XtrAusgabe.detailDatei)) != EOF;) text += static_cast<char>(ch);
        std::fclose(XtrAusgabe.detailDatei);
        XtrAusgabe = {};
        return text;
    }
};

// The proof listing of the summary hooks (NachweisListing) into a scratch file.
struct Listing {
    FILE* fp = std::tmpfile();
    FILE* old = NachweisListing;
    Listing() { NachweisListing = fp; }
    ~Listing()
    {
        NachweisListing = old;
        std::fclose(fp);
    }
    std::string Text()
    {
        std::fflush(fp);
        return All_Of(fp);
    }
};

inline int32_t ElementLauf::ints[NW_PARAMETER_INTS];
inline float ElementLauf::reals[NW_PARAMETER_FLOATS];
inline NachweisParameterAnhang ElementLauf::anhang;

#endif
