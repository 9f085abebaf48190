#include "editors/arp/ArpPanel.h"

#include "controls/QvrVirPRGCont.h"
#include "model/Arp_Module.h"

#include <QFont>
#include <QPainter>

namespace {

using Int = ControlHost::Int;

struct Place {
    Int n, left, top, width, kind, valueWidth;
    bool bevel;
    Int slider;
};
// The first column, the same in both domains.
constexpr Place kFirst[] = {
    {16, 90, 2, 50, 1, 86, false, 0},    {9, 390, 2, 140, 0, 100, false, 0},
    {7, 40, 62, 184, 0, 100, false, 0},  {14, 40, 90, 184, 0, 100, true, 198},
    {10, 40, 90, 336, 2, 50, true, 198}, {12, 40, 118, 336, 2, 50, true, 198},
    {15, 40, 118, 248, 0, 164, false, 0}, {19, 40, 146, 184, 0, 100, false, 0},
    {20, 40, 174, 336, 2, 50, true, 198}, {21, 40, 174, 248, 0, 164, false, 0},
    {3, 40, 202, 184, 0, 100, true, 198}, {2, 40, 230, 336, 2, 50, true, 198},
    {4, 40, 230, 248, 0, 164, false, 0},
};
// The second column: top in a program, top in a zone (-1 not placed). The key zone, which has
// no keyboard picture here, is set with two value boxes under it.
struct Second {
    Int n, left, topProgram, topZone, width, kind, valueWidth;
    bool bevel;
    Int slider;
};
constexpr Second kSecond[] = {
    {23, 460, -1, 34, 184, 0, 100, false, 0},  {17, 460, 62, -1, 326, 2, 66, true, 198},
    {18, 460, 90, -1, 326, 2, 50, true, 198},  {8, 460, 118, 62, 184, 0, 100, false, 0},
    {1, 460, 146, 90, 326, 2, 50, true, 198},  {13, 460, 174, 118, 326, 2, 50, true, 198},
    {11, 460, 202, 146, 184, 0, 100, false, 0}, {6, 460, 258, 202, 184, 5, 50, true, 0},
    {5, 460, 286, 230, 184, 5, 50, true, 0},
};

} // namespace

ArpPanel::ArpPanel(QWidget* parent) : ControlHost(parent) {}

ArpPanel::~ArpPanel() { releaseControls(); }

QvrVirPRGCont* ArpPanel::control(Int n) const { return n >= 1 && n <= 23 ? par_[static_cast<size_t>(n)].get() : nullptr; }

void ArpPanel::Initilize(Int domain)
{
    ModeX = domain;
    releaseControls();
    std::vector<QvrVirPRGCont*> list;
    auto make = [&](Int n, Int left, Int top, Int width, Int kind, Int valueWidth, bool bevel, Int slider) {
        const auto& p = Arp_Module::parameter(n);
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(left, top, width, 24, n == 9, 1);
        const auto a = Arp_Module::address(domain, n);
        c->SetCont(n, p.caption, p.min, p.max, domain, 470, a[0], a[1], a[2], p.labelCode);
        c->InitApear(kind, valueWidth, 1, bevel, true, slider);
        list.push_back(c.get());
        par_[static_cast<size_t>(n)] = std::move(c);
    };
    for (auto& p : par_)
        p.reset();
    for (const Place& p : kFirst)
        make(p.n, p.left, p.top, p.width, p.kind, p.valueWidth, p.bevel, p.slider);
    for (const Second& s : kSecond) {
        const Int top = domain == Arp_Module::kZone ? s.topZone : s.topProgram;
        if (top >= 0)
            make(s.n, s.left, top, s.width, s.kind, s.valueWidth, s.bevel, s.slider);
    }
    setControls(list);
    repaintAll();
}

void ArpPanel::Par_SetValueS(Int n)
{
    if (QvrVirPRGCont* c = control(n); c && c->Visible)
        repaintControl(c);
}

void ArpPanel::Par_SetVisibleS(Int n, bool visible)
{
    QvrVirPRGCont* c = control(n);
    if (!c || c->Visible == visible)
        return;
    c->Visible = visible;
    repaintArea(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void ArpPanel::UpdateARP(const std::array<Int, 24>& v)
{
    const bool zone = ModeX == Arp_Module::kZone;
    auto show = [&](std::initializer_list<Int> ns, bool on) {
        for (Int n : ns)
            Par_SetVisibleS(n, on);
    };
    auto tempo = [&] {
        if (zone) {
            show({23}, true);
        } else {
            show({17}, true);
            show({18}, v[17] >= 20);
        }
    };
    switch (v[9]) {
    case -1:
        show({1, 2, 3, 4, 6, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19, 21, 20, 23, 17, 18}, false);
        break;
    case 0:
        show({6, 5, 16}, true);
        show({10}, false);
        show({7}, true);
        tempo();
        show({8, 1, 13, 14}, true);
        if (v[14] == 0 || v[14] == 1) {
            show({12, 11}, v[14] == 0);
            show({15}, v[14] == 1);
        }
        show({19}, true);
        show({20}, v[19] == 5);
        show({21}, v[19] == 6);
        show({3}, true);
        if (v[3] == 0 || v[3] == 1) {
            show({2}, v[3] == 0);
            show({4}, v[3] == 1);
        }
        break;
    case 1:
        show({6, 5, 16, 7, 10}, true);
        tempo();
        show({8}, true);
        show({1, 11, 12, 13, 14, 15, 19, 21, 20, 2, 3, 4}, false);
        break;
    default: return;
    }
    repaintAll();
}

void ArpPanel::paintOverlay(QPainter& painter)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(0x20, 0xBE, 0xDF));
    painter.drawText(40, 15, QStringLiteral("Arp"));
}
