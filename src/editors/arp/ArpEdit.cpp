#include "editors/arp/ArpEdit.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SchemeButton.h"
#include "editors/arp/ArpPanel.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/PatternSelectors.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <typeinfo>

namespace D = Declaration_Module;

namespace {

using Int = ArpEdit::Int;

// The page module of the arpeggiator controls: values from the cache of the control's channel or
// zone, edits through Arp_Module, value menus listing every value with a text.
class ArpDomain : public controls::ParameterDomain {
public:
    static Int targetOf(const QvrVirPRGCont& c, Int channel, Int layer)
    {
        return c.DomainType == Arp_Module::kZone ? layer : channel;
    }

    void route(QvrVirPRGCont& c, const controls::RouteCall& call) override
    {
        using controls::Route;
        switch (call.route) {
        case Route::ARP_ValueChanged:
            Arp_Module::ARP_ValueChanged(c.DomainType, targetOf(c, call.channel, call.layer), call.param, call.value);
            return;
        case Route::ARP_ShowMenu: showMenu(c, call); return;
        default: return; // releases and contextual clicks do nothing here
        }
    }

    std::optional<Int> readValue(const QvrVirPRGCont& c, const controls::ValueQuery& q) override
    {
        if (q.source != controls::Source::ARP_VAL || q.index < 1 || q.index > 23)
            return std::nullopt;
        return Arp_Module::values(c.DomainType, targetOf(c, q.channel, q.layer))[static_cast<size_t>(q.index)];
    }

private:
    static void showMenu(QvrVirPRGCont& c, const controls::RouteCall& call)
    {
        if (PatternSelectors::openForArpeggiator(c.xIndex, c.DomainType, call.channel, call.layer))
            return;
        MenuTree::Node root = MenuTree::Node::submenu("");
        for (Int v = c.Min; v <= c.Max; ++v) {
            std::string text = Arp_Module::Let_Arp_Label(c.Param, v);
            if (!text.empty())
                root.add(MenuTree::Node::leaf(std::move(text), v));
        }
        const QPoint at = QCursor::pos() + QPoint(int(call.dx), int(call.dy));
        if (auto chosen = PopupMenu::choose(root, at.x(), at.y()))
            c.PutValue(call.channel, call.layer, *chosen);
    }
};

void installDomain()
{
    if (!controls::domain(controls::kArpeggiatorGroup))
        controls::setDomain(controls::kArpeggiatorGroup, std::make_shared<ArpDomain>());
}

} // namespace

// ---- What the program edit buffers tell the open window ----

class ArpEdit::Views : public ProgramViews {
public:
    explicit Views(ArpEdit& w) : w_(w) {}
    void arpeggiatorArrange(const platform::ByteBuffer& block) override
    {
        // Only the block of the channel the window shows; another channel's changes nothing.
        if (w_.DomainType == Arp_Module::kProgram && D::CUR_CHANNEL == w_.target())
            w_.Arrange_Arp_Prg(block);
    }

private:
    ArpEdit& w_;
};

void ArpEdit::install()
{
    installDomain();
    PrgCOMM::closesWithMe(&typeid(ArpEdit), [] { ifOpen([](ArpEdit& w) { w.close(); }); });
}

void ArpEdit::open(Int domain)
{
    ArpEdit& w = instance();
    w.ShowMe(domain);
    w.raise();
    w.activateWindow();
}

ArpEdit::ArpEdit() : QWidget(nullptr, Qt::Window)
{
    installDomain();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arp Settings"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &D::ArpEdit_ON, .closesOnModeChange = true});

    panel_ = new ArpPanel(this);
    panel_->setGeometry(6, 0, ArpPanel::kWidth, 320);
    exit_ = controls::schemeButton(this, "OK", QRect(kWidth - 80, kHeight - 30, 52, 18), QColor(35, 35, 35), 10, 5);
    exit_->Click = [this] { close(); };

    views_ = std::make_unique<Views>(*this);
    programViews_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
    Arp_Module::editorUpdate = [](Int domain, Int target, Int p) {
        ifOpen([&](ArpEdit& w) {
            if (w.DomainType == domain && w.target() == target)
                w.Update_ARP_Par(p);
        });
    };
}

ArpEdit::~ArpEdit() { Arp_Module::editorUpdate = nullptr; }

QvrVirPRGCont* ArpEdit::control(Int p) const { return panel_->control(p); }

void ArpEdit::ShowMe(Int domain)
{
    DomainType = domain == Arp_Module::kZone ? Arp_Module::kZone : Arp_Module::kProgram;
    target_ = D::CUR_CHANNEL;
    panel_->setContext(target_, target_);
    panel_->Initilize(DomainType);
    UpdateARP();
    if (DomainType == Arp_Module::kZone)
        DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL);
    show();
}

void ArpEdit::Event_Activate()
{
    // The first parameter message after an activation carries its whole address.
    NRPN_Module::NRPN_1 = 0;
    if (Win_Manage_Module::Mtn_Mode == 0) {
        target_ = D::CUR_CHANNEL;
        panel_->setContext(target_, target_);
        if (DomainType == Arp_Module::kProgram)
            UpdateARP();
        DumpReq_Module::ASK_PROGRAM_ARP(0, D::CUR_CHANNEL);
    } else if (Win_Manage_Module::Mtn_Mode == 1) {
        DumpReq_Module::ASK_SETUP_ZONE(0, D::CUR_CHANNEL);
    }
}

bool ArpEdit::Arrange_Arp_Prg(const platform::ByteBuffer& block)
{
    ArpBlock::Decoded d;
    try {
        d = ArpBlock::decode(block, false);
    } catch (const platform::FormatException& e) {
        controls::logLine(std::string("arpeggiator: block refused: ") + e.what());
        return false;
    }
    auto& v = Arp_Module::values(DomainType, target_);
    for (Int p = 1; p <= 23; ++p)
        if (p != 22 && (p != 10 || d.steps))
            v[static_cast<size_t>(p)] = d.values[static_cast<size_t>(p)];
    UpdateARP();
    return true;
}

void ArpEdit::UpdateARP() { panel_->UpdateARP(Arp_Module::values(DomainType, target_)); }

void ArpEdit::Update_ARP_Par(Int p)
{
    panel_->Par_SetValueS(p);
    const auto& v = Arp_Module::values(DomainType, target_);
    auto show = [&](Int n, bool on) { panel_->Par_SetVisibleS(n, on); };
    switch (p) {
    case 9: UpdateARP(); break;
    case 17:
        if (DomainType == Arp_Module::kProgram)
            show(18, v[17] >= 20);
        break;
    case 14:
        if (v[14] == 0 || v[14] == 1) {
            show(11, v[14] == 0);
            show(12, v[14] == 0);
            show(15, v[14] == 1);
        }
        break;
    case 19:
        show(20, v[19] == 5);
        show(21, v[19] == 6);
        break;
    case 3:
        if (v[3] == 0 || v[3] == 1) {
            show(2, v[3] == 0);
            show(4, v[3] == 1);
        }
        break;
    default: break;
    }
}

void ArpEdit::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void ArpEdit::keyPressEvent(QKeyEvent* e)
{
    const bool command = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_Escape || (command && e->key() == Qt::Key_W)) {
        close();
        return;
    }
    // Return, Enter and the arrows go to the control last under the pointer.
    QCoreApplication::sendEvent(panel_, e);
}

void ArpEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        Event_Activate();
    }
}
