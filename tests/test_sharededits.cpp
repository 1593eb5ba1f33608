// SPDX-License-Identifier: GPL-3.0-or-later
// The shared edit table, made through the window: each edit in the command line's form is
// carried out with the window's own buttons, dialogs and tables, and the saved file must hold
// the same bytes the command line writes for it.

#include "AppTestCase.h"
#include "EditCases.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "SaveFixture.h"
#include "core/FieldLookup.h"
#include "gui/App.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QVector<BytePatch>)

namespace {

const char *const characterMenu = "Character Menu";

// The button that makes each action, and where it is: a page, or the Character Menu.
const struct {
    const char *action;
    const char *where;
    const char *button;
} actionButtons[] = {
    {"--unlock-fighters", characterMenu, "Unlock all characters"},
    {"--lock-fighters", characterMenu, "Lock all characters"},
    {"--unlock-milestones", "General", "Milestones"},
    {"--unlock-mii-clothes", "General", "Mii Clothes"},
};

// Refused edits the window has no way to say at all.
const struct {
    const char *title;
    const char *reason;
} withoutWindowForm[] = {
    {"unknown field", "the window has no control of that name"},
    {"statistic without its section", "every statistic sits in its section's window"},
    {"fighter neither locked nor unlocked", "a fighter's button only switches the two"},
    {"no value", "an amount dialog always holds a number"},
};

// `b` names `a` as the command line's lookup finds names.
bool sameName(const QString &a, const QString &b)
{
    return findName(b, QStringList{a}) == 0;
}

// Maps an edit's field name to its amount button's label through the titles in layout::amounts().
// If no title matches, the name itself is returned, so a button that carries the field name as its
// label is still found.
QString amountButtonLabel(const QString &name)
{
    for (const layout::Amount &amount : layout::amounts()) {
        if (sameName(name, amount.title))
            return amount.button;
    }
    return name;
}

// Edits name their fields loosely ("online/arena-battles"), so buttons are found the same way.
QPushButton *looseButton(QWidget *parent, const QString &name)
{
    return buttonNamed(parent, name, NameMatch::Loose);
}

// Assumes the dialog holds a QDialogButtonBox with the requested standard button; neither lookup
// is checked for null.
void clickDialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

// The chooser entry an edit's value picks: its text, its text's loose form, or its position.
int chooserIndex(const QComboBox *chooser, const QString &value)
{
    // Text matches are tried before positions. For example, the value "1" picks an entry named "1"
    // if there is one, and otherwise the entry at index 1. Negative, out-of-range or non-numeric
    // values give -1.
    for (int i = 0; i < chooser->count(); ++i) {
        if (sameName(chooser->itemText(i), value))
            return i;
    }
    bool number = false;
    const int position = value.trimmed().toInt(&number);
    return number && position >= 0 && position < chooser->count() ? position : -1;
}

// The result of parse(). `name` and `value` are the text on either side of the first '='; an
// action edit keeps its whole text as its name.
struct Edit {
    enum Kind { Action, Language, Amount, Fighter, Stat, Unknown };
    Kind kind = Unknown;
    QString name;
    QString value;
    QPushButton *button = nullptr; // for amounts, found on the pages
};

// Drives one App through edits; each step returns what went wrong, or an empty string.
class Window
{
public:
    // Loads the shared edit cases once for each Window; sharedBytes() searches them.
    explicit Window(App *app)
        : app(app)
        , cases(editCases())
    {}

    // Sends each kind of edit to the step that performs it. Unknown covers any text that neither
    // starts with "--" nor contains '='.
    QString make(const QString &text)
    {
        const Edit edit = parse(text);
        switch (edit.kind) {
        case Edit::Action:
            return action(edit.name);
        case Edit::Language:
            return language(edit.value, false);
        case Edit::Amount:
            return amount(edit, nullptr);
        case Edit::Fighter:
            return fighter(edit, false);
        case Edit::Stat:
            return stat(edit, false);
        case Edit::Unknown:
            break;
        }
        return QStringLiteral("no window control for ") + text;
    }

    // Tries a refused edit; `expected` is what the image must hold afterwards.
    QString refuse(const QString &text, QByteArray *expected)
    {
        *expected = app->image()->bytes();
        const Edit edit = parse(text);
        switch (edit.kind) {
        case Edit::Language:
            return language(edit.value, true);
        case Edit::Amount:
            return amount(edit, expected);
        case Edit::Fighter:
            return fighter(edit, true);
        case Edit::Stat:
            return stat(edit, true);
        // Actions take no value, so they have no refused form and get the same "no window control"
        // answer as unknown text.
        case Edit::Action:
        case Edit::Unknown:
            break;
        }
        return QStringLiteral("no window control for ") + text;
    }

private:
    // Every lookup goes through showPage(), so parsing and each edit step can switch the shown
    // page as a side effect.
    QWidget *page(const QString &title) const { return showPage(app, title); }

    // The order of checks decides the kind. "--" means an action. A '/' means a statistic, so
    // "general/language=1" is a statistic, not a language. Next comes Language, then an amount
    // button on General and then Items. Any other name becomes a fighter, and an unknown name is
    // reported later as "no fighter button". Example: "online/arena-battles=5" gives Stat with
    // name "online/arena-battles" and value "5".
    Edit parse(const QString &text) const
    {
        Edit edit;
        if (text.startsWith(QLatin1String("--"))) {
            edit.kind = Edit::Action;
            edit.name = text;
            return edit;
        }
        const int equals = text.indexOf(QLatin1Char('='));
        if (equals < 0)
            return edit;
        edit.name = text.left(equals);
        edit.value = text.mid(equals + 1);
        if (edit.name.contains(QLatin1Char('/'))) {
            edit.kind = Edit::Stat;
        } else if (sameName(edit.name, QStringLiteral("Language"))) {
            edit.kind = Edit::Language;
        } else {
            const QString label = amountButtonLabel(edit.name);
            // The General page is searched first; Items is searched only when General has no such
            // button.
            for (const char *title : {"General", "Items"}) {
                if (!edit.button)
                    edit.button = looseButton(page(QString::fromUtf8(title)), label);
            }
            edit.kind = edit.button ? Edit::Amount : Edit::Fighter;
        }
        return edit;
    }

    // Opens the Character Menu and runs `inside` on it.
    QString inCharacterMenu(const std::function<QString(QWidget *)> &inside)
    {
        const QString title = QString::fromUtf8(characterMenu);
        QPushButton *open = looseButton(page(QStringLiteral("Characters")), title);
        if (!open)
            return QStringLiteral("no Character Menu button");
        // This problem stays in place unless the modal that opens carries the menu's exact title;
        // in that case `inside` supplies the answer.
        QString problem = QStringLiteral("the Character Menu did not open");
        const ModalResult result = answerNextModal([&] { open->click(); },
                                                   [&](QWidget *menu) {
                                                       if (menu->windowTitle() == title)
                                                           problem = inside(menu);
                                                       // The menu is closed whatever `inside` found, so
                                                       // answerNextModal can finish and the next edit
                                                       // starts with no menu open.
                                                       menu->close();
                                                   },
                                                   60000);
        return result.ok() ? problem : QStringLiteral("the Character Menu stayed open");
    }

    // A made action must show a message box with the Information icon. Any other icon is reported
    // with the message text; no message at all is reported separately.
    static QString confirmed(QPushButton *button)
    {
        SeenMessage seen;
        if (!expectMessage([&] { button->click(); }, &seen))
            return button->accessibleName() + QStringLiteral(" showed no message");
        return seen.icon == QMessageBox::Information
                   ? QString()
                   : button->accessibleName() + QStringLiteral(" said: ") + seen.text;
    }

    QString action(const QString &name)
    {
        // The name must equal an entry's flag exactly, with no loose match. An unlisted flag falls
        // through to "no button for".
        for (const auto &entry : actionButtons) {
            if (name != QString::fromUtf8(entry.action))
                continue;
            const QString label = QString::fromUtf8(entry.button);
            // Compared by pointer: only entries that use the characterMenu constant itself are
            // opened through the menu.
            if (entry.where == characterMenu) {
                return inCharacterMenu([&](QWidget *menu) {
                    QPushButton *button = looseButton(menu, label);
                    return button ? confirmed(button) : QStringLiteral("no button ") + label;
                });
            }
            QPushButton *button = looseButton(page(QString::fromUtf8(entry.where)), label);
            return button ? confirmed(button) : QStringLiteral("no button ") + label;
        }
        return QStringLiteral("no button for ") + name;
    }

    // Picks the entry; a refused value must be one the chooser does not offer.
    QString language(const QString &value, bool refused)
    {
        QPushButton *button =
            looseButton(page(QStringLiteral("General")), QStringLiteral("Language"));
        if (!button)
            return QStringLiteral("no Language button");
        // Remains the answer if the modal is not a QInputDialog with a combo box and the title
        // "Language"; such a modal is closed without a choice.
        QString problem = QStringLiteral("no language chooser opened");
        const ModalResult result = answerNextModal(
            [&] { button->click(); },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QInputDialog *>(w);
                auto *chooser = dialog ? dialog->findChild<QComboBox *>() : nullptr;
                if (!chooser || dialog->windowTitle() != QStringLiteral("Language")) {
                    w->close();
                    return;
                }
                const int index = chooserIndex(chooser, value);
                if (refused) {
                    // A refusal holds only if the chooser cannot take typed text and has no entry
                    // for the value, by name or by position. The dialog is cancelled either way.
                    problem = chooser->isEditable() || index >= 0
                                  ? QStringLiteral("the chooser offers ") + value
                                  : QString();
                    clickDialogButton(dialog, QDialogButtonBox::Cancel);
                    return;
                }
                if (index < 0) {
                    problem = QStringLiteral("the chooser has no entry ") + value;
                    clickDialogButton(dialog, QDialogButtonBox::Cancel);
                    return;
                }
                chooser->setCurrentIndex(index);
                problem.clear();
                clickDialogButton(dialog, QDialogButtonBox::Ok);
            });
        return result.ok() ? problem : QStringLiteral("the language chooser stayed open");
    }

    // The bytes of the shared single-edit case that sets `name` to `amount`, if there is one.
    bool sharedBytes(const QString &name, int amount, QByteArray *bytes) const
    {
        for (const EditCase &c : cases) {
            if (c.edits.size() != 1)
                continue;
            const QStringList parts = c.edits.first().split(QLatin1Char('='));
            if (parts.size() == 2 && sameName(parts[0], name) &&
                parts[1].trimmed() == QString::number(amount)) {
                *bytes = patched(app->image()->bytes(), c.patches);
                return true;
            }
        }
        return false;
    }

    // Sets the spin box and accepts. Refused (`expected` given): a number the spin box can hold
    // as an int is set and must be held at the nearest bound, which is then written exactly as
    // the shared case for that bound; any other text is typed, must not be taken, and the
    // dialog is cancelled.
    QString amount(const Edit &edit, QByteArray *expected)
    {
        QString problem = QStringLiteral("no amount dialog opened");
        const ModalResult result = answerNextModal(
            [&] { edit.button->click(); },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QInputDialog *>(w);
                auto *spin = dialog ? dialog->findChild<QSpinBox *>() : nullptr;
                if (!spin) {
                    w->close();
                    return;
                }
                if (!sameName(dialog->windowTitle(), edit.name)) {
                    problem = QStringLiteral("the button opened ") + dialog->windowTitle();
                    clickDialogButton(dialog, QDialogButtonBox::Cancel);
                    return;
                }
                bool number = false;
                // For text that is not an int, toInt() sets `number` to false and `wanted` to 0.
                // Text such as "99999999999", too large for an int, therefore takes the typed path
                // below.
                const int wanted = edit.value.trimmed().toInt(&number);
                if (!expected) {
                    spin->setValue(wanted);
                    // Made: the value must be a number and must survive the spin box unclamped. A
                    // value outside the range shows up as the clamped value and is reported.
                    problem = number && spin->value() == wanted
                                  ? QString()
                                  : QStringLiteral("the spin box holds ") + spin->text();
                    clickDialogButton(dialog, QDialogButtonBox::Ok);
                    return;
                }
                if (number) {
                    spin->setValue(wanted);
                    // Example: with a range of 0 to 999, a refused 5000 is clamped to 999. The
                    // spin box must hold 999, and a shared single-edit case must set this field to
                    // 999; its bytes become `expected`. If bound equals wanted, the value was in
                    // range, so it was not refused.
                    const int bound = qBound(spin->minimum(), wanted, spin->maximum());
                    problem = spin->value() != bound || bound == wanted
                                  ? QStringLiteral("the spin box holds ") + spin->text()
                              : !sharedBytes(edit.name, bound, expected)
                                  ? QStringLiteral("no shared case sets the bound ") + spin->text()
                                  : QString();
                    // Ok is pressed even on a refusal, so the window really writes the bound, and
                    // the saved file must then match the shared case's bytes.
                    clickDialogButton(dialog, QDialogButtonBox::Ok);
                    return;
                }
                // Non-numeric text is typed into the spin box over a cleared field, since
                // setValue() cannot carry it. It fails if the spin box accepts it verbatim or ends
                // up outside its own range.
                spin->selectAll();
                QTest::keyClick(spin, Qt::Key_Delete);
                QTest::keyClicks(spin, edit.value);
                const bool taken =
                    spin->hasAcceptableInput() && spin->text() == edit.value.trimmed();
                problem =
                    taken || spin->value() < spin->minimum() || spin->value() > spin->maximum()
                        ? QStringLiteral("the spin box took ") + edit.value
                        : QString();
                clickDialogButton(dialog, QDialogButtonBox::Cancel);
            });
        return result.ok() ? problem : QStringLiteral("the amount dialog stayed open");
    }

    // The button only switches: clicked until its message says the wanted state. A refused
    // edit is a flag holding neither, which the button must leave without a word.
    QString fighter(const Edit &edit, bool refused)
    {
        // Only "locked", "lock", "unlocked" and "unlock" are accepted, with any case and
        // surrounding blanks. Any other word is answered before the menu is opened.
        const QString word = edit.value.trimmed().toLower();
        const bool unlock = word == QLatin1String("unlocked") || word == QLatin1String("unlock");
        if (!unlock && word != QLatin1String("locked") && word != QLatin1String("lock"))
            return QStringLiteral("neither locked nor unlocked: ") + edit.value;
        return inCharacterMenu([&](QWidget *menu) -> QString {
            QPushButton *button = looseButton(menu, edit.name);
            if (!button)
                return QStringLiteral("no fighter button ") + edit.name;
            if (refused) {
                return expectNoModal([&] { button->click(); })
                           ? QString()
                           : QStringLiteral("the button answered");
            }
            const QString wanted =
                unlock ? QStringLiteral("Fighter unlocked: ") : QStringLiteral("Fighter locked: ");
            // Each click switches the fighter between the two states, so at most two clicks reach
            // the wanted one. The first message that starts with the wanted text ends the loop.
            for (int click = 0; click < 2; ++click) {
                SeenMessage seen;
                if (!expectMessage([&] { button->click(); }, &seen))
                    return QStringLiteral("the button showed no message");
                if (seen.text.startsWith(wanted))
                    return {};
            }
            return QStringLiteral("two clicks never said") + wanted;
        });
    }

    // Types the value into the row's cell and presses "Save Changes". Made, the window closes
    // without a word; refused, it shows an error and stays open, and is cancelled.
    QString stat(const Edit &edit, bool refused)
    {
        // Splits at the first '/': "online/arena-battles" gives the section "online" and the row
        // label "arena-battles". The section is matched loosely against the buttons on the Stats
        // page.
        const int slash = edit.name.indexOf(QLatin1Char('/'));
        const QString sectionName = edit.name.left(slash);
        const QString label = edit.name.mid(slash + 1);
        QPushButton *open = looseButton(page(QStringLiteral("Stats")), sectionName);
        if (!open)
            return QStringLiteral("no section button ") + sectionName;
        QString problem = QStringLiteral("no stat window opened");
        const ModalResult result = answerNextModal(
            [&] { open->click(); },
            [&](QWidget *w) {
                auto *table = w->findChild<QTableWidget *>();
                QPushButton *save = looseButton(w, QStringLiteral("Save Changes"));
                QPushButton *cancel = looseButton(w, QStringLiteral("Cancel"));
                if (!table || !save || !cancel ||
                    w->windowTitle() != QStringLiteral("Stats - ") + open->accessibleName()) {
                    w->close();
                    return;
                }
                int row = 0;
                // The row is found by loose match against column 0. If no row matches, the loop
                // stops at rowCount() and the window is cancelled.
                while (row < table->rowCount() && !sameName(table->item(row, 0)->text(), label))
                    ++row;
                if (row == table->rowCount()) {
                    problem = QStringLiteral("no row ") + label;
                    cancel->click();
                    return;
                }
                // The value goes straight into the cell's text, without an editor, so the window's
                // own check of the text decides whether it is made or refused.
                table->item(row, 1)->setText(edit.value);
                SeenMessage seen;
                // Refused, the message comes at once; made, none comes, and only a late one
                // is waited for.
                const bool answered = expectMessage([&] { save->click(); }, &seen, lateWindowMs);
                if (refused) {
                    // A refusal must show a message titled "Error" and leave the window open.
                    // Anything else means the value was taken.
                    problem = answered && seen.title == QStringLiteral("Error") && w->isVisible()
                                  ? QString()
                                  : QStringLiteral("the window took ") + edit.value;
                } else {
                    problem = answered ? QStringLiteral("Save Changes refused: ") + seen.text
                              : w->isVisible() ? QStringLiteral("the window stayed open")
                                               : QString();
                }
                // Closing a window left open here lets answerNextModal return, and cancelling
                // writes nothing further.
                if (w->isVisible())
                    cancel->click();
            });
        return result.ok() ? problem : QStringLiteral("the stat window stayed open");
    }

    App *app;
    // Filled once in the constructor from editCases(); sharedBytes() searches it for the case that
    // sets a bound.
    const QVector<EditCase> cases;
};

} // namespace

class TestSharedEdits : public AppTestCase
{
    Q_OBJECT

private slots:
    void init();

    void windowWritesTheSharedBytes_data();
    void windowWritesTheSharedBytes();
    void windowRefusesWhatTheCliRefuses_data();
    void windowRefusesWhatTheCliRefuses();
};

// Every test starts from the same save: editBase() is written to system_data.bin and opened in the
// app.
void TestSharedEdits::init()
{
    AppTestCase::init();
    QVERIFY(app->openPath(folder->write(QStringLiteral("system_data.bin"), editBase())));
}

void TestSharedEdits::windowWritesTheSharedBytes_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QVector<BytePatch>>("patches");
    // One row per shared edit case, holding its edits in command-line form and the byte patches
    // the command line writes for them.
    for (const EditCase &edit : editCases())
        QTest::newRow(qPrintable(edit.title)) << edit.edits << edit.patches;
}

void TestSharedEdits::windowWritesTheSharedBytes()
{
    QFETCH(QStringList, edits);
    QFETCH(QVector<BytePatch>, patches);

    Window window(app.get());
    QStringList problems;
    // Problems are collected rather than failing at the first one, so every edit is tried and the
    // save below still runs.
    for (const QString &edit : edits) {
        const QString problem = window.make(edit);
        if (!problem.isEmpty())
            problems << edit + QStringLiteral(": ") + problem;
    }
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    const QByteArray saved = readAll(out);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The base save with the case's patches applied must equal the written file; firstDifference()
    // returns -1 when no byte differs.
    QCOMPARE(firstDifference(saved, patched(editBase(), patches)), qint64(-1));
}

void TestSharedEdits::windowRefusesWhatTheCliRefuses_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("noWindowForm");
    for (const RefusedEdit &refused : refusedEdits()) {
        QString reason;
        // Edits whose title appears in withoutWindowForm carry a reason, and the test skips them
        // with it. The titles must match exactly.
        for (const auto &skipped : withoutWindowForm) {
            if (refused.title == QString::fromUtf8(skipped.title))
                reason = QString::fromUtf8(skipped.reason);
        }
        QTest::newRow(qPrintable(refused.title)) << refused.edit << reason;
    }
}

void TestSharedEdits::windowRefusesWhatTheCliRefuses()
{
    QFETCH(QString, edit);
    QFETCH(QString, noWindowForm);
    if (!noWindowForm.isEmpty())
        QSKIP(qPrintable(noWindowForm));

    Window window(app.get());
    QByteArray expected;
    // refuse() fills `expected` even when it reports a problem, so the comparison below always has
    // bytes to compare against.
    const QString problem = window.refuse(edit, &expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString out = folder->path(QStringLiteral("out.bin"));
    QVERIFY(app->savePath(out));
    QCOMPARE(firstDifference(readAll(out), expected), qint64(-1));
}

QTEST_MAIN(TestSharedEdits)
#include "test_sharededits.moc"
