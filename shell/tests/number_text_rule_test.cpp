// Number text is the project's own: outside platform/ no call of the C library's printf family
// formats a floating-point value (the crt_ family of platform/msvcrt/msvcrt.h does), in the
// product code, the tests and the benchmarks alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "juv_test_paths.h"
#include "shell/tests/source_reader.h"

namespace {

namespace fs = std::filesystem;

// The calls of the tree's sources outside platform/ (hidden and build folders aside).
std::vector<std::string> Float_Printf_Calls_Of_Tree(const fs::path& root) {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            if (name[0] == '.' || name.compare(0, 5, "build") == 0 || rel == "platform")
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& call : Float_Printf_Calls(rel, text)) out.push_back(call);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(NumberTextRule, NoPrintfOfTheCLibraryFormatsAFloatingPointValueOutsideThePlatform) {
    for (const std::string& call : Float_Printf_Calls_Of_Tree(JUV_SOURCE_ROOT))
        ADD_FAILURE() << call << ": the crt_ family formats the number text";
}

// The reader of the calls on a table of forms: the format argument of each member of the family,
// every floating conversion with flags, width, precision and length, across lines and macros
// between the literals; no hit for the project's own family, a table's entry, a float format
// handed as an argument, "%%", comments and literals that only show a call.
TEST(NumberTextRule, FindsEveryFloatingConversionInTheFormatOfACallOfTheFamily) {
    const struct {
        const char *text, *calls;  // the hits joined by "; "
    } kForms[] = {
        {"std::printf(\"%.3f\\n\", x);", "f.cpp:1: std::printf %.3f"},
        {"printf(\"%d %s\\n\", n, s);", ""},
        {"int a;\n  fprintf(stderr,\n     \"%-+#012.4Le|%e\", v, w);", "f.cpp:2: fprintf %-+#012.4Le %e"},
        {"std::snprintf(b, sizeof b, \"%5.1f%%\", v);", "f.cpp:1: std::snprintf %5.1f"},
        {"std::snprintf(b, sizeof b, \"100%%f %s\", fmt ? fmt : \"%14.8f\");", ""},
        {"sprintf(b, \"%*.*g %hhd %zu %lld\", w, p, v, c, z, l);", "f.cpp:1: sprintf %*.*g"},
        {"::sprintf(b, \"%a %A %E %G %F\", a, b, c, d, e);", "f.cpp:1: ::sprintf %a %A %E %G %F"},
        {"std::vsnprintf(b, n, \"%8.3lf\", ap); std::vfprintf(f, \"%g\", ap);",
         "f.cpp:1: std::vsnprintf %8.3lf; f.cpp:1: std::vfprintf %g"},
        {"std::fprintf(fp, \"x\" MK \"%.1f\" \"%d\", v, n);", "f.cpp:1: std::fprintf %.1f"},
        {"std::printf(\"%\" PRId64 \" %s\\n\", n, s);", ""},
        {"std::printf(Format(1, 2), v);", ""},
        {"std::printf (\"(%g, %c)\", f(a, b), ',');", "f.cpp:1: std::printf %g"},
        {"crt_snprintf(b, n, \"%g\", v); Zav_printf(\"%f\", v); my::printf(\"%f\", v);", ""},
        {"t->sprintf(b, \"%f\", v); t.printf(\"%f\", v); int (*sprintf)(char*, const char*, ...);", ""},
        {"// std::printf(\"%f\", x);\n/* printf(\"%e\", x); */", ""},
        {"const char* s = \"std::printf(\\\"%f\\\", x)\";", ""},
        {"__attribute__((format(printf, 1, 2)));", ""},
    };
    for (const auto& f : kForms) {
        std::string calls;
        for (const std::string& c : Float_Printf_Calls("f.cpp", f.text)) calls += (calls.empty() ? "" : "; ") + c;
        EXPECT_EQ(calls, f.calls) << f.text;
    }
}
