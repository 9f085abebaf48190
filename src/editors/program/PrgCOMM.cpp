#include "editors/program/PrgCOMM.h"

#include "app/Declaration_Module.h"
#include "midi/DumpReq_Module.h"

#include <QPointer>

namespace {
QPointer<PrgCOMM> g_instance;
constexpr int kRequestDelayMs = 100;
}

PrgCOMM& PrgCOMM::instance()
{
    if (!g_instance)
        g_instance = new PrgCOMM();
    return *g_instance;
}

bool PrgCOMM::isOpen() { return g_instance && g_instance->isVisible(); }

PrgCOMM::PrgCOMM() : dreq_(this, kRequestDelayMs, platform::Timer::Mode::Off)
{
    setAttribute(Qt::WA_DeleteOnClose);
    dreq_.setAction([] { DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL); });
}
