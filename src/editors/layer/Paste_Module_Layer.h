#pragma once
// Putting layer images into a channel's program and into the instrument: replace one layer,
// append one, have the instrument remove one, a fresh default layer, and removing a layer in the
// editor's own copy with the references of the other layers renumbered.
//
// A layer image from outside (the clipboard, a file, the import window) is checked before
// anything is stored or sent: it must be a whole 318-byte image whose layer references are
// layer numbers or "none"; anything else is refused with a message and nothing is sent.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

class MtnProgClass;

namespace Paste_Module_Layer {

using Int = int64_t;

// Why the image cannot be a layer, or empty when it can.
std::string LayerImageProblem(const std::string& image);

// Replaces layer `layer` (0-based, an existing layer) of the channel's program with the image
// and sends it as an edit-buffer layer dump (mode); the layer's tile is redrawn. An image under
// 50 bytes (an empty clipboard) does nothing, silently; a malformed one, or a layer the program does not have, is refused with a
// message. True when the layer was sent.
bool Paste_Layer_Fun_One(Int channel, Int layer, Int mode, const std::string& image);

// Appends the image as a new last layer: the common block with the raised count, the layer,
// the common block again; then the channel's program is received back to confirm the
// instrument holds the new layer, and the layer import window opens on it. With 32 layers:
// "Cannot insert more layers!". A malformed image is refused before anything changes. True when
// the layer was appended.
bool Insert_Layer(Int channel, const std::string& image);

// Has the instrument delete the layer (the delete command), then the editor takes the program
// back from the instrument. A program's only layer is not removed: "Layer N cannot be removed!".
void Remove_Layer(Int channel, Int layer);

// The first layer of a fresh program (a copy of stored program 2047, or the built-in initial
// program when 2047 holds none).
platform::ByteBuffer Initial_Layer();

// Removes layer `layer` from the program in the editor and sends the whole program to the
// channel's edit buffer: Alg Alt Input and Use FX From Layer references of the other layers are
// renumbered (a reference to the removed layer becomes "none", and a layer that used its FX
// takes its FX settings as its own), later layers and their FM data move down one place. An
// organ program is left alone; a layer beyond the last, or a program's only layer, is refused
// with a message. True when the layer was removed.
bool DeleteLayer(MtnProgClass& program, Int channel, Int layer);

// Installs these as the layer menus' commands (add, remove, duplicate, initialise, insert) and
// the named opener of the import window; run once at start-up.
void install();

} // namespace Paste_Module_Layer
