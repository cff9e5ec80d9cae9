// Text blocks and the small string helpers.
#include <gtest/gtest.h>

#include "platform/msvcrt/zw_test_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "itools/txt_blocks.h"

namespace {




// The block that Write_Text_Block writes for text.
std::string Written(const char* text)
{
    File f(tmpfile());
    Write_Text_Block(f.get(), text);
    rewind(f.get());
    return Rest_Of(f.get());
}

// Read_Text_Block on content, as a string ("<null>" for a null result).
std::string Read_Back(const std::string& content, std::string* rest = nullptr)
{
    File f(Stream_Of(content));
    char* text = Read_Text_Block(f.get());
    std::string result = text ? text : "<null>";
    free(text);
    if (rest)
        *rest = Rest_Of(f.get());
    return result;
}

} // namespace

TEST(WriteTextBlock, Layout)
{
    const std::string c100(100, 'c');
    struct Case {
        const char* text;
        std::string block;
    } cases[] = {
        {nullptr, "TXB0\n"},
        {"", "TXB0\n"},
        {"abc", "TXB3\n«abc»\n"},
        {c100.c_str(), "TXB100\n«" + c100 + "»\n"},
        {"a\nb", "TXB3\n\xAE" "a\x01" "b\xAF\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(c.block, Written(c.text));
    }
    const std::string c101 = c100 + "d";
    EXPECT_EQ("TXB101\n«" + c100 + "»\n«d»\n", Written(c101.c_str()));
}

TEST(WriteTextBlock, DelimiterBytesBecomeBlanksAndTheBlockStaysReadable)
{
    // A » or 0x01 inside the text would end a chunk early or come back as a line feed.
    EXPECT_EQ("TXB7\n«x y z w»\n", Written("x»y«z\x01w"));

    File f(tmpfile());
    Write_Text_Block(f.get(), "x»y«z\x01w");
    fputs("NEXT\n", f.get());
    rewind(f.get());
    char* text = Read_Text_Block(f.get());
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("x y z w", text);
    free(text);
    EXPECT_EQ("\nNEXT\n", Rest_Of(f.get()));
}

TEST(ReadTextBlock, RoundTripOfLongTextWithLineFeeds)
{
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "Zeile " + std::to_string(i) + " mit Größe\n";
    File f(tmpfile());
    Write_Text_Block(f.get(), text.c_str());
    Write_Text_Block(f.get(), "second");
    rewind(f.get());
    char* first = Read_Text_Block(f.get());
    char* second = Read_Text_Block(f.get());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(text, first);
    EXPECT_STREQ("second", second);
    free(first);
    free(second);
}

TEST(ReadTextBlock, Cases)
{
    struct Case {
        std::string input;
        std::string text;
        std::string rest;
    } cases[] = {
        {"\n\n  TXB3\n«abc»\nR", "abc", "\nR"},   // blank lines before the header
        {"TXB3\r\n«abc»\r\nR", "abc", "\r\nR"},    // Windows line ends
        {"TXB4\r\n«ab»\r\n«cd»\r\n", "abcd", "\r\n"},
        {"TXB0\nR", "<null>", "\nR"},
        {"TXB-2\n«ab»\n", "<null>", "\n«ab»\n"},
        {"\tTXB3\n«abc»\n", "<null>", "TXB3\n«abc»\n"},   // a tab is no blank here
        {"TXBx\n", "<null>", "x\n"},
        {"", "<null>", ""},
        {"TXB5\n«abc»\nDATA 1\n", "abc", "ATA 1\n"},       // fewer chunks than announced
        {"TXB2\n«abcdef»\n«gh»\n", "ab", "\n«gh»\n"},      // never more than announced
        {"TXB3\n«a\x01" "b»\n", "a\nb", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::string rest;
        EXPECT_EQ(c.text, Read_Back(c.input, &rest));
        EXPECT_EQ(c.rest, rest);
    }
    EXPECT_EQ(nullptr, Read_Text_Block(nullptr));
}

TEST(ReadTextBlock, CheckedFormFailsOnDamage)
{
    struct Case {
        std::string input;
        int result;
        const char* text;
    } cases[] = {
        {"TXB3\n«abc»\nR", 1, "abc"},
        {"TXB0\nR", 1, nullptr},
        {"", 0, nullptr},
        {"kein Text\n", 0, nullptr},
        {"TXB-2\n«ab»\n", 0, nullptr},
        {"TXB5\n«abc»\nDATA 1\n", 0, nullptr},       // fewer chunks than announced
        {"TXB2000000000\n«ab»\n", 0, nullptr},       // longer than the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        File f(Stream_Of(c.input));
        char* text = reinterpret_cast<char*>(1);
        EXPECT_EQ(c.result, Read_Text_Block_Checked(f.get(), &text));
        if (c.text)
            EXPECT_STREQ(c.text, text);
        else
            EXPECT_EQ(nullptr, text);
        free(text);
    }
    // The lenient form allocates nothing for a length beyond the file either.
    EXPECT_EQ("<null>", Read_Back("TXB2000000000\n«ab»\n", nullptr));
}

TEST(StringHelpers, DupSizeFree)
{
    char* dup = Dup_String_N("abcdef", 3);
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ(0, memcmp(dup, "abc\0", 4));
    free(dup);

    dup = Dup_String_N(nullptr, 5);
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ(0, memcmp(dup, "\n\0\0\0\0\0", 6));
    free(dup);

    dup = Dup_String_N("ab", 4);
    EXPECT_EQ(0, memcmp(dup, "ab\0\0\0", 5));
    free(dup);

    // A one-byte buffer has room for the terminator only.
    dup = Dup_String_N(nullptr, 0);
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ('\0', dup[0]);
    free(dup);

    EXPECT_EQ(4, Get_String_Size("abc"));
    EXPECT_EQ(1, Get_String_Size(""));
    EXPECT_EQ(0, Get_String_Size(nullptr));

    EXPECT_EQ(nullptr, Free_If_Set(malloc(8)));
    EXPECT_EQ(nullptr, Free_If_Set(nullptr));
}
