#pragma once
// The acknowledgements of an FX box move (exchange) or paste: each answers the message the action
// sent last, found by its kept six-byte key, and starts the next send or fetches the chain again.
#include "platform/ByteBuffer.h"

namespace Error_Handlers {

// True when the reply (receive-buffer layout) answers the kept message: its type, ID, slot, part
// and sub equal the key's bytes. A missing (empty) key matches nothing.
bool CompareERR(const platform::ByteBuffer& reply, const platform::ByteBuffer& key);

void Handle_Err_ExchangeFX(const platform::ByteBuffer& reply);
void Handle_Err_Paste_BaseFX(const platform::ByteBuffer& reply);
void Handle_Err_BoxPasted_FX(const platform::ByteBuffer& reply);

} // namespace Error_Handlers
