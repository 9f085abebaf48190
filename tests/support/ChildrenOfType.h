#pragma once
// The objects below `parent` of a C++ type that has no meta-object of its own: findChildren<T*>
// would hand over every object of the nearest class that has one, each taken for a T.
#include <QObject>

#include <vector>

namespace testsupport {

template <class T>
std::vector<T*> childrenOfType(const QObject& parent)
{
    std::vector<T*> found;
    for (QObject* child : parent.findChildren<QObject*>())
        if (T* t = dynamic_cast<T*>(child))
            found.push_back(t);
    return found;
}

} // namespace testsupport
