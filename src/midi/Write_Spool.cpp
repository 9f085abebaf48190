// Spooling stored objects into the instrument: a range of one kind, a whole store, and setups
// or programs with the objects they depend on; and the listings of those dependencies.
#include "midi/Write_Module.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"

#include <QProgressBar>

#include <cstdio>

namespace Write_Module {

namespace {

// Yields on every step of a walk, so windows stay alive while a spool is filled; the spool is
// started only after the walk.
class Walk {
public:
    void step()
    {
        if (loop_.accepted())
            loop_.yield();
    }

private:
    platform::LongLoop loop_;
};

void startFilled(Int mode)
{
    if (SendSpool && SendSpool->Count() > 0)
        SendSpool->Start(mode);
}

bool inStore(Int id) { return id >= 0 && id < MtnClass::kSlots; }

std::string fourDigits(Int v)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(v));
    return text;
}

void show(QProgressBar* bar, bool visible)
{
    if (bar)
        bar->setVisible(visible);
}

void value(QProgressBar* bar, Int v)
{
    if (bar && bar->value() != int(v))
        bar->setValue(int(v));
}

// A program's FX chains and user algorithms, queued after it.
void spoolDependents(MtnClass& store, const ObjProgramClass& program, bool onlyIfChanged, Walk& walk)
{
    for (Int c : program.Get_ObjDep_PrgFX()) {
        if (inStore(c))
            store.FXXChain[c].Spool_Object(c, onlyIfChanged);
        walk.step();
    }
    for (Int a : program.Get_ObjDep_PrgAlg()) {
        if (inStore(a) && store.Alg[a].OK())
            store.Alg[a].Spool_Object(a, onlyIfChanged);
        walk.step();
    }
}

void listDependents(const MtnClass& store, const ObjProgramClass& program, std::vector<std::string>& lines)
{
    for (Int c : program.Get_ObjDep_PrgFX())
        if (inStore(c) && store.FXXChain[c].OK())
            lines.push_back("FXC " + fourDigits(c) + " " + store.FXXChain[c].Name());
    for (Int a : program.Get_ObjDep_PrgAlg())
        if (inStore(a) && store.Alg[a].OK())
            lines.push_back("ALG " + fourDigits(a) + " Alg");
}

} // namespace

void SpoolRange(MtnClass& store, Int typeCode, Int first, Int last, bool onlyIfChanged)
{
    if (!MtnClass::HasType(typeCode))
        throw platform::OutOfBoundsException("no stored objects of type " + std::to_string(typeCode));
    first = std::max<Int>(first, 1);
    last = std::min<Int>(last, MtnClass::kSlots - 1);
    SendSpool = std::make_unique<SpoolClass>();
    {
        Walk walk;
        for (Int id = first; id <= last; ++id) {
            if (typeCode == ObjProgramClass::kKind.typeCode)
                store.Program[id].Spool_Object(id, id == last, onlyIfChanged);
            else
                store.ObjectOf(typeCode, id).Spool_Object(id, onlyIfChanged);
            walk.step();
        }
    }
    startFilled(0);
}

void SpoolProgram_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 138, f, l, c); }
void SpoolSetup_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 155, f, l, c); }
void SpoolFXChain_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 156, f, l, c); }
void SpoolAlg_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 149, f, l, c); }
void SpoolSong_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 112, f, l, c); }
void SpoolPattShift_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 163, f, l, c); }
void SpoolPattVel_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 164, f, l, c); }
void SpoolPattInt_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 103, f, l, c); }
void SpoolKeyMap_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 133, f, l, c); }
void SpoolSample_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 158, f, l, c); }
void SpoolArp_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 168, f, l, c); }

void Spool_ALL(MtnClass& store, bool onlyIfChanged)
{
    SendSpool = std::make_unique<SpoolClass>();
    {
        Walk walk;
        // The kinds in their fixed order, each by ascending ID (intonation tables only 1-132).
        const std::pair<Int, Int> kinds[] = {{155, 8191}, {138, 8191}, {156, 8191}, {133, 8191}, {164, 8191},
                                             {163, 8191}, {168, 8191}, {103, 132},  {112, 8191}, {149, 8191}};
        for (auto [type, last] : kinds) {
            for (Int id = 1; id <= last; ++id) {
                if (type == 138)
                    store.Program[id].Spool_Object(id, false, onlyIfChanged);
                else
                    store.ObjectOf(type, id).Spool_Object(id, onlyIfChanged);
                walk.step();
            }
        }
    }
    startFilled(0);
}

void Spool_USER_ALL(MtnClass& store)
{
    SendSpool = std::make_unique<SpoolClass>();
    {
        Walk walk;
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            if (!store.Multi[id].ROM && store.Multi[id].OK())
                store.Multi[id].Spool_Object_USER(id);
            walk.step();
        }
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            if (!store.Program[id].ROM && store.Program[id].OK())
                store.Program[id].Spool_Object_USER(id);
            walk.step();
        }
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            if (!store.FXXChain[id].ROM && store.FXXChain[id].OK())
                store.FXXChain[id].Spool_Object_USER(id);
            walk.step();
        }
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            if (!store.Alg[id].ROM && store.Alg[id].OK())
                store.Alg[id].Spool_Object_USER(id);
            walk.step();
        }
    }
    startFilled(2);
}

void SpoolSetup_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged)
{
    SendSpool = std::make_unique<SpoolClass>();
    show(bar, true);
    {
        Walk walk;
        for (Int k = 1; k < MtnClass::kSlots; ++k) {
            value(bar, k);
            ObjMultiClass& multi = store.Multi[k];
            if (multi.OK()) {
                multi.Spool_Object(k, onlyIfChanged);
                // A zone naming a program outside the store (damaged data) is skipped.
                for (Int p : multi.Get_ObjDep_Setup()) {
                    if (inStore(p) && store.Program[p].OK()) {
                        store.Program[p].Spool_Object(p, true, onlyIfChanged);
                        spoolDependents(store, store.Program[p], onlyIfChanged, walk);
                    }
                    walk.step();
                }
            }
            walk.step();
        }
    }
    show(bar, false);
    startFilled(0);
}

void SpoolProgram_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged)
{
    SendSpool = std::make_unique<SpoolClass>();
    show(bar, true);
    {
        Walk walk;
        for (Int i = 1; i < MtnClass::kSlots; ++i) {
            value(bar, i);
            ObjProgramClass& program = store.Program[i];
            if (program.OK()) {
                program.Spool_Object(i, false, onlyIfChanged);
                spoolDependents(store, program, onlyIfChanged, walk);
            }
            walk.step();
        }
    }
    show(bar, false);
    startFilled(0);
}

std::vector<std::string> DisplayProgram_ALL_obj(const MtnClass& store, QProgressBar* bar)
{
    std::vector<std::string> lines;
    show(bar, true);
    {
        Walk walk;
        for (Int i = 1; i < MtnClass::kSlots; ++i) {
            value(bar, i);
            const ObjProgramClass& program = store.Program[i];
            if (program.OK()) {
                lines.push_back("PRG " + fourDigits(i) + " " + program.Name());
                listDependents(store, program, lines);
            }
            walk.step();
        }
    }
    show(bar, false);
    return lines;
}

std::vector<std::string> DisplaylSetup_ALL_obj(const MtnClass& store, QProgressBar* bar)
{
    std::vector<std::string> lines;
    show(bar, true);
    {
        Walk walk;
        for (Int k = 1; k < MtnClass::kSlots; ++k) {
            value(bar, k);
            const ObjMultiClass& multi = store.Multi[k];
            if (multi.OK()) {
                lines.push_back("SET " + fourDigits(k) + " " + multi.Name());
                for (Int p : multi.Get_ObjDep_Setup()) {
                    if (inStore(p) && store.Program[p].OK()) {
                        lines.push_back("PRG " + fourDigits(p) + " " + store.Program[p].Name());
                        listDependents(store, store.Program[p], lines);
                    }
                }
            }
            walk.step();
        }
    }
    show(bar, false);
    return lines;
}

} // namespace Write_Module
