/*
 * App's builder for the characters page leaves the page it is given unchanged.
 */
#include "app/App.h"

void App::buildCharactersPage(QWidget *page)
{
    Q_UNUSED(page);
}
