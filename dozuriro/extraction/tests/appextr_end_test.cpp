// Detail blocks of a proof, detail headings, the utilization line and the listing part.
#include "dozuriro/extraction/appextr_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// One section point in the window with detail number 4.
struct EndOfRun : testing::Test {
    // Every file name is joined to the prefix, so "NWLB.ZAV" becomes B001NWLB.ZAV inside this
    // directory.
    TempDir dir;
    int32_t detail[1] = {4};
    int32_t keinExport[1] = {-1};
    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/B001").c_str());
        XtrPunkte = {};
        XtrPunkte.fensterAnzahl = 1;
        XtrPunkte.punktAnzahl = 1;
        // The window tables hold pointers to the fixture's own arrays, which is why TearDown
        // empties them.
        XtrPunkte.fenster.detailNr = detail;
        XtrPunkte.fenster.exportNr = keinExport;
        XtrPunkte.schnittDetailAnzahl = 1;
        XtrHooks = {};
        XtrAusgabe = {};
        // With no name set, the listing part goes to NWLB.ZAV.
        NachweisListingName = nullptr;
    }
    void TearDown() override
    {
        // A failed assertion can leave the scratch file open. It is closed before the assignment
        // below, which would lose the only pointer to it.
        if (XtrAusgabe.detailDatei) std::fclose(XtrAusgabe.detailDatei);
        XtrAusgabe = {};
        XtrHooks = {};
        XtrPunkte = {};
        // Runs while the prefix still points into the test's directory; the prefix is cleared only
        // afterwards.
        Remove_NWDP_File();
        Set_File_Prefix("");
    }
    std::string Read(const char* name) const { return dir.Read((std::string("B001") + name).c_str()); }
    bool Exists(const char* name) const
    {
        return std::filesystem::exists(dir.path + "/B001" + name);
    }
};

// Writes the line to an anonymous temporary file and returns the whole content, so the tests
// compare exact bytes.
std::string Ausnutzung(const char* prefix, double u)
{
    File fp(std::tmpfile());
    Write_Ausnutzung(fp.get(), prefix, u);
    return All_Of(fp.get());
}

} // namespace

TEST(Utilization, FulfilledBelowTheLimit)
{
    // The verdict does not follow from the printed figure: 1.0004 and 1.0005 both print as 1.000,
    // yet the first is fulfilled and the second is not. The literals are split after \xCE because
    // b is a hex digit and would otherwise be taken into the escape.
    EXPECT_EQ("Max. Ausnutzung:  U = 1.000  \xF3  1   \x88   \xCE" "bNachweis erfüllt\xCE" "r\n",
              Ausnutzung(nullptr, 1.0004));
    EXPECT_EQ("   Max. Ausnutzung:  U = 1.000  >  1   \x88   \xCE" "bNachweis nicht erfüllt\xCE" "r\n",
              Ausnutzung("   ", 1.0005));
    // An empty prefix gives the same start of line as a null one.
    EXPECT_EQ("Max. Ausnutzung:  U = 1.250  >  1   \x88   \xCE" "bNachweis nicht erfüllt\xCE" "r\n",
              Ausnutzung("", 1.25));
}

TEST_F(EndOfRun, ListingPartCopiesBlocksInDetailNumberOrder)
{
    ASSERT_NE(nullptr, Open_NWDP_File(nullptr));
    for (int nr : {5, 2, 9}) {
        // Starting a block directs NachweisListing to it, so whatever is printed next belongs to
        // that number and kind.
        Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT);
        std::fprintf(NachweisListing, "Punkt %d\n", nr);
    }
    // Section 2 and node 2 share a number; only the kind keeps their blocks apart.
    Begin_NWDP_Block(2, 0, DETAIL_KIND_KNOTEN);
    std::fputs("Knoten 2\n", NachweisListing);
    // These tables set the output order: the blocks were written as 5, 2, 9 but come out as 2, 5,
    // 9, with nodes after all sections.
    int32_t numbers[] = {2, 5, 9}, running[] = {1, 2, 3};
    int32_t nodes[] = {2}, node_running[] = {4};
    XtrAusgabe.schnittDetail = {3, numbers, running};
    XtrAusgabe.knotenDetail = {1, nodes, node_running};

    // The target already has content, so the result shows that the blocks are appended to it.
    dir.Put("B001_07.ZAV", "Kopf\n");
    NachweisListingName = "_07.ZAV";
    EXPECT_EQ(0, Write_Nachweis_Listing_Teil());
    EXPECT_EQ("Kopf\nPunkt 2\nPunkt 5\nPunkt 9\nKnoten 2\n", Read("_07.ZAV"));
    // Writing the listing uses up the store: it is closed and its file removed.
    EXPECT_EQ(nullptr, Get_NWDP_File());
    EXPECT_FALSE(Exists("NWDP.TMP"));
    // The store is gone: a second call does nothing.
    EXPECT_EQ(0, Write_Nachweis_Listing_Teil());
    EXPECT_EQ("Kopf\nPunkt 2\nPunkt 5\nPunkt 9\nKnoten 2\n", Read("_07.ZAV"));
    // The chosen name replaces the default file, which is not even created.
    EXPECT_FALSE(Exists("NWLB.ZAV"));
}

TEST_F(EndOfRun, FatalExitFinishesTheListingOnceWithABrokenOffLine)
{
    // The statement runs in a child process that ends through exit, with status 0, so fixture
    // cleanup does not run there and the parent can read the file left behind. The arrays are
    // static because the exit handler reads them after the block was left. The fields are assigned
    // one by one since commas inside braces would split the macro's arguments.
    EXPECT_EXIT(
        {
            Open_NWDP_File(nullptr);
            Begin_NWDP_Block(4, 0, DETAIL_KIND_SCHNITT);
            std::fputs("fertig\n", NachweisListing);
            static int32_t numbers[] = {4};
            static int32_t running[] = {1};
            XtrAusgabe.schnittDetail.anzahl = 1;
            XtrAusgabe.schnittDetail.nummern = numbers;
            XtrAusgabe.schnittDetail.laufnummern = running;
            // One registration per pass; far more passes than the run-time has exit slots.
            for (int pass = 0; pass < 40; ++pass) Register_Ergebnisausgabe_Exit();
            Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Abbruch");
        },
        testing::ExitedWithCode(0), "");
    // The broken-off message stands once, although the handler was registered 40 times.
    EXPECT_EQ("fertig\n"
              "\n#SHOWTABLE\n1 0 0\n \xCE" "bDie Berechnung wurde abgebrochen, die Nachweise "
              "sind unvollständig !\xCE" "r\n0 0 -1 -1\n#END_OF_TEXT\n",
              Read("NWLB.ZAV"));
    EXPECT_FALSE(Exists("NWDP.TMP"));
}

// Broken off while a proof's detail block is open in its scratch file "NWND.TMP": the block
// is ended before that file is closed, so nothing is written through the closed stream.
TEST_F(EndOfRun, AbortWithAnOpenProofDetailBlock)
{
    ASSERT_NE(nullptr, Open_NWDP_File(nullptr));
    Begin_NWDP_Block(4, 0, DETAIL_KIND_SCHNITT);
    // This text goes to the store, unlike "halb" below, which goes to the proof's scratch file.
    std::fputs("fertig\n", NachweisListing);
    int32_t numbers[] = {4}, running[] = {1};
    XtrAusgabe.schnittDetail = {1, numbers, running};
    XtrAusgabe.detailDatei = Open_Prefixed_File("NWND.TMP", "w+");
    ASSERT_NE(nullptr, XtrAusgabe.detailDatei);
    ASSERT_EQ(1, Begin_Detail_Block(XtrAusgabe.detailDatei, 4, 0, DETAIL_KIND_SCHNITT));
    std::fputs("halb\n", XtrAusgabe.detailDatei);

    // Called directly here, without going through process exit, so its effects can be checked in
    // the same process.
    Finish_Ergebnisausgabe_Abbruch();
    EXPECT_EQ(nullptr, XtrAusgabe.detailDatei);
    EXPECT_FALSE(Exists("NWND.TMP"));
    // "fertig" was already in the store and reaches the listing. "halb" is lost with the scratch
    // file, because its proof was never finished.
    EXPECT_EQ("fertig\n"
              "\n#SHOWTABLE\n1 0 0\n \xCE" "bDie Berechnung wurde abgebrochen, die Nachweise "
              "sind unvollständig !\xCE" "r\n0 0 -1 -1\n#END_OF_TEXT\n",
              Read("NWLB.ZAV"));
}

namespace {

std::string g_spur;

// The hooks below print their name and arguments, so the listing shows which were called and with
// what. They write to two streams: start and end hooks to NachweisListing, heading and value hooks
// to ErgebnisListing.
int Start_Init(int point, NachweisDaten*, Nachweis* proof, void*, int)
{
    std::fprintf(NachweisListing, "init %d Nw%d\n", point, proof->header.id);
    return 1;
}

int Start(int point, NachweisDaten*, Nachweis*, void*, int)
{
    std::fprintf(NachweisListing, "start %d\n", point);
    return 1;
}

int Kopf(int point, NachweisDaten*, Nachweis*, void*, int)
{
    std::fprintf(ErgebnisListing, "kopf %d\n", point);
    return 1;
}

int Werte(int, NachweisDaten*, Nachweis*, void*, int, int flag, int n1, const double* minimum,
          const double* maximum, int d1, const double*, const double*, ExtrInfoGrid*)
{
    // With one state value and one proof value, n1 and d1 both arrive as 2. The trace becomes
    // "werte 6 2 2 -2 3": the row flag, the two counts, then the first minimum and maximum.
    crt_fprintf(ErgebnisListing, "werte %d %d %d %g %g\n", flag, n1, d1, minimum[0],
                maximum[0]);
    return 1;
}

int Ende(int point, const ErgebnisMatrix* values, Nachweis*, ExtrInfoGrid*)
{
    crt_fprintf(NachweisListing, "ende %d %g\n", point, values->werte[0]);
    return 1;
}

NachweisDatenBeschreibung g_beschreibung = {1, nullptr, 0};
NachweisDatenBeschreibung* Beschreibung(int32_t)
{
    // The same global is returned for every argument, so a test changes the description by
    // assigning to g_beschreibung.
    return &g_beschreibung;
}

} // namespace

TEST_F(EndOfRun, ProofBlocksReachTheListingThroughTheScratchFile)
{
    XtrHooks.schnittDetailStartInit = Start_Init;
    XtrHooks.schnittDetailStart = Start;
    XtrHooks.schnittDetailKopf = Kopf;
    XtrHooks.schnittDetailWerte = Werte;
    XtrHooks.schnittDetailEnde = Ende;
    int32_t numbers[] = {4}, running[] = {1};
    XtrAusgabe.schnittDetail = {1, numbers, running};
    Nachweis* proof = Create_Nachweis(0, 3, 3, "N", 0, nullptr);
    NachweisDaten* nd = Create_NachweisDaten(1, 0, 0, Beschreibung);
    int32_t member[1] = {0};
    // Kept so that the object gets its own pointer back before it is freed; in the loop it points
    // to a local variable.
    int32_t* own_extra = nd->zusatzInts;

    // Per proof: n = 1 state value (planes of 1 x 1), d = 1 proof value; row flag 6.
    double block[4] = {-2.0, 3.0, -0.5, 0.75};
    int32_t flags[1] = {6};
    NachweisErgebnis result = {1, {block, 1, 1, 4, 0, 1}, {block + 2, 1, 1, 4, 0, 1}, flags,
                               nullptr, nullptr};
    struct Case {
        const char* what;
        int32_t concerned;  // extra int of the member; bit 0 clear leaves the point out
        const char* listing;
    } cases[] = {
        {"concerned", 1,
         "init 0 Nw3\nstart 0\nende 0 -2\n#END_OF_TEXT\n"
         "kopf 0\nwerte 6 2 2 -2 3\n#END_OF_TEXT\n#SETFLAGS\n0\n"},
        {"not concerned", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, Open_NWDP_File(nullptr));
        g_beschreibung = {1, member, 1};
        int32_t extra = c.concerned;
        nd->zusatzInts = &extra;
        // Init must come before Exit: it opens the scratch file, which Exit removes after moving
        // its text to the store. Only Write_Nachweis_Listing_Teil then brings the store into the
        // listing.
        ASSERT_EQ(1, Init_Nachweis_Ausgabe(nd, proof, nullptr, -1));
        EXPECT_TRUE(Exists("NWND.TMP"));
        ASSERT_EQ(1, Exit_Nachweis_Ausgabe(nd, proof, &result, nullptr, -1));
        EXPECT_FALSE(Exists("NWND.TMP"));
        EXPECT_EQ(nullptr, ErgebnisListing);
        EXPECT_EQ(0, Write_Nachweis_Listing_Teil());
        // "ende" stands before "kopf" because the two hooks write to different streams and the
        // result text is added behind the proof text. Both cases use the same file, so the empty
        // string also shows that nothing of the first listing remains.
        EXPECT_EQ(c.listing, Read("NWLB.ZAV"));
        nd->zusatzInts = own_extra;
    }
    Free_NachweisDaten(nd);
    Free_Nachweis(proof);
}

namespace {

int Keine_Ueberschriften(int)
{
    // All of the low 16 bits except 0x2, the bit that allows headings.
    return 0xFFFD;
}

const char* Kriterium(int code, int, Extremierung*)
{
    // Code 9 is the only one with a text; any other gives null, which suppresses the heading.
    return code == 9 ? "T" : nullptr;
}

} // namespace

TEST_F(EndOfRun, DetailHeadingsNameTheirObjects)
{
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 7, 7, "LK sieben");
    LastkollektivGruppe* group = Create_LastkollektivGruppe_In(proof, 0, 3, 3, "Gruppe drei", 0,
                                                               nullptr);
    Lastkollektiv* single = Create_Lastkollektiv_In(proof, 0, 8, 8, "Einzeln");
    // Only lk gets a group, so its heading names the group, while single is shown by its own
    // number and name.
    lk->group = group;
    Extremierung* ex = Create_Extremierung_In(proof, 0, 2, 2, "E");
    Extremierung* sub = Create_Extremierung(0, 5, 5, "S");
    // Once attached, the sub-extremization is headed by both numbers, "2/5", parent first.
    ASSERT_EQ(1, Add_Sub_Extremierung(ex, sub));
    XtrHooks.detailKriterium = Kriterium;

    File fp(std::tmpfile());
    XtrAusgabe.detailDatei = fp.get();
    // The first heading opens the block for detail number 4. Later headings continue it, so the
    // text has one opening and one closing mark.
    Begin_Detailpunkt_Lastkollektiv(0, lk);
    EXPECT_EQ(fp.get(), ErgebnisListing);
    Begin_Detailpunkt_Lastkollektiv(0, single);
    // The third argument selects the word: 1 gives "max", 0 gives "min".
    Begin_Detailpunkt_Extremierung(0, 9, 1, sub);
    Begin_Detailpunkt_Extremierung(0, 9, 0, ex);
    Begin_Detailpunkt_Extremierung(0, 4, 0, ex);  // no criterion text: nothing
    // A suppressed heading also clears ErgebnisListing, so no values are printed without a
    // heading. The block itself stays open, and the next heading goes on in it.
    EXPECT_EQ(nullptr, ErgebnisListing);
    Begin_Detailpunkt_Text(0, "Schub");
    End_Detail_Block(fp.get());
    EXPECT_EQ("#{000004-00-0100\n"
              "  \xCE" "bLastkollektiv 7, Lastkollektivgruppe 3:\xCE" "r Gruppe drei\n"
              "  \xCE" "bLastkollektiv 8:\xCE" "r Einzeln\n"
              "  \xCE" "bExtremierung 2/5:\xCE" "r max T\n"
              "  \xCE" "bExtremierung 2:\xCE" "r min T\n"
              "  \xCE" "bSchub\xCE" "r\n"
              "#}000004-00-0100\n",
              All_Of(fp.get()));

    // Without the heading bit nothing is opened; a block needs only its mask.
    XtrHooks.schnittDetailFlags = Keine_Ueberschriften;
    File other(std::tmpfile());
    XtrAusgabe.detailDatei = other.get();
    Begin_Detailpunkt_Text(0, "nichts");
    EXPECT_EQ(nullptr, ErgebnisListing);
    // The mask is combined with the hook's flags: 0xFFFD & 0x2 is 0, so nothing opens, while
    // 0xFFFD & 0x6 leaves 0x4, which is returned and opens the block.
    EXPECT_EQ(0, Begin_Detailpunkt_Block(0, 0x2));
    EXPECT_EQ(0x4, Begin_Detailpunkt_Block(0, 0x6));
    EXPECT_EQ(other.get(), ErgebnisListing);
    End_Detail_Block(other.get());
    EXPECT_EQ("#{000004-00-0100\n#}000004-00-0100\n", All_Of(other.get()));
    // The stream belongs to the local File object. Left set, TearDown would close it a second
    // time.
    XtrAusgabe.detailDatei = nullptr;
    ErgebnisListing = nullptr;
    Free_Nachweis(proof);
}
