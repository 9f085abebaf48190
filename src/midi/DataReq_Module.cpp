/*
 * Dump requests are built as message text and kept in one shared string, each replacing the last,
 * while zone summaries go straight from a setup object to the views.
 */
#include "midi/DataReq_Module.h"

#include "midi/DumpReq_Module.h"
#include "model/MultiClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/EventLoop.h"

namespace DataReq_Module {

void Data_Request(Int id, Int type, Int slot, Int part, Int sub)
{
    Off_Line_Module::Get_OFFLINE(true, DumpReq_Module::requestMessage(id, type, slot, part, sub));
}

void GDT_PROGRAM_COMM(Int id, Int channel) { Data_Request(id, 2, id != 0 ? DumpReq_Module::kStoredSlot : channel, 0, 0); }

} // namespace DataReq_Module

namespace Off_Line_Module {

namespace {
std::string& last()
{
    static std::string text;
    return text;
}
} // namespace

void Get_OFFLINE(bool, const std::string& message) { last() = message; }

// The reference is to the shared string itself, so a caller's view of it changes with the next
// request; copy it to keep it.
const std::string& LastRequest() { return last(); }

void SetV_SetupSum(MultiClass& setup)
{
    using V = StoredObjectViews::Views;
    StoredObjectViews::views();
    // A count of 0 gives -1, so no tile is filled; 20 zones give 15.
    const Int lastZone = std::min<Int>(setup.read_ZONE_COUNT() - 1, 15);
    tellAll(&V::zoneStrip, lastZone);
    platform::LongLoop loop;
    for (Int z = 0; z <= lastZone; ++z) {
        tellAll(&V::zoneTile, z, setup.ZoneSumValues(z));
        if (loop.accepted())
            loop.yield();
    }
}

} // namespace Off_Line_Module
