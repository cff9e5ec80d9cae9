// Tests of the code-page-850 conversions: text and markup, file names at the file-system boundary
// and the symbol bytes of the host's fonts.
#include <gtest/gtest.h>

#include "platform/msvcrt/cp850.h"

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

TEST(Cp850, SymbolBytesOfTheHostFonts) {
    // The internal-force sheet's system text and the listing's symbols.
    const std::string system = u8"η/ζ-Koordinaten mit α = 0.5 °";
    const std::string greek = u8"γαθλνμΔρβεχ≥≤σσ";
    const std::string signs = u8"▲▼ ⇒ ‰ ⌀ ∞ ≈ τ φ ψ Σ θ ξ";
    EXPECT_EQ(Font_Text_To_Utf8("\xC1/\xD3-Koordinaten mit \xBA = 0.5 \xF8"), system);
    EXPECT_EQ(Font_Text_To_Utf8("\xC0\xE0\xB0\xC5\xC7\xC6\xA3\xCB\xBB\xBE\xBC\xF2\xF3\xE5\xCC"),
              greek);
    EXPECT_EQ(Font_Text_To_Utf8("\x1E\x1F \x88 \x89 \x8C \xEC \xF7 \xD6 \xDA \xB8 \xB2 \xCA \xD1"),
              signs);
    // German text and the markup escape as code page 850 has them.
    EXPECT_EQ(Font_Text_To_Utf8("Gr\x94\xE1" "e \x81\x84 \xCE"), u8"Größe üä ╬");
    EXPECT_EQ(Font_Glyph_Codepoint('A'), (unsigned)'A');
}
