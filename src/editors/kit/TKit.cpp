#include "editors/kit/TKit.h"

#include "editors/kit/TKitCon.h"
#include "editors/kit/TKitProp.h"
#include "editors/layer/LayerMixCells.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Declaration_Module.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {
std::unique_ptr<TKit>& slot()
{
    static std::unique_ptr<TKit> window;
    return window;
}
constexpr int kScrollWidth = 16;
} // namespace

TKit& TKit::instance()
{
    if (!slot())
        slot().reset(new TKit());
    return *slot();
}

void TKit::showKit()
{
    TKit& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

void TKit::discard() { slot().reset(); }

TKit::TKit()
{
    setWindowTitle(QStringLiteral("Template Panel Kit"));
    setObjectName(QStringLiteral("TKit"));
    setMinimumSize(64, 64);
    area_ = new QWidget(this);
    setCentralWidget(area_);
    area_->installEventFilter(this);
    canvas_ = new TKitCon(area_);
    canvas_->setGeometry(0, 0, 1021, 355);
    panel_ = new TKitProp(canvas_, area_);
    panel_->setGeometry(0, 416, 1021, 133);
    scroll_ = new QScrollBar(Qt::Vertical, area_);
    scroll_->setRange(0, 100);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(20);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
    canvas_->showInPanel = [this](TKitCon::Int n) { panel_->ShowMe(n); };
    canvas_->heightChanged = [this] { ResizeMe(); };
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
    resize(1021 + kScrollWidth, 549);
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
    // The application's own Quit has Ctrl+Q; the kit's Exit only hides this window.
    add(file, "FileQuit", "Exit", QKeySequence(QStringLiteral("Ctrl+W")), [this] { close(); });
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
    const int visible = panel_->isHidden() ? H : std::max(0, H - panel_->height());
    // The canvas is at least as high as the part of the window it fills, and as high as its
    // controls need; the scroll bar reaches all of it.
    const int needed = std::max(visible, canvas_->height());
    canvas_->setGeometry(0, 0, std::max(1021, W - kScrollWidth), needed);
    scroll_->setGeometry(W - kScrollWidth, 0, kScrollWidth, visible);
    scroll_->setRange(0, std::max(0, (needed - visible + 9) / 10));
    scroll_->setValue(0);
    panel_->setGeometry(panel_->x(), visible, W - kScrollWidth, panel_->height());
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

void TKit::scrolled(int value) { canvas_->move(0, -10 * value); }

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
