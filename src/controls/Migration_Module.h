#pragma once
// The maker's logo picture (with its mask applied), drawn by the channel mixer panel.
#include <QImage>

namespace Migration_Module {

extern QImage talmlogo_M;

} // namespace Migration_Module
