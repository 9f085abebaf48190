// What the closing routine's boxes say when it cannot save: the system's reason for the call that
// failed, for every file alike (a full drive, a read-only one), and that the earlier file is kept
// only where there is an earlier file. The editor's folders are on a small drive of the test's own
// (support/SmallDrive.h).
#include "app/App.h"
#include "files/Default_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MacModule.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/EditorOnSimulator.h"
#include "support/SmallDrive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test takes the same path: SetUp names two folders on the drive, useTheDrive points the
// editor at them, the test fills or locks the drive, and boxesOfARun collects what one run says.
// The drive must be spoiled after the preparations, since they write to it themselves.
class QuitBoxes : public ::testing::Test {
protected:
    // Declared before the editor, so it is destroyed after it: members go in reverse order, and
    // the editor's folders lie on this drive.
    testsupport::SmallDrive drive;
    testsupport::EditorOnSimulator editor;
    std::string app, prefs;

    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so no test goes on with
        // empty folder names.
        if (!drive.mounted())
            GTEST_SKIP() << "a small file system of the test's own needs root to mount";
        app = platform::joinPath(drive.root(), "app");
        prefs = platform::joinPath(drive.root(), "prefs");
    }
    // The editor's folders on the drive; the application folder made, with the instrument's
    // ports as a previous run saved them, when asked.
    void useTheDrive(bool makeTheApplicationFolder)
    {
        // Read before the overrides: midiSettingsPath follows the application folder, so after
        // them it would name a file on the still empty drive.
        const auto ports = platform::readWholeFile(MIDI_Module::midiSettingsPath());
        platform::setApplicationFolderOverride(app);
        platform::setPreferencesFolderOverride(prefs);
        if (makeTheApplicationFolder) {
            ASSERT_TRUE(platform::createFolder(app));
            ASSERT_TRUE(ports && platform::writeWholeFile(MIDI_Module::midiSettingsPath(), *ports));
        }
    }
    // The boxes of one start and quit.
    std::vector<std::string> boxesOfARun()
    {
        // A test may run the editor twice; clearing first keeps the earlier run's boxes out of the
        // answer.
        testsupport::shownMessages().clear();
        editor.start();
        editor.quit();
        return testsupport::shownMessages();
    }
    // INI_FILE is a variable read at each call; the tests ask for this path after a run.
    std::string settingsFile() const { return platform::joinPath(app, MacModule::INI_FILE); }
    std::string midiFile() const { return platform::joinPath(app, MIDI_Module::kMidiSettingsFileName); }
    // Without a closing slash, which the box about this folder does show.
    std::string dataFolder() const { return platform::joinPath(prefs, Default_Module::APP_FOLDER()); }
};

std::string all(const std::vector<std::string>& boxes)
{
    std::string text;
    for (const std::string& box : boxes)
        text += box + "\n---\n";
    return text;
}

// The whole text must match, so a box that went on with "; the earlier file is kept" would not be
// taken for one that ends at the system's reason.
bool shown(const std::vector<std::string>& boxes, const std::string& box)
{
    for (const std::string& b : boxes)
        if (b == box)
            return true;
    return false;
}

TEST_F(QuitBoxes, OnAFullDriveEveryBoxSaysSoAndPromisesNoEarlierFileThatIsNotThere)
{
    useTheDrive(true);
    // With the folder already there, the run gets as far as writing the data file, and the box
    // names that file and not the folder.
    ASSERT_TRUE(platform::createFolder(dataFolder()));
    ASSERT_TRUE(drive.fill());
    const std::vector<std::string> boxes = boxesOfARun();
    EXPECT_TRUE(shown(boxes, "The settings (preferences and MIDI set-up) could not be saved to " + settingsFile() +
                                 ": \"tvoredit.ini\" could not be written (No space left on device)."))
        << all(boxes);
    EXPECT_TRUE(shown(boxes, "The object data files were not written: \"Vorlan_Program Data.dat\" could not be "
                             "written (No space left on device)."))
        << all(boxes);
    // The MIDI settings file was there: it is kept.
    EXPECT_TRUE(shown(boxes, "The MIDI settings could not be saved to " + midiFile() +
                                 ": \"tmtnmed.ini\" could not be written (No space left on device); the earlier file is "
                                 "kept."))
        << all(boxes);
    // Settings, object data and MIDI settings give one box each; a fourth would mean some other
    // step complained.
    EXPECT_EQ(boxes.size(), 3u) << all(boxes);
}

TEST_F(QuitBoxes, OnAFullDriveTheEarlierFilesAreKeptAndTheBoxesSaySo)
{
    useTheDrive(true);
    ASSERT_TRUE(boxesOfARun().empty()); // a run with room: every file is written
    ASSERT_TRUE(platform::fileExists(settingsFile()));
    ASSERT_TRUE(drive.fill());
    const std::vector<std::string> boxes = boxesOfARun();
    EXPECT_TRUE(shown(boxes, "The settings (preferences and MIDI set-up) could not be saved to " + settingsFile() +
                                 ": \"tvoredit.ini\" could not be written (No space left on device); the earlier file "
                                 "is kept."))
        << all(boxes);
    EXPECT_TRUE(shown(boxes, "The object data files were not written: \"Vorlan_Program Data.dat\" could not be "
                             "written (No space left on device); the earlier file is kept."))
        << all(boxes);
}

TEST_F(QuitBoxes, OnAReadOnlyDriveTheBoxesSaySoNotThatAFileIsMissing)
{
    useTheDrive(true);
    // The application folder exists by now and the data folder does not, so the settings fail at
    // their file and the object data one step earlier, at making the folder.
    ASSERT_TRUE(drive.makeReadOnly());
    const std::vector<std::string> boxes = boxesOfARun();
    EXPECT_TRUE(shown(boxes, "The settings (preferences and MIDI set-up) could not be saved to " + settingsFile() +
                                 ": \"tvoredit.ini\" could not be written (Read-only file system)."))
        << all(boxes);
    EXPECT_TRUE(shown(boxes, "The object data files were not written: the folder " + dataFolder() +
                                 "/ could not be made (Read-only file system)."))
        << all(boxes);
    // These are the system's words for a missing path, which would show that the reason came from
    // some call other than the one refused by the drive.
    EXPECT_EQ(all(boxes).find("No such file or directory"), std::string::npos) << all(boxes);
}

TEST_F(QuitBoxes, ASettingsFolderThatCannotBeMadeOnAReadOnlyDriveIsSaidSo)
{
    useTheDrive(false);
    ASSERT_TRUE(drive.makeReadOnly());
    const std::vector<std::string> boxes = boxesOfARun();
    EXPECT_TRUE(shown(boxes, "The settings (preferences and MIDI set-up) could not be saved to " + settingsFile() +
                                 ": \"tvoredit.ini\" could not be written: its folder " + app +
                                 " is not there, and it cannot be made (Read-only file system)."))
        << all(boxes);
    EXPECT_EQ(all(boxes).find("No such file or directory"), std::string::npos) << all(boxes);
    EXPECT_EQ(all(boxes).find("earlier"), std::string::npos) << all(boxes);
}

} // namespace
