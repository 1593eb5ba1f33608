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
    // Which value the extra place gets: Amount the same number as the main field, Zero a zero, as
    // gold's second entry at 5505684 shows.
    enum Source { Amount, Zero };
    // An absolute position in the save image, as the main offsets are.
    qint64 offset;
    Source source;
};

// One row per amount dialog, indexed by the Amount enumerators below.
struct AmountField {
    const char *title; // the dialog's window title
    qint64 offset;
    // Gives the main field's width through widthOf, which fieldBytes uses to bound the field's
    // byte run.
    ValueKind kind;
    // applyEdit refuses any value above this: 99 for the one-byte rows, 999 for the snacks, and
    // 9999999 for gold and SP. Each of these fits its kind: 99 fits 255, 999 fits 65535, and
    // 9999999 fits a 32-bit number.
    int maximum; // the minimum is 0 for every field
    int step;
    // Unused entries are value-initialised to offset 0 with source Amount, the enum's first value,
    // so they look like real writes; only the first extraCount entries are meant.
    std::array<ExtraWrite, 2> extras;
    // 2 for gold (its copy and the copy's zeroed half), 1 for SP, 0 for every other row.
    int extraCount;
};

// Enumerators index amountFields and must keep its row order. The static_assert below checks only
// the count, so moving one without the other pairs a name with another field's row.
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
// SluggishShield is the last enumerator, so the count is its value plus one: 19 rows.
static_assert(std::size(amountFields) == std::size_t(Amount::SluggishShield) + 1);

// For example, amountField(Amount::SP) is row 1, with offset 4731364 and maximum 9999999.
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
// Both lists are indexed by the stored value and must stay parallel. The assert checks their
// lengths, not that entry i names the same language in each.
static_assert(std::size(languages) == std::size(languagesInEnglish));

// ---- Runs of flag bytes set to 0xFF by the bulk unlocks -----------------------------------

struct ByteRun {
    // Inclusive.
    qint64 start;
    // So the run {32, 42} covers the 10 bytes 32 to 41, and an empty run has start equal to end.
    qint64 end; // excluded
};

// A single run of 48 bytes.
inline constexpr ByteRun milestoneRuns[] = {{5594040, 5594088}};
// Two separate runs, of 10 and 12 bytes.
inline constexpr ByteRun miiClothesRuns[] = {{32, 42}, {84, 96}};

// ---- Fighter roster ------------------------------------------------------------------------

// 71 slots of 8 bytes; the first byte of a slot is its flag (0 locked, 1 unlocked).
inline constexpr qint64 rosterFirstFlag = 5504832;
// Covers the 568 bytes from rosterFirstFlag, 71 slots of 8.
inline constexpr int rosterSlotCount = 71;
// Only the first byte of each slot is a flag; the other seven are not touched through these
// tables.
inline constexpr qint64 rosterSlotSize = 8;

// Worked: slot 70 gives 5504832 + 8 × 70 = 5505392, Inkling's flag; slot 0 gives Mario's. There is
// no range check: a slot outside 0 to 70 gives an address outside the roster.
constexpr qint64 rosterFlag(int slot)
{
    return rosterFirstFlag + rosterSlotSize * slot;
}

// One roster entry. Its name is also the field name the command line matches, through nameKey and
// looseKey.
struct Fighter {
    const char *name; // in English; the window shows it translated (context "Fighters")
    // An image file name, one per fighter.
    const char *picture;
    // An absolute offset equal to rosterFlag of the fighter's slot. Rows 0 to 63 use slots 0 to 63
    // in order, Inkling uses slot 70, and Ridley to Incineroar use slots 64 to 69, so display
    // index and slot differ after Bayonetta.
    qint64 flag;
};

// In display order. Inkling takes the last slot, which no other fighter uses, so every
// fighter has a flag of its own.
inline constexpr Fighter roster[] = {
    {QT_TRANSLATE_NOOP("Fighters", "Mario"), "mario.png", 5504832},
    {QT_TRANSLATE_NOOP("Fighters", "Donkey Kong"), "dk.png", 5504840},
    {QT_TRANSLATE_NOOP("Fighters", "Link"), "link.png", 5504848},
    {QT_TRANSLATE_NOOP("Fighters", "Samus"), "samus.png", 5504856},
    {QT_TRANSLATE_NOOP("Fighters", "Dark Samus"), "darksamus.png", 5504864},
    {QT_TRANSLATE_NOOP("Fighters", "Yoshi"), "yoshi.png", 5504872},
    {QT_TRANSLATE_NOOP("Fighters", "Kirby"), "kirby.png", 5504880},
    {QT_TRANSLATE_NOOP("Fighters", "Fox"), "fox.png", 5504888},
    {QT_TRANSLATE_NOOP("Fighters", "Pikachu"), "pikachu.png", 5504896},
    {QT_TRANSLATE_NOOP("Fighters", "Luigi"), "luigi.png", 5504904},
    {QT_TRANSLATE_NOOP("Fighters", "Ness"), "ness.png", 5504912},
    {QT_TRANSLATE_NOOP("Fighters", "Captain Falcon"), "captainfalcon.png", 5504920},
    {QT_TRANSLATE_NOOP("Fighters", "Jigglypuff"), "jigglypuff.png", 5504928},
    {QT_TRANSLATE_NOOP("Fighters", "Peach"), "peach.png", 5504936},
    {QT_TRANSLATE_NOOP("Fighters", "Daisy"), "daisy.png", 5504944},
    {QT_TRANSLATE_NOOP("Fighters", "Bowser"), "bowser.png", 5504952},
    {QT_TRANSLATE_NOOP("Fighters", "Ice Climbers"), "iceclimbers.png", 5504960},
    {QT_TRANSLATE_NOOP("Fighters", "Sheik"), "sheik.png", 5504968},
    {QT_TRANSLATE_NOOP("Fighters", "Zelda"), "zelda.png", 5504976},
    {QT_TRANSLATE_NOOP("Fighters", "Dr. Mario"), "drmario.png", 5504984},
    {QT_TRANSLATE_NOOP("Fighters", "Pichu"), "pichu.png", 5504992},
    {QT_TRANSLATE_NOOP("Fighters", "Falco"), "falco.png", 5505000},
    {QT_TRANSLATE_NOOP("Fighters", "Marth"), "marth.png", 5505008},
    {QT_TRANSLATE_NOOP("Fighters", "Lucina"), "lucina.png", 5505016},
    {QT_TRANSLATE_NOOP("Fighters", "Young Link"), "younglink.png", 5505024},
    {QT_TRANSLATE_NOOP("Fighters", "Ganondorf"), "ganondorf.png", 5505032},
    {QT_TRANSLATE_NOOP("Fighters", "Mewtwo"), "mewtwo.png", 5505040},
    {QT_TRANSLATE_NOOP("Fighters", "Roy"), "roy.png", 5505048},
    {QT_TRANSLATE_NOOP("Fighters", "Chrom"), "chrom.png", 5505056},
    {QT_TRANSLATE_NOOP("Fighters", "Mr. Game & Watch"), "mrgameandwatch.png", 5505064},
    {QT_TRANSLATE_NOOP("Fighters", "Meta Knight"), "metaknight.png", 5505072},
    {QT_TRANSLATE_NOOP("Fighters", "Pit"), "pit.png", 5505080},
    {QT_TRANSLATE_NOOP("Fighters", "Dark Pit"), "darkpit.png", 5505088},
    {QT_TRANSLATE_NOOP("Fighters", "Zero Suit Samus"), "zerosuitsamus.png", 5505096},
    {QT_TRANSLATE_NOOP("Fighters", "Wario"), "wario.png", 5505104},
    {QT_TRANSLATE_NOOP("Fighters", "Snake"), "snake.png", 5505112},
    {QT_TRANSLATE_NOOP("Fighters", "Ike"), "ike.png", 5505120},
    {QT_TRANSLATE_NOOP("Fighters", "Pokémon Trainer"), "pokemontrainer.png", 5505128},
    {QT_TRANSLATE_NOOP("Fighters", "Diddy Kong"), "diddykong.png", 5505136},
    {QT_TRANSLATE_NOOP("Fighters", "Lucas"), "lucas.png", 5505144},
    {QT_TRANSLATE_NOOP("Fighters", "Sonic"), "sonic.png", 5505152},
    {QT_TRANSLATE_NOOP("Fighters", "King Dedede"), "kingdedede.png", 5505160},
    {QT_TRANSLATE_NOOP("Fighters", "Olimar"), "olimar.png", 5505168},
    {QT_TRANSLATE_NOOP("Fighters", "Lucario"), "lucario.png", 5505176},
    {QT_TRANSLATE_NOOP("Fighters", "R.O.B."), "rob.png", 5505184},
    {QT_TRANSLATE_NOOP("Fighters", "Toon Link"), "toonlink.png", 5505192},
    {QT_TRANSLATE_NOOP("Fighters", "Wolf"), "wolf.png", 5505200},
    {QT_TRANSLATE_NOOP("Fighters", "Villager"), "villager.png", 5505208},
    {QT_TRANSLATE_NOOP("Fighters", "Mega Man"), "megaman.png", 5505216},
    {QT_TRANSLATE_NOOP("Fighters", "Wii Fit Trainer"), "wiifittrainer.png", 5505224},
    {QT_TRANSLATE_NOOP("Fighters", "Rosalina & Luma"), "rosalinaandluma.png", 5505232},
    {QT_TRANSLATE_NOOP("Fighters", "Little Mac"), "littlemac.png", 5505240},
    {QT_TRANSLATE_NOOP("Fighters", "Greninja"), "greninja.png", 5505248},
    {QT_TRANSLATE_NOOP("Fighters", "Palutena"), "palutena.png", 5505256},
    {QT_TRANSLATE_NOOP("Fighters", "PAC-MAN"), "pacman.png", 5505264},
    {QT_TRANSLATE_NOOP("Fighters", "Robin"), "robin.png", 5505272},
    {QT_TRANSLATE_NOOP("Fighters", "Shulk"), "shulk.png", 5505280},
    {QT_TRANSLATE_NOOP("Fighters", "Bowser Jr."), "bowserjr.png", 5505288},
    {QT_TRANSLATE_NOOP("Fighters", "Duck Hunt Duo"), "duckhuntduo.png", 5505296},
    {QT_TRANSLATE_NOOP("Fighters", "Ryu"), "ryu.png", 5505304},
    {QT_TRANSLATE_NOOP("Fighters", "Ken"), "ken.png", 5505312},
    {QT_TRANSLATE_NOOP("Fighters", "Cloud"), "cloud.png", 5505320},
    {QT_TRANSLATE_NOOP("Fighters", "Corrin"), "corrin.png", 5505328},
    {QT_TRANSLATE_NOOP("Fighters", "Bayonetta"), "bayonetta.png", 5505336},
    {QT_TRANSLATE_NOOP("Fighters", "Inkling"), "inkling.png", 5505392},
    {QT_TRANSLATE_NOOP("Fighters", "Ridley"), "ridley.png", 5505344},
    {QT_TRANSLATE_NOOP("Fighters", "Simon"), "simon.png", 5505352},
    {QT_TRANSLATE_NOOP("Fighters", "Richter"), "richter.png", 5505360},
    {QT_TRANSLATE_NOOP("Fighters", "King K. Rool"), "kingkrool.png", 5505368},
    {QT_TRANSLATE_NOOP("Fighters", "Isabelle"), "isabelle.png", 5505376},
    {QT_TRANSLATE_NOOP("Fighters", "Incineroar"), "incineroar.png", 5505384},
};
// Together with the distinct flags above, this gives each of the 71 slots exactly one fighter. The
// assert checks only the count; that no two flags are equal is checked by nothing here.
static_assert(std::size(roster) == rosterSlotCount);

// ---- Statistics ----------------------------------------------------------------------------

// Every statistic is a u32le field.
struct Stat {
    // The row's name under its section; the field name the command line matches is
    // "Section/Label".
    const char *label;
    // The start of a four-byte field; fieldBytes gives the run {offset, offset + 4}.
    qint64 offset;
};

// One heading of the statistics view with its rows.
struct StatSection {
    // Becomes the prefix of each row's field name, and is the text findStatSection matches.
    const char *name;
    // Points into one of the static arrays below, so it stays valid for the whole run.
    const Stat *rows;
    // Taken with std::size in statSections, so it follows the array when rows are added or
    // removed.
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

// Eight fields in steps of four, from 5505692 to 5505720. The bytes before them, 5505680 to
// 5505691, hold the gold and SP copies from amountFields.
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

// Not contiguous: 5505772 and 5505784 lie between these rows but belong to none of them.
inline constexpr Stat gamesStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Classic Mode Clears"), 5505768},
    {QT_TRANSLATE_NOOP("Stats", "Bonus Game High Score"), 5505776},
    {QT_TRANSLATE_NOOP("Stats", "Credits High Score"), 5505780},
    {QT_TRANSLATE_NOOP("Stats", "Mii Fighters Customized"), 5505788},
};

// Four fields in steps of four, from 5505804 to 5505816.
inline constexpr Stat vaultStats[] = {
    {QT_TRANSLATE_NOOP("Stats", "Snapshots Taken"), 5505804},
    {QT_TRANSLATE_NOOP("Stats", "Replays Recorded"), 5505808},
    {QT_TRANSLATE_NOOP("Stats", "Videos Created"), 5505812},
    {QT_TRANSLATE_NOOP("Stats", "Smash Tags Claimed"), 5505816},
};

// Ten fields in steps of four, from 5505824 to 5505860.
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

// In the window's order. buildFields walks these sections and their rows in this order, so
// namedFields lists the statistics in the same sequence.
inline constexpr StatSection statSections[] = {
    {QT_TRANSLATE_NOOP("Stats", "Combined"), combinedStats, int(std::size(combinedStats))},
    {QT_TRANSLATE_NOOP("Stats", "Smash"), smashStats, int(std::size(smashStats))},
    {QT_TRANSLATE_NOOP("Stats", "Spirits"), spiritsStats, int(std::size(spiritsStats))},
    {QT_TRANSLATE_NOOP("Stats", "Games & More"), gamesStats, int(std::size(gamesStats))},
    {QT_TRANSLATE_NOOP("Stats", "Vault"), vaultStats, int(std::size(vaultStats))},
    {QT_TRANSLATE_NOOP("Stats", "Online"), onlineStats, int(std::size(onlineStats))},
};
// clang-format on
