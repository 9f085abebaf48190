#include "midi/IOClass.h"

void IOClass::Receive(platform::ByteBuffer& buffer) { ++received_; }
