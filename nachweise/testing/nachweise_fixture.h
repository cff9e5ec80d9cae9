// Shared start state of the editor tests: empty lists of the actions editor, an empty
// superposition table, default settings, a fresh platform layer. The proof editor's tests free
// their proofs in their own fixture (proof_editor/tests/proof_fixture.h).
#ifndef NACHWEISE_FIXTURE_H
#define NACHWEISE_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/nchw_names.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

public:

    static void Reset()
    {
        Free_Einwirkungen();
        EinwirkungsListen.darstellungsnorm = 0;
        for (int k = 0; k < ALTERNATIV_GRUPPEN; ++k) Set_Alternativ_Gruppen_Text(k, "");
        EinwirkEditorEinstellungen.zulaessige_imperfektionstypen = 3;
        EinwirkEditorEinstellungen.lastbilder_callback = nullptr;
        AllgemeineNachweiseinstellungen = AllgemeineNachweiseinstellungenStandard;
        NachweisEditorOptionen = 31;
        Reset_Einwirkungs_Zeilen(0);
        Reset_Ordner_Zeilen(0);
        Reset_Lastfall_Zeilen(0);
        Reset_Imperfektions_Zeilen(0);
        ZW_Reset_Layer();
        ZW_Clear_Call_Log();
    }

    // An action of the lists with number, id, category, type and name.
    static EinwirkungsKnoten* Action(int number, int category, int type, const char* name)
    {
        EinwirkungsKnoten* a = Create_EinwirkungsKnoten();
        a->id = ++EinwirkungsListen.einwirkungLetzteId;
        a->nummer = number;
        a->kategorie = category;
        a->typ = type;
        Set_Stored_Name(a->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
        return a;
    }
    static LastfallordnerKnoten* Folder(const char* name, int art, int bridge, EinwirkungsKnoten* action,
                                        LastfallordnerKnoten* parent = nullptr)
    {
        LastfallordnerKnoten* f = Create_LastfallordnerKnoten();
        f->art = art;
        f->brueckentyp = bridge;
        f->einwirkung = action;
        f->oberordner = parent;
        Set_Stored_Name(f->bezeichnung, ORDNER_NAME_LAENGE, name);
        return f;
    }
    static LastfallKnoten* Case(int number, const char* name, EinwirkungsKnoten* action,
                                LastfallordnerKnoten* folder = nullptr, int typ = 1, int group = 0)
    {
        LastfallKnoten* c = Create_LastfallKnoten();
        c->id = ++EinwirkungsListen.lastfallLetzteId;
        c->nummer = number;
        c->einwirkung = action;
        c->ordner = folder;
        c->typ = typ;
        c->gruppe = group;
        Set_Stored_Name(c->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
        return c;
    }

    // Messages titled "Warnung" shown since the last log clear.
    static int Warnings()
    {
        int n = 0;
        for (const std::string& line : ZW_Get_Call_Log())
            if (line.find("Set_Message_Title(\"Warnung\")") == 0) ++n;
        return n;
    }
};

#endif
