/*
 * Steps through the stored programs on a one-second timer, loads each one that holds data into the
 * current channel's parameter view and lists that view as a table. A tick advances a counter
 * shared by the whole run, closes the Info window, fills the view, redraws the table and opens the
 * Info window on the same program. Comparing is separate from the walk: it takes whatever the
 * current channel's view holds at that moment and puts the verdict in the window title. The
 * functions that build the rows and the title are static and touch no widget, so their results
 * depend only on the arguments.
 */
#include "editors/debug/DebNewVP.h"

#include "editors/info/VinfoP.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/PVP_Class.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

// Widths in the order of the cells listRows fills; the wide third one holds the description.
constexpr int kColumnWidths[DebNewVP::kColumns] = {60, 60, 100, 60, 60, 60};

// Only ASCII letters are lowered and other bytes pass unchanged, so "  Swell\t" becomes "swell".
// For blank text first runs up to last, the second loop does not start, and the result is empty.
std::string trimmedLower(const std::string& text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t first = 0, last = text.size();
    while (first < last && space(text[first]))
        ++first;
    while (last > first && space(text[last - 1]))
        --last;
    std::string t = text.substr(first, last - first);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return t;
}

// Entries the view's arrays hold of a count (0-257).
std::size_t held(int64_t count) { return std::size_t(std::clamp<int64_t>(count, 0, PVP_Class::kRows)); }

// Gives a borrowed pointer, or null when the current channel lies outside the table or its slot is
// empty. Callers must test it before touching the view inside.
VPTClass* currentModel()
{
    const int64_t ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch >= VP_Module::kChannels)
        return nullptr;
    return VP_Module::INFOVP[std::size_t(ch)].get();
}

} // namespace

DebNewVP::Int& DebNewVP::counter()
{
    // Static, so it outlives the window: a monitor opened later in the same run goes on from the
    // ID where the previous one stopped.
    static Int last = 209;
    return last;
}

DebNewVP::DebNewVP()
{
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setMinimumSize(64, 64);
    resize(818, 544);

    // Created before the buttons and the status label, so these stack above it and stay visible
    // when a resize stretches the list over the whole window.
    LIST = new QTableWidget(this);
    LIST->setGeometry(0, 0, 638, 347);
    LIST->setColumnCount(1);
    LIST->verticalHeader()->hide();
    LIST->horizontalHeader()->hide();
    LIST->setSelectionBehavior(QAbstractItemView::SelectRows);
    LIST->setSelectionMode(QAbstractItemView::SingleSelection);
    LIST->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LIST->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LIST->setShowGrid(false);
    QFont f = LIST->font();
    f.setPointSize(14);
    LIST->setFont(f);
    LIST->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);

    BevelButton1 = new QPushButton("Start", this);
    BevelButton1->setGeometry(709, 85, 60, 22);
    CompareButton = new QPushButton("Compare", this);
    CompareButton->setGeometry(709, 117, 60, 22);
    CompareButton->setToolTip("Compares the listed entries' descriptions with the info page's");
    Status = new QLabel(this);
    Status->setGeometry(648, 150, 165, 120);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    // "Start" only starts the walk; pressed again it leaves it running. Closing the window ends it.
    connect(BevelButton1, &QPushButton::clicked, this, [this] {
        if (Timer1->isActive())
            return;
        Timer1->start();
    });
    // Until this window has listed a program, listed_ is -1 and the run's counter supplies the
    // number in the title.
    connect(CompareButton, &QPushButton::clicked, this, [this] { Compare(listed_ >= 0 ? listed_ : counter()); });
}

void DebNewVP::stop(const std::string& why)
{
    Timer1->stop();
    Status->setText(QString::fromStdString(why));
}

std::vector<DebNewVP::Row> DebNewVP::listRows(const PVP_Class& view)
{
    std::vector<Row> rows;
    const std::size_t filled = held(view.Item_Count_VP);
    // MostCount sets the number of rows, and the table's own count only decides which rows get
    // values. With MostCount 5 and Item_Count_VP 3, rows 4 and 5 carry just number and
    // description.
    for (std::size_t i = 0; i < held(view.MostCount); ++i) {
        Row r;
        r[0] = std::to_string(i + 1);
        r[2] = view.vp_DescriptionSh[i];
        if (i < filled) {
            r[1] = std::to_string(view.vp_control_id[i]);
            r[3] = std::to_string(view.vp_value[i]);
            r[4] = VP_Module::Description_SubSystem(view.vp_subsystem[i]);
            r[5] = std::to_string(view.vp_midi_cc[i]);
        }
        rows.push_back(r);
    }
    return rows;
}

std::string DebNewVP::compareTitle(const PVP_Class& view, const VPTClass& model, Int number)
{
    // The index in the title counts from 0 while the listing counts from 1: "BAD  210 4" points at
    // the row numbered 5. The first difference ends the search.
    for (std::size_t i = 0; i < held(view.MostCount); ++i)
        if (trimmedLower(model.Description_Info(Int(i))) != trimmedLower(view.vp_DescriptionSh[i]))
            return "BAD  " + std::to_string(number) + " " + std::to_string(i);
    return "OK " + std::to_string(number);
}

void DebNewVP::pvpDebug(const ObjProgramClass& program, PVP_Class& view)
{
    view.Set_Program(&program);
    showRows(view);
}

void DebNewVP::showRows(const PVP_Class& view)
{
    const std::vector<Row> rows = listRows(view);
    LIST->clearContents();
    LIST->setRowCount(0);
    LIST->setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c)
        LIST->setColumnWidth(c, kColumnWidths[c]);
    LIST->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[std::size_t(r)][std::size_t(c)]));
            // Columns 2 and 4 hold text and stay left-aligned; the others are numbers.
            if (c != 2 && c != 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            LIST->setItem(r, c, item);
        }
}

void DebNewVP::Compare(Int number)
{
    if (const VPTClass* m = currentModel())
        setWindowTitle(QString::fromStdString(compareTitle(m->PVP, *m, number)));
}

void DebNewVP::Timer1_Action()
{
    // The Info window is never closed over descriptions the user has not sent.
    if (VinfoP* info = VinfoP::existing(); info && info->isVisible() && info->hasUnsentChanges()) {
        stop("The Info window holds descriptions not sent: stopped.");
        return;
    }
    // Advanced only after the check for unsent descriptions, so a walk stopped there has not
    // skipped an ID and "Start" resumes with the same one.
    const Int n = ++counter();
    // Each tick closes the open Info window; a stored program opens it again, an empty one leaves it closed.
    VinfoP::ifOpen([](VinfoP& info) { info.closeWithoutAsking(); });
    // Past the last stored program the walk has nothing left to look at: ticking on, it would
    // close the Info window every second, whoever opened it, until the monitor closed.
    if (!Declaration_Module::MtnOBJ || n >= MtnClass::kSlots) {
        stop("Past the last stored program (" + std::to_string(MtnClass::kSlots - 1) + "): stopped.");
        return;
    }
    const ObjProgramClass& program = Declaration_Module::MtnOBJ->Program[n];
    VPTClass* model = currentModel();
    // The timer keeps running, so the next ID is tried a second later. The table and listed_ stay
    // with the program listed before.
    if (!program.OK() || !model)
        return;
    pvpDebug(program, model->PVP);
    listed_ = n;
    // A new Info window shows the program.
    VinfoP::instance().ShowMeObj(n, Declaration_Module::CUR_CHANNEL);
}

void DebNewVP::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window opens with the list at its own size; a resize makes it the window's size, while
    // the buttons keep their places.
    if (!event->oldSize().isValid())
        return;
    LIST->setGeometry(0, 0, width(), height());
}
