#pragma once
// Checks a bank text before anything of it is stored: a bank must be its opening marker, a run
// of well-formed chunks, and its closing marker. Between the chunks (and before the first and after
// the last) may stand blank bytes and line breaks, and whole chunks of other kinds: they are passed
// over. Any other byte there (the remains of a damaged marker, cut text) refuses the bank, as
// passing it over would lose the object it belonged to. A chunk ends at the first closing marker
// with its number behind which the bank goes on (another chunk's opening marker or the bank's
// closing marker, maybe after such a gap), so a body may hold its own closing marker and number.
// A truncated or damaged file is refused whole with a reason, so a load never stores half a file
// or objects cut from the wrong places.
//
// Chunks stand in ascending ID order. One that does not is read as the loaders have always read
// banks, ID by ID in ascending order, taking the first chunk of the ID from where the search
// starts (ChunkSearch below). A chunk not found that way (it lies before the chunk of a lower ID,
// repeats an ID, or stands in the text the read has dropped: once its saved position passes the
// middle of a text longer than 2001 bytes, the text up to 100 bytes before that middle is no
// longer searched), and a chunk numbered 0 or above 8191, is skipped and named in `skipped`; the
// rest of the bank is read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mtn_File_Module {

struct BankChunk {
    int id = 0;
    std::string_view body; // points into the parsed text
};

struct BankLayout {
    std::string_view bankOpen, bankClose;
    std::string_view chunkOpen, chunkClose;
    bool bankNumber = false; // a three-digit bank number behind each bank marker
    // The last ID a read ID by ID asks for (intonation tables 132): chunks past it move nothing.
    int lastReadId = 8191;
};

// A chunk the load passes over, and why.
struct SkippedChunk {
    enum class Reason { OutOfOrder, OutOfRange, TooShort };
    int id = 0;
    Reason reason = Reason::OutOfOrder;
};

struct ParsedBank {
    std::vector<BankChunk> chunks; // ascending, IDs 1..8191
    std::vector<SkippedChunk> skipped;
    std::string error;             // empty when the bank is sound
    bool ok() const { return error.empty(); }
    // Where the bank ended in the text (one past its closing marker and number).
    std::size_t end = 0;
    // Where the text a read ID by ID still searches begins after its last ID: it drops the text
    // up to 100 bytes before the middle each time its saved position reaches the middle (see
    // above). Counted in the text searched (parseBank's searched, the whole text when empty).
    std::size_t readFrom = 0;
    // parseBankInto met a chunk whose ID is not above the one before and stopped there: the
    // bank is read by parseBank (which reads it ID by ID). No error is set.
    bool outOfOrder = false;
};

// Where the search for an ID of a bank out of order starts.
enum class ChunkSearch {
    // At the previous ID's chunk when that one was found, else at the start of the bank, as the
    // object data files are read.
    RestartAfterMiss,
    // At the last chunk found, whatever IDs without a chunk came between: the bank loads of the
    // library panels and the multi and user program bank loads of the bank menus, whose search
    // position stays where it was when an ID has no chunk.
    FromLastFound,
};

// Parses the first bank of the layout in text. A text without the bank gives the error
// "no bank"; the chunk bodies are not looked into. searched, a part of text, is the text the
// read ID by ID measures its positions and its drops in (the whole text when empty): a bank given
// without its markers is read wrapped in them, and its drops fall where the bank alone puts them.
ParsedBank parseBank(std::string_view text, const BankLayout& layout,
                     ChunkSearch search = ChunkSearch::RestartAfterMiss, std::string_view searched = {});

// Takes the chunks of a bank one at a time, as parseBankInto reaches them.
class ChunkSink {
public:
    virtual void take(int id, std::string_view body) = 0;
    // True when take would do nothing with this body under any ID (in the sink's present state):
    // a run of chunks with bodies like it is then passed over without handing each one over.
    virtual bool ignores(std::string_view body) const
    {
        (void)body;
        return false;
    }
    // The chunks firstId..lastId in turn, each body size bytes long, the first at firstBody and
    // each next one stride bytes on: as many takes, in one call (a bank of thousands of objects of
    // one size is handed over in a few).
    virtual void takeRun(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride)
    {
        for (int id = firstId; id <= lastId; ++id, firstBody += stride)
            take(id, std::string_view(firstBody, size));
    }

protected:
    ~ChunkSink() = default;
};

// The same parse handing each chunk to sink as soon as it is known whole (the next chunk's
// opening marker or the bank's closing marker stands behind it), while its bytes are still at
// hand: the result holds no chunks, only the verdict, the chunks passed over and the end. Every
// chunk parseBank gives is handed over, in the same order and pointing at the same bytes, as
// long as the IDs ascend; at the first chunk that does not, the parse stops with outOfOrder set.
// Chunks with an empty body hold nothing and are not handed over (most chunks of a bank written
// over the whole ID range).
// Chunks handed over before a failure or a stop are not the bank's: the sink must be able to
// throw away what it took.
ParsedBank parseBankInto(std::string_view text, const BankLayout& layout, ChunkSink& sink,
                         std::string_view searched = {});

// The layout of the bank of a type code (Mtn_File_Module.h), or nothing without a bank.
std::optional<BankLayout> bankLayout(int typeCode);
BankLayout userProgramBankLayout();

} // namespace Mtn_File_Module
