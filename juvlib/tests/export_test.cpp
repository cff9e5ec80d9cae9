// The export format without the load and proof models registered: what stands at its table.
#include <gtest/gtest.h>

#include "juvlib/juv_export.h"
#include "platform/msvcrt/zw_test_files.h"

TEST(ExportWithoutModel, ListsHoldNothingAndTheModelSectionDoesNotWriteOrRead)
{
    ASSERT_EQ(nullptr, JUVExportModell.objlist_append);
    JUVExportDocument doc;
    ASSERT_EQ(1, Init_JUVExport_Document(&doc));
    JUVExportObject* p = Create_JUVExport_Object(JUV_EXPORT_POINT, 1, 1, "P", 1, nullptr);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, Append_JUVExport_Document_Object(&doc, p));
    EXPECT_EQ(0, Count_JUVExport_Document_Objects(&doc));
    EXPECT_EQ(nullptr, Get_JUVExport_Document_Object(&doc, 0));
    EXPECT_EQ(-1, Find_JUVExport_Document_Object_Index(&doc, p));
    EXPECT_EQ(nullptr, Find_JUVExport_Document_Object_ById(&doc, 1));

    // A tree or a list to write, or one to read, needs the model; nothing to write is no fault.
    File f(tmpfile());
    auto* tree = reinterpret_cast<Einwirkungsbaum*>(&doc);
    auto* proofs = reinterpret_cast<Nachweisliste*>(&doc);
    EXPECT_EQ(1, Write_JUVExport_EinwNchw(f.get(), nullptr, nullptr));
    EXPECT_EQ(0, Write_JUVExport_EinwNchw(f.get(), tree, nullptr));
    EXPECT_EQ(0, Write_JUVExport_EinwNchw(f.get(), nullptr, proofs));
    EXPECT_EQ("", All_Of(f.get()));
    Einwirkungsbaum* read_tree = tree;
    Nachweisliste* read_proofs = proofs;
    EXPECT_EQ(0, Read_JUVExport_EinwNchw(f.get(), &read_tree, &read_proofs));
    EXPECT_EQ(nullptr, read_tree);
    EXPECT_EQ(nullptr, read_proofs);

    // An object text needs the toolkit's text blocks.
    ASSERT_EQ(1, Set_JUVExport_Object_Text(p, "Zeile"));
    EXPECT_EQ(0, Write_JUVExport_Object(f.get(), p));
    Free_JUVExport_Object(p);
    Free_JUVExport_Document(&doc);
}
