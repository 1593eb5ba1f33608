<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>Hoogstens %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Hamers</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>Snack (S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>Snack (M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>Snack (L)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>Alles schudden</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Alle primaire</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>Alle support</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Opvulling</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Herkansing</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>50% schade</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Trage FS-lading</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Zwakke handlangers</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Levensroof</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>Geen items</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Schildafstand</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Traag schild</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Gebruik</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Vechters</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Avonturenmodus</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>Geen savebestand</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>Open eerst een &lt;b&gt;savebestand&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Alle vechters vrijspelen</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Alle vechters vergrendelen</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Vechtersmenu</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>Losse vechters vrijspelen of vergrendelen</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> vergrendeld!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> vrijgespeeld!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Alle vechters&lt;/b&gt; vrijgespeeld!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Alle vechters&lt;/b&gt; vergrendeld!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Binaire bestanden (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>Geen geldig savebestand!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Kan het bestand niet openen!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>Kan het bestand niet opslaan!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>De huidige taal wijzigen</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Aantal goud</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>Aantal SP</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Aantal hamers</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Aantal tickets</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Mijlpalen</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Speelt alle mijlpalen vrij</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Mii-kleding</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Speelt alle Mii-kleding vrij</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kernen</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Speelt alle kernen vrij</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Geesten</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Speelt alle geesten vrij</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Geestenbord</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Speelt alle vakken van het geestenbord vrij</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>Alle mijlpalen &lt;b&gt;vrijgespeeld&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>Alle Mii-kleding &lt;b&gt;vrijgespeeld&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick is gratis.&lt;/b&gt; Heb je ervoor betaald, dan heeft men je iets verkocht dat niets kost: vraag je geld terug.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick komt zonder enige garantie. Bewaar een kopie van je oorspronkelijke save voordat je die overschrijft. Tarnwick heeft geen banden met de makers van het spel.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Gemaakt door: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;het Tarnwick-team&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Speciale dank: &lt;a href=&quot;%1&quot;&gt;aan iedereen die bijdraagt aan Tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Een probleem melden&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;GEBRUIK&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Haal je save op met de savebeheerder van je keuze&lt;/li&gt;&lt;li&gt;2. Open je save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Pas aan wat je wilt&lt;/li&gt;&lt;li&gt;4. Sla hem op (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overschrijf je save met de net bewerkte&lt;/li&gt;&lt;li&gt;6. Klaar!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Aantal Snack (S)</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Aantal Snack (M)</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Aantal Snack (L)</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Aantal Alles schudden</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Aantal Alle primaire</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Aantal Alle support</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Aantal Herkansing</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Aantal Opvulling</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Schade 50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Aantal Schade 50%</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Trage FS-lad.</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Aantal Trage FS-lading</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Zw. handl.</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Aantal Zw. handlangers</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Aantal Levensroof</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Aantal Geen items</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Aantal Schildafstand</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Traag schild</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Aantal Traag schild</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Gecombineerd</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Games &amp;&amp; meer</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Kluis</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Statistiekensectie ‘%1’</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>Een of meer waarden zijn te hoog!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>Een of meer waarden zijn ongeldig!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Statistieken - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>Het bestand is opgeslagen, maar:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Er kon geen webbrowser worden gestart om %1 te openen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>print a JSON document instead of text (see &quot;JSON&quot; below)</source>
        <translation>een JSON-document schrijven in plaats van tekst (zie ‘JSON’ hieronder)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>probeer ‘tarnwick-cli --help’</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: Kan het bestand niet openen: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>de standaardinvoer is een terminal; geef een BESTAND of leid een save ernaartoe</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>standaardinvoer: Kan het bestand niet openen: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: Geen geldig savebestand! Een save is precies %2 bytes.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: Kan het bestand niet lezen: Het bestand veranderde tijdens het lezen.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: Kan het bestand niet opslaan: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>standaarduitvoer: Kan het bestand niet opslaan: Het gelezen bestand veranderde tijdens het lezen.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>standaarduitvoer: Kan het bestand niet opslaan: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: Kan het bestand niet lezen: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: langer dan %2 bytes</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standaarduitvoer: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>zeg wat er moet gebeuren: show, set of diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff neemt twee bestanden, A en B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff leest de standaardinvoer voor A of voor B, niet voor beide</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>de velden schrijven die tussen A en B verschillen, met beide waarden; status 0 als er geen verschilt, 1 als er wel verschillen</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>alle 71 vechtersplaatsen vrijspelen, wat ze ook bevatten</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>alle 71 vechtersplaatsen vergrendelen, wat ze ook bevatten</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>elke mijlpaalvlag zetten</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>elke Mii-kledingvlag zetten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>‘%1’ is geen wijziging: schrijf NAAM=WAARDE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>‘%1’ kan ‘%2’ zijn; geef meer van de naam</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>geen veld heet ‘%1’</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: ‘%2’ is geen taal; geef een van %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: ‘%2’ is geen geheel getal van 0 tot %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: ‘%2’ is unlocked noch locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: de vlag bevat %2, vergrendeld noch vrijgespeeld; alleen --unlock-fighters of --lock-fighters wijzigen hem</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 is te hoog; een statistiek bevat hoogstens %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: ‘%2’ is geen geheel getal</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 bevat %3, meer dan %4; de sectie ‘%1’ wordt alleen opgeslagen als elke waarde erin hoogstens %4 is, dus zet die ook</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>Gebruik: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>  of:  tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>Een systeemsave van het spel, system_data.bin (precies %1 bytes), tonen, wijzigen en vergelijken, met dezelfde wijzigingen, grenzen en weigeringen als het Tarnwick-venster.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>deze hulp tonen en afsluiten (ook na een opdracht)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>de versie tonen en afsluiten (ook na een opdracht)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>einde van de opties: elk volgend argument is een bestand of een wijziging</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Wijzigingen:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>Een WIJZIGING is NAAM=WAARDE (tussen aanhalingstekens als de naam spaties heeft: &quot;Snack (S)=50&quot;), of een van de opties --unlock en --lock hierboven. Wijzigingen gebeuren in de gegeven volgorde, die van --edits eerst. Namen worden in het Engels geschreven, zoals het venster ze in het Engels toont: aantallen met de titel van hun dialoog, vechters met hun naam, statistieken als &quot;Sectie/Label&quot;. Hoofdletters, accenten en leestekens mogen wegblijven: &quot;Pokémon Trainer&quot; is ook pokemon-trainer, en &quot;Games &amp; More/Classic Mode Clears&quot; is ook games-more/classic-mode-clears. Net als in het venster kan een statistiek niet worden opgeslagen zolang een andere in haar sectie meer dan %1 bevat, tenzij dezelfde aanroep die ook verlaagt.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Velden:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 tot %1, of een naam:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 tot %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Vechters, elk unlocked of locked (een vlag met een andere waarde wijzigen alleen --unlock-fighters of --lock-fighters):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show en diff tonen ook Milestones en Mii Clothes: hoeveel van hun vlaggen gezet zijn.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json schrijft één object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; en &quot;stats&quot; (getallen per naam; statistieken per sectie, dan label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} per naam), &quot;milestones&quot; en &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits neemt elk deel van zo&apos;n object; een waarde die geen wijziging kan maken wordt alleen aanvaard waar FILE haar al bevat. diff --json zet {&quot;a&quot;: ..., &quot;b&quot;: ...} waar show een waarde zet, voor elk veld dat verschilt. json.md beschrijft elke sleutel (docs/ in de bron, /usr/share/doc/tarnwick/ na installatie).</translation>
    </message>
    <message>
        <source>Exit status:
  0   success; for diff, no field differs
  1   an edit was refused, or a file or standard output could not be read or
      written; for diff, some fields differ
  2   wrong usage; for diff, also any error

Files:
  FILE, A, B   saves, read whole; &quot;-&quot; is standard input, which must hold
               exactly one save (and is not read from a terminal)
  EDITS        a JSON document of at most 1 MiB; &quot;-&quot; is standard input
  OUT          written whole through a temporary file that replaces it only
               once complete; &quot;-&quot; is standard output. With --in-place, FILE
               is replaced the same way. Nothing else is written.
Messages go to standard error, each starting with &quot;tarnwick-cli: &quot;.

</source>
        <translation>Afsluitstatus:
  0   gelukt; bij diff: geen veld verschilt
  1   een wijziging werd geweigerd, of een bestand of de standaarduitvoer kon
      niet gelezen of geschreven worden; bij diff: velden verschillen
  2   verkeerd gebruik; bij diff ook elke fout

Bestanden:
  FILE, A, B   saves, geheel gelezen; &quot;-&quot; is de standaardinvoer, die precies
               één save moet bevatten (en niet van een terminal wordt gelezen)
  EDITS        een JSON-document van hoogstens 1 MiB; &quot;-&quot; is de standaardinvoer
  OUT          geheel geschreven via een tijdelijk bestand dat het pas vervangt
               als het compleet is; &quot;-&quot; is de standaarduitvoer. Met
               --in-place wordt FILE net zo vervangen. Verder wordt niets
               geschreven.
Meldingen gaan naar de standaardfout, elk beginnend met &quot;tarnwick-cli: &quot;.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>vereist een tekenreeks of null, niet %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>‘%1’ is geen taal; geef een van %2</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>de waarde %1 en de naam %2 komen niet overeen</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (geen taal) kan niet gezet worden; de save bevat %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 is geen taal; geef 0 tot %2, of de %3 die de save bevat</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>onbekende sleutel</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>kan ‘%1’ zijn; geef meer van de naam</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>noemt hetzelfde veld als %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>vereist een van ‘%1’</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>de vlag %1 en de toestand ‘%2’ komen niet overeen</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>alleen locked (0) en unlocked (1) kunnen gezet worden; de save bevat %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>er zijn %1 vlaggen, niet %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 kan niet gezet worden; alleen alle %2 vlaggen, of de %3 die de save bevat</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>moet %1 zijn, het enige formaat dat er is</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>vereist een object, niet %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>onbekende sleutel; bekend: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>vereist een getal, niet %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>een tekenreeks</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>een array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>de gewijzigde save naar OUT schrijven (&quot;-&quot;: standaarduitvoer, nooit een terminal)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>de gewijzigde save terugschrijven over FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>eerst de wijzigingen van EDITS maken, een JSON-document in de vorm die show --json schrijft (&quot;-&quot;: standaardinvoer)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: geen JSON-document: %2 bij byte %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: een wijzigingendocument is een JSON-object, zoals show --json het schrijft</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out vereist een bestand</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits vereist een bestand</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set vereist precies één van --out OUT en --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place vereist een BESTAND, niet de standaardinvoer</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>de standaardinvoer kan de save of de wijzigingen bevatten, niet beide</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>de standaarduitvoer is een terminal; een save wordt er niet naar geschreven (leid hem om, of geef --out BESTAND)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set vereist een BESTAND</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set vereist minstens één wijziging</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Er is niets geschreven.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>de wijzigingen in de gegeven volgorde maken, zoals het venster ze maakt, en het resultaat naar OUT schrijven, of terug naar FILE met --in-place; wordt een wijziging geweigerd, dan wordt niets geschreven</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show vereist een BESTAND</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show neemt één BESTAND</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>elk veld dat Tarnwick kent uit FILE schrijven, onder kopjes; met --json als JSON-document</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: opgeslagen, maar: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Elke andere optie, met één streepje of twee, is verkeerd gebruik, net als een optie die twee keer is gegeven; op één streepje volgt één letter, nooit meer.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>een naam van %1 tekens is geen taal; geef een van %2</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>objecten en arrays zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>een sleutel mag geen stuurteken bevatten</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>komt twee keer voor in één object</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>en nog %n geweigerde wijziging</numerusform>
            <numerusform>en nog %n geweigerde wijzigingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>en nog %n onbekende naam</numerusform>
            <numerusform>en nog %n onbekende namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>en nog %n onbekende sleutel</numerusform>
            <numerusform>en nog %n onbekende sleutels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>en nog %n sleutel die twee keer voorkomt of een stuurteken bevat</numerusform>
            <numerusform>en nog %n sleutels die twee keer voorkomen of een stuurteken bevatten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>optie ‘%1’ vereist een waarde</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>optie ‘%1’ neemt geen waarde</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Meld fouten aan: %1
Tarnwick-website: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: je mag haar wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>optie ‘%1’ is twee keer gegeven</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Vrijgespeeld</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Onbekende waarde %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>Het is een koppeling die rondjes draait.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>Het is een koppeling die naar geen bestand leidt.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: opslaan schrijft eerst een tijdelijk bestand, genoemd naar het bestand met 7 bytes meer, en deze map staat namen van hoogstens %2 bytes toe, dus de naam mag hoogstens %3 bytes zijn.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Er is geen bestandsnaam gegeven.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>Het opgeslagen bestand is %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Het bestand veranderde tijdens het lezen.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Een ander programma slaat dit bestand al %1 seconden op; er is niets geschreven. Probeer het opnieuw als het klaar is.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: opslaan schrijft het nieuwe bestand in de map voordat het de plaats van het oude inneemt, en in de map ‘%2’ kan niet geschreven worden.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>Het bestand was van ‘%1’; alleen root kan het teruggeven, dus het is nu van ‘%2’.</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>De groep ‘%1’ kon niet behouden blijven; de groep ‘%2’ die het nu heeft, krijgt niets van de toegang die ‘%1’ had.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Een ander programma slaat dit bestand al %1 seconden op. Probeer het opnieuw als het klaar is.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Een ander programma heeft het bestand open en laat het niet vervangen; er is niets geschreven. Sluit het bestand daar, of wacht tot dat programma klaar is, en sla opnieuw op.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: het bestand is alleen-lezen, dus er is niets geschreven. Om eroverheen op te slaan, zet u ‘Alleen-lezen’ uit in de Eigenschappen ervan.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: probeer ‘tarnwick --help’
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>hoogstens één BESTAND, niet %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: standaarduitvoer: %1
</translation>
    </message>
    <message>
        <source>Usage: tarnwick [OPTION]... [FILE]
Edit a game&apos;s system save, system_data.bin, in a window.

With FILE, the window opens it at start-up as File &gt; Open does: a file that
is not exactly %1 bytes is refused with &quot;Not valid&quot;, and one that cannot
be read with &quot;Error&quot;.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
      --         end the options: the next argument is FILE

The toolkit&apos;s own options, such as -style, -platform, -display and -name, are
taken by Qt first; any other option is wrong usage, and so is an option
given twice.

</source>
        <translation>Gebruik: tarnwick [OPTIE]... [BESTAND]
De systeemsave van het spel, system_data.bin, in een venster bewerken.

Met BESTAND opent het venster het bij het starten zoals Bestand &gt; Openen:
een bestand dat niet precies %1 bytes is, wordt geweigerd met ‘Ongeldig’,
en een dat niet gelezen kan worden met ‘Fout’.

Opties:
  -h, --help     deze hulp tonen en afsluiten
      --version  de versie tonen en afsluiten
      --         einde van de opties: het volgende argument is BESTAND

De eigen opties van de toolkit, zoals -style, -platform, -display en -name,
neemt Qt eerst; elke andere optie is verkeerd gebruik, net als een optie die
twee keer is gegeven.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Aantal keer ingeschakeld</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Speelduur van Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Speeltijd (seconden)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Lokale draadloze gevechten</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Tijdgevechten</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Levensgevechten</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Uithoudingsgevechten</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Gevechten met 5 of meer spelers</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Gevechten met 8 spelers</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Vs.-deelnemers</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Afgebroken gevechten</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Totale schade</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>KO&apos;s</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Zelfvernietigingen</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Smash-speeltijd (seconden)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Totale Smash-speeltijd (seconden)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Standaard Smash-gevechten</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Squad Strike-gevechten</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Aangepaste Smash-gevechten</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Super Sudden Death-gevechten</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Smashdown-gevechten</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Toernooigevechten</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Opgeroepen geesten</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Weggestuurde geesten</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Versterkte geesten</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Geesten van Lv. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Avonturenoverwinningen</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Voltooide avonturen</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>In de dojo beheerste stijlen</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Trainingstijd in de sportzaal (seconden)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Verkenningstijd van geesten (seconden)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Gewonnen geestenbordgevechten</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Klassieke modus voltooid</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Hoogste score bonusspel</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Hoogste score aftiteling</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Aangepaste Mii-vechters</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Gemaakte snapshots</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Opgenomen replays</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Gemaakte video&apos;s</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Verkregen Smash-tags</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Online speeltijd</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Snelle gevechten solo</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Snelle overwinningen solo</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Hoogste wereldwijde Smash-kracht</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Hoogste totale wereldwijde Smash-kracht</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Snelle gevechten coöp</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Snelle overwinningen coöp</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Elite-gevechten</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Elite-overwinningen</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Arenagevechten</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Gecombineerd</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Geesten</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Games &amp; meer</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Kluis</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
</TS>
