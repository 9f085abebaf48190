// The developer monitors' texts: message hexadecimal, the receive and transmit describers, the
// channel-message text, the parameter line, byte-list rows, image lines and the byte search.
#include "midi/MonitorTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MonitorTexts;

namespace {

// A message of the given length: F0, four header bytes, then type, id, id, slot, part, sub, mode.
std::string message(std::size_t length, int type, int slot, int part, int sub, int mode)
{
    // Starts zero-filled, so the bytes between the twelve fields and the end stay 0. Type lands at
    // index 5, slot at 8, part at 9, sub at 10 and mode at 11.
    std::string m(length, '\0');
    const int fields[] = {0xF0, 0x3E, 0x0E, 0x00, 0x00, type, 0, 1, slot, part, sub, mode};
    // Stops at the shorter of message and table: a length of 11 loses the mode byte, and a length
    // of 0 writes nothing.
    for (std::size_t i = 0; i < length && i < 12; ++i)
        m[i] = char(fields[i]);
    // The closing F7 goes in only from 13 bytes on. At exactly 12 the last byte is the mode, which
    // F7 would overwrite.
    if (length > 12)
        m[length - 1] = char(0xF7);
    return m;
}

} // namespace

TEST(MonitorTexts, ReceiveDescriptionsByTypeSlotPartAndMode)
{
    struct Case {
        std::string m;
        std::string expected;
    };
    // In these rows mode 0 reads as ERR, mode 1 as blanks, and modes 2 and 3 as ACK with the
    // number. Slot 0 reads as BUF and slot 32 as ROM. Type 13 is named for part 17 but left blank
    // for part 5.
    const Case cases[] = {
        // 13-byte replies: status and object type only.
        {message(13, 0x5A, 0, 0, 0, 0), "ERR    Obj       "},
        {message(13, 0x5A, 0, 0, 0, 1), "    Obj       "},
        {message(13, 0x5B, 0, 0, 0, 3), "ACK:  3    ObjDep       "},
        // Program parts.
        {message(20, 2, 0, 0, 0, 1), "    Prg   BUF Comm   "},
        {message(20, 2, 32, 1, 0, 1), "    Prg   ROM Layr   "},
        // Algorithm: channel and layer in place of the slot word.
        {message(20, 5, 3, 0, 2, 1), "    Alg   Ch:3  Lr:2  "},
        {message(20, 11, 0, 2, 5, 1), "    Mlt   BUF Zone  no.5  "},
        {message(20, 13, 32, 17, 0, 1), "    FX Box   ROM    "},
        {message(20, 13, 0, 5, 0, 1), "       BUF    "},
        {message(20, 7, 0, 0, 0, 2), "ACK:  2       BUF    "},
        {message(15, 0x5A, 32, 0, 0, 1), "    Obj   ROM    "},
        // 12 bytes is described like a longer message; 11 bytes not at all.
        {message(12, 2, 0, 0, 0, 1), "    Prg   BUF Comm   "},
        {message(11, 2, 0, 0, 0, 1), ""},
        {std::string(), ""},
    };
    for (const Case& c : cases) {
        const std::string d = receiveDescription(c.m);
        // The empty message has no byte 5 to print, so a failure there is labelled -1.
        EXPECT_EQ(d, c.expected) << "type " << (c.m.size() > 5 ? int(uint8_t(c.m[5])) : -1);
    }
    // The counts the layout gives: 17, 14, 24, 21, 22, 26, 20, 14, 21, 17 characters.
    EXPECT_EQ(receiveDescription(message(13, 0x5A, 0, 0, 0, 0)).size(), 17u);
    EXPECT_EQ(receiveDescription(message(13, 0x5B, 0, 0, 0, 3)).size(), 24u);
    EXPECT_EQ(receiveDescription(message(20, 11, 0, 2, 5, 1)).size(), 26u);
    EXPECT_EQ(receiveDescription(message(20, 5, 3, 0, 2, 1)).size(), 22u);
}

TEST(MonitorTexts, TransmitDescriptionNamesOnlyTheObjectTransfer)
{
    // The receive describer adds ROM for this same message; the transmit text leaves the slot out.
    EXPECT_EQ(transmitDescription(message(15, 0x5A, 32, 0, 0, 1)), "    Obj       ");
    EXPECT_EQ(transmitDescription(message(15, 0x5B, 32, 0, 0, 1)), "    ObjDep       ");
    EXPECT_EQ(transmitDescription(message(20, 2, 32, 1, 0, 1)), std::string(11, ' '));
    EXPECT_EQ(transmitDescription(message(11, 0x5A, 0, 0, 0, 1)), "");
}

TEST(MonitorTexts, HexadecimalOfTheFirstThirtyBytes)
{
    // The length is passed because the literal holds a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(sysexHex(std::string("\x0A\xF0\x00\x7F", 4)), "0A F0 00 7F ");
    const std::string thirty(30, '\x11'), thirtyOne(31, '\x11');
    EXPECT_EQ(sysexHex(thirty).size(), 90u);
    EXPECT_EQ(sysexHex(thirtyOne).size(), 93u);
    // Size alone proves nothing here: 31 bytes written in full would also take 31 * 3 = 93
    // characters, the same as 30 bytes plus three dots.
    EXPECT_EQ(sysexHex(thirtyOne).substr(90), "...");
    EXPECT_EQ(sysexTag("REC", 31), "REC (31)");
    EXPECT_EQ(sysexHex(""), "");
}

TEST(MonitorTexts, ChannelParameterAndByteRows)
{
    EXPECT_EQ(channelText(0xB0, 7, 100), "B0 7 64");
    EXPECT_EQ(parameterLine({3, 2, 1, 0, 0, 96, 64, 0}),
              "DOM: 2 LAY: 1 SEG: 0 INS: 0 PAG: 96 Param Value Sent MSB: 40 LSB: 0");
    // The text before MSB is 53 characters long with these values. The first element changes from
    // 3 to 0 without showing in the line, and 10 prints as a single A, unpadded.
    EXPECT_EQ(parameterLine({0, 2, 1, 0, 0, 96, 127, 10}).substr(53), "MSB: 7F LSB: A");
    EXPECT_EQ(byteListRow(12, 240), "00012 =  240");
    EXPECT_EQ(byteListRow(123456, 0), "123456 =  0");
    EXPECT_EQ(hex(0), "0");
    EXPECT_EQ(hex(127), "7F");
    EXPECT_EQ(hex(-10), "-A");
}

TEST(MonitorTexts, ImageLinesComparisonAndSearch)
{
    std::string fifty(50, '\0'), three00(300, '\0');
    // The pattern repeats every 128 bytes, so the 50 bytes from 40 occur again at 168 and the
    // search must return the first place. 7F is followed by 00, so two 7F in a row are never
    // found.
    for (std::size_t i = 0; i < three00.size(); ++i)
        three00[i] = char(i & 0x7F);
    EXPECT_EQ(imageHexLine(fifty, 0).size(), 50u * 4);
    EXPECT_EQ(imageRawLine(fifty, 0).size(), 50u);
    EXPECT_EQ(imageHexLine(fifty, 60), "");
    EXPECT_EQ(imageRawLine(fifty, 60), "");
    // A full hexadecimal line covers 101 bytes at four characters each, one byte more than a full
    // raw line.
    EXPECT_EQ(imageHexLine(three00, 0).size(), 101u * 4);
    EXPECT_EQ(imageRawLine(three00, 0).size(), 100u);
    EXPECT_EQ(imageHexLine(three00, 16).substr(0, 4), "10  ");

    EXPECT_EQ(findBytes(three00, three00.substr(40, 50)), 40);
    EXPECT_EQ(findBytes(three00, three00.substr(0, 5)), 0);
    EXPECT_EQ(findBytes(three00, "\x7F\x7F"), -1);
    EXPECT_EQ(findBytes(three00, ""), -1);

    // Two images of different lengths: the bytes past the shorter one's end differ.
    std::string shorter = three00.substr(0, 250);
    shorter[12] = 'x';
    const auto d = differences(three00, shorter);
    // One changed byte at 12 plus the 50 positions 250 to 299 that only the longer image has.
    ASSERT_EQ(d.size(), 51u);
    EXPECT_EQ(d.front(), 12u);
    EXPECT_EQ(d[1], 250u);
    EXPECT_EQ(d.back(), 299u);
    EXPECT_TRUE(differences(shorter, shorter).empty());
}

TEST(MonitorTexts, TypedNumbersTruncateTowardZero)
{
    EXPECT_EQ(leadingInteger("12.9"), 12);
    EXPECT_EQ(leadingInteger("-3.7"), -3);
    EXPECT_EQ(leadingInteger("abc"), 0);
    EXPECT_EQ(leadingInteger(""), 0);
    EXPECT_EQ(leadingInteger("  300x"), 300);
    EXPECT_EQ(leadingInteger("05"), 5);
    // The value does not fit in 64 bits; only its sign is checked, not the number it ends up as.
    EXPECT_GT(leadingInteger("99999999999999999999999"), 0); // no overflow
}
