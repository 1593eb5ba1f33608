// SPDX-License-Identifier: GPL-3.0-or-later
// set: the edits of the command line and of an edits document, written only if none is
// refused.

#include "Cli.h"
#include "Edits.h"
#include "JsonEdits.h"

#include "core/SaveFile.h"

#include <QCommandLineParser>
#include <QJsonDocument>

#include <vector>

namespace {

const OptionRow setOptions[] = {
    {"out", "OUT",
     QT_TRANSLATE_NOOP("Cli",
                       "write the edited save to OUT (\"-\": standard output, never a terminal)")},
    {"in-place", nullptr, QT_TRANSLATE_NOOP("Cli", "write the edited save back over FILE")},
    {"edits", "EDITS",
     QT_TRANSLATE_NOOP("Cli",
                       "first make the edits of EDITS, a JSON document in the shape show --json "
                       "prints\n(\"-\": standard input)")},
};

// An edits document is a few kilobytes; anything far larger is not one.
constexpr qint64 editsLimit = 1 << 20;

struct Step {
    const Action *action; // or, when null, a NAME=VALUE edit
    QString edit;
};

// QCommandLineParser keeps options apart from the other arguments, but where an action
// stands among the NAME=VALUE edits matters; so the arguments, which the parser has checked,
// are walked again in order. The first argument that is no option is FILE. An option that
// takes a value must be skipped here as well, or its value would be taken for an edit.
std::vector<Step> stepsInOrder(const QStringList &arguments)
{
    std::vector<Step> steps;
    bool optionsEnded = false;
    bool fileSeen = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            const OptionRow *option = findOptionRow(setCommand, argument);
            if (option && option->valueName)
                ++i; // its value
            else if (const Action *action = findAction(argument))
                steps.push_back({action, {}});
        } else if (fileSeen) {
            steps.push_back({nullptr, argument});
        } else {
            fileSeen = true;
        }
    }
    return steps;
}

std::optional<QJsonObject> readEdits(Context &context, const QString &path)
{
    const std::optional<QByteArray> bytes = context.readSmall(path, editsLimit);
    if (!bytes) {
        context.say(Cli::tr("Nothing was written."));
        return std::nullopt;
    }
    const QStringList refused = refusedKeys(*bytes);
    for (const QString &refusal : refused)
        context.say(shownPath(path) + QStringLiteral(": ") + refusal);
    if (refused.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError)
            context.say(Cli::tr("%1: not a JSON document: %2 at byte %3")
                            .arg(shownPath(path), error.errorString())
                            .arg(error.offset));
        else if (!document.isObject())
            context.say(Cli::tr("%1: an edits document is a JSON object, as show --json prints")
                            .arg(shownPath(path)));
        else
            return document.object();
    }
    context.say(Cli::tr("Nothing was written."));
    return std::nullopt;
}

std::optional<int> checkTargets(Context &context, const QCommandLineParser &parser,
                                const QString &input)
{
    const bool inPlace = parser.isSet(QStringLiteral("in-place"));
    const bool toOut = parser.isSet(QStringLiteral("out"));
    const QString out = parser.value(QStringLiteral("out"));
    const QString edits = parser.value(QStringLiteral("edits"));
    if (toOut && out.isEmpty())
        return context.usage(Cli::tr("--out needs a file"));
    if (parser.isSet(QStringLiteral("edits")) && edits.isEmpty())
        return context.usage(Cli::tr("--edits needs a file"));
    if (toOut == inPlace)
        return context.usage(Cli::tr("set needs exactly one of --out OUT and --in-place"));
    if (inPlace && input == QLatin1String("-"))
        return context.usage(Cli::tr("--in-place needs a FILE, not standard input"));
    if (input == QLatin1String("-") && edits == QLatin1String("-"))
        return context.usage(Cli::tr("standard input can hold the save or the edits, not both"));
    if (out == QLatin1String("-") && context.console.outIsTerminal) {
        context.say(Cli::tr("standard output is a terminal; a save is not written to it "
                            "(redirect it, or give --out FILE)"));
        return Failure;
    }
    return std::nullopt;
}

int runSet(Context &context, const QStringList &arguments)
{
    std::vector<OptionRow> actionRows;
    for (int i = 0; i < actionCount; ++i)
        actionRows.push_back({actions[i].option, nullptr, actions[i].help});
    QCommandLineParser parser;
    if (const std::optional<int> status =
            context.parse(parser, setCommand, arguments, actionRows.data(), int(actionRows.size())))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return context.usage(Cli::tr("set needs a FILE"));
    const QString input = positional.first();
    if (const std::optional<int> status = checkTargets(context, parser, input))
        return *status;
    const std::vector<Step> steps = stepsInOrder(arguments);
    const bool withEdits = parser.isSet(QStringLiteral("edits"));
    if (steps.empty() && !withEdits)
        return context.usage(Cli::tr("set needs at least one edit"));

    std::optional<QJsonObject> document;
    const QString editsPath = parser.value(QStringLiteral("edits"));
    if (withEdits && !(document = readEdits(context, editsPath)))
        return Failure;
    // Held from the read to the replace, so a save of the same file made meanwhile is not
    // lost under this one: it waits, or this one waits for it.
    const bool inPlace = parser.isSet(QStringLiteral("in-place"));
    SaveLock lock;
    if (inPlace && !context.lock(lock, input))
        return Failure;
    std::optional<SaveImage> image = context.load(input, inPlace ? &lock : nullptr);
    if (!image) {
        context.say(Cli::tr("Nothing was written."));
        return Failure;
    }

    // Every edit is tried, in order, so one run reports every refusal.
    EditRun run(*image);
    if (document)
        applyJsonEdits(run, *document, shownPath(editsPath));
    for (const Step &step : steps) {
        if (step.action)
            step.action->apply(*image);
        else
            run.apply(step.edit);
    }
    run.finish();
    if (!run.refusals().isEmpty()) {
        for (const QString &refusal : run.refusals())
            context.say(refusal);
        context.say(Cli::tr("Nothing was written."));
        return Failure;
    }
    if (inPlace)
        return context.store(*image, input, &lock) ? Success : Failure;
    return context.store(*image, parser.value(QStringLiteral("out"))) ? Success : Failure;
}

} // namespace

const CommandRow setCommand = {
    "set",
    "FILE (--out OUT | --in-place) [--edits EDITS] [EDIT...]",
    QT_TRANSLATE_NOOP("Cli", "make the edits in the order given, as the window makes them, and "
                             "write the\nresult to OUT, or back to FILE with --in-place; if any "
                             "edit is refused, nothing\nis written"),
    setOptions,
    int(std::size(setOptions)),
    runSet};
