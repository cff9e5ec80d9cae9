// The five default sections as working copy and a sheet with the register pages of one shape.
#ifndef BRIDGE_TESTS_QUER_SEITEN_FIXTURE_H
#define BRIDGE_TESTS_QUER_SEITEN_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

int Zaehle(const char* text)
{
    int n = 0;
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// The five default sections as working copy, and a sheet with the pages of one shape.
struct Seiten : ::testing::Test {
    int warn = 0;
    void SetUp() override
    {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        QuerschnittEditorZustand& e = QuerschnittEditor;
        e.arbeitsAnzahl = BrueckenQuerschnittAnzahl;
        e.arbeitskopie = static_cast<BrueckenQuerschnitt*>(
            JUV_CALLOC(e.arbeitsAnzahl, sizeof(BrueckenQuerschnitt)));
        for (int i = 0; i < e.arbeitsAnzahl; ++i)
            Copy_BrueckenQuerschnitt(&e.arbeitskopie[i], &BrueckenQuerschnitte[i], i);
        e.symmetrisch = 0;
        e.listenAnzahl = 1;
        e.ursprungX = e.ursprungY = 0;
        warn = e.warnfarbe = Nearest_Color_Index(250, 171, 171);
        std::memset(e.felder, 0, sizeof e.felder);
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        while (ZW_Sheet_Depth() > 0) Undefine_Prop_Sheet();
        QuerschnittEditorZustand& e = QuerschnittEditor;
        std::memset(e.felder, 0, sizeof e.felder);
        if (e.arbeitskopie) {
            for (int i = 0; i < e.arbeitsAnzahl; ++i) Free_Querschnitt_Arrays(&e.arbeitskopie[i]);
            JUV_FREE(e.arbeitskopie);
        }
        e.arbeitskopie = nullptr;
        e.arbeitsAnzahl = 0;
        Free_BrueckenQuerschnitte();
        unsetenv("ZW_CUROB_APPNR");
    }
    // The sheet with the pages of the default section of the shape, its values loaded.
    void Open(int type)
    {
        Load_Querschnitt_Editwerte(type);
        Define_Prop_Sheet(0, 0, 665, 508, 1, 1, "TEST", 640, 1);
        Add_Querschnitt_Seitenfelder(type, 0, 0);
    }
    static double& G(int type, int id) { return Geometrie_Wert(type, id); }
    static int Aktiv(int id) { return ZW_Item(Querschnitt_Feld(id)).activity; }
    static int Farbe(int id) { return ZW_Float_Button_Color(Querschnitt_Feld(id)); }
};

}  // namespace

#endif
