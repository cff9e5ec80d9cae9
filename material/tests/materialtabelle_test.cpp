// Material table listing: the rows against their formats, the lightweight names, the layer rows,
// the extra catalogue row and the notes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "material/materialtabelle.h"
#include "material/stbmat.h"

namespace {

// Prints the table into a temporary file, rewinds it and splits what was written into lines
// without their newlines. The margins 2.0 and 3.0 are fixed here and come back in the
// #SETMARGINSCHAR values of the output.
std::vector<std::string> Zeilen(const MaterialSet& m, int extra, int zwei, int nl, int legende)
{
    FILE* f = std::tmpfile();
    Print_Materialtabelle(f, &m, extra, zwei, nl, legende, 2.0, 3.0);
    std::string text;
    std::rewind(f);
    // The character stays an int until it has been compared with EOF; the listing contains bytes
    // above 0x7F, and as a char the byte 0xFF could pass for the end of the file.
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);) z.push_back(s);
    return z;
}

// Compares whole lines, so leading blanks, column widths and trailing blanks all count.
bool Hat(const std::vector<std::string>& z, const std::string& zeile)
{
    for (const std::string& s : z)
        if (s == zeile) return true;
    return false;
}

// Counts lines, not occurrences: a line that contains the text twice adds one. The expected 0 and
// 1 therefore mean "no such line" and "exactly one such line".
int Anzahl_Mit(const std::vector<std::string>& z, const char* teil)
{
    int n = 0;
    for (const std::string& s : z)
        if (s.find(teil) != std::string::npos) ++n;
    return n;
}

// A filled set that the tests change field by field: one C30/37 concrete and, by default, two
// identical B500B entries. The constructor allocates the set and the destructor frees it, so each
// test starts from the same values.
struct Satz {
    MaterialSet m;
    Satz(int stahl = 2)
    {
        Clear_Material_Set(&m);
        Create_Material_Set(&m, 1, stahl);
        // Family 1 gives the columns with αcc, the strains and fctm; the last test sets 0 for the
        // DIN 1045 layout.
        m.Normfamilie = 1;
        BetonKlasse& b = m.Beton[0];
        b.Klassenindex = 9;
        std::strcpy(b.Name, " C30/37");
        b.Fck = 30;
        b.Alpha_cc = 0.85;
        b.Eps_c = -2.0;
        b.Eps_cu = -3.5;
        b.Exponent = 2.0;
        b.Rohdichte = 2200;
        b.Ecm = 28300;
        b.Fctm = 2.9;
        b.Fcm = 38;
        // All steel entries are alike, which the listing merges into one row. A test that wants
        // two rows has to change one of them.
        for (int i = 0; i < stahl; ++i) {
            MaterialKlasse& s = m.Stahl[i];
            s.Klassenindex = 4;
            std::strcpy(s.Name, " B500B");
            s.Fyk = 500;
            s.Ftk = 540;
            s.Eps_uk = 25;
            s.Es = 200000;
            s.Fyd = 434.8;
        }
    }
    ~Satz() { Free_Material_Set(&m); }
};

TEST(Materialtabelle, NewerCodeBlocksLineByLine)
{
    Satz s;
    // No grade row is added for extra 99, so the steel table ends after B500B.
    const std::vector<std::string> z = Zeilen(s.m, 99, 1, 0, 0);
    const std::vector<std::string> soll = {
        "#SETMARGINSCHAR", "1 2.000000 3.000000 0.000000 3.000000", "#RESETMAXMARGIN", "#RESERVESPACE", "3.5",
        "#STOREYPOS", "8", "#SHOWTABLE", "0 0 0", "1 1 -1 -1 1", "8.5",
        " Beton     f\xCE\\ck\xCEr   \xBA    \xBE\xCE\\c2\xCEr   \xBE\xCE\\c2u\xCEr   n\xCE\\c\xCEr     E\xCE\\cm\xCEr   f\xCE\\ctm\xCEr ",
        "          MN/m\xCE/2\xCEr  -     \x89     \x89     -     MN/m\xCE/2\xCEr  MN/m\xCE/2\xCEr",
        // %-8s %6.1lf %6.3lf %6.2lf %6.2lf, exponent, %9.1lf %6.3lf
        " C30/37   30.0 0.850 -2.00 -3.50  2.00  28300.0 2.900", "#END_OF_TEXT", "#RESTOREYPOS", "8",
        "#SETMARGINSCHAR", "524289 1.500000 7.000000 0.000000 7.000000", "#SHOWTABLE", "0 0 0", "1 1 -1 -1 1",
        "12.5", " Bewehrung     f\xCE\\yk\xCEr    f\xCE\\tk\xCEr   \xBE\xCE\\su\xCEr     E\xCE\\s\xCEr",
        "              MN/m\xCE/2\xCEr  MN/m\xCE/2\xCEr   \x89     MN/m\xCE/2\xCEr",
        // %-13s %6.1lf blank %6.1lf %6.2lf %9.1lf; the same grade twice gives one row
        " B500B        500.0  540.0 25.00 200000.0", "#END_OF_TEXT", "#SETMARGINSCHAR",
        "1 2.000000 3.000000 0.000000 3.000000", "#SETYPOS", "4 0"};
    // Compares the complete output in order; one additional, missing or moved control line fails
    // the test.
    EXPECT_EQ(soll, z);
}

TEST(Materialtabelle, LightweightNamesDensityAndExponents)
{
    Satz s;
    // Class index 9 lies in the range that is renamed, so the stored " C30/37" is printed as
    // LC30/33. The flag also adds the density column, here 1800, between the exponent and Ecm.
    s.m.Beton[0].Leichtbeton = 1;
    s.m.Beton[0].Rohdichte = 1800;
    std::vector<std::string> z = Zeilen(s.m, -1, 0, 0, 0);
    EXPECT_TRUE(Hat(z, " LC30/33  30.0 0.850 -2.00 -3.50  2.00 1800  28300.0 2.900"));
    EXPECT_EQ(1, Anzahl_Mit(z, "  \xCB\xCE\\c\xCEr ")) << "density column heading";
    EXPECT_EQ(1, Anzahl_Mit(z, "kg/m\xCE/3\xCEr"));
    // A lightweight class outside 5 .. 15 keeps its own name.
    s.m.Beton[0].Klassenindex = 17;
    std::strcpy(s.m.Beton[0].Name, " C80/95");
    // An exponent of 100 is printed as the word Block in the same six characters a number takes.
    s.m.Beton[0].Exponent = 100.0;
    z = Zeilen(s.m, -1, 0, 0, 0);
    EXPECT_TRUE(Hat(z, " C80/95   30.0 0.850 -2.00 -3.50 Block 1800  28300.0 2.900"));

    struct Fall {
        double n;
        const char* text;
    } faelle[] = {{-0.5, "  --- "}, {2.0, "  2.00"}, {1.55, "  1.55"}, {99.994, " 99.99"}, {100.0, " Block"}};
    // Each result is six characters wide, so the columns behind it stay in place. A negative
    // exponent shows dashes, and 99.994 is still a number, rounded to 99.99.
    for (const Fall& c : faelle) EXPECT_STREQ(c.text, Format_Exponent(c.n)) << c.n;
}

TEST(Materialtabelle, LayerRowsExtraGradeAndNotes)
{
    Satz s;
    for (int i = 0; i < 2; ++i) {
        s.m.Stahl[i].Klassenindex = STAHL_FREI;
        std::strcpy(s.m.Stahl[i].Name, " frei");
    }
    // With fyk 450 against 500 the entries differ and each gets its own row: entry 0 is marked
    // unten, entry 1 oben.
    s.m.Stahl[1].Fyk = 450;
    std::vector<std::string> z = Zeilen(s.m, 6, 1, 0, 0);
    // Names longer than 13 characters push the %6.1lf columns right.
    EXPECT_TRUE(Hat(z, " frei \xCET(unten)\xCEr 500.0  540.0 25.00 200000.0"));
    // The additional blank makes up for oben being one letter shorter than unten, so the figures
    // of both rows start in the same column.
    EXPECT_TRUE(Hat(z, " frei \xCET(oben)\xCEr  450.0  540.0 25.00 200000.0"));
    // Grade 6 from the catalogue: fyk 420, ratio 1.0, εuk 25, Es 200000, and its note.
    EXPECT_TRUE(Hat(z, " Gitterträger 420.0  420.0 25.00 200000.0"));
    EXPECT_EQ(1, Anzahl_Mit(z, " Gitterträger: Synonym für Bewehrung mit f\xCE\\yk\xCEr = 420 N/mm\xCE/2\xCEr"));
    // Neither steel entry has class 5 yet; once entry 0 is given that class below, the ComBAR note
    // appears.
    EXPECT_EQ(0, Anzahl_Mit(z, "ComBAR"));

    // Extra grade 1 under the newer codes: βS on both, 5 ‰, 210000.
    s.m.Stahl[0].Klassenindex = 5;
    z = Zeilen(s.m, 1, 0, 0, 0);
    EXPECT_TRUE(Hat(z, " BSt 420      420.0  420.0  5.00 210000.0"));
    EXPECT_EQ(1, Anzahl_Mit(z, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff"));

    // A concrete of class -1: only the steel table.
    s.m.Stahl[0].Klassenindex = 4;
    s.m.Beton[0].Klassenindex = -1;
    z = Zeilen(s.m, -1, 0, 0, 0);
    EXPECT_EQ(0, Anzahl_Mit(z, " Beton"));
    EXPECT_EQ(0, Anzahl_Mit(z, "#STOREYPOS"));
    EXPECT_EQ(1, Anzahl_Mit(z, " Bewehrung     f"));
    EXPECT_EQ(0, Anzahl_Mit(z, "#SETYPOS"));
}

TEST(Materialtabelle, Din1045AndLegends)
{
    Satz s;
    s.m.Normfamilie = 0;
    s.m.Beton[0].Klassenindex = 2;
    std::strcpy(s.m.Beton[0].Name, " B35");
    s.m.Beton[0].Fck = 35;
    // This family prints fcd in the second column, where the newer code has αcc.
    s.m.Beton[0].Fcd = 23;
    s.m.Beton[0].Ecm = 34000;
    s.m.Stahl[0].Klassenindex = 2;
    std::strcpy(s.m.Stahl[0].Name, " BSt 500");
    s.m.Stahl[0].Fyd = 500;
    s.m.Stahl[0].Es = 210000;
    std::vector<std::string> z = Zeilen(s.m, 1, 0, 0, 1);
    // " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf"
    EXPECT_TRUE(Hat(z, "  B35   35.0   23.0 -2.00    2.00  34000.0"));
    // "%-13s %6.1lf%9.1lf": entries 0 and 1 differ, extra grade 1 differs from both.
    EXPECT_TRUE(Hat(z, " BSt 500       500.0 210000.0"));
    // Entry 1 still has fyk 500 and fyd 434.8 from the constructor; the row shows 434.8, so the
    // strength column under DIN 1045 comes from Fyd and not from Fyk.
    EXPECT_TRUE(Hat(z, " B500B         434.8 200000.0"));
    EXPECT_TRUE(Hat(z, " BSt 420       420.0 210000.0"));
    EXPECT_TRUE(Hat(z, "0 0 3"));
    EXPECT_TRUE(Hat(z, "0 0 2"));
    EXPECT_TRUE(Hat(z, " Streckgrenze der Bewehrung \xBB\xCE\\S\xCEr"));

    // The same set is listed again under the newer code. The concrete keeps the B35 values given
    // above, which is why fck 35 and Ecm 34000 turn up in the nonlinear row.
    s.m.Normfamilie = 1;
    s.m.Normkennung_Oenorm = 1;
    // With nl 1 the concrete row carries fcm, here 38.0, in place of the αcc 0.850 of the other
    // listings.
    z = Zeilen(s.m, -1, 0, 1, 1);
    EXPECT_TRUE(Hat(z, "0 0 5"));
    EXPECT_TRUE(Hat(z, " Charakteristische Druckfestigkeit f\xCE\\ck\xCEr, Mittelwert der Zylinderdruckfestigkeit f\xCE\\cm\xCEr"));
    EXPECT_TRUE(Hat(z, "  Rechenwert der Schubspannungen \xD6\xCE\\d\xCEr"));
    EXPECT_TRUE(Hat(z, " Elastizitätsmodul E\xCE\\cm\xCEr, Mittelwert der zentrischen Zugfestigkeit f\xCE\\ctm\xCEr"));
    // Nonlinear row: "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s" then Ecm, fctm.
    EXPECT_TRUE(Hat(z, " B35      35.0  38.0 -2.00 -3.50  2.00  34000.0 2.900"));
}

}  // namespace
