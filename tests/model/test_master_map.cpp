// The master object's fields and parameter maps: each master parameter number reaches the
// bytes of its section image, on the main model and on the sibling models.
#include "model/MasterClass.h"

#include <gtest/gtest.h>

namespace {

// The values double as indices: changes() lists its buffers in this same order and reports the
// position as the image, so reordering one without the other makes the comparisons name the wrong
// section.
enum Image { M, E, F, MESS };

// Returns a reference, so pattern() writes into the object itself and not into a copy.
platform::ByteBuffer& image(MasterClass& m, Image i)
{
    switch (i) {
    case M: return m.DAT_M;
    case E: return m.DAT_E;
    case F: return m.DAT_F;
    default: return m.DAT_MESS;
    }
}

// Fills every image with a distinct pattern so a wrong offset shows.
void pattern(MasterClass& m)
{
    for (Image i : {M, E, F, MESS}) {
        platform::ByteBuffer& b = image(m, i);
        // Keeping seven bits leaves each byte in 0..127, and the factor 7 makes neighbours differ:
        // byte 3 is 21 in M and 24 in E, byte 4 is 28 in M. The sequence repeats every 128 bytes,
        // so two offsets exactly that far apart hold the same value.
        for (std::size_t k = 0; k < b.size(); ++k)
            b.setByte(k, static_cast<int>((k * 7 + 3 * i) & 0x7F));
    }
}

// Which image changed and at which offsets.
std::vector<std::pair<int, int>> changes(const MasterClass& before, const MasterClass& after)
{
    // Each pair is (image index, offset), in ascending order. The loop runs to the size of the
    // later image, so the earlier one must be at least as long; callers pass two states of one
    // object whose sections keep their size.
    std::vector<std::pair<int, int>> out;
    const platform::ByteBuffer* b[] = {&before.DAT_M, &before.DAT_E, &before.DAT_F, &before.DAT_MESS};
    const platform::ByteBuffer* a[] = {&after.DAT_M, &after.DAT_E, &after.DAT_F, &after.DAT_MESS};
    for (int i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < a[i]->size(); ++k)
            if (a[i]->byte(k) != b[i]->byte(k))
                out.push_back({i, static_cast<int>(k)});
    return out;
}

} // namespace

// Writing a value through the main map changes exactly the bytes the field lives in, and
// reading it back gives the value.
TEST(MasterMap, MainModelNumbersReachTheirBytes)
{
    // One row per parameter number. A two-byte field lists both offsets, high byte first: 300 in
    // number 12 becomes 1 at byte 15 and 44 at byte 16.
    struct Case {
        int number;
        Image image;
        std::vector<int> offsets; // bytes the write changes
        int value;                // written and read back
    };
    // Some rows reach the same byte through different numbers, such as 107 and 505 at byte 885 of
    // E, or 109 and 512 at byte 44 of M. A value must differ from the pattern in at least one of
    // its bytes, or the row fails as if nothing had been written: number 8 writes 9 where the
    // pattern has 70.
    const Case cases[] = {
        {4, M, {3, 4}, -100},      {6, M, {7, 8}, -5},        {8, M, {10}, 9},          {10, M, {14}, 6},
        {12, M, {15, 16}, 300},    {14, M, {18}, 11},         {43, M, {47}, 100},       {53, M, {57}, 99},
        {58, M, {62}, 98},         {59, M, {63}, 97},         {60, M, {64}, 96},        {70, M, {74}, 95},
        {103, E, {857}, 94},       {104, E, {890}, 93},       {105, M, {81}, 92},       {106, M, {79, 80}, 3},
        {107, E, {885}, 91},       {109, M, {44}, 90},        {110, M, {82}, 89},       {111, M, {78}, 88},
        {140, MESS, {15}, 87},     {141, E, {891}, 86},       {142, MESS, {59}, 85},    {143, M, {35, 36}, 2048},
        {144, MESS, {74}, 84},     {145, MESS, {39}, 83},     {146, MESS, {56}, 82},    {147, E, {892}, 81},
        {148, M, {24}, 80},        {149, M, {105}, 79},       {205, M, {12}, 7},        {206, M, {94, 95}, -1},
        {207, M, {96, 97}, 5},     {209, M, {86, 87}, 4},     {210, M, {88, 89}, -1},   {211, M, {104}, 78},
        {240, M, {102, 103}, 300}, {241, E, {901}, 77},       {242, M, {98, 99}, 7},    {243, M, {100, 101}, 8},
        {301, M, {53}, 76},        {340, M, {52}, 75},        {341, M, {28}, 74},       {342, M, {30}, 73},
        {343, E, {896}, 72},       {344, E, {888}, 71},       {345, M, {49}, 70},       {503, E, {889}, -96},
        {505, E, {885}, -87},      {506, MESS, {21}, 69},     {507, MESS, {75}, 68},    {508, F, {237}, 0},
        {509, F, {230, 231}, 8000}, {510, F, {246}, 1},       {512, M, {44}, 1},        {513, M, {85}, 1},
        // FX section numbers.
        {189, F, {189}, 66},       {191, F, {190, 191}, -251}, {217, F, {216, 217}, 200}, {231, F, {231}, 65},
        {237, F, {236, 237}, -3},  {279, F, {278, 279}, 100}, {282, F, {282}, 2},        {3100, F, {99}, 2},
        {3115, F, {129}, 1},       {3215, F, {161}, 2},       {3300, F, {34, 35}, -1},   {3315, F, {64, 65}, -1},
        {3415, F, {96, 97}, -1},   {3162, F, {162, 163}, 300}, {3164, F, {164, 165}, 8191}, {3175, F, {175}, 200},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps one write from hiding or causing a difference in the
        // next.
        MasterClass m;
        pattern(m);
        // Taken after the pattern and before the write, so the difference holds the effect of the
        // write alone.
        MasterClass before = m;
        m.write_Master(c.number, c.value);
        std::vector<std::pair<int, int>> want;
        for (int o : c.offsets)
            want.push_back({c.image, o});
        // The check runs one way: each changed byte must be listed, but a listed byte need not
        // have changed.
        auto got = changes(before, m);
        // A write may leave a byte that already held the new value unchanged.
        for (auto g : got)
            EXPECT_NE(std::find(want.begin(), want.end(), g), want.end())
                << "number " << c.number << " changed image " << g.first << " byte " << g.second;
        EXPECT_FALSE(got.empty()) << "number " << c.number;
        EXPECT_EQ(m.read_Master(c.number), c.value) << "number " << c.number;
    }
}

// Treats bytes 72 and 73 as one word, high byte first, in which several numbers own separate bits.
// A write to one number has to keep the bits of the others.
TEST(MasterMap, RoutingWordNumbersShareBytes72And73)
{
    MasterClass m;
    m.DAT_MESS.setByte(72, 2);
    m.DAT_MESS.setByte(73, 0);
    // The word is 0x0200 here, and number 511 is the bit worth 2 in byte 72.
    EXPECT_EQ(m.read_Master(511), 1);
    m.write_Master(500, 2);
    EXPECT_EQ(m.DAT_MESS.byte(72), 2);
    EXPECT_EQ(m.DAT_MESS.byte(73), 2);
    EXPECT_EQ(m.read_Master(511), 1);
    // The value 6 is shifted left by six, giving 0x180, and joins 0x0202 to make 0x0382: byte 72
    // becomes 3 and byte 73 becomes 130. The field therefore crosses the byte boundary, so a write
    // has to update both bytes.
    m.write_Master(504, 6);
    EXPECT_EQ(m.DAT_MESS.byte(72), 3);
    EXPECT_EQ(m.DAT_MESS.byte(73), 130);
    EXPECT_EQ(m.read_Master(504), 6);
    m.write_Master(501, 3);
    m.write_Master(502, 2);
    EXPECT_EQ(m.read_Master(500), 2);
    EXPECT_EQ(m.read_Master(501), 3);
    EXPECT_EQ(m.read_Master(502), 2);
    // Byte 72 also holds the top bit of 504, so clearing 511 must remove only its own bit;
    // clearing the whole byte would change the 6 read below.
    m.write_Master(511, 0);
    EXPECT_EQ(m.read_Master(511), 0);
    EXPECT_EQ(m.read_Master(504), 6);
}

TEST(MasterMap, NumbersOutsideTheMapReadZeroAndWriteNothing)
{
    // Some of these numbers do have a meaning on a sibling model, for instance 20 on each of them,
    // 112 on Lumo and 204 on Blm. The main map must not pick them up.
    for (int number : {999, 0, -1, 3016, 3116, 219, 112, 20, 204}) {
        MasterClass m;
        pattern(m);
        MasterClass before = m;
        EXPECT_EQ(m.read_Master(number), 0) << number;
        m.write_Master(number, 5);
        EXPECT_TRUE(changes(before, m).empty()) << number;
    }
    // The allocations are read-only; 80..90 are written but not read.
    MasterClass m;
    m.write_Master(3000, 5);
    EXPECT_EQ(m.DAT_F.byte(2), 0);
    // Number 80 stores into byte 30 of M, the byte that 342 reads, so the value is visible through
    // 342 while 80 itself reads zero.
    m.write_Master(80, 1);
    EXPECT_EQ(m.read_Master(80), 0);
    EXPECT_EQ(m.DAT_M.byte(30), 1);
    EXPECT_EQ(m.read_Master(342), 1);
}

// Tempo is one word in hundredths, high byte first. Number 400 is the word divided by 100 and 401
// the remainder, so writing either part has to rebuild the word from the other: 95 with a kept 50
// gives 9550.
TEST(MasterMap, TempoNumbersKeepEachOther)
{
    MasterClass m;
    m.DAT_M.setByte(25, 47);
    m.DAT_M.setByte(26, 18); // 12050: 120.50 bpm
    EXPECT_EQ(m.read_Master(400), 120);
    EXPECT_EQ(m.read_Master(401), 50);
    m.write_Master(400, 95);
    EXPECT_EQ(m.read_Master(400), 95);
    EXPECT_EQ(m.read_Master(401), 50);
    // 90 with the kept fraction 50 gives 9050, which is 35 * 256 + 90.
    m.w_MASTER_TEMPO_bpm(90);
    EXPECT_EQ(m.DAT_M.byte(25), 35);
    EXPECT_EQ(m.DAT_M.byte(26), 90);
    // 90 with the fraction 5 gives 9005, which is 35 * 256 + 45, so only the low byte moves.
    m.w_MASTER_TEMPO_fraction(5);
    EXPECT_EQ(m.DAT_M.byte(25), 35);
    EXPECT_EQ(m.DAT_M.byte(26), 45);
}

// Goes through the named accessors to pin encodings that a plain round trip would not reveal:
// signs, lookup lists, flags and values that are not in a list.
TEST(MasterFields, EncodingsReadAsStored)
{
    MasterClass m;
    m.w_MASTER_MAIN_1_tune(-1);
    EXPECT_EQ(m.DAT_M.byte(3), 255);
    EXPECT_EQ(m.DAT_M.byte(4), 255);
    m.DAT_M.setByte(3, 0);
    m.DAT_M.setByte(4, 200);
    EXPECT_EQ(m.r_MASTER_MAIN_1_tune(), 200);

    // The setter takes a list position and stores that entry's value, here 120 for position 3. A
    // position outside the list, such as 9, reads back as 0, and so does a stored byte that
    // matches no entry, such as 45.
    m.w_MASTER_POWER_PowerOfftime(3);
    EXPECT_EQ(m.DAT_M.byte(80), 120);
    m.w_MASTER_POWER_PowerOfftime(9);
    EXPECT_EQ(m.r_MASTER_POWER_PowerOfftime(), 0);
    m.DAT_M.setByte(80, 45);
    EXPECT_EQ(m.r_MASTER_POWER_PowerOfftime(), 0);

    // Position 5 is stored as 2000, which is 7 * 256 + 208, while a small word such as 65 reads as
    // itself.
    m.w_MASTER_MAIN_2_SW1A(5);
    EXPECT_EQ(m.DAT_M.byte(94), 7);
    EXPECT_EQ(m.DAT_M.byte(95), 208);
    m.DAT_M.setByte(94, 0);
    m.DAT_M.setByte(95, 65);
    EXPECT_EQ(m.r_MASTER_MAIN_2_SW1A(), 65);
    m.w_MASTER_MAIN_2_Vor_SW1B(9);
    EXPECT_EQ(m.r_MASTER_MAIN_2_Vor_SW1B(), 0);

    m.w_MASTER_MAIN_2_p209(5);
    EXPECT_EQ(m.DAT_M.byte(87), 147);
    EXPECT_EQ(m.r_MASTER_MAIN_2_p209(), 7);
    m.DAT_M.setByte(86, 0);
    m.DAT_M.setByte(87, 2);
    m.DAT_M.setByte(88, 0);
    m.DAT_M.setByte(89, 2);
    // The same two bytes, 0 and 2, read as 2 in one field and as 0 in the other, so the two
    // getters can't share one translation.
    EXPECT_EQ(m.r_MASTER_MAIN_2_p209(), 2);
    EXPECT_EQ(m.r_MASTER_MAIN_2_p210(), 0);

    // A negative level is kept as the value plus 256, so -96 becomes 160. The user type getter
    // reads the same byte without a sign and returns 160.
    m.w_MASTER_AUDIO_USB_Input_Level(-96);
    EXPECT_EQ(m.DAT_E.byte(889), 160);
    EXPECT_EQ(m.r_MASTER_EDIT_UserType(), 160);
    m.DAT_E.setByte(885, 11);
    // The stored 11 reads as 11 - 256.
    EXPECT_EQ(m.r_MASTER_AUDIO_Analog_In_Level(), -245);

    m.w_MASTER_AUDIO_Out_Pair_B_Mode(5);
    EXPECT_EQ(m.DAT_M.byte(44), 1);
    // Two getters share byte 44: the audio one reduces any of the tested nonzero values to 1, the
    // other returns the raw 7.
    m.DAT_M.setByte(44, 7);
    EXPECT_EQ(m.r_MASTER_AUDIO_Out_Pair_B_Mode(), 1);
    EXPECT_EQ(m.r_MASTER_MAIN_1_OutpairBmode(), 7);
    m.DAT_M.setByte(85, 7);
    EXPECT_EQ(m.r_MASTER_AUDIO_Audio_Out_SM(), 1);
    m.w_MASTER_AUDIO_Audio_Out_SM(0);
    EXPECT_EQ(m.DAT_M.byte(85), 0);

    // Read as a plain signed word these bytes would be -256; the getter returns -1 instead.
    m.DAT_M.setByte(102, 255);
    m.DAT_M.setByte(103, 0);
    EXPECT_EQ(m.r_MASTER_MAIN_2_PressureOverride(), -1);

    // These values span -256 to 255, more than one byte can tell apart, so the sign has to be
    // stored separately from the low eight bits.
    for (int v : {-1, -256, 255}) {
        m.w_MASTER_Bvs_AU_Level(v);
        EXPECT_EQ(m.r_MASTER_Bvs_AU_Level(), v);
    }
    EXPECT_EQ(m.r_MASTER_EDIT_Contrast(), 32);
}

TEST(MasterFX, ReadsAndWritesByNumber)
{
    MasterClass m;
    // With byte 2 at zero the 9 in byte 18 has no effect. Once byte 2 is set, 1 and 2 together
    // read as 3.
    m.DAT_F.setByte(2, 0);
    m.DAT_F.setByte(18, 9);
    EXPECT_EQ(m.r_MASTER_FX(3000), 0);
    m.DAT_F.setByte(2, 1);
    m.DAT_F.setByte(18, 2);
    EXPECT_EQ(m.r_MASTER_FX(3000), 3);
    // The high byte decides: 127 still lets the low byte through, while 128 is the first value
    // that reads as -1.
    m.DAT_F.setByte(34, 127);
    m.DAT_F.setByte(35, 5);
    EXPECT_EQ(m.r_MASTER_FX(3300), 5);
    m.DAT_F.setByte(34, 128);
    EXPECT_EQ(m.r_MASTER_FX(3300), -1);
    // For this number a high byte of 1 marks a negative value, 5 - 256, and not 261.
    m.DAT_F.setByte(190, 1);
    m.DAT_F.setByte(191, 5);
    EXPECT_EQ(m.r_MASTER_FX(191), -251);
    // Only the low eight bits of a negative value survive here: -5 is stored as 0 and 251 and
    // reads back as 251.
    m.w_MASTER_FX(3164, -5);
    EXPECT_EQ(m.DAT_F.byte(164), 0);
    EXPECT_EQ(m.DAT_F.byte(165), 251);
    EXPECT_EQ(m.r_MASTER_FX(3164), 251);
    EXPECT_EQ(m.read_Master(3162), m.r_MASTER_FX(3162));
}

TEST(MasterSiblings, MapsDifferWhereTheModelsDo)
{
    MasterClass m;
    pattern(m);
    using R = MasterClass::Int (MasterClass::*)(MasterClass::Int) const;
    // Pointers to the const read maps, so one loop can put the same question to all five siblings.
    const R siblings[] = {&MasterClass::read_Master_Bvs, &MasterClass::read_Master_Blm, &MasterClass::read_Master_Lumo,
                          &MasterClass::read_Master_Hesta, &MasterClass::read_Master_Mor};
    // Shared numbers read like the main model.
    for (int n : {4, 6, 8, 10, 12, 14, 43, 53, 58, 59, 60, 70, 104, 105, 106, 107, 109, 110, 111, 206, 207, 209, 210,
                  211, 301, 400, 401, 189, 191, 237, 279, 282, 3000, 3115, 3215, 3315, 3415, 3162, 3175})
        for (R r : siblings)
            EXPECT_EQ((m.*r)(n), m.read_Master_Vor(n)) << n;
    // Numbers on which the five siblings agree with each other but need not agree with the main
    // map; the main map's answers for 20, 205 and 241 follow the loop.
    for (R r : siblings) {
        EXPECT_EQ((m.*r)(3116), 0);
        EXPECT_EQ((m.*r)(20), m.r_MASTER_MAIN_2_DrumRemap());
        EXPECT_EQ((m.*r)(24), m.r_MASTER_MAIN_1_ClockSource());
        EXPECT_EQ((m.*r)(205), m.r_MASTER_EDIT_UserType());
        EXPECT_EQ((m.*r)(208), m.r_MASTER_MAIN_2_p208());
        EXPECT_EQ((m.*r)(241), m.r_MASTER_FX(241));
        EXPECT_EQ((m.*r)(243), m.r_MASTER_FX(243));
        for (int n : {140, 149, 240, 242, 340, 345, 500, 513, 84})
            EXPECT_EQ((m.*r)(n), 0) << n;
    }
    EXPECT_EQ(m.read_Master_Vor(20), 0);
    EXPECT_EQ(m.read_Master_Vor(205), m.r_MASTER_MAIN_2_PadVelocityMap());
    EXPECT_EQ(m.read_Master_Vor(241), m.r_MASTER_MAIN_2_KeyVelocityMap());
    EXPECT_EQ(m.read_Master_Lumo(103), 32);
    EXPECT_EQ(m.read_Master_Bvs(103), m.r_MASTER_EDIT_Display());
    EXPECT_EQ(m.read_Master_Lumo(112), m.r_MASTER_POWER_ShowParameter());
    EXPECT_EQ(m.read_Master_Bvs(112), 0);
    EXPECT_EQ(m.read_Master_Bvs(32), m.r_MASTER_Bvs_DefaultSong());
    EXPECT_EQ(m.read_Master_Blm(32), 0);
    EXPECT_EQ(m.read_Master_Blm(204), m.r_MASTER_MAIN_2_PedalNoise());
    EXPECT_EQ(m.read_Master_Bvs(204), 0);
    for (int n = 80; n <= 90; ++n) {
        // The loop over all siblings above has already checked 84.
        if (n != 84) {
            EXPECT_EQ(m.read_Master_Blm(n), 0) << n;
        }
    }
    EXPECT_EQ(m.read_Master_Bvs(87), m.r_MASTER_Bvs_AU_Level());

    MasterClass before = m;
    // Neither call changes a byte, although number 4 does store when written through the main map.
    m.write_Master_Lumo(82, 2);
    m.write_Master_Bvs(4, 9);
    EXPECT_TRUE(changes(before, m).empty());
    // The general read must be the main model's map for each number in a range that extends past
    // the highest mapped number tested here, 3415. ASSERT stops at the first mismatch and so
    // avoids thousands of failures.
    for (int n = -2; n < 3500; ++n)
        ASSERT_EQ(m.read_Master(n), m.read_Master_Vor(n));
}

TEST(MasterFields, ShortImagesStayInside)
{
    MasterClass m;
    // The sizes cut through fields on purpose. M keeps number 4 at bytes 3 and 4 but loses number
    // 12; F keeps byte 2 of number 3000 but not byte 18; MESS ends between the two bytes of the
    // routing word.
    m.DAT_M = platform::ByteBuffer(10);
    m.DAT_E = platform::ByteBuffer();
    m.DAT_F = platform::ByteBuffer(3);
    m.DAT_MESS = platform::ByteBuffer(73);
    for (int n = -2; n < 3500; ++n) {
        m.write_Master(n, 77);
        (void)m.read_Master(n);
        // Here n is an offset into F rather than a parameter number, so negative offsets and
        // offsets far past the end are tried too.
        m.UpdFX(n, 5);
    }
    // Unchanged sizes show that a write past the end neither grows nor replaces a buffer.
    EXPECT_EQ(m.DAT_M.size(), 10u);
    EXPECT_EQ(m.DAT_E.size(), 0u);
    EXPECT_EQ(m.DAT_F.size(), 3u);
    EXPECT_EQ(m.read_Master(4), 77);  // inside the short image
    EXPECT_EQ(m.read_Master(12), 0); // beyond it
}

// The two operations that do nothing leave every section as it was.
TEST(MasterMap, TheOperationsThatDoNothingChangeNothing)
{
    MasterClass m;
    pattern(m);
    const MasterClass before = m;
    m.Untitled1();
    m.e_XmitVelocityMap(1);
    EXPECT_TRUE(changes(before, m).empty());
    // changes() compares only the four images, so this setting gets a check of its own.
    EXPECT_EQ(m.r_MASTER_MIDI_Vor_XmitVelocityMap(), before.r_MASTER_MIDI_Vor_XmitVelocityMap());
}
