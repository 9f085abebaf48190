/*
 * Composes one parameter message from a channel and six bars and sends it through NRPN_Module. The
 * Send button and every change of the Value bar both end in PushNRPN, which reads the bars at that
 * moment, so no copy of their values is kept here.
 */
#include "editors/debug/NRPNORAMA.h"

#include "editors/debug/ComposerRows.h"
#include "midi/NRPN_Module.h"

#include <QLabel>
#include <QPushButton>

NRPNORAMA::NRPNORAMA()
{
    setWindowTitle("NRPN-O-RAMA");
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(530, 232);
    rows_ = new ComposerRows(this,
                             {{{"Domain", 0, 127}, {"Layer", 0, 127}, {"Struct", 0, 127}, {"Inst", 0, 127},
                               {"ParamId:", 0, 127}, {"Value:", -127, 255}}},
                             [this](int n) {
                                 // Rows count from 0, so 5 is the Value bar; moving the address
                                 // bars sends nothing by itself.
                                 if (n == 5)
                                     PushNRPN();
                             });
    send_ = new QPushButton("Send", this);
    send_->setGeometry(456, 179, 60, 22);
    send_->setFocusPolicy(Qt::NoFocus);
    ComposerRows::useFormFont(send_);
    connect(send_, &QPushButton::clicked, this, [this] { PushNRPN(); });
    status_ = new QLabel(this);
    status_->setGeometry(13, 212, 500, 18);
}

std::string NRPNORAMA::PushNRPN()
{
    // Through the editor's own sender: the address controllers go out as far as its address
    // cache asks for them, and the cache then holds this message's address, as the instrument does.
    const int64_t channel = rows_->channel();
    std::string why;
    if (channel < 0)
        why = "no channel chosen: nothing sent";
    else {
        // The bar reaches 255, more than a 7-bit controller value can hold, so the value travels
        // as two halves.
        const auto h = NRPN_Module::Split(rows_->value(5));
        if (!NRPN_Module::Send_NRPN(channel, rows_->value(0), rows_->value(1), rows_->value(2), rows_->value(3),
                                    rows_->value(4), h.msb, h.lsb))
            why = "the parameter message was refused";
    }
    // After a successful send the text is empty, which also clears an earlier refusal.
    status_->setText(QString::fromStdString(why));
    return why;
}
