/*
 * Tracks a read that arrives in parts as a set of awaited part numbers, and words the notice for
 * content not known.
 */
#include "model/ContentOrigin.h"

void ContentOrigin::readBegun(int parts)
{
    source_ = Source::NotKnown;
    awaited_.reset();
    // A count above 64 is cut to the set's size, so later parts are not awaited.
    for (int p = 0; p < parts && p < int(awaited_.size()); ++p)
        awaited_.set(std::size_t(p));
    if (awaited_.none())
        source_ = Source::Read;
}

void ContentOrigin::partRead(int part)
{
    // A repeated or late part stops here, so it cannot turn content since made or forgotten into
    // read.
    if (part < 0 || part >= int(awaited_.size()) || !awaited_.test(std::size_t(part)))
        return;
    awaited_.reset(std::size_t(part));
    if (awaited_.none())
        source_ = Source::Read;
}

std::string ContentOrigin::line(const std::string& what, bool plural) const
{
    if (known())
        return {};
    const std::string shown = plural ? " are shown as the editor holds them" : " is shown as the editor holds it";
    if (cutShort())
        return "Read cut short: " + what + shown + (plural ? ", not as the instrument holds them." : ", not as the instrument holds it.");
    return "Not read from the instrument: " + what + shown + ".";
}
