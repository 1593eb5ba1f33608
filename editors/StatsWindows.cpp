/*
 * App's builder for the stats page leaves the page it is given unchanged.
 */
#include "app/App.h"

void App::buildStatsPage(QWidget *page)
{
    Q_UNUSED(page);
}
