#pragma once
// The layer mix windows on the simulated instrument: the same program (named layers, levels
// 0, -1, -2, ...) in the instrument's and the editor's edit buffer of channel 1, the program
// window, and the layer mixer opened from its button with its receive run ended.
#include "app/CommandModule.h"
#include "support/MenuSafety.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/CntCnt.h"
#include "controls/CntCombo.h"
#include "controls/ControlEvents.h"
#include "controls/LEDClass.h"
#include "controls/ParameterLAY.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayMix.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/midi/M_REC_SM.h"
#include "midi/NRPN_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "controls/PopupMenu.h"
#include "platform/EventLoop.h"
#include "support/EditorOnSimulator.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace D = Declaration_Module;
using Int = int64_t;

namespace mixertest {

constexpr int kChannel = 1;

// A layer that tells itself apart: its name and its level.
inline platform::ByteBuffer namedLayer(const ObjProgramClass& base, int n)
{
    platform::ByteBuffer l = base.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    std::string name = "Layer " + std::to_string(n + 1);
    name.resize(20, '\0');
    for (std::size_t i = 0; i < 20; ++i)
        l.setByte(290 + i, uint8_t(name[i]));
    LayerIntClass layer;
    layer.MLbL = l;
    layer.SetParameter(76, -(n % 20));
    return layer.MLbL;
}

inline platform::ByteBuffer programImage(int layers)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    std::string name = "Mixer Test";
    name.resize(20, '\0');
    for (std::size_t i = 0; i < 20; ++i)
        p.DATA.setByte(i, uint8_t(name[i]));
    for (int n = 1; n < layers; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < layers; ++n)
        p.SET_Layer(n, namedLayer(p, n));
    return p.DATA;
}

inline std::unique_ptr<MtnProgClass> readProgram(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    auto p = std::make_unique<MtnProgClass>();
    p->CopyFrom_Obj(stored);
    return p;
}

inline void enter(QWidget& w)
{
    QEnterEvent e(QPointF(2, 2), w.mapTo(w.window(), QPointF(2, 2)), w.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&w, &e);
}

inline QAction* actionNamed(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Chooses submenu `group`, then its entry `entry`, in the menu that opens next, by keys.
inline void chooseInNextMenu(const QString& group, const QString& entry, bool& done)
{
    QTimer::singleShot(0, [=, &done] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        testsupport::closeIfLeftOpen(*menu); // a menu left open must not hang the run
        QAction* g = actionNamed(*menu, group);
        ASSERT_NE(g, nullptr) << group.toStdString();
        ASSERT_NE(g->menu(), nullptr);
        QMenu* sub = g->menu();
        QAction* e = actionNamed(*sub, entry);
        ASSERT_NE(e, nullptr) << entry.toStdString();
        menu->setActiveAction(g);
        sub->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
        sub->setActiveAction(e);
        ctl::key(*sub, Qt::Key_Return);
        done = true;
    });
}

class LayerMixerOnInstrument : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        GEN_StrLayer_Module::PARAMLAY = {0, 0, 0, 0, 0};
        Layer_Module::ResetSoloMute(); // the mute and solo a test before left
        Win_Manage_Module::Pref_Control[2] = 0; // knobs follow vertical movement
        M_REC_SM::kGiveUpMs = 2000;
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        M_REC_SM::kGiveUpMs = 15000;
    }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    Int dat(int layer, int p) { return editBuffer().LAY_X[std::size_t(layer)].valueOf(p); }
    Int simDat(int layer, int p)
    {
        // Read from the layer's image as the instrument holds it.
        return readProgram(sim().editPrograms[kChannel])->LAY_X[std::size_t(layer)].lprm(p);
    }

    // The same program in the instrument's and the editor's edit buffer of the channel.
    void hold(int layers)
    {
        const platform::ByteBuffer image = programImage(layers);
        sim().editPrograms[kChannel] = image;
        ObjProgramClass p;
        p.CopyFrom(image);
        editBuffer().CopyFrom_Obj(p);
        CommandModule::Loaded_PN = true;
        CommandModule::Select_ProgramChannel(kChannel);
    }

    // Waits until the receive run's window has gone and what the run's end set going has run.
    static bool receiveRunEnded()
    {
        const bool gone = testsupport::pumpUntil([] { return !(M_REC_SM::exists() && M_REC_SM::instance().isVisible()); });
        return testsupport::settle() && gone;
    }

    // The program window, its "Layer Mixer" button, and the mixer's receive run to its end.
    LayMix& openMixer()
    {
        CommandModule::Edit_Program(kChannel, true);
        EXPECT_TRUE(testsupport::settle()) << "the program window's own requests";
        EXPECT_TRUE(PrgCOMM::isOpen());
        Button_Class* b = PrgCOMM::instance().ButC(8);
        EXPECT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisibleTo(&PrgCOMM::instance()));
        EXPECT_GE(b->y(), 0);
        ctl::click(*b, b->width() / 2, b->height() / 2);
        EXPECT_TRUE(LayMix::isOpen());
        EXPECT_EQ(D::LayMix_Win, 1);
        EXPECT_TRUE(receiveRunEnded()) << "the mixer's receive run ends";
        return LayMix::instance();
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace mixertest

