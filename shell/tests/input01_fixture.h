// The input-file fixture of the shell tests: a work folder with the component BR12, the reader
// and writer of its input file, and the examples' input files as shipped and as saved.
#ifndef SHELL_TESTS_INPUT01_FIXTURE_H
#define SHELL_TESTS_INPUT01_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/bridge_dienste.h"
#include "bridge/options/br_global.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "juvlib/juv_damage_test.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "nachweise/proof_editor/kriech.h"
#include "shell/btn035.h"
#include "shell/input01.h"
#include "shell/modul.h"
#include "shell/nwlauf.h"
#include "shell/nwmodul.h"
#include "shell/tests/shell_test_util.h"
#include "platform/msvcrt/cp850.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "juv_test_paths.h"

namespace {

// The example tendon's E-modulus, 0.1 % proof stress and tensile strength (N/mm²).
const double E = 195000.0, FY = 1500.0, FU = 1770.0;

// An empty proof list as the input file holds it.
const char kLeereListe[] = "0 0\n0x0 0 «» 0 0\n";
// An empty tendon table.
const char kLeereTabelle[] = "SPANNSTAHL 1\n0 0 \n";

// Version line, action trees and proof lists of `families` empty families.
[[maybe_unused]] std::string Kopf(const char* version, int families) {
    std::string s = std::string(" ") + version + "\n";
    for (int i = 0; i < families; ++i) s += "0\n";
    for (int i = 0; i < families; ++i) s += kLeereListe;
    return s;
}

// The lines of the call log that hold `text` (the log is UTF-8, the module's texts code page 850).
int Count_Logged(const char* text) {
    const std::string utf8 = Cp850_To_Utf8(text);
    int n = 0;
    for (const std::string& line : ZW_Get_Call_Log()) n += line.find(utf8) != std::string::npos;
    return n;
}

// One layer of two tendons of 1.5 cm² (DIN 4227 example), type name with a
// blank, duct without a name.
void Fill_Beispiel(Spannstahltabelle* t) {
    t->anzahl = t->allokiert = 1;
    t->eingabeModus = 1;
    Alloc_Spannstahllagen(t);
    Spannstahltyp& ty = t->typen[0];
    ty.kopf[0] = 1, ty.kopf[1] = 2, ty.kopf[2] = 3;
    std::strcpy(ty.kopfName, "Litze 150");
    ty.verfahren[0] = 4, ty.verfahren[1] = 12345, ty.verfahren[2] = 6;
    std::strcpy(ty.typName, "St 1570/1770");
    ty.zulKraft4227 = 0.9, ty.zulKraftFB = 1.1;
    ty.eModul = E, ty.fp01k = FY, ty.fpk = FU, ty.flaeche = 1.5;
    ty.ermuedung[0] = 96.0, ty.weitererWert = 0.5;
    ty.flags[0] = 1;
    ty.hullrohr[0] = 7, ty.hullrohr[1] = 8, ty.hullrohr2[0] = 9, ty.hullrohr2[1] = 10;
    for (int i = 0; i < 10; ++i) ty.hullrohrWerte[i] = i + 0.25;
    Spannstahllage& l = t->lagen[0];
    std::strcpy(l.name, "Lage 1");
    l.d1 = 10.0, l.d2 = 60.0, l.d3 = 40.0, l.d7 = 2.0, l.d8 = 5.0;
}

// The member record the reader fills, for the time of a test.
struct Halter {
    MaterialNachweisOptionenHalterSatz satz = {Create_MaterialNachweisOptionen()};
    Halter() { MaterialNachweisOptionenHalter = &satz; }
    ~Halter() {
        MaterialNachweisOptionenHalter = nullptr;
        JUV_FREE(satz.optionen);
        Globaleinstellungen = GlobaleinstellungenVorgabe;
    }
};

// The shape index of an example's session (BR14 is a proof type of its own position).
int Form_Von(const std::string& name) {
    const int position = Get_Nachweistyp_Position(name == "BR14" ? 31 : 35);
    return position == 3 ? 4 : position == 4 ? 3 : position;
}

// Line and word (from 1) of a place in the text, a word's first byte or the line end behind the
// last word: the words of its line in front of it, between blanks, and one more.
[[maybe_unused]] void Zeile_Und_Wort(const std::string& text, size_t at, int* zeile, int* wort) {
    const auto ende = text.begin() + static_cast<long>(at);
    *zeile = static_cast<int>(std::count(text.begin(), ende, '\n')) + 1;
    const size_t anfang = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    std::istringstream vor(text.substr(anfang, at - anfang));
    *wort = 1;
    for (std::string w; vor >> w;) ++*wort;
}

struct InputFile : ::testing::Test {
    WorkDir dir;
    InpDatensatz inp;
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        ZW_Reset_Layer();
        std::strcpy(Bauteilkennung, "BR12");
        Build_Prozess_Datei_Namen("BR12", 7);
        Set_File_Prefix("BR12");
        std::memset(&inp, 0, sizeof inp);
        for (NormSatz& s : NormSaetze) s = NormSatz{nullptr, nullptr};
        AktuellerEinwirkungsbaum = nullptr;
        AktuelleNachweisliste = nullptr;
        SchnittgroessenKoordinatensystem = 1;
    }
    void TearDown() override {
        Free_Spannstahllagen(&inp.spannstahl);
        Free_NormSaetze_Des_Tests();
        for (KriechLastfallListe*& l : KriechLastfallListen) {
            Free_KriechLastfallListe(l);
            l = nullptr;
        }
    }
    // The module's tables (with `init`) and the default sections of proof type position `shape`,
    // as a session starts with them.
    void Modul_Der_Form(int shape, bool init) {
        if (init) Init_Nachweis_Modul();
        for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = shape;
        ModulIndex = QuerschnittsTyp = shape;
        Create_Default_BrueckenQuerschnitte();
    }
    int Read(const std::string& text) {
        dir.Put("BR12_07.INP", text.c_str());
        FILE* fp = Open_Prefixed_File(ProzessDateiNamen.InpDatei, "r");
        EXPECT_NE(nullptr, fp);
        if (!fp) return -1;
        int rc = Read_Inp_Datei(fp, &inp);
        std::fclose(fp);
        return rc;
    }
    // The section "SPANNSTAHL" of the example layer, as the writer writes it.
    std::string Beispiel_Abschnitt() {
        Spannstahltabelle t{};
        Fill_Beispiel(&t);
        FILE* fp = Open_Prefixed_File("BrAp.tmp", "w");
        EXPECT_NE(nullptr, fp);
        if (fp) {
            Write_Spannstahl_Section(fp, &t, NORM_DIN4227);
            std::fclose(fp);
        }
        Free_Spannstahllagen(&t);
        return dir.Read("BR12BrAp.tmp");
    }
    int Write(const char* name) {
        FILE* fp = Open_Prefixed_File(name, "w");
        EXPECT_NE(nullptr, fp);
        if (!fp) return -1;
        int rc = Write_Inp_Datei(fp, &inp);
        std::fclose(fp);
        return rc;
    }
    // Reads `text` as example `name` starts its session: the return of the read.
    int Lies(const std::string& name, const std::string& text) {
        TearDown();
        SetUp();
        Modul_Der_Form(Form_Von(name), true);
        ZW_Clear_Call_Log();
        return Read(text);
    }
    // The save of what was read with an error is refused: the file stays as it was (`text`),
    // without a copy.
    void Erwarte_Verweigert(const std::string& text, const std::string& fall) {
        Set_Aktuellen_NormSatz(inp.norm);
        EXPECT_EQ(102, Write("_07.neu")) << fall;
        EXPECT_EQ(text, dir.Read("BR12_07.INP")) << fall;
        EXPECT_FALSE(dir.Has("BR12_07.INP.bak")) << fall;
        std::remove("BR12_07.neu");
    }
    // `text`, read as example `name`, is a read error whose message has each of `zeilen`; its
    // save is refused.
    void Erwarte_Lesefehler(const std::string& name, const std::string& text,
                            const std::vector<std::string>& zeilen, const std::string& fall) {
        Halter h;
        std::remove("BR12_07.INP.bak");
        testing::internal::CaptureStderr();
        Lies(name, text);
        std::string log;
        for (const std::string& l : ZW_Get_Call_Log())
            if (l.find("Message") != std::string::npos) log += "\n  " + l;
        EXPECT_EQ(1, Inp_Datei_Lesefehler()) << fall << log;
        EXPECT_EQ(1, Count_Logged("Lesefehler !!!")) << fall << log;
        for (const std::string& z : zeilen)
            EXPECT_EQ(1, Count_Logged(z.c_str())) << fall << ": " << z << log;
        Erwarte_Verweigert(text, fall);
        testing::internal::GetCapturedStderr();
    }
};

// The example component's input file as shipped.
[[maybe_unused]] std::string Example_Inp() {
    return JUV_Read_File(std::string(JUV_SOURCE_ROOT) + "/examples/BR12/BR12_07.INP");
}

// The listing's check of the input ("Prüfung der Eingabedaten") as the calculation writes it.
[[maybe_unused]] std::string Eingabepruefung() {
    char* text = nullptr;
    size_t laenge = 0;
    FILE* fp = open_memstream(&text, &laenge);
    testing::internal::CaptureStderr();
    Pruefe_Berechnungseingabe(fp);
    testing::internal::GetCapturedStderr();
    std::fclose(fp);
    const std::string listing(text ? text : "");
    std::free(text);
    return listing;
}

// The saved input of an example as its session writes it; empty when the session did not save.
// Each example's session runs once per test program.
std::string Gespeicherte_Eingabe(const char* name) {
    static std::map<std::string, std::string> gespeichert;
    const auto it = gespeichert.find(name);
    if (it != gespeichert.end()) return it->second;
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + name;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir d;
    const std::string inp = std::string(name) + "_07.INP";
    for (const std::string& f : {inp, std::string(name) + "_07.TXT", std::string("schnittgroessen.txt")})
        std::filesystem::copy_file(example + "/" + f, d.path + "/" + f);
    std::istringstream start(JUV_Read_File(example + "/start"));
    std::vector<std::string> args;
    for (std::string a; start >> a;) args.push_back(a);
    RunResult r = Run_Btn035(d, args, JUV_Read_File(example + "/session.events"), {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}});
    const std::string text = r.code == 1 ? d.Read(inp.c_str()) : "";
    if (!text.empty()) gespeichert[name] = text;
    return text;
}

}  // namespace

#endif
