// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every save-file field the editors know: offsets, kinds, bounds and the texts tied to them.
// An offset is written here once; the window, the command line and the tests all read it
// from these tables.

#include "core/SaveImage.h"

#include <array>
#include <iterator>

// The tables are laid out by hand, a row a line.
// clang-format off

// ---- Amount fields ----------------------------------------------------------------------

// A second place an amount is written to after its main field.
struct ExtraWrite {
    enum Source { Amount, Zero };
    qint64 offset;
    Source source;
};

struct AmountField {
    const char *title; // the dialog's window title
    qint64 offset;
    ValueKind kind;
    int maximum; // the minimum is 0 for every field
    int step;
    std::array<ExtraWrite, 2> extras;
    int extraCount;
};

enum class Amount {
    Gold,
    SP,
    Hammers,
    Tickets,
    SnackS,
    SnackM,
    SnackL,
    ShuffleAll,
    AllPrimaries,
    AllSupports,
    Filler,
    Rematch,
    Damage50,
    SlowFSCharging,
    WeakenMinions,
    HealthDrain,
    DisableItems,
    ShieldSpacer,
    SluggishShield,
};

// Indexed by Amount. The gold and SP copies sit in the statistics block; gold's copy is a
// 64-bit number, hence the zeroed high half.
inline constexpr AmountField amountFields[] = {
    {QT_TRANSLATE_NOOP("App", "Gold"), 5572316, ValueKind::U32LE, 9999999, 10000,
     {{{5505680, ExtraWrite::Amount}, {5505684, ExtraWrite::Zero}}}, 2},
    {QT_TRANSLATE_NOOP("App", "SP"), 4731364, ValueKind::U32LE, 9999999, 10000, {{{5505688, ExtraWrite::Amount}}}, 1},
    {QT_TRANSLATE_NOOP("App", "Hammers"), 5594716, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Tickets"), 5572300, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Snack (S)"), 4731342, ValueKind::U16LE, 999, 50, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Snack (M)"), 4731344, ValueKind::U16LE, 999, 50, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Snack (L)"), 4731346, ValueKind::U16LE, 999, 50, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Shuffle All"), 4731328, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "All Primaries"), 4731329, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "All Supports"), 4731330, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Filler"), 4731331, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Rematch"), 4731332, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "50% Damage"), 4731334, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Slow FS Charging"), 4731335, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Weaken Minions"), 4731336, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Health Drain"), 4731337, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Disable Items"), 4731338, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Shield Spacer"), 4731339, ValueKind::U8, 99, 10, {}, 0},
    {QT_TRANSLATE_NOOP("App", "Sluggish Shield"), 4731340, ValueKind::U8, 99, 10, {}, 0},
};
static_assert(std::size(amountFields) == std::size_t(Amount::SluggishShield) + 1);

constexpr const AmountField &amountField(Amount which)
{
    return amountFields[std::size_t(which)];
}

// ---- Language -----------------------------------------------------------------------------

inline constexpr qint64 languageOffset = 3956888;

// The position in this list is the stored value. Entry 7 starts with a Latin "P".
inline constexpr const char *languages[] = {
    "日本語", "English", "Français", "Español", "Deutsch", "Italiano",
    "Nederlands", "Pусский", "简体中文", "繁體中文", "한국어",
};
// The same in English, for a terminal whose encoding cannot show a name.
inline constexpr const char *languagesInEnglish[] = {
    "Japanese", "English", "French", "Spanish", "German", "Italian",
    "Dutch", "Russian", "Simplified Chinese", "Traditional Chinese", "Korean",
};
static_assert(std::size(languages) == std::size(languagesInEnglish));

// ---- Runs of flag bytes set to 0xFF by the bulk unlocks -----------------------------------

struct ByteRun {
    qint64 start;
    qint64 end; // excluded
};

inline constexpr ByteRun milestoneRuns[] = {{5594040, 5594088}};
inline constexpr ByteRun miiClothesRuns[] = {{32, 42}, {84, 96}};

// ---- Fighter roster ------------------------------------------------------------------------

// 71 slots of 8 bytes; the first byte of a slot is its flag (0 locked, 1 unlocked).
inline constexpr qint64 rosterFirstFlag = 5504832;
inline constexpr int rosterSlotCount = 71;
inline constexpr qint64 rosterSlotSize = 8;

constexpr qint64 rosterFlag(int slot)
{
    return rosterFirstFlag + rosterSlotSize * slot;
}

struct Fighter {
    const char *name; // as shown in messages
    const char *picture;
    qint64 flag;
};

// In display order. Inkling takes the last slot, which no other fighter uses, so every
// fighter has a flag of its own.
inline constexpr Fighter roster[] = {
    {"Mario", "mario.png", 5504832},
    {"Donkey Kong", "dk.png", 5504840},
    {"Link", "link.png", 5504848},
    {"Samus", "samus.png", 5504856},
    {"Dark Samus", "darksamus.png", 5504864},
    {"Yoshi", "yoshi.png", 5504872},
    {"Kirby", "kirby.png", 5504880},
    {"Fox", "fox.png", 5504888},
    {"Pikachu", "pikachu.png", 5504896},
    {"Luigi", "luigi.png", 5504904},
    {"Ness", "ness.png", 5504912},
    {"Captain Falcon", "captainfalcon.png", 5504920},
    {"Jigglypuff", "jigglypuff.png", 5504928},
    {"Peach", "peach.png", 5504936},
    {"Daisy", "daisy.png", 5504944},
    {"Bowser", "bowser.png", 5504952},
    {"Ice Climbers", "iceclimbers.png", 5504960},
    {"Sheik", "sheik.png", 5504968},
    {"Zelda", "zelda.png", 5504976},
    {"Dr. Mario", "drmario.png", 5504984},
    {"Pichu", "pichu.png", 5504992},
    {"Falco", "falco.png", 5505000},
    {"Marth", "marth.png", 5505008},
    {"Lucina", "lucina.png", 5505016},
    {"Young Link", "younglink.png", 5505024},
    {"Ganondorf", "ganondorf.png", 5505032},
    {"Mewtwo", "mewtwo.png", 5505040},
    {"Roy", "roy.png", 5505048},
    {"Chrom", "chrom.png", 5505056},
    {"Mr. Game & Watch", "mrgameandwatch.png", 5505064},
    {"Meta Knight", "metaknight.png", 5505072},
    {"Pit", "pit.png", 5505080},
    {"Dark Pit", "darkpit.png", 5505088},
    {"Zero Suit Samus", "zerosuitsamus.png", 5505096},
    {"Wario", "wario.png", 5505104},
    {"Snake", "snake.png", 5505112},
    {"Ike", "ike.png", 5505120},
    {"Pokémon Trainer", "pokemontrainer.png", 5505128},
    {"Diddy Kong", "diddykong.png", 5505136},
    {"Lucas", "lucas.png", 5505144},
    {"Sonic", "sonic.png", 5505152},
    {"King Dedede", "kingdedede.png", 5505160},
    {"Olimar", "olimar.png", 5505168},
    {"Lucario", "lucario.png", 5505176},
    {"R.O.B.", "rob.png", 5505184},
    {"Toon Link", "toonlink.png", 5505192},
    {"Wolf", "wolf.png", 5505200},
    {"Villager", "villager.png", 5505208},
    {"Mega Man", "megaman.png", 5505216},
    {"Wii Fit Trainer", "wiifittrainer.png", 5505224},
    {"Rosalina & Luma", "rosalinaandluma.png", 5505232},
    {"Little Mac", "littlemac.png", 5505240},
    {"Greninja", "greninja.png", 5505248},
    {"Palutena", "palutena.png", 5505256},
    {"PAC-MAN", "pacman.png", 5505264},
    {"Robin", "robin.png", 5505272},
    {"Shulk", "shulk.png", 5505280},
    {"Bowser Jr.", "bowserjr.png", 5505288},
    {"Duck Hunt Duo", "duckhuntduo.png", 5505296},
    {"Ryu", "ryu.png", 5505304},
    {"Ken", "ken.png", 5505312},
    {"Cloud", "cloud.png", 5505320},
    {"Corrin", "corrin.png", 5505328},
    {"Bayonetta", "bayonetta.png", 5505336},
    {"Inkling", "inkling.png", 5505392},
    {"Ridley", "ridley.png", 5505344},
    {"Simon", "simon.png", 5505352},
    {"Richter", "richter.png", 5505360},
    {"King K. Rool", "kingkrool.png", 5505368},
    {"Isabelle", "isabelle.png", 5505376},
    {"Incineroar", "incineroar.png", 5505384},
};
static_assert(std::size(roster) == rosterSlotCount);

// ---- Statistics ----------------------------------------------------------------------------

// Every statistic is a u32le field.
struct Stat {
    const char *label;
    qint64 offset;
};

struct StatSection {
    const char *name;
    const Stat *rows;
    int count;
};

// Rows in display order, which is not always address order (see "Spirit Board Battles Won").
inline constexpr Stat combinedStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Power-On Count"), 5505624},
    {QT_TRANSLATE_NOOP("Stats", "Smash Bros. Powered Time Count"), 5505628},
    {QT_TRANSLATE_NOOP("Stats", "Play Time (seconds)"), 5505632},
    {QT_TRANSLATE_NOOP("Stats", "Local Wireless Battles Fought"), 5505636},
    {QT_TRANSLATE_NOOP("Stats", "Time Battles Fought"), 5505640},
    {QT_TRANSLATE_NOOP("Stats", "Stock Battles Fought"), 5505644},
    {QT_TRANSLATE_NOOP("Stats", "Stamina Battles Fought"), 5505648},
    {QT_TRANSLATE_NOOP("Stats", "Battles Fought with 5 or more people"), 5505652},
    {QT_TRANSLATE_NOOP("Stats", "Battles Fought with 8 people"), 5505656},
    {QT_TRANSLATE_NOOP("Stats", "Vs. Play Contestants"), 5505660},
    {QT_TRANSLATE_NOOP("Stats", "Battles Cut Short"), 5505664},
    {QT_TRANSLATE_NOOP("Stats", "Total Damage"), 5505668},
    {QT_TRANSLATE_NOOP("Stats", "KOs"), 5505672},
    {QT_TRANSLATE_NOOP("Stats", "Self-Destructs"), 5505676},
};

inline constexpr Stat smashStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Smash Play Time (seconds)"), 5505692},
    {QT_TRANSLATE_NOOP("Stats", "Collective Smash Play Time (seconds)"), 5505696},
    {QT_TRANSLATE_NOOP("Stats", "Standard Smash Battles Fought"), 5505700},
    {QT_TRANSLATE_NOOP("Stats", "Squad Strikes Battles Fought"), 5505704},
    {QT_TRANSLATE_NOOP("Stats", "Custom Smash Battles Fought"), 5505708},
    {QT_TRANSLATE_NOOP("Stats", "Super Sudden Death Battles Fought"), 5505712},
    {QT_TRANSLATE_NOOP("Stats", "Smashdown Battles Fought"), 5505716},
    {QT_TRANSLATE_NOOP("Stats", "Tourney Battles Fought"), 5505720},
};

inline constexpr Stat spiritsStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Spirits Summoned"), 5505728},
    {QT_TRANSLATE_NOOP("Stats", "Spirits Dismissed"), 5505732},
    {QT_TRANSLATE_NOOP("Stats", "Spirits Enhanced"), 5505736},
    {QT_TRANSLATE_NOOP("Stats", "Lv.99 Spirits"), 5505740},
    {QT_TRANSLATE_NOOP("Stats", "Adventure Wins"), 5505748},
    {QT_TRANSLATE_NOOP("Stats", "Times Adventure Completed"), 5505752},
    {QT_TRANSLATE_NOOP("Stats", "Styles Mastered in the Dojo"), 5505756},
    {QT_TRANSLATE_NOOP("Stats", "Time Spent Training at the Gym (seconds)"), 5505760},
    {QT_TRANSLATE_NOOP("Stats", "Spirit Exploration Time (seconds)"), 5505764},
    {QT_TRANSLATE_NOOP("Stats", "Spirit Board Battles Won"), 5505744},
};

inline constexpr Stat gamesStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Classic Mode Clears"), 5505768},
    {QT_TRANSLATE_NOOP("Stats", "Bonus Game High Score"), 5505776},
    {QT_TRANSLATE_NOOP("Stats", "Credits High Score"), 5505780},
    {QT_TRANSLATE_NOOP("Stats", "Mii Fighters Customized"), 5505788},
};

inline constexpr Stat vaultStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Snapshots Taken"), 5505804},
    {QT_TRANSLATE_NOOP("Stats", "Replays Recorded"), 5505808},
    {QT_TRANSLATE_NOOP("Stats", "Videos Created"), 5505812},
    {QT_TRANSLATE_NOOP("Stats", "Smash Tags Claimed"), 5505816},
};

inline constexpr Stat onlineStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Online Play Time"), 5505824},
    {QT_TRANSLATE_NOOP("Stats", "Solo Quickplay Battles"), 5505828},
    {QT_TRANSLATE_NOOP("Stats", "Solo Quickplay Wins"), 5505832},
    {QT_TRANSLATE_NOOP("Stats", "Highest Global Smash Power"), 5505836},
    {QT_TRANSLATE_NOOP("Stats", "Highest Total Global Smash Power"), 5505840},
    {QT_TRANSLATE_NOOP("Stats", "Co-op Quickplay Battles"), 5505844},
    {QT_TRANSLATE_NOOP("Stats", "Co-op Quickplay Wins"), 5505848},
    {QT_TRANSLATE_NOOP("Stats", "Elite Quickplay Battles"), 5505852},
    {QT_TRANSLATE_NOOP("Stats", "Elite Quickplay Wins"), 5505856},
    {QT_TRANSLATE_NOOP("Stats", "Arena Battles"), 5505860},
};

inline constexpr StatSection statSections[] = {
    {QT_TRANSLATE_NOOP("Stats", "Combined"), combinedStats, int(std::size(combinedStats))},
    {QT_TRANSLATE_NOOP("Stats", "Smash"), smashStats, int(std::size(smashStats))},
    {QT_TRANSLATE_NOOP("Stats", "Spirits"), spiritsStats, int(std::size(spiritsStats))},
    {QT_TRANSLATE_NOOP("Stats", "Games & More"), gamesStats, int(std::size(gamesStats))},
    {QT_TRANSLATE_NOOP("Stats", "Vault"), vaultStats, int(std::size(vaultStats))},
    {QT_TRANSLATE_NOOP("Stats", "Online"), onlineStats, int(std::size(onlineStats))},
};
// clang-format on
