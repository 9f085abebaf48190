#pragma once
// Algorithm templates: a ready-made algorithm for each of the eight block groupings (1111, 211,
// 121, 31, 112, 22, 13, 4), in two variants: N when the output stage takes one input, S when it
// takes two. Files "algtempN0.mag" ... "algtempS7.mag" of the bundle's resources, each
//   "Alg**Data>" + four-digit number + 29 bytes (the 24-byte image 7-bit packed, then F7)
//   + "<Alg**Data" (anything after it is not read).
// A template is checked before anything is stored or sent: it must be there, unpack to a whole
// image of its own grouping and variant; otherwise the user is told and nothing changes.
#include <cstdint>
#include <functional>
#include <string>

namespace AlgTemplates {

using Int = int64_t;

// "algtempN3.mag" for grouping 3, one input.
std::string fileName(Int grouping, bool twoInputs);

// The grouping number of a 24-byte image: joined flags of bytes 1-3 (value 2 and up joins).
Int groupingOf(const std::string& image);

struct Template {
    std::string data;  // 29 bytes, packed, ending in F7; empty when refused
    std::string error; // why it was refused; empty when good
    bool ok() const { return error.empty(); }
};

// Reads and checks the template of a grouping and variant.
Template read(Int grouping, bool twoInputs);

// What a release on a grouping button sends (tests replace it; by default the algorithm dump of
// the current layer, applied locally).
using Sender = std::function<void(Int channel, Int layer, const std::string& data, Int mode, bool apply)>;
void setSender(Sender sender);

// The release of grouping button `grouping` at x, y inside a button of width x height (the
// right and bottom edges count as inside). Picks N or S by the current algorithm's output stage
// and sends the template to the current channel's layer. False when nothing was sent: outside
// the button, or the template missing or damaged (then the user is told why). Without an
// algorithm model to tell N from S it raises NilObjectException and sends nothing.
bool AlgB_MouseUp(Int grouping, Int x, Int y, Int width, Int height);

} // namespace AlgTemplates
