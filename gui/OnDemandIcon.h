// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// An icon read from a picture file whose sizes are decoded only when one is asked for. Qt's
// own file icon decodes every size the file holds when it is made: for icon.ico that is seven,
// while the first frame shows one or two. A PNG's "@2x" sibling is a further size of the same
// icon on a screen of a higher ratio, as Qt's own file icon takes it.
QIcon onDemandIcon(const QString &path);

// `icon` as a window's first frame needs it: the sizes of at most `largest` (device-independent)
// pixels whose form at `ratio` the icon holds, so that none is scaled. A window's icon on X11
// is converted and sent at every size the icon says it has, before the first frame.
QIcon iconUpTo(const QIcon &icon, int largest, qreal ratio);
