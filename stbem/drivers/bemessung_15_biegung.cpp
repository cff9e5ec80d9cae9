// Bending results of the uniaxial design driver: the required reinforcement of each collected
// section into its results and proof flags, and the section's bending block in the detail
// listing.
#include <algorithm>
#include <cstdio>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_engine.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

namespace {

// Glyphs and texts of the listing of one call.
struct Texte {
    const char* achse;   // axis glyph of the mode
    const char* andere;  // the other axis glyph
    const char* index;   // force subscript
    char v;              // shear-force letter
    const char* grad;    // ratio glyph
};

Texte Texte_Von(const Bemessung15Fall* c)
{
    Texte t;
    // Kinds 3 and 7 get empty axis glyphs, so the format strings that expect an axis can stay the
    // same and print nothing in its place.
    const bool ohne = c->kind == 3 || c->kind == 7;
    // The two glyphs swap with the mode because the moment is labelled with achse and the shear
    // force with andere. Changing one line without the other would put both forces on the same
    // axis.
    t.achse = ohne ? "" : (c->mode == 0 ? "\xC1" : "\xD3");
    t.andere = ohne ? "" : (c->mode == 0 ? "\xD3" : "\xC1");
    t.index = c->neu ? "Ed" : "";
    t.v = c->neu ? 'V' : 'Q';
    t.grad = c->neu ? "\xCB" : "\xC6";
    return t;
}

// Step 2 of the block: the design forces.
void Kraefte(FILE* fp, const Bemessung15Fall* c, const Texte& t, const Bemessung15Schnitt& s)
{
    // Prints the forces as far as the kind has them: kind 0 leaves out the axial force, kind 1 the
    // moment, and the other kinds show both. The shear force follows in brackets for every kind. A
    // circle gets no axis glyph in its subscripts.
    const bool kreis = c->form == 4;
    crt_fprintf(fp, "%sBemessungsschnittgrößen:  ", In);
    if (c->kind != 0) {
        crt_fprintf(fp, "N" MK "\\%s" MK "r = %.2f kN", t.index, s.N);
        // The comma announces the moment, so kind 1, which has none, must not print it.
        if (c->kind != 1) crt_fprintf(fp, ",  ");
    }
    if (c->kind != 1) {
        if (kreis)
            crt_fprintf(fp, "M" MK "\\%s" MK "r = %.2f kNm  ", t.index, s.M);
        else
            crt_fprintf(fp, "M" MK "\\%s%s" MK "r = %.2f kNm  ", t.achse, t.index, s.M);
    }
    if (kreis)
        crt_fprintf(fp, "(%c" MK "\\%s" MK "r = %.2f kN", t.v, t.index, s.V);
    else
        crt_fprintf(fp, "(%c" MK "\\%s%s" MK "r = %.2f kN", t.v, t.andere, t.index, s.V);
    // Torsion is dropped for the same two kinds that have no axis glyphs. The closing bracket is
    // printed on its own so that the line ends alike in both cases.
    if (c->kind != 3 && c->kind != 7) crt_fprintf(fp, ",  T" MK "\\%s" MK "r = %.2f kNm", t.index, s.T);
    crt_fprintf(fp, ")\n");
}

// The accidental test comes first, so a section that passes both tests is called accidental; one
// that passes neither gets the persistent/transient wording. The words end in a blank or a hyphen
// because Block appends "Bemessungssituation" directly.
const char* Situationswort(const Abschnitt* a)
{
    if (Is_Aussergewoehnliche_Situation(a)) return "außergewöhnliche ";
    if (Is_Erdbeben_Situation(a)) return "Erdbeben-";
    return "ständige/vorübergehende ";
}

// Both branches print the same three values in the same order, eps_c_min, eps_s_max and eps_c_max;
// the design code changes just the subscripts. A change to one branch therefore belongs in the
// other as well.
void Dehnungen(FILE* fp, const Bemessung15Fall* c, const Calc15Ergebnis& e)
{
    if (c->neu)
        crt_fprintf(fp,
                    "%sDehnungen:  %s" MK "\\c2u" MK "r = %.2f%s,  %s" MK "\\s1u" MK
                    "r = %.2f%s,  %s" MK "\\c1u" MK "r = %.2f%s\n",
                    In, kEps, e.eps_c_min, kPromille, kEps, e.eps_s_max, kPromille, kEps,
                    e.eps_c_max, kPromille);
    else
        crt_fprintf(fp,
                    "%sDehnungen:  %s" MK "\\b1u" MK "r = %.2f%s,  %s" MK "\\s2u" MK
                    "r = %.2f%s,  %s" MK "\\b2u" MK "r = %.2f%s\n",
                    In, kEps, e.eps_c_min, kPromille, kEps, e.eps_s_max, kPromille, kEps,
                    e.eps_c_max, kPromille);
    // Flag 0x100 does not suppress the strains; the warning is added below them.
    if (e.flags & 0x100u)
        crt_fprintf(fp, "%sAchtung:  Dehnungszustand nicht ermittelbar (keine Schubbemessung) !\n",
                    In);
}

// A confined column: the confinement's share A_w·β_sw against δ [(2.3 A_b - 1.4 A_k) β_R +
// A_s β_S,2‰] (kN), or the note that the calculation dropped the confinement asked for.
void Umschnuerung(FILE* fp, const Calc15Record* r, const Calc15Ergebnis& e, int gefragt)
{
    // Without a confinement in the calculation there is nothing to compare. The note appears if
    // the caller had asked for one; otherwise the function stays silent.
    if (!r->Umschnuert) {
        if (gefragt)
            crt_fprintf(fp, "%sumschnürtes Druckglied:  Wendelbewehrung kann nicht berücksichtigt werden !\n",
                        In);
        return;
    }
    const double* u = r->Umschnuerung_Werte;
    // The resistance is a fixed part u[1] plus a part that grows with the designed outer
    // reinforcement; 0.0001 turns cm² into m². With u[1] = 500, u[2] = 400000 and As1 = 20 cm², R
    // = 400000 · 0.0001 · 20 + 500 = 1300 kN.
    const double R = u[2] * 0.0001 * e.As1 + u[1];
    crt_fprintf(fp,
                "%sumschnürtes Druckglied:  A" MK "\\w" MK "r%s" MK "\\sw" MK "r = %.1f kN %s %.1f kN = %s [(2.3A" MK
                "\\b" MK "r-1.4A" MK "\\k" MK "r)%s" MK "\\R" MK "r + A" MK "\\s" MK "r%s" MK "\\S,2%s" MK "r]\n",
                In, kBeta, u[0], Get_Relation_Sign_LE(static_cast<float>(u[0]), static_cast<float>(R)), R,
                kDeltaKlein, kBeta, kBeta, kPromille);
    // Equality still counts as kept: "nicht" is inserted when u[0] is strictly greater than R.
    crt_fprintf(fp, "%s  %s  Sicherheit%sgewährleistet !\n", In, kPfeil,
                u[0] > R ? " " MK "bnicht" MK "r " : " ");
}

// The block of one section.
void Block(FILE* fp, const Bemessung15Fall* c, const Calc15Record* r, int k, const Abschnitt* a,
           const Bemessung15Schnitt& s)
{
    // The steps build on the totals that Write_Biegung_15 has already stored in the section, so
    // the block must be printed after them. A failed result ends the block at step 6, before any
    // reinforcement, verdict or fire resistance line. The tabular fire check is exempt from that
    // exit and continues to its own lines.
    const Texte t = Texte_Von(c);
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    const double* res = a->nachweisWerte;
    const bool kreis = c->form == 4, ring = kreis && r->Gurtdicke > 0.001;
    // The mode of calculation in the record, not the kind, decides between the wording of a safety
    // check and that of a design.
    const bool sicherheit = r->Berechnungsart == BA_NACHWEIS;
    // Both conditions are needed: the method number counts here just when a fire resistance proof
    // is requested at all.
    const bool tabellarisch = r->Feuerwiderstand_Nachweis && r->Feuerwiderstand_Verfahren == 1;
    const bool brand = c->brand != 0;
    // 1. Heading.
    if (sicherheit)
        crt_fprintf(fp, "%sSicherheitsnachweis (unbewehrter Beton):\n", In);
    else if (Platten_Art(c->kind) && kreis)
        crt_fprintf(fp, "%sEinachsige Biegebemessung:\n", In);
    else if (Platten_Art(c->kind))
        crt_fprintf(fp, "%sEinachsige Biegung um %s:\n", In, t.achse);
    // 2., 3. and 4.
    Kraefte(fp, c, t, s);
    if (c->unbewehrt) crt_fprintf(fp, "%sNachweis für unbewehrten Beton\n", In);
    // The partial factors and design strengths are shown for the newer codes outside fire design.
    // The factors come from the material set, the situation word from the section's own flags.
    if (c->neu && !brand) {
        const MaterialSet& m = r->Materialien;
        crt_fprintf(fp,
                    "%sMaterialsicherheitsbeiwerte:  %s" MK "\\c" MK "r = %.2f,  %s" MK "\\s" MK
                    "r = %.2f  (%sBemessungssituation)\n",
                    In, kGamma, m.Gamma_C, kGamma, m.Gamma_S, Situationswort(a));
        crt_fprintf(fp,
                    "%sBemessungsfestigkeiten:  Beton f" MK "\\cd" MK "r = %.1f MN/m" MK "/2" MK
                    "r,  Betonstahl f" MK "\\yd" MK "r = %.1f MN/m" MK "/2" MK "r  f" MK "\\td" MK
                    "r = %.1f MN/m" MK "/2" MK "r\n",
                    In, m.Beton[0].Fcd, m.Stahl[0].Fyd, m.Stahl[0].Ftd);
    }
    // 5. Fire design by calculation.
    if (r->Brandbemessung && r->Brand_Verfahren != -1) Print_Brand_15(c, r, k, fp, 5);
    // 6. A failed result.
    if ((e.flags & 0xa48u) && !tabellarisch) {
        // The mask 0xa48 combines 0x800, 0x200, 0x40 and 0x8. The meaning of 0x40 depends on the
        // calculation: no safety could be found in a check, no reinforcement in a design. Several
        // bits may be set, so the tests are independent and may print several lines.
        if (sicherheit) {
            if (e.flags & 0x40u)
                crt_fprintf(fp, "%sAbbruch: Sicherheit nicht ermittelbar (ggf. Bewehrung erforderlich) !\n", In);
            if (e.flags & 0x200u) crt_fprintf(fp, "%sAbbruch:  maximale Traglast erreicht !\n", In);
            // Bit 0x80 is not part of the mask, so a gaping joint alone does not lead here; the
            // line accompanies another failure.
            if (e.flags & 0x80u)
                crt_fprintf(fp, "%sAbbruch:  klaffende Fuge > 0.5%sA" MK "\\b" MK "r !\n", In,
                            MK "/." MK "r");
        } else {
            if (e.flags & 0x40u) crt_fprintf(fp, "%sAbbruch:  Bewehrung nicht ermittelbar !\n", In);
            if (e.flags & 0x800u) crt_fprintf(fp, "%sAbbruch:  Iterationsgrenze erreicht !\n", In);
            if (e.flags & 0x8u)
                crt_fprintf(fp,
                            "%sAbbruch:  Gesamtbewehrungsgrad (max %s" MK "\\0" MK
                            "r = %.1lf%%) überschritten !\n",
                            In, t.grad, r->Hoechstbewehrung);
        }
        // Leaving here keeps strains and areas of a failed calculation out of the listing.
        return;
    }
    // 7. Safety check.
    if (sicherheit) {
        crt_fprintf(fp, "%sbezogene Tragfähigkeit:  t = %.2f", In, e.faktor);
        // A gaping joint without a failure bit ends up here, as a remark behind the load-bearing
        // ratio.
        if (e.flags & 0x80u) crt_fprintf(fp, " (klaffende Fuge)");
        crt_fprintf(fp, "\n");
        if (c->neu)
            crt_fprintf(fp, "%sDehnungen:  %s" MK "\\c2u" MK "r = %.2f%s,  %s" MK "\\c1u" MK "r = %.2f%s\n",
                        In, kEps, e.eps_c_min, kPromille, kEps, e.eps_c_max, kPromille);
        else
            crt_fprintf(fp, "%sDehnungen:  %s" MK "\\b1u" MK "r = %.2f%s,  %s" MK "\\b2u" MK "r = %.2f%s\n",
                        In, kEps, e.eps_c_min, kPromille, kEps, e.eps_c_max, kPromille);
        if (e.flags & 0x100u)
            crt_fprintf(fp, "%sAchtung:  Dehnungszustand nicht ermittelbar (keine Schubbemessung) !\n", In);
    } else if (!c->unbewehrt) {
        // 8. The design.
        if (brand && tabellarisch) {
            // The tabular check reports the ordinary areas As1 and As2, while the design by
            // calculation below has its own hot values. In both, the inner area is added for a
            // ring alone.
            if (ring)
                crt_fprintf(fp,
                            "%stabellarischer Brandschutznachweis:  A" MK "\\s,fi,a" MK "r = %.2f cm" MK
                            "/2" MK "r  (A" MK "\\s,fi,i" MK "r = %.2f cm" MK "/2" MK "r)",
                            In, e.As1, e.As2);
            else
                crt_fprintf(fp, "%stabellarischer Brandschutznachweis:  A" MK "\\s,fi,a" MK "r = %.2f cm" MK "/2" MK "r",
                            In, e.As1);
            crt_fprintf(fp, "\n");
        } else if (brand) {
            if (ring)
                crt_fprintf(fp,
                            "%sHeißbemessung:  A" MK "\\s\xB0" "a" MK "r = %.2f cm" MK "/2" MK "r  (A" MK
                            "\\s\xB0" "i" MK "r = %.2f cm" MK "/2" MK "r)",
                            In, e.As1_heiss, e.As2_heiss);
            else
                crt_fprintf(fp, "%sHeißbemessung:  A" MK "\\s\xB0" "a" MK "r = %.2f cm" MK "/2" MK "r", In,
                            e.As1_heiss);
            crt_fprintf(fp, "\n");
        } else {
            // As2 is printed before As1 for a rectangular layout, because As2 belongs to the top
            // or left side and As1 to the bottom or right. The ring prints the outer As1 first.
            if (ring)
                crt_fprintf(fp,
                            "%sBiegebemessung:  A" MK "\\sba" MK "r = %.2f cm" MK "/2" MK "r  (A" MK
                            "\\sbi" MK "r = %.2f cm" MK "/2" MK "r)",
                            In, e.As1, e.As2);
            else if (kreis)
                crt_fprintf(fp, "%sBiegebemessung:  A" MK "\\sba" MK "r = %.2f cm" MK "/2" MK "r", In, e.As1);
            else if (c->mode == 0)
                crt_fprintf(fp,
                            "%sBiegebemessung:  A" MK "\\sbo" MK "r = %.2f cm" MK "/2" MK "r,  A" MK
                            "\\sbu" MK "r = %.2f cm" MK "/2" MK "r",
                            In, e.As2, e.As1);
            else
                crt_fprintf(fp,
                            "%sBiegebemessung:  A" MK "\\sbl" MK "r = %.2f cm" MK "/2" MK "r,  A" MK
                            "\\sbr" MK "r = %.2f cm" MK "/2" MK "r",
                            In, e.As2, e.As1);
            // The older codes close the line with the load factor reached, the newer ones have
            // stated their partial factors further up.
            if (c->neu)
                crt_fprintf(fp, "\n");
            else
                crt_fprintf(fp, ",  %s" MK "\\b" MK "r = %.2f\n", kGamma, e.lastfaktor);
            if (!kreis && (e.flags & 0x20u))
                crt_fprintf(fp, "%sAchtung:  Druckbewehrung überprüfen%s !\n", In,
                            c->neu ? "" : " 17.2.3(2)");
        }
        // 9. What governs.
        if (tabellarisch && (e.flags2 & 0x1u)) {
            // Fire is asked first, so the note on minimum reinforcement is not printed when the
            // table check governs.
            crt_fprintf(fp, "%sBrandschutz maßgebend !\n", In);
        } else if (r->Mindestbewehrung_Option > 0.001 && (e.flags & (0x4u | 0x200000u))) {
            // Either bit reports a governing minimum, and 0x200000 picks the column wording even
            // if 0x4 is set too. A switched-off option, at most 0.001, suppresses the note.
            if (c->neu)
                crt_fprintf(fp, "%sMindestbewehrung (%s) maßgebend !\n", In,
                            (e.flags & 0x200000u) ? "Stütze" : "Balken");
            else
                crt_fprintf(fp,
                            "%sBewehrung bezogen auf den statisch erforderlichen Querschnitt (min %s" MK
                            "\\0" MK "r = 0.8%%) !\n",
                            In, t.grad);
        }
        // 10. The strains.
        if (!brand) Dehnungen(fp, c, e);
    }
    // 11. The result.
    if (c->unbewehrt) {
        crt_fprintf(fp, "%s %s  Nachweis erfüllt\n", In, kPfeil);
    } else if (!sicherheit) {
        // Tells whether a line of totals has been opened, so that the ratio or line end below is
        // not printed on its own. It stays true for the non-circular forms, which print their
        // totals unconditionally.
        bool grad = true;
        if (kreis) {
            Umschnuerung(fp, r, e, c->umschnuert);
            // For a circle the totals are repeated only if they exceed the design. With As1 = 12
            // cm², a total of 12 cm² prints nothing, while 15 cm² from a larger basic
            // reinforcement opens the line.
            grad = res[0] > e.As1 + 0.001 || res[1] > e.As2 + 0.001;
            if (grad && ring)
                crt_fprintf(fp,
                            "%seinschl. Grundbewehrung:  A" MK "\\sa" MK "r = %.2f cm" MK "/2" MK "r  (A" MK
                            "\\si" MK "r = %.2f cm" MK "/2" MK "r)",
                            In, res[0], res[1]);
            else if (grad)
                crt_fprintf(fp, "%seinschl. Grundbewehrung:  A" MK "\\sa" MK "r = %.2f cm" MK "/2" MK "r", In,
                            res[0]);
        } else if (c->mode == 0) {
            // In mode 0 the layers pair up as 3 and 4 for the top, 1 and 2 for the bottom. The
            // sums must match the way Write_Biegung_15 distributes the areas.
            crt_fprintf(fp,
                        "%seinschl. Grundbewehrung:  A" MK "\\so" MK "r = %.2f cm" MK "/2" MK "r,  A" MK
                        "\\su" MK "r = %.2f cm" MK "/2" MK "r",
                        In, res[2] + res[3], res[0] + res[1]);
        } else {
            // In mode 1 the left side is layers 1 and 4, the right side layers 2 and 3.
            crt_fprintf(fp,
                        "%seinschl. Grundbewehrung:  A" MK "\\sl" MK "r = %.2f cm" MK "/2" MK "r,  A" MK
                        "\\sr" MK "r = %.2f cm" MK "/2" MK "r",
                        In, res[0] + res[3], res[1] + res[2]);
        }
        if (grad) {
            // The ratio closes the open line; a value of -0.1 or less counts as not available and
            // leaves just the line end.
            if (res[4] > -0.1)
                crt_fprintf(fp, ",  %s" MK "\\s" MK "r = %.2f%%\n", t.grad, res[4]);
            else
                crt_fprintf(fp, "\n");
        }
    }
    // 12. Fire resistance.
    if (r->Feuerwiderstand_Nachweis) {
        if (tabellarisch)
            Print_Brand_15(c, r, k, fp, 12);
        else
            Print_Brand_Ausnutzung(fp, e.brand_ausnutzung);
    }
}

}  // namespace

// Takes over the results of the collected sections: section k of c->schnitte belongs to
// r->Ergebnisse[k]. For each section not yet handled it derives the required layers, the increases
// over the given ones, the totals and the ratio, sets the proof flags and then prints the block.
// The given reinforcement of the record is raised along the way, and c->biegung_versagt tells the
// caller whether a section failed.
void Write_Biegung_15(Bemessung15Fall* c, Calc15Record* r)
{
    c->biegung_versagt = 0;
    if (Get_Detailpunkt_Flags(c->point)) {
        if (ErgebnisListing) crt_fprintf(ErgebnisListing, "\n");
        char text[64];
        crt_snprintf(text, sizeof text, "Biegebemessung%s:",
                     !Platten_Art(c->kind) ? "" : (c->mode == 0 ? " (\xC1-Richtung)" : " (\xD3-Richtung)"));
        Begin_Detailpunkt_Text(c->point, text);
    }
    const bool kreis = c->form == 4;
    int genommen = 0;
    for (size_t k = 0; k < c->schnitte.size(); ++k) {
        const Bemessung15Schnitt& s = c->schnitte[k];
        Abschnitt* a = &c->list->eintraege[s.index];
        // A section already marked is skipped, so its totals are not increased a second time. The
        // index k still advances and stays in step with the results.
        if (Flags(a) & AB_BIEGUNG) continue;
        Oder(a, AB_BIEGUNG);
        ++genommen;
        const int kk = static_cast<int>(k);
        const Calc15Ergebnis& e = r->Ergebnisse[kk];
        double* res = a->nachweisWerte;
        // 1. The given reinforcement raised to the design.
        r->Bewehrung_Vorgabe[0] = std::max(r->Bewehrung_Vorgabe[0], e.As2);
        // The order is crossed: index 0 holds As2, index 1 As1. The maximum runs over the
        // sections, so As1 values of 8 and then 5 cm² leave 8.
        r->Bewehrung_Vorgabe[1] = std::max(r->Bewehrung_Vorgabe[1], e.As1);
        // 2. Required areas per layer.
        if (kreis) {
            // In a circle, the slots of layers 1 and 2 stand for the outer and inner ring, with
            // the full area in one slot instead of two halves.
            res[21] = e.As1;
            if (r->Gurtdicke > 0.001) res[22] = e.As2;
        } else {
            // Layer 4 lies on the As2 side in both modes; the mode decides whether layer 1 or
            // layer 3 joins it. With As1 = 10 and As2 = 4 cm², mode 0 gives layers 1 to 4 the
            // values 5, 5, 2, 2 and mode 1 gives 2, 5, 5, 2.
            res[24] = e.As2 / 2.0;
            if (c->mode == 1) {
                res[21] = e.As2 / 2.0;
                res[22] = res[23] = e.As1 / 2.0;
            } else {
                res[23] = e.As2 / 2.0;
                res[21] = res[22] = e.As1 / 2.0;
            }
            // Slots 25 to 28 record the compression reinforcement by layer. A positive moment
            // assigns it to the As2 side, any other to the As1 side. With As2 = 4 cm² and a
            // positive moment in mode 0, layers 3 and 4 get 2 cm² each.
            if (e.flags & 0x20u) {
                if (s.M > 0.0) {
                    res[28] = res[c->mode == 1 ? 25 : 27] = e.As2 / 2.0;
                } else {
                    res[26] = res[c->mode == 1 ? 27 : 25] = e.As1 / 2.0;
                }
            }
        }
        // 3. Increases over the given layers.
        for (int j = 0; j < 4; ++j) res[5 + j] = std::max(0.0, res[21 + j] - c->L[j]);
        // 4. Fire resistance.
        if (r->Feuerwiderstand_Nachweis &&
            (r->Feuerwiderstand_Verfahren == 0 || r->Feuerwiderstand_Verfahren == 1)) {
            Oder(a, AB_BRAND);
            // This plain utilisation is the final value for method 0. For method 1 the table check
            // can replace it by the ratio to the allowed utilisation.
            res[13] = e.brand_ausnutzung;
            if (r->Feuerwiderstand_Verfahren == 1) Check_Feuerwiderstand_15(c, r, kk, a);
        }
        // 5. Totals and the failure marks.
        for (int j = 0; j < 4; ++j) res[j] += res[5 + j];
        // The totals are in cm² and the concrete area in m², so the factor 0.01 yields per cent:
        // 20 cm² on 0.25 m² give 20 / 0.25 · 0.01 = 0.8 %. An area of zero gives 0 instead of a
        // division by zero.
        res[4] = r->Betonflaeche > 0.0
                     ? (res[0] + res[1] + res[2] + res[3]) / r->Betonflaeche * 0.01
                     : 0.0;
        // The total is tested before the flags of the calculation, since basic reinforcement can
        // push it over the limit even if the design succeeded. Reaching the limit counts as
        // exceeding it: with 8 % allowed, anything above 7.999 % fails.
        if (res[4] > r->Hoechstbewehrung - 0.001) {
            Oder(a, 0x11000080u);
            c->biegung_versagt = 1;
        } else if (e.flags & 0xa48u) {
            // The iteration limit sets its mark in addition to the one chosen next, so together
            // with 0x8 a section carries both marks.
            if (e.flags & 0x800u) Oder(a, 0x12000080u);
            Oder(a, (e.flags & 0x8u) ? 0x11000080u : 0x12000080u);
            c->biegung_versagt = 1;
        } else if (e.flags & 0x20u) {
            // Compression reinforcement is reported but is no failure, so c->biegung_versagt is
            // left alone.
            Oder(a, AB_MELDEN);
        }
        // 6. and 7. The block.
        Oeffne_Abschnitt_Block(c->point, a);
        if (ErgebnisListing) Block(ErgebnisListing, c, r, kk, a, s);
    }
    // Reached with nothing taken when the list is empty or its sections were all handled before.
    if (!genommen && Platten_Art(c->kind) && ErgebnisListing)
        crt_fprintf(ErgebnisListing, "%skeine weiteren Ergebnisse\n", In);
}
