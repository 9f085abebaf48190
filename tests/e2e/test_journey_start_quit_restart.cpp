// A first run with no data files, identified by the instrument, quit, and started again: the
// factory presets are there on the first run, the quit writes the data files, and the second run
// holds the same store, byte for byte.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "files/ObjectDataFiles.h"
#include "midi/MIDI_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"

#include <QDir>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(Journey, FirstRunIdentifyQuitAndStartAgainKeepsTheStore)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(D::MtnOBJ);
    // No data files yet: the factory presets fill the store, the new-program template among them.
    EXPECT_TRUE(D::MtnOBJ->Program[1].OK());
    EXPECT_TRUE(D::MtnOBJ->Program[2047].OK());

    ASSERT_TRUE(editor.identify());
    EXPECT_GE(MIDI_Module::ON_START_Sequence, 202);

    const std::string before = Mtn_File_Module::allDataText(*D::MtnOBJ);
    editor.quit();
    // The quit wrote the data files and the settings beside the application.
    QDir prefs(QString::fromStdString(Default_Module::PREFER_FOLDER()));
    EXPECT_TRUE(prefs.exists("Vorlan_Program Data.dat"));
    EXPECT_TRUE(prefs.exists("Vorlan_Multi Data.dat"));
    EXPECT_TRUE(platform::fileExists(editor.folders().path("tvoredit.ini")));
    EXPECT_TRUE(platform::fileExists(editor.folders().path("tmtnmed.ini")));

    // Start again in the same folders: the store comes from the data files, unchanged.
    editor.start();
    ASSERT_TRUE(D::MtnOBJ);
    EXPECT_EQ(Mtn_File_Module::allDataText(*D::MtnOBJ), before);
    ASSERT_TRUE(editor.identify());
}
