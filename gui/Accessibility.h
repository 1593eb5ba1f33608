// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QComboBox;
class QLabel;
class QObject;
class QSpinBox;
class QString;
class QTabBar;
class QWidget;

// What a screen reader needs beyond what Qt gives by itself.

// Once per process: the classes' own accessible interfaces (below), and the guard that gives
// every new accessible object an id of its own.
void installAccessibility();

// Has every object of the class `className` read through the interface that `make` gives: for
// a widget whose own file knows best what a screen reader should hear of it.
using AccessibleMaker = QAccessibleInterface *(*)(QObject *object);
void presentClassWith(const char *className, AccessibleMaker make);

// Has a screen reader say the combo box's current entry when it gets focus and whenever it
// changes. Qt 5 exposes the entry only as the box's name, which screen readers do not read for
// a combo box, and tells of a change in a form they drop; so the entry's own row in the box's
// list is announced as the focus instead, as a list does.
void speakCurrentEntry(QComboBox *chooser);

// Has a screen reader say the current tab ("General page tab, 1 of 5") whenever focus comes
// to the tab bar: on start, on coming back to the main window, by Tab. Qt tells it of the bar
// alone, which has no name of its own.
void speakCurrentTab(QTabBar *bar);

// Tells a screen reader that the object's accessible description has changed, in a form it
// speaks when the object has the focus. For objects whose interface gives the description
// itself: a widget's own accessibleDescription sends Qt's form of the event as it is set.
void announceDescription(QObject *object);

// Has a screen reader name the page as a group when focus enters it: a plain widget is one it
// passes over, named or not.
void presentAsGroup(QWidget *page);

// Has a screen reader take the label for one link to `target`, named by its text, that its
// press action follows (by the label's linkActivated). Marked before the label's accessible
// object is first asked for.
void presentAsLink(QLabel *label, const QString &target);

// Gives the spin box its range as its description: "from 0 to 9,999,999".
void describeRange(QSpinBox *spinBox);
// `number` as the spin box's range is read out, with digit groups.
QString readableNumber(const QSpinBox *spinBox, int number);
