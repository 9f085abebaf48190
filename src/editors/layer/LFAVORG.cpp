#include "editors/layer/LFAVORG.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayMix.h"
#include "editors/layer/LayerFavourites.h"
#include "files/LayerFavouritesFile.h"
#include "model/Declaration_Module.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace F = LayerFavouritesFile;

LFAVORG::LFAVORG() : QWidget(nullptr, Qt::Tool), favor_(std::make_unique<ColStrClass>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Organize Favorites"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    resize(kWidth, kHeight);
    setMinimumSize(250, 250);
    // The open flag is kept here rather than by the window pattern: the mixer's close hides the
    // organiser without closing it, and it counts as open (and is closed by the next mode
    // change) until it is closed itself.
    attachWindow(this);
    static const int modeCloserKey = 0;
    registerModeCloser(&modeCloserKey, 24, [] {
        if (Declaration_Module::LFAVORG_Win >= 1)
            if (LFAVORG* w = existing())
                w->close();
    });

    ListF = new QListWidget(this);
    ListF->setSelectionMode(QAbstractItemView::SingleSelection);
    ListF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListF->setGeometry(6, 7, 365, 363);
    connect(ListF, &QListWidget::currentRowChanged, this, [this] { ListF_Change(); });

    CheckB = new QCheckBox(QStringLiteral("Browse"), this);
    CheckB->setGeometry(383, 14, 100, 20);
    CheckB->setChecked(true);

    struct Row {
        Int index;
        const char* caption;
        int top;
    };
    for (const Row& r : {Row{0, "Up", 81}, Row{1, "Down", 111}, Row{2, "Remove", 154}, Row{4, "Cancel", 307},
                         Row{3, "OK", 337}}) {
        auto* b = new QPushButton(QString::fromLatin1(r.caption), this);
        b->setGeometry(383, r.top, 80, 20);
        const Int index = r.index;
        connect(b, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        pushB_[static_cast<std::size_t>(index)] = b;
    }
    pushB_[3]->setDefault(true);
    // The list, OK, Up, Down, Remove, Browse, Cancel.
    QWidget::setTabOrder(ListF, pushB_[3]);
    QWidget::setTabOrder(pushB_[3], pushB_[0]);
    QWidget::setTabOrder(pushB_[0], pushB_[1]);
    QWidget::setTabOrder(pushB_[1], pushB_[2]);
    QWidget::setTabOrder(pushB_[2], CheckB);
    QWidget::setTabOrder(CheckB, pushB_[4]);
    layOut();
    updateMoves();
}

void LFAVORG::updateMoves()
{
    // Up and Down are offered where the chosen favourite can move: with none chosen, or at the
    // end it would move past, they would do nothing.
    const Int c = ListF->currentRow();
    const Int n = favor_ ? favor_->Count : 0;
    pushB_[0]->setEnabled(c >= 1 && c < n);
    pushB_[1]->setEnabled(c >= 0 && c < n - 1);
}

LFAVORG::~LFAVORG()
{
    // Gone without a close (the editor quitting): no organiser is open. A newer one keeps its flag.
    if (!existing() || existing() == this)
        Declaration_Module::LFAVORG_Win = 0;
}

QPushButton* LFAVORG::PushB(Int index) const
{
    return index >= 0 && index < static_cast<Int>(pushB_.size()) ? pushB_[static_cast<std::size_t>(index)] : nullptr;
}

void LFAVORG::ShowMe(const std::string& kind, const ColStrClass& list)
{
    GEN_StrLayer_Module::LoadTLYRLabels();
    Typex = kind;
    *favor_ = list;
    // A window shown again lists the copy just taken, each favourite once: rows added to those
    // of an earlier showing would no longer stand for the copy's entries of the same number, and
    // Up, Down, Remove and a click would act on another favourite than the row shows.
    const QSignalBlocker quiet(ListF);
    ListF->clear();
    for (Int i = 0; i < favor_->Count; ++i)
        ListF->addItem(QString());
    for (Int i = 0; i < favor_->Count; ++i)
        showRow(i);
    ListF->setCurrentRow(-1);
    updateMoves();
    show();
    raise();
    activateWindow();
}

void LFAVORG::showRow(Int row)
{
    if (QListWidgetItem* item = ListF->item(static_cast<int>(row)))
        item->setText(QString::fromStdString(F::labelText(F::decode(favor_->A[static_cast<std::size_t>(row)]))));
}

void LFAVORG::select(Int row)
{
    // Selecting the moved or following favourite tries it on the mixer, as a click on it does.
    ListF->setCurrentRow(static_cast<int>(row));
}

void LFAVORG::ListF_Change()
{
    updateMoves();
    const Int r = ListF->currentRow();
    if (r < 0 || r >= favor_->Count || !CheckB->isChecked())
        return;
    const std::string favourite = favor_->A[static_cast<std::size_t>(r)];
    LayMix::ifOpen([&](LayMix& w) { w.ApplyARR(F::decode(favourite)); });
}

void LFAVORG::PushB_Action(Int index)
{
    const Int c = ListF->currentRow();
    const Int n = favor_->Count;
    switch (index) {
    case 0:
        if (c < 1 || n < 2 || c >= n)
            return;
        favor_->Up(c);
        showRow(c);
        showRow(c - 1);
        select(c - 1);
        return;
    case 1:
        if (c < 0 || n < 2 || c >= n - 1)
            return;
        favor_->Down(c);
        showRow(c);
        showRow(c + 1);
        select(c + 1);
        return;
    case 2:
        if (c < 0 || c >= n)
            return;
        favor_->RemoveItem(c);
        {
            const QSignalBlocker quiet(ListF);
            delete ListF->takeItem(static_cast<int>(c));
            ListF->setCurrentRow(-1);
        }
        if (c < favor_->Count)
            select(c);
        return;
    case 3:
        GEN_StrLayer_Module::LFav() = *favor_;
        close();
        return;
    case 4:
        close();
        return;
    default:
        return;
    }
}

void LFAVORG::layOut()
{
    const int W = width(), H = height();
    CheckB->move(W - 90, CheckB->y());
    for (QPushButton* b : pushB_)
        b->move(W - 90, b->y());
    pushB_[3]->move(W - 90, H - 40);
    pushB_[4]->move(W - 90, H - 70);
    ListF->resize(W - 108, H - 15);
}

void LFAVORG::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layOut();
}

void LFAVORG::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        PushB_Action(3);
        return;
    }
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void LFAVORG::showEvent(QShowEvent* e)
{
    Declaration_Module::LFAVORG_Win = 1;
    QWidget::showEvent(e);
}

void LFAVORG::closeEvent(QCloseEvent* e)
{
    Declaration_Module::LFAVORG_Win = 0;
    forgetInstance();
    QWidget::closeEvent(e);
}
