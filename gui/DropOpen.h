// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDropEvent;

// The path of the one local file a drag carries, or nothing for anything else.
QString droppedFile(const QDropEvent *event);

// Takes the drop as a copy, whatever the source proposes.
void acceptAsCopy(QDropEvent *event);
