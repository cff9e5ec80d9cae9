// Input listing tables of the section and its materials.
#include "bridge/listing/br_eingabe.h"

#include <cmath>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proof_section/inpdaten.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Decides which half of the input record is read: beton and stahl for norm 1 and 3, beton4227 and
// stahl4227 otherwise. It also picks the value set of the effective section in
// Print_Querschnittswerte.
bool Ist_EC_FB(const InpDatensatz* inp) { return inp->norm == 1 || inp->norm == 3; }

// The shape is taken from the first value set, that of the full section, and stands for the whole
// record.
int Form(const InpDatensatz* inp) { return inp->querschnitt.werte[0].typ; }

void Zeile_4227(FILE* fp, int grad)
{
    // The words are padded to 11 characters each so that what follows stays in place; a degree
    // outside 0..2 prints no word.
    static const char* const kGrad[3] = {"beschränkte", "volle      ", "teilweise  "};
    Print_To_Stream(fp, " Spannbetonnachweise DIN 4227,");
    Print_To_Stream(fp, " %s Vorspannung\n", grad >= 0 && grad <= 2 ? kGrad[grad] : "");
}

void Zeile_Name(FILE* fp, const InpDatensatz* inp)
{
    static const char* const kBruecke[3] = {"Straßenbrücke", "Geh-/Radweg", "Eisenbahnbrücke"};
    // One byte longer than the stored field, because a name that fills the field has no terminator
    // of its own. Working on a copy also keeps the whitespace clean-up out of the input record.
    char name[sizeof inp->querschnitt.name + 1];
    std::memcpy(name, inp->querschnitt.name, sizeof inp->querschnitt.name);
    name[sizeof inp->querschnitt.name] = '\0';
    Collapse_Whitespace(name);
    Print_To_Stream(fp, " Name: %s", name);
    // The bridge type comes from the global proof settings, not from the input record passed in; a
    // value outside 0..2 leaves the text after the comma empty.
    const int typ = NachweisGlobaleinstellungen.werte.brueckenTyp;
    Print_To_Stream(fp, ", %s\n", typ >= 0 && typ <= 2 ? kBruecke[typ] : "");
}

// A grade name cut to n characters.
void Kurzname(char* out, const char* name, size_t field, size_t n)
{
    // The search stops at the field's end, so an unterminated name is read no further than its
    // field. The output needs n + 1 bytes: with n = 9 a name of 12 characters becomes its first 9
    // plus the terminator.
    size_t len = strnlen(name, field);
    if (len > n) len = n;
    std::memcpy(out, name, len);
    out[len] = '\0';
}

}  // namespace

void Print_Eingabe_Ueberschrift(InpDatensatz* inp, const MaterialTeil1* head, FILE* fp)
{
    const int app = CurOb_Application_Number();
    int32_t grad = 0;
    // The degree of prestressing is the first four bytes of the material head, copied out because
    // bytes carries no int type. Without a head it stays 0, which prints as "beschränkte".
    if (head) std::memcpy(&grad, head->bytes, sizeof grad);
    // Written ahead of any output of its own, so this heading is meant to follow a text block that
    // is still open.
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.6);
    ZAV_storeYPosition(fp, 0);
    Br_Raender(fp, 0, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 0\n");
    // The application number chooses the heading line: 11 names DIN 4227, 10 the section, 53 and
    // 67 either one depending on the norm. Any other number yields the table frame without a
    // heading line.
    if (app == 11) {
        Zeile_4227(fp, grad);
    } else if (app == 53 || app == 67) {
        if (inp->norm == 0)
            Zeile_4227(fp, grad);
        else
            Zeile_Name(fp, inp);
    } else if (app == 10) {
        Zeile_Name(fp, inp);
    }
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// Sets two tables side by side: concrete at margin 0.4, then back up to the stored height and
// reinforcing steel at margin 10. Each half chooses its columns by the norm, so both must use the
// same test.
void Print_Materialdaten(InpDatensatz* inp, FILE* fp)
{
    const NachweisMaterial& m = inp->querschnitt.material;
    Br_Schritt(fp, 4, -0.4);
    // The space for both tables is requested before the height is stored, so that the position
    // restored later belongs to the place where the concrete table was really set.
    ZAV_reserveSpaceCM(fp, 3.5);
    Print_To_Stream(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Print_To_Stream(fp, " ╬bMaterialdaten╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0.4, 0);
    Br_Schritt(fp, 1, -0.6);
    ZAV_storeYPosition(fp, 8);

    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    if (Ist_EC_FB(inp)) {
        char name[16];
        // Cut to 9 characters because the row prints the name with %-9s, which pads but does not
        // shorten; a longer name would push the numbers out of their columns.
        Kurzname(name, m.beton.name, sizeof m.beton.name, 9);
        Print_To_Stream(fp, " 1 1 -1 -1 1\n9.5 \n");
        Print_To_Stream(fp, "              f╬\\ck╬r    %s     %s╬\\c2╬r    %s╬\\c2u╬r    n      E╬\\c╬r \n",
                        BR_ALPHA, BR_EPSILON, BR_EPSILON);
        Print_To_Stream(fp, "             N/mm╬/2╬r   -      ë      ë      -     N/mm╬/2╬r\n");
        // The factor 0.001 turns stored kN/m2 into N/mm2 (35000 becomes 35.0), and 1000 turns
        // strains into per mille (0.002 becomes 2.0). Alpha is the fixed 0.85 for both norms of
        // this branch and is not read from the record.
        Print_To_Stream(fp, " %-9s %6.1lf %6.3lf%6.1lf%6.1lf%8.2lf%9.1lf\n", name,
                        m.beton.f_ck * 0.001, 0.85, m.beton.eps_c2 * 1000.0,
                        m.beton.eps_c2u * 1000.0, m.beton.n, m.beton.E_cm * 0.001);
    } else {
        char name[sizeof m.beton4227.name + 1];
        // Here the whole field is allowed, so the buffer is the field size plus one for the
        // terminator.
        Kurzname(name, m.beton4227.name, sizeof m.beton4227.name, sizeof m.beton4227.name);
        Print_To_Stream(fp, " 1 1 -1 -1 1\n4.5 \n");
        Print_To_Stream(fp, "         %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n",
                        BR_BETA, BR_BETA, BR_EPSILON);
        Print_To_Stream(fp, "        N/mm╬/2╬r  N/mm╬/2╬r   ë      -      N/mm╬/2╬r\n");
        // beta_R of the grade (DIN 1045 Table 12); eps_b1 and n are not stored: the constants of
        // the parabola-rectangle of DIN 1045 17.2.1.
        Print_To_Stream(fp, " %s %7.1lf %6.1lf%6.1lf%8.2lf%9.1lf\n", name,
                        m.beton4227.nennfestigkeit * 0.001, m.beton4227.rechenfestigkeit * 0.001,
                        -2.0, 2.0, m.beton4227.E * 0.001);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");

    // Returns to the height stored in slot 8 before the concrete table; slot 0 is used by the
    // heading. Without this the steel table would start below the concrete table instead of beside
    // it.
    ZAV_restoreYPosition(fp, 8);
    Br_Raender(fp, 10, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 1 1 -1 -1 1\n12.5 \n");
    if (Ist_EC_FB(inp)) {
        char name[16];
        // The limit of 12 matches the %-12s of the row and fits the 16-byte buffer with its
        // terminator.
        Kurzname(name, m.stahl.name, sizeof m.stahl.name, 12);
        Print_To_Stream(fp, "                f╬\\yk╬r    f╬\\tk╬r     %s╬\\su╬r     E╬\\s╬r\n",
                        BR_EPSILON);
        Print_To_Stream(fp, "               N/mm╬/2╬r  N/mm╬/2╬r     ë     N/mm╬/2╬r\n");
        Print_To_Stream(fp, " %-12s %6.1lf %6.1lf %6.1lf%9.1lf\n", name, m.stahl.f_yk * 0.001,
                        m.stahl.f_tk * 0.001, m.stahl.eps_su * 1000.0, m.stahl.E_s * 0.001);
    } else {
        char name[sizeof m.stahl4227.name + 1];
        Kurzname(name, m.stahl4227.name, sizeof m.stahl4227.name, sizeof m.stahl4227.name);
        Print_To_Stream(fp, "                %s╬\\S╬r       E╬\\s╬r\n", BR_BETA);
        Print_To_Stream(fp, "               N/mm╬/2╬r    N/mm╬/2╬r\n");
        Print_To_Stream(fp, " %-12s %6.1lf%9.1lf\n", name, m.stahl4227.streckgrenze * 0.001,
                        m.stahl4227.E_s * 0.001);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    // Moves below the pair and resets the margin to 0, so the next block does not inherit the
    // offset of 10.
    Br_Schritt(fp, 4, 0);
    Br_Raender(fp, 0, 0);
}

void Print_Eckpunkt_Bezeichnungen_Text(FILE* fp, const char* line)
{
    Br_Schritt(fp, 1, -0.2);
    ZAV_reserveSpaceCM(fp, 1.125);
    Br_Titel_Tabelle(fp, " ╬bBezeichnung der Eckpunkte des Querschnitts für die Spannungsberechnungen╬r\n", 0.4);
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    // The line serves as the format itself and receives four sigma signs. A caller's text may
    // therefore hold up to four %s and no other conversion; a literal percent sign has to be
    // doubled.
    Print_To_Stream(fp, line, BR_SIGMA, BR_SIGMA, BR_SIGMA, BR_SIGMA);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.2);
    Br_Raender(fp, 0, 0);
}

void Print_Eckpunkt_Bezeichnungen(FILE* fp)
{
    // The numbering runs clockwise from the top left, so corners 1 and 2 are the top edge and 3
    // and 4 the bottom edge. The corner-stress tables rely on this legend.
    Print_Eckpunkt_Bezeichnungen_Text(
        fp, " %s╬\\1╬r = oben links; %s╬\\2╬r = oben rechts; %s╬\\3╬r = unten rechts; %s╬\\4╬r = unten links\n");
}

namespace {

// Value kinds of a set in listing order: gross, net, ideal z, ideal s, ideal z+s.
enum { ART_BRUTTO = 1, ART_NETTO = 2, ART_IDEELL_Z = 3, ART_IDEELL_S = 4, ART_IDEELL_ZS = 5 };

// A row exists when its area is above 0. The combined row z+s also needs both single ideal areas,
// so a section with just one of the two kinds gets no combined row.
bool Zeile_Da(const NachweisWertesatz& w, int art)
{
    if (art == ART_IDEELL_ZS)
        return NW_A(w, ART_IDEELL_Z) > 0.0 && NW_A(w, ART_IDEELL_S) > 0.0 && NW_A(w, art) > 0.0;
    return NW_A(w, art) > 0.0;
}

double Winkel(const NachweisWertesatz& w, int art)
{
    NachweisWertesatz c = w;
    // 57.29577951308232 is 180 / pi: the angle comes in radians and is listed in degrees, 0.1
    // becoming 5.7.
    return Calc_Principal_Axis_Angle(NW_Iz(c, art), NW_Iy(c, art), NW_Iyz(c, art)) *
           57.29577951308232;
}

// One set's values of a row: ys, Iy, zs, Iz, A (and alpha where the row holds two sets), the
// first column `breite` wide. A set of an outline that is not the member, or with an area or a
// second moment not above 0, is not determinable and says so in its columns.
void Werte(FILE* fp, const NachweisWertesatz& w, int art, bool umriss, int breite, bool zwei)
{
    // Written as negated comparisons so that a NaN is caught as well: it fails "> 0" and lands in
    // the text instead of the number columns.
    if (!umriss || !(NW_A(w, art) > 0.0) || !(NW_Iy(w, art) > 0.0) || !(NW_Iz(w, art) > 0.0)) {
        // The width equals that of the numbers it replaces: behind the first column 10 + 8 + 10 +
        // 8 = 36, or with the angle 10 + 7 + 10 + 8 + 6 = 41. Changing a width in the number
        // format below means changing these sums too, or the second set slips sideways.
        Print_To_Stream(fp, "%-*s", breite + (zwei ? 41 : 36), "   nicht ermittelbar");
        return;
    }
    // The area is stored in m2 and listed in cm2: 0.96 m2, a rectangle of 80 x 120 cm, prints as
    // 9600. The other values are printed in the units they are stored in.
    Print_To_Stream(fp, "%*.1lf%10.2lf%*.1lf%10.2lf%8.0lf", breite, NW_Ys(w, art), NW_Iy(w, art), zwei ? 7 : 8,
                    NW_Zs(w, art), NW_Iz(w, art), NW_A(w, art) * 1e4);
    if (zwei) Print_To_Stream(fp, "%6.1lf", Winkel(w, art));
}

}  // namespace

void Print_Querschnittswerte(InpDatensatz* inp, FILE* fp)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int form = Form(inp);
    // Shapes from T-beam to box girder list the full and the effective section next to each other;
    // this relies on the order of the shape constants. Other shapes get a single set and no angle
    // column.
    const bool zwei = form >= QUERSCHNITT_PLATTENBALKEN && form <= QUERSCHNITT_HOHLKASTEN;
    // Set 0 is the full section; the effective one is set 2 under the norms 1 and 3 and set 1
    // otherwise. The torsion values of norm 0 further down come from the same set.
    const int mitw = Ist_EC_FB(inp) ? 2 : 1;
    Br_Raender(fp, 0, 0);
    ZAV_reserveSpaceCM(fp, 4.875);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    if (zwei)
        Print_To_Stream(fp, " ╬b                            Vollquerschnitt                                    Mitwirkender Querschnitt\n");
    else
        Print_To_Stream(fp, " ╬bQuerschnittswerte\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.6);
    Br_Raender(fp, 0.4, 0);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");

    static const int kArten[5] = {ART_BRUTTO, ART_NETTO, ART_IDEELL_Z, ART_IDEELL_S, ART_IDEELL_ZS};
    const NachweisWertesatz& v = nq.werte[0];
    const NachweisWertesatz& e = nq.werte[mitw];
    // The rows' names and the width of their first column (the names' markup takes none).
    static const char* const kNamen[5] = {"   Brutto  ", "   Netto   ", "   Ideell╬\\z╬r", "   Ideell╬\\s╬r",
                                          "   Ideell╬\\z+s╬r"};
    // Visible name plus first column add up to 18 in each row: "   Brutto  " 11 + 7, "   Ideell"
    // with z 10 + 8, with z+s 12 + 6. A new name needs its width adjusted to the same sum; the
    // single-set table adds 1 throughout.
    static const int kBreite[5] = {7, 7, 8, 8, 6};
    // (A record without an outline prints its values as they are.)
    const bool umriss = nq.umriss[0].anzahl <= 0 ||
                        !Find_Umriss_Fehler(form, nq.umriss[0].y, nq.umriss[0].z, nq.umriss[0].anzahl, nullptr, 0);
    if (!zwei) {
        Print_To_Stream(fp, " 1 1 -1 -1 4\n11.5 11.7 28.5 46.5\n");
        Print_To_Stream(fp, " Quer-          y╬\\sy╬r     I╬\\y╬r       z╬\\sz╬r      I╬\\z╬r        A    ╬r\n");
        Print_To_Stream(fp, " ╬_╬bschnittsw.    ╬r╬_ cm      dm╬/4╬r╬_     ╬r╬_ cm       dm╬/4╬r      cm╬/2╬r╬_\n");
        for (int i = 0; i < 5; ++i) {
            const int k = kArten[i];
            if (!Zeile_Da(v, k)) continue;
            Print_To_Stream(fp, "%s", kNamen[i]);
            Werte(fp, v, k, umriss, kBreite[i] + 1, false);
            Print_To_Stream(fp, "\n");
        }
    } else {
        Print_To_Stream(fp, " 1 1 -1 -1 10\n11.5 11.8 27.5 45.5 53.5 58.5 58.8      75.5 92.5 100.5\n");
        Print_To_Stream(fp, " Quer-         y╬\\sy╬r     I╬\\y╬r      z╬\\sz╬r      I╬\\z╬r        A      %s     y╬\\sy╬r     I╬\\y╬r      z╬\\sz╬r      I╬\\z╬r        A      %s   ╬r\n",
                        BR_ALPHA, BR_ALPHA);
        Print_To_Stream(fp, " ╬_╬bschnittsw.   ╬r╬_ cm      dm╬/4╬r╬_    ╬r╬_ cm       dm╬/4╬r      cm╬/2╬r╬_     °    ╬r╬_cm      dm╬/4╬r╬_    ╬r╬_ cm       dm╬/4╬r      cm╬/2╬r     °\n");
        for (int i = 0; i < 5; ++i) {
            const int k = kArten[i];
            // The full section alone decides whether the row appears. If just the effective set
            // lacks values, its half of the row says so itself.
            if (!Zeile_Da(v, k)) continue;
            Print_To_Stream(fp, "%s", kNamen[i]);
            Werte(fp, v, k, umriss, kBreite[i], true);
            Print_To_Stream(fp, " ");
            // No name precedes the second set, so its first column has a fixed width of 6.
            Werte(fp, e, k, umriss, 6, true);
            Print_To_Stream(fp, "\n");
        }
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.4);

    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    if (!umriss) {
        // The torsion values of an outline that is not the member are none either.
        Print_To_Stream(fp, "   ╬bWerte gemäß %s:╬r  nicht ermittelbar\n",
                        inp->norm == 0 ? "DIN 4227 12.3.2, Bild 9" : inp->norm == 1 ? "DIN FB 102, II-4.3.3.1 Abb 4.15" : "DIN EN 1992, 6.3.2 Abb 6.11");
    } else if (inp->norm == 0) {
        // Under DIN 4227 the torsion values are read from the stored effective set; under the
        // other norms the wall model is calculated afresh below.
        Print_To_Stream(fp, "   ╬bWerte gemäß DIN 4227 12.3.2, Bild 9:╬r ");
        Print_To_Stream(fp, " W╬\\T╬r = %.0lf cm╬/3╬r, ", e.wt);
        Print_To_Stream(fp, " d╬\\1╬r = %.1lf cm╬r, ", e.tk);
        Print_To_Stream(fp, " A╬\\Kern╬r = %.1lf cm╬/2╬r\n", e.ak);
    } else {
        if (inp->norm == 1)
            Print_To_Stream(fp, "   ╬bWerte gemäß DIN FB 102, II-4.3.3.1 Abb 4.15:╬r ");
        else
            Print_To_Stream(fp, "   ╬bWerte gemäß DIN EN 1992, 6.3.2 Abb 6.11:╬r ");
        // The walls the shear and torsion proof takes.
        TorsionsWandmodell m;
        Calc_Torsion_Wandmodell(nq, inp->norm == 1 ? 1 : 2, &m);
        // The flag for a manually chosen wall thickness is kept per norm, so it must be picked by
        // the same test as the model variant above. It merely adds "(gewählt)"; the thickness
        // printed is that of the model either way.
        const int gewaehlt = inp->norm == 1 ? nq.stege.wanddickeDINManuell : nq.stege.wanddickeEC2Manuell;
        if (gewaehlt == 1)
            Print_To_Stream(fp, " t╬\\eff╬r = %.1lf cm (gewählt), ", m.t_eff);
        else
            Print_To_Stream(fp, " t╬\\eff╬r = %.1lf cm, ", m.t_eff);
        Print_To_Stream(fp, " A╬\\k╬r = %.1lf cm╬/2╬r, ", m.A_k);
        Print_To_Stream(fp, " u╬\\k╬r = %.1lf cm\n", m.u_k);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
}

namespace {

// Indexed by cantilever; the loops below stop at KRAGARME_MAX even if a caller passes more sides.
const char* const kSeiten[KRAGARME_MAX] = {"li oben ", "re oben ", "li unt. ", "re unt. ", "", ""};
// Padded to 9 characters each, because the row formats print the system name with a plain %s and
// the number columns follow directly.
const char* const kSysteme[4] = {"Einfeld  ", "Endfeld  ", "Innenfeld", "Kragarm  "};

const char* System_Name(int system) { return system >= 0 && system <= 3 ? kSysteme[system] : ""; }

// The row format " Endzustand   <side> <tail>".
void Breiten_Format(char* out, size_t size, int side, const char* tail)
{
    // Builds a format, not a finished row: the tail is inserted as an argument, so its conversions
    // survive for the caller's print. The buffer must hold 22 characters ahead of the tail plus
    // the terminator.
    crt_sprintf(out, " %s   %s%s", "Endzustand", kSeiten[side], tail);
    (void)size;
}

}  // namespace

int Print_Mitwirkende_Breiten_EC2(FILE* fp, const NachweisMitwBreite* c, int sides)
{
    Print_Mitwirkende_Breiten_Kopf(fp);
    Print_To_Stream(fp, " ╬bZustand      Seite     System       l        s       b╬\\i╬r╬b     b╬\\eff,i╬r\n");
    Print_To_Stream(fp, " ╬_╬b   -                                cm       cm      cm       cm╬r\n");
    for (int i = 0; i < sides && i < KRAGARME_MAX; ++i) {
        // Above mode 2 just the stored width is listed. The 35 blanks stand in for system, span,
        // position and cantilever, so the width ends at the same character as in a full row: 2 +
        // 35 + 2 + 6 = 45 and 38 + 7 = 45 behind the side name.
        if (c->modus > 2) {
            Print_To_Stream(fp, " Endzustand   %s  %35s  ╬u%6.2f╬r\n", kSeiten[i], " ",
                            c->mitwBreite[i]);
        } else if (std::fabs(c->kragarmBreite[i]) >= 0.00001) {
            char format[128];
            Breiten_Format(format, sizeof format, i, " %s%10.2f%9.2f %7.2f ╬u%7.2f╬r\n");
            Print_To_Stream(fp, format, System_Name(c->system), c->spannweite, c->stelle,
                            c->kragarmBreite[i], c->mitwBreite[i]);
        }
    }
    Print_Mitwirkende_Breiten_EC2_Basis(fp);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
    return 0;
}

// Takes a writable record because the calculation stores its effective width in mitwBreite:
// outside the modes above 2, printing the table also renews that value.
int Print_Mitwirkende_Breiten_DIN1075(FILE* fp, NachweisMitwBreite* c, int sides, double d)
{
    Print_Mitwirkende_Breiten_Kopf(fp);
    Print_To_Stream(fp, " ╬bZustand      Seite    DIN 1075      l        s       a      c      %s      %s╬\\S╬r╬b     %s╬\\F╬r╬b     %s     B      B╬\\m╬r\n",
                    "\xD1", "\xCB", "\xCB", "\xCB");
    Print_To_Stream(fp, " ╬_╬b   -                   Bild 1       cm       cm      cm     cm     -      -      -      -     cm     cm ╬r\n");
    for (int i = 0; i < sides && i < KRAGARME_MAX; ++i) {
        if (c->modus > 2) {
            Print_To_Stream(fp, " Endzustand   %s  %71s  ╬u%6.2f╬r\n", kSeiten[i], " ",
                            c->mitwBreite[i]);
            // Skips the calculation, so a width given in these modes is listed and left as it is.
            continue;
        }
        const double b = c->kragarmBreite[i];
        double bf = 0.0, bs = 0.0, a = 0.0, cc = 0.0, verh = 0.0;
        Calc_Mitwirkende_Breite_DIN1075(c->system, c->spannweite, c->stelle, b, d, &bf, &bs,
                                        &c->mitwBreite[i], &a, &cc, &verh);
        // Placed after the calculation, so mitwBreite is renewed for an absent cantilever too, and
        // before the row, whose ratios divide by b.
        if (std::fabs(b) < 0.00001) continue;
        char format[160];
        Breiten_Format(format, sizeof format, i,
                       " %s%9.2f%9.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f ╬u%6.2f╬r\n");
        // The ratios relate each width to the cantilever b: with b = 200 and bs = 150 the column
        // shows 0.75. The argument order must follow the head: a, c, the ratio verh, then bs, bf
        // and the effective width over b, and last b and the effective width themselves.
        Print_To_Stream(fp, format, System_Name(c->system), c->spannweite, c->stelle, a, cc, verh,
                        bs / b, bf / b, c->mitwBreite[i] / b, b, c->mitwBreite[i]);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Raender(fp, 0, 0);
    return 0;
}
