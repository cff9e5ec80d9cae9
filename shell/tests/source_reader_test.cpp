// The include reader of the source-tree checks reads every form of the directive the preprocessor
// takes, and nothing that only looks like one.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "shell/tests/source_reader.h"

namespace {

std::string Read(const std::string& text) {
    std::string out;
    for (const IncludeZeile& z : Includes_In(text))
        out += (out.empty() ? "" : " ") + std::to_string(z.line) + (z.angle ? "<" : "\"") + z.header;
    return out;
}

}  // namespace

TEST(IncludeReader, ReadsEveryFormOfTheDirectiveAndNoneInACommentOrAString) {
    const struct {
        const char *text, *read;  // line, form, header of each include
    } kForms[] = {
        {"#include \"a/b.h\"\n", "1\"a/b.h"},
        {"  \t#include \"a/b.h\"", "1\"a/b.h"},
        {"# include \"a/b.h\"\n", "1\"a/b.h"},
        {"#\tinclude\t\"a/b.h\"\n", "1\"a/b.h"},
        {"  #  include  \"a/b.h\"  \r\n", "1\"a/b.h"},
        {"#include\"a/b.h\"\n", "1\"a/b.h"},
        {"#include <a/b.h>\n#include<vector>\n", "1<a/b.h 2<vector"},
        {"#include \"a/b.h\"  // why\n", "1\"a/b.h"},
        {"#include \"a/b.h\" /* why */\n", "1\"a/b.h"},
        {"/* why */ #include \"a/b.h\"\n", "1\"a/b.h"},
        {"#/* why */include \"a/b.h\"\n", "1\"a/b.h"},
        {"# /**/ include /**/ <a/b.h>\n", "1<a/b.h"},
        {"/* a comment\n   of two lines */ #include \"a/b.h\"\n", "1\"a/b.h"},
        {"#include \\\n  \"a/b.h\"\n#include \"c.h\"\n", "1\"a/b.h 3\"c.h"},
        {"int x;\n\n#include \"a/b.h\"\n", "3\"a/b.h"},
        {"// #include \"a/b.h\"\n", ""},
        {"/* #include \"a/b.h\" */\n", ""},
        {"/*\n#include \"a/b.h\"\n*/\n#include \"c.h\"\n", "4\"c.h"},
        {"// a comment \\\n#include \"a/b.h\"\n", ""},
        {"int x; /* a comment\n */ #include \"a/b.h\"\n", ""},
        {"const char* s = \"/*\";\n#include \"a/b.h\"\n// */\n", "2\"a/b.h"},
        {"const char* s = R\"x(/* )\" )x\";\n#include \"a/b.h\"\n", "2\"a/b.h"},
        {"const char* s = \"#include \\\"a/b.h\\\"\";\n", ""},
        {"#define H \"#include \\\"a/b.h\\\"\"\n", ""},
        {"#include FT_FREETYPE_H\n#include_next <a/b.h>\n#includes \"a/b.h\"\n", ""},
        {"x = '\"'; /* #include \"a/b.h\" */\n#include \"c.h\"\n", "2\"c.h"},
    };
    for (const auto& f : kForms) EXPECT_EQ(Read(f.text), f.read) << f.text;
}
