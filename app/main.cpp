#include "gui/App.h"
#include "gui/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    App window;
    return app.exec();
}
