<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>Höchstens %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Hämmer</translation>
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
        <translation>Alle mischen</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Alle Primären</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>Alle Unterst.</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füller</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>50 % Schaden</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Langsame FS-Ladung</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Schwächere Handlanger</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Lebensentzug</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>Items aus</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Schildabstand</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Träger Schild</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Abenteuer-Modus</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiken</translation>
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
        <translation>Keine Speicherdatei</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>Öffne zuerst eine &lt;b&gt;Speicherdatei&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Alle Kämpfer freischalten</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Alle Kämpfer sperren</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Kämpfermenü</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>Einzelne Kämpfer freischalten oder sperren</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> gesperrt!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> freigeschaltet!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Alle Kämpfer&lt;/b&gt; freigeschaltet!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Alle Kämpfer&lt;/b&gt; gesperrt!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Binärdateien (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>Keine gültige Speicherdatei!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Die Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>Die aktuelle Sprache ändern</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Gold-Menge</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>SP-Menge</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Hämmer-Menge</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Ticket-Menge</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Meilensteine</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Schaltet alle Meilensteine frei</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Mii-Kleidung</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Schaltet alle Mii-Kleidung frei</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Schaltet alle Kerne frei</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Geister</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Schaltet alle Geister frei</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Geistertafel</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Schaltet alle Plätze der Geistertafel frei</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>Alle Meilensteine &lt;b&gt;freigeschaltet&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>Alle Mii-Kleidung &lt;b&gt;freigeschaltet&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick ist kostenlos.&lt;/b&gt; Wenn du dafür bezahlt hast, hat man dir etwas verkauft, das nichts kostet: Verlange dein Geld zurück.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick kommt ohne jede Gewährleistung. Behalte eine Kopie deines ursprünglichen Spielstands, bevor du ihn überschreibst. Tarnwick steht in keiner Verbindung zu den Machern des Spiels.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Erstellt von: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;dem Tarnwick-Team&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Besonderer Dank: &lt;a href=&quot;%1&quot;&gt;allen, die zu Tarnwick beitragen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Ein Problem melden&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;ANLEITUNG&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Sichere deinen Spielstand mit dem Speicher-Manager deiner Wahl&lt;/li&gt;&lt;li&gt;2. Öffne deinen Spielstand (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Ändere, was du möchtest&lt;/li&gt;&lt;li&gt;4. Speichere ihn (Strg + S)&lt;/li&gt;&lt;li&gt;5. Überschreibe deinen Spielstand mit dem eben bearbeiteten&lt;/li&gt;&lt;li&gt;6. Fertig!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Snack (S): Menge</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Snack (M): Menge</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Snack (L): Menge</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Alle mischen: Menge</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Alle Primärgeister: Menge</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Alle Unterstützer: Menge</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Revanche: Menge</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Füller: Menge</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Schaden 50 %</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Schaden 50 %: Menge</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Langs. FS-Lad.</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Langsame FS-Ladung: Menge</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Schw. Handl.</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Schw. Handlanger: Menge</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Lebensentzug: Menge</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Items aus: Menge</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Schildabstand: Menge</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Träger Schild</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Träger Schild: Menge</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Spiele &amp;&amp; mehr</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Statistikbereich „%1“</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>Mindestens ein Wert ist zu hoch!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>Mindestens ein Wert ist ungültig!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Statistiken - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>Die Datei wurde gespeichert, aber:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 zu öffnen</translation>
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
        <translation>ein JSON-Dokument statt Text ausgeben (siehe „JSON“ unten)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>Hilfe mit „tarnwick-cli --help“</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: Die Datei konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>Die Standardeingabe ist ein Terminal; gib eine DATEI an oder leite einen Spielstand hinein</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>Standardeingabe: Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: Keine gültige Speicherdatei! Ein Spielstand hat genau %2 Bytes.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: Die Datei konnte nicht gelesen werden: Die Datei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: Die Datei konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>Standardausgabe: Die Datei konnte nicht gespeichert werden: Die Quelldatei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>Standardausgabe: Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: Die Datei konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: länger als %2 Bytes</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>sag, was zu tun ist: show, set oder diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff nimmt zwei Dateien, A und B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff liest die Standardeingabe für A oder für B, nicht für beide</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>die Felder ausgeben, die sich zwischen A und B unterscheiden, mit beiden Werten; Status 0, wenn keines abweicht, 1, wenn welche abweichen</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>alle 71 Kämpferplätze freischalten, was immer sie enthalten</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>alle 71 Kämpferplätze sperren, was immer sie enthalten</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>jedes Meilenstein-Flag setzen</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>jedes Mii-Kleidungs-Flag setzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>„%1“ ist keine Änderung: schreibe NAME=WERT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>„%1“ könnte „%2“ sein; gib mehr vom Namen an</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>kein Feld heißt „%1“</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: „%2“ ist keine Sprache; gib eine von %3 an</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: „%2“ ist keine ganze Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: „%2“ ist weder unlocked noch locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: sein Flag enthält %2, weder gesperrt noch freigeschaltet; nur --unlock-fighters oder --lock-fighters ändern es</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 ist zu hoch; eine Statistik fasst höchstens %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: „%2“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 enthält %3, mehr als %4; der Bereich „%1“ wird nur gespeichert, wenn jeder Wert darin höchstens %4 ist, also setze ihn auch</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>Aufruf: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation> oder: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>Einen Systemspielstand des Spiels, system_data.bin (genau %1 Bytes), anzeigen, ändern und vergleichen, mit denselben Änderungen, Grenzen und Ablehnungen wie im Tarnwick-Fenster.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>diese Hilfe ausgeben und beenden (auch nach einem Befehl)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>die Version ausgeben und beenden (auch nach einem Befehl)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>Ende der Optionen: jedes weitere Argument ist eine Datei oder eine Änderung</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>Eine ÄNDERUNG ist NAME=WERT (in Anführungszeichen, wenn der Name Leerzeichen hat: &quot;Snack (S)=50&quot;) oder eine der Optionen --unlock und --lock oben. Änderungen werden in der angegebenen Reihenfolge gemacht, die aus --edits zuerst. Namen werden auf Englisch geschrieben, wie das Fenster sie unter einer englischen Sprache zeigt: Mengen nach ihren Dialogtiteln, Kämpfer nach Namen, Statistiken als &quot;Bereich/Bezeichnung&quot;. Groß- und Kleinschreibung, Akzente und Satzzeichen dürfen fehlen: &quot;Pokémon Trainer&quot; ist auch pokemon-trainer, und &quot;Games &amp; More/Classic Mode Clears&quot; ist auch games-more/classic-mode-clears. Wie im Fenster kann eine Statistik nicht gespeichert werden, solange eine andere in ihrem Bereich mehr als %1 enthält, es sei denn, derselbe Aufruf senkt auch diese.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Felder:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 bis %1 oder ein Name:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Kämpfer, jeweils unlocked oder locked (ein Flag mit einem anderen Wert ändern nur --unlock-fighters oder --lock-fighters):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show und diff listen auch Milestones und Mii Clothes auf: wie viele ihrer Flags gesetzt sind.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json gibt ein Objekt aus: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; und &quot;stats&quot; (Zahlen nach Name; Statistiken nach Bereich, dann Bezeichnung), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} nach Name), &quot;milestones&quot; und &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits nimmt jeden Teil eines solchen Objekts; ein Wert, den keine Änderung herstellen kann, wird nur angenommen, wo DATEI ihn schon enthält. diff --json setzt {&quot;a&quot;: ..., &quot;b&quot;: ...}, wo show einen Wert setzt, für jedes abweichende Feld. json.md beschreibt jeden Schlüssel (docs/ in den Quellen, /usr/share/doc/tarnwick/ nach der Installation).</translation>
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
        <translation>Exit-Status:
  0   Erfolg; bei diff: kein Feld weicht ab
  1   eine Änderung wurde abgelehnt, oder eine Datei oder die Standardausgabe
      konnte nicht gelesen oder geschrieben werden; bei diff: Felder weichen ab
  2   falsche Verwendung; bei diff auch jeder Fehler

Dateien:
  FILE, A, B   Spielstände, ganz gelesen; &quot;-&quot; ist die Standardeingabe, die
               genau einen Spielstand enthalten muss (nie von einem Terminal)
  EDITS        ein JSON-Dokument von höchstens 1 MiB; &quot;-&quot; ist die
               Standardeingabe
  OUT          ganz über eine temporäre Datei geschrieben, die es erst ersetzt,
               wenn sie vollständig ist; &quot;-&quot; ist die Standardausgabe. Mit
               --in-place wird FILE ebenso ersetzt. Sonst wird nichts
               geschrieben.
Meldungen gehen an die Standardfehlerausgabe, jede mit &quot;tarnwick-cli: &quot; vorn.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>braucht eine Zeichenkette oder null, nicht %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>„%1“ ist keine Sprache; gib eine von %2 an</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>der Wert %1 und der Name %2 widersprechen sich</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (keine Sprache) kann nicht gesetzt werden; der Spielstand enthält %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 ist keine Sprache; gib 0 bis %2 an oder die %3, die der Spielstand enthält</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>könnte „%1“ sein; gib mehr vom Namen an</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>nennt dasselbe Feld wie %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>braucht eines von „%1“</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>das Flag %1 und der Zustand „%2“ widersprechen sich</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>nur locked (0) und unlocked (1) können gesetzt werden; der Spielstand enthält %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>es gibt %1 Flags, nicht %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 kann nicht gesetzt werden; nur alle %2 Flags oder die %3, die der Spielstand enthält</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>muss %1 sein, das einzige Format, das es gibt</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>braucht ein Objekt, nicht %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>unbekannter Schlüssel; bekannt: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>braucht eine Zahl, nicht %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>den geänderten Spielstand nach OUT schreiben (&quot;-&quot;: Standardausgabe, nie ein Terminal)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>den geänderten Spielstand zurück über FILE schreiben</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>zuerst die Änderungen aus EDITS machen, einem JSON-Dokument in der Form, die show --json ausgibt (&quot;-&quot;: Standardeingabe)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: kein JSON-Dokument: %2 bei Byte %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: ein Änderungsdokument ist ein JSON-Objekt, wie show --json es ausgibt</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out braucht eine Datei</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits braucht eine Datei</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set braucht genau eines von --out OUT und --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place braucht eine DATEI, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>die Standardeingabe kann den Spielstand oder die Änderungen enthalten, nicht beides</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>die Standardausgabe ist ein Terminal; ein Spielstand wird nicht dorthin geschrieben (leite sie um oder gib --out DATEI an)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set braucht eine DATEI</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set braucht mindestens eine Änderung</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>die Änderungen in der angegebenen Reihenfolge machen, wie das Fenster sie macht, und das Ergebnis nach OUT schreiben oder mit --in-place zurück nach FILE; wird eine Änderung abgelehnt, wird nichts geschrieben</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show braucht eine DATEI</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show nimmt eine DATEI</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>jedes Feld, das Tarnwick kennt, aus FILE unter Überschriften ausgeben; mit --json als JSON-Dokument</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: gespeichert, aber: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Jede andere Option, mit einem Strich oder zwei, ist falsche Verwendung, ebenso eine doppelt angegebene Option; auf einen einzelnen Strich folgt ein Buchstabe, nie mehrere.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>ein Name aus %1 Zeichen ist keine Sprache; gib eine von %2 an</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>Objekte und Arrays sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>ein Schlüssel darf kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>kommt in einem Objekt zweimal vor</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>und %n weitere abgelehnte Änderung</numerusform>
            <numerusform>und %n weitere abgelehnte Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>und %n weiterer unbekannter Name</numerusform>
            <numerusform>und %n weitere unbekannte Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>und %n weiterer unbekannter Schlüssel</numerusform>
            <numerusform>und %n weitere unbekannte Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>und %n weiterer Schlüssel, der zweimal vorkommt oder ein Steuerzeichen enthält</numerusform>
            <numerusform>und %n weitere Schlüssel, die zweimal vorkommen oder ein Steuerzeichen enthalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Fehler melden an: %1
Tarnwick-Homepage: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder später &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es erlaubt.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>Option „%1“ ist doppelt angegeben</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Freigeschaltet</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Unbekannter Wert %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>Es ist eine Verknüpfung, die sich im Kreis dreht.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>Es ist eine Verknüpfung, die zu keiner Datei führt.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: Ein Speichern schreibt zuerst eine temporäre Datei, deren Name 7 Bytes länger ist, und dieser Ordner erlaubt Namen von höchstens %2 Bytes; der Name darf also höchstens %3 Bytes lang sein.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>Die gespeicherte Datei ist %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Die Datei hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Ein anderes Programm speichert diese Datei seit %1 Sekunden; es wurde nichts geschrieben. Versuche es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: Ein Speichern schreibt seine neue Datei in den Ordner, bevor sie den Platz der alten einnimmt, und in den Ordner „%2“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>Die Datei gehörte „%1“; nur root kann sie zurückgeben, daher gehört sie jetzt „%2“.</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>Ihre Gruppe „%1“ konnte nicht erhalten bleiben; die Gruppe „%2“, die sie jetzt hat, bekommt keinen der Zugriffe, die „%1“ hatte.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Ein anderes Programm speichert diese Datei seit %1 Sekunden. Versuche es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Ein anderes Programm hat die Datei geöffnet und lässt sie nicht ersetzen; es wurde nichts geschrieben. Schließe die Datei dort oder warte, bis das Programm fertig ist, und speichere erneut.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: Die Datei ist schreibgeschützt, daher wurde nichts geschrieben. Um sie zu überschreiben, entferne in ihren Eigenschaften das Häkchen bei „Schreibgeschützt“.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: Hilfe mit „tarnwick --help“
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>höchstens eine DATEI, nicht %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: Standardausgabe: %1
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
        <translation>Aufruf: tarnwick [OPTION]... [DATEI]
Den Systemspielstand des Spiels, system_data.bin, im Fenster bearbeiten.

Mit DATEI öffnet das Fenster sie beim Start wie Datei &gt; Öffnen: Eine Datei,
die nicht genau %1 Bytes hat, wird mit „Ungültig“ abgelehnt, und eine, die
nicht gelesen werden kann, mit „Fehler“.

Optionen:
  -h, --help     diese Hilfe ausgeben und beenden
      --version  die Version ausgeben und beenden
      --         Ende der Optionen: das nächste Argument ist DATEI

Die eigenen Optionen des Toolkits, etwa -style, -platform, -display und -name,
nimmt zuerst Qt; jede andere Option ist falsche Verwendung, ebenso eine
doppelt angegebene Option.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Einschaltzähler</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Betriebszeit von Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Spielzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Lokale Drahtlos-Kämpfe</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Zeitkämpfe</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Kämpfe mit Leben</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Kämpfe mit Ausdauer</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Kämpfe mit 5 oder mehr Spielern</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Kämpfe mit 8 Spielern</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Vs.-Teilnehmer</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Abgebrochene Kämpfe</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Gesamtschaden</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>K.-o.s</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Selbstzerstörungen</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Smash-Spielzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Gesamte Smash-Spielzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Standard-Smash-Kämpfe</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Team-Angriff-Kämpfe</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Spezial-Smash-Kämpfe</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Sudden-Death-Kämpfe</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Smashdown-Kämpfe</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Turnierkämpfe</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Beschworene Geister</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Entlassene Geister</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Verstärkte Geister</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Geister auf Lv. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Abenteuer-Siege</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Abgeschlossene Abenteuer</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>Im Dojo gemeisterte Stile</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Trainingszeit im Fitnessstudio (Sekunden)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Geister-Erkundungszeit (Sekunden)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Gewonnene Geistertafel-Kämpfe</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Klassik-Modus abgeschlossen</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Highscore im Bonusspiel</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Highscore im Abspann</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Angepasste Mii-Kämpfer</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Aufgenommene Schnappschüsse</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Gespeicherte Wiederholungen</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Erstellte Videos</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Erhaltene Smash-Tags</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Online-Spielzeit</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Schnelles Spiel allein: Kämpfe</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Schnelles Spiel allein: Siege</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Höchste globale Smash-Power</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Höchste gesamte globale Smash-Power</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Schnelles Spiel im Team: Kämpfe</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Schnelles Spiel im Team: Siege</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Elite-Kämpfe</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Elite-Siege</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Arenakämpfe</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Geister</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Spiele &amp; mehr</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
</TS>
