// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The edits set makes: NAME=VALUE, the bulk actions, and the checks that follow them. Each
// value is judged and made by the core's applyEdit, with the window's bounds; here it is
// only worded.

#include "core/FieldEdit.h"
#include "core/FieldLookup.h"
#include "core/SaveImage.h"

#include <QStringList>
#include <QVector>

struct Action {
    const char *option; // without the dashes
    const char *help;
    void (*apply)(SaveImage &);
};

extern const Action actions[];
extern const int actionCount;

// The action named by "--OPTION", or nullptr.
const Action *findAction(const QString &argument);

// "日本語 (0), English (1), ..."
QString languageChoices();

// Of a list of refusals of one kind, at most this many are shown; the rest are counted in one
// line, so any document or argument list is answered in a few lines. One more is shown
// rather than counted alone.
constexpr int mostRefusals = 100;

// The kinds of refusal, each capped on its own, so a flood of one hides none of the others.
enum class Refused { Edit, UnknownName, UnknownKey };

// The edits of one run, made on the image in order. A refused edit changes nothing; the
// refusals are gathered so that one run reports all of them.
class EditRun
{
public:
    explicit EditRun(SaveImage &image);

    // "NAME=VALUE".
    void apply(const QString &edit);
    // One value for one field, taken as NAME=VALUE takes it; `key` names it in a refusal.
    void applyValue(const NamedField &field, const QString &value, const QString &key);
    void refuse(const QString &why, Refused kind = Refused::Edit);

    // The stat section rule over every section a statistic was written in: the window saves
    // a section whole and refuses it while any value in it is too high; then the counts of
    // the refusals not shown. Call once, last.
    void finish();

    const QStringList &refusals() const { return m_refusals; }
    SaveImage &image;

private:
    void report(const EditResult &result, const QString &key, const QString &value);
    void finishSections();

    struct Cap {
        int count = 0;
        int spareAt = -1; // where the one past the cap is, shown only if no other follows
    };

    QStringList m_refusals;
    Cap m_caps[3];
    QVector<const StatSection *> m_sections;
};
