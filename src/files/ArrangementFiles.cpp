/*
 * Turns the text of an arrangement file into a SetupArrangeClass and back. Both text readers work
 * on a fresh arrangement that reaches the caller only when every step has passed; a refusal drops
 * it and puts the reason in *why. The file variants read the text first, then hand it on together
 * with the factory store. The savers check that a program or multi is there before rendering, and
 * take an empty rendering as nothing to save.
 */
#include "files/ArrangementFiles.h"
#include "platform/Sentences.h"

#include "files/ROM_Obj_Module.h"
#include "files/Xel_FileM_Module.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>

namespace AC = ArrangementChunks;

namespace ArrangementFiles {

namespace {

// Bounds the chunk length of both kinds, and also a program's bytes once they are unpacked: 100
// passes, 99 is refused.
constexpr std::size_t kShortestChunk = 100;

void tell(std::string* why, const std::string& text)
{
    if (why)
        *why = text;
}

std::unique_ptr<SetupArrangeClass> refused(std::string* why, const std::string& text)
{
    tell(why, text);
    return nullptr;
}

} // namespace

const MtnClass* factoryStore() { return &ROM_Obj_Module::store(); }

std::unique_ptr<SetupArrangeClass> ProgramFromText(std::string text, Int slot, std::string* why,
                                                   const MtnClass* factory)
{
    // Slots count from 0 but the message counts from 1, so slot -1 is refused as channel 0.
    if (slot < 0 || slot >= SetupArrangeClass::kZones)
        return refused(why, "no channel " + std::to_string(slot + 1));
    auto a = std::make_unique<SetupArrangeClass>(factory);
    // One long loop for the emptying and every pass: a window's close that a turn delivers waits
    // until the whole arrangement is read.
    platform::LongLoop loop;
    a->setLongLoop(&loop);
    try {
        a->SetArrData(std::move(text));
        const AC::Chunk* program = AC::first(a->ArrChunks(), AC::Kind::Program);
        if (!program || program->length < kShortestChunk)
            return refused(why, "The file holds no program.");
        a->PrgId = a->SetNo = program->id;
        // The program chunk found above is still read after this call, so Reset must leave the
        // chunk list in place.
        a->Reset();
        ObjProgramClass& copy = a->NewPrg(slot);
        // A sectioned image has to go through U_Format_PRG, any other is taken byte for byte; the
        // size test below then looks at the resulting DATA in both cases.
        if (program->sectioned)
            copy.U_Format_PRG(platform::ByteBuffer::fromString(program->image));
        else
            copy.DATA = platform::ByteBuffer::fromString(program->image);
        // An image shorter than a chunk could hold is no program: it would be saved as a
        // file that cannot be read back.
        if (!copy.OK() || copy.DATA.size() < kShortestChunk)
            return refused(why, "The file holds no program.");
        a->Im__ProgramEdit(slot);
    } catch (const platform::RuntimeException& e) {
        return refused(why, platform::afterColon("The file cannot be read", e.what()) + ".");
    }
    a->EditSelectAll(true);
    a->DepList.Visible = true;
    // The loop is a local of this function and the arrangement outlives it, so the pointer has to
    // be cleared before the return.
    a->setLongLoop(nullptr);
    return a;
}

std::unique_ptr<SetupArrangeClass> MultiFromText(std::string text, std::string* why, const MtnClass* factory)
{
    auto a = std::make_unique<SetupArrangeClass>(factory);
    // One long loop from the emptying to the ticked rows, as for a program.
    platform::LongLoop loop;
    a->setLongLoop(&loop);
    try {
        a->SetArrData(std::move(text));
        const AC::Chunk* multi = AC::first(a->ArrChunks(), AC::Kind::Multi);
        if (!multi || multi->length < kShortestChunk)
            return refused(why, "The file holds no multi.");
        a->Reset();
        a->ObjSet().DATA = platform::ByteBuffer::fromString(multi->image);
        a->SetID = multi->id;
        // The zone count comes from the file's own bytes; the cap keeps a larger count from
        // addressing slots the arrangement does not have. A multi without zones skips the loop and
        // is still accepted.
        const Int zones = std::min<Int>(a->ObjSet().FUN_Zone_Count(), SetupArrangeClass::kZones);
        for (Int zone = 0; zone < zones; ++zone) {
            a->Im__Zone(zone, a->ObjSet().FUN_Zone_Program(zone));
            loop.yield();
        }
    } catch (const platform::RuntimeException& e) {
        return refused(why, platform::afterColon("The file cannot be read", e.what()) + ".");
    }
    a->EditSelectAll(true);
    a->DepList.Visible = true;
    a->setLongLoop(nullptr);
    return a;
}

namespace {

// An arrangement file as its file type (9 program, 14 multi) bounds it: refused by its size
// before a byte is read.
std::optional<std::string> readFile(const std::string& path, int64_t fileType, std::string* why)
{
    std::string reason;
    std::optional<std::string> text = Xel_FileM_Module::readFile(path, fileType, &reason);
    if (!text) {
        tell(why, reason);
        return std::nullopt;
    }
    if (text->empty()) {
        tell(why, "The file \"" + path + "\" is empty.");
        return std::nullopt;
    }
    return text;
}

bool write(const std::string& text, const std::string& path, std::string* why)
{
    // An empty rendering stops here, so a file already at path is not replaced by an empty one.
    if (text.empty()) {
        tell(why, "Nothing was saved.");
        return false;
    }
    if (!platform::writeWholeFile(path, text)) {
        tell(why, "The file \"" + path + "\" cannot be written.");
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SetupArrangeClass> ProgramFromFile(const std::string& path, Int slot, std::string* why)
{
    std::optional<std::string> text = readFile(path, 9, why);
    // factoryStore() is called only once a text was read, and outside the text reader's try: its
    // NilObjectException reaches the caller instead of becoming a reason in *why.
    return text ? ProgramFromText(std::move(*text), slot, why, factoryStore()) : nullptr;
}

std::unique_ptr<SetupArrangeClass> MultiFromFile(const std::string& path, std::string* why)
{
    std::optional<std::string> text = readFile(path, 14, why);
    return text ? MultiFromText(std::move(*text), why, factoryStore()) : nullptr;
}

bool SaveProgram(SetupArrangeClass& arrangement, Int programId, const std::string& path, std::string* why)
{
    // Only the slot mCHAN counts: a program held in another slot is not enough to save.
    if (!arrangement.HasPrg(arrangement.mCHAN)) {
        tell(why, "The arrangement holds no program.");
        return false;
    }
    return write(arrangement.RenderPRG(programId), path, why);
}

bool SaveMulti(SetupArrangeClass& arrangement, Int multiId, const std::string& path, std::string* why)
{
    if (!arrangement.ObjSet().OK()) {
        tell(why, "The arrangement holds no multi.");
        return false;
    }
    return write(arrangement.RenderSTP(multiId), path, why);
}

namespace {

bool saveAs(const std::string& text, const FileType& type, const std::string& suggestedName)
{
    if (text.empty())
        return false;
    // The dialog call carries no text, so the rendering has to be in FILEMANData before it;
    // whatever stood there is replaced.
    Xel_FileM_Module::FILEMANData = text;
    return Xel_FileM_Module::SetFileDial(type.dialogType, 2, suggestedName);
}

} // namespace

// False can also mean an empty mCHAN slot or an empty rendering; unlike SaveProgram, this gives no
// reason.
bool SaveProgramAs(SetupArrangeClass& arrangement, Int programId, const std::string& suggestedName)
{
    if (!arrangement.HasPrg(arrangement.mCHAN))
        return false;
    return saveAs(arrangement.RenderPRG(programId), kProgramArrangement, suggestedName);
}

bool SaveMultiAs(SetupArrangeClass& arrangement, Int multiId, const std::string& suggestedName)
{
    if (!arrangement.ObjSet().OK())
        return false;
    return saveAs(arrangement.RenderSTP(multiId), kMultiArrangement, suggestedName);
}

} // namespace ArrangementFiles
