#pragma once

#include "SaveFixture.h"
#include "gui/App.h"

#include <QObject>

#include <memory>

// The base of every test that drives the window: the program's style and font once, then a
// fresh main window and a fresh temporary folder for each test function, so no test sees
// another's save.
class AppTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    std::unique_ptr<App> app;
    std::unique_ptr<SaveFolder> folder;
};
