#include "Startup.h"

#include <QApplication>
#include <QFont>

void setupApplication(QApplication &app)
{
    app.setStyle(QStringLiteral("fusion"));
#ifdef Q_OS_LINUX
    // The layout's absolute positions were made for this size.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
#endif
}
