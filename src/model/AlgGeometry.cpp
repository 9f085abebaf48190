/*
 * Tests a point against the row band, then against each box's columns.
 */
#include "model/AlgGeometry.h"

namespace AlgGeometry {

Int boxAt(const Geometry& g, Int grouping, Int x, Int y)
{
    if (y < g.LineTop[2] || y > g.LineTop[5])
        return -1;
    for (const AlgWiring::Box& b : AlgWiring::boxesOf(grouping)) {
        const Int left = g.boxLeft(b.first);
        // In the diagram, grouping 1 joins blocks 0 and 1, so x 31 to 199 returns 0.
        if (left < x && x < left + g.boxWidth(b.joined))
            return b.first;
    }
    return -1;
}

} // namespace AlgGeometry
