#pragma once
// The FX-box clipboard: up to two FX boxes (image, preset ID, name) and a working copy of the
// current chain's base image, for pasting a box, exchanging two boxes and importing a box into
// the FX chain being edited in the instrument. Paste and exchange are sequences of messages, each
// sent after the instrument acknowledged the one before; the key of each message sent (its six
// bytes after the header) lets the receive dispatcher find the next step.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>

class FXBoxObjClass {
public:
    using Int = int64_t;
    static constexpr std::size_t kKeySize = 6;

    FXBoxObjClass() { Constructor(); }
    void Constructor();

    // Starts a paste of entry 0 into box n: opens the FX transfer window, which asks for the
    // chain's base (its arrival runs Paste_Send_Box).
    void SendCopy(Int box);
    void ResetMOD(Int record);
    void SetMOD(Int record, const platform::ByteBuffer& bytes);
    // Target box of modulation record r of Base; -1 when its byte is above 127.
    Int GetBASEMODno(Int record) const;
    void SetBASEMODno(Int record, Int box);
    void SetNewFID(Int box, Int id);
    void Exchange(Int a, Int b);
    void Exchange_Send_Box_A();
    void Exchange_Send_Box_B();
    void Exchange_Send_Base();
    void Paste_Send_Box();
    void Paste_Send_Base();
    void SendBox(Int box);

    // True when an acknowledgement's six key bytes match a key.
    static bool Matches(const platform::ByteBuffer& key, const platform::ByteBuffer& ackKey);

    std::array<std::string, 2> NameX;
    std::array<Int, 2> FID{};
    std::array<platform::ByteBuffer, 2> DATAX;
    platform::ByteBuffer Base;
    bool HasBase = false;
    std::array<Int, 2> FromBX{};
    Int ToBX_A = 0;
    Int ToBX_B = 0;
    platform::ByteBuffer Err_Mess_A;
    platform::ByteBuffer Err_Mess_B;
    platform::ByteBuffer Err_Mess_Base;

private:
    void copyBase();
    // A box put into the position right after the chain's last box joins the chain: the base copy
    // counts it.
    void countBoxAfterTheLast(Int box);
    void clearRecordsOf(Int box);
    std::string basePayload() const;
    static platform::ByteBuffer lastKey();
    // The base copy's edits raise NilObjectException while there is none.
    void requireBase() const;
    static std::size_t offset(Int at);
    static std::size_t recordOffset(Int record);
    void checkReachesPresetId(Int box) const;
};
