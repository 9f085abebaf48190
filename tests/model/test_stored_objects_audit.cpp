// The smaller stored objects (patterns, arpeggiator and CC-sequencer presets, algorithms) written
// to the simulated instrument by object transfer and read back into an empty store: the image
// comes back exactly, through the bytes the instrument sees.
#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "midi/IOClass.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "support/ReceiveTestBench.h"

#include <QApplication>

using platform::ByteBuffer;

namespace {

// The name is cut or zero-padded to exactly 20 bytes, then the body follows. The i / 253 term
// keeps the body from repeating every 256 bytes (bytes 0 and 256 differ by one), so a chunk put in
// the wrong place changes the image.
ByteBuffer image(const std::string& name, std::size_t body, int seed)
{
    std::string text = name;
    text.resize(20, '\0');
    for (std::size_t i = 0; i < body; ++i)
        text.push_back(char((i * 11 + seed * 5 + i / 253) % 256));
    return ByteBuffer::fromString(text);
}

// An image of 20 bytes or fewer has no body and gives an empty buffer.
ByteBuffer bodyOf(const ByteBuffer& b) { return b.size() > 20 ? b.mid(20, b.size() - 20) : ByteBuffer(); }

class StoredObjectsAudit : public testsupport::TransferTestBench {
protected:
    void SetUp() override
    {
        // The bench is set up first. The two chunk sizes differ, and the bodies below lie under
        // both (90), between them (230) and above both (300 and more).
        TransferTestBench::SetUp();
        ObjectModule::Chunk_Size_IN = 256;
        ObjectModule::Chunk_Size_OUT = 200;
    }
};

TEST_F(StoredObjectsAudit, SmallerObjectsGoToTheInstrumentAndComeBackExactly)
{
    struct Case {
        int typeCode;
        int receiveKind;
        ByteBuffer data;
    };
    // The algorithm's image is made with an empty name that is then cut off, leaving 24 bytes
    // without a name field.
    const Case cases[] = {
        {103, 503, image("Interval", 230, 1)}, {163, 504, image("Shift", 450, 2)},
        {164, 505, image("Velocity", 90, 3)},  {168, 5045, image("Arp", 300, 4)},
        {174, 6551, image("Sequence", 520, 5)}, {149, 500, bodyOf(image("", 24, 6))},
    };
    const int id = 4321;
    for (const Case& c : cases) {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        StoredObject& written = Declaration_Module::MtnOBJ->ObjectOf(c.typeCode, id);
        written.CopyFrom(c.data);
        written.SendMe(id);
        QApplication::processEvents();
        const auto sent = sim->transferObjects.find({c.typeCode, id});
        ASSERT_NE(sent, sim->transferObjects.end()) << c.typeCode;
        // Algorithms travel whole (they have no name field); the others without their name.
        EXPECT_EQ(sent->second.data, c.typeCode == 149 ? c.data : bodyOf(c.data)) << c.typeCode;

        // A fresh store makes the read-back prove something: the old one still holds the written
        // image. The reference "written" came from that old store and must not be used from here
        // on.
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        M_BAR_PN::instance().ShowRecR(c.receiveKind, -1, 0, 0, id);
        QApplication::processEvents();
        const StoredObject& read = Declaration_Module::MtnOBJ->ObjectOf(c.typeCode, id);
        if (c.typeCode == 149) {
            EXPECT_EQ(read.DATA, c.data);
        } else {
            EXPECT_EQ(bodyOf(read.DATA), bodyOf(c.data)) << c.typeCode;
            // Padding differs between the two sides, so trailing spaces and zeros are dropped
            // before comparing. The set is built with length 2 because its second character is a
            // zero, which would otherwise end the literal.
            const std::string name = read.Name();
            EXPECT_EQ(name.substr(0, name.find_last_not_of(std::string(" \0", 2)) + 1),
                      c.data.stringValue(0, c.data.toString().find('\0')))
                << c.typeCode;
        }
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

} // namespace
