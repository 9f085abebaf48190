#include "editors/kit/TKit.h"

#include "editors/kit/TKitCon.h"
#include "editors/kit/TKitProp.h"
#include "editors/layer/LayerMixCells.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Declaration_Module.h"
#include "platform/ApplicationEnd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {
QKeySequence exitKey() { return QKeySequence(QStringLiteral("Ctrl+Q")); }

bool isExitKey(const QKeyEvent* e) { return QKeySequence(e->keyCombination()) == exitKey(); }

// The window for the run, held until the application ends (platform::atApplicationEnd).
TKit*& slot()
{
    static TKit* window = nullptr;
    return window;
}
} // namespace

TKit& TKit::instance()
{
    if (!slot()) {
        slot() = new TKit();
        platform::atApplicationEnd([] { discard(); });
        slot()->show(); // visible from its making on
    }
    return *slot();
}

void TKit::showKit()
{
    TKit& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

void TKit::discard()
{
    TKit* window = slot();
    slot() = nullptr;
    delete window;
}

TKit::TKit()
{
    setWindowTitle(QStringLiteral("Template Design Kit"));
    setObjectName(QStringLiteral("TKit"));
    setMinimumSize(64, 64);
    area_ = new QWidget(this);
    setCentralWidget(area_);
    area_->installEventFilter(this);
    // The form's order, which Tab follows: the scroll bar, the canvas, the panel. The bar stands
    // left of the content area, out of sight; its value still moves the canvas.
    scroll_ = new QScrollBar(Qt::Vertical, area_);
    scroll_->setGeometry(-47, 74, 16, 355);
    scroll_->setRange(0, 100);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(20);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    canvas_ = new TKitCon(area_);
    canvas_->setGeometry(0, 0, 1021, 355);
    panel_ = new TKitProp(canvas_, area_);
    panel_->setGeometry(0, 416, 1021, 133);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
    canvas_->showInPanel = [this](TKitCon::Int n) { panel_->ShowMe(n); };
    panel_->hidden = [this] {
        if (QAction* a = action("ViewHidePanel"))
            a->setText(QStringLiteral("Show Property Panel"));
    };
    // A kit control drives the program editor's layer controls on the current channel, which
    // store the value in that channel's edit buffer and send it.
    ParameterKIT::setBindingDriver([](kit::Int parameter, kit::Int layer, kit::Int value) {
        if (QvrVirPRGCont* control = New_ProgramModule::QVRLAY(parameter))
            control->PutValue(Declaration_Module::CUR_CHANNEL, layer, value);
    });
    // And reads what they hold: the current channel's edit buffer, for a layer its program has.
    ParameterKIT::setBindingReader([](kit::Int parameter, kit::Int layer) -> std::optional<kit::Int> {
        if (layer < 0 || layer >= LayerMixCells::layerCount() || parameter < 0 || parameter >= 501)
            return std::nullopt;
        return LayerMixCells::layerValue(layer, parameter);
    });
    buildMenus();
    // The content area under the menu bar is 1021 by 549, at most 32000 by 32000.
    resize(1021, 549 + menuBar()->sizeHint().height());
    setMaximumSize(32000, 32000 + menuBar()->sizeHint().height());
    canvas_->Open();
    panel_->ShowMe(0);
    ResizeMe();
}

QAction* TKit::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void TKit::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence key, auto handler) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    add(file, "FileLoadproject", "Load project", {}, [this] { canvas_->Kit_Load_As(); });
    add(file, "FileSaveProject", "Save Project", {}, [this] { canvas_->Kit_Save_As(); });
    file->addSeparator();
    add(file, "FileNewProject", "New Project", {}, [this] { canvas_->NewProject(); });
    file->addSeparator();
    // Exit only hides this window. Its key is the application's Quit key too: while this window is
    // in front the key is this window's (event, keyPressEvent), and the application goes on running.
    add(file, "FileQuit", "Exit", exitKey(), [this] { close(); });
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    add(edit, "EditAddControl", "Add Control", QKeySequence(QStringLiteral("Ctrl+A")), [this] { canvas_->AddControl(); });
    add(edit, "EditPaste", "Paste", QKeySequence(QStringLiteral("Ctrl+V")), [this] { canvas_->PasteControl(); });
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    add(view, "ViewHidePanel", "Hide Property Panel", {}, [this] { togglePanel(); });
}

void TKit::togglePanel()
{
    panel_->setVisible(panel_->isHidden());
    if (QAction* a = action("ViewHidePanel"))
        a->setText(panel_->isHidden() ? QStringLiteral("Show Property Panel") : QStringLiteral("Hide Property Panel"));
    ResizeMe();
}

void TKit::ResizeMe()
{
    const int H = area_->height();
    const int W = area_->width();
    // The canvas keeps its left edge and width; in a window lower than the panel it has no height.
    const int canvasHeight = panel_->isHidden() ? H : std::max(0, H - panel_->height());
    canvas_->setGeometry(canvas_->x(), 0, canvas_->width(), canvasHeight);
    panel_->setGeometry(panel_->x(), canvasHeight, W, panel_->height());
    panel_->raise();
}

void TKit::followParameters()
{
    for (TKitCon::Int k = 0; k < canvas_->CntCount; ++k)
        if (ParameterKIT* c = canvas_->ParK(k))
            c->followBindings();
}

void TKit::applyStdLayer(Int channel, Int, const std::array<Int, 501>&)
{
    if (channel == Declaration_Module::CUR_CHANNEL && isVisible())
        followParameters();
}

void TKit::changeEvent(QEvent* e)
{
    // Back from another window, where the parameters may have been edited or the channel changed.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        followParameters();
    QMainWindow::changeEvent(e);
}

void TKit::showEvent(QShowEvent* e)
{
    followParameters();
    QMainWindow::showEvent(e);
}

bool TKit::event(QEvent* e)
{
    // Claimed before any shortcut sees it, so the application's Quit does not take the key.
    if (e->type() == QEvent::ShortcutOverride && isExitKey(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QMainWindow::event(e);
}

void TKit::keyPressEvent(QKeyEvent* e)
{
    if (isExitKey(e)) {
        e->accept();
        if (QAction* exit = action("FileQuit"))
            exit->trigger();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TKit::scrolled(int value) { canvas_->move(canvas_->x(), -10 * value); }

bool TKit::eventFilter(QObject* watched, QEvent* e)
{
    // The area under the menu bar takes its size after the window's own resize.
    if (watched == area_ && e->type() == QEvent::Resize)
        ResizeMe();
    return QMainWindow::eventFilter(watched, e);
}

void TKit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 22, 24));
}

void TKit::closeEvent(QCloseEvent* e)
{
    // The panel stays while the application runs: closing hides the window.
    if (!QApplication::closingDown()) {
        e->ignore();
        hide();
        return;
    }
    e->accept();
}
