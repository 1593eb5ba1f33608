/*
 * App's builder for the general page leaves the page it is given unchanged.
 */
#include "app/App.h"

void App::buildGeneralPage(QWidget *page)
{
    Q_UNUSED(page);
}
