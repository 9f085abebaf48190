#include "editors/debug/GetFXAlg.h"

#include "files/FXCatalogueFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/ReceiveHooks.h"
#include "tables/FXALGModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using FXCatalogueFiles::File;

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

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }

std::string countsOfRunningCatalogue()
{
    return FXALGModule::FX_Alg_Obj ? FXALGModule::FX_Alg_Obj->fx_alg_param_count : std::string();
}

} // namespace

GetFXAlg::GetFXAlg() : capture_(countsOfRunningCatalogue())
{
    setWindowTitle("Get Algs");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(kWidth, kHeight);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(11, 8, 436, 22);
    Text1->setReadOnly(true);
    List1 = idList(this, 11, 48, 189, 252);
    List2 = idList(this, 212, 48, 100, 252);
    List3 = idList(this, 324, 48, 150, 252);
    auto caption = [this](const char* text, int left, int width) {
        auto* l = new QLabel(text, this);
        l->setGeometry(left, 31, width, 16);
    };
    caption("Algorithm information", 11, 189);
    caption("Parameters of", 212, 100);
    caption("Preset names", 324, 150);
    caption("Algorithm 1 in the catalogue", 486, 200);
    caption("Single files", 698, 134);

    EditField1 = new QPlainTextEdit(this);
    EditField1->setGeometry(486, 48, 200, 428);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BevelButton1 = button(this, "Get Alg Info", 11, 312, 112);
    BevelButton2 = button(this, "Get Alg Param", 127, 312, 112);
    BevelButton3 = button(this, "Get Preset Name", 243, 312, 112);
    BevelButton3->setEnabled(false);
    BevelButton11 = button(this, "Untitled", 414, 312, 60);
    BevelButton10 = button(this, "Save Alg Info", 11, 339, 112);
    BevelButton5 = button(this, "Save Alg Par", 127, 339, 112);
    BevelButton9 = button(this, "Save Alg Presets", 243, 339, 112);
    BevelButton9->setEnabled(false);
    BevelButton4 = button(this, "Save Alg ParNum", 698, 48, 134);
    BevelButton6 = button(this, "Save Alg Categ", 698, 76, 134);
    BevelButton7 = button(this, "Save Alg Names", 698, 104, 134);
    BevelButton8 = button(this, "Save Alg Offset", 698, 132, 134);
    Command2 = button(this, "SaveFXAlgNAme", 698, 160, 134);

    statA = new QLineEdit(this);
    statA->setGeometry(11, 381, 237, 22);
    statA->setReadOnly(true);
    StatB = new QPlainTextEdit(this);
    StatB->setGeometry(11, 409, 237, 108);
    StatB->setReadOnly(true);
    StatB->setWordWrapMode(QTextOption::WrapAnywhere);
    statC = new QPlainTextEdit(this);
    statC->setGeometry(260, 381, 214, 136);
    statC->setReadOnly(true);
    statC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SaveStat = new QLabel(this);
    SaveStat->setGeometry(486, 480, 346, 40);
    SaveStat->setWordWrap(true);
    SaveStat->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(BevelButton1, &QPushButton::clicked, this, [this] { request({1, 0, 0}); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { request({1, 1, 0}); });
    connect(BevelButton3, &QPushButton::clicked, this, [this] { request({1, 2, 0}); });
    connect(BevelButton11, &QPushButton::clicked, this,
            [this] { EditField1->setPlainText(QString::fromStdString(algorithmDescription(1))); });
    connect(BevelButton10, &QPushButton::clicked, this, [this] {
        saveFiles({int(File::ParamCounts), int(File::Categories), int(File::Names), int(File::Offsets)});
    });
    connect(BevelButton5, &QPushButton::clicked, this, [this] { saveFiles({int(File::Parameters)}); });
    connect(BevelButton9, &QPushButton::clicked, this, [this] { saveFiles({int(File::PresetNames)}); });
    connect(BevelButton4, &QPushButton::clicked, this, [this] { saveFiles({int(File::ParamCounts)}); });
    connect(BevelButton6, &QPushButton::clicked, this, [this] { saveFiles({int(File::Categories)}); });
    connect(BevelButton7, &QPushButton::clicked, this, [this] { saveFiles({int(File::Names)}); });
    connect(BevelButton8, &QPushButton::clicked, this, [this] { saveFiles({int(File::Offsets)}); });
    connect(Command2, &QPushButton::clicked, this, [this] { saveFiles({int(File::NamesList)}); });

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Text1->setText(List1->item(row)->text());
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        Seg = 1;
        request({row, 1, 0});
    });
    connect(List3, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        Seg = 2;
        request({row, 2, 0});
    });

    ReceiveHooks::fxPresetReplyListener = [this](const std::string& buffer) { MidiExclRec(buffer); };
}

GetFXAlg::~GetFXAlg() { ReceiveHooks::fxPresetReplyListener = nullptr; }

void GetFXAlg::request(const FXCapture::Request& r)
{
    if (!DumpReq_Module::Dump_Request(r.id, FXCapture::kObjectType, 0, r.part, r.sub))
        statA->setText("Not sent: the instrument is not connected.");
}

void GetFXAlg::MidiExclRec(const std::string& replyBuffer)
{
    const FXCapture::Outcome o = capture_.take(replyBuffer);
    if (!o.taken) {
        statA->setText(QString::fromStdString("Reply refused: " + o.refusal + "."));
        return;
    }
    if (!o.statA.empty())
        statA->setText(latin1(o.statA));
    if (o.statB)
        StatB->setPlainText(QString::fromStdString(*o.statB));
    if (!o.statCLine.empty())
        statC->appendPlainText(latin1(o.statCLine));
    if (o.list1Row >= 0)
        List1->item(int(o.list1Row))->setText(latin1(o.list1Text));
    if (o.list3Row >= 0)
        List3->item(int(o.list3Row))->setText(latin1(o.list3Text));
    // Preset names can be saved once one has come in.
    if (o.part == 2 && o.hasRecord)
        BevelButton9->setEnabled(true);
    if (!o.next)
        return;
    const FXCapture::Request next = *o.next;
    if (o.waitMs > 0)
        QTimer::singleShot(o.waitMs, this, [this, next] { request(next); });
    else
        request(next);
}

void GetFXAlg::saveFiles(std::initializer_list<int> files)
{
    std::string text;
    for (int f : files) {
        const FXCatalogueFiles::SaveResult r = FXCatalogueFiles::save(capture_, File(f));
        text += (text.empty() ? "" : " ") + r.text;
    }
    SaveStat->setText(latin1(text));
}

std::string GetFXAlg::algorithmDescription(Int algorithm)
{
    const std::string nl = "\n";
    const FX_Alg_Class* cat = FXALGModule::FX_Alg_Obj.get();
    const Int count = cat ? cat->algParCount(algorithm) : 0;
    std::string text = std::to_string(algorithm) + "  " + (cat ? cat->algName(algorithm) : std::string()) + nl;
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
