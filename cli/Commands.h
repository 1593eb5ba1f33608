#pragma once

#include <QStringList>

class QTextStream;

// Runs one command line, given without the program's name: results go to `out`, every
// complaint to `err`. Returns the exit status.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);
