// Shared pieces of the design drivers' tests: the sections of one element (each of its own load
// collective) and the detail file of result point 0.
#ifndef STBEM_TEST_DRIVER_FIXTURES_H
#define STBEM_TEST_DRIVER_FIXTURES_H

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "nad/nad_file.h"
#include "platform/msvcrt/zw_test_files.h"

struct Element {
    std::vector<AbschnittZustand> zustand;
    std::vector<std::vector<double>> werte, ergebnisse;
    std::vector<Lastkollektiv> kollektive;
    std::vector<Abschnitt> eintraege;
    AbschnittsListe liste = {0, 0, nullptr};
    Element() { kollektive.reserve(16); }
    // Forces N, Vy, Vz, T, My, Mz (kN, kNm); type bits of the collective.
    void Add(std::initializer_list<double> f, int32_t typ = 0)
    {
        zustand.push_back({1, 0});
        werte.emplace_back(16, 0.0);
        int k = 6;
        for (double v : f) werte.back()[k++] = v;
        ergebnisse.emplace_back(36, 0.0);
        Lastkollektiv lk = {};
        lk.header.type = typ;
        lk.header.id = static_cast<int32_t>(kollektive.size()) + 1;
        kollektive.push_back(lk);
        eintraege.push_back({-1, 1, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr});
    }
    AbschnittsListe* List()
    {
        for (size_t i = 0; i < eintraege.size(); ++i) {
            eintraege[i].zustand = &zustand[i];
            eintraege[i].werte = werte[i].data();
            eintraege[i].nachweisWerte = ergebnisse[i].data();
            eintraege[i].objekt = &kollektive[i];
        }
        liste.anzahl = static_cast<int32_t>(eintraege.size());
        liste.eintraege = eintraege.data();
        return &liste;
    }
    uint32_t Flags(int i) const { return static_cast<uint32_t>(zustand[i].bits); }
    double R(int i, int slot) const { return ergebnisse[i][slot]; }
};

// Point 0 with detail number 4 and its own detail file while open.
struct DetailDatei {
    int32_t detail[1] = {4};
    int32_t kein[1] = {-1};
    XtrPunktTabellen punkte;
    FILE* datei = nullptr;
    void Open()
    {
        punkte = XtrPunkte;
        XtrPunkte = {};
        XtrPunkte.fensterAnzahl = 1;
        XtrPunkte.punktAnzahl = 1;
        XtrPunkte.fenster.detailNr = detail;
        XtrPunkte.fenster.exportNr = kein;
        XtrPunkte.schnittDetailAnzahl = 1;
        datei = std::tmpfile();
        XtrAusgabe.detailDatei = datei;
    }
    void Close()
    {
        End_Detail_Block(datei);  // no block left open in a closed file
        XtrAusgabe.detailDatei = nullptr;
        ErgebnisListing = nullptr;
        std::fclose(datei);
        XtrPunkte = punkte;
    }
    std::string Text() { return All_Of(datei); }
};

// The annex at the start of a run, put back at the end: the engine's annex record not read yet
// (zeroed), the read flags of both drivers cleared, the work files in a directory of their own
// whose "_EC2.NAD" holds the given EC2 block (no file for null).
struct Laufanhang {
    TempDir dir;
    NadEC2Parameter satz = {};
    NadEC2Parameter* vorher = Bemessung_Nad;
    int32_t gelesen15 = Calc15_Daten.EC2_Parameter_Gelesen, gelesen21 = Bemessung21_Anhang_Gelesen;
    explicit Laufanhang(const NadEC2Parameter* datei)
    {
        Bemessung_Nad = &satz;
        Calc15_Daten.EC2_Parameter_Gelesen = Bemessung21_Anhang_Gelesen = 0;
        Set_File_Prefix((dir.path + "/F").c_str());
        if (!datei) return;
        static NadDatensatz d;
        d = {};
        d.ec2 = *datei;
        if (FILE* fp = std::fopen((dir.path + "/F_EC2.NAD").c_str(), "w")) {
            Write_NAD_File(fp, &d);
            std::fclose(fp);
        }
    }
    ~Laufanhang()
    {
        Set_File_Prefix("");
        Bemessung_Nad = vorher;
        Calc15_Daten.EC2_Parameter_Gelesen = gelesen15;
        Bemessung21_Anhang_Gelesen = gelesen21;
    }
    Laufanhang(const Laufanhang&) = delete;
    Laufanhang& operator=(const Laufanhang&) = delete;
};

#endif
