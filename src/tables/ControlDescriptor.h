#pragma once
// One descriptor row of a parameter control: where it sits on its page, what it edits and how it
// looks. A row is the arguments of the control's three set-up calls, in their order:
//   InitBounds(left, top, width, height, visible, backStyle)
//   InitParams(xIndex, caption, domainType, min, max, domain, paramType, param, group, tpn)
//   InitApear(cntType, valueLabWidth, align, hasBevel, hasCaption, sliderSize)
// `index` is the control's slot in its control set (the parameter number, except where a second
// view of one parameter sits in another slot).
#include "platform/Exceptions.h"

#include <span>
#include <string>

namespace descriptors {

struct ControlDescriptor {
    int index;
    // InitBounds
    int left, top, width, height;
    bool visible;
    int backStyle;
    // InitParams
    int xIndex;
    const char* caption;
    int domainType;
    int min, max;
    int domain;
    int paramType;
    int param;
    int group;
    int tpn;
    // InitApear
    int cntType;
    int valueLabWidth;
    int align;
    bool hasBevel;
    bool hasCaption;
    int sliderSize;
};

// Domain types of the program controls.
inline constexpr int kDomainCommon = 701;
inline constexpr int kDomainLayer = 709;
// The routing number every program control carries.
inline constexpr int kProgramTpn = 1111;
// A control-source selector: shows a source name and is not stepped by the wheel.
inline constexpr int kParamTypeSource = 567;

// Returns the row for `index` in rows, or nullptr.
const ControlDescriptor* findRow(std::span<const ControlDescriptor> rows, int index);

// The row for `index` in rows; a slot without a row raises NilObjectException.
inline const ControlDescriptor& rowFor(std::span<const ControlDescriptor> rows, int index)
{
    const ControlDescriptor* r = findRow(rows, index);
    if (!r)
        throw platform::NilObjectException("no descriptor row for slot " + std::to_string(index));
    return *r;
}

// The control of a row's slot; a missing one stops the run with a NilObjectException.
template <class Lookup>
auto& controlOf(Lookup&& controlAt, const ControlDescriptor& r)
{
    auto* c = controlAt(r.index);
    if (!c)
        throw platform::NilObjectException("no control in slot " + std::to_string(r.index));
    return *c;
}

// The three set-up calls of one row, one at a time.
template <class Lookup>
void applyBounds(const ControlDescriptor& r, Lookup&& controlAt)
{
    controlOf(controlAt, r).InitBounds(r.left, r.top, r.width, r.height, r.visible, r.backStyle);
}

template <class Lookup>
void applyParams(const ControlDescriptor& r, Lookup&& controlAt)
{
    auto* c = &controlOf(controlAt, r);
    // The control's InitParams may take an unused argument after Domain.
    if constexpr (requires { c->InitParams(r.xIndex, r.caption, r.domainType, r.min, r.max, r.domain, 0,
                                           r.paramType, r.param, r.group, r.tpn); })
        c->InitParams(r.xIndex, r.caption, r.domainType, r.min, r.max, r.domain, 0, r.paramType, r.param, r.group,
                      r.tpn);
    else
        c->InitParams(r.xIndex, r.caption, r.domainType, r.min, r.max, r.domain, r.paramType, r.param, r.group,
                      r.tpn);
}

template <class Lookup>
void applyLook(const ControlDescriptor& r, Lookup&& controlAt)
{
    controlOf(controlAt, r).InitApear(r.cntType, r.valueLabWidth, r.align, r.hasBevel, r.hasCaption, r.sliderSize);
}

// Gives each control of rows its descriptor: InitBounds, InitParams, then InitApear on each. The
// look preset that InitApear runs needs the control's picture and domain, so the three calls of one
// control always come in that order; the controls do not depend on each other. `controlAt(index)`
// returns the control of a slot or nullptr; a missing control stops the run there with a
// NilObjectException (rows before keep their new descriptors).
template <class Lookup>
void applyRows(std::span<const ControlDescriptor> rows, Lookup&& controlAt)
{
    for (const ControlDescriptor& r : rows) {
        applyBounds(r, controlAt);
        applyParams(r, controlAt);
        applyLook(r, controlAt);
    }
}

// Gives each control of rows its descriptor in three passes, in the rows' order: every
// rectangle, then every set of parameters, then every look. A missing control stops the pass it
// is met in (the controls before it keep what that pass and the earlier ones gave them).
template <class Lookup>
void applyRowsInThreePasses(std::span<const ControlDescriptor> rows, Lookup&& controlAt)
{
    for (const ControlDescriptor& r : rows)
        applyBounds(r, controlAt);
    for (const ControlDescriptor& r : rows)
        applyParams(r, controlAt);
    for (const ControlDescriptor& r : rows)
        applyLook(r, controlAt);
}

// Gives the controls of `order` their rows in three passes: every rectangle (in `boundsOrder`,
// which names the same controls), then every set of parameters, then every look, these two in
// `order`. A missing control stops the pass it is met in, so the controls before it keep what
// that pass and the earlier ones gave them.
template <class Lookup>
void applyRowsInPasses(std::span<const ControlDescriptor> rows, std::span<const int> boundsOrder,
                       std::span<const int> order, Lookup&& controlAt)
{
    auto rowOf = [&](int index) -> const ControlDescriptor& { return rowFor(rows, index); };
    for (int index : boundsOrder)
        applyBounds(rowOf(index), controlAt);
    for (int index : order)
        applyParams(rowOf(index), controlAt);
    for (int index : order)
        applyLook(rowOf(index), controlAt);
}

// The same with every pass in the one order given.
template <class Lookup>
void applyRowsInPasses(std::span<const ControlDescriptor> rows, std::span<const int> order, Lookup&& controlAt)
{
    applyRowsInPasses(rows, order, order, controlAt);
}

// Sets the knob face (1 standard, 2 pan) of one control; the set-up calls never change it.
template <class Lookup>
void setKnobType(Lookup&& controlAt, int index, int knobType)
{
    auto* c = controlAt(index);
    if (!c)
        throw platform::NilObjectException("no control in slot " + std::to_string(index));
    c->KnobType = knobType;
}

} // namespace descriptors
