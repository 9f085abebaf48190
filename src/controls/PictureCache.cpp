/*
 * Serves a name from the cache, or runs its maker and keeps the result.
 */
#include "controls/PictureCache.h"

#include "platform/Exceptions.h"

const QImage& PictureCache::picture(const std::string& fileName)
{
    auto it = cache_.find(fileName);
    if (it != cache_.end())
        return it->second;
    auto maker = makers_.find(fileName);
    if (maker == makers_.end())
        throw platform::NilObjectException("no picture " + fileName);
    // Later inserts leave std::map elements in place, so returned references hold.
    return cache_.emplace(fileName, maker->second()).first->second;
}
