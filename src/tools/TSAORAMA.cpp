#include "tools/TSAORAMA.h"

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
