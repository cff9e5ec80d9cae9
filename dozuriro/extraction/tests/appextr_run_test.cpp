// Result run frame: detail and export output of the batches, the failure box, the progress
// window kept by a caller, and the result triples.
#include "dozuriro/extraction/appextr_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

const char kFehler[] =
    "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";

// Progress window on the 1024 x 768 screen: the middle of bar 0 is white when it is shown.
enum { BAR_X = 429, BAR_MID = 337 };

std::string g_spur;

// Frees both arrays of the four number lists and the triples, then clears the whole struct. The
// clearing also drops counts, capacity and the recording switch, so no freed pointer stays behind
// in the global for the next test.
void Free_Ausgabe_Listen(void)
{
    for (ErgebnisReihenfolge* list : {&XtrAusgabe.schnittDetail, &XtrAusgabe.knotenDetail,
                                      &XtrAusgabe.schnittExport, &XtrAusgabe.knotenExport}) {
        JUV_FREE(list->nummern);
        JUV_FREE(list->laufnummern);
    }
    JUV_FREE(XtrAusgabe.tripel);
    XtrAusgabe = {};
}

void Spur(const char* what, int point)
{
    g_spur += what + std::to_string(point) + " ";
}

// Also prints into the listing, so the tests can see where hook output lands relative to the
// point's heading. The index counts within the window: point 2 in a window starting at 2 arrives
// as 0.
int Slot40(int i)
{
    std::fprintf(NachweisListing, "lauf %d\n", i);
    Spur("40:", i);
    return 1;
}

int Slot39(int i)
{
    Spur("39:", i);
    return 1;
}

// Packs rows and width into one number, so 2 rows of width 17 appear as 217 and a missing record
// as -1. The two parts stay distinguishable only while the width is below 100.
int Slot2(NachweisGruppenErgebnis* record)
{
    Spur("2:", record ? record->zeilen * 100 + record->breite : -1);
    return 1;
}

// Section points with the given detail and export numbers (member 1, s = 0.5 k), all in the
// window; no nodes.
struct Run : testing::Test {
    ZWScreenSize screen{"1024x768"};  // the progress window's places below
    TempDir dir;
    // XtrPunkte gets raw pointers into these vectors, so they must not be resized between Points
    // and the end of the test.
    std::vector<int32_t> detail, exportNr, stab;
    std::vector<float> s;
    void SetUp() override
    {
        ZW_Reset_Layer();
        ASSERT_EQ(0, Init_Grafik_Mode());
        ZW_Clear_Call_Log();
        Set_File_Prefix((dir.path + "/B001").c_str());
        XtrPunkte = {};
        XtrHooks = {};
        XtrAusgabe = {};
        NachweisListingName = nullptr;
        AktuelleNachweisliste = Create_Nachweisliste();
        Set_Gruppenergebnis_Breite(17);
        g_spur.clear();
    }
    void TearDown() override
    {
        Close_Berechnungsfortschritt();
        Close_Fortschritt();
        Remove_NWDP_File();
        Remove_NWEP_File();
        // Must come before the reset below, because an emptied struct would have lost the pointers
        // to the arrays.
        Free_Ausgabe_Listen();
        XtrAusgabe = {};
        XtrHooks = {};
        XtrPunkte = {};
        Free_Nachweisliste(AktuelleNachweisliste);
        AktuelleNachweisliste = nullptr;
        Set_File_Prefix("");
    }
    // A negative number means that the point takes no part in that output. For {7, -1, 3} the
    // points lie at s = 0, 0.5 and 1.0 and two detail points are counted. The window first spans
    // all points; tests with batches narrow it afterwards.
    void Points(std::vector<int32_t> d, std::vector<int32_t> e)
    {
        detail = d;
        exportNr = e;
        stab.assign(d.size(), 1);
        s.clear();
        for (size_t k = 0; k < d.size(); ++k) s.push_back(0.5f * static_cast<float>(k));
        XtrPunktTabellen& t = XtrPunkte;
        t.punktAnzahl = static_cast<int32_t>(d.size());
        t.koordinatenJePunkt = 1;
        t.stabSigned = stab.data();
        t.punkte.detailNr = detail.data();
        t.punkte.exportNr = exportNr.data();
        t.punkte.koordinaten = s.data();
        // The counts are added to, not set, which relies on SetUp having zeroed the tables; a
        // second call of Points in one test would count twice.
        for (int32_t n : detail) t.schnittDetailAnzahl += n >= 0;
        for (int32_t n : exportNr) t.schnittExportAnzahl += n >= 0;
        Set_Schnitt_Fenster(0, t.punktAnzahl);
        Set_Knoten_Fenster(0, 0);
    }
    std::string Read(const char* name) const { return dir.Read((std::string("B001") + name).c_str()); }
    bool Exists(const char* name) const
    {
        return std::filesystem::exists(dir.path + "/B001" + name);
    }
};

} // namespace

// The hook is registered and still must leave no trace. The files are looked for after Init and
// again after Exit, since a block file opened in between could already be removed at the end.
TEST_F(Run, WithoutDetailAndExportPointsNoBlockFileIsOpened)
{
    Points({-1, -1}, {-1, -1});
    XtrHooks.schnittDetailLauf = Slot40;
    Init_Ergebnisausgabe(1);
    EXPECT_EQ(nullptr, Get_NWDP_File());
    EXPECT_EQ(nullptr, Get_NWEP_File());
    EXPECT_FALSE(Exists("NWDP.TMP"));
    EXPECT_FALSE(Exists("NWEP.TMP"));
    Calc_NachweisGruppe_Result();
    Exit_Ergebnisausgabe();
    EXPECT_EQ("", g_spur);
    EXPECT_FALSE(Exists("NWDP.TMP"));
    EXPECT_FALSE(Exists("NWEP.TMP"));
    EXPECT_FALSE(Exists("NWLB.ZAV"));
    EXPECT_FALSE(Exists(".EX2"));
}

TEST_F(Run, DetailPointsGetRunningNumbersAndReachTheListingInNumberOrder)
{
    Points({7, -1, 3}, {-1, -1, -1});
    XtrHooks.schnittDetailLauf = Slot40;
    XtrHooks.schnittDetailNachKopf = Slot39;
    XtrHooks.gruppenlaufStart = Slot2;
    Init_Ergebnisausgabe(2);
    const ErgebnisReihenfolge& list = XtrAusgabe.schnittDetail;
    // The list is sorted by detail number and the running numbers follow that order: 3 comes from
    // point 2 and gets 1, 7 comes from point 0 and gets 2.
    ASSERT_EQ(2, list.anzahl);
    EXPECT_EQ(3, list.nummern[0]);
    EXPECT_EQ(1, list.laufnummern[0]);
    EXPECT_EQ(7, list.nummern[1]);
    EXPECT_EQ(2, list.laufnummern[1]);
    EXPECT_EQ(0, XtrAusgabe.knotenDetail.anzahl);
    EXPECT_NE(nullptr, Get_NWDP_File());
    EXPECT_EQ(nullptr, Get_NWEP_File());

    // Two batches: points 0..1, then point 2.
    Set_Schnitt_Fenster(0, 2);
    Calc_NachweisGruppe_Result();
    Set_Schnitt_Fenster(2, 1);
    Calc_NachweisGruppe_Result();
    // The first batch has 2 rows, the second 1, each of width 17. In both, the detail point is the
    // first of its window, so the hooks get 0 twice; point 1 with -1 causes no call.
    EXPECT_EQ("2:217 40:0 39:0 2:117 40:0 39:0 ", g_spur);
    Exit_Ergebnisausgabe();
    EXPECT_EQ(0, XtrPunkte.fensterStart);
    // Number 3 was calculated in the second batch but stands first here, so the output has to be
    // put in number order after the batches.
    EXPECT_EQ("\n#CONTENTS\n Detailnachweispunkt 3:  Stab 1 bei s = 1.00 m\n\nlauf 0\n"
              "\n#CONTENTS\n Detailnachweispunkt 7:  Stab 1 bei s = 0.00 m\n\nlauf 0\n",
              Read("NWLB.ZAV"));
    EXPECT_EQ(nullptr, Get_NWDP_File());
    EXPECT_FALSE(Exists("NWDP.TMP"));
}

TEST_F(Run, ProcessEndingInASecondRunStillWritesItsListingOnce)
{
    // The error message ends the process with code 0, so this runs in a child. The child writes
    // into the same temporary directory, which lets the parent read the listing afterwards.
    EXPECT_EXIT(
        {
            Points({3}, {-1});
            NachweisListingName = "_07.ZAV";
            for (int run = 0; run < 2; ++run) {
                Init_Ergebnisausgabe(1);
                Calc_NachweisGruppe_Result();
                // The second run gets no Exit, so its listing has to be written while the process
                // ends.
                if (run == 0) Exit_Ergebnisausgabe();
            }
            Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Abbruch");
        },
        testing::ExitedWithCode(0), "");
    const std::string head = "\n#CONTENTS\n Detailnachweispunkt 3:  Stab 1 bei s = 0.00 m\n\n";
    // One heading for each run, then the abort table. The literals are split after \xCE because a
    // hex escape takes in the hex digits that follow, and b is one.
    EXPECT_EQ(head + head +
                  "\n#SHOWTABLE\n1 0 0\n \xCE" "bDie Berechnung wurde abgebrochen, die Nachweise "
                  "sind unvollständig !\xCE" "r\n0 0 -1 -1\n#END_OF_TEXT\n",
              Read("_07.ZAV"));
    EXPECT_FALSE(Exists("NWDP.TMP"));
}

TEST_F(Run, FailingProofShowsOneBoxPerBatch)
{
    Points({-1, -1}, {-1, -1});
    // A proof without a data record cannot compute its extremization.
    Nachweis* proof = Create_Nachweis_In(AktuelleNachweisliste, 0, 1, 1, "", 0, nullptr);
    ASSERT_NE(nullptr, proof);
    ASSERT_NE(nullptr, Create_Extremierung_In(proof, 0, 1, 1, ""));
    Init_Ergebnisausgabe(2);
    for (int batch = 0; batch < 2; ++batch) {
        Set_Schnitt_Fenster(batch, 1);
        EXPECT_EQ(0, Calc_NachweisGruppe_Result());
        // The log is not cleared between the batches, so the count goes 1, 2: one box for each
        // failed batch, not one for the whole run.
        EXPECT_EQ(batch + 1, ZW_Count_Calls("PrintMessage"));
    }
    Exit_Ergebnisausgabe();
    EXPECT_EQ(std::string("PrintMessage(\"") + kFehler + "\")", ZW_Last_Call("PrintMessage"));
}

TEST_F(Run, EmptyProofListShowsNoBox)
{
    Points({-1}, {-1});
    Init_Ergebnisausgabe(1);
    EXPECT_EQ(1, Calc_NachweisGruppe_Result());
    Exit_Ergebnisausgabe();
    EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
}

TEST_F(Run, CallersProgressWindowOutlivesTheRunAndIsOpenedOnce)
{
    Points({-1}, {-1});
    EXPECT_NE(WHITE_CI, ZW_Pixel(BAR_X, BAR_MID));
    EXPECT_EQ(1, Open_Berechnungsfortschritt());
    EXPECT_EQ(1, ZW_Sheet_Depth());
    int defined = ZW_Count_Calls("Define_Prop_Sheet");
    EXPECT_EQ(1, Open_Berechnungsfortschritt());
    EXPECT_EQ(defined, ZW_Count_Calls("Define_Prop_Sheet"));

    Init_Ergebnisausgabe(1);
    Calc_NachweisGruppe_Result();
    Exit_Ergebnisausgabe();
    EXPECT_EQ(defined, ZW_Count_Calls("Define_Prop_Sheet"));
    // Exit must leave a window alone that the run did not open, so the sheet is still there and
    // bar 0 still white.
    EXPECT_EQ(1, ZW_Sheet_Depth());
    EXPECT_EQ(WHITE_CI, ZW_Pixel(BAR_X, BAR_MID));
    const std::string shot = dir.path + "/fortschritt.png";
    ASSERT_TRUE(ZW_Write_Screenshot(shot.c_str()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    Close_Berechnungsfortschritt();
    EXPECT_EQ(0, ZW_Sheet_Depth());
    // Without a caller's window the run opens and closes its own.
    Init_Ergebnisausgabe(1);
    EXPECT_EQ(1, ZW_Sheet_Depth());
    Exit_Ergebnisausgabe();
    EXPECT_EQ(0, ZW_Sheet_Depth());
}

TEST_F(Run, ExportPointsRecordTriplesOnceForTheResultLevel)
{
    Points({-1, -1}, {5, 2});
    Set_Tripel_Aufzeichnung(1);
    Init_Ergebnisausgabe(2);
    EXPECT_NE(nullptr, Get_NWEP_File());
    EXPECT_EQ(nullptr, Get_NWDP_File());
    const ErgebnisReihenfolge& list = XtrAusgabe.schnittExport;
    // The list is sorted by export number, 2 before 5, while the triples below keep the order of
    // calculation, 5 before 2.
    ASSERT_EQ(2, list.anzahl);
    EXPECT_EQ(2, list.nummern[0]);
    EXPECT_EQ(5, list.nummern[1]);
    EXPECT_EQ(1, list.laufnummern[0]);
    for (int batch = 0; batch < 2; ++batch) {
        Set_Schnitt_Fenster(batch, 1);
        Calc_NachweisGruppe_Result();
    }
    std::vector<std::string> got;
    for (int k = 0; k < XtrAusgabe.tripelAnzahl; ++k) {
        const ErgebnisTripel& t = XtrAusgabe.tripel[k];
        got.push_back(std::to_string(t.nummer) + "/" + std::to_string(t.gruppe) + "/" +
                      std::to_string(t.art));
    }
    // Each text is nummer/gruppe/art. The entry with -3 appears once although both batches ran,
    // and the two points follow in batch order.
    EXPECT_EQ((std::vector<std::string>{"-3/0/100", "5/0/100", "2/0/100"}), got);
    Exit_Ergebnisausgabe();
    EXPECT_TRUE(Exists(".EX2"));
    EXPECT_EQ(nullptr, Get_NWEP_File());
    EXPECT_FALSE(Exists("NWEP.TMP"));
}

TEST(Triples, RecordingSwitchUniqueAndGrowth)
{
    Set_Tripel_Aufzeichnung(0);
    // With recording off, adding is refused with 0, while reserving reports success and leaves the
    // table empty.
    EXPECT_EQ(0, Add_Tripel(1, 0, 100, 0));
    EXPECT_EQ(1, Reserve_Tripel(50));
    EXPECT_EQ(0, XtrAusgabe.tripelAnzahl);

    Set_Tripel_Aufzeichnung(3);  // only bit 0 counts
    EXPECT_EQ(1, XtrAusgabe.tripelAufzeichnung);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(1, Add_Tripel(k, 0, 100, 0));
    EXPECT_EQ(11, XtrAusgabe.tripelAnzahl);
    EXPECT_EQ(20, XtrAusgabe.tripelKapazitaet);
    // 4/0/100 is already there: the call reports success but the count stays at 11. Changing only
    // the third value to 101 makes it a new triple.
    EXPECT_EQ(1, Add_Tripel(4, 0, 100, 1));
    EXPECT_EQ(11, XtrAusgabe.tripelAnzahl);
    EXPECT_EQ(1, Add_Tripel(4, 0, 101, 1));
    EXPECT_EQ(12, XtrAusgabe.tripelAnzahl);
    EXPECT_EQ(1, Reserve_Tripel(64));
    EXPECT_EQ(64, XtrAusgabe.tripelKapazitaet);
    EXPECT_EQ(4, XtrAusgabe.tripel[4].nummer);

    Set_Tripel_Aufzeichnung(0);
    EXPECT_EQ(0, XtrAusgabe.tripelAnzahl);
    Free_Ausgabe_Listen();
}

TEST(RunningNumbers, WindowIndexPlusStartPlusOne)
{
    XtrPunkte = {};
    XtrPunkte.fensterStart = 3;
    XtrPunkte.knotenFensterStart = 10;
    // 1 + 3 + 1 = 5 for the section and 0 + 10 + 1 = 11 for the node; each kind of point has its
    // own window start.
    EXPECT_EQ(5, Get_Schnitt_Laufnummer(1));
    EXPECT_EQ(11, Get_Knoten_Laufnummer(0));
    XtrPunkte = {};
}

TEST(References, ResolvedByKindThroughTheFirstMatchingProof)
{
    Nachweisliste* list = Create_Nachweisliste();
    Nachweis* p4 = Create_Nachweis_In(list, 0, 4, 1, "", 0, nullptr);
    Nachweis* p9 = Create_Nachweis_In(list, 0, 9, 2, "", 0, nullptr);
    Extremierung* ex = Create_Extremierung_In(p9, 0, 6, 1, "");
    Lastkollektiv* lk = Create_Lastkollektiv_In(p4, 0, 12, 1, "");
    LastkollektivGruppe* group = Create_LastkollektivGruppe_In(p9, 0, 3, 1, "", 0, nullptr);
    ASSERT_TRUE(ex && lk && group);
    // Only the address matters: it differs from the objects in the list, so an overwritten entry
    // would show.
    int marker = 0;
    // One lookup per row: kind, proof id and object id go in, the expected object and stored id
    // come out. For {15, 9, 0} the proof itself is found and its id 9 replaces the 0; where
    // nothing is found the id stays as given.
    struct Fall {
        int32_t art, proof, id;
        void* want;
        int32_t wantId;
    } cases[] = {
        {105, 0, 0, list, 0},     // the list itself
        {7, 9, 6, ex, 6},         {7, 4, 6, nullptr, 6},  // only inside the named proof
        {11, 4, 12, lk, 12},      {11, 9, 12, nullptr, 12},
        {15, 9, 0, p9, 9},        {15, 5, 0, nullptr, 0},
        {21, 9, 3, group, 3},     {8, 9, 6, nullptr, 6},  // no such kind
    };
    for (const Fall& c : cases) {
        ErgebnisReferenz e[2] = {{c.proof, c.id, nullptr}, {c.proof, c.id, &marker}};
        ErgebnisReferenzen record{c.art, 2, e};
        EXPECT_EQ(1, Resolve_Ergebnis_Referenzen(list, &record));
        EXPECT_EQ(c.want, e[0].objekt) << c.art << " " << c.proof;
        EXPECT_EQ(c.wantId, e[0].objektId) << c.art << " " << c.proof;
        EXPECT_EQ(&marker, e[1].objekt) << c.art;  // resolved entries stay
    }
    // A packed collective id names a group; its id is stored unpacked when found.
    ErgebnisReferenz e{4, Pack_Gruppen_Referenz(2, 12), nullptr};
    ErgebnisReferenzen record{11, 1, &e};
    EXPECT_EQ(1, Resolve_Ergebnis_Referenzen2(list, &record));
    // Proof 4 has a collective 12 but no group 2, so the lookup must fail instead of falling back
    // to the collective, and the id stays packed.
    EXPECT_EQ(nullptr, e.objekt);
    EXPECT_EQ(Pack_Gruppen_Referenz(2, 12), e.objektId);
    Free_Nachweisliste(list);
}

TEST_F(Run, SectionPointAsPointTypeExportObject)
{
    Points({-1, -1}, {-1, 8});
    ASSERT_NE(nullptr, Open_NWEP_File(nullptr));
    Set_Schnitt_Fenster(1, 1);
    // Index 0 of the window starting at 1 is the second point, hence s = 0.50, export number 8 and
    // running number 0 + 1 + 1 = 2.
    Write_Schnitt_Exportobjekt2(0);
    End_NWEP_Block();
    File target(std::tmpfile());
    ASSERT_EQ(1, Copy_NWEP_Block(target.get(), -3, 0, NW_BLOCK_SCHNITT));
    // Point type 4, export number 8, running number 2; member 1, one coordinate (s), the
    // default option word; 12 reals with s first.
    std::string zeros;
    for (int k = 0; k < 11; ++k) zeros += " 0.000000e+00";
    EXPECT_EQ("\n0x4 8 «Punkt 8: Stab 1 bei s = 0.50 m» 2 0\n1\n3 12 0\n 1 1 1\n 5.000000e-01" +
                  zeros + "\n0\n\n#DXP_OBJECT_EOD\n",
              All_Of(target.get()));
}

namespace {

// While a calculation is marked as running the error throws NachweisAbbruch, so the return is not
// reached in the test below.
int Abbruch_Hook(NachweisGruppenErgebnis*)
{
    Log_Nachweis_Message(7, NW_MELDUNG_FEHLER, "Abbruch");
    return 1;
}

} // namespace

// Compares the heap block count before and after one broken-off batch; equal counts show that the
// unwinding released the group record. Exit code 42 needs both the exception and equal counts.
// Code 0 would prove nothing, since an error outside a running calculation also ends the process
// with 0.
TEST_F(Run, BrokenOffBatchReleasesItsGroupRecord)
{
    // The message log keeps its open files for the process: the error runs in a child.
    EXPECT_EXIT(
        {
            Points({-1, -1}, {-1, -1});
            XtrHooks.gruppenlaufStart = Abbruch_Hook;
            Init_Ergebnisausgabe(1);
            int32_t blocks = JUVHeap_Test_Count();
            Set_Nachweis_Berechnung_Laeuft(1);
            bool geworfen = false;
            try {
                Calc_NachweisGruppe_Result();
            } catch (const NachweisAbbruch&) {
                geworfen = true;
            }
            Set_Nachweis_Berechnung_Laeuft(0);
            const bool frei = blocks == JUVHeap_Test_Count();
            Exit_Ergebnisausgabe();
            std::exit(geworfen && frei ? 42 : 7);
        },
        testing::ExitedWithCode(42), "");
}
