#include "files/ProgramLibraryFile.h"
#include "platform/Sentences.h"

#include "files/Default_Module.h"
#include "files/FileLimits.h"
#include "midi/ClockWin.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/Notice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace Lib_Prg_Module {

namespace {

constexpr std::string_view kOpen = "<MtnPr_Lib";
constexpr std::string_view kClose = "MtnPr_Lib>";
constexpr std::string_view kOldOpen = "<MtnPrgLib";
constexpr std::string_view kOldClose = "MtnPrgLib>";
constexpr std::size_t kTag = 10;
constexpr std::size_t kDigits = 5;
constexpr Int kLastIndex = kLibraryCapacity - 1; // 32000
constexpr std::size_t kMaxProblems = 12;

std::string fiveDigits(Int i)
{
    char b[24];
    std::snprintf(b, sizeof b, "%05lld", static_cast<long long>(i));
    return b;
}

bool digitsAt(std::string_view text, std::size_t at, Int& value)
{
    if (at + kDigits > text.size())
        return false;
    value = 0;
    for (std::size_t k = 0; k < kDigits; ++k) {
        const char ch = text[at + k];
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    return true;
}

void problem(LoadReport& r, const std::string& text)
{
    if (r.problems.size() < kMaxProblems)
        r.problems.push_back(text);
    else if (r.problems.size() == kMaxProblems)
        r.problems.push_back("... and more");
}

// One pass over the text: every record by its index, the first of an index kept.
std::map<Int, std::string_view> scanRecords(std::string_view text, std::string_view open, std::string_view close,
                                            LoadReport& report)
{
    std::map<Int, std::string_view> records;
    std::size_t pos = 0;
    bool strayReported = false;
    while (pos < text.size()) {
        const std::size_t p = text.find(open, pos);
        if (p == std::string_view::npos) {
            if (!records.empty() && text.size() - pos > 0 && !strayReported)
                problem(report, "bytes after the last record are not a record");
            break;
        }
        if (p > pos && !strayReported) {
            problem(report, "bytes between records are not a record");
            strayReported = true;
        }
        Int index = 0;
        if (!digitsAt(text, p + kTag, index)) {
            problem(report, "a record without its number");
            pos = p + kTag;
            continue;
        }
        const std::string closing = std::string(close) + fiveDigits(index);
        const std::size_t start = p + kTag + kDigits;
        const std::size_t q = text.find(closing, start);
        if (q == std::string_view::npos) {
            problem(report, "record " + fiveDigits(index) + " is cut off (it has no end)");
            pos = start;
            continue;
        }
        if (!records.emplace(index, text.substr(start, q - start)).second)
            problem(report, "record " + fiveDigits(index) + " appears twice; the second one was not read");
        pos = q + closing.size();
    }
    return records;
}

struct Found {
    Int category;
    platform::ByteBuffer image;
};

// Checks the records and turns them into images filed by category; a record that cannot be
// filed is reported and left out. A record of the present form reads its bytes where they stand
// in the text.
std::vector<Found> fileRecords(const std::map<Int, std::string_view>& records, bool oldForm,
                               const std::shared_ptr<const std::string>& text, LoadReport& report)
{
    std::vector<Found> found;
    found.reserve(records.size());
    Int expected = 0;
    for (const auto& [index, body] : records) {
        if (index > expected)
            problem(report, expected + 1 == index ? "record " + fiveDigits(expected) + " is missing"
                                                  : "records " + fiveDigits(expected) + " to " +
                                                        fiveDigits(index - 1) + " are missing");
        expected = index + 1;
        ObjProgramClass program;
        if (oldForm) {
            try {
                program.U_Format_PRG(platform::ByteBuffer::fromString(std::string(body)));
            } catch (const platform::RuntimeException&) {
                program.Constructor();
            }
            if (!program.OK()) {
                problem(report, "record " + fiveDigits(index) + " holds no readable program");
                continue;
            }
        } else if (!body.empty()) {
            program.DATA = platform::ByteBuffer::sharing(text, std::size_t(body.data() - text->data()), body.size());
        }
        if (program.DATA.empty()) {
            problem(report, "record " + fiveDigits(index) + " is empty");
            continue;
        }
        if (program.DATA.size() <= 30) {
            problem(report, "record " + fiveDigits(index) + " is too short to be a program");
            continue;
        }
        const Int c = program.DATA.byte(30);
        if (c >= kCategories) {
            problem(report, "record " + fiveDigits(index) + " names category " + std::to_string(c) +
                                ", which the library does not have");
            continue;
        }
        found.push_back({c, std::move(program.DATA)});
    }
    return found;
}

} // namespace

std::string F_GET_DATA_FROM_FILE(const std::string& openTag, const std::string& closeTag, const std::string& text)
{
    const std::size_t p1 = text.find(openTag);
    if (p1 == std::string::npos)
        return {};
    // The first close tag of the text wins, wherever the open tag stands.
    const std::size_t p2 = text.find(closeTag, 2);
    if (p2 == std::string::npos || p2 < p1 + openTag.size())
        return {};
    return text.substr(p1 + openTag.size(), p2 - p1 - openTag.size());
}

LoadReport LoadLibraryText(const std::string& text)
{
    return LoadLibraryText(std::make_shared<const std::string>(text));
}

LoadReport LoadLibraryText(const std::shared_ptr<const std::string>& shared)
{
    const std::string& text = *shared;
    LoadReport report;
    if (text.size() < kShortestLibrary) {
        report.refused = true;
        if (!text.empty())
            problem(report, "it is too short to be a program library");
        return report;
    }
    const bool oldForm = text.find(kOldOpen) != std::string::npos;
    const auto records = scanRecords(text, oldForm ? kOldOpen : kOpen, oldForm ? kOldClose : kClose, report);
    if (records.empty()) {
        report.refused = true;
        problem(report, "it holds no program library records");
        return report;
    }
    if (records.rbegin()->first > kLastIndex || static_cast<Int>(records.size()) > kLibraryCapacity) {
        report.refused = true;
        report.problems.assign(1, "it holds more programs than the library can take (" +
                                      std::to_string(kLibraryCapacity) + "); nothing was loaded");
        return report;
    }
    std::vector<Found> found = fileRecords(records, oldForm, shared, report);
    std::array<Int, kCategories> perCategory{};
    for (const Found& f : found)
        ++perCategory[static_cast<std::size_t>(f.category)];
    bool fits = TotalPrograms() + static_cast<Int>(found.size()) <= kLibraryCapacity;
    for (Int c = 0; c < kCategories; ++c)
        fits = fits && LIB_PRG_SIZE[static_cast<std::size_t>(c)] + perCategory[static_cast<std::size_t>(c)] <=
                           kCategoryCapacity;
    if (!fits) {
        report.refused = true;
        report.problems.assign(1, "the library would hold more than " + std::to_string(kLibraryCapacity) +
                                      " programs; nothing was loaded");
        return report;
    }
    // Room for every entry first: a row that grows entry by entry would copy its programs.
    for (Int c = 0; c < kCategories; ++c) {
        auto& row = LIB_PRG[static_cast<std::size_t>(c)];
        row.reserve(static_cast<std::size_t>(LIB_PRG_SIZE[static_cast<std::size_t>(c)] + perCategory[static_cast<std::size_t>(c)]));
    }
    // The duplicate index is made again when it is next asked, not entry by entry while loading.
    for (Int c = 0; c < kCategories; ++c)
        EntriesChanged(c);
    // A turn of the event loop after each record taken in.
    platform::LongLoop loop;
    for (Found& f : found) {
        AppendImage(f.category, std::move(f.image));
        if (loop.accepted())
            loop.yield();
    }
    report.added = static_cast<Int>(found.size());
    report.read = true;
    LIB_PRG_On = true;
    RefreshAfterLoad();
    return report;
}

bool F_Load_Library_Program(const std::string& text) { return LoadLibraryText(text).read; }

std::string ReportText(const LoadReport& report, const std::string& source)
{
    if (report.problems.empty())
        return {};
    std::string t = source + (report.refused ? " was not loaded: " : " could not be read whole: ");
    for (std::size_t i = 0; i < report.problems.size(); ++i)
        t += (i ? "; " : "") + report.problems[i];
    t += ".";
    if (report.read)
        t += " " + std::to_string(report.added) + " programs were loaded.";
    return t;
}

namespace {

// The library as it stood at one moment: every program's image held (ByteBuffer::hold), in
// record order, so that its file can be written on another thread while the library changes.
struct HeldProgram {
    platform::ByteBuffer::Held image;
    Int category = 0;
    Int index = 0; // in its category, from 0
};
struct Snapshot {
    std::vector<HeldProgram> programs;
    std::string folder;
};

std::vector<HeldProgram> holdLibrary()
{
    std::vector<HeldProgram> held;
    held.reserve(static_cast<std::size_t>(TotalPrograms()));
    for (Int c = 0; c < kCategories; ++c)
        for (Int k = 0; k < LIB_PRG_SIZE[static_cast<std::size_t>(c)]; ++k) {
            platform::ByteBuffer& image = Entry(c, k).DATA;
            if (!image.empty())
                held.push_back({image.hold(), c, k});
        }
    return held;
}

// The library text of the held programs; raises FormatException as F_Collect_Library_Program.
// Given a long loop, the event loop has a turn after each program and after each category (the
// keeper's own thread passes none).
std::string collect(const std::vector<HeldProgram>& programs, platform::LongLoop* turns = nullptr)
{
    const bool turning = turns && turns->accepted();
    Int category = 0;
    std::size_t bytes = 0;
    for (const HeldProgram& p : programs)
        bytes += p.image.size + 2 * (kTag + kDigits);
    std::string out;
    out.reserve(bytes);
    Int index = 0;
    for (const HeldProgram& p : programs) {
        for (; turning && category < p.category; ++category)
            turns->yield();
        const std::string n = fiveDigits(index);
        const std::string_view body(reinterpret_cast<const char*>(p.image.data), p.image.size);
        if (body.find(std::string(kClose) + n) != std::string_view::npos || body.find(kOldOpen) != std::string_view::npos)
            throw platform::FormatException("library program " + std::to_string(p.index + 1) + " of category " +
                                            std::to_string(p.category) + " holds the bytes of its record's end "
                                            "and cannot be written");
        out += kOpen;
        out += n;
        out += body;
        out += kClose;
        out += n;
        ++index;
        if (turning)
            turns->yield();
    }
    for (; turning && category < kCategories; ++category)
        turns->yield();
    return out;
}

} // namespace

std::string F_Collect_Library_Program()
{
    platform::LongLoop turns;
    return collect(holdLibrary(), &turns);
}

namespace {
// The saved library file is there but is no file the library can read, and the user was told.
bool g_unreadable = false;
} // namespace

bool savedLibraryWritable() { return !g_unreadable; }

std::string libraryFileProblem()
{
    // Only a link that leads to nothing there: anything else under the name is said when the
    // library is first read.
    const std::string path = Default_Module::PREFER_FOLDER() + kLibraryFileName;
    if (platform::whatStandsAt(path) != platform::NameHolds::Link || platform::fileExists(path) ||
        platform::folderExists(path))
        return {};
    const std::string text = platform::unreadableNameText(path);
    return text.empty() ? text : platform::afterColon("The program library cannot be reached", text);
}

bool LoadSavedLibrary()
{
    // Said at every attempt (each opening of the librarian tries again); what stands under the
    // name (a folder, a file) is kept as it is.
    auto unreadable = [](const std::string& why) {
        platform::messageBox(platform::afterColon("The program library could not be read", why) +
                             " The library starts empty, and it is not saved over what is there.");
        g_unreadable = true;
        return false;
    };
    // A data folder that cannot be reached (a drive not connected) may hold the user's library:
    // the library that starts empty in its place is not saved there, also once the drive is back.
    if (const std::string why = Default_Module::preferFolderProblem(); !why.empty())
        return unreadable(why);
    std::string text;
    try {
        text = Default_Module::Load_PREFER(kLibraryFileName, kLargestLibraryFile, "program library file");
    } catch (const platform::RuntimeException& e) {
        return unreadable(e.what());
    }
    g_unreadable = false;
    if (text.empty())
        return false;
    // The library's programs read their bytes where they stand in the file's text.
    const auto shared = std::make_shared<const std::string>(std::move(text));
    const LoadReport report = LoadLibraryText(shared);
    if (report.problems.empty())
        return report.read;
    const bool kept = Default_Module::Save_PREFER(kDamagedLibraryFileName, *shared);
    std::string message = ReportText(report, std::string("The program library file ") + kLibraryFileName);
    message += kept ? std::string(" The file as it was is kept as ") + Default_Module::PREFER_FOLDER() +
                          kDamagedLibraryFileName + "."
                    : std::string(" A copy of the file could not be kept.");
    platform::messageBox(message);
    return report.read;
}

bool Add_Program_To_Lib(const ObjProgramClass& program, Int category)
{
    if (!program.OK())
        return false;
    if (!LIB_PRG_On)
        LoadSavedLibrary();
    LIB_PRG_On = true;
    category = FileCategory(category);
    if (!AppendStamped(program, category)) {
        platform::messageBox("The program " + program.Name() + " was not added to the library: " +
                             (program.DATA.size() <= 30 ? std::string("it holds no complete program.")
                                                        : "the library is full."));
        return false;
    }
    Changed();
    RefreshAfterAdd(category);
    return true;
}

// ---- Keeping the library file as the library changes ------------------------------------------
//
// A change arms one single-shot timer; its firing holds the library as it stands (a copy of no
// image: ByteBuffer::hold) and hands it to the writer thread, which collects the text and writes
// it as a set of one file (a new file beside the old one, flushed, renamed over it with the old
// one's mode). The window never waits for the disk. Changes made while a write runs are written
// by the next one; a held library still waiting when a newer one comes is replaced by it.

namespace {

// One file write at a time, whichever thread writes.
std::mutex g_fileWrite;

// Writes the held library into its folder; false with why when it could not.
bool writeSnapshot(const Snapshot& s, std::string& why)
{
    std::string text;
    try {
        text = collect(s.programs);
    } catch (const platform::RuntimeException& e) {
        why = std::string(e.what()) + platform::earlierFileKept(platform::joinPath(s.folder, kLibraryFileName)) + ".";
        return false;
    }
    const std::lock_guard<std::mutex> lock(g_fileWrite);
    if (!platform::folderExists(s.folder) && !platform::createFolder(s.folder, &why))
        return false;
    platform::FileSetWriter set(s.folder, kLibrarySetName);
    if (!set.add(kLibraryFileName, text) || !set.commit()) {
        why = set.problem().empty() ? "The file could not be written" +
                                          platform::earlierFileKept(platform::joinPath(s.folder, kLibraryFileName)) + "."
                                    : set.problem();
        return false;
    }
    return true;
}

void keepResult(bool written, const std::string& why);

class LibraryWriter {
public:
    ~LibraryWriter()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    // The held library goes to the thread; one still waiting there is replaced.
    void submit(Snapshot s)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            waiting_ = std::move(s);
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }
    // Nothing waits and nothing is being written.
    bool idle()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return !waiting_ && !writing_;
    }
    // A held library still waiting is dropped (a newer one is written by the caller), and the
    // write under way, if any, is waited for.
    void dropWaitingAndFinish()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        waiting_.reset();
        done_.wait(lock, [this] { return !writing_; });
    }
    // Waits until nothing waits and nothing is being written.
    void finish()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return !waiting_ && !writing_; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || waiting_; });
            if (!waiting_)
                return;
            Snapshot s = std::move(*waiting_);
            waiting_.reset();
            writing_ = true;
            lock.unlock();
            std::string why;
            bool written = false;
            // No event guard covers this thread: a failure of any kind (memory that could not be
            // had, one no write expects) is a write that failed, said as any other, never an end
            // of the editor by std::terminate.
            std::string failure;
            try {
                written = writeSnapshot(s, why);
            } catch (const std::exception& e) {
                failure = std::string(" (") + e.what() + ")";
            } catch (...) {
                failure = " (an unknown failure)";
            }
            if (!failure.empty())
                why = "The file could not be written" + failure +
                      platform::earlierFileKept(platform::joinPath(s.folder, kLibraryFileName)) + ".";
            s.programs.clear(); // the held images are let go here, not on the window's thread
            // The window hears of the outcome in its own thread.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [written, why] { keepResult(written, why); }, Qt::QueuedConnection);
            lock.lock();
            writing_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::optional<Snapshot> waiting_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

LibraryWriter& writer()
{
    static LibraryWriter w;
    return w;
}

QPointer<platform::Timer> g_keepTimer;
bool g_lastKeepFailed = false;

void keepResult(bool written, const std::string& why)
{
    if (written) {
        g_lastKeepFailed = false;
        return;
    }
    // Said once for a run of failed writes, without a modal box: the library stays in use and the
    // next change (or the closing routine) tries again.
    if (!g_lastKeepFailed)
        platform::notice(libraryNotSavedText(why));
    g_lastKeepFailed = true;
}

Snapshot holdNow() { return {holdLibrary(), Default_Module::PREFER_FOLDER()}; }

} // namespace

std::string libraryNotSavedText(const std::string& why)
{
    return "The program library could not be saved to " + Default_Module::PREFER_FOLDER() + kLibraryFileName + ": " + why;
}

void keepLibraryNow()
{
    // Emptied as a new library meanwhile, or what stands under the library's name could not be
    // read (the user was told): the saved file stays as it is.
    if (!LIB_PRG_On || !savedLibraryWritable())
        return;
    writer().submit(holdNow());
}

bool SaveLibraryFile(std::string* why)
{
    Snapshot s = holdNow();
    // A write of an earlier moment must not land after this one.
    writer().dropWaitingAndFinish();
    std::string problem;
    if (writeSnapshot(s, problem))
        return true;
    if (why)
        *why = problem;
    return false;
}

void keepLibraryAsItChanges()
{
    changeKeeper() = [] {
        if (!g_keepTimer)
            g_keepTimer = ClockWin::instance().addTimer(kKeepDelayMs, [] { keepLibraryNow(); });
        // Armed once: the changes until it fires are written with the first.
        if (g_keepTimer->mode() == platform::Timer::Mode::Off)
            g_keepTimer->setMode(platform::Timer::Mode::Single);
    };
}

bool libraryWritePending()
{
    return (g_keepTimer && g_keepTimer->mode() != platform::Timer::Mode::Off) || !writer().idle();
}

void finishLibraryWrites() { writer().finish(); }

bool SavePendingLibrary(std::string* why)
{
    if (g_keepTimer)
        g_keepTimer->setMode(platform::Timer::Mode::Off);
    if (!LIB_PRG_On) {
        writer().finish();
        return true;
    }
    if (!savedLibraryWritable()) {
        writer().finish();
        if (why)
            *why = "the library file found at the start could not be read, and it is kept as it is";
        return false;
    }
    return SaveLibraryFile(why);
}

} // namespace Lib_Prg_Module
