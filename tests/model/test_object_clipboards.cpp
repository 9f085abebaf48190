// One clipboard per kind of stored object: a copy owns its image (later changes of the stored
// object do not reach it), kinds never share a clipboard, and kinds without one are refused.
#include "model/MtnClass.h"
#include "model/ObjectClipboards.h"

#include <gtest/gtest.h>

namespace {

platform::ByteBuffer image(const std::string& name, int fill)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer b = platform::ByteBuffer::fromString(n);
    for (int i = 0; i < 40; ++i)
        b.append(static_cast<uint8_t>(fill));
    return b;
}

class Clipboards : public ::testing::Test {
protected:
    void TearDown() override { ObjectClipboards::clearAll(); }
};

} // namespace

TEST_F(Clipboards, ACopyOwnsItsImageAndEachKindHasItsOwn)
{
    ObjPatShiftClass shift;
    shift.CopyFrom(image("Shift A", 1));
    ObjectClipboards::copy(ObjPatShiftClass::kKind.typeCode, shift);
    shift.CopyFrom(image("Shift B", 2)); // the stored object changes after the copy
    const StoredObject* held = ObjectClipboards::held(ObjPatShiftClass::kKind.typeCode);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Name(), "Shift A");
    EXPECT_EQ(held->DATA, image("Shift A", 1));
    EXPECT_NE(dynamic_cast<const ObjPatShiftClass*>(held), nullptr);
    // A shift pattern is never offered to the velocity patterns, nor to anything else.
    EXPECT_EQ(ObjectClipboards::held(ObjPatVelClass::kKind.typeCode), nullptr);
    for (int64_t type : {103, 112, 133, 151, 155, 156, 158, 164, 168, 174})
        EXPECT_TRUE(ObjectClipboards::hasClipboard(type)) << type;
    // A kind without a clipboard (programs have their own) takes nothing.
    EXPECT_FALSE(ObjectClipboards::hasClipboard(ObjProgramClass::kKind.typeCode));
    ObjProgramClass program;
    program.CopyFrom(image("Prog", 3));
    ObjectClipboards::copy(ObjProgramClass::kKind.typeCode, program);
    EXPECT_EQ(ObjectClipboards::held(ObjProgramClass::kKind.typeCode), nullptr);
    // Copies made from the clipboard are independent of it and of each other.
    auto a = ObjectClipboards::makeCopy(ObjPatShiftClass::kKind.typeCode, *held);
    auto b = ObjectClipboards::makeCopy(ObjPatShiftClass::kKind.typeCode, *held);
    a->CopyFrom(image("Changed", 9));
    EXPECT_EQ(b->DATA, image("Shift A", 1));
    EXPECT_EQ(held->DATA, image("Shift A", 1));
    ObjectClipboards::clear(ObjPatShiftClass::kKind.typeCode);
    EXPECT_EQ(ObjectClipboards::held(ObjPatShiftClass::kKind.typeCode), nullptr);
}
