// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <utility>

#ifdef TARNWICK_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An object as AT-SPI names it: its program's name on the bus and its path there.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// Qt 5's bridge tells of a new description with a reference to the object where the text
// belongs, and a screen reader has nothing to say of that. This sends the text in the form the
// bridge's other events take, from the bridge's own connection (which it names "a11y") and at
// the path it gives the object, so that the reader takes it for the object it already knows.
bool sendDescriptionChange(QAccessibleInterface *iface)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return false;
    static const int referenceType = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(referenceType)
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage signal = QDBusMessage::createSignal(
        prefix + QString::number(QAccessible::uniqueId(iface)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(iface->text(QAccessible::Description)))
           << QVariant::fromValue(ObjectReference{
                  bus.baseService(), QDBusObjectPath(prefix + QStringLiteral("root"))});
    return bus.send(signal);
}

} // namespace
#endif

namespace {

// Holds an accessible id that no object may have. Never part of any tree.
class HeldId : public QAccessibleInterface
{
public:
    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

// Qt 5 hands out the id of the object made last again as soon as that object is gone, so the
// next new object (the text of the next message box, the first fighter tile) takes the id a
// screen reader still knows as the old one, with the old one's role and name. So before each
// new object gets its id, a placeholder takes whatever id comes next; the object then gets a
// fresh one. The placeholder before it is let go: its id lies behind the counter, which only
// ever comes back to the id it handed out last.
void holdNextId(QObject *object)
{
    static QPointer<QObject> lastObject;
    static QAccessible::Id held = 0;
    if (lastObject == object)
        return; // the factories are asked once per class of the same object
    lastObject = object;
    const QAccessible::Id before = held;
    held = QAccessible::registerAccessibleInterface(new HeldId);
    if (before)
        QAccessible::deleteAccessibleInterface(before);
}

// A label's text as it is read: no mnemonic marks, and "&&" as the one ampersand it shows.
QString withoutMnemonic(const QString &label)
{
    QString text;
    for (int i = 0; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('&') && ++i == label.size())
            break;
        text += label[i];
    }
    return text;
}

// The tabs of a tab bar as Qt shows them, but with a disabled tab reported disabled: Qt 5's own
// tabs always say they are enabled, so a screen reader offers a tab that cannot be chosen.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {}

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_bar->tabText(m_index));
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        state.selected = m_bar->currentIndex() == m_index;
        state.focused = state.selected && m_bar->hasFocus();
        state.disabled = !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

class TabListAccessible : public QAccessibleWidget
{
public:
    explicit TabListAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {}
    ~TabListAccessible() override
    {
        for (QAccessible::Id id : qAsConst(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The tabs alone: a screen reader counts the children to say "1 of 5", and the bar's own
    // scroll buttons are no tabs (nor can they take focus).
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_tabs;
};

const char *const groupProperty = "tarnwickAccessibleGroup";
const char *const linkProperty = "tarnwickAccessibleLink";

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QTextDocument document;
            document.setHtml(label()->text());
            return document.toPlainText().simplified();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit label()->linkActivated(label()->property(linkProperty).toString());
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

QHash<QString, AccessibleMaker> &presentedClasses()
{
    static QHash<QString, AccessibleMaker> classes;
    return classes;
}

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    holdNextId(object);
    if (const AccessibleMaker make = presentedClasses().value(className))
        return make(object);
    if (className == QLatin1String("QTabBar"))
        return new TabListAccessible(static_cast<QTabBar *>(object));
    if (object->isWidgetType() && object->inherits("QLabel") &&
        object->property(linkProperty).isValid())
        return new LinkAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QWidget") && object->property(groupProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

// Tells a screen reader that the `child`th accessible child of `object` has the focus, while
// `widget` has it.
void announceFocusedChild(QWidget *widget, QObject *object, int child)
{
    if (child < 0 || !widget->hasFocus())
        return;
    QAccessibleEvent event(object, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void announceCurrentEntry(QComboBox *chooser)
{
    announceFocusedChild(chooser, chooser->view(), chooser->currentIndex());
}

void announceCurrentTab(QTabBar *bar)
{
    announceFocusedChild(bar, bar, bar->currentIndex());
}

// Runs `announce` each time focus comes to the widget, after the widget's own focus event.
class FocusFollower : public QObject
{
public:
    FocusFollower(QWidget *widget, std::function<void()> announce)
        : QObject(widget)
        , m_widget(widget)
        , m_announce(std::move(announce))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { m_announce(); });
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_announce;
};

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
}

void presentClassWith(const char *className, AccessibleMaker make)
{
    presentedClasses().insert(QLatin1String(className), make);
}

void speakCurrentEntry(QComboBox *chooser)
{
    // After the box's own focus event, so the entry is said after "combo box".
    new FocusFollower(chooser, [chooser] { announceCurrentEntry(chooser); });
    QObject::connect(chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), chooser,
                     [chooser] { announceCurrentEntry(chooser); });
}

void speakCurrentTab(QTabBar *bar)
{
    // Qt tells of the tab itself only as the current one changes.
    new FocusFollower(bar, [bar] { announceCurrentTab(bar); });
}

void announceDescription(QObject *object)
{
#ifdef TARNWICK_HAVE_QTDBUS
    if (QAccessible::isActive()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        if (iface && sendDescriptionChange(iface))
            return;
    }
#endif
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void presentAsLink(QLabel *label, const QString &target)
{
    label->setProperty(linkProperty, target);
}

void presentAsGroup(QWidget *page)
{
    page->setProperty(groupProperty, true);
}

QString readableNumber(const QSpinBox *spinBox, int number)
{
    QLocale locale = spinBox->locale();
    // The C locale writes no digit groups; a long maximum is easier to take in with them.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(number);
}

void describeRange(QSpinBox *spinBox)
{
    spinBox->setAccessibleDescription(QCoreApplication::translate("Accessibility", "from %1 to %2")
                                          .arg(readableNumber(spinBox, spinBox->minimum()),
                                               readableNumber(spinBox, spinBox->maximum())));
}
