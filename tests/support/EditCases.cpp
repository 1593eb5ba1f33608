#include "EditCases.h"

#include "SaveFixture.h"

namespace {

QByteArray le(quint32 value, int width)
{
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray u8(quint32 value)
{
    return le(value, 1);
}

QByteArray u32(quint32 value)
{
    return le(value, 4);
}

QByteArray ff(int count)
{
    return QByteArray(count, char(0xFF));
}

// The 71 roster flags, every eighth byte from 5504832.
QVector<BytePatch> allFlags(quint32 value)
{
    QVector<BytePatch> patches;
    for (int slot = 0; slot < 71; ++slot)
        patches.push_back({5504832 + 8 * slot, u8(value)});
    return patches;
}

struct AmountLayout {
    const char *title;
    qint64 offset;
    int width;
    quint32 maximum;
};

const AmountLayout amountLayout[] = {
    {"Hammers", 5594716, 1, 99},         {"Tickets", 5572300, 1, 99},
    {"Snack (S)", 4731342, 2, 999},      {"Snack (M)", 4731344, 2, 999},
    {"Snack (L)", 4731346, 2, 999},      {"Shuffle All", 4731328, 1, 99},
    {"All Primaries", 4731329, 1, 99},   {"All Supports", 4731330, 1, 99},
    {"Filler", 4731331, 1, 99},          {"Rematch", 4731332, 1, 99},
    {"50% Damage", 4731334, 1, 99},      {"Slow FS Charging", 4731335, 1, 99},
    {"Weaken Minions", 4731336, 1, 99},  {"Health Drain", 4731337, 1, 99},
    {"Disable Items", 4731338, 1, 99},   {"Shield Spacer", 4731339, 1, 99},
    {"Sluggish Shield", 4731340, 1, 99},
};

} // namespace

QByteArray editBase()
{
    // Every statistic in range, so a stat window can save the one row a case edits (a
    // section holding a value above the limit refuses to save at all).
    QVector<BytePatch> base;
    for (qint64 offset = 5505624; offset <= 5505860; offset += 4)
        base.push_back({offset, u32(quint32(offset - 5505000))});
    base += {{5504832, u8(0)}, {5504848, u8(1)}, {5505336, u8(2)},
             {5505392, u8(0)}, {5505128, u8(0)}, {5505064, u8(0)}};
    return patched(patternedSave(), base);
}

QVector<EditCase> editCases()
{
    QVector<EditCase> cases = {
        // Gold's copy in the statistics block is a 64-bit number: the amount, then a zeroed
        // high half.
        {QStringLiteral("gold at its maximum"),
         {QStringLiteral("Gold=9999999")},
         {{5572316, u32(9999999)}, {5505680, u32(9999999)}, {5505684, u32(0)}}},
        {QStringLiteral("gold zero"),
         {QStringLiteral("gold=0")},
         {{5572316, u32(0)}, {5505680, u32(0)}, {5505684, u32(0)}}},
        {QStringLiteral("SP and its copy"),
         {QStringLiteral("SP=1234")},
         {{4731364, u32(1234)}, {5505688, u32(1234)}}},
        {QStringLiteral("u16 little-endian"),
         {QStringLiteral("Snack (L)=266")},
         {{4731346, QByteArray("\x0A\x01", 2)}}},
        {QStringLiteral("blanks around an amount"),
         {QStringLiteral("Tickets= 7 ")},
         {{5572300, u8(7)}}},
        {QStringLiteral("later edit of a field wins"),
         {QStringLiteral("Hammers=5"), QStringLiteral("Hammers=6")},
         {{5594716, u8(6)}}},
        {QStringLiteral("language by name"),
         {QStringLiteral("Language=English")},
         {{3956888, u8(1)}}},
        {QStringLiteral("language by number"),
         {QStringLiteral("language=10")},
         {{3956888, u8(10)}}},
        {QStringLiteral("language by its own script"),
         {QStringLiteral("Language=한국어")},
         {{3956888, u8(10)}}},
        {QStringLiteral("language with a Latin P"),
         {QStringLiteral("Language=Pусский")},
         {{3956888, u8(7)}}},
        {QStringLiteral("language without its accent"),
         {QStringLiteral("language=francais")},
         {{3956888, u8(2)}}},
        {QStringLiteral("fighter unlocked"),
         {QStringLiteral("Mario=unlocked")},
         {{5504832, u8(1)}}},
        {QStringLiteral("fighter locked"), {QStringLiteral("Link=locked")}, {{5504848, u8(0)}}},
        {QStringLiteral("fighter already unlocked"), {QStringLiteral("Link=unlocked")}, {}},
        {QStringLiteral("Inkling has a flag of its own"),
         {QStringLiteral("Inkling=unlocked")},
         {{5505392, u8(1)}}},
        {QStringLiteral("fighter names as shown"),
         {QStringLiteral("Pokémon Trainer=unlocked"), QStringLiteral("Mr. Game & Watch=unlocked")},
         {{5505128, u8(1)}, {5505064, u8(1)}}},
        {QStringLiteral("fighter by its key"),
         {QStringLiteral("pokemon-trainer=unlock")},
         {{5505128, u8(1)}}},
        {QStringLiteral("statistic at its maximum"),
         {QStringLiteral("Combined/KOs=999999999")},
         {{5505672, u32(999999999)}}},
        {QStringLiteral("statistic out of address order"),
         {QStringLiteral("Spirits/Spirit Board Battles Won= 42 ")},
         {{5505744, u32(42)}}},
        {QStringLiteral("statistic in a section with an ampersand"),
         {QStringLiteral("Games & More/Classic Mode Clears=0")},
         {{5505768, u32(0)}}},
        {QStringLiteral("statistic by its key"),
         {QStringLiteral("online/arena-battles=1")},
         {{5505860, u32(1)}}},
        {QStringLiteral("unlock all fighters"), {QStringLiteral("--unlock-fighters")}, allFlags(1)},
        {QStringLiteral("lock all fighters"), {QStringLiteral("--lock-fighters")}, allFlags(0)},
        {QStringLiteral("unlock milestones"),
         {QStringLiteral("--unlock-milestones")},
         {{5594040, ff(48)}}},
        {QStringLiteral("unlock Mii clothes"),
         {QStringLiteral("--unlock-mii-clothes")},
         {{32, ff(10)}, {84, ff(12)}}},
    };

    EditCase allThenOne{QStringLiteral("unlock all, then lock one"),
                        {QStringLiteral("--unlock-fighters"), QStringLiteral("Mario=locked")},
                        allFlags(1)};
    allThenOne.patches.push_back({5504832, u8(0)});
    cases.push_back(allThenOne);

    for (const AmountLayout &amount : amountLayout) {
        const QString title = QString::fromUtf8(amount.title);
        cases.push_back({title + QStringLiteral(" at its maximum"),
                         {title + QLatin1Char('=') + QString::number(amount.maximum)},
                         {{amount.offset, le(amount.maximum, amount.width)}}});
    }
    return cases;
}

QVector<RefusedEdit> refusedEdits()
{
    const QString gold = QStringLiteral("Gold");
    const QString kos = QStringLiteral("Combined/KOs");
    const QString language = QStringLiteral("Language");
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
        // Entry 7 begins with a Latin P; a Cyrillic one is a different text.
        {QStringLiteral("language with a Cyrillic P"), QStringLiteral("Language=Русский"),
         language},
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

QByteArray patched(QByteArray bytes, const QVector<BytePatch> &patches)
{
    for (const BytePatch &patch : patches)
        bytes.replace(int(patch.offset), patch.bytes.size(), patch.bytes);
    return bytes;
}
