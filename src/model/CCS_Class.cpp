#include "model/CCS_Class.h"

void CCS_Class::ApplyCCSData(const platform::ByteBuffer& data)
{
    if (data.size() < 100)
        return;
    platform::ByteBuffer d = data.mid(4, data.size() - 4);
    d.resize(d.size() + 2000);
    Data = d;
    StepDataLength = 48;
}
