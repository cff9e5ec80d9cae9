// Fixture of the annex editor and listing tests: an application registry under a scratch EXEC
// (or none), the shipped annexes under DATA, a shown sheet with one view area, and readers of
// the area's items and of a listing's text.
#ifndef NAD_PAGE_UTIL_H
#define NAD_PAGE_UTIL_H

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "nad/nad_app.h"
#include "nad/nad_registry.h"
#include "nad/tests/nad_test_util.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"
#include "juv_test_paths.h"

struct NadPage : testing::Test {
    TempDir exec, dram;
    EnvGuard data_env{"DATA", (std::string(JUV_SOURCE_ROOT) + "/data").c_str()};
    EnvGuard datapath_env{"ZW_CUROB_DATAPATH", (std::string(JUV_SOURCE_ROOT) + "/data").c_str()};
    EnvGuard dram_env{"DRAM", dram.path.c_str()};
    EnvGuard exec_env{"EXEC", nullptr};
    EnvGuard app_env{"ZW_CUROB_APPNR", nullptr};
    int area = -1;
    void SetUp() override {
        Free_Application_Registry();
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 700, 540, 0, 0, "Seite", 0, 0);
        Activate_Prop_Sheet();
        area = Create_Scrollable_View_Area(10, 10, 690, 530, 0, 1);
    }
    void TearDown() override {
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Free_Application_Registry();
    }
    // A registry entry for the host's application `number` ("#NADS" and what follows in nads).
    void Register(int number, const char* nads) {
        const std::string dir = exec.path + "/prog";
        std::filesystem::create_directories(dir);
        char file[32];
        std::snprintf(file, sizeof file, "prog/APP%04d.DEF", number);
        exec.Put(file, (std::string("#NAME «Prog»\n#NADS ") + nads + "\n").c_str());
        setenv("EXEC", exec.path.c_str(), 1);
        setenv("ZW_CUROB_APPNR", std::to_string(number).c_str(), 1);
        Free_Application_Registry();
    }
    // Items of the area in list order.
    std::vector<const ScrollViewItem*> Items(unsigned kind = 0) const {
        std::vector<const ScrollViewItem*> out;
        for (const ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next)
            if (!kind || it->kind == kind) out.push_back(it);
        return out;
    }
    const ScrollViewItem* Text(const char* text) const {
        for (const ScrollViewItem* it : Items(VIEW_TEXT))
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        for (const ScrollViewItem* it : Items(VIEW_CHECK_BOX))
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    bool Shows(const char* text) const { return Text(text) != nullptr; }
    int Count(const char* text) const {
        int n = 0;
        for (const ScrollViewItem* it : Items(VIEW_TEXT)) n += it->text && !std::strcmp(it->text, text);
        return n;
    }
    // The number field bound to v, or null.
    const ScrollViewItem* Field(const double* v) const {
        for (const ScrollViewItem* it : Items(VIEW_FLOAT_FIELD))
            if (it->number == v) return it;
        return nullptr;
    }
    static std::string Listing(int (*print)(FILE*)) {
        File f(std::tmpfile());
        print(f.get());
        return All_Of(f.get());
    }
    static bool Has_Line(const std::string& text, const std::string& line) {
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }
};

#endif
