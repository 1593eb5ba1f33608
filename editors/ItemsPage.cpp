/*
 * App's builder for the items page leaves the page it is given unchanged.
 */
#include "app/App.h"

void App::buildItemsPage(QWidget *page)
{
    Q_UNUSED(page);
}
