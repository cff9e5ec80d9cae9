// Fixture of the loss-run tests: the loss run of the creep pass on the computed prestress load
// cases of one row of the load-case window (three cases of 16 values: 0 the source, 1 and 2
// targets). Rectangle 80 x 120 cm as in the corner-stress tests (sigma = N / 960 + M_y / 11520
// (z - 60) + M_z / 5120 (y - 40)), one tendon layer at (40, 100): the prestress of stage 0 is
// N -292.5 kN and M_y -117 kNm.
#ifndef KUS_LAUF_H
#define KUS_LAUF_H

#include <cstdio>
#include <string>

#include "bridge/proofs/tests/element_lauf.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"

struct KuSLauf : ElementLauf {
    double zeilen[3 * ZEILE_WERTE];
    RechenLastfall eintrag = {};
    Lastfall* ziel;

    explicit KuSLauf(int family = 3, int shape = QUERSCHNITT_RECHTECK) : ElementLauf(shape)
    {
        ElementLauf::Spannglied(40.0, 100.0);
        KuSParameterEC2& b = bibs[0]->q.kriechenEC2;
        b.modus[0] = b.modus[1] = 3;  // losses given: 10 % at the first time, 95 % at the second
        b.verlust[0] = 10.0;
        b.verlust[1] = 95.0;
        KuSParameter4227& d = bibs[0]->q.kriechen4227;
        d.modus[0] = d.modus[1] = 4;
        d.verlust[0] = 20.0;
        d.verlust[1] = 30.0;
        bibs[0]->q.normFamilie = family;
        Write_Files();
        ziel = Fall(1, 107, Ordner(100002, Ordner(100000, Ordner(4))));
        for (int k = 0; k < 3 * ZEILE_WERTE; ++k) zeilen[k] = 99.0;
        Kraefte(0, -960.0, 0.0, 0.0);
        eintrag.header.type = 100002;
        eintrag.header.id = 107;
        eintrag.zielIndex = 1;
        eintrag.quellIndex = 0;
        eintrag.zielLastfall = ziel;
        NachweisLaufModus = NW_LAUF_KRIECHEN;
    }
    void Kraefte(int fall, double n, double my, double mz)
    {
        double* z = zeilen + fall * ZEILE_WERTE;
        for (int k = ZEILE_N; k <= ZEILE_MZ; ++k) z[k] = 0.0;
        z[ZEILE_N] = n;
        z[ZEILE_MY] = my;
        z[ZEILE_MZ] = mz;
    }
    // The source copied into the target, then the run, as the calculation pass does it (`liste`
    // the writer of the loss listing).
    void Lauf(int art, int wahl, int row = 0, KuSVerlustListe liste = nullptr)
    {
        eintrag.header.type = art;
        eintrag.art = wahl;
        for (int k = 0; k < ZEILE_WERTE; ++k) zeilen[ZEILE_WERTE + k] = zeilen[k];
        EXPECT_EQ(Calc_KuS_Spannkraftverluste(row, &eintrag, zeilen, 3 * ZEILE_WERTE, ZEILE_WERTE, 3, liste), 0);
    }
    const double* Ziel() const { return zeilen + ZEILE_WERTE; }
    // The three prestress factors of the element; false when there is no record.
    bool Faktoren(double f[3], int element = 0)
    {
        return Read_Br_Record(BR_DATEI_FAKP, f, 3 * sizeof(double), element) == 0;
    }
};

#endif
