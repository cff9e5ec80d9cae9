// Tests of the listing's PDF file read back as a reader reads it (its text through the fonts'
// character maps, its pages and outline), and of the work the pages' drawing does: each page
// drawn once for its picture and once for the PDF, each character looked up once per process.
#include "platform/zelkgrft/zg_test.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const TempDir& own_folder() {
    static const TempDir folder;
    return folder;
}

// A PDF file's objects by number, streams inflated.
struct Pdf {
    std::map<int, std::string> body, data;

    explicit Pdf(const std::string& file) {
        for (size_t at = file.find(" 0 obj\n"); at != std::string::npos;
             at = file.find(" 0 obj\n", at + 1)) {
            size_t start = file.rfind('\n', at) + 1;
            const int n = std::atoi(file.c_str() + start);
            const size_t end = file.find("\nendobj", at);
            std::string b = file.substr(at + 7, end - at - 7);
            const size_t s = b.find(">>\nstream\n");
            if (s != std::string::npos) {
                const std::string z = b.substr(s + 10, b.rfind("\nendstream") - s - 10);
                std::vector<unsigned char> out(1 << 22);
                uLongf len = out.size();
                if (uncompress(out.data(), &len, (const Bytef*)z.data(), z.size()) == Z_OK)
                    data[n].assign((const char*)out.data(), len);
                b.erase(s + 2);
            }
            body[n] = b;
        }
        const size_t t = file.find("/Root ", file.rfind("trailer"));
        if (t != std::string::npos) root = std::atoi(file.c_str() + t + 6);
    }
    // The number of the object a key names ("/Key N 0 R") in an object's body; 0 for none.
    int ref(int n, const std::string& key) const {
        const std::string& b = body.at(n);
        const size_t k = b.find(key + " ");
        return k == std::string::npos ? 0 : std::atoi(b.c_str() + k + key.size() + 1);
    }
    int root = 0;
    std::vector<int> pages() const {
        std::vector<int> out;
        const std::string& b = body.at(ref(root, "/Pages"));
        for (size_t k = b.find("/Kids [") + 7; b[k] != ']';) {
            out.push_back(std::atoi(b.c_str() + k));
            k = b.find(" R", k) + 2;
            while (b[k] == ' ') ++k;
        }
        return out;
    }
    // The text of a page: its glyphs through each font's character map, a line per run.
    std::string text(int page) const {
        std::map<std::string, std::map<unsigned, std::string>> chars;
        const std::string& res = body.at(ref(page, "/Resources"));
        for (size_t k = res.find("/F"); k != std::string::npos; k = res.find("/F", k + 1)) {
            if (res.compare(k, 5, "/Font") == 0) continue;
            const std::string name = res.substr(k + 1, 2);
            const int font = std::atoi(res.c_str() + k + 4);
            const int cmap = ref(font, "/ToUnicode");
            if (!cmap) continue;
            const std::string& m = data.at(cmap);
            for (size_t a = m.find("beginbfchar\n"); a != std::string::npos; a = m.find("beginbfchar\n", a + 1))
                for (size_t l = m.find('\n', a) + 1; m.compare(l, 9, "endbfchar") != 0; l = m.find('\n', l) + 1) {
                    const unsigned gid = std::strtoul(m.c_str() + l + 1, nullptr, 16);
                    std::string utf8;
                    const unsigned cp = std::strtoul(m.c_str() + m.find('<', l + 1) + 1, nullptr, 16);
                    if (cp < 0x80) utf8 += (char)cp;
                    else if (cp < 0x800) utf8 += (char)(0xC0 | cp >> 6), utf8 += (char)(0x80 | (cp & 0x3F));
                    else utf8 += (char)(0xE0 | cp >> 12), utf8 += (char)(0x80 | (cp >> 6 & 0x3F)), utf8 += (char)(0x80 | (cp & 0x3F));
                    chars[name][gid] = utf8;
                }
        }
        const std::string& c = data.at(ref(page, "/Contents"));
        std::string out, font;
        for (size_t k = 0; k < c.size(); ++k) {
            if (c.compare(k, 2, "/F") == 0) font = c.substr(k + 1, 2);
            if (c.compare(k, 2, "[<") != 0) continue;
            const size_t end = c.find("]TJ", k);
            for (size_t h = k + 1; h < end; ++h) {
                if (c[h] != '<') continue;
                for (++h; c[h] != '>'; h += 4) out += chars[font][std::strtoul(c.substr(h, 4).c_str(), nullptr, 16)];
            }
            out += '\n';
            k = end;
        }
        return out;
    }
};

std::string page_listing() {
    std::string text = "#CONTENTS\n POS. 4: Prüfung der Spannglieder\n#SHOWTEXT\n";
    for (int i = 0; i < 120; ++i)
        text += " Zeile " + std::to_string(i) + ": \xCE" "bFestigkeit\xCE" "r a/b = 0.5 \xF3 1\n";
    return text + "#END_OF_TEXT\n#BOOKMARK\n7 Ende der Liste\n#SHOWTEXT\n Schluss\n#END_OF_TEXT\n";
}

}  // namespace

// The printer's PDF read back: two pages, every line's characters through the fonts' maps in
// their order (the bold word and the relation sign in their own runs), the page heads, the
// outline with both entries, and the title.
TEST(ZavPdf, TheTextComesBackThroughTheFontsCharacterMaps) {
    const std::string path = own_folder().Put("zg_pdf_01.ZAV", page_listing().c_str());
    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_ZAV_Print("", path.c_str()), 0);
    testing::internal::GetCapturedStdout();
    const Pdf pdf(own_folder().Read("zg_pdf_01.ZAV.print.pdf"));
    const std::vector<int> pages = pdf.pages();
    ASSERT_EQ(pages.size(), 2u);
    // Runs end at a change of face; the text read on across them.
    std::string text;
    for (char c : pdf.text(pages[0]) + pdf.text(pages[1]))
        if (c != '\n') text += c;
    const std::string le = "\xE2\x89\xA4", ue = "\xC3\xBC";  // the relation sign, u umlaut (UTF-8)
    for (int i = 0; i < 120; ++i)
        EXPECT_NE(text.find("Zeile " + std::to_string(i) + ": Festigkeit a/b = 0.5 " + le + " 1"),
                  std::string::npos) << i;
    EXPECT_NE(pdf.text(pages[0]).find("POS. 4: Pr" + ue + "fung der Spannglieder\nSeite 1 von 2\n"),
              std::string::npos);
    EXPECT_NE(pdf.text(pages[1]).find("Seite 2 von 2\n"), std::string::npos);
    EXPECT_NE(text.find("Schluss"), std::string::npos);
    const std::string file = own_folder().Read("zg_pdf_01.ZAV.print.pdf");
    const size_t outline = file.find("/Type /Outlines");
    ASSERT_NE(outline, std::string::npos);
    EXPECT_EQ(file.compare(file.find("/Count", outline), 9, "/Count 2 "), 0);  // both entries
    EXPECT_NE(file.find("/Dest [" + std::to_string(pages[1]) + " 0 R /XYZ"), std::string::npos);
    EXPECT_NE(file.find("/Title <feff0050004f0053002e00200034003a00200050007200fc"), std::string::npos);
}

// The viewer draws each page once for its PNG picture and once for the PDF: every text
// operation's glyphs placed twice, no more; the characters looked up in the faces are at most
// the listing's distinct characters (not its glyphs, several thousand), and none the second
// time.
TEST(ZavPdf, EachPageIsDrawnOnceForItsPictureAndOnceForThePdf) {
    const std::string path = own_folder().Put("zg_pdf_02.ZAV", page_listing().c_str());
    ZgDocument doc;
    ASSERT_TRUE(ZG_Layout_Listing(path.c_str(), &doc));
    // Text operations, glyphs, and characters of each wanted face (mono, mono bold, sans, sans
    // bold) as the faces are asked for them.
    long texts = 0, glyphs = 0;
    std::set<std::pair<int, unsigned>> characters;
    for (const ZgPage& p : doc.pages)
        for (const ZgOp& op : p.ops)
            if (op.kind == ZgOp::TEXT) {
                ++texts;
                for (const ZgSpan& s : op.spans) {
                    const int face = (op.font == ZG_FONT_MONO ? 0 : 2) + ((s.style & ZG_BOLD) ? 1 : 0);
                    for (size_t i = 0; i < s.text.size(); ++glyphs) {
                        const unsigned char c = (unsigned char)s.text[i++];
                        unsigned cp = c;
                        if (c >= 0xE0) cp = (c & 0x0F) << 12 | ((unsigned char)s.text[i] & 0x3F) << 6 | ((unsigned char)s.text[i + 1] & 0x3F), i += 2;
                        else if (c >= 0xC0) cp = (c & 0x1F) << 6 | ((unsigned char)s.text[i] & 0x3F), i += 1;
                        characters.insert({face, cp});
                    }
                }
            }
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_GT(glyphs, 3000);
    EXPECT_LT(characters.size(), 100u);
    const std::string shots = own_folder().path + "/shots";
    ZW_Set_Shot_Folder(shots.c_str());
    for (int round = 0; round < 2; ++round) {
        const ZgDrawCounts before = ZG_Draw_Counts();
        testing::internal::CaptureStdout();
        ASSERT_EQ(Quick_ZAV_View("", path.c_str()), 0);
        testing::internal::GetCapturedStdout();
        const ZgDrawCounts after = ZG_Draw_Counts();
        EXPECT_EQ(after.texts_placed - before.texts_placed, 2 * texts) << round;
        EXPECT_LE(after.characters_looked_up - before.characters_looked_up,
                  round == 0 ? (long)characters.size() : 0);
    }
    ZW_Set_Shot_Folder("");
    EXPECT_TRUE(std::filesystem::exists(shots + "/listing-0001-p02.png"));
}
