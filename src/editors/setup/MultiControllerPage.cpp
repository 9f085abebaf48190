/*
 * Builds one page of controller rows from a static table of layouts and keeps those rows up to
 * date. A caller finds a layout by page code or by group number, and the constructor turns it into
 * group buttons and rows, or into four pad banks for the pads page. Group buttons lead to
 * showGroup, which switches rows by visibility or passes the choice on to ShowPad. The update
 * methods go to the banks when there are any and to the rows otherwise, hidden ones included,
 * since choosing a group does not refresh its rows.
 */
#include "editors/setup/MultiControllerPage.h"

#include "editors/setup/MultiPadBank.h"

#include "controls/Button_Class.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"


#include <array>

using Int = MultiControllerPage::Int;
using Kind = MultiControllerRow::Kind;
using RowLayout = MultiControllerPage::RowLayout;
using PageLayout = MultiControllerPage::PageLayout;

namespace {

// Continuous rows stand 54 high from top 30.
std::vector<RowLayout> continuousRows(std::initializer_list<std::pair<const char*, Int>> rows)
{
    std::vector<RowLayout> out;
    int top = 30;
    for (auto [caption, base] : rows) {
        out.push_back({caption, base, top, false, 0});
        // Three rows get the tops 30, 84 and 138.
        top += 54;
    }
    // Only the last row carries the closing line. The list must hold at least one row, because
    // back() on an empty vector is undefined.
    out.back().bottomLine = true;
    return out;
}

const std::vector<PageLayout>& layouts()
{
    // Built on the first call and constant afterwards, so the pointers layoutFor hands out stay
    // valid while the program runs.
    static const std::vector<PageLayout> all = [] {
        std::vector<PageLayout> s;
        // An entry gives the page code, the group number, the kind of row, whether the page is
        // tall, the span passed to a row's owns, the rows and the group buttons.
        s.push_back({1, 7, Kind::Continuous, false, 10,
                     continuousRows({{"Pitch Up", 0}, {"Pitch Down", 10}, {"Mod Wheel", 20}}), {}});
        s.push_back({2, 37, Kind::Continuous, true, 10,
                     continuousRows({{"Slider 1", 40},
                                     {"Slider 2", 50},
                                     {"Slider 3", 60},
                                     {"Slider 4", 70},
                                     {"Slider 5", 140},
                                     {"Slider 6", 150},
                                     {"Slider 7", 160},
                                     {"Slider 8", 170},
                                     {"Slider 9", 180}}),
                     {}});
        s.push_back({5, 441, Kind::Continuous, false, 10, continuousRows({{"CC Pedal 1 ", 80}, {"CC Pedal 2 ", 90}}), {}});
        s.push_back({21, 70, Kind::Continuous, false, 10, continuousRows({{"Pressure", 30}}), {}});
        std::vector<std::pair<const char*, Int>> knobs;
        static const char* kKnobNames[9] = {"Knob 1", "Knob 2", "Knob 3", "Knob 4", "Knob 5",
                                            "Knob 6", "Knob 7", "Knob 8", "Knob 9"};
        std::vector<RowLayout> knobRows;
        // The last knob, i = 8, gets base 270 and top 462 and carries the closing line.
        for (int i = 0; i < 9; ++i)
            knobRows.push_back({kKnobNames[i], 190 + 10 * i, 30 + 54 * i, i == 8, 0});
        s.push_back({22, 370, Kind::Continuous, true, 10, knobRows, {}});

        // The last number of a row is the index of the button that shows it. Tops start again at
        // 40 in each group, so the groups lie on top of one another and only one may be visible at
        // a time.
        s.push_back({3,
                     39,
                     Kind::Switch,
                     true,
                     50,
                     {{"Variation", 400, 40, true, 0},
                      {"Switch 1", 800, 40, false, 1},
                      {"Switch 2", 900, 130, false, 1},
                      {"Switch 3", 1000, 220, false, 1},
                      {"Switch 4", 1100, 310, false, 1},
                      {"Switch 5", 1200, 400, true, 1},
                      {"Switch 6", 1300, 40, false, 2},
                      {"Switch 7", 1400, 130, false, 2},
                      {"Switch 8", 1500, 220, false, 2},
                      {"Switch 9", 1600, 310, true, 2},
                      {"Arp Switch", 300, 40, false, 3},
                      {"Arp Latch", 200, 130, false, 3},
                      {"CC Sequencer", 100, 220, true, 3}},
                     {{"Variation", 40, 10, 80},
                      {"Switches 1-5", 125, 10, 80},
                      {"Switches 6-9", 210, 10, 80},
                      {"Arp / CC Seq.", 297, 10, 80}}});
        // With no buttons, all four rows belong to group 0 and show together. The bases do not
        // follow the order of the rows: 1b has 1700, between 500 and 600.
        s.push_back({4,
                     41,
                     Kind::Switch,
                     false,
                     50,
                     {{"SW. Pedal 1a ", 500, 30, false, 0},
                      {"SW. Pedal 1b ", 1700, 120, false, 0},
                      {"SW. Pedal 2a ", 600, 210, false, 0},
                      {"SW. Pedal 2b ", 700, 300, true, 0}},
                     {}});
        static const char* kKeyNames[12] = {"Key 1", "Key 2", "Key 3", "Key 4",  "Key 5",  "Key 6",
                                            "Key 7", "Key 8", "Key 9", "Key 10", "Key 11", "Key 12"};
        std::vector<RowLayout> keys;
        // Twelve keys fall into three groups of four. Key 6, i = 5, gets base 2300, top 130 and
        // group 1, and i = 3, 7 and 11 close their groups.
        for (int i = 0; i < 12; ++i)
            keys.push_back({kKeyNames[i], 1800 + 100 * i, 40 + 90 * (i % 4), i % 4 == 3, i / 4});
        s.push_back({20,
                     111,
                     Kind::Key,
                     true,
                     50,
                     keys,
                     {{"Keys 1 - 4 ", 34, 10, 80}, {"Keys 5 - 8", 120, 10, 80}, {"Keys 9 - 12", 206, 10, 80}}});
        // The pads' rows are their banks' (MultiPadBank), one bank per button.
        s.push_back({24,
                     45,
                     Kind::Switch,
                     true,
                     50,
                     {},
                     {{"Pads 1 - 4", 19, 8, 81},
                      {"Pads 5 - 8", 101, 8, 81},
                      {"Pads 9 - 12", 183, 8, 81},
                      {"Pads 13 - 16", 265, 8, 81}}});
        return s;
    }();
    return all;
}

// Both are page codes from the table in layouts(). Changing a code there means changing it here
// too, or the constructor builds no banks and the refresh skips its request.
constexpr Int kContinuousPedalPage = 5;
constexpr Int kPadsPage = 24;

} // namespace

const PageLayout* MultiControllerPage::layoutFor(Int code)
{
    for (const PageLayout& s : layouts())
        if (s.code == code)
            return &s;
    return nullptr;
}

Int MultiControllerPage::codeForGroup(Int group)
{
    for (const PageLayout& s : layouts())
        if (s.group == group)
            return s.code;
    // No page has a negative code, so -1 cannot be mistaken for a page, and layoutFor(-1) gives
    // nullptr.
    return -1;
}

MultiControllerPage::MultiControllerPage(const PageLayout& layout, QWidget* parent) : QWidget(parent), layout_(layout)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(860, layout.tall ? 670 : 420);
    // A button's position in the list is the group it shows, so the order of the buttons must
    // match the group numbers in the rows.
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const GroupButton& g = layout.buttons[i];
        auto* b = new Button_Class(this);
        b->Caption = g.caption;
        b->RC = b->GC = b->BC = 35;
        b->Style = 100;
        b->FontSize = 10;
        b->TextColor = QColor(0xDD, 0xDD, 0xDD);
        b->setGeometry(g.left, g.top, g.width, 20);
        b->setFocusPolicy(Qt::NoFocus);
        b->Click = [this, i] { showGroup(int(i)); };
        buttons_.push_back(b);
    }
    if (layout.code == kPadsPage) {
        // The pads stand in their four banks, each building its own four rows.
        for (int bank = 0; bank < 4; ++bank) {
            auto* b = new MultiPadBank(bank, this);
            b->Event_Open();
            banks_.push_back(b);
            // The banks' rows are also entered in rows_, four per bank in order, so row(6) is row
            // 2 of bank 1. This lets the per-key check in Update_Controls cover the pads as well.
            for (Int i = 0; i < 4; ++i)
                rows_.push_back(b->MLT_Switch(i));
        }
    }
    // Empty for the pads page. On the other pages rows_ keeps the order of layout.rows, and
    // showGroup depends on that when it pairs the two by index.
    for (const RowLayout& r : layout.rows) {
        auto* row = new MultiControllerRow(layout.kind, this);
        // The heights equal the spacing of the tops in the table, so neighbouring rows meet
        // without a gap.
        row->Construct_Me(layout.group, r.base, r.caption, r.top, layout.kind == Kind::Continuous ? 54 : 90);
        row->BottomLine = r.bottomLine;
        rows_.push_back(row);
    }
    // Needed on pages without buttons too; their rows are all in group 0 and so all become
    // visible.
    showGroup(0);
}

MultiControllerRow* MultiControllerPage::row(int index) const
{
    return index >= 0 && index < rowCount() ? rows_[std::size_t(index)] : nullptr;
}

Button_Class* MultiControllerPage::groupButton(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[std::size_t(index)] : nullptr;
}

MultiPadBank* MultiControllerPage::pad(int bank) const
{
    return bank >= 0 && bank < int(banks_.size()) ? banks_[std::size_t(bank)] : nullptr;
}

void MultiControllerPage::ShowPad(int bank)
{
    // Recorded even for a bank that does not exist; RestoreMe looks it up through pad again and
    // then skips the bank.
    PadActive = bank;
    MultiPadBank* shown = pad(bank);
    if (!shown)
        return; // no such bank: the banks stay as they are
    for (int b = 0; b < int(banks_.size()); ++b)
        if (b != bank)
            banks_[std::size_t(b)]->HideMe();
    shown->RestoreMe();
}

void MultiControllerPage::showGroup(int group)
{
    group_ = group;
    if (!banks_.empty()) {
        ShowPad(group);
        return;
    }
    // Only the rows change: the group buttons stay released, the rows' captions say which
    // group shows.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setVisible(layout_.rows[i].group == group);
}

void MultiControllerPage::RestoreMe()
{
    // The pads page brings its chosen bank back first.
    if (MultiPadBank* shown = pad(PadActive))
        shown->RestoreMe();
    // HideMe shrinks and moves the page, so showing it again needs the full geometry as well as
    // the visible flag.
    setGeometry(110, layout_.tall ? 55 : 250, 860, layout_.tall ? 670 : 420);
    setVisible(true);
}

void MultiControllerPage::HideMe()
{
    setVisible(false);
    // Parked above its parent's top edge at a token size until RestoreMe places it again.
    setGeometry(50, -1001, 20, 10);
}

void MultiControllerPage::Update_Controls()
{
    if (!banks_.empty()) {
        for (MultiPadBank* b : banks_)
            b->Update_Controls();
    } else {
        // Hidden rows are refreshed too, because showGroup later changes only their visibility.
        for (MultiControllerRow* r : rows_)
            r->Update_SW();
    }
    const Int zone = Declaration_Module::CUR_CHANNEL;
    // The continuous-pedal and pads pages ask for the zone's additional data on every refresh;
    // a switch-type page asks (the pads page a second time) when a row, shown or not, has a
    // velocity per key.
    if (layout_.code == kContinuousPedalPage || layout_.code == kPadsPage)
        DumpReq_Module::ASK_SETUP_ZONE_ADD(0, zone);
    if (layout_.kind == Kind::Continuous)
        return;
    for (MultiControllerRow* r : rows_)
        if (r->is_PerKey()) {
            // The request names the zone and not the row, so the first per-key row found is enough
            // and the loop ends there.
            DumpReq_Module::ASK_SETUP_ZONE_ADD(0, zone);
            return;
        }
}

void MultiControllerPage::Update_Param(Int param)
{
    // The constructor makes either no banks or all four, so the index chosen below, 0 to 3, always
    // exists; 3850, for example, goes to bank 2.
    if (!banks_.empty()) {
        // The bank whose four pads hold the number: below 3400 A, to 3799 B, to 4199 C, else D.
        banks_[std::size_t(param < 3400 ? 0 : param < 3800 ? 1 : param < 4200 ? 2 : 3)]->Update_Param(param);
        return;
    }
    // Each row is asked, in hidden groups too, and the search does not stop at the first owner. A
    // number that no row owns changes nothing.
    for (MultiControllerRow* r : rows_)
        if (r->owns(param, layout_.span))
            r->Par_SetValueS(param, true);
}

void MultiControllerPage::Update_Addition()
{
    // Every row, shown or not, the switches page's hidden groups too: choosing a group refreshes
    // nothing, so a group shown later would show the per-key velocities of before the data came.
    if (!banks_.empty()) {
        for (MultiPadBank* b : banks_)
            b->Update_Addition();
        // rows_ holds the banks' rows as well, so going on to the loop below would update them a
        // second time, past their banks.
        return;
    }
    for (MultiControllerRow* r : rows_)
        r->Update_ADDP();
}
