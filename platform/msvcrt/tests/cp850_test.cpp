#include <gtest/gtest.h>

#include "cp850.h"

TEST(Cp850, RoundTripsGermanTextAndMarkup) {
    const char* text = "«Größe» ╬b Stütze";
    std::string utf8 = Cp850_To_Utf8(text);
    EXPECT_EQ(utf8, u8"«Größe» ╬b Stütze");
    EXPECT_EQ(Utf8_To_Cp850(utf8.c_str()), text);
    EXPECT_EQ(Unicode_To_Cp850(0x20AC), '?');  // no euro sign in 850
}
