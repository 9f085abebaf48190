#include "editors/layer/Layer_Menu_Module.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "tables/Mtn_File_Module.h"
#include "files/SingleObjectFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Sent_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "model/ObjectNameTexts.h"

#include <QAction>
#include <iterator>
#include <QMenu>
#include <QPoint>

namespace Layer_Menu_Module {

namespace D = Declaration_Module;

bool SyncLayON[33] = {};
bool SyncLayer = false;

namespace {

Chooser& chooserHook()
{
    static Chooser hook;
    return hook;
}

std::string number(Int layer) { return std::to_string(layer + 1); }

// The copied layer's name as the menus give it: the first 20 bytes of the clipboard, its whole
// name field with the zero bytes that fill it. Only the drawn menu leaves those out (Choose).
std::string clipboardName() { return Copy_Module::Copy_Layer.substr(0, 20); }

// The program edit buffer of a channel, as the commands reach it: a channel without one fails.
MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel >= Int(Program_Banks_Module::MtnEDIT.size()))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
}

const LayerIntClass& layerObject(const MtnProgClass& p, Int layer)
{
    if (layer < 0 || layer >= Int(p.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    return p.LAY_X[static_cast<std::size_t>(layer)];
}

} // namespace

Commands& commands()
{
    static Commands c;
    return c;
}

std::string ClipboardEntry(const std::string& name, const std::string& image)
{
    std::string field = name.substr(0, 20);
    field.resize(20, '\0');
    return field + "D_a_t_a-->" + image + "<--D_a_t_a";
}

Menu FileMenu(Int layer)
{
    return {{"Save Layer " + number(layer) + " As...", 1}, {"Load Layer from file", 2}};
}

Menu EditMenu(Int layer)
{
    Menu m{{"Copy Layer " + number(layer), 1}};
    if (!Copy_Module::Copy_Layer.empty())
        m.push_back({"Paste Layer " + clipboardName(), 2});
    else
        m.push_back({"Paste", 0, false});
    m.push_back({"Paste Layer From...", 4});
    return m;
}

Menu MIDIMenu(Int layer) { return {{"Receive Layer " + number(layer), 1}, {"Send Layer " + number(layer), 2}}; }

Menu OneLayerMenu(Int layer)
{
    const std::string n = number(layer);
    Menu m{{"Copy Layer " + n, 1}};
    if (!Copy_Module::Copy_Layer.empty()) {
        m.push_back({"Paste Layer " + clipboardName(), 2});
        m.push_back({"Paste-add Layer " + clipboardName(), 7});
    } else {
        m.push_back({"", 0}); // an empty entry in their place; choosing it does nothing
    }
    for (Entry e : Menu{{"-", 0},
                        {"Paste Layer From...", 3},
                        {"Import Layer", 8},
                        {"Add New Layer", 4},
                        {"Duplicate Layer " + n, 9},
                        {"-", 0},
                        {"Remove Layer " + n, 5},
                        {"-", 0},
                        {"Initialize Layer " + n, 6}})
        m.push_back(e);
    return m;
}

Menu SyncMenu()
{
    Menu m{{"Sync OFF - All Layers 1", 1000}, {"Sync All Layers 1", 2000}, {"-", 0}};
    const Int layers = editProgram(D::CUR_CHANNEL).ProgramLayerNo;
    for (Int i = 0; i < layers; ++i) {
        if (i >= Int(std::size(SyncLayON)))
            throw platform::OutOfBoundsException("sync flag " + std::to_string(i));
        m.push_back({"Sync Layer " + number(i), 100 + i, true, SyncLayON[i], true});
    }
    return m;
}

Menu AddMenu() { return {{"Standard Layer", 1}, {"FM Layer", 2}}; }

std::optional<Int> Choose(const Menu& menu, Int x, Int y)
{
    if (const Chooser& hook = chooserHook())
        return hook(menu, x, y);
    QMenu q;
    for (const Entry& e : menu) {
        if (e.separator()) {
            q.addSeparator();
            continue;
        }
        // A name's field is filled with zero bytes, which a drawn menu would show as boxes.
        QString shown = QString::fromLatin1(e.text.data(), qsizetype(e.text.size()));
        shown.remove(QChar(0));
        QAction* a = q.addAction(shown);
        a->setData(QVariant::fromValue<qlonglong>(e.value));
        a->setEnabled(e.enabled);
        a->setCheckable(e.checkable);
        a->setChecked(e.checked);
    }
    QAction* chosen = q.exec(QPoint(static_cast<int>(x), static_cast<int>(y)));
    if (!chosen || !chosen->data().isValid())
        return std::nullopt;
    return static_cast<Int>(chosen->data().toLongLong());
}

void setChooser(Chooser chooser) { chooserHook() = std::move(chooser); }

namespace {
template <class Handler>
void run(const Menu& menu, Int x, Int y, Handler&& handler)
{
    const std::optional<Int> v = Choose(menu, x, y);
    if (v && *v != 0)
        handler(*v);
}
} // namespace

void PopUpFile(Int channel, Int layer, Int x, Int y)
{
    run(FileMenu(layer), x, y, [&](Int v) { HandlerPopUpFile(channel, layer, v); });
}
void PopUpEdit(Int channel, Int layer, Int x, Int y)
{
    run(EditMenu(layer), x, y, [&](Int v) { HandlerPopUpLayerEdit(channel, layer, v); });
}
void PopUpMIDI(Int channel, Int layer, Int x, Int y)
{
    run(MIDIMenu(layer), x, y, [&](Int v) { HandlerPopUpMIDI(channel, layer, v); });
}
void PopOneLayer(Int layer, Int x, Int y)
{
    run(OneLayerMenu(layer), x, y, [&](Int v) { HandlerPopUpOne(D::CUR_CHANNEL, layer, v); });
}
void PopUpSync(Int x, Int y) { run(SyncMenu(), x, y, [](Int v) { HandlerPopUpSync(v); }); }
void PopUpAdd(Int channel, Int x, Int y) { run(AddMenu(), x, y, [&](Int v) { HandlerPopUpAdd(channel, v); }); }

void HandlerPopUpFile(Int channel, Int layer, Int value)
{
    if (value == 1) {
        MtnProgClass& p = editProgram(channel);
        Mtn_File_Module::Save_Single_Layer(p, layer, true, layerObject(p, layer).Layer_Name());
    } else if (value == 2) {
        Mtn_File_Module::LoadTo_Single_Layer_Edit(channel, layer, true, "");
    }
}

bool PasteLayer(Int channel, Int layer)
{
    // The paste every command shares: it sends nothing for data too short to be a layer and
    // refuses, with the reason, an image that is not a whole layer or names no layer.
    return Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1,
                                                   Mtn_File_Module::U_Format_DATA(Copy_Module::Copy_Layer));
}

void HandlerPopUpLayerEdit(Int channel, Int layer, Int value)
{
    switch (value) {
    case 1: Copy_Module::CALL_Layer_Copy(0, channel, layer); break;
    case 2: PasteLayer(channel, layer); break;
    case 4: if (commands().pasteFrom) commands().pasteFrom(channel, layer); break;
    default: break;
    }
}

void HandlerPopUpMIDI(Int channel, Int layer, Int value)
{
    // Both ask the instrument: off line each is refused at once in one line.
    if (value == 1) {
        if (!InstrumentPresence::refuseOffLine("receiving layer " + number(layer)))
            DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    } else if (value == 2) {
        if (!InstrumentPresence::refuseOffLine("sending layer " + number(layer)))
            Sent_Module::Send_Edit_Layer(channel, layer, platform::ByteBuffer(), 1);
    }
}

void HandlerPopUpOne(Int channel, Int layer, Int value)
{
    switch (value) {
    case 1: Copy_Module::CALL_Layer_Copy(0, channel, layer); break;
    case 2: PasteLayer(channel, layer); break;
    case 3: if (commands().pasteFrom) commands().pasteFrom(channel, layer); break;
    case 4:
    case 8: if (commands().addStandardLayer) commands().addStandardLayer(channel); break;
    case 5: if (commands().removeLayer) commands().removeLayer(channel, layer); break;
    case 6: if (commands().initialiseLayer) commands().initialiseLayer(channel, layer); break;
    case 7:
        // The layer added is checked there before the count changes.
        if (commands().insertLayer)
            commands().insertLayer(channel, Mtn_File_Module::U_Format_DATA(Copy_Module::Copy_Layer));
        break;
    case 9: if (commands().duplicateLayer) commands().duplicateLayer(channel, layer); break;
    default: break;
    }
}

void HandlerPopUpSync(Int value)
{
    if (value == 1000) {
        for (int i = 0; i < 32; ++i)
            SyncLayON[i] = false;
        SyncLayer = false;
    } else if (value == 2000) {
        for (int i = 0; i < 32; ++i)
            SyncLayON[i] = true;
        SyncLayer = true;
    } else if (value >= 100 && value <= 132) {
        SyncLayON[value - 100] = !SyncLayON[value - 100];
        for (int i = 0; i < 32; ++i)
            if (SyncLayON[i]) {
                SyncLayer = true;
                break;
            }
    }
}

void HandlerPopUpAdd(Int channel, Int value)
{
    // The FM layer is the instrument's own add-layer command, which works on the current channel.
    if (value == 1 && commands().addStandardLayer)
        commands().addStandardLayer(channel);
    else if (value == 2 && commands().addFMLayer)
        commands().addFMLayer(D::CUR_CHANNEL);
}

void install()
{
    LAYR::Hooks& h = LAYR::hooks();
    h.popUpFile = &PopUpFile;
    h.popUpEdit = &PopUpEdit;
    h.popUpMIDI = &PopUpMIDI;
    // The bar's Write: the program write dialog for the channel's edit buffer, as Program
    // Common's Write (off line the dialog's Write is refused at once in one line).
    h.writeProgram = [] { Win_Manage_Module::Write_Program(); };
    auto& files = Mtn_File_Module::editSendHooks;
    if (!files.sendEditLayer)
        files.sendEditLayer = [](int64_t channel, int64_t layer, const std::string& image, int64_t mode) {
            Sent_Module::Send_Edit_Layer(channel, layer, platform::ByteBuffer::fromString(image), mode);
            return true;
        };
    files.setLayerWindowNoDump = [](bool on) {
        if (LAYR* w = LAYR::existing())
            w->NoDump = on;
    };
}

} // namespace Layer_Menu_Module
