// SPDX-License-Identifier: GPL-3.0-or-later
// The "Stats" page and the statistics windows: one table per stat section, saved in one go.

#include "gui/StatsWindows.h"

#include "core/FieldTables.h"
#include "core/SaveEdits.h"

#include "gui/Accessibility.h"
#include "gui/WindowFrame.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

struct StatButton {
    const char *label; // "&&" shows one ampersand
    const char *objectName;
    int x;
    int y;
    int section; // index into statSections
};

constexpr StatButton statButtons[] = {
    {QT_TRANSLATE_NOOP("App", "Combined"), "btn_combined", 35, 30, 0},
    {QT_TRANSLATE_NOOP("App", "Smash"), "btn_smash", 235, 30, 1},
    {QT_TRANSLATE_NOOP("App", "Spirits"), "btn_spirits", 435, 30, 2},
    {QT_TRANSLATE_NOOP("App", "Games && More"), "btn_gamesandmore", 35, 90, 3},
    {QT_TRANSLATE_NOOP("App", "Vault"), "btn_vault", 235, 90, 4},
    {QT_TRANSLATE_NOOP("App", "Online"), "btn_online", 435, 90, 5},
};

const QSize statWindowSize(550, 400);

// The row's name, as a Value cell keeps it for its editor: a Name cell can be edited too.
constexpr int rowNameRole = Qt::UserRole + 1;

// A Value cell as a screen reader reads it: the row's name, then the value ("Power-On Count,
// 42"), since the Name cells are never read and a value alone says nothing of its row.
class ValueCell : public QTableWidgetItem
{
public:
    ValueCell(const QString &rowName, const QString &value)
        : QTableWidgetItem(value)
        , m_rowName(rowName)
    {}

    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole)
            return QCoreApplication::translate("App", "%1, %2").arg(m_rowName, text());
        if (role == rowNameRole)
            return m_rowName;
        return QTableWidgetItem::data(role);
    }

private:
    QString m_rowName;
};

// While a Value cell is edited, `note` says when the number typed is past what the section
// can be saved with, and the editor's description tells a screen reader the same; the digits
// stay, and Save Changes refuses them as before. The note goes with the next change back
// within the limit, or with the editor.
class StatLimitNote : public QObject
{
public:
    StatLimitNote(QLineEdit *editor, QLabel *note)
        : QObject(editor)
        , m_editor(editor)
        , m_note(note)
    {
        connect(editor, &QLineEdit::textChanged, this, &StatLimitNote::follow);
        editor->installEventFilter(this);
    }

protected:
    // The editor is hidden as the edit ends, and deleted only later.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_editor && event->type() == QEvent::Hide && m_note)
            m_note->hide();
        return false;
    }

private:
    void follow(const QString &text)
    {
        const bool past = parseStatValue(text).status == StatValue::TooHigh;
        if (past == m_note->isVisible())
            return;
        m_note->setVisible(past);
        m_editor->setAccessibleDescription(past ? m_note->text() : QString());
        if (past)
            announceDescription(m_editor);
    }

    QLineEdit *m_editor;
    QPointer<QLabel> m_note;
};

// The editor of a Value cell carries its row's name, which is what a screen reader says of it
// as it takes the focus from the cell, and the note of the section's limit.
class ValueDelegate : public QStyledItemDelegate
{
public:
    ValueDelegate(QLabel *note, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_note(note)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QString rowName = index.data(rowNameRole).toString();
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (line && !rowName.isEmpty()) {
            line->setAccessibleName(rowName);
            new StatLimitNote(line, m_note);
        }
        return editor;
    }

private:
    QLabel *m_note;
};

// A table that draws its grid lines itself, as QTableView would, but through a painter clipped
// to a rectangle: Qt's raster engine draws thin lines pixel by pixel unless the painter has
// such a clip, and the grid took a tenth of a stat window's opening.
class StatTable : public QTableWidget
{
public:
    StatTable(int rows, int columns, QWidget *parent)
        : QTableWidget(rows, columns, parent)
    {
        // The grid still takes its pixel of each cell; only QTableView no longer draws it.
        setGridStyle(Qt::NoPen);
    }

    // Makes the cell current and gives the table focus; a screen reader hears the cell.
    void focusCell(int row, int column)
    {
        m_away = QPersistentModelIndex();
        setCurrentCell(row, column);
        if (hasFocus())
            announceCurrentCell();
        else
            setFocus(Qt::OtherFocusReason);
    }

protected:
    // Qt's cells say they have focus whenever they are current, so with focus on Cancel or on
    // a cell's editor the cell said so too. The current cell is put away while the table has
    // no focus, quietly, as nothing changed for the player, and is back as focus returns.
    void focusOutEvent(QFocusEvent *event) override
    {
        QTableWidget::focusOutEvent(event);
        if (!currentIndex().isValid())
            return;
        m_away = currentIndex();
        setCurrentQuietly(QModelIndex());
    }

    void focusInEvent(QFocusEvent *event) override
    {
        if (m_away.isValid() && !currentIndex().isValid())
            setCurrentQuietly(m_away);
        m_away = QPersistentModelIndex();
        QTableWidget::focusInEvent(event);
        // Qt tells a screen reader only of the table as focus comes to it, on opening and
        // after an edit alike, and does so after this; the cell is told of only as the
        // current one moves.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                announceCurrentCell();
        });
    }

    void paintEvent(QPaintEvent *event) override
    {
        QTableWidget::paintEvent(event);
        // Area by area, as QTableView does. A cell never draws on its grid lines, so the
        // lines may come after all the cells.
        const QRegion region = event->region();
        for (const QRect &area : region)
            drawGrid(area, region.rectCount() == 1);
    }

private:
    void setCurrentQuietly(const QModelIndex &index)
    {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        viewport()->update();
    }

    void announceCurrentCell()
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
        const QModelIndex current = currentIndex();
        if (!table || !table->tableInterface() || !current.isValid())
            return;
        QAccessibleInterface *cell =
            table->tableInterface()->cellAt(current.row(), current.column());
        if (!cell)
            return;
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&event);
    }

    void drawGrid(QRect area, bool alone)
    {
        const QHeaderView *rows = verticalHeader();
        const QHeaderView *columns = horizontalHeader();
        if (rows->count() == 0 || columns->count() == 0)
            return;
        const QStyleOptionViewItem option = viewOptions();
        const QColor color = QColor::fromRgba(
            QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
        QPainter painter(viewport());
        // A pixel wider all round than the area, so the widget's own clip alone decides
        // which pixels of a line are drawn, at any scale. Where the widget's clip has several
        // areas, theirs together are not a rectangle anyway.
        if (alone)
            painter.setClipRect(area.adjusted(-1, -1, 1, 1));
        painter.setPen(QPen(color, 0, Qt::SolidLine));

        area.setBottom(qMin(area.bottom(), rows->length() - rows->offset() - 1));
        if (isRightToLeft())
            area.setLeft(
                qMax(area.left(), viewport()->width() - (columns->length() - columns->offset())));
        else
            area.setRight(qMin(area.right(), columns->length() - columns->offset() - 1));
        if (!area.isValid())
            return;
        int left = columns->visualIndexAt(area.left());
        int right = columns->visualIndexAt(area.right());
        if (isRightToLeft())
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        const int top = rows->visualIndexAt(area.top());
        int bottom = rows->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        if (top == -1 || top > bottom)
            return;
        while (rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;

        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.drawLine(area.left(), y, area.right(), y);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            int x = columnViewportPosition(column);
            if (!isRightToLeft())
                x += columnWidth(column) - 1;
            painter.drawLine(x, area.top(), x, area.bottom());
        }
    }

    QPersistentModelIndex m_away;
};

// The window's widgets: the buttons above a two-column table of the section's rows.
struct StatWindowParts {
    StatTable *table;
    QPushButton *saveButton;
    QPushButton *cancelButton;
    QLabel *limitNote;
};

// Without an image, every value reads 0.
StatWindowParts buildStatWindow(QDialog &window, const SaveImage *image, const StatSection &section)
{
    auto *table = new StatTable(section.count, 2, &window);
    for (int row = 0; row < section.count; ++row) {
        const Stat &stat = section.rows[row];
        const quint32 value = image ? readStat(*image, stat) : 0;
        table->setItem(row, 0,
                       new QTableWidgetItem(QCoreApplication::translate("Stats", stat.label)));
        table->setItem(row, 1,
                       new ValueCell(QCoreApplication::translate("Stats", stat.label),
                                     QString::number(value)));
    }
    table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("App", "Name"), QCoreApplication::translate("App", "Value")});
    table->verticalHeader()->hide();
    table->setColumnWidth(0, 350);
    table->setColumnWidth(1, 150);

    auto *saveButton = new QPushButton(QCoreApplication::translate("App", "Save Changes"), &window);
    auto *cancelButton = new QPushButton(QCoreApplication::translate("App", "Cancel"), &window);
    for (QPushButton *button : {saveButton, cancelButton})
        button->setAccessibleName(button->text());
    table->setAccessibleName(QCoreApplication::translate("Stats", section.name));

    // Tab goes through the window as it is drawn, buttons first, and leaves the table, whose
    // cells the arrow keys move between.
    table->setTabKeyNavigation(false);
    QWidget::setTabOrder(saveButton, cancelButton);
    QWidget::setTabOrder(cancelButton, table);

    auto *limitNote = new QLabel(
        QCoreApplication::translate("Accessibility", "%1 is the most").arg(statMaximum), &window);
    limitNote->hide();
    table->setItemDelegateForColumn(1, new ValueDelegate(limitNote, table));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(&window);
    layout->addLayout(buttons);
    layout->addWidget(table);
    layout->addWidget(limitNote);
    return {table, saveButton, cancelButton, limitNote};
}

// The value column as typed; a missing cell counts as empty.
QStringList valueTexts(const QTableWidget &table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *cell = table.item(row, 1);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}

} // namespace

void fillStatsPage(QWidget *page, const std::function<void(const QString &)> &open)
{
    for (const StatButton &entry : statButtons) {
        const QString section = QString::fromUtf8(statSections[entry.section].name);
        const QString shown =
            QCoreApplication::translate("Stats", statSections[entry.section].name);
        auto *button = new QPushButton(QCoreApplication::translate("App", entry.label), page);
        button->setObjectName(QString::fromUtf8(entry.objectName));
        button->setAccessibleName(shown);
        button->setToolTip(QCoreApplication::translate("App", "\"%1\" Stat Section").arg(shown));
        button->move(entry.x, entry.y);
        QObject::connect(button, &QPushButton::clicked, page, [open, section] { open(section); });
    }
}

const StatSection *statSectionNamed(const QString &name)
{
    const StatSection *section =
        std::find_if(std::begin(statSections), std::end(statSections),
                     [&](const StatSection &s) { return QString::fromUtf8(s.name) == name; });
    return section == std::end(statSections) ? nullptr : section;
}

void runStatWindow(const WindowFrame &frame, SaveImage &image, const StatSection &section)
{
    QDialog window;
    const StatWindowParts parts = buildStatWindow(window, &image, section);

    // Row by row; a refused row stops the save, and the rows before it stay written.
    auto writeStats = [&] {
        const SectionCheck check = checkStatSection(section, valueTexts(*parts.table));
        for (int row = 0; row < check.firstRefused(); ++row)
            writeStat(image, section.rows[row], check.values[std::size_t(row)]);
        if (check.ok())
            window.done(0);
        else {
            const SectionCheck::Refusal &refused = check.refusals.front();
            if (refused.why == StatValue::TooHigh)
                frame.showMessage(
                    QMessageBox::Warning, QCoreApplication::translate("App", "Error"),
                    QCoreApplication::translate("App", "One or more values are too high!"), false);
            else
                frame.showMessage(
                    QMessageBox::Warning, QCoreApplication::translate("App", "Error"),
                    QCoreApplication::translate("App", "One or more values are invalid!"), false);
            // Where the first refused value is, so the player need not look through every row.
            parts.table->focusCell(refused.row, 1);
        }
    };
    QObject::connect(parts.saveButton, &QPushButton::clicked, &window, writeStats);
    QObject::connect(parts.cancelButton, &QPushButton::clicked, &window, [&] { window.done(0); });
    // The values are what the window is for; the buttons are a Shift+Tab away. Never a Name
    // cell: typing at once would overwrite a name that is never saved.
    parts.table->setCurrentCell(0, 1);
    parts.table->setFocus();

    frame.run(window,
              QCoreApplication::translate("App", "Stats - %1")
                  .arg(QCoreApplication::translate("Stats", section.name)),
              QStringLiteral("icon.ico"), statWindowSize);
}

void prepareStatWindow(const WindowFrame &frame)
{
    QDialog window;
    const StatWindowParts parts = buildStatWindow(window, nullptr, statSections[0]);
    parts.table->setFocus();
    frame.prepare(window, QStringLiteral("icon.ico"), statWindowSize);
}
