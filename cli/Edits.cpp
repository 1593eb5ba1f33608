// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edits.h"
#include "CliText.h"

#include "core/FieldEdit.h"
#include "core/SaveEdits.h"

#include <algorithm>

// findAction matches each option after "--", and each help text is translated in the "Cli"
// context.
const Action actions[] = {
    {"unlock-fighters", QT_TRANSLATE_NOOP("Cli", "unlock all 71 fighter slots, whatever they hold"),
     [](SaveImage &image) {
         setAllFighters(image, true);
     }},
    {"lock-fighters", QT_TRANSLATE_NOOP("Cli", "lock all 71 fighter slots, whatever they hold"),
     [](SaveImage &image) {
         setAllFighters(image, false);
     }},
    {"unlock-milestones", QT_TRANSLATE_NOOP("Cli", "set every milestone flag"),
     [](SaveImage &image) {
         fillRuns(image, milestoneRuns);
     }},
    {"unlock-mii-clothes", QT_TRANSLATE_NOOP("Cli", "set every Mii clothes flag"),
     [](SaveImage &image) {
         fillRuns(image, miiClothesRuns);
     }},
};
const int actionCount = int(std::size(actions));

// Linear search with an exact, case-sensitive comparison: "--lock-fighters" matches, but
// "lock-fighters" and "--Lock-Fighters" do not.
const Action *findAction(const QString &argument)
{
    for (const Action &action : actions) {
        if (argument == QLatin1String("--") + QLatin1String(action.option))
            return &action;
    }
    return nullptr;
}

// Each name is followed by its index in `languages`, which is also the number a language edit
// accepts.
QString languageChoices()
{
    QStringList choices;
    for (std::size_t i = 0; i < std::size(languages); ++i)
        choices << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(languages[i])).arg(i);
    return choices.join(QStringLiteral(", "));
}

EditRun::EditRun(SaveImage &image)
    : image(image)
{}

// Each kind keeps its first mostRefusals messages; the one after them is kept too, with its place
// in spareAt, and any later ones are only counted. With 100, the 101st is stored; if a 102nd
// arrives, finish removes the 101st and counts both.
void EditRun::refuse(const QString &why, Refused kind)
{
    Cap &cap = m_caps[int(kind)];
    if (++cap.count > mostRefusals + 1)
        return;
    if (cap.count == mostRefusals + 1)
        cap.spareAt = int(m_refusals.size());
    m_refusals << why;
}

// The text is split at the first '=', so the value may itself hold '='. When the field resolves,
// refusals use its own name instead of what was typed.
void EditRun::apply(const QString &edit)
{
    const int equals = edit.indexOf(QLatin1Char('='));
    if (equals < 0)
        return refuse(Cli::tr("\"%1\" is not an edit: write NAME=VALUE").arg(edit));
    const QString name = edit.left(equals);
    const QString value = edit.mid(equals + 1);
    const EditResult result = applyEdit(image, name, value);
    report(result, result.field ? result.field->name : name, value);
}

void EditRun::applyValue(const NamedField &field, const QString &value, const QString &key)
{
    report(applyEdit(image, field, value), key, value);
}

// Says why an edit was refused, naming its field `key`; a statistic made is remembered for
// its section's rule.
void EditRun::report(const EditResult &result, const QString &key, const QString &value)
{
    // A written statistic's section is recorded once, for the section check in finish.
    switch (result.status) {
    case EditResult::Done:
        if (result.field->kind == NamedField::Stat && !m_sections.contains(result.field->section))
            m_sections << result.field->section;
        return;
    case EditResult::AmbiguousName:
        return refuse(Cli::tr("\"%1\" could be \"%2\"; give more of the name")
                          .arg(key, result.alike.join(QStringLiteral("\" or \""))));
    case EditResult::UnknownName:
        return refuse(Cli::tr("no field is called \"%1\"").arg(key), Refused::UnknownName);
    case EditResult::NoLanguage:
        return refuse(Cli::tr("%1: \"%2\" is no language; give one of %3")
                          .arg(key, value, languageChoices()));
    case EditResult::AmountRefused:
        return refuse(Cli::tr("%1: \"%2\" is not a whole number from 0 to %3")
                          .arg(key, value, QString::number(result.field->amount->maximum)));
    case EditResult::NotAFighterWord:
        return refuse(Cli::tr("%1: \"%2\" is neither unlocked nor locked").arg(key, value));
    case EditResult::FlagNeither:
        return refuse(Cli::tr("%1: its flag holds %2, neither locked nor unlocked; only "
                              "--unlock-fighters or --lock-fighters change it")
                          .arg(key, QString::number(result.held)));
    case EditResult::StatTooHigh:
        return refuse(Cli::tr("%1: %2 is too high; a statistic holds at most %3")
                          .arg(key, value.trimmed(), QString::number(statMaximum)));
    case EditResult::StatInvalid:
        return refuse(Cli::tr("%1: \"%2\" is not a whole number").arg(key, value));
    }
}

// Section refusals go through refuse, so they are made first in order to be capped and counted
// with the others.
void EditRun::finish()
{
    finishSections();
    // The spares go last first, so each one's place is still where it was.
    int kinds[] = {0, 1, 2};
    std::sort(std::begin(kinds), std::end(kinds),
              [this](int a, int b) { return m_caps[a].spareAt > m_caps[b].spareAt; });
    for (const int kind : kinds) {
        if (m_caps[kind].count > mostRefusals + 1)
            m_refusals.removeAt(m_caps[kind].spareAt);
    }
    // With 101 of a kind, more is 1 and the spare is shown with no count line; with 102, more is
    // 2, the spare is removed and "and 2 more" is added.
    const auto more = [this](Refused kind) {
        return m_caps[int(kind)].count - mostRefusals;
    };
    if (more(Refused::Edit) > 1)
        m_refusals << Cli::tr("and %n more refused edits", nullptr, more(Refused::Edit));
    if (more(Refused::UnknownName) > 1)
        m_refusals << Cli::tr("and %n more unknown names", nullptr, more(Refused::UnknownName));
    if (more(Refused::UnknownKey) > 1)
        m_refusals << Cli::tr("and %n more unknown keys", nullptr, more(Refused::UnknownKey));
}

void EditRun::finishSections()
{
    for (const StatSection *section : m_sections) {
        const QString name = QString::fromUtf8(section->name);
        // Each refusal names a row index into the section; the value shown is read back from the
        // image as it stands after every edit.
        for (const SectionCheck::Refusal &refused : checkStatSection(image, *section).refusals) {
            const Stat &stat = section->rows[refused.row];
            refuse(Cli::tr("%1/%2 holds %3, above %4; the section \"%1\" is saved only "
                           "when every value in it is at most %4, so set it too")
                       .arg(name, QString::fromUtf8(stat.label),
                            QString::number(readStat(image, stat)), QString::number(statMaximum)));
        }
    }
}
