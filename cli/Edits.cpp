// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edits.h"
#include "CliText.h"

#include "core/SaveEdits.h"

#include <optional>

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

const Action *findAction(const QString &argument)
{
    for (const Action &action : actions) {
        if (argument == QLatin1String("--") + QLatin1String(action.option))
            return &action;
    }
    return nullptr;
}

QString languageChoices()
{
    QStringList choices;
    for (std::size_t i = 0; i < std::size(languages); ++i)
        choices << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(languages[i])).arg(i);
    return choices.join(QStringLiteral(", "));
}

namespace {

std::optional<bool> fighterWord(const QString &value)
{
    const QString word = value.trimmed().toLower();
    if (word == QLatin1String("unlocked") || word == QLatin1String("unlock"))
        return true;
    if (word == QLatin1String("locked") || word == QLatin1String("lock"))
        return false;
    return std::nullopt;
}

} // namespace

EditRun::EditRun(SaveImage &image)
    : image(image)
{}

void EditRun::refuse(const QString &why)
{
    m_refusals << why;
}

void EditRun::apply(const QString &edit)
{
    const int equals = edit.indexOf(QLatin1Char('='));
    if (equals < 0)
        return refuse(Cli::tr("\"%1\" is not an edit: write NAME=VALUE").arg(edit));
    const QString name = edit.left(equals);
    QStringList alike;
    const NamedField *field = findField(name, &alike);
    if (!field && !alike.isEmpty())
        return refuse(Cli::tr("\"%1\" could be \"%2\"; give more of the name")
                          .arg(name, alike.join(QStringLiteral("\" or \""))));
    if (!field)
        return refuse(Cli::tr("no field is called \"%1\"").arg(name));
    applyValue(*field, edit.mid(equals + 1), field->name);
}

// Accepts only what the window's dialog, chooser, button or table accepts.
void EditRun::applyValue(const NamedField &field, const QString &value, const QString &key)
{
    switch (field.kind) {
    case NamedField::Language: {
        const int index = findLanguage(value);
        if (index < 0)
            return refuse(Cli::tr("%1: \"%2\" is no language; give one of %3")
                              .arg(key, value, languageChoices()));
        return writeLanguage(image, index);
    }
    case NamedField::Amount: {
        const StatValue number = parseStatValue(value);
        const quint32 maximum = quint32(field.amount->maximum);
        if (number.status != StatValue::Ok || number.value > maximum)
            return refuse(Cli::tr("%1: \"%2\" is not a whole number from 0 to %3")
                              .arg(key, value, QString::number(maximum)));
        return writeAmount(image, *field.amount, number.value);
    }
    case NamedField::Fighter: {
        const std::optional<bool> unlock = fighterWord(value);
        if (!unlock)
            return refuse(Cli::tr("%1: \"%2\" is neither unlocked nor locked").arg(key, value));
        // Like the window's button, only a flag that holds 0 or 1 is switched.
        if (!setFighter(image, field.fighter->flag, *unlock))
            refuse(Cli::tr("%1: its flag holds %2, neither locked nor unlocked; only "
                           "--unlock-fighters or --lock-fighters change it")
                       .arg(key, QString::number(readFighter(image, field.fighter->flag))));
        return;
    }
    case NamedField::Stat: {
        const StatValue number = parseStatValue(value);
        switch (number.status) {
        case StatValue::Ok:
            writeStat(image, *field.stat, number.value);
            if (!m_sections.contains(field.section))
                m_sections << field.section;
            return;
        case StatValue::TooHigh:
            return refuse(Cli::tr("%1: %2 is too high; a statistic holds at most %3")
                              .arg(key, value.trimmed(), QString::number(statMaximum)));
        case StatValue::Invalid:
            return refuse(Cli::tr("%1: \"%2\" is not a whole number").arg(key, value));
        }
    }
    }
}

void EditRun::finish()
{
    for (const StatSection *section : m_sections) {
        const QString name = QString::fromUtf8(section->name);
        for (const SectionCheck::Refusal &refused : checkStatSection(image, *section).refusals) {
            const Stat &stat = section->rows[refused.row];
            refuse(Cli::tr("%1/%2 holds %3, above %4; the section \"%1\" is saved only "
                           "when every value in it is at most %4, so set it too")
                       .arg(name, QString::fromUtf8(stat.label),
                            QString::number(readStat(image, stat)), QString::number(statMaximum)));
        }
    }
}
