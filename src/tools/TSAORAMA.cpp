/*
 * Lists composed command messages in a small window, fed through a row sink registered during
 * static initialisation.
 */
#include "tools/TSAORAMA.h"

#include "midi/NRPN_Module.h"

#include <QListWidget>
#include <QVBoxLayout>

TSAORAMA::TSAORAMA() : list_(new QListWidget(this))
{
    setWindowTitle("TSA-O-RAMA");
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

void TSAORAMA::addRow(const std::string& text) { list_->addItem(QString::fromStdString(text)); }

void TSAORAMA::clearRows() { list_->clear(); }

namespace {

// The command messages composed with NRPN_Module::Send_TSA_test list their rows here.
[[maybe_unused]] const bool installed = [] {
    // The window is looked up per row, not at registration, because no widget may be built before
    // QApplication exists.
    NRPN_Module::setTSARowSink([](const std::string& row) { TSAORAMA::instance().addRow(row); });
    return true;
}();

} // namespace
