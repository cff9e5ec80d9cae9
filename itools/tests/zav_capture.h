// Test support of the listing writers: a memory stream that collects what
// a writer wrote, and a fixture that starts every test from fresh writer state.
#ifndef ZAV_CAPTURE_H
#define ZAV_CAPTURE_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_grafik.h"
#include "itools/zav_para.h"
#include "itools/zav_text.h"
#include "platform/zelkwin/zw_stdio.h"

struct ZavCapture {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    ~ZavCapture() {
        fclose(f);
        free(data);
    }
    std::string Text() {
        fflush(f);
        return std::string(data, size);
    }
};

using Capture = ZavCapture;

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& t) {
    std::vector<std::string> out;
    std::istringstream in(t);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

class ZavListingTest : public testing::Test {
protected:
    void SetUp() override {
        JUVSetStdioFctPtr(crt_stdio_table());
        Reset_Zav_Paragraph_Writer();
        Reset_Zav_GrafikState();
        Reset_Zav_Text_State();
    }
    void TearDown() override {
        Reset_Zav_Paragraph_Writer();
        Reset_Zav_GrafikState();
        Reset_Zav_Text_State();
    }
    ZavCapture out;
};

// A paragraph of one line in `style`, as the paragraph writer writes it.
inline std::string ZavPara(int style, const std::string& line) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
}

#endif
