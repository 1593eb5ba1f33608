#include "AppTestCase.h"

#include "gui/Startup.h"

#include <QApplication>
#include <QtTest>

void AppTestCase::initTestCase()
{
    setupApplication(*qApp);
}

void AppTestCase::init()
{
    folder = std::make_unique<SaveFolder>();
    app = std::make_unique<App>();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
}

void AppTestCase::cleanup()
{
    app.reset();
    folder.reset();
}
