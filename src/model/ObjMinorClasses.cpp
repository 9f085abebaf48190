/*
 * Returns a velocity pattern's bytes after its name.
 */
#include "model/ObjMinorClasses.h"

platform::ByteBuffer ObjPatVelClass::Get_Data() const
{
    // An image of 23 bytes yields 3; 22 yields 22.
    if (DATA.size() > 22)
        return DATA.mid(kNameSize, DATA.size() - kNameSize);
    return DATA;
}
