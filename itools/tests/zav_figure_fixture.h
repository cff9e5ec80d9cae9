// Shared fixture of the listing-figure tests: a graphics stream in memory and
// the drawing and plot-file state reset around every test.
#ifndef ZAV_FIGURE_FIXTURE_H
#define ZAV_FIGURE_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

struct FigureCapture {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    ~FigureCapture() {
        std::fclose(f);
        std::free(data);
    }
    std::string Text() {
        std::fflush(f);
        return std::string(data, size);
    }
    // The text after a block head without captions (five lines).
    std::string Body() {
        std::string t = Text();
        size_t p = 0;
        for (int i = 0; i < 5 && p != std::string::npos; i++) p = t.find('\n', p) + 1;
        return t.substr(p);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        std::string t = Body();
        size_t p = 0;
        while (p < t.size()) {
            size_t e = t.find('\n', p);
            if (e == std::string::npos) e = t.size();
            out.push_back(t.substr(p, e - p));
            p = e + 1;
        }
        return out;
    }
    // Lines of the body that begin with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& l : Lines())
            if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
        return out;
    }
    int Count(const std::string& prefix) { return static_cast<int>(Lines(prefix).size()); }
};

class ZavFigure : public testing::Test {
protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_Zav_GrafikState();
        Set_Zav_PlotMirror(nullptr);
        Reset_PlotDatei();
    }
    // Block of paper 0..10 x 0..10 at scale 0.1 (y reversed when asked).
    void Begin(bool y_down = false) {
        if (y_down)
            Begin_Zav_Grafik(out.f, 0, 100, 100, 0, 0.1, 0, nullptr);
        else
            Begin_Zav_Grafik(out.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    }
    // Opens the plot file on plot.f (no tables) for the block of Begin().
    void Open_Plot() { Open_Plot_File(plot.f, 0, 0, 100, 100, 0.1, 0, "", nullptr); }
    FigureCapture out;
    FigureCapture plot;
};

#endif
