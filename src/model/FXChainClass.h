#pragma once
// The editor's working copy of one FX chain of the instrument's edit buffer: the chain base
// image (LFOs, ASRs, functions, 30 modulation records, box count, box preset IDs) and up to 16
// box images, taken from received dumps; single edits of the base image go to the instrument at
// once as parameter messages. It also writes the chain as bank-file text and sends it back.
//
// Dumps from outside are checked before anything is stored: a chain base with more than 16
// boxes, too short for its box IDs, or with a box preset ID outside 0-8191, and a box dump for
// a box outside 0-15, are refused with FormatException and the object stays as it was.
#include "model/ContentOrigin.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class ObjFXChainClass;

class FXChainClass {
public:
    using Int = int64_t;
    static constexpr int kBoxes = 16;
    static constexpr int kRecords = 30;
    // Where the chain's content came from (model/ContentOrigin.h): read once a whole-chain
    // receive brought its base and every box; a receive begun and stopped before leaves it not
    // known, and the chain editor says so.
    ContentOrigin Origin;
    static constexpr std::size_t kImageSize = 500;
    static constexpr std::size_t kBoxCountOffset = 351;
    static constexpr std::size_t kFirstBoxId = 352;
    static constexpr std::size_t kFirstRecord = 50;
    static constexpr std::size_t kRecordSize = 10;

    FXChainClass();

    // The checks SetChain and SetChainBox make before they store anything: the unpacked image,
    // or FormatException. They touch no object, so a dump can be checked before it is kept.
    static platform::ByteBuffer checkedBase(const std::string& text);
    static platform::ByteBuffer checkedBox(const std::string& text, Int box);
    // Takes a chain base dump (20-byte name, packed image, F7) for the chain context code.
    void SetChain(const std::string& text, Int code);
    // Writes one edit into the chain base image and sends it as a parameter message. A
    // modulation record's box field (offset 50 + 10r) takes the value the instrument takes:
    // 0 for no box, k + 1 for box k.
    void UpdChain(Int offset, Int value, Int key);
    // Takes a box dump (packed box image, F7) for box 0-15. The box's parameter count, offset and
    // category come from the FX algorithm catalogue, which the editor makes at start-up: without
    // one the box cannot be read (NilObjectException, after the dump and the algorithm are kept).
    void SetChainBox(const std::string& text, Int box);
    // Takes a stored chain as the instrument's reply would bring it (base, then each box) for
    // the chain context code; false, nothing changed, for a stored chain without an image or
    // one whose boxes cannot be read.
    bool TakeStored(ObjFXChainClass& stored, Int code);
    // The received chain's name: up to the first zero byte of its first 20 bytes.
    std::string ChainName() const;
    // The chain takes the name it was written under (its 20-byte name field, zero-filled); the
    // chain editor's name box shows it. A chain without its image changes nothing.
    void Rename(const std::string& name);
    void Constructor();
    // The chain as a bank-file chunk under id; empty for a chain never received.
    std::string Format_FXC(Int id) const;
    // Reads a chunk back (the chain base, then the boxes' dump texts).
    void U_Format_FXC(const std::string& text);
    // Queues the chain's stored-object dumps under id (on a new spool when newSpool) and starts
    // sending them.
    void Send_FX(Int id, Int second, bool newSpool);
    void Spool(Int id, Int second);
    // Writes the chain (its boxes, then its base) into the instrument's edit buffer of chain slot
    // chain on the current channel, one message per acknowledgement: the messages carry object
    // ID 0 and the slot as their sub-index, as the single box and base sends do. A chain never
    // received sends nothing.
    void Send_FX_Edit(Int chain);
    // Box count: byte 351 of the chain base image.
    Int NoOfBoxes() const;
    // The 30 modulation records (300 bytes), and record r (10 bytes).
    platform::ByteBuffer GET_MODS() const;
    platform::ByteBuffer GET_MOD(Int record) const;
    // Takes the chain's info dump (packed, F7).
    void Set_FVP(const std::string& text);

    // Two-byte signed form of the modulation fields.
    static Int readSigned(uint8_t high, uint8_t low);
    static void writeSigned(platform::ByteBuffer& image, std::size_t offset, Int value);

    std::array<Int, kBoxes> FXID{};
    platform::ByteBuffer DAT_C;
    std::array<platform::ByteBuffer, kBoxes> DAT_X;
    std::array<Int, kBoxes> NoOfBoxParam{};
    std::array<Int, kBoxes> FXAlg{};
    std::array<Int, kBoxes> POffset{};
    std::array<std::string, kBoxes> AlgCat;
    std::array<std::string, kBoxes> ChainBox;
    std::array<std::string, 31> FXBOXNAME;
    std::array<Int, 33> ModExists{};
    std::array<Int, 33> ModNo{};
    std::array<Int, 33> ModAdj{};
    std::array<Int, 33> ModSrc{};
    std::array<Int, 33> ModDph{};
    std::string Chain;
    platform::ByteBuffer DAT_FVP;

private:
    explicit FXChainClass(std::nullptr_t);
    // Boxes below the box count that the arrays hold.
    int boxesHeld() const;
    void readRecords();
    // Keeps the chain base dump text in step with an edited image, so text and sending carry
    // the edit.
    void repackChain();
};
