#pragma once
// The user banks of an all-data file, read into the object loader's own store: the bank section
// of one kind at a time. IDs 1-4095 are the instrument's factory area, 4096-8191 its user area.
//
// Each loader makes the section the current bank text (Load_Obj_from_File_Module::LoadedDATA,
// with GETINCX 0 and HalfWay half its length) and reads it ID by ID with the kind's chunk getter
// (BankChunkGetters.h), the part already read cut away (CutReadPart) after every ID; each chunk
// found is handed to its object's own reader (programs U_Format_PRG, multis U_Format_STP, FX
// chains U_Format_FXC, algorithms CopyFrom), which keeps its own rule for short or odd chunks.
// Programs and multis: every object of the factory area is flagged ROM first (the instrument
// holds its own there, which cannot be overwritten), then the chunks of the user area are
// loaded. FX chains and algorithms: every chunk is loaded and the object flagged ROM when its
// image equals the factory object of the same ID in the reference store. ROM is only ever set;
// objects without a chunk keep their content and flag. The event loop has a turn after every
// ID. Afterwards the bank text is what the last cut left of the section.
//
// The section is checked whole first (see UserBanks.cpp): a damaged section is refused with a
// reason and changes nothing, the bank text being read included.
#include "files/BankParser.h"
#include "files/StoreAccess.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MtnClass;

namespace platform {
class LongLoop;
}

namespace Load_Obj_from_File_Module {

// Each answers false (store and bank text unchanged, error set when given) for a damaged section.
bool LoadTo_USER_Program_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error = nullptr);
bool LoadTo_USER_Setup_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                           std::string* error = nullptr);
bool LoadTo_USER_FXChain_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                             std::string* error = nullptr);
bool LoadTo_USER_Alg_All(MtnClass& store, const MtnClass& reference, const std::string& bankText,
                         std::string* error = nullptr);

// The object loader's reads of a whole all-data file, by the bank parser rather than the chunk
// getters (the scan state is not touched): the bank of typeCode (138, 155, 156 or 149) read where
// it stands, the factory flags set as above, in a text the
// caller keeps (an all-data file read whole): nothing of it is copied but the images. bank is
// empty (no bank: programs and multis get their factory flags only) or begins the parse at the
// first opening marker of the kind that it holds; it ends at the bank's closing marker.
bool loadUserBank(MtnClass& store, const MtnClass& reference, int typeCode, std::string_view bank,
                  std::string* error = nullptr);

// The same for a bank the caller has parsed already (its chunk bodies pointing into a text the
// caller keeps); nullptr when the file holds no bank of the kind. A bank that did not parse is
// refused with its parse error. passedOver, when given, gets the chunks the load passed over
// (those its parse passed over, and the chunks too short to hold an object of the kind), for the
// caller to tell the user.
bool loadParsedBank(MtnClass& store, const MtnClass& reference, int typeCode, const Mtn_File_Module::ParsedBank* bank,
                    std::string* error = nullptr, std::vector<Mtn_File_Module::SkippedChunk>* passedOver = nullptr);

// The bank of typeCode (138, 155, 156 or 149) taken into a store chunk by chunk as a parse hands
// the chunks over (Mtn_File_Module::parseBankInto): each chunk's image is checked and, where the
// kind takes it (see above), copied into its object at once, while the parse stands on its bytes.
// The first chunk not of the kind's form is remembered and nothing is stored after it; the store
// then holds what came before, so the store handed in must be one the caller can throw away (a
// new store, as the object loader's). The loop, when given, has a turn after every ID of the kind
// (8191 in all: for programs and multis the 4095 of the factory area as finish flags them, and the
// 4096 of the user area as the chunks reach them), whether the bank holds a chunk for it or not,
// as the loads above have.
class UserBankSink final : public Mtn_File_Module::ChunkSink {
public:
    // With text (the text the chunks are read from), the objects read their images where they
    // stand in it instead of each taking a copy.
    UserBankSink(MtnClass& store, const MtnClass& reference, int typeCode, platform::LongLoop* loop = nullptr,
                 std::shared_ptr<const std::string> text = nullptr);
    void take(int id, std::string_view body) override;
    // The same for a run of chunks: the images of a page stored with one look-up of the page.
    void takeRun(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride) override;
    bool ignores(std::string_view body) const override;
    // After the bank's last chunk, or with no bank of the kind at all: programs and multis get
    // their factory flags. False, with the error when given, when a chunk was not of the kind's
    // form or the kind has no user bank.
    bool finish(std::string* error);
    // The chunks too short to hold an object of the kind, where one would have been taken (the
    // user area of programs and multis, every ID of FX chains): they were passed over.
    const std::vector<Mtn_File_Module::SkippedChunk>& passedOver() const { return passedOver_; }

private:
    MtnClass& store_;
    const MtnClass& reference_;
    int typeCode_;
    platform::LongLoop* loop_;
    std::shared_ptr<const std::string> text_;
    Mtn_File_Module::BodyForm form_;
    // The chunks firstId..lastId stored into the kind's array (a member of MtnClass), chosen once.
    using Run = void (*)(UserBankSink&, int firstId, int lastId, const char* firstBody, std::size_t size,
                         std::size_t stride);
    template <auto Array>
    static void storeRun(UserBankSink& sink, int firstId, int lastId, const char* firstBody, std::size_t size,
                         std::size_t stride);
    // A body whose image is converted (an algorithm in 7-bit form, a program in the edit buffer's
    // sectioned form): false, the chunk remembered as damaged, when it is not of the kind's form.
    template <auto Array>
    bool takeConverted(int id, std::string_view body);
    Run run_ = nullptr;
    // The turns of the loop up to ID id (each ID's once), when the loop gives turns.
    bool givesTurns() const;
    void turnsUpTo(int id);
    // A run of bodies too short to hold an object: each one holding something is passed over.
    void passOver(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride);
    bool userArea_;   // programs and multis: only the user area is taken
    int damaged_ = 0; // the first chunk not of the kind's form
    int turned_;      // the last ID whose turn was given
    std::vector<Mtn_File_Module::SkippedChunk> passedOver_;
};

} // namespace Load_Obj_from_File_Module
