#pragma once
// The chunks of an arrangement file, walked one after another from the file's first byte.
//
// An arrangement file is a run of object chunks with nothing before, between or after them:
//   multi, program, FX chain:  outer opening tag, ID (four digits), inner opening tag, image,
//                              inner closing tag, outer closing tag, the same four digits
//   algorithm:                 "Alg**Data>", ID, image, "<Alg**Data", the same four digits
// Images are raw bytes. A chunk ends at the first inner closing tag that its own outer closing
// tag and digits follow, so an image that holds a bare closing tag still reads whole (an
// algorithm image of the usual 24 bytes is taken by its length). A program chunk without inner
// tags holds the sectioned form of the bank files.
//
// Input is checked before anything is taken from it: bytes that start no chunk, a chunk without
// its end, or an ID above 8191 refuse the whole text with the reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ArrangementChunks {

enum class Kind { Multi, Program, FXChain, Algorithm };

struct Chunk {
    Kind kind;
    int64_t id = 0;
    // The image (between the inner tags; an algorithm's body), or for a sectioned program the
    // whole chunk text from the outer opening tag on.
    std::string image;
    bool sectioned = false;
    // Bytes of the whole chunk.
    std::size_t length = 0;
};

struct Walk {
    std::vector<Chunk> chunks;
    std::string error; // empty when the whole text was read
};

// Reads every chunk of text; on a damaged text the chunks are dropped and error says why.
Walk walk(std::string_view text);

// The first chunk of that kind (and ID, when id is given); nullptr when there is none.
const Chunk* first(const std::vector<Chunk>& chunks, Kind kind, std::optional<int64_t> id = std::nullopt);

// The tags of a kind.
std::string_view outerOpen(Kind kind);
std::string_view outerClose(Kind kind);
std::string_view innerOpen(Kind kind);  // empty for algorithms
std::string_view innerClose(Kind kind); // empty for algorithms

// A kind's name in messages ("multi", "program", "FX chain", "algorithm").
const char* kindName(Kind kind);

} // namespace ArrangementChunks
