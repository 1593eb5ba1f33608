#pragma once

class QApplication;

// Style and font for the whole program, set before the main window is made.
void setupApplication(QApplication &app);
