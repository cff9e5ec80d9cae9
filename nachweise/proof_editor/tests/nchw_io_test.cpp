// Proof sections of the system file: "NACHWEISE-2003" in its current and older forms, the
// argument and state sections, and the mapping of option values.
#include <cstring>

#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"

namespace {

// Type 343 with four options (a radio pair sharing position 3) and one object slot of kind 2.
const char kOptions[] =
    "  1 L 0 # 0 \xAE" "a\xAF\n  2 L 1 # 0 \xAE" "b\xAF\n  3 A 1 7 1 # 0 \xAE" "c1\xAF\n"
    "  3 A 0 7 2 # 0 \xAE" "c2\xAF\n";
// The tail of a type record: one object slot, its kind 2, a second number 0 and the caption
// "Objekte". The factor that closes the record is not part of this text.
const char kSlots[] = "1\n 2 0 \xAEObjekte\xAF";

// Both proof types come from the definition text built in SetUp. Write and Read then pass sections
// through temporary streams, so a test can compare plain strings.
class ProofSections : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        // Type 20 carries 7 and 2 as its two combination numbers. Being different, they show which
        // default lands in which place when a rule is read with -1.
        Types(Type("343 0x10 1 1 1 1 1 1 32 32 1", kOptions, kSlots) +
              Type("20 1 1 1 1 1 7 2 2 2 1"));
    }
    std::string Write() const
    {
        // The checks in these helpers are EXPECT, not ASSERT, because ASSERT returns without a
        // value and so does not compile in a function that returns one.
        File fp(std::tmpfile());
        EXPECT_EQ(1, Write_NACHWEISE_2003(fp.get()));
        return All_Of(fp.get());
    }
    int Read(const std::string& text) const
    {
        File fp(Stream_Of(text));
        return Read_NACHWEISE_2003(fp.get());
    }
};

// Builds one proof with values in the parts the section stores: an object slot, options, a rule, a
// collective, a generation rule with a factor table, and a note. Distinct numbers are used where a
// swapped order would otherwise go unseen.
NachweisKnoten* Full_Proof(void)
{
    NachweisKnoten* p = ProofTest::Proof(4, 343, "Ermüdung");
    p->objektmodus[0] = 2;
    // Element 0 holds the count and the numbers start at index 1, so 31 objects need 32 elements.
    p->objekte[0] = static_cast<ObjektAuswahl*>(std::calloc(32, sizeof(ObjektAuswahl)));
    p->objekte[0][0] = 31;
    for (int i = 1; i <= 31; ++i) p->objekte[0][i] = i;
    p->optionen[0] = 1, p->optionen[1] = 0, p->optionen[2] = 2, p->optionen[3] = 0;
    ExtremierungsKnoten* e = ProofTest::Rule(p, 1, 1, {{10, 1, 0.5, 1.35, 1}, {11, 1, 1, 1, 1}});
    e->faktormodus = 1;
    e->automatikart = 1;
    e->klasse[0] = e->klasse[1] = 1;
    ProofTest::Collective(p, 2, {{10, 1, 1.0, 1.35, 1.35}});
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    g->nummer = 3;
    g->kollektivAnzahl = 6;
    Set_Stored_Name(g->name, KIND_NAME_LAENGE, "Gen");
    // The settings get 1 to 8, one value above their index, so the written order can be read off
    // directly.
    for (int s = 0; s < 8; ++s) g->einstellungen[s] = s + 1;
    ProofTest::Set_Rows(&g->zeilen, &g->zeilenAnzahl, {{2, 10, 3, 0}});
    // A new generation rule has 1 in both fields, as the records test shows. The zeros here can
    // therefore survive the round trip only if they were written and read.
    g->standardFaktoren = 0;
    g->situationOderBasis = 0;
    ProofTest::Set_Rows(&g->faktorTabellen[0], &g->tabellenAnzahl[0], {{10, 1, 1, 0.5, 1.5, 0}});
    // "Notiz" has five letters and a terminator, hence 6 bytes.
    p->anmerkung = static_cast<char*>(std::malloc(6));
    std::strcpy(p->anmerkung, "Notiz");
    return p;
}

TEST_F(ProofSections, RoundTripOfTheCurrentVersion)
{
    Full_Proof();
    AllgemeineNachweiseinstellungen.UeberNN1000m = 1;
    AllgemeineNachweiseinstellungen.gammaGWahl = 2;
    AllgemeineNachweiseinstellungen.AutomatischeExtremierungen = 3;
    const std::string text = Write();
    // Position 0 means that nothing precedes the section's own line break. The pattern stops
    // before the umlaut, so the check does not depend on how that letter is encoded in the file.
    EXPECT_EQ(0u, text.find("\nNACHWEISE-2003 1\n5\n 4 343 1 1 1 1 2 0 0 \xAE" "Erm"));
    // 31 objects: the count and 30 numbers, then a line of six blanks and one number.
    std::string objects = "    31";
    for (int i = 1; i <= 30; ++i) objects += " " + std::to_string(i);
    // After the objects come the two empty slots with a count of 0 each, then the option line:
    // four values, 1 0 2 0.
    objects += "\n       31\n     0\n     0\n     4 1 0 2 0\n";
    EXPECT_NE(std::string::npos, text.find(objects)) << text;
    // Number 3, 6 collectives, 1 row, then the settings. The value 6 from index 5 stands last,
    // behind 7 and 8, because version 4 added it as the eleventh integer behind the ten of version
    // 3.
    EXPECT_NE(std::string::npos, text.find("     3 6 1 1 2 3 4 5 7 8 6 \xAEGen"));
    EXPECT_NE(std::string::npos, text.find("Snow: 1\nPara: 4 2 1.50 1.15"));
    EXPECT_NE(std::string::npos, text.find("rest: 3 0\n"));

    Free_Nachweise();
    // Proofs and settings are put back first, so the values checked below can come only from the
    // text.
    AllgemeineNachweiseinstellungen = AllgemeineNachweiseinstellungenStandard;
    ASSERT_EQ(1, Read(text));
    ASSERT_EQ(1, Count_Nachweise());
    const NachweisKnoten* p = NachweisKnotenListe.erster;
    EXPECT_EQ(2, p->baumzustand);
    EXPECT_EQ(31, p->objekte[0][0]);
    // The last object stands alone on the continuation line; reading it proves that the line break
    // inside the list is passed over.
    EXPECT_EQ(31, p->objekte[0][31]);
    EXPECT_EQ(2, p->optionen[2]);
    EXPECT_STREQ("Notiz", p->anmerkung);
    // An automatic rule comes back as a standard rule without automatic kind.
    ASSERT_EQ(2, p->extremierungErste->zeilenAnzahl);
    EXPECT_EQ(0, p->extremierungErste->automatikart);
    EXPECT_EQ(1, p->extremierungErste->faktormodus);
    EXPECT_DOUBLE_EQ(1.35, p->lastkollektivErstes->zeilen[0].faktor);
    const GenerierungsvorschriftKnoten* g = p->generierungErste;
    EXPECT_EQ(6, g->einstellungen[5]);
    EXPECT_EQ(0, g->standardFaktoren);
    ASSERT_EQ(1, g->tabellenAnzahl[0]);
    EXPECT_DOUBLE_EQ(1.5, g->faktorTabellen[0][0].gammaSup);
    EXPECT_EQ(1, UeberNN1000m);
    EXPECT_EQ(2, AllgemeineNachweiseinstellungen.gammaGWahl);
    EXPECT_EQ(3, AllgemeineNachweiseinstellungen.AutomatischeExtremierungen);
    // The rule now has automatikart 0 where it had 1 before the first writing. Equal texts
    // therefore also show that the automatic kind leaves no trace in the section.
    EXPECT_EQ(text, Write()) << "written again byte for byte";
}

TEST_F(ProofSections, OlderVersionsAndTypeValues)
{
    // "NACHWEISE-2001": eight integers a head, no generation rules, no notes; a negative
    // combination rule takes the proof type's value.
    ASSERT_EQ(1, Read("\nNACHWEISE-2001 1\n 1 20 1 1 0 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\n"
                      "  1 0 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAER\xAF\nSnow: 0\n"));
    ASSERT_EQ(1, Count_Nachweise());
    const ExtremierungsKnoten* e = NachweisKnotenListe.erster->extremierungErste;
    ASSERT_NE(nullptr, e);
    // The text has -1 for both rules, classes and combinations. The values below are those of type
    // 20, where the combinations 7 and 2 differ and so show that the two are not swapped.
    EXPECT_EQ(2, e->regel[0]);
    EXPECT_EQ(2, e->regel[1]);
    EXPECT_EQ(1, e->klasse[0]);
    EXPECT_EQ(7, e->kombination[0]);
    EXPECT_EQ(2, e->kombination[1]);

    // Version 3: ten integers a generation rule, with its factor block; no notes.
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 1\n3\n 1 20 1 0 0 1 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\n"
                      " 5 0 1 0 1 0 0 0 1 1 \xAEG\xAF\n 2 10 3 0\n0 0 1 0 0\nSnow: 1\n"));
    const GenerierungsvorschriftKnoten* g = NachweisKnotenListe.erster->generierungErste;
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(5, g->nummer);
    // The ten integers are 5 0 1, then 0 1 0 0 0 for the settings 0 to 4 and 1 1 for the settings
    // 6 and 7. Index 5 has no integer in this version and must be 0.
    EXPECT_EQ(0, g->einstellungen[5]) << "both signs only from version 4";
    EXPECT_EQ(1, g->einstellungen[7]);
    EXPECT_EQ(1, g->standardFaktoren);
    // The 0 comes from the factor block; a rule read without that block keeps the constructor's 1,
    // as the version 2 case below shows.
    EXPECT_EQ(0, g->situationOderBasis);
    EXPECT_EQ(1, UeberNN1000m);

    // Version 2: no factor block; version 4: the eleventh integer, no notes.
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 1\n2\n 1 20 1 0 0 1 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\n"
                      " 5 0 1 0 1 0 0 0 1 1 \xAEG\xAF\n 2 10 3 0\nSnow: 1\n"));
    ASSERT_NE(nullptr, NachweisKnotenListe.erster->generierungErste);
    EXPECT_EQ(1, NachweisKnotenListe.erster->generierungErste->standardFaktoren);
    EXPECT_EQ(1, NachweisKnotenListe.erster->generierungErste->situationOderBasis);
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 1\n4\n 1 20 1 0 0 1 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\n"
                      " 5 0 0 0 1 0 0 0 1 1 1 \xAEG\xAF\n0 0 1 0 0\nSnow: 1\n"));
    // The eleventh integer fills index 5, although it stands behind the values for 6 and 7.
    EXPECT_EQ(1, NachweisKnotenListe.erster->generierungErste->einstellungen[5]);
    EXPECT_EQ(nullptr, NachweisKnotenListe.erster->anmerkung);
    EXPECT_EQ(1, UeberNN1000m);

    // No proofs: the settings lines are read all the same.
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 1 3 1.0 1.0 1.0 1.0 1.0 1.0\n"
                      "rest: 8 0\n"));
    // The heading announces 0 proofs, so the proof from the previous read must be gone as well.
    EXPECT_EQ(0, Count_Nachweise());
    EXPECT_EQ(3, AllgemeineNachweiseinstellungen.gammaGWahl);
    // The line gives gammaGWahl 3 and six factors, which fill the indexes 0 to 5. Index 6 begins
    // the pair that the line leaves out and must hold 1.5.
    EXPECT_EQ(1.5, AllgemeineNachweiseinstellungen.din1045Faktoren[6]) << "missing pair";
    EXPECT_EQ(8, AllgemeineNachweiseinstellungen.AutomatischeExtremierungen);

    // A newer version warns and reads as version 5.
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 0\n9\nSnow: 0\n"));
    EXPECT_EQ("Warnung", ZW_Message_Title());
    EXPECT_EQ("Nachweise einzulesen, kann hierbei fehlschlagen!", ZW_Message_Lines()[3]);
}

TEST_F(ProofSections, UnknownTypeIsReportedAndDropped)
{
    ZW_Reset_Layer();
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 2\n5\n 7 999 1 1 0 0 0 0 0 \xAEX\xAF\n 0\n 0\n 0\n 0\n"
                      "  1 0 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAER\xAF\nTXB0\n"
                      " 8 20 1 0 0 0 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\nTXB0\nSnow: 1\n"));
    // The head of proof 7 announces one rule. That rule and the note line must be consumed
    // although the type is unknown, or the head of proof 8 would be looked for in the wrong place.
    ASSERT_EQ(1, Count_Nachweise());
    EXPECT_EQ(8, NachweisKnotenListe.erster->nummer);
    EXPECT_EQ(1, UeberNN1000m);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Nachweis 7: Nachweistyp 999 ist unbekannt.", lines[0]);
}

TEST_F(ProofSections, ABrokenSectionKeepsWhatWasRead)
{
    ASSERT_EQ(1, Read("\nNACHWEISE-2003 1\n5\n 1 20 1 1 0 0 0 0 0 \xAEP\xAF\n 0\n 0\n 0\n 0\n"
                      "  1 2 1 2 2 0 0 1 1 2 2 0 0 \xAER\xAF\n 10 1 1 1\nSnow: 1\n"));
    // The rule announces 2 rows, but its first row has four numbers where five are needed, so the
    // reader meets "Snow" in the middle of a row. The read still returns 1, and proof and rule
    // stay in the list.
    ASSERT_EQ(1, Count_Nachweise());
    const ExtremierungsKnoten* e = NachweisKnotenListe.erster->extremierungErste;
    ASSERT_NE(nullptr, e);
    // Pointer and count are checked together: a count left at 2 beside a null pointer would send
    // loops over the rows to address 0.
    EXPECT_EQ(nullptr, e->zeilen);
    EXPECT_EQ(0, e->zeilenAnzahl);
    EXPECT_EQ(0, UeberNN1000m) << "the settings lines are skipped";
}

// Counts that size an allocation (objects of a slot, rows of a rule, of a collective, of a
// generation rule and its factor tables) at 2 147 483 646 in a section of a few hundred bytes:
// each stops the reading before anything is allocated (2 147 483 646 rows of 36 bytes would be
// 77 GB); the proof read before the count stays.
TEST_F(ProofSections, CountsTheSectionCannotHoldStopTheReading)
{
    // Head of proof 1 of type 20 with its counts of rules, collectives and generation rules,
    // its three object slots and options empty.
    auto head = [](int rules, int collectives, int generations) {
        // The section announces 4 proofs while the text holds one, so the reader cannot take the
        // end of proof 1 for the regular end of the proofs.
        return "\nNACHWEISE-2003 4\n5\n 1 20 1 " + std::to_string(rules) + " " +
               std::to_string(collectives) + " " + std::to_string(generations) +
               " 0 0 0 \xAEP\xAF\n";
    };
    // 2147483646 is one below the largest 32-bit signed integer. It parses as a valid number, and
    // even one more element for a slot's count still fits, so neither parsing nor that addition
    // can be what stops the reading.
    const std::string huge = "2147483646", empty = " 0\n 0\n 0\n 0\n";
    const std::string cases[] = {
        head(0, 0, 0) + " " + huge + " 1 2 3\n",
        head(1, 0, 0) + empty + "  1 " + huge + " 1 2 2 0 0 1 1 2 2 0 0 \xAER\xAF\n 10 1 1 1 1\n",
        head(0, 1, 0) + empty + "  2 " + huge + " 1 1 1 1 1 1 1 1 1 1 \xAEK\xAF\n 10 0 1 1\n",
        head(0, 0, 1) + empty + "  3 6 " + huge + " 1 2 3 4 5 7 8 6 \xAEG\xAF\n 2 10 3 0\n",
        head(0, 0, 1) + empty + "  3 6 0 1 2 3 4 5 7 8 6 \xAEG\xAF\n" + huge +
            " 1 0 0 1\n 10 1 1 0.5 1.5 0\n",
    };
    for (const std::string& text : cases) {
        Free_Nachweise();
        // The return value is left unchecked; the test judges by what remains in the list.
        Read(text);
        ASSERT_EQ(1, Count_Nachweise()) << text;
        const NachweisKnoten* p = NachweisKnotenListe.erster;
        EXPECT_EQ(nullptr, p->objekte[0]) << text;
        // These loops pass over empty lists too, so the checks fit the five cases whether or not
        // the record with the huge count was linked before the reading stopped.
        for (const ExtremierungsKnoten* e = p->extremierungErste; e; e = e->nachfolger)
            EXPECT_EQ(0, e->zeilenAnzahl) << text;
        for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger)
            EXPECT_EQ(0, k->zeilenAnzahl) << text;
        for (const GenerierungsvorschriftKnoten* g = p->generierungErste; g; g = g->nachfolger) {
            EXPECT_EQ(0, g->zeilenAnzahl) << text;
            EXPECT_EQ(0, g->tabellenAnzahl[0] + g->tabellenAnzahl[1] + g->tabellenAnzahl[2]);
        }
    }
}

TEST_F(ProofSections, WithoutDefinitionsTheProofsStay)
{
    Proof(1, 20);
    Free_Nachweis_Typen();
    Set_Nachweis_Def_Name("fehlt.def");
    // With no types loaded and no file to load them from, reading fails with 0. The existing proof
    // survives, so the list must not be emptied before the definitions are known to be there.
    EXPECT_EQ(0, Read("\nNACHWEISE-2003 0\n5\nSnow: 1\n"));
    EXPECT_EQ(1, Count_Nachweise());
    EXPECT_EQ(0, UeberNN1000m);
}

TEST_F(ProofSections, ArgumentsAndState)
{
    File fp(std::tmpfile());
    // Without a record the writer still produces a complete section, with mode 0 and -1 in the
    // eight other places.
    ASSERT_EQ(1, Write_NACHWEISE_ARGS(fp.get(), nullptr));
    EXPECT_EQ("\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n", All_Of(fp.get()));
    EXPECT_EQ(0, Write_NACHWEISE_ARGS(nullptr, nullptr));
    File args(Stream_Of("\nNACHWEISE-ARGS 0\n5\n1 2 3 4\n5 6 7 8\n"));
    NachweisArgs* a = Read_NACHWEISE_ARGS(args.get());
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(5, a->modus);
    // The first line of four ends in gruppe; the second line fills werte, so werte[3] is 8.
    EXPECT_EQ(4, a->gruppe);
    EXPECT_EQ(8, a->werte[3]);
    EXPECT_EQ(nullptr, a->filter);
    Free_NachweisArgs(a);
    File short_args(Stream_Of("\nNACHWEISE-ARGS 0\n5\n1 2\n"));
    // Two numbers where four are expected give no record at all, not a partly filled one.
    EXPECT_EQ(nullptr, Read_NACHWEISE_ARGS(short_args.get()));

    NachweisState s;
    ASSERT_EQ(1, Get_Nachweise_State(&s));
    EXPECT_STREQ("proofs.def", s.definitionsdatei);
    EXPECT_STREQ("nachweis.val", s.faktordatei);
    EXPECT_EQ(3000, s.lkomGrenzen[1]);
    EXPECT_STREQ("XNCHW_GLOBAL", s.hilfe);
    File state(std::tmpfile());
    ASSERT_EQ(1, Write_NACHWEISE_STATE(state.get(), &s));
    EXPECT_EQ(0, Write_NACHWEISE_STATE(state.get(), nullptr));
    NachweisState back = {};
    // C requires a repositioning call between writing to a stream and reading from it; the rewind
    // also returns to the start of the section.
    std::rewind(state.get());
    ASSERT_EQ(1, Read_NACHWEISE_STATE(state.get(), &back));
    // The comparison covers whole records, including the bytes behind the ends of the names. Since
    // s starts uninitialised, the getter has to fill those bytes too, and the reader has to leave
    // the same ones.
    EXPECT_EQ(0, std::memcmp(&s, &back, sizeof s));
    // The setter keeps the names at their 63 characters.
    std::memset(back.faktordatei, 'v', 100);
    back.faktordatei[100] = '\0';
    ASSERT_EQ(1, Set_Nachweise_State(&back));
    // A name of 100 characters is cut to 63 here, whereas Set_Nachweis_Def_Name refuses a name
    // that is too long.
    EXPECT_EQ(std::string(63, 'v'), Get_Nachweis_Val_Name());
    EXPECT_EQ(0, Get_Nachweise_State(nullptr));
}

TEST_F(ProofSections, OptionValuesBetweenDescriptorAndPositionOrder)
{
    // Descriptors: 1 (check box), 2 (check box), 3 (radio, group value), 3 (radio).
    const int32_t values[4] = {1, 0, 2, 9};
    // The 7 occurs in no input, so a place the mapping leaves untouched would show.
    int32_t positions[5] = {7, 7, 7, 7, 7};
    EXPECT_EQ(2, Map_Nachweis_Objekte_In(343, values, 4, positions, 5));
    // Descriptors 3 and 4 share position 3. The group's first descriptor supplies its 2, the 9 of
    // the second is ignored, and the positions without a descriptor become 0.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 2, 0, 0}), std::vector<int32_t>(positions, positions + 5));
    int32_t back[4] = {5, 5, 5, 5};
    EXPECT_EQ(4, Map_Nachweis_Objekte_Out(343, positions, 3, back, 4));
    // On the way back the group value goes to the first radio descriptor and the second gets 0, so
    // the ignored 9 does not return.
    EXPECT_EQ((std::vector<int32_t>{1, 0, 2, 0}), std::vector<int32_t>(back, back + 4));
    EXPECT_EQ(0, Map_Nachweis_Objekte_In(4711, values, 4, positions, 5));
    // An unknown type returns 0 but still clears the output, so a caller never goes on with old
    // values.
    EXPECT_EQ(0, positions[0]);
}

}  // namespace
