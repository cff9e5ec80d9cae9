// Test that string literals are compiled to code page 850 (guillemets, umlauts and the
// listing's markup escape).
#include <gtest/gtest.h>

#include <cstring>

// Literals are compiled to code page 850.
TEST(Encoding, LiteralsAreCodePage850) {
    const unsigned char expected[] = {0xAE, 0x47, 0x72, 0x94, 0xE1, 0x65, 0xAF};
    const char* text = "«Größe»";
    ASSERT_EQ(std::strlen(text), sizeof expected);
    EXPECT_EQ(0, std::memcmp(text, expected, sizeof expected));
    EXPECT_EQ('\xCE', "╬"[0]);  // the listing's markup escape
}
