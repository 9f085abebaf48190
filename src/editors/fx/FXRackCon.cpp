#include "editors/fx/FXRackCon.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"
#include "controls/Graphics_Module.h"
#include "controls/LCDClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SchemeButton.h"
#include "editors/fx/FX_menu_Menus.h"
#include "editors/fx/FXMore.h"
#include "editors/fx/New_FXModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/FXTransferView.h"
#include "midi/Master_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXPresetNames.h"
#include "platform/Exceptions.h"
#include "tables/FX_Module.h"
#include "tables/FXALGModule.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <cstdio>

namespace {

namespace D = Declaration_Module;
using Int = FXRackCon::Int;

constexpr Int kParameters = 71;
constexpr Int kFirstRow = 10;
constexpr Int kFooter = 32;

// The skin of every rack panel, made once per run at the size of the first panel.
QImage& sharedSkin()
{
    static QImage skin;
    return skin;
}

QImage makeSkin(int width, int height, Int lines)
{
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchFxcSkin(img);
    QPainter p(&img);
    p.setFont(controls::controlFont(10));
    p.setPen(QColor(0xC1, 0xC1, 0xC1));
    controls::drawTextAt(p, 124, 18, "On/Off");
    p.setPen(QColor(0x46, 0x46, 0x46));
    for (Int i = 0; i < lines; ++i)
        p.drawLine(10, int(96 + 90 * i), 970, int(96 + 90 * i));
    return img;
}

Button_Class* rackButton(QWidget* parent, const char* caption, int left, QColor face)
{
    return controls::schemeButton(parent, caption, QRect(left, 65, 55, 18), face, 10, 3);
}

FXChainClass* editedChain()
{
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots || !D::MtnChain[std::size_t(chain)])
        return nullptr;
    return &D::MtnChain[std::size_t(chain)]();
}

} // namespace

FXRackCon::FXRackCon(QWidget* parent) : ControlHost(parent)
{
    // The panel takes no keyboard focus: keys stay with the window, whose key handler steps the
    // control under the pointer. A pressed control is still framed.
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the panel's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    resize(1000, 100);
    ButC[0] = rackButton(this, "Select", 19, QColor(15, 15, 15));
    ButC[1] = rackButton(this, "Edit", 74, QColor(15, 30, 50));
    ButC[2] = rackButton(this, "More", 129, QColor(15, 30, 50));
    for (int i = 0; i < 3; ++i)
        ButC[std::size_t(i)]->Click = [this, i] { ButC_Click(i); };
    LCD = new LCDClass(this);
    LCD->setGeometry(19, 28, 165, 32);
    LCD->Add_Label(0, 0, 280, 20, false, 11, true, QColor(0xFF, 0xFF, 0xFF));
    LCD->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0xEA, 0xEA, 0xEA));
    bindControls();
}

FXRackCon::~FXRackCon() { releaseControls(); }

void FXRackCon::setBox(Int box)
{
    BoxNumber = box;
    bindControls();
}

void FXRackCon::bindControls()
{
    // A rack panel shows the first row only; the extra panel every row above its footer.
    std::vector<QvrVirPRGCont*> list;
    const Int last = MoreON ? kParameters : kFirstRow;
    for (Int p = 0; p < last; ++p)
        if (QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, p))
            list.push_back(c);
    setControls(std::move(list));
}

void FXRackCon::InitializeR()
{
    if (Initalized)
        return;
    Initalized = true;
    Punch(width(), height(), false);
    repaintAll();
}

void FXRackCon::InitializeMoreR()
{
    MoreON = true;
    Initalized = true;
    for (Button_Class* b : ButC)
        b->hide();
    bindControls();
}

void FXRackCon::HideMe() { hide(); }

void FXRackCon::Punch(Int width, Int height, bool)
{
    if (sharedSkin().isNull())
        sharedSkin() = makeSkin(int(width), int(height), 0);
}

void FXRackCon::PunchMore(Int width, Int height, bool)
{
    moreSkin_ = makeSkin(int(width), int(height), Xlines);
}

void FXRackCon::drawBuff() { repaintAll(); }

void FXRackCon::PaintCaption(QPainter& p)
{
    p.setFont(controls::controlFont(12, true));
    p.setPen(QColor(0xBB, 0xF3, 0xFD));
    controls::drawTextAt(p, 20, 20, "FX " + std::to_string(BoxNumber + 1));
}

// Under the controls: the skin, the caption and the LED; a control laid over them covers them.
void FXRackCon::paintBackground(QPainter& p)
{
    p.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    if (!Initalized || (!MoreON && !exists))
        return;
    const QImage& skin = MoreON ? moreSkin_ : sharedSkin();
    if (!skin.isNull())
        p.drawImage(QPoint(0, 0), skin);
    PaintCaption(p);
    const char* led = LEDP_ON ? "iLedP2.bmp" : (FX_ON ? "iLedP1.bmp" : "iLedP0.bmp");
    p.drawImage(QPoint(kLedX, kLedY), ControlPictures::picture(led));
}

void FXRackCon::paintOverlay(QPainter& p)
{
    if (!Initalized || (!MoreON && !exists))
        return;
    if (MoreON)
        p.fillRect(0, height() - kFooter, width(), kFooter, QColor(0x14, 0x16, 0x18));
}

bool FXRackCon::onLed(Int x, Int y) { return x > 166 && x < 184 && y > 9 && y < 19; }

Int FXRackCon::FindControl(Int x, Int y) const
{
    for (Int p = 0; p < kParameters; ++p) {
        const QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, p);
        if (c && c->Visible && (MoreON || p < kFirstRow) && x > c->Left && x < c->Left + c->width && y > c->Top &&
            y < c->Top + c->Height)
            return p;
    }
    return -1;
}

void FXRackCon::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    LEDP_ON = false;
    // The LED takes a press of any button, a contextual one too. A panel that shows no box (not
    // set up yet, or past the chain's last box) draws no LED: a press there would send a bypass
    // for a box the chain does not have.
    if (Initalized && (MoreON || exists) && onLed(pos.x(), pos.y())) {
        LEDP_ON = true;
        Cur_Cnt = -1;
        repaintArea(QRect(kLedX, kLedY, 20, 14));
        e->accept();
        return;
    }
    Cur_Cnt = FindControl(pos.x(), pos.y());
    ControlHost::mousePressEvent(e);
    // A press that a parameter control took counts as an edit of the chain, so closing the
    // editor offers to write it.
    if (Cur_Cnt >= 0 && e->isAccepted())
        FX_Module::FXCHANGED = true;
}

void FXRackCon::wheelEvent(QWheelEvent* e)
{
    // A turn over a parameter control counts as an edit of the chain, whether or not the control
    // took it.
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    if (FindControl(pos.x(), pos.y()) >= 0)
        FX_Module::FXCHANGED = true;
    ControlHost::wheelEvent(e);
}

void FXRackCon::mouseMoveEvent(QMouseEvent* e)
{
    if (LEDP_ON && (e->buttons() & Qt::LeftButton))
        return; // a drag from the LED moves no parameter
    ControlHost::mouseMoveEvent(e);
}

void FXRackCon::mouseReleaseEvent(QMouseEvent* e)
{
    if (!LEDP_ON) {
        // The release goes to the control that took the press: a box control ends its gesture
        // there (an LED or button switches, a click on a value text opens its value menu), so
        // withholding it would leave those controls unable to do either.
        ControlHost::mouseReleaseEvent(e);
        return;
    }
    LEDP_ON = false;
    const QPoint pos = CanvasSupport::pixelAt(e).point();
    // A release off the LED leaves the box as it is and sends its state again.
    Set_OnOff(onLed(pos.x(), pos.y()) ? !FX_ON : FX_ON);
}

void FXRackCon::Set_OnOff(bool on)
{
    FX_ON = on;
    const Int chain = ObjectModule::Cur_Chain;
    if (on)
        Master_Module::COM_FXBOXunbypass(chain, BoxNumber);
    else
        Master_Module::COM_FXBOXbypass(chain, BoxNumber);
    // The chain being edited keeps the state the instrument was told, so a write or a later
    // send of the chain carries it.
    New_FXModule::setBoxBypassed(chain, BoxNumber, !on);
    repaintArea(QRect(kLedX, kLedY, 20, 14));
}

void FXRackCon::Set_Mod(Int parameter, bool on)
{
    if (QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, parameter))
        c->SetFXMOD(on);
}

void FXRackCon::Par_SetValueF(Int parameter)
{
    QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, parameter);
    if (!c || !c->Visible || (!MoreON && parameter >= kFirstRow))
        return;
    repaintControl(c);
}

void FXRackCon::Par_SetVisibleF(Int parameter, bool visible)
{
    QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, parameter);
    if (!c)
        return;
    c->Visible = visible;
    if (!MoreON && parameter >= kFirstRow)
        return;
    repaintArea(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

Int FXRackCon::rowsFor(Int count, Int current)
{
    const Int n = count - 1;
    if (n < 0 || n > 72)
        return current;
    if (n <= 9)
        return 0;
    return std::min<Int>((n - 10) / 13 + 1, 5);
}

void FXRackCon::prepare(Int first, Int last, Int algorithm, Int count, const std::array<bool, 71>& marks)
{
    // Two passes: a description draws its caption where the description before it laid the
    // caption out, so the first pass lays out the new captions and the second draws them there.
    for (Int p = first; p <= last; ++p) {
        QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, p);
        if (!c)
            continue;
        if (marks[std::size_t(p)]) {
            c->FXMoD = true;
        } else {
            c->FXMoD = false;
            c->CntType = c->mcntTypex;
        }
        c->InitializeFX(algorithm, p);
    }
    // Only the algorithm's own parameters show; the others are hidden.
    for (Int p = first; p <= last; ++p) {
        QvrVirPRGCont* c = New_FXModule::QVRFXR(BoxNumber, p);
        if (!c)
            continue;
        if (p < count)
            c->InitializeFX(algorithm, p);
        c->Visible = p < count;
    }
}

void FXRackCon::Select_FX(Int algorithm, Int count, const std::string& category)
{
    // Modulated parameters of this box, from the chain's records. A record naming a parameter
    // outside the box's 71 marks nothing: 65535 and the other numbers above 65000 name no
    // parameter, and taking them for parameter 0 would show an unmodulated parameter as modulated.
    std::array<bool, 71> marks{};
    if (FXChainClass* chain = editedChain()) {
        for (int m = 0; m < FXChainClass::kRecords; ++m) {
            if (chain->ModExists[std::size_t(m)] != BoxNumber)
                continue;
            const Int n = chain->ModNo[std::size_t(m)];
            if (n >= 0 && n < kParameters)
                marks[std::size_t(n)] = true;
        }
    }
    prepare(0, kFirstRow - 1, algorithm, count, marks);
    if (MoreON) {
        // Every further parameter up to the last (70) is set up for the new algorithm, so none of
        // the last rows keeps the caption, look or visibility an earlier algorithm gave it.
        prepare(kFirstRow, kParameters - 1, algorithm, count, marks);
        Xlines = rowsFor(count, Xlines);
        const Int d = 92 * Xlines + 100;
        if (sizeWindow)
            sizeWindow(d + kFooter, d + 5);
        PunchMore(width(), d, false);
        resize(width(), int(d + kFooter));
    }
    RACKID = algorithm;
    char number[16];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(algorithm));
    const std::string name = FXALGModule::FX_Alg_Obj ? FXALGModule::FX_Alg_Obj->algName(algorithm) : std::string();
    LCD->SetCaption(1, category + " " + number + " " + name, 0, 0);
    // The panel is made visible. The chain window parks the boxes outside its window of five
    // above the rack's top (y < 0), so a parked box shown here stays out of view until the rack
    // scrolls to it.
    show();
    repaintAll();
}

void FXRackCon::Select_FXPR(Int presetId)
{
    FXPresetNo = presetId;
    LCD->SetCaption(0, std::to_string(presetId) + "  " + FXPresetNamesModule::FXPresetName(presetId), 0, 0);
    FX_ON = !New_FXModule::boxBypassed(ObjectModule::Cur_Chain, BoxNumber);
    if (FXTransferView* w = FXTransferView::current(); w && w->FlagX() >= FXTransferView::kCopyBox)
        return;
    if (D::FXMODWin_Win == 1)
        return;
    DumpReq_Module::ASK_FX_CHAINBOX(0, D::CUR_CHANNEL, BoxNumber, ObjectModule::Cur_Chain);
}

void FXRackCon::ButC_Click(int index)
{
    switch (index) {
    case 0:
        FX_menu_Module::selectPreset(ObjectModule::Cur_Chain, BoxNumber);
        return;
    case 1: {
        FX_menu_Module::MyIndex = BoxNumber;
        // Under the button on the screen: the sum of the window's, the panel's and the button's
        // places leaves out where the panel's host lies in the window, and the menu would open
        // that far away from the button.
        const QPoint at = ButC[1]->mapToGlobal(QPoint(0, ButC[1]->height()));
        FX_menu_Module::PopUpFXChainBev(LCD->Caption[0], ObjectModule::Cur_Chain, BoxNumber, at.x(), at.y());
        return;
    }
    case 2: {
        FXChainClass* chain = editedChain();
        if (!chain)
            throw platform::OutOfBoundsException("no FX chain " + std::to_string(ObjectModule::Cur_Chain));
        if (BoxNumber < 0 || BoxNumber >= FXChainClass::kBoxes)
            throw platform::OutOfBoundsException("no FX box " + std::to_string(BoxNumber));
        const std::size_t b = std::size_t(BoxNumber);
        FXMore& more = FXMore::instance();
        // A window of the modal chain editor, so it takes input while the editor runs.
        if (QWidget* editor = window(); editor && editor != &more && more.parentWidget() != editor)
            more.setParent(editor, more.windowFlags());
        more.FXRack->setBox(BoxNumber);
        more.FXRack->Select_FXPR(chain->FXID[b]);
        more.FXRack->Select_FX(chain->FXAlg[b], chain->NoOfBoxParam[b], chain->AlgCat[b]);
        more.showMore();
        return;
    }
    default: return;
    }
}
