// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCases.h"

#include "Layout.h"
#include "SaveFixture.h"

namespace {

// Every roster flag set to `value`.
QVector<BytePatch> allFlags(quint32 value)
{
    // One one-byte patch per slot from 0 to fighterSlots - 1, 71 in all; the "all fighters" cases
    // use value 1 for unlock and 0 for lock.
    QVector<BytePatch> patches;
    for (int slot = 0; slot < layout::fighterSlots; ++slot)
        patches.push_back({layout::fighterFlag(slot), u8(value)});
    return patches;
}

// An amount and its copy in the statistics block, if it has one.
QVector<BytePatch> amountPatches(const layout::Amount &amount, quint32 value)
{
    // The field itself is written at its own width; Snack (L) at 266, for example, becomes two
    // bytes. A copy is added only when amount.copy is nonzero, which is Gold and SP.
    QVector<BytePatch> patches{{amount.offset, le(value, amount.width)}};
    if (amount.copy)
        patches.push_back({amount.copy, amount.copyIsU64 ? u32(value) + u32(0) : u32(value)});
    return patches;
}

// Takes plain C strings for the table rows below. An unknown section or label stops the run
// through layout::stat's qFatal.
qint64 statAt(const char *section, const char *label)
{
    return layout::stat(QString::fromUtf8(section), QString::fromUtf8(label)).offset;
}

} // namespace

QByteArray editBase()
{
    // Every statistic in range, so a stat window can save the one row a case edits (a
    // section holding a value above the limit refuses to save at all). Made once; each
    // caller's first write detaches its copy.
    static const QByteArray base = [] {
        QVector<BytePatch> patches;
        // Each u32 cell on the grid from firstStat to lastStat gets offset % 1000, so every value
        // is below statMaximum. For example, Combined/KOs at 5505672 holds 672. This also writes
        // gold's copy, its high half at 5505684 (which holds 684), and SP's copy.
        for (qint64 offset = layout::firstStat; offset <= layout::lastStat; offset += 4)
            patches.push_back({offset, u32(quint32(offset % 1000))});
        // Mario, Inkling, Pokémon Trainer and Mr. Game & Watch locked, Link unlocked,
        // Bayonetta holding 2.
        const int flags[][2] = {{0, 0}, {70, 0}, {37, 0}, {29, 0}, {2, 1}, {63, 2}};
        for (const auto &flag : flags)
            patches.push_back({layout::fighterFlag(flag[0]), u8(quint32(flag[1]))});
        // The flags are applied after the statistics, and the ranges don't overlap: the last flag
        // is at 5504832 + 8 × 70 = 5505392, below firstStat.
        return patched(patternedSave(), patches);
    }();
    return base;
}

QVector<EditCase> editCases()
{
    // Each case's patches are the only bytes allowed to differ from editBase. Snack (L)=266
    // expects 0x0A then 0x01, which is 266 as a little-endian u16. Link=unlocked expects no patch,
    // because editBase already holds 1 in slot 2.
    QVector<EditCase> cases = {
        // Gold's copy in the statistics block is a 64-bit number: the amount, then a zeroed
        // high half.
        {QStringLiteral("gold zero"),
         {QStringLiteral("gold=0")},
         amountPatches(layout::amount(QStringLiteral("Gold")), 0)},
        {QStringLiteral("SP and its copy"),
         {QStringLiteral("SP=1234")},
         amountPatches(layout::amount(QStringLiteral("SP")), 1234)},
        {QStringLiteral("u16 little-endian"),
         {QStringLiteral("Snack (L)=266")},
         {{layout::amount(QStringLiteral("Snack (L)")).offset, QByteArray("\x0A\x01", 2)}}},
        {QStringLiteral("blanks around an amount"),
         {QStringLiteral("Tickets= 7 ")},
         {{layout::amount(QStringLiteral("Tickets")).offset, u8(7)}}},
        {QStringLiteral("later edit of a field wins"),
         {QStringLiteral("Hammers=5"), QStringLiteral("Hammers=6")},
         {{layout::amount(QStringLiteral("Hammers")).offset, u8(6)}}},
        {QStringLiteral("language by name"),
         {QStringLiteral("Language=English")},
         {{layout::language, u8(1)}}},
        {QStringLiteral("language by number"),
         {QStringLiteral("language=10")},
         {{layout::language, u8(10)}}},
        {QStringLiteral("language by its own script"),
         {QStringLiteral("Language=한국어")},
         {{layout::language, u8(10)}}},
        {QStringLiteral("language with a Latin P"),
         {QStringLiteral("Language=Pусский")},
         {{layout::language, u8(7)}}},
        // Entry 7 begins with a Latin P; typed all in Cyrillic, it is the same name.
        {QStringLiteral("language all in Cyrillic"),
         {QStringLiteral("Language=Русский")},
         {{layout::language, u8(7)}}},
        {QStringLiteral("language without its accent"),
         {QStringLiteral("language=francais")},
         {{layout::language, u8(2)}}},
        {QStringLiteral("fighter unlocked"),
         {QStringLiteral("Mario=unlocked")},
         {{layout::fighterFlag(0), u8(1)}}},
        {QStringLiteral("fighter locked"),
         {QStringLiteral("Link=locked")},
         {{layout::fighterFlag(2), u8(0)}}},
        {QStringLiteral("fighter already unlocked"), {QStringLiteral("Link=unlocked")}, {}},
        {QStringLiteral("Inkling has a flag of its own"),
         {QStringLiteral("Inkling=unlocked")},
         {{layout::fighterFlag(70), u8(1)}}},
        {QStringLiteral("fighter names as shown"),
         {QStringLiteral("Pokémon Trainer=unlocked"), QStringLiteral("Mr. Game & Watch=unlocked")},
         {{layout::fighterFlag(37), u8(1)}, {layout::fighterFlag(29), u8(1)}}},
        {QStringLiteral("fighter by its key"),
         {QStringLiteral("pokemon-trainer=unlock")},
         {{layout::fighterFlag(37), u8(1)}}},
        {QStringLiteral("fighter locked by the short word"),
         {QStringLiteral("Link=lock")},
         {{layout::fighterFlag(2), u8(0)}}},
        {QStringLiteral("statistic at its maximum"),
         {QStringLiteral("Combined/KOs=999999999")},
         {{statAt("Combined", "KOs"), u32(999999999)}}},
        {QStringLiteral("statistic out of address order"),
         {QStringLiteral("Spirits/Spirit Board Battles Won= 42 ")},
         {{statAt("Spirits", "Spirit Board Battles Won"), u32(42)}}},
        {QStringLiteral("statistic in a section with an ampersand"),
         {QStringLiteral("Games & More/Classic Mode Clears=0")},
         {{statAt("Games & More", "Classic Mode Clears"), u32(0)}}},
        {QStringLiteral("statistic by its key"),
         {QStringLiteral("online/arena-battles=1")},
         {{statAt("Online", "Arena Battles"), u32(1)}}},
        {QStringLiteral("unlock all fighters"), {QStringLiteral("--unlock-fighters")}, allFlags(1)},
        {QStringLiteral("lock all fighters"), {QStringLiteral("--lock-fighters")}, allFlags(0)},
        {QStringLiteral("unlock milestones"),
         {QStringLiteral("--unlock-milestones")},
         {{layout::milestones.offset, ff(layout::milestones.length)}}},
        {QStringLiteral("unlock Mii clothes"),
         {QStringLiteral("--unlock-mii-clothes")},
         {{layout::miiClothes[0].offset, ff(layout::miiClothes[0].length)},
          {layout::miiClothes[1].offset, ff(layout::miiClothes[1].length)}}},
    };

    // This case is built apart because its patches are allFlags(1) plus one more. patched applies
    // them in order, so Mario's 0 replaces the 1 written for slot 0.
    EditCase allThenOne{QStringLiteral("unlock all, then lock one"),
                        {QStringLiteral("--unlock-fighters"), QStringLiteral("Mario=locked")},
                        allFlags(1)};
    allThenOne.patches.push_back({layout::fighterFlag(0), u8(0)});
    cases.push_back(allThenOne);

    // Adds one maximum case per amount row, 19 in all, with the edit text made from the title.
    // Hammers, for example, becomes "Hammers=99" and expects the single byte 99.
    for (const layout::Amount &amount : layout::amounts()) {
        cases.push_back({amount.title + QStringLiteral(" at its maximum"),
                         {amount.title + QLatin1Char('=') + QString::number(amount.maximum)},
                         amountPatches(amount, amount.maximum)});
    }
    return cases;
}

QVector<RefusedEdit> refusedEdits()
{
    const QString gold = QStringLiteral("Gold");
    const QString kos = QStringLiteral("Combined/KOs");
    const QString language = QStringLiteral("Language");
    // Boundaries sit one past each limit. Gold 10000000 is its maximum 9999999 plus one; Hammers
    // 100 and Snack (S) 1000 are likewise one over. Language 11 is past stored values 0 to 10, and
    // KOs 1000000000 is past statMaximum. 4294967296 is 2^32, which fits in no u32. Each refusal
    // names the field as typed before "=", so "KOs=5" expects "KOs".
    return {
        {QStringLiteral("gold above its maximum"), QStringLiteral("Gold=10000000"), gold},
        {QStringLiteral("gold negative"), QStringLiteral("Gold=-1"), gold},
        {QStringLiteral("gold not a number"), QStringLiteral("Gold=lots"), gold},
        {QStringLiteral("gold empty"), QStringLiteral("Gold="), gold},
        {QStringLiteral("gold beyond 32 bits"), QStringLiteral("Gold=4294967296"), gold},
        {QStringLiteral("u8 above its maximum"), QStringLiteral("Hammers=100"),
         QStringLiteral("Hammers")},
        {QStringLiteral("u16 above its maximum"), QStringLiteral("Snack (S)=1000"),
         QStringLiteral("Snack (S)")},
        {QStringLiteral("language past the list"), QStringLiteral("Language=11"), language},
        {QStringLiteral("language unknown"), QStringLiteral("Language=Klingon"), language},
        {QStringLiteral("statistic too high"), QStringLiteral("Combined/KOs=1000000000"), kos},
        {QStringLiteral("statistic of twenty nines"),
         QStringLiteral("Combined/KOs=99999999999999999999"), kos},
        {QStringLiteral("statistic negative"), QStringLiteral("Combined/KOs=-1"), kos},
        {QStringLiteral("statistic with a plus"), QStringLiteral("Combined/KOs=+1"), kos},
        {QStringLiteral("statistic fraction"), QStringLiteral("Combined/KOs=1.5"), kos},
        {QStringLiteral("statistic group mark"), QStringLiteral("Combined/KOs=1,000"), kos},
        {QStringLiteral("statistic empty"), QStringLiteral("Combined/KOs="), kos},
        {QStringLiteral("statistic without its section"), QStringLiteral("KOs=5"),
         QStringLiteral("KOs")},
        {QStringLiteral("fighter flag holding 2"), QStringLiteral("Bayonetta=unlocked"),
         QStringLiteral("Bayonetta")},
        {QStringLiteral("fighter neither locked nor unlocked"), QStringLiteral("Mario=maybe"),
         QStringLiteral("Mario")},
        {QStringLiteral("unknown field"), QStringLiteral("Nobody=unlocked"),
         QStringLiteral("Nobody")},
        {QStringLiteral("no value"), QStringLiteral("Gold"), gold},
    };
}

// Patches apply in order, so a later patch overwrites an earlier one at the same bytes. Each
// replaces exactly its own length, keeping the size. The narrowing to int holds because every
// offset in the layout is below six million.
QByteArray patched(QByteArray bytes, const QVector<BytePatch> &patches)
{
    for (const BytePatch &patch : patches)
        bytes.replace(int(patch.offset), patch.bytes.size(), patch.bytes);
    return bytes;
}
