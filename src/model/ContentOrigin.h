#pragma once
// Where an edit object's content came from, the one rule every edit object follows (the channels'
// program buffers with their layers, FM, organ, arpeggiator, pads and sequencer, the edit multi
// with its zones, the FX chain being edited, the global settings):
//   - read: the instrument gave it whole, and no cut or refused read has replaced it since;
//   - made: the musician made it whole (a stored program chosen, a paste, a file loaded) or
//     changed what the instrument gave;
//   - not known: never read (what the editor held at its start), or a read cut short.
// Only known content (read or made) goes whole to the instrument. An edit of content not known
// keeps it not known: it goes as its own parameter message, or once the content has been read,
// and never carries the rest the editor invented. A window that shows content not known says so
// in one line (line()).
#include <bitset>
#include <string>

class ContentOrigin {
public:
    enum class Source { NotKnown, Read, Made };

    Source source() const { return source_; }
    // Read or made: it may go whole.
    bool known() const { return source_ != Source::NotKnown; }
    // True once a read of it began and stopped before it was whole.
    bool cutShort() const { return awaited_.any(); }

    // The instrument gave it whole.
    void read()
    {
        source_ = Source::Read;
        awaited_.reset();
    }
    // The musician made it whole.
    void made()
    {
        source_ = Source::Made;
        awaited_.reset();
    }
    // An edit of it: known content is the musician's from now on, content not known stays so.
    void edited()
    {
        if (source_ == Source::Read)
            source_ = Source::Made;
    }
    // The instrument began to give it in parts (parts numbered 0-63): not known until each has
    // come (partRead); no part awaited is read at once.
    void readBegun(int parts);
    void partRead(int part);
    // Back to not known (the start, or a read stopped whose parts were already taken in).
    void forget()
    {
        source_ = Source::NotKnown;
        awaited_.reset();
    }

    // The line a window shows over content not known ("" when it is known). what: "channel 1's
    // program"; plural: what names several ("the global settings").
    std::string line(const std::string& what, bool plural = false) const;

private:
    Source source_ = Source::NotKnown;
    std::bitset<64> awaited_;
};
