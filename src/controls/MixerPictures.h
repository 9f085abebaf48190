#pragma once
// The channel mixer's pictures, drawn in code once and kept for the run: the strip background
// ("MixChan", 58 x 584 with its section captions), the FX chain name box ("MixChanFX"), the
// globals LED off, on and pressed, the PRE/POST button raised and pressed, the header plate
// ("MixLab") and its small edit button ("Edsmbut").
#include <QImage>

#include <string>

namespace MixerPictures {

// The picture of that name; a null picture for an unknown name.
const QImage& picture(const std::string& name);

} // namespace MixerPictures
