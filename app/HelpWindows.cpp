/*
 * Defines two App methods with empty bodies, so calling either does nothing.
 */
#include "App.h"

void App::show_howto() {}

void App::show_about() {}
