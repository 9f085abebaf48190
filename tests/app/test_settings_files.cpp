// The settings file "tvoredit.ini", the recent-files list "mtnfiles.log" and the folders and data
// files of the preferences folder.
#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "app/MacModuleFiles.h"
#include "midi/Speech_Module.h"
#include "model/Win_Manage_Module.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/DecimalCommaNumbers.h"
#include "support/TestEnvironment.h"
#include "files/LayerFavouritesFile.h"
#include "platform/Notice.h"
#include "midi/Key_Piano_Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <memory>

#include <QStringList>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

// The values in force when the opening routine reads the settings file.
void startUpValues()
{
    MacModule::settingsToStartValues();
    // Set for each test, as one test clears the name, and with no name ReadWriteIni writes
    // nothing.
    MacModule::INI_FILE = "tvoredit.ini";
}

// Every setting a run can change, as one comparable record.
struct Settings {
    // The fields stand in the order in which current() fills them by position; two int64_t fields
    // swapped in one place only would still compile.
    int64_t in, out, kbd, volume, global, keyCh, local, ledi;
    std::string seqA, seqB;
    std::array<int64_t, 11> startUp, control;
    std::array<int64_t, 5> paramLay;
    int64_t chunkIn, chunkOut;
    bool speech;
    bool operator==(const Settings&) const = default;
};

Settings current()
{
    return {MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_OUT_NUMBER, MIDI_Module::MIDI_KBD_NUMBER, D::MIDIVolume,
            Mtn_MIDI_Module::GLOBAL_CHANNEL, Key_Piano_Module::MIDI_CH, Mtn_MIDI_Module::LocalON, W::LEdiType,
            D::SeqPatchFileNameA, D::SeqPatchFileNameB, W::Pref_StartUp, W::Pref_Control,
            GEN_StrLayer_Module::PARAMLAY, ObjectModule::Chunk_Size_IN, ObjectModule::Chunk_Size_OUT,
            Speech_Module::SpeechON};
}

// The settings are globals that outlive a test, so SetUp puts them back each time. The temporary
// folders are made with the fixture, before SetUp runs, and ReadWriteIni finds tvoredit.ini in
// them; a test usually builds lines with fileWith, changes some, stores them with writeFile and
// reads them back.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { startUpValues(); }
    std::string iniPath() const { return folders.path("tvoredit.ini"); }
    // A file that is not there gives an empty list, so a test has to check the size, resize or use
    // at() before it relies on a line number.
    std::vector<std::string> written() const { return platform::readTextLines(iniPath()).value_or(std::vector<std::string>{}); }
    void writeFile(const std::vector<std::string>& lines) { ASSERT_TRUE(platform::writeTextLines(iniPath(), lines)); }
    // A full file as the writer makes it from the start-up values, with line n replaced.
    std::vector<std::string> fileWith(std::size_t n, const std::string& value)
    {
        // Writes the values in force, so the caller resets them first where start-up values
        // matter. The replaced line is only in the returned list; the file on disk keeps the
        // written one until writeFile. With no file written, at() throws instead of reaching past
        // the end.
        MacModule::ReadWriteIni("W");
        auto lines = written();
        lines.at(n) = value;
        return lines;
    }
    testsupport::TempFolders folders;
};

TEST_F(SettingsFile, NoFileKeepsStartUpValuesAndQuitWritesFullFile)
{
    const Settings before = current();
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(current(), before);
    EXPECT_EQ(D::MIDIVolume, 100);
    EXPECT_EQ(W::Pref_Control[0], 1);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_FALSE(Speech_Module::SpeechON);

    MacModule::ReadWriteIni("W");
    const auto lines = platform::readWholeFile(iniPath());
    ASSERT_TRUE(lines);
    // 56 lines, each ended by a line feed.
    EXPECT_EQ(std::count(lines->begin(), lines->end(), '\n'), 56);
    auto l = written();
    l.resize(56);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[5], "100");
    EXPECT_EQ(l[22], "1");
    EXPECT_EQ(l[32], "");
    EXPECT_EQ(l[38], "2048");
    EXPECT_EQ(l[39], "1024");
    EXPECT_EQ(l[40], "0");
    EXPECT_EQ(l[41], "0");
    for (int i = 42; i <= 54; ++i)
        EXPECT_EQ(l[i], "") << i;
    EXPECT_EQ(l[55], "0");
}

TEST_F(SettingsFile, WrittenSettingsReadBackExactly)
{
    MIDI_Module::MIDI_IN_NUMBER = 3;
    MIDI_Module::MIDI_OUT_NUMBER = -1;
    MIDI_Module::MIDI_KBD_NUMBER = 7;
    D::MIDIVolume = 87;
    Mtn_MIDI_Module::GLOBAL_CHANNEL = 5;
    Key_Piano_Module::MIDI_CH = 15;
    D::SeqPatchFileNameA = "patch A.seq";
    D::SeqPatchFileNameB = "";
    Mtn_MIDI_Module::LocalON = 1;
    W::LEdiType = 2;
    for (int j = 0; j < 10; ++j) {
        W::Pref_StartUp[j] = j * 3 - 4;
        // Element 0 takes 1 or -1 but not 0 or 5, so it gets -1 here; the others take 101 to 109.
        W::Pref_Control[j] = j == 0 ? -1 : 100 + j;
    }
    GEN_StrLayer_Module::PARAMLAY = {11, 22, 33, 44, 55};
    ObjectModule::Chunk_Size_IN = 512;
    ObjectModule::Chunk_Size_OUT = 128;
    Speech_Module::SpeechON = true;
    const Settings saved = current();
    MacModule::ReadWriteIni("W");

    // Without this reset the values would still be in memory, and a read that did nothing would
    // pass.
    startUpValues();
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(current(), saved);
}

TEST_F(SettingsFile, ReservedLinesCarriedThroughOthersRewritten)
{
    auto lines = fileWith(0, "reserved zero");
    lines[1] = "reserved one";
    lines[32] = "reserved 32";
    lines[40] = "77";
    lines[47] = "junk";
    lines[55] = "9";
    writeFile(lines);
    MacModule::ReadWriteIni("R");
    MacModule::ReadWriteIni("W");
    auto out = written();
    out.resize(56);
    EXPECT_EQ(out[0], "reserved zero");
    EXPECT_EQ(out[1], "reserved one");
    EXPECT_EQ(out[32], "reserved 32");
    EXPECT_EQ(out[40], "0");
    EXPECT_EQ(out[47], "");
    EXPECT_EQ(out[55], "0");
}

TEST_F(SettingsFile, ChunkSizesOnlyWhenUsable)
{
    const std::pair<std::string, int64_t> cases[] = {
        {"4096", 4096}, {"0", 2048}, {"-512", 2048}, {"big", 2048}, {"", 2048}, {"256.9", 256}, {"99999999999", 2048},
    };
    for (const auto& [text, expected] : cases) {
        // A refused value leaves whatever is in force. Without a reset, the "0" case would find
        // the 4096 that the case before it loaded.
        startUpValues();
        writeFile(fileWith(38, text));
        startUpValues();
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(ObjectModule::Chunk_Size_IN, expected) << text;
        EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024) << text;
    }
}

TEST_F(SettingsFile, NumbersAreCutTowardZero)
{
    auto lines = fileWith(12, "12.9");
    // Cut, not rounded down: -3.7 gives -3, where a floor would give -4. Below, leading blanks are
    // passed over and letters after the digits end the number.
    lines[13] = "-3.7";
    lines[14] = "  42";
    lines[15] = "7abc";
    writeFile(lines);
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(W::Pref_StartUp[0], 12);
    EXPECT_EQ(W::Pref_StartUp[1], -3);
    EXPECT_EQ(W::Pref_StartUp[2], 42);
    EXPECT_EQ(W::Pref_StartUp[3], 7);
}

// A settings file written under a decimal-comma locale reads the same under it and under C: the
// numbers have a point in the file whatever the user's locale (which the application takes at
// start-up). Past 2^53 the fraction still decides how the whole number rounds.
TEST_F(SettingsFile, AFileReadsTheSameUnderADecimalCommaLocaleAsUnderC)
{
    // Kept outside the block so that it outlives the locale object; the second read runs after
    // that object is gone.
    Settings underComma{};
    {
        testsupport::DecimalCommaNumbers comma;
        ASSERT_TRUE(comma.ready()) << comma.why();
        D::MIDIVolume = 87;
        auto lines = fileWith(12, "12.9");
        lines[13] = "-3.7";
        lines[14] = "+0.5";
        // Just past 2^53 a double holds only even whole numbers. 9007199254740993.9 lies nearest
        // to 9007199254740994; with the fraction dropped before conversion, 9007199254740993 would
        // be a tie and round to 9007199254740992.
        lines[15] = "9007199254740993.9";
        writeFile(lines);
        startUpValues();
        MacModule::ReadWriteIni("R");
        underComma = current();
    }
    startUpValues();
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(current(), underComma);
    EXPECT_EQ(D::MIDIVolume, 87);
    EXPECT_EQ(W::Pref_StartUp[0], 12);
    EXPECT_EQ(W::Pref_StartUp[1], -3);
    EXPECT_EQ(W::Pref_StartUp[2], 0);
    EXPECT_EQ(W::Pref_StartUp[3], 9007199254740994);
}

TEST_F(SettingsFile, SpeechLineOnlyTurnsSpeechOn)
{
    writeFile(fileWith(41, "0"));
    // Turned on after the file is written with "0", so a reader that copied the line would switch
    // speech off and be seen.
    Speech_Module::SpeechON = true;
    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(Speech_Module::SpeechON);
    startUpValues();
    writeFile(fileWith(41, "1"));
    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(Speech_Module::SpeechON);
}

TEST_F(SettingsFile, ShortFileKeepsValuesItDoesNotHold)
{
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"only"},
                                                  std::vector<std::string>{"a", "b", "2", "4"}}) {
        startUpValues();
        writeFile(lines);
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(D::MIDIVolume, 100) << lines.size();
        EXPECT_EQ(W::Pref_Control[0], 1) << lines.size();
        EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
        EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
        EXPECT_FALSE(Speech_Module::SpeechON);
    }
    // Left by the last file: a short file still gives the settings it does hold.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 4);
}

TEST_F(SettingsFile, DamagedValuesKeepTheirSetting)
{
    struct Case {
        std::size_t line;
        std::string text;
    };
    const Case cases[] = {
        {5, "loud"}, {5, "500"}, {5, "-1"}, {7, "16"}, {7, "-2"}, {22, "0"}, {22, "5"},
        {5, std::string(400, '9')}, // beyond every double
    };
    for (const auto& c : cases) {
        startUpValues();
        auto lines = fileWith(c.line, c.text);
        startUpValues();
        const Settings before = current();
        writeFile(lines);
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(current(), before) << "line " << c.line << " = " << c.text;
    }
}

// The port numbers and the mixer columns take whatever number their line holds.
TEST_F(SettingsFile, PortAndMixerColumnLinesTakeAnyNumber)
{
    struct Case {
        std::size_t line;
        std::string text;
        // A plain function pointer, which the lambdas convert to because they capture nothing; it
        // is called after the read and so sees the loaded value.
        int64_t (*read)();
        int64_t expected;
    };
    const Case cases[] = {
        {2, "-7", [] { return MIDI_Module::MIDI_IN_NUMBER; }, -7},
        {3, "5000", [] { return MIDI_Module::MIDI_OUT_NUMBER; }, 5000},
        {4, "-3", [] { return MIDI_Module::MIDI_KBD_NUMBER; }, -3},
        {33, "-4", [] { return GEN_StrLayer_Module::PARAMLAY[0]; }, -4},
        {37, "600", [] { return GEN_StrLayer_Module::PARAMLAY[4]; }, 600},
    };
    for (const auto& c : cases) {
        startUpValues();
        auto lines = fileWith(c.line, c.text);
        startUpValues();
        writeFile(lines);
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(c.read(), c.expected) << "line " << c.line << " = " << c.text;
    }
}

TEST_F(SettingsFile, OverlongFileLoadsNothing)
{
    auto lines = fileWith(5, "60");
    lines.resize(150, "1");
    writeFile(lines);
    const Settings before = current();
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(current(), before);
}

TEST_F(SettingsFile, BinaryGarbageNeverCrashes)
{
    std::string junk;
    // 131 is odd, so 256 steps run through every byte value, NUL and both line-ending bytes among
    // them (i = 0 gives 7, i = 2 gives 13). The formula makes the same junk at each run.
    for (int i = 0; i < 3000; ++i)
        junk.push_back(static_cast<char>((i * 131 + 7) % 256));
    ASSERT_TRUE(platform::writeWholeFile(iniPath(), junk));
    MacModule::ReadWriteIni("R");
    MacModule::ReadWriteIni("W");
    EXPECT_EQ(written().size(), 56u);
}

TEST_F(SettingsFile, LineEndingsOfOtherSystemsAreRead)
{
    std::string crlf;
    for (const auto& line : fileWith(5, "64"))
        crlf += line + "\r\n";
    ASSERT_TRUE(platform::writeWholeFile(iniPath(), crlf));
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(D::MIDIVolume, 64);
    EXPECT_EQ(W::Pref_Control[0], 1);
}

TEST_F(SettingsFile, UnknownModeAndNoFileNameDoNothing)
{
    MacModule::ReadWriteIni("X");
    EXPECT_FALSE(platform::fileExists(iniPath()));
    MacModule::INI_FILE.clear();
    MacModule::ReadWriteIni("W");
    EXPECT_FALSE(platform::fileExists(iniPath()));
}

// Works on the global D::Mtn_File_Hist, which can hold no list at all or an empty one; reset()
// gives the first state.
class RecentFiles : public ::testing::Test {
protected:
    // A read of no list starts each test afresh: a list refused by an earlier test is no longer
    // kept from being written.
    void SetUp() override { MacModule::FileHistory("R"); }
    std::string logPath() const { return folders.path("mtnfiles.log"); }
    testsupport::TempFolders folders;
};

TEST_F(RecentFiles, NoFileGivesEmptyList)
{
    D::Mtn_File_Hist.reset();
    MacModule::FileHistory("R");
    ASSERT_TRUE(D::Mtn_File_Hist);
    EXPECT_TRUE(D::Mtn_File_Hist->empty());
}

TEST_F(RecentFiles, EmptyLinesSkippedLastLineWithoutEnding)
{
    ASSERT_TRUE(platform::writeWholeFile(logPath(), "/a/one.mtn\n\n/b/two.mtn"));
    MacModule::FileHistory("R");
    ASSERT_TRUE(D::Mtn_File_Hist);
    EXPECT_EQ(*D::Mtn_File_Hist, (std::vector<std::string>{"/a/one.mtn", "/b/two.mtn"}));
}

TEST_F(RecentFiles, WriteThenLoadGivesSameEntries)
{
    // A repeat, an empty entry and a backslash path. The write keeps all four, while the read
    // drops the empty line, so three come back and the repeat stays.
    D::Mtn_File_Hist = std::vector<std::string>{"/x/1.mtn", "/x/1.mtn", "", "C:\\old\\2.mtn"};
    MacModule::FileHistory("W");
    // Every position, one a line: the empty entry is an empty line.
    EXPECT_EQ(platform::readWholeFile(logPath()), "/x/1.mtn\n/x/1.mtn\n\nC:\\old\\2.mtn\n");
    D::Mtn_File_Hist.reset();
    MacModule::FileHistory("R");
    EXPECT_EQ(*D::Mtn_File_Hist, (std::vector<std::string>{"/x/1.mtn", "/x/1.mtn", "C:\\old\\2.mtn"}));
}

TEST_F(RecentFiles, WritingWithNoOrEmptyListLeavesEmptyFile)
{
    D::Mtn_File_Hist.reset();
    MacModule::FileHistory("W");
    EXPECT_EQ(platform::fileLength(logPath()), 0);
    // Old content shows that writing an empty list cuts the file to nothing and does not skip the
    // write.
    ASSERT_TRUE(platform::writeWholeFile(logPath(), "old\n"));
    D::Mtn_File_Hist = std::vector<std::string>{};
    MacModule::FileHistory("W");
    EXPECT_EQ(platform::fileLength(logPath()), 0);
}

TEST(DefaultModule, Paths)
{
    testsupport::TempFolders folders;
    EXPECT_EQ(Default_Module::APP_FOLDER(), "Vorlan Editor");
    EXPECT_EQ(Default_Module::SEPARATOR(), "/");
    EXPECT_EQ(Default_Module::app_App_Path(), folders.app() + "/");
    // Despite its name this path is in the application folder; PREFER_FOLDER below is the one
    // inside the preferences folder.
    EXPECT_EQ(Default_Module::Get_PREFER_path("tmtnmed.ini"), folders.app() + "/tmtnmed.ini");
    EXPECT_EQ(Default_Module::app_Preference_Path(), folders.prefs() + "/");
    EXPECT_EQ(Default_Module::PREFER_FOLDER(), folders.prefs() + "/Vorlan Editor/");
    EXPECT_THROW(Default_Module::GetFolderPath(""), platform::NilObjectException);
}

TEST(DefaultModule, LoadAndSaveDataFiles)
{
    testsupport::TempFolders folders;
    const std::string folder = Default_Module::PREFER_FOLDER();
    // A missing file and an empty one both load as an empty string; the file system tells them
    // apart.
    EXPECT_EQ(Default_Module::Load_PREFER("none.bin", 1u << 30, "file"), "");
    EXPECT_FALSE(platform::folderExists(folder)); // loading creates nothing

    // The folder is made on the first save.
    ASSERT_TRUE(Default_Module::Save_PREFER("empty.bin", platform::ByteBuffer()));
    EXPECT_TRUE(platform::folderExists(folder));
    EXPECT_EQ(platform::fileLength(folder + "empty.bin"), 0);
    EXPECT_EQ(Default_Module::Load_PREFER("empty.bin", 1u << 30, "file"), "");

    // The length is given because the first byte is zero: taken as a C string the literal would be
    // empty. Four bytes and " data" make 9.
    std::string bytes("\x00\xff\x7f\xf0 data", 9);
    // Saves 500 bytes first, so a shorter save that only overwrote the start would leave a tail
    // and fail the comparison.
    ASSERT_TRUE(Default_Module::Save_PREFER("d.bin", std::string(500, 'z')));
    ASSERT_TRUE(Default_Module::Save_PREFER("d.bin", platform::ByteBuffer::fromString(bytes)));
    EXPECT_EQ(Default_Module::Load_PREFER("d.bin", 1u << 30, "file"), bytes);
}

} // namespace

namespace {

// A sparse file of the given size: nothing of it is written, and a reader that reads it before
// judging its size would take seconds and hundreds of megabytes.
void largeFile(const std::string& path, std::uintmax_t size)
{
    // resize_file needs a file that exists, so an empty one is made first.
    ASSERT_TRUE(platform::writeWholeFile(path, ""));
    std::filesystem::resize_file(path, size);
}

// At namespace scope because Qt takes the message handler as a plain function pointer, which can
// carry no state.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_log << text; }

// The words of saves that fail say why, and that the earlier file is kept only when there is one:
// in a folder that is not there, none of the three files has an earlier file. The settings files'
// failures are said by their callers (the closing routine's boxes) in the words notSavedText gives
// right after the write, the recent-files list's in the log.
TEST_F(SettingsFile, TheLogOfAFailedSaveKeepsNoEarlierFileThatIsNotThere)
{
    const std::string gone = platform::joinPath(folders.app(), "gone");
    platform::setApplicationFolderOverride(gone);
    g_log.clear();
    // From here to the restoring call only EXPECT checks are used; a failing ASSERT would leave
    // the test with keepLog still installed.
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    EXPECT_FALSE(MacModule::ReadWriteIni("W"));
    g_log << QString::fromStdString(platform::notSavedText("The settings", platform::joinPath(gone, "tvoredit.ini")));
    EXPECT_FALSE(MIDI_Module::ReadWriteMIDI("W"));
    g_log << QString::fromStdString(platform::notSavedText("The MIDI settings", platform::joinPath(gone, "tmtnmed.ini")));
    MacModule::FileHistory("R"); // read afresh (nothing there): no earlier test's refusal holds the write back
    MacModule::FileHistory("W");
    qInstallMessageHandler(previous);
    platform::setApplicationFolderOverride(folders.app());
    const QString all = g_log.join('\n');
    for (const char* file : {"tvoredit.ini", "tmtnmed.ini", MacModule::kRecentFilesName}) {
        const QString saved = QString::fromStdString(" could not be saved to " + platform::joinPath(gone, file) + ": \"" +
                                                     file + "\" could not be written: its folder " + gone + " is not there");
        EXPECT_TRUE(all.contains(saved)) << all.toStdString();
    }
    EXPECT_FALSE(all.contains("kept")) << all.toStdString();
}

} // namespace

TEST(StartUpFiles, AFileLargerThanItsFormatCanHoldIsRefusedUnreadAndSaid)
{
    constexpr std::uintmax_t k200MB = 200'000'000;
    struct Case {
        const char* name;
        std::function<std::string()> read; // runs the reader, answers what the user was told
    };
    // The four readers report in three ways: a report kept by MacModule, the notice text, and a
    // field of the result. Each case returns its own, and checks on the way that nothing of the
    // refused file was taken.
    const Case cases[] = {
        {"tvoredit.ini",
         [] {
             MacModule::INI_FILE = "tvoredit.ini";
             EXPECT_FALSE(MacModule::ReadWriteIni("R"));
             return MacModule::settingsReadReport();
         }},
        {"mtnfiles.log",
         [] {
             D::Mtn_File_Hist = std::vector<std::string>{"stale"};
             MacModule::FileHistory("R");
             EXPECT_TRUE(D::Mtn_File_Hist && D::Mtn_File_Hist->empty());
             return platform::noticeText();
         }},
        {"tmtnmed.ini",
         [] {
             MIDI_Module::MIDI_IN_STRING = "Port A";
             MIDI_Module::ReadWriteMIDI("r");
             EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Port A");
             return platform::noticeText();
         }},
        {"tmtnlfav.ini",
         [] {
             auto r = std::make_unique<LayerFavouritesFile::ReadResult>();
             LayerFavouritesFile::read(LayerFavouritesFile::path(), *r);
             EXPECT_EQ(r->list.Count, 0);
             return r->error;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolders folders;
        // An open notice of an earlier case or test would otherwise be part of the text examined.
        platform::closeNotice();
        const std::string path = folders.path(c.name);
        largeFile(path, k200MB);
        const std::string said = c.read();
        EXPECT_NE(said.find(std::string("\"") + c.name + "\" is 200000000 bytes long, more than any"), std::string::npos)
            << said;
        EXPECT_EQ(platform::fileLength(path), static_cast<long long>(k200MB));
        platform::closeNotice();
    }
}

// Every line that is not empty is an entry as it stands, control bytes and all, and the quit
// writes the list back as it was read.
TEST(StartUpFiles, EveryLineOfTheRecentFilesListIsAnEntryAsItStands)
{
    testsupport::TempFolders folders;
    const std::string path = folders.path("mtnfiles.log");
    // Eight bytes: three that are not printable text and " junk". None is a line feed, so they
    // form one line.
    const std::string odd = std::string("\x01\x02\xff junk", 8);
    const std::string text = "/a/one.mtn\n\n" + odd + "\n";
    ASSERT_TRUE(platform::writeWholeFile(path, text));
    platform::closeNotice();
    MacModule::FileHistory("R");
    ASSERT_TRUE(D::Mtn_File_Hist);
    EXPECT_EQ(*D::Mtn_File_Hist, (std::vector<std::string>{"/a/one.mtn", odd}));
    EXPECT_EQ(platform::noticeCount(), 0) << platform::noticeText();
    MacModule::FileHistory("W");
    EXPECT_EQ(platform::readWholeFile(path), "/a/one.mtn\n" + odd + "\n");
    // A list read is written again as it stands at the quit.
    ASSERT_TRUE(platform::writeWholeFile(path, "/a/one.mtn\n/b/two.mtn\n"));
    MacModule::FileHistory("R");
    EXPECT_EQ(D::Mtn_File_Hist->size(), 2u);
    // Changes the list in memory only, so the one line written shows that the write takes the list
    // and not the file it was read from.
    D::Mtn_File_Hist->pop_back();
    MacModule::FileHistory("W");
    EXPECT_EQ(platform::readWholeFile(path), "/a/one.mtn\n");
}

TEST(StartUpFiles, ARecentFilesListThatIsNoFileIsSaidOnceAndLeftAlone)
{
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;
        const char* said;
    };
    // A pipe blocks a plain open for reading until a writer comes, so the reader has to look at
    // what stands there before it opens it; the links lead to a device and to a path that does not
    // exist.
    const Case cases[] = {
        {"a pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "is a pipe"},
        {"a device", [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; }, "is a device"},
        {"a link to nothing there", [](const std::string& p) { return ::symlink("/nowhere/mtnfiles.log", p.c_str()) == 0; },
         "which is not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolders folders;
        const std::string path = folders.path("mtnfiles.log");
        ASSERT_TRUE(c.make(path));
        platform::closeNotice();
        D::Mtn_File_Hist = std::vector<std::string>{"stale"};
        MacModule::FileHistory("R");
        ASSERT_TRUE(D::Mtn_File_Hist);
        EXPECT_TRUE(D::Mtn_File_Hist->empty());
        EXPECT_EQ(platform::noticeCount(), 1);
        EXPECT_NE(platform::noticeText().find(c.said), std::string::npos) << platform::noticeText();
        EXPECT_NE(platform::noticeText().find("recent-files list"), std::string::npos) << platform::noticeText();
        // The quit leaves it as it is.
        D::Mtn_File_Hist->push_back("/a/one.mtn");
        MacModule::FileHistory("W");
        // A write that put a new file in place of the name would leave a regular file here; the
        // count below shows the refusal is not said a second time.
        EXPECT_NE(platform::whatStandsAt(path), platform::NameHolds::File);
        EXPECT_EQ(platform::noticeCount(), 1);
        platform::closeNotice();
    }
}
