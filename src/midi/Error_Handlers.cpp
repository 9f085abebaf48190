/*
 * Drives an FX box exchange or paste forward one reply at a time. In an exchange the answer to A
 * sends box B, the answer to B sends the base, and the answer to the base requests both boxes. No
 * step counter is kept: the keys in the shared records decide, and a reply matching none of them
 * changes nothing.
 */
#include "midi/Error_Handlers.h"

#include "midi/FXTransferView.h"
#include "model/FX_menu_Module.h"
#include "platform/Exceptions.h"

namespace Error_Handlers {

namespace {
FXBoxObjClass& record(std::unique_ptr<FXBoxObjClass>& r)
{
    if (!r)
        throw platform::NilObjectException("no FX box record");
    return *r;
}
} // namespace

bool CompareERR(const platform::ByteBuffer& reply, const platform::ByteBuffer& key)
{
    // The reply's fields are read as far as they agree: a reply that ends before the kept header
    // does fails (out of bounds) there.
    if (key.empty())
        return false;
    // Key byte 0 meets reply byte 4, past the buffer's four leading zeros, so a six-byte key
    // covers reply bytes 4 to 9 and leaves the mode at 10 uncompared.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (reply.byte(4 + i) != key.byte(i))
            return false;
    return true;
}

void Handle_Err_ExchangeFX(const platform::ByteBuffer& reply)
{
    FXBoxObjClass& move = record(FX_menu_Module::Exchange_FXBox);
    if (CompareERR(reply, move.Err_Mess_A)) {
        move.Exchange_Send_Box_B();
    } else if (CompareERR(reply, move.Err_Mess_B)) {
        move.Exchange_Send_Base();
    } else if (CompareERR(reply, move.Err_Mess_Base)) {
        if (FXTransferView* w = FXTransferView::current())
            w->ReceiveFX(FXTransferView::kRequestBoxes, move.ToBX_A, move.ToBX_B);
    }
}

void Handle_Err_Paste_BaseFX(const platform::ByteBuffer& reply)
{
    FXBoxObjClass& clip = record(FX_menu_Module::Copy_FXBox);
    if (!CompareERR(reply, clip.Err_Mess_A))
        return;
    if (FXTransferView* w = FXTransferView::current())
        w->SetFlagX(FXTransferView::kPasteBaseSent);
    // Runs even without a current window; only the flag depends on one.
    clip.Paste_Send_Base();
}

void Handle_Err_BoxPasted_FX(const platform::ByteBuffer& reply)
{
    FXBoxObjClass& clip = record(FX_menu_Module::Copy_FXBox);
    if (!CompareERR(reply, clip.Err_Mess_Base))
        return;
    if (FXTransferView* w = FXTransferView::current())
        w->ReceiveFX(FXTransferView::kReceiveChain, 0, 0);
}

} // namespace Error_Handlers
