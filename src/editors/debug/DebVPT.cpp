/*
 * Turns a decoded virtual parameter table into plain text and shows it in two text areas, beside a
 * third that holds a fixed reference print. The text builders are static and work only from the
 * table passed in and the shared line-break setting, while the display step just hands their
 * results to the areas. The reference is built once, in the constructor, from a constant table in
 * this code. Counts in the decoded table are printed as received but limited before they are used
 * to index the lists.
 */
#include "editors/debug/DebVPT.h"

#include "model/Declaration_Module.h"
#include "model/VPTClass.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Makes one text area, owned by parent. The three share the top edge 55, which resizeEvent relies
// on when it computes one height for all of them.
QPlainTextEdit* area(QWidget* parent, int left, int width, int height)
{
    auto* e = new QPlainTextEdit(parent);
    e->setGeometry(left, 55, width, height);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black text on white, whatever the application's look.
    QPalette white = e->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    e->setPalette(white);
    return e;
}

QLabel* label(QWidget* parent, const char* text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(left, top, width, 20);
    return l;
}

// How many of count entries the lists hold (0..257). The count is the table's own, as the
// instrument sent it: past the lists it would read beyond them, and the window would show none of
// the entries it does hold.
std::size_t held(int64_t count, std::size_t entries)
{
    // The sign is tested before the cast, because a negative count would turn into a huge unsigned
    // one. With 257 entries, a count of 300 gives 257 and -1 gives 0.
    return count <= 0 ? 0 : std::min<std::size_t>(std::size_t(count), entries);
}

// One line of the reference print; the initialisers below follow this field order.
struct RefEntry {
    int subsystem, vp, value, midi;
    const char* name;
};
// Holds 30 entries, 28 for subsystem 1 and one each for 3 and 4. That total is also written out
// literally in referencePrint, so a changed table needs that text changed too. Within a subsystem
// the print keeps the order given here.
constexpr RefEntry kReference[] = {
    {1, 4, -1, 11, "Swell"}, {1, 6, 0, 12, "Drawbar 1"}, {1, 11, -1, 11, "Expression"},
    {1, 13, 0, 13, "Drawbar 2"}, {1, 23, 31, 23, "Drawbar 4"}, {1, 24, 63, 24, "Drawbar 5"},
    {1, 25, 127, 25, "Drawbar 6"}, {1, 26, 127, 26, "Drawbar 7"}, {1, 27, 79, 27, "Drawbar 8"},
    {1, 28, 127, 28, "Drawbar 9"}, {1, 64, -1, 67, "Sustain"}, {1, 65, 0, 64, "Rotary FootSw"},
    {1, 66, -1, 66, "Sostenuto"}, {1, 68, 0, 29, "Rotary Slow/Fast"}, {1, 70, 127, 87, "Percussion Decay"},
    {1, 71, 0, 86, "Percussion Level"}, {1, 72, 0, 89, "Percussion Pitch"}, {1, 73, 127, 85, "Percussion On/Off"},
    {1, 88, 127, 90, "KeyClick On/Off"}, {1, 90, 56, 102, "Leak level"}, {1, 91, -1, 91, "Swell Ctl"},
    {1, 92, 0, 80, "Rotary Brake"}, {1, 93, 127, 82, "Chorus/Vibrato Select"},
    {1, 94, 127, 83, "Chorus/Vibrato Depth"}, {1, 95, 127, 81, "Chorus/Vibrato On/Off"},
    {1, 22, 0, 22, "Drawbar 3"}, {1, 20, 40, 20, "Reverb Amount"}, {1, 19, 127, 19, "Aux 1 Send"},
    {3, 9, 70, 9, "Reverb Time"}, {4, 1, 2, 1, " Dist Drive Out Gain Warmth"},
};

} // namespace

DebVPT::DebVPT()
{
    setWindowTitle("VPT deb ");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(1178, 558);
    // Every control in the system font at 14 points.
    QFont f = font();
    f.setPointSize(14);
    setFont(f);
    label(this, "_", 7, 0, 547);
    EI = area(this, 20, 297, 363);
    EV = area(this, 336, 285, 363);
    label(this, "Info", 20, 32, 100);
    label(this, "VPT", 336, 32, 100);
    ERef = area(this, 650, 429, 355);
    // referencePrint separates its lines with carriage returns; they become line feeds for display
    // here.
    ERef->setPlainText(QString::fromStdString(referencePrint()).replace('\r', '\n'));
}

DebVPT::~DebVPT() = default;

void DebVPT::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a change of size lays the areas anew; the first showing keeps the heights they were made with.
    if (!event->oldSize().isValid() || event->oldSize() == event->size())
        return;
    // From the common top edge down to 20 pixels above the window's bottom: a height of 558 gives
    // 558 - 55 - 20 = 483.
    const int h = height() - EV->y() - 20;
    EV->resize(EV->width(), h);
    EI->resize(EI->width(), h);
    ERef->resize(ERef->width(), h);
}

std::string DebVPT::infoText(const VPTClass& t)
{
    // Falls back to a line feed while the shared setting is empty. The conditional yields a
    // temporary string, which this reference keeps alive until the function returns.
    const std::string& NL = Declaration_Module::NL.empty() ? std::string("\n") : Declaration_Module::NL;
    std::string s = "Version INFO " + std::to_string(t.PVP.Version_IP) + NL + "Item Count INFO " +
                    std::to_string(t.PVP.Item_Count_IP) + NL + NL;
    // Limits the loop but not the heading: a received count of 300 is printed as 300, followed by
    // 257 blocks. The limit comes from one list and the same index reads the other two, so all
    // three must be equally long.
    const std::size_t n = held(t.PVP.Item_Count_IP, t.ip_Cnt_No.size());
    for (std::size_t i = 0; i < n; ++i)
        s += std::to_string(i + 1) + NL + "INFO Cnt_No     " + std::to_string(t.ip_Cnt_No[i]) + NL +
             "INFO Cnt_Val     " + std::to_string(t.ip_Cnt_Val[i]) + NL + t.ip_String[i] + NL + NL + NL;
    return s;
}

std::string DebVPT::tableText(const VPTClass& t)
{
    const std::string& NL = Declaration_Module::NL.empty() ? std::string("\n") : Declaration_Module::NL;
    const PVP_Class& p = t.PVP;
    std::string s = "Version VPT " + std::to_string(p.Version_VP) + NL + "Item Count VPT " +
                    std::to_string(p.Item_Count_VP) + NL + NL;
    // The same limit as in infoText, taken from vp_subsystem and applied to the four parallel
    // lists.
    const std::size_t n = held(p.Item_Count_VP, p.vp_subsystem.size());
    for (std::size_t j = 0; j < n; ++j)
        s += std::to_string(j + 1) + NL + "vp_subsystem  " + std::to_string(p.vp_subsystem[j]) + NL +
             "vp_control_id   " + std::to_string(p.vp_control_id[j]) + NL + "vp_value           " +
             std::to_string(p.vp_value[j]) + NL + "vp_midi_cc       " + std::to_string(p.vp_midi_cc[j]) + NL + NL;
    return s;
}

std::string DebVPT::referencePrint()
{
    std::vector<std::string> lines = {"PRINT VP TABLE", "version 0-3", "TOTAL num_elements 30"};
    // Each subsystem from 0 to 12 gets a heading even without entries: 0 prints "num_elements 0"
    // and nothing below. An entry with a subsystem outside this range would not be printed.
    for (int s = 0; s <= 12; ++s) {
        int k = 0;
        // Counted in a pass of its own, because the heading with the count comes before the
        // entries. The comparison adds 1 for a match and 0 otherwise.
        for (const RefEntry& e : kReference)
            k += e.subsystem == s;
        lines.push_back("subsys " + std::to_string(s) + " num_elements " + std::to_string(k));
        for (const RefEntry& e : kReference)
            if (e.subsystem == s)
                lines.push_back("vp " + std::to_string(e.vp) + ", value " + std::to_string(e.value) + ", midi " +
                                std::to_string(e.midi) + ", name " + e.name + ", subsys " + std::to_string(s));
    }
    lines.push_back("END PRINT VP TABLE");
    std::string text;
    // The separator goes before every line but the first, so the text does not end with one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r" : "") + lines[i];
    return text;
}

// Replaces the contents of both areas; the reference print is left alone.
void DebVPT::DisplayVP(const VPTClass& table)
{
    const std::string info = infoText(table), vpt = tableText(table);
    EI->setPlainText(QString::fromStdString(info));
    EV->setPlainText(QString::fromStdString(vpt));
}
