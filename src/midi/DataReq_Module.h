#pragma once
// Requests answered by the editor itself while it works off line: the request is built as for
// the instrument but handed to the off-line responder, which answers none of them; and the
// zone strip drawn from a setup edit object without asking the instrument.
#include <cstdint>
#include <string>

class MultiClass;

namespace DataReq_Module {
using Int = int64_t;
// The dump request of these fields, handed to Off_Line_Module::Get_OFFLINE; nothing is sent.
void Data_Request(Int id, Int type, Int slot, Int part, Int sub);
// The program-common request (type 2, slot 32 for a stored program, else the channel).
void GDT_PROGRAM_COMM(Int id, Int channel);
} // namespace DataReq_Module

namespace Off_Line_Module {
using Int = int64_t;
// Takes a request in the instrument's place; it answers nothing and changes nothing.
void Get_OFFLINE(bool flag, const std::string& message);
// The last request it took (for the developer's view of off-line traffic).
const std::string& LastRequest();
// Lays out the main window's zone strip for the setup's zones (at most 16) and fills each.
void SetV_SetupSum(MultiClass& setup);
} // namespace Off_Line_Module
