// Tests of the axis diagrams: the record, labels and turning points, sides, slopes and limits.
#include "itools/zav_axis.h"

#include <gtest/gtest.h>

#include <cstring>

#include "itools/tool_alloc.h"
#include "itools/tests/zav_figure_fixture.h"

namespace {

class ZavAxis : public ZavFigure {
protected:
    // An axis from (0, 0) to (10, 0) with the given values at 0, 5, 10 ...
    void Make(std::vector<double> values, double length = 10) {
        Free_Zav_AxisDiagram(&d);  // a second diagram of the same test
        Init_Zav_AxisDiagram(&d, static_cast<int>(values.size()));
        d.x2 = length;
        for (size_t i = 0; i < values.size(); i++) {
            d.positions[i] = 5.0 * i;
            d.values[i] = values[i];
        }
    }
    void TearDown() override {
        Free_Zav_AxisDiagram(&d);
        ZavFigure::TearDown();
    }
    // The texts of the code 9 lines, in order.
    std::vector<std::string> Texts() {
        std::vector<std::string> out_texts;
        for (const std::string& l : out.Lines(" 9 ")) {
            size_t a = l.find("«"), b = l.rfind("»");
            out_texts.push_back(l.substr(a + 1, b - a - 1));
        }
        return out_texts;
    }
    ZavAxisDiagram d{};
};

TEST_F(ZavAxis, InitCopyFree) {
    Reset_Tool_Block_Count();
    Init_Zav_AxisDiagram(&d, 3);
    EXPECT_EQ(d.fill_pattern, 11);
    EXPECT_EQ(d.parallel_line, 1);
    EXPECT_EQ(d.second_flag, 2);
    EXPECT_EQ(d.count, 3);
    EXPECT_EQ(d.value_scale, 1.0);
    EXPECT_EQ(d.label_offset, 0.3);
    EXPECT_EQ(d.decimals, 2);
    EXPECT_EQ(d.side, 1);
    ASSERT_NE(d.values, nullptr);
    EXPECT_EQ(d.values[2], 0.0);
    EXPECT_EQ(d.positions[2], 0.0);
    EXPECT_EQ(Get_Tool_Block_Count(), 2);
    std::strcpy(d.name, "Momente");
    d.values[1] = 4.5;
    d.second_flag = 7;

    ZavAxisDiagram t;
    Init_Zav_AxisDiagram(&t, 1);
    Copy_Zav_AxisDiagram(&t, &d);
    EXPECT_STREQ(t.name, "Momente");
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.second_flag, 7);
    ASSERT_NE(t.values, d.values);  // own arrays
    EXPECT_EQ(t.values[1], 4.5);
    EXPECT_EQ(Get_Tool_Block_Count(), 4);

    ZavAxisDiagram empty;
    Init_Zav_AxisDiagram(&empty, 0);
    EXPECT_EQ(empty.values, nullptr);
    EXPECT_EQ(empty.positions, nullptr);
    Copy_Zav_AxisDiagram(&t, &empty);  // count 0 releases the target's arrays
    EXPECT_EQ(t.values, nullptr);
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(Get_Tool_Block_Count(), 2);
    Free_Zav_AxisDiagram(&d);
    EXPECT_EQ(d.values, nullptr);
    EXPECT_EQ(d.count, 3);  // other fields stay
    EXPECT_EQ(Get_Tool_Block_Count(), 0);
}

TEST_F(ZavAxis, LabelsAndTurningPoints) {
    Begin();
    Make({0, 5, 3});
    Draw_Zav_AxisDiagram(&d);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0.00", "5.00", "+", "3.00"}));
    std::vector<std::string> l = out.Lines();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], " 38 0   0");
    EXPECT_EQ(l[1], " 4 1");
    EXPECT_EQ(l[2], " 20  11");
    // Area of the curve points and the axis ends, turned to world order.
    EXPECT_EQ(l[3], " 18 5 0.000000 0.000000 0.500000 -0.500000 1.000000 -0.300000 "
                    "1.000000 0.000000 0.000000 0.000000 ");
    // Value labels beyond the ordinate ends: the positive 5 below its end.
    EXPECT_EQ(out.Lines(" 9 ")[1], " 9 0.500000 -0.800000 0.500000 -0.800000 210 «5.00»");
    // The sign mark: white circle of diameter 0.25 on paper at the ordinate's middle.
    EXPECT_EQ(out.Count(" 18 32 0.625000 -0.250000"), 1);
    // The axis and the dashed parallel line beside it, on the side of the values.
    std::vector<std::string> tail(l.end() - 6, l.end() - 1);
    EXPECT_EQ(tail, (std::vector<std::string>{" 38 0   0", " 4 3",
                                              " 1  0.000000 0.000000 1.000000 0.000000", " 4 1",
                                              " 38 2 0.1 0.1 0"}) );
    EXPECT_EQ(out.Lines(" 1  ").back(), " 1  0.000000 -0.100000 1.000000 -0.100000");
}

TEST_F(ZavAxis, SidesSlopesAndLimits) {
    Begin();
    // A falling first step is a turning point at once; side 0 draws above.
    Make({5, 3});
    d.side = 0;
    d.decimals = 1;
    d.parallel_line = 0;
    d.fill_pattern = -1;
    Draw_Zav_AxisDiagram(&d);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"5.0", "+", "3.0"}));
    EXPECT_EQ(out.Count(" 20  1"), 0);
    EXPECT_EQ(out.Count(" 38 2"), 0);
    EXPECT_EQ(out.Lines(" 18 4")[0],
              " 18 4 0.000000 0.500000 0.500000 0.300000 1.000000 0.000000 0.000000 0.000000 ");

    // The sign follows the value, not the slope; a position beyond the axis is drawn at its end.
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Make({1, -2, 4});
    d.positions[2] = 50;
    Draw_Zav_AxisDiagram(&d);
    std::vector<std::string> t;
    for (const std::string& l : c.Lines(" 9 ")) t.push_back(l.substr(l.find("«")));
    EXPECT_EQ(t, (std::vector<std::string>{"«1.00»", "«+»", "«-2.00»", "«-»", "«4.00»"}));
    EXPECT_NE(c.Body().find(" 1  1.000000 0.000000 1.000000 -0.400000\n"), std::string::npos);

    // No values, or an axis below 0.1 on paper: nothing.
    FigureCapture e;
    Begin_Zav_Grafik(e.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Free_Zav_AxisDiagram(&d);
    Make({1, 2}, 0.99);
    Draw_Zav_AxisDiagram(&d);
    Free_Zav_AxisDiagram(&d);
    Make({});
    d.x2 = 10;
    Draw_Zav_AxisDiagram(&d);
    EXPECT_EQ(e.Body(), "");
}

}  // namespace
