#include "gui/Startup.h"

#include <QApplication>
#include <QFont>

void setupApplication(QApplication &app)
{
    app.setStyle(QStringLiteral("fusion"));
#ifdef Q_OS_LINUX
    // Linux desktops default to a larger size; 9 points keeps the texts on the fixed-size
    // pages and windows close to how they look on Windows.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
#endif
}
