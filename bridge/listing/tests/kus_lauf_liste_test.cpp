// The loss table a loss run of the creep pass lists into the element's include file (the run of
// kus_lauf.h: rectangle 80 x 120 cm, one tendon layer at (40, 100)).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bridge/listing/br_eingabe.h"
#include "bridge/proofs/tests/kus_lauf.h"

TEST(LossRun, IncludeFileHoldsTheLossTable)
{
    KuSLauf k;
    k.bibs[0]->q.kriechenEC2.modus[0] = 1;
    k.Write_Files();
    k.Put("BR12KuS.tmp", " 12 0012.KuS\n");
    k.Lauf(100002, 0, 12, Print_Spannkraftverlust_KuS);
    Reset_KuS_Listentabelle();
    std::string text;
    if (FILE* f = std::fopen("BR120012.KuS", "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    EXPECT_NE(text.find(" ╬bSpannkraftabfall infolge Kriechen und Schwinden sowie Spannstahlrelaxation╬r\n"),
              std::string::npos);
    // The layer at (40, 100) of the 80 x 120 rectangle: 0.0 and 40.0 cm from the centroid
    // (40, 60), A_p = 2 x 1.5 = 3.0 cm², alpha = 195 000 / 30 000 = 6.5.
    EXPECT_NE(text.find(" Lage 1                    0.0   40.0    3.0    6.5"), std::string::npos) << text;
    EXPECT_EQ(text.find("not built"), std::string::npos);
}
