// The element's input listing of every section shape: the ducts of its figure at their place and
// every figure in its window.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "bridge/element/qeltnchw_element.h"
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/listing/tests/figur_lesen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "itools/geo_clip.h"

namespace {

// The ducts of diameter d (paper cm): the centres of the filled 32-gons of that width.
std::vector<std::pair<double, double>> Huellrohre(const Figur& f, double d)
{
    std::vector<std::pair<double, double>> c;
    for (const std::vector<double>& v : f.polygone) {
        const Box b = Umgebung(v);
        if (v.size() == 64 && std::fabs(b.x1 - b.x0 - d) < 1e-3 * d + 1e-6)
            c.push_back({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
    }
    return c;
}

}  // namespace

TEST(FigurSpannglied, DuctsAtTheirPlaceAndEveryFigureInItsWindow)
{
    // The library's default section of every shape with one tendon layer of 2 ducts of 7.7 cm
    // diameter inside the concrete, its depth h left at 999 cm as a stale sheet leaves it. The
    // input listing prints h = H - z (the ring its own h), every figure keeps to its window, and
    // each duct is drawn where its y and z put it in the drawn section: at k (y - y_min),
    // k (z - z_min) from the top left corner of the section's outline (k paper cm per cm, the
    // outline's width on paper over its width); a ring's ducts on the circle of radius r - h
    // about the centre. The box girder draws each duct in the figure of its half only.
    for (int shape = QUERSCHNITT_RECHTECK; shape <= QUERSCHNITT_KREISRING; ++shape) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        ElementLauf e(shape);
        const BrueckenQuerschnitt& q = e.bibs[shape]->q;
        const double H = q.werte.hoehe;
        const bool ring = shape == QUERSCHNITT_KREISRING;
        const bool kasten = shape == QUERSCHNITT_HOHLKASTEN;
        ASSERT_GE(q.anzPunkte, 3);
        Box sec;
        for (int i = 0; i < q.anzPunkte; ++i) sec.Dazu(q.konturY[i], q.konturZ[i]);
        // A place inside the concrete: for the box girder right of its axis (point 0).
        double y = 0.0, z = 0.0, h = 0.0;
        if (ring) {
            h = 0.25 * (q.werte.hoehe - q.werte.innenDurchmesser) / 2.0;
            z = h;
        } else {
            bool gefunden = false;
            for (double fz : {0.75, 0.9, 0.5, 0.1})
                for (double fy : {0.5, 0.6, 0.7, 0.8, 0.9})
                    if (!gefunden) {
                        y = sec.x0 + fy * (sec.x1 - sec.x0);
                        z = sec.y0 + fz * (sec.y1 - sec.y0);
                        gefunden = (!kasten || y > q.konturY[0] + 10.0) &&
                                   Classify_Point_In_Polygon(q.anzPunkte, q.konturY, q.konturZ, y, z) == 1;
                    }
            ASSERT_TRUE(gefunden);
        }
        // A second layer 100 cm left of the section (a ring's 10 cm outside its outer edge; the
        // data check names it) stays out of the figure.
        Spannstahltabelle t{};
        t.anzahl = t.allokiert = 2;
        t.eingabeModus = 1;
        Alloc_Spannstahllagen(&t);
        for (int i = 0; i < t.anzahl; ++i) {
            Spannstahltyp& ty = t.typen[i];
            ty.eModul = 195000.0, ty.fp01k = 1500.0, ty.fpk = 1770.0, ty.flaeche = 1.5;
            ty.flags[5] = 2;
            ty.hullrohr2[1] = 1;
            ty.hullrohrWerte[1] = 46.6, ty.hullrohrWerte[3] = 7.7;
            Spannstahllage& l = t.lagen[i];
            crt_snprintf(l.name, sizeof l.name, "Lage %d", i + 1);
            l.d1 = ring ? 0.0 : i == 0 ? y : sec.x0 - 100.0;
            l.d2 = ring && i == 1 ? -10.0 : z;
            l.d3 = ring ? l.d2 : 999.0, l.d7 = 2.0, l.d8 = 5.0;
        }
        Write_Spannstahl_File("BrAp.tmp", &t, 0);
        Free_Spannstahllagen(&t);

        Listing liste;
        Print_Bruecke_Eingabedaten(0);
        const std::string text = liste.Text();
        // The layer row: y, z, h (ring: h) as the table prints them.
        char zeile[64];
        if (ring) crt_snprintf(zeile, sizeof zeile, "%7.1lf              %7.1lf", 2.0, h);
        else crt_snprintf(zeile, sizeof zeile, "%7.1lf%7.1lf%7.1lf%7.1lf", 2.0, y, z, H - z);
        EXPECT_NE(std::string::npos, text.find(zeile)) << zeile << "\n" << text;

        const std::vector<Figur> figuren = Figuren(text);
        ASSERT_EQ(kasten ? 2u : 1u, figuren.size());
        // Within the window up to the 0.1 cm end marks of a dimension line at its edge.
        const double rand = 0.1 + 1e-6;
        for (const Figur& f : figuren)
            for (const auto& p : f.punkte) {
                EXPECT_GE(p.first, f.fenster[0] - rand);
                EXPECT_LE(p.first, f.fenster[1] + rand);
                EXPECT_GE(p.second, f.fenster[2] - rand);
                EXPECT_LE(p.second, f.fenster[3] + rand);
            }
        // The section's outline as drawn, and the outline points it shows.
        const Figur& f = figuren.back();
        Box papier, umriss;
        if (shape == QUERSCHNITT_RECHTECK) {
            ASSERT_FALSE(f.boxen.empty());
            papier = Umgebung(f.boxen[0]);
            umriss = sec;
        } else {
            // The first filled polygon: the whole outline, the box girder's right half (points
            // 0 to 10), the ring's outer circle.
            ASSERT_FALSE(f.polygone.empty());
            papier = Umgebung(f.polygone[0]);
            if (kasten)
                for (int i = 0; i <= 10; ++i) umriss.Dazu(q.konturY[i], q.konturZ[i]);
            else
                umriss = sec;
        }
        const double k = (papier.x1 - papier.x0) / (umriss.x1 - umriss.x0);
        EXPECT_NEAR(k, (papier.y1 - papier.y0) / (umriss.y1 - umriss.y0), 1e-6);
        const std::vector<std::pair<double, double>> rohre = Huellrohre(f, 7.7 * k);
        ASSERT_EQ(2u, rohre.size());
        for (const auto& c : rohre) {
            if (ring) {
                const double xm = (papier.x0 + papier.x1) / 2, ym = (papier.y0 + papier.y1) / 2;
                EXPECT_NEAR(std::hypot(c.first - xm, c.second - ym), (H / 2 - h) * k, 1e-4);
            } else {
                EXPECT_NEAR(c.first, papier.x0 + (y - umriss.x0) * k, 1e-4);
                EXPECT_NEAR(c.second, papier.y1 - (z - umriss.y0) * k, 1e-4);
            }
        }
        if (kasten) {
            // Figure A (the left half, points 10 to 28) draws no duct of the right half.
            ASSERT_FALSE(figuren[0].polygone.empty());
            const Box a = Umgebung(figuren[0].polygone[0]);
            Box links;
            for (int i = 10; i <= 28; ++i) links.Dazu(q.konturY[i], q.konturZ[i]);
            EXPECT_TRUE(Huellrohre(figuren[0], 7.7 * (a.x1 - a.x0) / (links.x1 - links.x0)).empty());
        }
    }
}
