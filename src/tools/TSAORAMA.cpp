#include "tools/TSAORAMA.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<TSAORAMA> g_instance;
}

TSAORAMA& TSAORAMA::instance()
{
    if (!g_instance)
        g_instance = new TSAORAMA();
    return *g_instance;
}

bool TSAORAMA::isOpen() { return g_instance && g_instance->isVisible(); }

TSAORAMA::TSAORAMA() : list_(new QListWidget(this))
{
    setWindowTitle("TSA-O-RAMA");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

void TSAORAMA::addRow(const std::string& text) { list_->addItem(QString::fromStdString(text)); }

void TSAORAMA::clearRows() { list_->clear(); }
