// The listing of the permissible stresses from a record the stress proof fills: a verdict whose
// record no row entered says that it has no values. Stresses MN/m².
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/proofs/tests/spannungen_fixture.h"

TEST(NachweisSpannungenListe, ReinforcementVerdictWithoutALayerHasNoValues)
{
    // Code 361 without a reinforcement layer: the steel record keeps no value, and the verdict
    // says so instead of listing a start value.
    Spannungen t;
    t.inp.querschnitt.anzLagen[0] = 0;
    t.Zeile(361, kEcken);
    FILE* fp = std::tmpfile();
    RandspannungsErgebnis r = {};
    r.state = 1;
    Schreibe_Zul_Spannungen(fp, 361, 0.0, 3, &t.erg, &r, nullptr, nullptr);
    std::string text;
    std::rewind(fp);
    for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
    std::fclose(fp);
    EXPECT_NE(std::string::npos, text.find("keine Werte")) << text;
    EXPECT_NE(std::string::npos, text.find("Betonstahlspannungen nicht geführt")) << text;
    EXPECT_EQ(std::string::npos, text.find("1000000000")) << text;
}
