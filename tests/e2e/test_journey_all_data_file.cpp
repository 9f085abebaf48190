// Saving everything into an all-data file and loading it again: the store is the same, byte for
// byte; a damaged copy of the file is refused and changes nothing.
#include "model/Declaration_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(Journey, AllDataFileSavesAndReloadsTheWholeStore)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(D::MtnOBJ);
    // Objects at the edges of the ID range, as a full instrument has them.
    D::MtnOBJ->Program[4096].CopyFrom(D::MtnOBJ->Program[1].DATA);
    D::MtnOBJ->Program[8191].CopyFrom(D::MtnOBJ->Program[1].DATA);
    const std::string path = editor.folders().path("Everything.mtn");
    ASSERT_TRUE(Mtn_File_Module::Save_All_As(false, path));
    const std::string saved = Mtn_File_Module::allDataText(*D::MtnOBJ);

    // Empty the store, then load the file back.
    D::MtnOBJ->Constructor();
    ASSERT_NE(Mtn_File_Module::allDataText(*D::MtnOBJ), saved);
    auto text = platform::readWholeFile(path);
    ASSERT_TRUE(text);
    ASSERT_TRUE(Mtn_File_Module::Load_ALL_Mtn(*text));
    EXPECT_EQ(Mtn_File_Module::allDataText(*D::MtnOBJ), saved);
    EXPECT_TRUE(D::MtnOBJ->Program[8191].OK());

    // A file cut short in the middle is refused whole.
    const std::string cut = text->substr(0, text->size() / 2);
    D::MtnOBJ->Program[4096].CopyFrom(platform::ByteBuffer());
    const std::string before = Mtn_File_Module::allDataText(*D::MtnOBJ);
    EXPECT_FALSE(Mtn_File_Module::Load_ALL_Mtn(cut));
    EXPECT_EQ(Mtn_File_Module::allDataText(*D::MtnOBJ), before);
}
