// Spooling stored objects into the instrument: a range of one kind, a whole store, and setups
// or programs with the objects they depend on; and the listings of those dependencies.
#include "midi/Write_Module.h"
#include "platform/Exceptions.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/EventLoop.h"

#include <QProgressBar>

#include <cstdio>
#include <set>
#include <utility>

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

// One send's queue, through StoredObject::Spool_Confirmed. With "only if changed" each object
// goes in at most once: a later mention finds the object already queued, as it would find it
// equal in the editor's store had the store taken it at once (the store takes an image only when
// the instrument confirms it, so a chain shared by two programs would otherwise go twice).
// Without it every mention queues the object again. The built-in flag (ROM) is not consulted: a chain or algorithm
// equal to one of the instrument's own is written like any other (an equal copy changes nothing,
// and a refused write is reported and leaves the editor's store as it was); "only if changed"
// alone keeps back what the editor already holds. The send of user objects leaves built-in
// objects out by its own test.
class Queue {
public:
    bool add(const StoredObject& object, Int id, bool onlyIfChanged)
    {
        if (!object.OK())
            return false;
        const Int type = object.Kind().typeCode;
        if (!seen_.insert({type, id}).second && onlyIfChanged)
            return false;
        const bool queued = object.Spool_Confirmed(id, onlyIfChanged);
        if (queued && type == ObjProgramClass::kKind.typeCode)
            programs_ = true;
        // A multi queued redraws nothing yet (redrawLists).
        if (queued && type == ObjMultiClass::kKind.typeCode)
            multis_ = true;
        return queued;
    }
    bool anyProgram() const { return programs_; }
    bool anyMulti() const { return multis_; }

private:
    std::set<std::pair<Int, Int>> seen_;
    bool programs_ = false;
    bool multis_ = false;
};

// The main window's program and multi lists show the editor's store, which takes what a send
// wrote as the instrument confirms it: after a send that wrote programs or multis, their list is
// redrawn once, or it would go on naming the objects the store held before. The multi list is
// not redrawn as each multi is queued: the store does not hold the multi yet (it takes it only on
// the instrument's confirmation), so that redraw would name the multi it held before, and the one
// after the send is the first that shows what was written.
void redrawLists(const Queue& queue)
{
    if (queue.anyProgram())
        StoredProgramViews::current()->redrawProgramGrid();
    if (queue.anyMulti()) {
        StoredObjectViews::views();
        tellAll(&StoredObjectViews::Views::multiGridRedraw);
    }
}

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

// The listings' bar, which their caller always gives: shown as the walk starts, and a missing
// one is the nil object before anything is listed.
void shownBar(QProgressBar* bar)
{
    if (!bar)
        throw platform::NilObjectException("dependency listing without a progress bar");
    bar->setVisible(true);
}

void value(QProgressBar* bar, Int v)
{
    if (bar && bar->value() != int(v))
        bar->setValue(int(v));
}

// A program's FX chains and user algorithms, queued after it.
void spoolDependents(MtnClass& store, const ObjProgramClass& program, bool onlyIfChanged, Walk& walk, Queue& queue)
{
    for (Int c : program.Get_ObjDep_PrgFX()) {
        if (c > 0 && inStore(c))
            queue.add(store.FXXChain[c], c, onlyIfChanged);
        walk.step();
    }
    for (Int a : program.Get_ObjDep_PrgAlg()) {
        if (!inStore(a))
            throw platform::OutOfBoundsException("a layer names algorithm " + std::to_string(a) +
                                                 ", outside the store's IDs 0-8191");
        queue.add(store.Alg[a], a, onlyIfChanged);
        walk.step();
    }
}

// The event loop has a turn after every dependency, as the sends' walks give it.
void listDependents(const MtnClass& store, const ObjProgramClass& program, std::vector<std::string>& lines,
                    Walk& walk)
{
    for (Int c : program.Get_ObjDep_PrgFX()) {
        if (inStore(c) && store.FXXChain[c].OK())
            lines.push_back("FXC " + fourDigits(c) + " " + store.FXXChain[c].Name());
        walk.step();
    }
    for (Int a : program.Get_ObjDep_PrgAlg()) {
        if (inStore(a) && store.Alg[a].OK())
            lines.push_back("Alg ID# " + fourDigits(a));
        walk.step();
    }
}

} // namespace

Int lastIdOf(Int typeCode)
{
    // Intonation tables have IDs 1-132; every other kind 1-8191.
    return typeCode == 103 ? 132 : MtnClass::kSlots - 1;
}

void SpoolRange(MtnClass& store, Int typeCode, Int first, Int last, bool onlyIfChanged)
{
    if (!MtnClass::HasType(typeCode))
        throw platform::OutOfBoundsException("no stored objects of type " + std::to_string(typeCode));
    // Only IDs 1-8191 name objects the instrument keeps: slot 0 of a store is never written (the
    // instrument refuses a save under ID 0), and a range whose first ID lies past its last sends
    // nothing, programs included (sending the last ID's program all the same would write over the
    // instrument's program there, which the user did not ask to send).
    first = std::max<Int>(first, 1);
    last = std::min<Int>(last, MtnClass::kSlots - 1);
    SendSpool = std::make_unique<SpoolClass>();
    Queue queue;
    {
        Walk walk;
        for (Int id = first; id <= last; ++id) {
            queue.add(store.ObjectOf(typeCode, id), id, onlyIfChanged);
            walk.step();
        }
    }
    startFilled(0);
    // The program list is redrawn once, when programs were queued (their names are what the
    // list shows), whatever the range's last ID holds.
    redrawLists(queue);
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
    Queue queue;
    {
        Walk walk;
        // The kinds in their fixed order, each by ascending ID over the range of its kind.
        const Int kinds[] = {155, 138, 156, 133, 164, 163, 168, 103, 112, 149};
        for (Int type : kinds) {
            for (Int id = 1; id <= lastIdOf(type); ++id) {
                queue.add(store.ObjectOf(type, id), id, onlyIfChanged);
                walk.step();
            }
        }
    }
    startFilled(0);
    redrawLists(queue);
}

void Spool_USER_ALL(MtnClass& store)
{
    // Each user object goes through the confirmed queue, not Spool_Object_USER: that one only
    // stages the image as the editor's second image, which nothing reads, so after sending a file
    // to its original locations the editor's store (and the lists that show it) would go on naming
    // the objects the instrument no longer holds, and a later changed-only send would compare
    // against them. What the instrument confirms becomes the editor's image, as for a whole-store
    // send; what it refuses leaves the editor's image as it was.
    SendSpool = std::make_unique<SpoolClass>();
    Queue queue;
    {
        Walk walk;
        for (Int type : {155, 138, 156, 149}) {
            for (Int id = 1; id < MtnClass::kSlots; ++id) {
                const StoredObject& object = store.ObjectOf(type, id);
                if (!object.ROM)
                    queue.add(object, id, false);
                walk.step();
            }
        }
    }
    startFilled(2);
    redrawLists(queue);
}

void SpoolSetup_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged)
{
    SendSpool = std::make_unique<SpoolClass>();
    Queue queue;
    show(bar, true);
    {
        Walk walk;
        for (Int k = 1; k < MtnClass::kSlots; ++k) {
            value(bar, k);
            ObjMultiClass& multi = store.Multi[k];
            if (multi.OK()) {
                queue.add(multi, k, onlyIfChanged);
                // A zone naming a program outside the store ends the walk with that failure:
                // nothing is sent.
                for (Int p : multi.Get_ObjDep_Setup()) {
                    if (!inStore(p))
                        throw platform::OutOfBoundsException("multi " + std::to_string(k) + " names program " +
                                                             std::to_string(p) + ", outside the store's IDs 0-8191");
                    if (store.Program[p].OK()) {
                        queue.add(store.Program[p], p, onlyIfChanged);
                        // The program list is redrawn after each zone's program, queued or not
                        // (and once more after the send, when the store has taken what the
                        // instrument confirmed).
                        StoredProgramViews::current()->redrawProgramGrid();
                        spoolDependents(store, store.Program[p], onlyIfChanged, walk, queue);
                    }
                    walk.step();
                }
            }
            walk.step();
        }
    }
    show(bar, false);
    startFilled(0);
    // The program list is redrawn once more, when programs were queued (their names are what the
    // list shows), and the multi list once, when multis were: after the send, as the store takes
    // them as the instrument confirms them (redrawn as each multi was queued, the list would name
    // what the store held before).
    redrawLists(queue);
}

void SpoolProgram_ALL_obj(MtnClass& store, QProgressBar* bar, bool onlyIfChanged)
{
    SendSpool = std::make_unique<SpoolClass>();
    Queue queue;
    show(bar, true);
    {
        Walk walk;
        for (Int i = 1; i < MtnClass::kSlots; ++i) {
            value(bar, i);
            ObjProgramClass& program = store.Program[i];
            if (program.OK()) {
                queue.add(program, i, onlyIfChanged);
                spoolDependents(store, program, onlyIfChanged, walk, queue);
            }
            walk.step();
        }
    }
    show(bar, false);
    startFilled(0);
    // The program list is redrawn once after the walk, queued programs or not; after the send,
    // as the store takes the programs as the instrument confirms them (redrawn before, it would
    // name what the store held before).
    StoredProgramViews::current()->redrawProgramGrid();
}

std::vector<std::string> DisplayProgram_ALL_obj(const MtnClass& store, QProgressBar* bar)
{
    std::vector<std::string> lines;
    shownBar(bar);
    {
        Walk walk;
        for (Int i = 1; i < MtnClass::kSlots; ++i) {
            value(bar, i);
            const ObjProgramClass& program = store.Program[i];
            if (program.OK()) {
                lines.push_back("PRG " + fourDigits(i) + " " + program.Name());
                listDependents(store, program, lines, walk);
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
    shownBar(bar);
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
                        listDependents(store, store.Program[p], lines, walk);
                    }
                    walk.step();
                }
            }
            walk.step();
        }
    }
    show(bar, false);
    return lines;
}

} // namespace Write_Module
