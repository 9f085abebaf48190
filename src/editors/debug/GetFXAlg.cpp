/*
 * Drives a capture of the instrument's FX algorithm catalogue and shows its progress. A button, a
 * chosen list row or a timer sends the first request through request(). Replies come back through
 * the ReceiveHooks listener into MidiExclRec, which passes them to capture_, copies the outcome
 * into the widgets and sends the follow-up request the capture names. The save buttons all end in
 * saveFiles, which writes tables from capture_ and not from the widgets. The listener is set once
 * the widgets exist and is cleared in the destructor.
 */
#include "editors/debug/GetFXAlg.h"

#include "files/FXCatalogueFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/Declaration_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QThread>
#include <QTimer>

namespace {

using FXCatalogueFiles::File;

// Builds a list whose row number equals the ID it stands for, from row 0 to kLastId. The handlers
// pass a row straight on as an ID, and MidiExclRec uses the rows the capture names as indices, so
// the rows must not be sorted, removed or renumbered.
QListWidget* idList(QWidget* parent, int left, int top, int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setUniformItemSizes(true);
    QStringList rows;
    rows.reserve(int(FXCapture::kLastId) + 1);
    for (int i = 0; i <= int(FXCapture::kLastId); ++i)
        rows << QString::number(i);
    list->addItems(rows);
    return list;
}

QPushButton* button(QWidget* parent, const char* caption, int left, int top, int width)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(left, top, width, 22);
    return b;
}

// Maps each byte to one character, with the length given so that zero bytes inside the text
// survive. Byte 0xE9 becomes U+00E9 here, whereas fromStdString would read it as part of a UTF-8
// sequence.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }

// Gives an empty string when no catalogue is loaded, so the window can be opened without one.
std::string countsOfRunningCatalogue()
{
    return FXALGModule::FX_Alg_Obj ? FXALGModule::FX_Alg_Obj->fx_alg_param_count : std::string();
}

} // namespace

GetFXAlg::GetFXAlg() : capture_(countsOfRunningCatalogue())
{
    setWindowTitle("Get Algs");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // Closing deletes the window and capture_ with it, so whatever was captured but not saved is
    // gone.
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(kWidth, kHeight);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(11, 8, 436, 22);
    Text1->setReadOnly(true);
    List1 = idList(this, 11, 48, 189, 252);
    List2 = idList(this, 212, 48, 100, 252);

    EditField1 = new QPlainTextEdit(this);
    EditField1->setGeometry(486, 48, 264, 428);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BevelButton1 = button(this, "Get Alg Info", 11, 312, 100);
    BevelButton2 = button(this, "Get Alg Param", 123, 312, 100);
    BevelButton3 = button(this, "Get Preset Name", 235, 312, 100);
    // Preset names are asked for by choosing a row in List3, by Timer3 stepping through that list,
    // or by Command1 while Seg is 2.
    BevelButton3->setEnabled(false);
    BevelButton11 = button(this, "Untitled", 414, 312, 60);
    BevelButton10 = button(this, "Save Alg Info", 11, 339, 100);
    BevelButton5 = button(this, "Save Alg Par", 123, 339, 100);
    BevelButton9 = button(this, "Save Alg Presets", 235, 339, 100);
    BevelButton9->setEnabled(false);

    statA = new QLineEdit(this);
    statA->setGeometry(11, 381, 237, 64);
    statA->setReadOnly(true);
    statC = new QPlainTextEdit(this);
    statC->setGeometry(260, 381, 179, 143);
    statC->setReadOnly(true);
    statC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SaveStat = new QLabel(this);
    SaveStat->setGeometry(486, 480, 346, 40);
    SaveStat->setWordWrap(true);
    SaveStat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the top left corner of the preset-name list lies inside the window.
    List3 = idList(this, 796, 410, 100, 252);

    // The rest lies outside the window: not seen, though the keyboard reaches what takes focus.
    List4 = new QListWidget(this);
    List4->setGeometry(896, 410, 100, 252);
    Label1 = new QLabel("Label1", this);
    Label1->setGeometry(935, 524, 56, 20);
    StatB = new QPlainTextEdit(this);
    StatB->setGeometry(972, 417, 229, 20);
    StatB->setReadOnly(true);
    StatB->setWordWrapMode(QTextOption::WrapAnywhere);
    StatB->setPlainText("Label2");
    Instance = new QScrollBar(Qt::Horizontal, this);
    Instance->setGeometry(942, 534, 153, 12);
    Instance->setRange(0, 32767);
    Instance->setSingleStep(1);
    Instance->setPageStep(20);
    Command1 = button(this, "Start", 1165, 410, 80);
    Command5 = button(this, "Start", 1054, 417, 80);
    Command2 = button(this, "SaveFXAlgNAme", 1175, 524, 133);
    Command3 = button(this, "SaveFXAlgPar", 1175, 558, 133);
    Command4 = button(this, "SaveFXAlgPreset", 1175, 592, 133);
    Command6 = button(this, "Command6", 1008, 573, 133);
    Command8 = button(this, "Command6", 1008, 626, 133);
    Command7 = button(this, "Make FX Preset NAmes", 1165, 626, 133);
    // A left edge of -118 and a width of 100 end at -18, so these four buttons lie beyond the
    // window's left border.
    BevelButton4 = button(this, "Save Alg ParNum", -118, 339, 100);
    BevelButton6 = button(this, "Save Alg Categ", -118, 365, 100);
    BevelButton7 = button(this, "Save Alg Names", -118, 393, 100);
    BevelButton8 = button(this, "Save Alg Offset", -118, 418, 100);
    for (QTimer** t : {&Timer1, &Timer2, &Timer3}) {
        *t = new QTimer(this);
        (*t)->setInterval(1000);
    }

    // A request is ID, part and sub-index. Part 0 asks for information, 1 for parameters and 2 for
    // preset names. These buttons send only the request for ID 1; the replies carry the run on
    // from there.
    connect(BevelButton1, &QPushButton::clicked, this, [this] { request({1, 0, 0}); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { request({1, 1, 0}); });
    connect(BevelButton3, &QPushButton::clicked, this, [this] { request({1, 2, 0}); });
    connect(BevelButton11, &QPushButton::clicked, this,
            [this] { EditField1->setPlainText(QString::fromStdString(algorithmDescription(1))); });
    connect(BevelButton10, &QPushButton::clicked, this, [this] {
        saveFiles({int(File::ParamCounts), int(File::Categories), int(File::Names), int(File::Offsets)});
    });
    connect(BevelButton5, &QPushButton::clicked, this, [this] { Save_FXAlgPar(); });
    connect(BevelButton9, &QPushButton::clicked, this, [this] { Save_FXPreset_Names(); });
    connect(BevelButton4, &QPushButton::clicked, this, [this] { Save_FXAlgParamNum(); });
    connect(BevelButton6, &QPushButton::clicked, this, [this] { Save_FXAlgCategories(); });
    connect(BevelButton7, &QPushButton::clicked, this, [this] { Save_FXAlgNames(); });
    connect(BevelButton8, &QPushButton::clicked, this, [this] { Save_FXAlgOffsets(); });
    connect(Command2, &QPushButton::clicked, this, [this] { SaveFXAlgName(); });

    connect(Command3, &QPushButton::clicked, this, [this] { SaveFXAlgPar(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Changing the row of List1 only copies its text to Text1, so the request below is the
        // single one sent. Its part is Seg: 0 at first, 1 after a parameter row was chosen, 2
        // after a preset row.
        List1->setCurrentRow(1);
        request({1, Seg, 0});
    });
    connect(Command6, &QPushButton::clicked, this, [this] { Timer2->start(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Timer3->start(); });
    // Each second the preset-name list moves one row down (from row 0), which asks for that ID;
    // on the last row it stays.
    connect(Timer3, &QTimer::timeout, this, [this] {
        // With no row chosen currentRow() is -1, so the first tick selects row 0.
        const int next = List3->currentRow() + 1;
        if (next < List3->count())
            List3->setCurrentRow(next);
    });
    // The user's value asks for the chosen parameter list row again (the window's own settings
    // of the value are made quietly).
    connect(Instance, &QScrollBar::valueChanged, this, [this](int value) {
        Label1->setText(QString::number(value));
        listTwoChosen(List2->currentRow());
    });

    // Qt reports row -1 when no row is current; item(-1) would be null, hence the check.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Text1->setText(List1->item(row)->text());
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) { listTwoChosen(row); });
    connect(List3, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        // Seg is kept for a later press of Command1, which repeats the run from ID 1 for this
        // part.
        Seg = 2;
        setInstance(1);
        request({row, 2, 0});
    });

    // Installed last, because a reply writes to nearly every widget made above.
    ReceiveHooks::fxPresetReplyListener = [this](const std::string& buffer) { MidiExclRec(buffer); };
}

// The listener captures this window's pointer, so it has to go before the window does; a later
// reply would otherwise call into a destroyed object.
GetFXAlg::~GetFXAlg() { ReceiveHooks::fxPresetReplyListener = nullptr; }

// Sets the bar without its valueChanged signal. If the signal got out, its handler would call
// listTwoChosen and send another request for the chosen row.
void GetFXAlg::setInstance(int value)
{
    const QSignalBlocker quiet(Instance);
    Instance->setValue(value);
}

// Both a new row in List2 and a move of Instance end here. If row 12 is chosen and the user moves
// the bar to 5, Label1 shows 5, the bar is put back to 0 and {12, 1, 0} is requested. With no row
// chosen, Seg and the bar stay as they are.
void GetFXAlg::listTwoChosen(int row)
{
    if (row < 0)
        return;
    Seg = 1;
    setInstance(0);
    request({row, 1, 0});
}

void GetFXAlg::request(const FXCapture::Request& r)
{
    // A request that is not sent brings no reply, and the replies are what move a run forward, so
    // the run stops here until the user starts it again.
    if (!DumpReq_Module::Dump_Request(r.id, FXCapture::kObjectType, 0, r.part, r.sub))
        statA->setText("Not sent: the instrument is not connected.");
}

// Handles one reply in a fixed order: the capture takes it, the running catalogue gets a changed
// count, the widgets are updated, and the next request goes out last. A reply that is not taken
// leaves the tables shown and the run as they are.
void GetFXAlg::MidiExclRec(const std::string& replyBuffer)
{
    const FXCapture::Outcome o = capture_.take(replyBuffer);
    // An empty refusal means the reply is passed over without a message, and statA keeps its
    // earlier text.
    if (!o.taken) {
        if (!o.refusal.empty())
            statA->setText(QString::fromStdString("Reply refused: " + o.refusal + "."));
        return;
    }
    // An information reply's parameter count reaches the running catalogue at once, so the FX
    // pages of this run know it before any file is saved.
    if (o.part == 0 && o.countChanged && FXALGModule::FX_Alg_Obj) {
        // Held by reference, so the assignment below changes the catalogue itself. The string has
        // one byte per ID, indexed by the ID.
        std::string& running = FXALGModule::FX_Alg_Obj->fx_alg_param_count;
        const std::string& captured = capture_.counts();
        // The two strings can differ in length, and the running one may be empty. With 700 bytes
        // the last valid ID is 699, so a count for ID 700 is skipped and the string is not
        // extended.
        if (o.id >= 0 && std::size_t(o.id) < running.size() && std::size_t(o.id) < captured.size())
            running[std::size_t(o.id)] = captured[std::size_t(o.id)];
    }
    if (!o.statA.empty())
        statA->setText(latin1(o.statA));
    // Optional rather than tested for emptiness, so an empty value can still replace what the
    // field showed before.
    if (o.statB)
        StatB->setPlainText(QString::fromStdString(*o.statB));
    // The log: its text, the line and the editor's line end.
    if (!o.statCLine.empty()) {
        // insertPlainText writes at the cursor, which the user may have moved by clicking in the
        // log; going to the end first keeps the lines in order of arrival.
        statC->moveCursor(QTextCursor::End);
        statC->insertPlainText(latin1(o.statCLine + Declaration_Module::NL));
    }
    // A negative row means this list has no change. Only the text of the item is replaced and the
    // current row stays, so filling the lists triggers no request.
    if (o.list1Row >= 0)
        List1->item(int(o.list1Row))->setText(latin1(o.list1Text));
    if (o.list3Row >= 0)
        List3->item(int(o.list3Row))->setText(latin1(o.list3Text));
    // Without a next request the run ends here.
    if (!o.next)
        return;
    // After a parameter record the instrument is given 100 ms before the next request: the
    // handling waits them out (the editor answers nothing meanwhile), so the request has gone
    // before anything else happens, a close of the window included.
    if (o.waitMs > 0 && ParameterPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(ParameterPauseMs));
    request(*o.next);
}

void GetFXAlg::Save_AlgPresetNames()
{
    platform::messageBox("Receive FX PRESET OBJECTS First");
    saveFiles({int(File::AlgPresetNames)});
}

void GetFXAlg::Save_FXAlgParamNum() { saveFiles({int(File::ParamCounts)}); }
void GetFXAlg::Save_FXAlgCategories() { saveFiles({int(File::Categories)}); }
void GetFXAlg::Save_FXAlgNames() { saveFiles({int(File::Names)}); }
void GetFXAlg::Save_FXAlgOffsets() { saveFiles({int(File::Offsets)}); }
void GetFXAlg::Save_FXAlgPar() { saveFiles({int(File::Parameters)}); }
void GetFXAlg::SaveFXAlgPar() { Save_FXAlgPar(); }
void GetFXAlg::Save_FXPreset_Names() { saveFiles({int(File::PresetNames)}); }
void GetFXAlg::SaveFXAlgName() { saveFiles({int(File::NamesList)}); }

// Writes the files in the order given and goes on to the next whatever the result of the last. The
// result texts are joined by single spaces into one message, which replaces that of the previous
// save.
void GetFXAlg::saveFiles(std::initializer_list<int> files)
{
    std::string text;
    for (int f : files) {
        const FXCatalogueFiles::SaveResult r = FXCatalogueFiles::save(capture_, File(f));
        text += (text.empty() ? "" : " ") + r.text;
        // The running catalogue reads its parameter offsets from the table just written.
        if (File(f) == File::Offsets && FXALGModule::FX_Alg_Obj)
            FXALGModule::FX_Alg_Obj->fx_alg_param_pOffset = FXCatalogueFiles::offsets(capture_);
    }
    SaveStat->setText(latin1(text));
}

// Reads the running catalogue, not the capture, and throws NilObjectException when none is loaded.
// Each parameter, counted from 0, takes five lines after a title line, a count line and a blank
// one, so an algorithm with 2 parameters gives 13 lines.
std::string GetFXAlg::algorithmDescription(Int algorithm)
{
    const std::string& nl = Declaration_Module::NL;
    const FX_Alg_Class* cat = FXALGModule::FX_Alg_Obj.get();
    if (!cat)
        throw platform::NilObjectException("FX algorithm catalogue");
    const Int count = cat->algParCount(algorithm);
    std::string text = std::to_string(algorithm) + "  " + cat->algName(algorithm) + nl;
    text += "Paramerer count: " + std::to_string(count) + nl + nl;
    for (Int i = 0; i < count; ++i) {
        text += cat->get_Param_Name(algorithm, i) + nl;
        text += "     min:  " + std::to_string(cat->get_Param_Min(algorithm, i)) + nl;
        text += "     max:  " + std::to_string(cat->get_Param_Max(algorithm, i)) + nl;
        text += "     Dtyp:  " + std::to_string(cat->get_Param_DisplayType(algorithm, i)) + nl;
        text += "     Utyp:  " + std::to_string(cat->get_Param_UnitType(algorithm, i)) + nl;
    }
    return text;
}
