#include <gtest/gtest.h>

#include "cp850.h"

TEST(Cp850, RoundTripsGermanTextAndMarkup) {
    const char* text = "«Größe» ╬b Stütze";
    std::string utf8 = Cp850_To_Utf8(text);
    EXPECT_EQ(utf8, u8"«Größe» ╬b Stütze");
    EXPECT_EQ(Utf8_To_Cp850(utf8.c_str()), text);
    EXPECT_EQ(Unicode_To_Cp850(0x20AC), '?');  // no euro sign in 850
}

TEST(Cp850, FileNamesAtTheFileSystemBoundary) {
    // Each path component that is not UTF-8 is code page 850.
    EXPECT_EQ(Cp850_Path_To_Utf8("Gr\x94\xE1" "e.txt"), u8"Größe.txt");
    EXPECT_EQ(Cp850_Path_To_Utf8(u8"/home/jörg/Gr\x94\xE1" "e.txt"), u8"/home/jörg/Größe.txt");
    EXPECT_EQ(Cp850_Path_To_Utf8("C:\\Daten\\\x8Enderung.txt"), u8"C:\\Daten\\Änderung.txt");
    EXPECT_EQ(Cp850_Path_To_Utf8("/tmp/plain_07.INP"), "/tmp/plain_07.INP");
    EXPECT_EQ(Cp850_Path_To_Utf8(u8"/home/jörg/Größe.txt"), u8"/home/jörg/Größe.txt");  // twice
    EXPECT_EQ(Cp850_Path_To_Utf8(nullptr), "");
    // Names from the file system: code page 850 when it has every character.
    EXPECT_EQ(Utf8_Name_To_Cp850(u8"Größe.txt"), "Gr\x94\xE1" "e.txt");
    EXPECT_EQ(Utf8_Name_To_Cp850(u8"a?b.txt"), "a?b.txt");
    const std::string cyrillic = u8"файл.txt";  // no code-page-850 form: kept, opens again
    EXPECT_EQ(Utf8_Name_To_Cp850(cyrillic.c_str()), cyrillic);
    EXPECT_EQ(Utf8_Name_To_Cp850("Gr\x94" "\xE1" "e"), "Gr\x94\xE1" "e");  // not UTF-8: as it is
    EXPECT_TRUE(Is_Valid_Utf8(u8"Größe"));
    EXPECT_FALSE(Is_Valid_Utf8("Gr\x94\xE1" "e"));
    EXPECT_FALSE(Is_Valid_Utf8("\xC3"));  // cut off
}
