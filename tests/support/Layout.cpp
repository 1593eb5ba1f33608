// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

namespace layout {

const QVector<Amount> &amounts()
{
    // Built once on the first call; the function-local static hands the same vector to every
    // caller, so references returned by amount() stay valid.
    static const QVector<Amount> table = [] {
        // The shared maximum for Gold and SP.
        const int big = 9999999;
        // The fields in order are title, button, page 0, offset, width, maximum, step, copy and
        // copyIsU64. Only Gold marks its copy as a u64; Hammers and Tickets keep copy 0, so they
        // have none.
        QVector<Amount> rows = {
            {QStringLiteral("Gold"), QStringLiteral("Gold"), 0, 5572316, 4, big, 10000, goldCopy,
             true},
            {QStringLiteral("SP"), QStringLiteral("SP"), 0, 4731364, 4, big, 10000, spCopy},
            {QStringLiteral("Hammers"), QStringLiteral("Hammers"), 0, 5594716, 1, 99, 10},
            {QStringLiteral("Tickets"), QStringLiteral("Tickets"), 0, 5572300, 1, 99, 10},
        };
        // The items share page 1 and differ only in title, button and offset, so they are listed
        // compactly and expanded in the loop.
        const struct {
            const char *title;
            const char *button;
            qint64 offset;
        } items[] = {
            {"Snack (S)", "Snack (S)", 4731342},
            {"Snack (M)", "Snack (M)", 4731344},
            {"Snack (L)", "Snack (L)", 4731346},
            {"Shuffle All", "Shuffle All", 4731328},
            {"All Primaries", "All Primaries", 4731329},
            {"All Supports", "All Supports", 4731330},
            {"Filler", "Filler", 4731331},
            {"Rematch", "Rematch", 4731332},
            {"50% Damage", "Damage 50%", 4731334},
            {"Slow FS Charging", "Slow FS Chrg.", 4731335},
            {"Weaken Minions", "Wkn. Minions", 4731336},
            {"Health Drain", "Health Drain", 4731337},
            {"Disable Items", "Disable Items", 4731338},
            {"Shield Spacer", "Shield Spacer", 4731339},
            {"Sluggish Shield", "Sluggish Shld.", 4731340},
        };
        for (const auto &item : items) {
            // The three snacks are u16 counts up to 999, the rest single bytes up to 99.
            const bool snack = item.offset >= 4731342;
            rows.push_back({QString::fromUtf8(item.title), QString::fromUtf8(item.button), 1,
                            item.offset, snack ? 2 : 1, snack ? 999u : 99u, snack ? 50 : 10});
        }
        return rows;
    }();
    return table;
}

const Amount &amount(const QString &title)
{
    // Exact title match only, so key forms such as "games-more" are not found here.
    for (const Amount &a : amounts()) {
        if (a.title == title)
            return a;
    }
    // A missing title is an error in the test itself, so the run stops instead of returning a
    // reference to nothing.
    qFatal("no amount %s in the test layout", qPrintable(title));
}

const QVector<Stat> &stats()
{
    static const QVector<Stat> table = [] {
        // Rows follow the windows' order, not address order: Spirit Board Battles Won at 5505744
        // comes after 5505764. Grid cells such as gold's copy at 5505680 and SP's at 5505688 are
        // not listed.
        const struct {
            const char *section;
            const char *label;
            qint64 offset;
        } rows[] = {
            {"Combined", "Power-On Count", 5505624},
            {"Combined", "Smash Bros. Powered Time Count", 5505628},
            {"Combined", "Play Time (seconds)", 5505632},
            {"Combined", "Local Wireless Battles Fought", 5505636},
            {"Combined", "Time Battles Fought", 5505640},
            {"Combined", "Stock Battles Fought", 5505644},
            {"Combined", "Stamina Battles Fought", 5505648},
            {"Combined", "Battles Fought with 5 or more people", 5505652},
            {"Combined", "Battles Fought with 8 people", 5505656},
            {"Combined", "Vs. Play Contestants", 5505660},
            {"Combined", "Battles Cut Short", 5505664},
            {"Combined", "Total Damage", 5505668},
            {"Combined", "KOs", 5505672},
            {"Combined", "Self-Destructs", 5505676},
            {"Smash", "Smash Play Time (seconds)", 5505692},
            {"Smash", "Collective Smash Play Time (seconds)", 5505696},
            {"Smash", "Standard Smash Battles Fought", 5505700},
            {"Smash", "Squad Strikes Battles Fought", 5505704},
            {"Smash", "Custom Smash Battles Fought", 5505708},
            {"Smash", "Super Sudden Death Battles Fought", 5505712},
            {"Smash", "Smashdown Battles Fought", 5505716},
            {"Smash", "Tourney Battles Fought", 5505720},
            {"Spirits", "Spirits Summoned", 5505728},
            {"Spirits", "Spirits Dismissed", 5505732},
            {"Spirits", "Spirits Enhanced", 5505736},
            {"Spirits", "Lv.99 Spirits", 5505740},
            {"Spirits", "Adventure Wins", 5505748},
            {"Spirits", "Times Adventure Completed", 5505752},
            {"Spirits", "Styles Mastered in the Dojo", 5505756},
            {"Spirits", "Time Spent Training at the Gym (seconds)", 5505760},
            {"Spirits", "Spirit Exploration Time (seconds)", 5505764},
            {"Spirits", "Spirit Board Battles Won", 5505744},
            {"Games & More", "Classic Mode Clears", 5505768},
            {"Games & More", "Bonus Game High Score", 5505776},
            {"Games & More", "Credits High Score", 5505780},
            {"Games & More", "Mii Fighters Customized", 5505788},
            {"Vault", "Snapshots Taken", 5505804},
            {"Vault", "Replays Recorded", 5505808},
            {"Vault", "Videos Created", 5505812},
            {"Vault", "Smash Tags Claimed", 5505816},
            {"Online", "Online Play Time", 5505824},
            {"Online", "Solo Quickplay Battles", 5505828},
            {"Online", "Solo Quickplay Wins", 5505832},
            {"Online", "Highest Global Smash Power", 5505836},
            {"Online", "Highest Total Global Smash Power", 5505840},
            {"Online", "Co-op Quickplay Battles", 5505844},
            {"Online", "Co-op Quickplay Wins", 5505848},
            {"Online", "Elite Quickplay Battles", 5505852},
            {"Online", "Elite Quickplay Wins", 5505856},
            {"Online", "Arena Battles", 5505860},
        };
        QVector<Stat> stats;
        // The UTF-8 literals are converted once here, so later lookups compare QStrings directly.
        for (const auto &row : rows)
            stats.push_back(
                {QString::fromUtf8(row.section), QString::fromUtf8(row.label), row.offset});
        return stats;
    }();
    return table;
}

const Stat &stat(const QString &section, const QString &label)
{
    for (const Stat &s : stats()) {
        // Both section and label must match exactly, so "KOs" alone or a key form like
        // "online/arena-battles" is not found.
        if (s.section == section && s.label == label)
            return s;
    }
    // As in amount(), an unknown pair stops the run, since no valid reference could be returned.
    qFatal("no statistic %s/%s in the test layout", qPrintable(section), qPrintable(label));
}

} // namespace layout
