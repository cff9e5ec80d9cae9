// Tests of the listing's pages: figure coordinates and text anchors in the drawn pixels, the
// page flow with the layout records, markup pieces, wide tables, and the PDF and PNG files of
// the viewer and the printer.
#include "platform/zelkgrft/zg_test.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const double kPxPerCm = ZG_PNG_DPI / 2.54;

// The program's own temporary folder, removed with its content at the end.
const std::string& own_folder() {
    static const TempDir folder;
    return folder.path;
}

// A file name of the running test's own in that folder.
std::string own(const std::string& name) {
    return own_folder() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + name;
}

std::string temp_listing(const std::string& name, const std::string& text) {
    const std::string path = own(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return path;
}

ZgDocument layout_of(const std::string& text) {
    ZgDocument doc;
    EXPECT_TRUE(ZG_Layout_Listing(temp_listing("zg_pages.ZAV", text).c_str(), &doc));
    return doc;
}

// A page drawn as a PNG picture and read back (RGB).
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Load(const std::string& path) {
        png_image img = {};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
        img.format = PNG_FORMAT_RGB;
        width = (int)img.width;
        height = (int)img.height;
        rgb.resize(PNG_IMAGE_SIZE(img));
        return png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr) != 0;
    }
    // Darkest channel sum around page point (x, y) cm, 1 pixel either way.
    int Darkest(double x, double y) const {
        const int cx = (int)std::lround(x * kPxPerCm), cy = (int)std::lround(y * kPxPerCm);
        int best = 3 * 255;
        for (int j = cy - 1; j <= cy + 1; ++j)
            for (int i = cx - 1; i <= cx + 1; ++i) {
                if (i < 0 || j < 0 || i >= width || j >= height) continue;
                const unsigned char* p = &rgb[3 * ((size_t)j * width + i)];
                best = std::min(best, p[0] + p[1] + p[2]);
            }
        return best;
    }
    bool Ink(double x, double y) const { return Darkest(x, y) < 300; }
    // The box of the ink inside the page rectangle (cm); false when there is none.
    bool InkBox(double x1, double y1, double x2, double y2, double box[4]) const {
        bool any = false;
        for (int j = (int)(y1 * kPxPerCm); j <= (int)(y2 * kPxPerCm); ++j)
            for (int i = (int)(x1 * kPxPerCm); i <= (int)(x2 * kPxPerCm); ++i) {
                const unsigned char* p = &rgb[3 * ((size_t)j * width + i)];
                if (p[0] + p[1] + p[2] >= 300) continue;
                const double x = i / kPxPerCm, y = j / kPxPerCm;
                if (!any) box[0] = box[2] = x, box[1] = box[3] = y;
                box[0] = std::min(box[0], x), box[2] = std::max(box[2], x);
                box[1] = std::min(box[1], y), box[3] = std::max(box[3], y);
                any = true;
            }
        return any;
    }
};

Picture page_picture(const ZgDocument& doc, int page) {
    const std::string png = own("zg_page.png");
    EXPECT_TRUE(Zg_Write_Png(doc, page, ZG_PNG_DPI, png));
    Picture pic;
    EXPECT_TRUE(pic.Load(png));
    return pic;
}

// The text op whose first piece reads `text`.
const ZgOp* text_op(const ZgDocument& doc, const std::string& text, int* page = nullptr) {
    for (size_t p = 0; p < doc.pages.size(); ++p)
        for (const ZgOp& op : doc.pages[p].ops)
            if (op.kind == ZgOp::TEXT && !op.spans.empty() && op.spans[0].text == text) {
                if (page) *page = (int)p;
                return &op;
            }
    return nullptr;
}

std::string figure(const char* window, const char* codes) {
    return std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + window + "\n" + codes + " -1\n";
}

}  // namespace

TEST(ZavPages, FigureCoordinatesGoWhereTheWindowPutsThem) {
    // A first block stands at the left text edge (2.0 cm) and the top of the body (1.9 cm). The
    // window is 8 by 4 cm; a line along y = 1 and one along x = 7 from y = 1 to 3.
    const struct {
        const char* window;
        double line_y;  // page y of the line y = 1
        double line_x;  // page x of the line x = 7
    } cases[] = {
        {"0 8 0 4", 1.9 + 3.0, 2.0 + 7.0},  // y upwards: y = 4 is the top edge
        {"8 0 0 4", 1.9 + 3.0, 2.0 + 1.0},  // x reversed: x = 8 is the left edge
        {"0 8 4 0", 1.9 + 1.0, 2.0 + 7.0},  // y downwards: y = 0 is the top edge
    };
    for (const auto& c : cases) {
        ZgDocument doc = layout_of(figure(c.window, " 6 0.05\n 1  1 1 7 1\n 1  7 1 7 3\n"));
        ASSERT_EQ(doc.figures.size(), 1u);
        EXPECT_DOUBLE_EQ(doc.figures[0].left, 2.0);
        EXPECT_DOUBLE_EQ(doc.figures[0].top, 1.9);
        Picture pic = page_picture(doc, 0);
        const double mid_x = (2.0 + 1.0 + 2.0 + 7.0) / 2;  // the middle of x = 1 .. 7 either way
        EXPECT_TRUE(pic.Ink(mid_x, c.line_y)) << c.window;
        EXPECT_FALSE(pic.Ink(mid_x, 1.9 + 4.0 - (c.line_y - 1.9))) << c.window;  // its mirror
        const double other_y = c.line_y + (c.line_y > 4 ? -1.0 : 1.0);  // the middle of y = 1 .. 3
        EXPECT_TRUE(pic.Ink(c.line_x, other_y)) << c.window;
        EXPECT_FALSE(pic.Ink(2.0 + 8.0 - (c.line_x - 2.0), other_y)) << c.window;
    }
}

TEST(ZavPages, FilledAreasAndArcSegments) {
    // A black box (pattern 64) from (1, 1) to (3, 2) and a white one inside a black one; two
    // arc segments of height 0.5 over the chord (5, 2)-(6, 2) make a circle of diameter 1.
    ZgDocument doc = layout_of(figure("0 8 0 4",
                                      " 20  64\n 24  1 1 3 2\n 24  4 1 7 2\n 20  0\n"
                                      " 24  5 1.25 6 1.75\n 20  64\n"
                                      " 19 5 3 6 3 0.5\n 19 6 3 5 3 0.5\n"));
    Picture pic = page_picture(doc, 0);
    const double top = 1.9 + 4.0;  // page y of paper y = 0
    EXPECT_TRUE(pic.Ink(2.0 + 2.0, top - 1.5));
    EXPECT_TRUE(pic.Ink(2.0 + 4.2, top - 1.5));
    EXPECT_FALSE(pic.Ink(2.0 + 5.5, top - 1.5));  // the white box
    EXPECT_TRUE(pic.Ink(2.0 + 5.5, top - 3.3));   // inside the circle about (5.5, 3)
    EXPECT_TRUE(pic.Ink(2.0 + 5.5, top - 2.7));
    EXPECT_FALSE(pic.Ink(2.0 + 5.5, top - 3.7));  // outside it
}

TEST(ZavPages, TextAnchorsPlaceTheTextAboutItsPoint) {
    // The point (4, 2) of an 8 by 4 cm window is at page (6.0, 3.9).
    const double px = 6.0, py = 3.9;
    const struct {
        int anchor;
        int h;  // -1 ends at the point, 0 centred on it, 1 begins at it
        int v;  // -1 above the point, 0 centred on it, 1 below it
    } cases[] = {{210, 0, 0}, {212, -1, 0}, {209, 1, 0}, {226, 0, -1}, {202, 0, 1}};
    for (const auto& c : cases) {
        char line[96];
        std::snprintf(line, sizeof line, " 13 0.4\n 9 4 2 4 2 %d \xAEHHHH\xAF\n", c.anchor);
        Picture pic = page_picture(layout_of(figure("0 8 0 4", line)), 0);
        double box[4];
        ASSERT_TRUE(pic.InkBox(px - 3, py - 1.5, px + 3, py + 1.5, box)) << c.anchor;
        const double cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
        const double tol = 0.05;  // cm; across, the glyphs' side bearings come on top
        const double tol_x = 0.1;
        const double x_at = c.h == 0 ? cx : c.h < 0 ? box[2] : box[0];
        const double y_at = c.v == 0 ? cy : c.v < 0 ? box[3] : box[1];
        EXPECT_NEAR(x_at, px, tol_x) << c.anchor;
        EXPECT_NEAR(y_at, py, tol) << c.anchor;
        EXPECT_NEAR(box[3] - box[1], 0.4, tol) << c.anchor;  // the capitals' height
    }
}

TEST(ZavPages, LinesRunOnToTheNextPage) {
    // 26.7 cm of body at 0.38 cm a line: 70 lines a page.
    std::string text = "#SHOWTEXT\n";
    for (int i = 1; i <= 100; ++i) text += " Zeile " + std::to_string(i) + "\n";
    ZgDocument doc = layout_of(text + "#END_OF_TEXT\n");
    ASSERT_EQ(doc.pages.size(), 2u);
    int page = -1;
    const ZgOp* op = text_op(doc, "Zeile 70", &page);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(page, 0);
    op = text_op(doc, "Zeile 71", &page);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(op->y, 1.9 + 0.72 * 0.38, 1e-9);  // the first baseline of a page
    EXPECT_DOUBLE_EQ(op->x, 2.0);
}

// The ops of a page whose first piece reads `text`, in their order.
std::vector<const ZgOp*> texts_on(const ZgDocument& doc, int page, const std::string& text) {
    std::vector<const ZgOp*> ops;
    for (const ZgOp& op : doc.pages[page].ops)
        if (op.kind == ZgOp::TEXT && !op.spans.empty() && op.spans[0].text == text) ops.push_back(&op);
    return ops;
}

TEST(ZavPages, ATableSplitOverPagesRepeatsItsHeader) {
    // 70 lines a page: the title, the header "Nr Wert" and its unit line, then 100 rows.
    auto table = [](const char* format, int rows) {
        std::string t = "#SHOWTABLE\n 1 0 0\n Ergebnisse\n " + std::string(format) +
                        " 1\n 5.0\n Nr   Wert\n      kN\n";
        for (int i = 1; i <= rows; ++i) t += " " + std::to_string(i) + "    1.0\n";
        return t + "#END_OF_TEXT\n";
    };
    ZgDocument doc = layout_of(table("1 1 -1 -1", 100));
    ASSERT_EQ(doc.pages.size(), 2u);
    const double first = 1.9 + 0.72 * 0.38;  // the first baseline of a page
    for (int page = 0; page < 2; ++page) {
        ASSERT_EQ(texts_on(doc, page, "Nr   Wert").size(), 1u) << page;
        ASSERT_EQ(texts_on(doc, page, "     kN").size(), 1u) << page;
    }
    EXPECT_NEAR(texts_on(doc, 1, "Nr   Wert")[0]->y, first, 1e-9);
    EXPECT_NEAR(texts_on(doc, 1, "     kN")[0]->y, first + 0.38, 1e-9);
    // Page 1: title, header, unit line and rows 1 to 67; page 2 goes on with row 68.
    int page = -1;
    const ZgOp* row = text_op(doc, "68    1.0", &page);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(row->y, first + 2 * 0.38, 1e-9);
    EXPECT_EQ(texts_on(doc, 1, "Ergebnisse").size(), 0u);  // the title stays with the table's start
    // A table without header lines repeats nothing.
    doc = layout_of(table("0 0 -1 -1", 100));
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(texts_on(doc, 1, "Nr   Wert").size(), 0u);
    // A header that would close a page without a row below it begins the next page.
    std::string text = "#SHOWTEXT\n";
    for (int i = 1; i <= 67; ++i) text += " Zeile " + std::to_string(i) + "\n";
    doc = layout_of(text + "#END_OF_TEXT\n" + table("1 1 -1 -1", 3));
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(texts_on(doc, 0, "Nr   Wert").size(), 0u);
    ASSERT_EQ(texts_on(doc, 1, "Nr   Wert").size(), 1u);
}

TEST(ZavPages, LayoutRecordsMoveKeepAndReserve) {
    auto table = [](const std::string& lines) {
        return "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + lines + "#END_OF_TEXT\n";
    };
    const double top = 1.9, line = 0.38, gap = 0.6;
    // Side by side: A (3 lines) at margin 0, B at margin 10 cm from A's top; mode 4 goes on
    // below the longer A.
    ZgDocument doc = layout_of("#STOREYPOS\n3\n" + table(" A1\n A2\n A3\n") +
                               "#RESTOREYPOS\n3\n#SETMARGINS\n1 10.0 0.0\n" + table(" B1\n") +
                               "#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n" + table(" C\n") +
                               "#SETYPOS\n1 -0.6\n" + table(" D\n"));
    const ZgOp* a1 = text_op(doc, "A1");
    const ZgOp* b1 = text_op(doc, "B1");
    const ZgOp* c = text_op(doc, "C");
    const ZgOp* d = text_op(doc, "D");
    ASSERT_TRUE(a1 && b1 && c && d);
    EXPECT_DOUBLE_EQ(b1->y, a1->y);
    EXPECT_DOUBLE_EQ(b1->x, 12.0);
    EXPECT_NEAR(c->y, a1->y + 3 * line + gap, 1e-9);
    EXPECT_DOUBLE_EQ(c->x, 2.0);
    EXPECT_NEAR(d->y, c->y + line, 1e-9);  // the move up takes back the space after C

    // 60 lines end at 1.9 + 22.8 + 0.6 = 25.3 cm: 3 cm more fit above 28.6 cm, 4 cm do not.
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += " x\n";
    for (double h : {3.0, 4.0}) {
        char reserve[48];
        std::snprintf(reserve, sizeof reserve, "#RESERVESPACE\n%g\n", h);
        doc = layout_of(table(sixty) + reserve + table(" Danach\n"));
        int page = -1;
        const ZgOp* op = text_op(doc, "Danach", &page);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(page, h == 3.0 ? 0 : 1) << h;
        EXPECT_NEAR(op->y, (h == 3.0 ? top + 60 * line + gap : top) + 0.72 * line, 1e-9) << h;
    }

    doc = layout_of(table(" Eins\n") + "#NEWPAGE\n" + table(" Zwei\n"));
    int page = -1;
    ASSERT_NE(text_op(doc, "Zwei", &page), nullptr);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(doc.pages.size(), 2u);
    // The listing head's page break at the start opens no empty page.
    doc = layout_of("#NEWPAGE\n" + table(" Eins\n"));
    EXPECT_EQ(doc.pages.size(), 1u);
}

TEST(ZavPages, MarkupBecomesStyledPieces) {
    std::vector<ZgCellGraphic> cells;
    std::vector<ZgSpan> s = Zg_Line_Spans("a\xCE" "bB\xCE" "r c\xCE\\s\xCE" "r \xCE{U8.7 16.3}x   ", &cells);
    const struct {
        const char* text;
        int style;
    } pieces[] = {{"a", 0}, {"B", ZG_BOLD}, {" c", 0}, {"s", ZG_SUB}, {" x", 0}};
    ASSERT_EQ(s.size(), 5u);
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].text, pieces[i].text) << i;
        EXPECT_EQ(s[i].style, pieces[i].style) << i;
    }
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].code, "U8.7 16.3");
    EXPECT_DOUBLE_EQ(cells[0].column, 6);  // after "aB cs "
    // Trailing blanks carry nothing.
    s = Zg_Line_Spans("\xCE" "u1\xCE" "r x   ", nullptr);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].style, ZG_UNDERLINE);
    EXPECT_EQ(s[1].text, " x");
    // Glyphs of the listing font come out as their characters: 0xE5 sigma, 0xF2 >=.
    s = Zg_Line_Spans("\xE5 \xF2", nullptr);
    ASSERT_EQ(s.size(), 1u);
    const std::string glyphs = u8"σ ≥";  // (kept out of the macro: see zelkgrft_test.cpp)
    EXPECT_EQ(s[0].text, glyphs);
}

TEST(ZavPages, AWideTableIsSetSmallerToFitTheTextWidth) {
    const std::string wide(130, 'W');
    ZgDocument doc = layout_of("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + wide + "\n kurz\n#END_OF_TEXT\n"
                               "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n schmal\n#END_OF_TEXT\n");
    const ZgOp* w = text_op(doc, wide);
    const ZgOp* k = text_op(doc, "kurz");
    const ZgOp* n = text_op(doc, "schmal");
    ASSERT_TRUE(w && k && n);
    EXPECT_NEAR(w->cell, 18.0 / 130, 1e-9);  // 18 cm between the text edges
    EXPECT_DOUBLE_EQ(k->cell, w->cell);       // the whole block alike
    EXPECT_NEAR(n->cell, 8.0 / 72 * 2.54 * 1233 / 2048, 1e-12);  // 8 pt DejaVu Sans Mono
}

TEST(ZavPages, ViewerAndPrinterWriteThePages) {
    std::string text = "#CONTENTS\n POS. 3: Träger\n#SHOWTEXT\n";
    for (int i = 0; i < 90; ++i) text += " Zeile\n";
    text += "#END_OF_TEXT\n#BOOKMARK\n7 Ende\n" + figure("0 4 0 2", " 1  0 0 4 2\n");
    const std::string path = temp_listing("zg_pages_07.ZAV", text);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_ZAV_Print("", path.c_str()), 0);
    testing::internal::GetCapturedStdout();
    FILE* f = std::fopen((path + ".print.pdf").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string pdf;
    for (int c; (c = std::fgetc(f)) != EOF;) pdf += (char)c;
    std::fclose(f);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    int pages = 0;
    for (size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 2);  // the contents entry and 67 lines fit on the first page

    // The viewer puts the same pages beside its text in the shot folder.
    const std::string shots = own("zg_pages_shots");
    std::filesystem::remove_all(shots);
    ZW_Set_Shot_Folder(shots.c_str());
    testing::internal::CaptureStdout();
    ASSERT_EQ(Quick_ZAV_View("", path.c_str()), 0);
    testing::internal::GetCapturedStdout();
    ZW_Set_Shot_Folder("");
    Picture p1, p2, p3;
    EXPECT_TRUE(p1.Load(shots + "/listing-0001-p01.png"));
    EXPECT_TRUE(p2.Load(shots + "/listing-0001-p02.png"));
    EXPECT_FALSE(p3.Load(shots + "/listing-0001-p03.png"));
    EXPECT_EQ(p1.width, (int)std::lround(21.0 * kPxPerCm));
    EXPECT_EQ(p1.height, (int)std::lround(29.7 * kPxPerCm));
    f = std::fopen((path + ".pdf").c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f) std::fclose(f);

    // Pages that cannot be written are a failure (a folder stands in the PDF's place).
    const std::string blocked = temp_listing("zg_pages_08.ZAV", text);
    std::remove((blocked + ".pdf").c_str());
    ASSERT_EQ(mkdir((blocked + ".pdf").c_str(), 0777), 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_ZAV_View("", blocked.c_str()), 2);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zg_pages_08.ZAV.pdf"), std::string::npos);
    rmdir((blocked + ".pdf").c_str());
}

TEST(ZavPages, DamagedListingsLayOutWhatTheyHold) {
    // Every block kind, then each of its line prefixes: laid out and drawn without a fault.
    const std::string listing =
        "#CONTENTS\n POS. 1: A\n#SETMARGINS\n1 0.4 0\n#STOREYPOS\n2\n"
        "#SHOWTABLE\n 1 1 0\n Titel\n Untertitel\n 1 1 -1 -1 2\n 5.5 15.5\n"
        " Pkt. \xCE{\xCER0xf00} \xCE" "bA\xCE\\s\xCE" "r\n \xCE{U1 4}  1.0\xCE{\xCEL 0 -1 -1 1 1 }\n#END_OF_TEXT\n"
        "#RESTOREYPOS\n2\n#SETYPOS\n4 -0.2\n#RESERVESPACE\n3\n"
        + figure("0 8 0 4", " 20  11\n 18 3 0 0 4 0 4 4\n 6 0.05\n 38 2 0.1 0.1 0\n 1  0 0 8 4\n"
                            " 30\n 14 45 0\n 10 1 1 1 1 466 \xAE" "B\xCE/2\xCE" "r\xAF\n 31\n"
                            " 27 0 4 %FONT%\\X.OCM\n 34 2 2 Okay_Box\n 45 1 1 0 2 1 5 1 2 9 0\n") +
        "#STRIPEGRAFIC\n1 0 1\n Lastaufbau\n Zeile\n0 0 0\n-2\n0 2200 0 85\n7 4\n 2 10 20 \xAE" "E\xAF\n"
        "0\n58 58\n 1 25 0 25 58\n0\n"
        "#SHOWXYPLOT\n0 1 0\n Linie\n0 2.00 6.00 4.00\n2 0.0 3.5\n-1 0.0\n -1 2.0\n64 1\n0 1 1\n"
        " x\n y\n61 1 0.0 25.0\n0 0 0\n0\n0.0 10.0\n10.0 25.0\n"
        "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 1.5\n2 4\n-1\n \xCE@1.2\xCEtAbsatz\n#END_OF_TEXT\n0x0\n-1\n"
        "#NEWPAGE\n#BOOKMARK\n1 Ende\n#SHOWTEXT\n frei\n#END_OF_TEXT\n";
    std::vector<std::string> lines;
    for (size_t a = 0, b; a < listing.size(); a = b + 1) {
        b = listing.find('\n', a);
        lines.push_back(listing.substr(a, b - a + 1));
    }
    std::string prefix;
    for (const std::string& l : lines) {
        prefix += l;
        ZgDocument doc = layout_of(prefix);
        ASSERT_FALSE(doc.pages.empty());
    }
    ZgDocument whole = layout_of(listing);
    EXPECT_EQ(whole.pages.size(), 2u);
    for (int p = 0; p < 2; ++p) EXPECT_TRUE(Zg_Write_Png(whole, p, 30, own("zg_whole.png")));

    // Values no writer gives: not numbers, huge sizes and counts, a dash of nothing.
    const char* const odd[] = {
        "nan 8 0 4", "0 1e300 0 4", "0 8 0 -inf",
    };
    const std::string codes =
        " 13 1e30\n 38 2 1e-300 1e-300 0\n 1  nan 0 1 1\n 1  0 0 1e300 1\n"
        " 9 1 1 1 1 99999 \xAEx\xAF\n 18 1000000 1 2\n 19 0 0 1 0 1e300\n 6 1e9\n 1  0 0 1 1\n";
    for (const char* window : odd) {
        ZgDocument doc = layout_of(figure(window, codes.c_str()) + "#SETYPOS\n1 nan\n#SETMARGINS\n1 nan 1e300\n"
                                   "#RESERVESPACE\n1e300\n" + figure("0 8 0 4", codes.c_str()));
        EXPECT_TRUE(Zg_Write_Png(doc, 0, 30, own("zg_odd.png"))) << window;
        EXPECT_TRUE(Zg_Write_Pdf(doc, own("zg_odd.pdf"))) << window;
    }
}
