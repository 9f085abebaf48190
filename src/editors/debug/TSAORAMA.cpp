/*
 * Composes a command message from a channel, three address values and three signed arguments, and
 * lists the controllers that carry it. PushTSA hands the values to DeveloperSend and, if they are
 * accepted, builds the rows from the same bars. Rows also arrive from NRPN_Module through the sink
 * set at the end.
 */
#include "editors/debug/TSAORAMA.h"

#include "editors/debug/ComposerRows.h"
#include "midi/DeveloperSend.h"
#include "midi/MonitorTexts.h"
#include "midi/NRPN_Module.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TSAORAMA::TSAORAMA()
{
    setWindowTitle("TSA-O-RAMA");
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(530, 352);
    // No callback is given, so moving a bar sends nothing; only the Send button does.
    rows_ = new ComposerRows(this,
                             {{{"Domain", 0, 127}, {"SubDomain", 0, 127}, {"Action", 0, 127}, {"Arg#1", -127, 127},
                               {"Arg#2", -127, 127}, {"Arg#3", -127, 127}}},
                             nullptr);
    send_ = new QPushButton("Send", this);
    send_->setGeometry(359, 232, 60, 22);
    send_->setFocusPolicy(Qt::NoFocus);
    ComposerRows::useFormFont(send_);
    connect(send_, &QPushButton::clicked, this, [this] { PushTSA(); });
    list_ = new QListWidget(this);
    // The rows of the last send, in the system font at its own size.
    list_->setGeometry(108, 232, 193, 111);
    status_ = new QLabel(this);
    status_->setGeometry(359, 262, 160, 80);
    status_->setWordWrap(true);
}

// Appends without clearing. PushTSA clears first, while rows from the sink add to those already
// shown.
void TSAORAMA::addRow(const std::string& text) { list_->addItem(QString::fromStdString(text)); }

void TSAORAMA::clearRows() { list_->clear(); }

std::string TSAORAMA::PushTSA()
{
    // Cleared before the outcome is known, so a refused message leaves no rows of an earlier one.
    clearRows();
    const int64_t channel = rows_->channel();
    const std::string why = DeveloperSend::commandMessage(channel, rows_->value(0), rows_->value(1), rows_->value(2),
                                                          rows_->value(3), rows_->value(4), rows_->value(5));
    if (why.empty()) {
        // The order matches values[] below: Domain goes with 115, SubDomain with 111, Action with
        // 112, and the arguments with the pairs 113/114, 116/117 and 118/119, high half first.
        static constexpr int kControllers[9] = {115, 111, 112, 113, 114, 116, 117, 118, 119};
        const auto a1 = NRPN_Module::Split(rows_->value(3)), a2 = NRPN_Module::Split(rows_->value(4)),
                   a3 = NRPN_Module::Split(rows_->value(5));
        const int64_t values[9] = {rows_->value(0), rows_->value(1), rows_->value(2), a1.msb, a1.lsb,
                                   a2.msb, a2.lsb, a3.msb, a3.lsb};
        for (int i = 0; i < 9; ++i)
            addRow(MonitorTexts::hex(channel) + "  " + MonitorTexts::hex(kControllers[i]) + "  " +
                   MonitorTexts::hex(values[i]) + "          (" + std::to_string(kControllers[i]) + ")");
    }
    status_->setText(QString::fromStdString(why));
    return why;
}

namespace {

// The command messages composed with NRPN_Module::Send_TSA_test list their rows here too.
[[maybe_unused]] const bool installed = [] {
    // instance() runs only when a row arrives, not during static initialisation, when there may be
    // no QApplication for a widget yet.
    NRPN_Module::setTSARowSink([](const std::string& row) { TSAORAMA::instance().addRow(row); });
    return true;
}();

} // namespace
