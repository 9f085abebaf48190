/*
 * Requests objects by type and ID and shows two object images side by side for comparison, each as
 * a hex line and a raw line from a chosen offset. The upper image arrives through a monitor hook
 * or is handed in; the lower one is only handed in. An upper image that came through the hook is
 * read again from the object store before scrolling or searching, so it follows changes there. The
 * scroll bars drive the display: searching and paging just move them, and their handlers redraw
 * the lines and set the verdict. A separate button captions four labels from the block types of a
 * stored program.
 */
#include "editors/debug/DebugIO.h"

#include "editors/shell/MainWindowSeam.h"
#include "midi/IOClass.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "tools/Debug_Module.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"
#include "midi/ObjectModule.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Maps each byte to one character, so byte positions survive. Passing the length keeps zero bytes
// from ending the text.
QString latin1(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

QLineEdit* line(QWidget* parent, int top)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(12, top, 768, 22);
    return e;
}

// The range is fixed and not tied to the length of the image shown; a page step equals the 20
// bytes "Up" moves.
QScrollBar* offsetBar(QWidget* parent, int top)
{
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setGeometry(12, top, 708, 20);
    b->setRange(0, 10000);
    b->setSingleStep(1);
    b->setPageStep(20);
    return b;
}

} // namespace

DebugIO::DebugIO()
{
    setWindowTitle("Object IO");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Hands over the flag that the receive hook below tests before it shows anything.
    attachWindow(this, {.openFlag = &Debug_Module::DebugOb_Win});
    setFixedSize(800, 464);

    OpenButton = new QPushButton("Open Obj", this);
    OpenButton->setGeometry(50, 20, 95, 19);
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenObject(); });
    auto* typeLabel = new QLabel("Type", this);
    typeLabel->setGeometry(178, 0, 37, 20);
    auto* idLabel = new QLabel("Idno", this);
    idLabel->setGeometry(277, 0, 37, 20);
    EId = new QLineEdit("1", this);
    EId->setGeometry(270, 20, 68, 19);
    Stat = new QLabel("-", this);
    Stat->setGeometry(50, 51, 321, 20);
    QFont small = Stat->font();
    small.setPixelSize(11); // the form's 11 points, as the window's other sizes are counted
    Stat->setFont(small);
    // "Dump Obj" reads the type and ID like "Open Obj" and empties the main window's
    // object-status line when both are set, but sends nothing; Stat1 stays "-".
    DumpButton = new QPushButton("Dump Obj", this);
    DumpButton->setGeometry(395, 20, 95, 19);
    connect(DumpButton, &QPushButton::clicked, this, [this] {
        const auto [type, id] = typeAndId();
        if (type != 0 && id != 0)
            MainWindowSeam::clearObjectStatus();
    });
    Stat1 = new QLabel("-", this);
    Stat1->setGeometry(395, 45, 389, 20);
    Stat1->setFont(small);
    auto* typeBar = new QScrollBar(Qt::Vertical, this);
    typeBar->setGeometry(12, 11, 16, 60);
    typeBar->setRange(10, 200);
    // Range and value are set before the handler is connected. A signal at this point would reach
    // EType, which is created further down, and would send a request while the window is being
    // built.
    typeBar->setValue(100);
    typeBar->setPageStep(20);
    connect(typeBar, &QScrollBar::valueChanged, this, [this](int v) {
        EType->setEditText(QString::number(v));
        OpenObject();
    });
    EType = new QComboBox(this);
    EType->setEditable(true);
    EType->setCompleter(nullptr);
    EType->setGeometry(156, 20, 80, 20);

    TextO = line(this, 102);
    TextO1 = line(this, 126);
    ScrollBO = offsetBar(this, 147);
    OfsLabO = new QLabel("0", this);
    OfsLabO->setGeometry(732, 147, 48, 20);
    TextP = line(this, 185);
    TextP1 = line(this, 208);
    ScrollP = offsetBar(this, 229);
    OfsLabP = new QLabel("0", this);
    OfsLabP->setGeometry(732, 229, 48, 20);

    // Scrolling first fetches the stored object anew, then redraws. The verdict covers only the
    // displayed lines, here their first 80 characters, whereas the lower bar's handler compares
    // the whole lines.
    connect(ScrollBO, &QScrollBar::valueChanged, this, [this](int v) {
        refreshUpper();
        if (!TESTOB)
            return;
        showUpper(*TESTOB, v);
        OKLab->setText(TextO->text().left(80) == TextP->text().left(80) ? "OK" : "");
    });
    connect(ScrollP, &QScrollBar::valueChanged, this, [this](int v) {
        if (!TESTOP)
            return;
        SetPC(TESTOP, v);
        OKLab->setText(TextO->text() == TextP->text() ? "OK" : "");
    });
    UpButton = new QPushButton("Up", this);
    UpButton->setGeometry(12, 261, 80, 22);
    // Both bars move by the same amount, so the distance between the two offsets is kept: 40 and
    // 60 become 60 and 80, until one reaches the end of its range. The lower bar moves last, so
    // when its handler runs, its verdict is the one left standing.
    connect(UpButton, &QPushButton::clicked, this, [this] {
        ScrollBO->setValue(ScrollBO->value() + 20);
        ScrollP->setValue(ScrollP->value() + 20);
    });
    OKLab = new QLabel("-", this);
    OKLab->setGeometry(115, 261, 100, 20);
    FindButton1 = new QPushButton("Find", this);
    FindButton1->setGeometry(227, 261, 80, 22);
    connect(FindButton1, &QPushButton::clicked, this, [this] { Find(false); });
    FindButton2 = new QPushButton("Find", this);
    FindButton2->setGeometry(442, 261, 80, 22);
    connect(FindButton2, &QPushButton::clicked, this, [this] { Find(true); });
    CompareButton = new QPushButton("Compare", this);
    CompareButton->setGeometry(590, 261, 60, 22); // has no action

    CaptionButton = new QPushButton("Untitled", this);
    CaptionButton->setGeometry(32, 348, 60, 22);
    QFont large = CaptionButton->font();
    large.setPixelSize(14); // the form's 14 points, as the window's other sizes are counted
    CaptionButton->setFont(large);
    connect(CaptionButton, &QPushButton::clicked, this, [this] { BlockCaptions(); });
    const int capLefts[4] = {156, 293, 412, 514};
    for (std::size_t i = 0; i < Cap.size(); ++i) {
        Cap[i] = new QLabel("-", this);
        Cap[i]->setGeometry(capLefts[i], 348, 100, 20);
        Cap[i]->setFont(large);
    }

    // Tab walks the form's order: the upper and lower byte lines before their raw lines, the type
    // box after the search buttons.
    QWidget* order[] = {OpenButton, EId,         typeBar,     DumpButton, TextO,    TextP,
                        TextO1,     TextP1,      ScrollBO,    ScrollP,    UpButton, FindButton1,
                        FindButton2, EType,      CompareButton, CaptionButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    EType->setEditText("138");
    // The hook captures this window, so the destructor has to clear it.
    MonitorTap::objectReceived = [this](int64_t type, int64_t id, const platform::ByteBuffer& image) {
        if (!Debug_Module::DebugOb_Win)
            return; // made but not shown, or already closed
        // Remembers where the object lives in the store, which lets refreshUpper fetch its current
        // bytes later.
        upperSlot_ = StoreSlot{type, id};
        showUpper(image.toString(), 0);
    };
}

// Without this the hook would go on calling into a destroyed window.
DebugIO::~DebugIO() { MonitorTap::objectReceived = nullptr; }

// Each time the window becomes active the type box goes back to 138, replacing what was typed
// there.
void DebugIO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        EType->setEditText("138");
}

// An absent image changes nothing, neither the display nor the remembered slot.
void DebugIO::SetOB(const std::optional<std::string>& image, Int offset)
{
    if (!image)
        return;
    upperSlot_.reset(); // an image handed in stands for itself
    showUpper(*image, offset);
}

void DebugIO::showUpper(const std::string& image, Int offset)
{
    // The scroll handler passes TESTOB's own string in here; assigning a string to itself leaves
    // it intact.
    TESTOB = image;
    TextO->setText(QString::fromStdString(MonitorTexts::imageHexLine(image, std::size_t(offset))));
    TextO1->setText(latin1(MonitorTexts::imageRawLine(image, std::size_t(offset))));
    // Setting the text leaves the cursor at its end, which would scroll a long line away from its
    // first bytes.
    TextO->setCursorPosition(0);
    TextO1->setCursorPosition(0);
    OfsLabO->setText(QString::number(offset));
}

// Does nothing for an image handed in through SetOB, since that clears the slot. It updates only
// TESTOB; drawing is left to the caller.
void DebugIO::refreshUpper()
{
    if (!upperSlot_ || !Declaration_Module::MtnOBJ)
        return;
    try {
        const MtnClass& store = *Declaration_Module::MtnOBJ;
        // If the lookup throws, the assignment has not happened yet, so TESTOB keeps its previous
        // bytes.
        TESTOB = store.ObjectOf(upperSlot_->type, upperSlot_->id).DATA.toString();
    } catch (const platform::RuntimeException&) {
        upperSlot_.reset(); // no such object in the store: the image last shown stands
    }
}

// Lower counterpart of SetOB. It has no store slot, so this image changes only when a new one is
// handed in.
void DebugIO::SetPC(const std::optional<std::string>& image, Int offset)
{
    if (!image)
        return;
    TESTOP = image;
    TextP->setText(QString::fromStdString(MonitorTexts::imageHexLine(*image, std::size_t(offset))));
    TextP1->setText(latin1(MonitorTexts::imageRawLine(*image, std::size_t(offset))));
    TextP->setCursorPosition(0);
    TextP1->setCursorPosition(0);
    OfsLabP->setText(QString::number(offset));
}

std::pair<DebugIO::Int, DebugIO::Int> DebugIO::typeAndId() const
{
    return {MonitorTexts::leadingInteger(EType->currentText().toStdString()),
            MonitorTexts::leadingInteger(EId->text().toStdString())};
}

// Returns an empty string once the request has been passed on, otherwise the reason it was not. A
// type or ID of 0 counts as not given and leaves both status lines untouched.
std::string DebugIO::OpenObject()
{
    const auto [type, id] = typeAndId();
    if (type == 0 || id == 0)
        return "no type or ID";
    MainWindowSeam::clearObjectStatus();
    // Type and ID go out as two 7-bit bytes each.
    if (type < 0 || type > 16383 || id < 0 || id > 16383) {
        Stat->setText("type and ID must lie within 1..16383: nothing sent");
        return Stat->text().toStdString();
    }
    Stat->setText(QString::fromStdString(ObjectModule::I_O_I().Open_Object_Test(type, id)));
    return {};
}

// Looks in the upper image for a piece of the lower one and scrolls the upper bar to the match.
void DebugIO::Find(bool second)
{
    refreshUpper();
    if (!TESTOB || !TESTOP)
        return;
    // The second search uses up to 15 bytes from offset 9, the first up to 50 from the start. The
    // size test keeps substr from throwing on an image shorter than 9 bytes; one of 12 bytes gives
    // a 3-byte key.
    const std::string key = second ? (TESTOP->size() > 9 ? TESTOP->substr(9, 15) : std::string())
                                   : TESTOP->substr(0, 50);
    const Int p = MonitorTexts::findBytes(*TESTOB, key);
    if (p != -1)
        ScrollBO->setValue(int(p));
    // Must come after the bar has moved, because its handler writes its own verdict into this
    // label. A failed search shows "Found -1".
    OKLab->setText("Found " + QString::number(p));
}

// Captions the labels from the first layer of the program in slot 1. The labels are written only
// after all checks have passed, so a false result leaves them as they were.
bool DebugIO::BlockCaptions()
{
    if (!Declaration_Module::MtnOBJ || !Alg_Fun_Module::AlgCnt)
        return false;
    const ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[1];
    std::array<Int, 4> codes{};
    Int algorithm = 0;
    try {
        codes = {program.get_Mod_A_Box(0, 14), program.get_Mod_B_Box(0, 14), program.get_Mod_C_Box(0, 14),
                 program.get_Mod_D_Box(0, 14)};
        algorithm = program.FUN_Alg_Layer_ID(0);
    } catch (const platform::RuntimeException&) {
        return false; // no image, or one too short for the first layer
    }
    // The algorithm number comes from the program's data and indexes Alg below, so it is checked
    // against the slot count first.
    if (!program.OK() || algorithm < 0 || algorithm >= MtnClass::kSlots)
        return false;
    AlgControl& model = *Alg_Fun_Module::AlgCnt;
    // The type number is set before the model is configured with the four codes, and the captions
    // are read from the shared tables only after configure has run with the same codes.
    model.AlgTypeNo = Declaration_Module::MtnOBJ->Alg[algorithm].AlgTypeNo();
    model.ALGTYPECONFIG(codes[0], codes[1], codes[2], codes[3]);
    Alg_Fun_Module::configure(codes);
    for (std::size_t i = 0; i < Cap.size(); ++i)
        Cap[i]->setText(QString::fromStdString(Alg_Fun_Module::Tables.DSPType[i][0]));
    return true;
}
