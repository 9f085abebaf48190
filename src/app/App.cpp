#include "app/App.h"

#include <QApplication>
#include <QLabel>

namespace App {

int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel placeholder("Vorlan Editor");
    placeholder.show();
    return app.exec();
}

} // namespace App
