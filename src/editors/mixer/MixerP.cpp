#include "editors/mixer/MixerP.h"
#include "platform/Sentences.h"

#include "controls/ControlHost.h"

#include "editors/shell/Openers.h"
#include "editors/shell/WindowKeyEvent.h"
#include "files/DocumentTypes.h"
#include "files/MixerFile.h"
#include "midi/DumpReq_Module.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/MixerViews.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace D = Declaration_Module;

namespace {

// "Not read from the instrument: channels 1, 3." for the channels whose buffers the instrument
// never gave whole ("" when it gave them all).
std::string notReadLine()
{
    std::string channels;
    int count = 0;
    for (std::size_t ch = 0; ch < Program_Banks_Module::MtnEDIT.size(); ++ch)
        if (const auto& b = Program_Banks_Module::MtnEDIT[ch]; b && !b->Origin.known()) {
            channels += (count++ ? ", " : "") + std::to_string(ch + 1);
        }
    if (count == 0)
        return {};
    return std::string("Not read from the instrument: channel") + (count > 1 ? "s " : " ") + channels + ".";
}

} // namespace

MixerP::MixerP()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Close and minimise boxes; no maximise box (the window widens to 1126 at most).
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle("Channel Mixer");
    setMinimumSize(64, 64);
    setMaximumSize(1126, 740);
    resize(984, 740);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x0A, 0x0A, 0x0A));
    setPalette(pal);
    mix_ = new MixerMtnClass(this);
    mix_->setGeometry(0, 0, 1126, 740);
    mix_->setLoadON = [this] { LoadON = true; };
    mix_->setDISREC = [this] { DISREC = true; };
    mix_->loadRequested = [this] { LoadMIXER(); };
    mix_->saveRequested = [this](const std::string& block) { SaveMIXER(block); };
    attachWindow(this, {.openCount = &D::MixerP_Win});
    LoadON = false;
    D::MixerP_Win = 1;
    auto& v = MixerViews::views();
    v.parameter = [this](Int ch, Int p, Int value) { mix_->xMIX_Parameter(ch, p, value, false); };
    v.volumePan = [this](const std::vector<Int>& values) {
        mix_->UpdateVolp();
        UpdateVolpT(values);
    };
    v.programSelected = [this](Int ch, Int id) { mix_->SetPrgChannel(ch, id); };
    v.zoneProgramChosen = [this](Int ch, Int id) { mix_->SetStoredPrgChannel(ch, id); };
    v.programEditorActivated = [this] { DISREC = true; };
    Mix_Module::progressChanged = [this](const Mix_Module::Progress& p) {
        std::string text;
        if (!p.problem.empty())
            text = p.problem;
        else if (p.running)
            text = "Receiving channel " + std::to_string(p.received + 1) + " of 16...";
        mix_->showStatus(text, p.received, p.running);
        showOrigin();
    };
}

// The strips of channels whose programs were never read whole show what the editor holds: the
// title says which.
void MixerP::showOrigin()
{
    const std::string line = notReadLine();
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Channel Mixer") : "Channel Mixer - " + line));
}

MixerP::~MixerP()
{
    // A mixer opened again before this one went keeps what it installed.
    if (exists() && existing() != this)
        return;
    MixerViews::views() = {};
    Mix_Module::progressChanged = nullptr;
    D::MixerP_Win = 0;
}

void MixerP::showMe()
{
    const bool opening = !isVisible();
    show();
    raise();
    activateWindow();
    if (opening) {
        // The strips show what the editor holds; the receive chain the activation starts then
        // brings what the instrument plays (off line its status line says nothing can come).
        mix_->ShowEditBuffers();
        showOrigin();
    }
    // The activation that follows asks the instrument, the first one as every other.
}

void MixerP::UpdateVolpT(const std::vector<Int>&) {}

void MixerP::UpdateEditT(const std::vector<Int>&) {}

void MixerP::Event_Activate()
{
    if (LoadON) {
        setFocus();
        LoadON = false;
        return;
    }
    DumpReq_Module::ASK_MASTER_VOLP();
    if (DISREC) {
        DISREC = false;
        return;
    }
    Mix_Module::Start_Request_Mixer();
    setFocus();
}

bool MixerP::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(e);
}

void MixerP::keyPressEvent(QKeyEvent* e)
{
    if (WindowKeyEvent::asksClose(e)) {
        close();
        // Closing is not counted as handling the key.
        e->ignore();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: e->ignore(); return;
    default: break;
    }
    const std::string text = e->text().toStdString();
    if (!text.empty() && Win_Manage_Module::PlayNoteON) {
        Win_Manage_Module::PlayNoteON(text);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void MixerP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x12, 0x22, 0x2B));
}

void MixerP::closeEvent(QCloseEvent* e)
{
    D::MixerP_Win = 0;
    MixerViews::views() = {};
    Mix_Module::progressChanged = nullptr;
    // On its way out (deleted later): the next opening makes a fresh window with a fresh panel.
    forgetInstance();
    QWidget::closeEvent(e);
}

void MixerP::mixerUpChannel(Int channel) { mix_->UpChannel(channel); }

void MixerP::LoadMIXER()
{
    LoadON = true;
    const DocumentType& type = FileTypes_Vor::F_BelmarMixerLibrary();
    platform::FileDialogRequest request;
    request.save = false;
    request.title = "Load " + type.name;
    request.typeName = type.name;
    request.extension = type.extension;
    const auto path = platform::chooseFile(request);
    if (path) {
        const auto file = MixerFile::read(*path);
        std::string why = file.error;
        if (file.bytes && file.bytes->empty())
            why = "The file is empty.";
        else if (file.bytes && !mix_->LoadMix(*file.bytes, 0, &why))
            why = platform::afterColon("The file is not a mixer file that can be loaded", why) + ". Nothing was changed.";
        else if (file.bytes)
            why.clear();
        if (!why.empty())
            platform::messageBox(why);
    }
    endFileDialog();
}

void MixerP::endFileDialog()
{
    // On a window manager the activation that brings the mixer back after the dialog arrives
    // once this routine has ended; cleared here, it would ask the instrument for the volume/pan
    // section and every channel again. Until the window is active again that activation clears it.
    if (isActiveWindow())
        LoadON = false;
}

void MixerP::SaveMIXER(const std::string& block)
{
    LoadON = true;
    // The toolbar's own save dialog, not the file manager's of Save_Single_Mixer: that one puts
    // the mixer's extension also behind a name that has an extension of its own.
    const DocumentType& type = FileTypes_Vor::F_BelmarMixerLibrary();
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Save " + type.name + " As...";
    request.typeName = type.name;
    request.extension = type.extension;
    // The toolbar's save names no file: the dialog offers no name of its own.
    request.suggestedName.clear();
    if (const auto path = platform::chooseFile(request))
        MixerFile::write(*path, block);
    endFileDialog();
}

void MixerP::open()
{
    // Each strip is drawn once, with its values in place, as the window shows.
    ControlHost::RepaintBatch batch(true);
    instance().showMe();
}

void MixerP::install()
{
    TMAIN_Module::setOpener("mixer", [](Int, Int) { MixerP::open(); });
    TMAIN_Module::setOpener("mixer-receive", [](Int, Int) { Mix_Module::Start_Request_Mixer(); });
}
