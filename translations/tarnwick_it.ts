<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>Al massimo %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Martelli</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Biglietti</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>Snack (P)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>Snack (M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>Snack (G)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>Mescola tutto</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Tutti i primari</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>Tutti i supporti</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Riempitivo</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Rivincita</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>Danni al 50%</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Carica SF lenta</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Sgherri deboli</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Drena salute</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>No strumenti</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Distanz. scudo</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Scudo lento</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Come si usa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Lottatori</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Modalità Avventura</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiche</translation>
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
        <translation>Nessun salvataggio</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>Apri prima un &lt;b&gt;file di salvataggio&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Sblocca tutti i lottatori</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Blocca tutti i lottatori</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Menu lottatori</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>(S)blocca singoli lottatori</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> bloccato!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> sbloccato!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Sbloccati&lt;/b&gt; tutti i lottatori!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Bloccati&lt;/b&gt; tutti i lottatori!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>File binari (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>Non è un file di salvataggio valido!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>Cambia la lingua attuale</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Quantità di oro</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>Quantità di PS</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Quantità di martelli</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Quantità di biglietti</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Traguardi</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Sblocca tutti i traguardi</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Abiti Mii</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Sblocca tutti gli abiti Mii</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Nuclei</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Sblocca tutti i nuclei</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spiriti</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Sblocca tutti gli spiriti</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Sblocca tutte le caselle della bacheca degli spiriti</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>&lt;b&gt;Sbloccati&lt;/b&gt; tutti i traguardi!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>&lt;b&gt;Sbloccati&lt;/b&gt; tutti gli abiti Mii!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick è gratuito.&lt;/b&gt; Se l&apos;hai pagato, ti hanno venduto qualcosa che non costa nulla: chiedi il rimborso.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick non ha alcuna garanzia. Tieni una copia del salvataggio originale prima di sovrascriverlo. Tarnwick non ha legami con i creatori del gioco.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Creato da: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;il team di Tarnwick&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Ringraziamenti: &lt;a href=&quot;%1&quot;&gt;a chi contribuisce a Tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Segnala un problema&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;COME SI USA&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Estrai il salvataggio con il gestore di salvataggi che preferisci&lt;/li&gt;&lt;li&gt;2. Apri il salvataggio (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Modifica ciò che vuoi&lt;/li&gt;&lt;li&gt;4. Salvalo (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Sovrascrivi il salvataggio con quello appena modificato&lt;/li&gt;&lt;li&gt;6. Fatto!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Come si usa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Quantità di Snack (P)</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Quantità di Snack (M)</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Quantità di Snack (G)</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Quantità di Mescola tutto</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Quantità di Tutti i primari</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Quantità di Tutti i supporti</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Quantità di Rivincita</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Quantità di Riempitivo</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Danni 50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Quantità di Danni 50%</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Car. SF lenta</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Quantità di Carica SF lenta</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Sgherri deb.</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Quantità di Sgherri deboli</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Quantità di Drena salute</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Quantità di No strumenti</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Quantità di Distanz. scudo</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Scudo lento</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Quantità di Scudo lento</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinate</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Giochi &amp;&amp; altro</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Sezione statistiche &quot;%1&quot;</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>Uno o più valori sono troppo alti!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>Uno o più valori non sono validi!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Statistiche - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>Il file è stato salvato, ma:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Non è stato possibile avviare un browser web per aprire %1</translation>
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
        <translation>stampa un documento JSON invece del testo (vedi &quot;JSON&quot; sotto)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>prova &quot;tarnwick-cli --help&quot;</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: Impossibile aprire il file: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>lo standard input è un terminale; indica un FILE o reindirizza un salvataggio</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>standard input: Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: Non è un file di salvataggio valido! Un salvataggio ha esattamente %2 byte.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: Impossibile leggere il file: il file è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: Impossibile salvare il file: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>standard output: Impossibile salvare il file: il file letto è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>standard output: Impossibile salvare il file: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: Impossibile leggere il file: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: più lungo di %2 byte</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standard output: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>di&apos; cosa fare: show, set o diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff vuole due file, A e B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff legge lo standard input per A o per B, non per entrambi</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>stampa i campi diversi tra A e B, con entrambi i valori; esce con 0 se non ne differisce nessuno, con 1 se qualcuno differisce</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>sblocca tutti i 71 slot dei lottatori, qualunque cosa contengano</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>blocca tutti i 71 slot dei lottatori, qualunque cosa contengano</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>imposta ogni flag dei traguardi</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>imposta ogni flag degli abiti Mii</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>&quot;%1&quot; non è una modifica: scrivi NOME=VALORE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>&quot;%1&quot; potrebbe essere &quot;%2&quot;; scrivi più del nome</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>nessun campo si chiama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: &quot;%2&quot; non è una lingua; indicane una tra %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: &quot;%2&quot; non è un numero intero da 0 a %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: &quot;%2&quot; non è né unlocked né locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: il suo flag vale %2, né bloccato né sbloccato; solo --unlock-fighters o --lock-fighters lo cambiano</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 è troppo alto; una statistica vale al massimo %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: &quot;%2&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 vale %3, più di %4; la sezione &quot;%1&quot; si salva solo se ogni suo valore è al massimo %4, quindi imposta anche questo</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>Uso: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>  o:  tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>Mostra, modifica e confronta un salvataggio di sistema del gioco, system_data.bin (esattamente %1 byte), con le stesse modifiche, gli stessi limiti e rifiuti della finestra di Tarnwick.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>stampa questo aiuto ed esce (anche dopo un comando)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>stampa la versione ed esce (anche dopo un comando)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>fine delle opzioni: ogni argomento successivo è un file o una modifica</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Modifiche:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>Una MODIFICA è NOME=VALORE (tra virgolette se il nome contiene spazi: &quot;Snack (S)=50&quot;), oppure una delle opzioni --unlock e --lock qui sopra. Le modifiche sono fatte nell&apos;ordine dato, prima quelle di --edits. I nomi si scrivono in inglese, come li mostra la finestra in inglese: le quantità con il titolo della loro finestra, i lottatori per nome, le statistiche come &quot;Sezione/Etichetta&quot;. Maiuscole, accenti e punteggiatura si possono omettere: &quot;Pokémon Trainer&quot; è anche pokemon-trainer, e &quot;Games &amp; More/Classic Mode Clears&quot; è anche games-more/classic-mode-clears. Come nella finestra, una statistica non si può salvare finché un&apos;altra della sua sezione vale più di %1, a meno che la stessa esecuzione non abbassi anche quella.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Campi:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>da 0 a %1, o un nome:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>da 0 a %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Lottatori, ciascuno unlocked o locked (un flag con un altro valore lo cambiano solo --unlock-fighters o --lock-fighters):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show e diff elencano anche Milestones e Mii Clothes: quanti dei loro flag sono impostati.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json stampa un oggetto: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; e &quot;stats&quot; (numeri per nome; statistiche per sezione, poi per etichetta), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} per nome), &quot;milestones&quot; e &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits accetta qualsiasi parte di un tale oggetto; un valore che nessuna modifica può produrre è accettato solo dove FILE lo contiene già. diff --json mette {&quot;a&quot;: ..., &quot;b&quot;: ...} dove show mette un valore, per ogni campo diverso. json.md descrive ogni chiave (docs/ nei sorgenti, /usr/share/doc/tarnwick/ una volta installato).</translation>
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
        <translation>Stato di uscita:
  0   successo; per diff, nessun campo differisce
  1   una modifica è stata rifiutata, o un file o lo standard output non si è
      potuto leggere o scrivere; per diff, alcuni campi differiscono
  2   uso errato; per diff, anche qualsiasi errore

File:
  FILE, A, B   salvataggi, letti per intero; &quot;-&quot; è lo standard input, che deve
               contenere esattamente un salvataggio (mai letto da un terminale)
  EDITS        un documento JSON di al massimo 1 MiB; &quot;-&quot; è lo standard input
  OUT          scritto per intero tramite un file temporaneo che lo sostituisce
               solo quando è completo; &quot;-&quot; è lo standard output. Con
               --in-place, FILE è sostituito allo stesso modo. Nient&apos;altro
               viene scritto.
I messaggi vanno sullo standard error, ognuno preceduto da &quot;tarnwick-cli: &quot;.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>serve una stringa o null, non %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>&quot;%1&quot; non è una lingua; indicane una tra %2</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>il valore %1 e il nome %2 non concordano</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (nessuna lingua) non si può impostare; il salvataggio contiene %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 non è una lingua; indica da 0 a %2, o il %3 che contiene il salvataggio</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chiave sconosciuta</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>potrebbe essere &quot;%1&quot;; scrivi più del nome</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>indica lo stesso campo di %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>serve uno tra &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>il flag %1 e lo stato &quot;%2&quot; non concordano</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>si possono impostare solo locked (0) e unlocked (1); il salvataggio contiene %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>ci sono %1 flag, non %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 non si può impostare; solo tutti i %2 flag, o il %3 che contiene il salvataggio</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>deve essere %1, l&apos;unico formato che esiste</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>serve un oggetto, non %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>chiave sconosciuta; note: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>serve un numero, non %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una stringa</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>scrive il salvataggio modificato in OUT (&quot;-&quot;: standard output, mai un terminale)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>riscrive il salvataggio modificato su FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>prima fa le modifiche di EDITS, un documento JSON nella forma che stampa show --json (&quot;-&quot;: standard input)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: non è un documento JSON: %2 al byte %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: un documento di modifiche è un oggetto JSON, come lo stampa show --json</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out vuole un file</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits vuole un file</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set vuole esattamente uno tra --out OUT e --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place vuole un FILE, non lo standard input</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>lo standard input può contenere il salvataggio o le modifiche, non entrambi</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>lo standard output è un terminale; un salvataggio non vi viene scritto (reindirizzalo o indica --out FILE)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set vuole un FILE</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set vuole almeno una modifica</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>fa le modifiche nell&apos;ordine dato, come le fa la finestra, e scrive il risultato in OUT, o su FILE con --in-place; se una modifica è rifiutata, non scrive nulla</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show vuole un FILE</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show accetta un solo FILE</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>stampa ogni campo di FILE che Tarnwick conosce, sotto delle intestazioni; con --json, come documento JSON</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: salvato, ma: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Qualsiasi altra opzione, con uno o due trattini, è un uso errato, come anche un&apos;opzione data due volte; un trattino singolo è seguito da una lettera, mai da più lettere.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>un nome di %1 caratteri non è una lingua; indicane una tra %2</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>oggetti e array sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>una chiave non può contenere un carattere di controllo</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>compare due volte in un oggetto</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>e %n altra modifica rifiutata</numerusform>
            <numerusform>e altre %n modifiche rifiutate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>e %n altro nome sconosciuto</numerusform>
            <numerusform>e altri %n nomi sconosciuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>e %n altra chiave sconosciuta</numerusform>
            <numerusform>e altre %n chiavi sconosciute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>e %n altra chiave che compare due volte o contiene un carattere di controllo</numerusform>
            <numerusform>e altre %n chiavi che compaiono due volte o contengono un carattere di controllo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l&apos;opzione &quot;%1&quot; vuole un valore</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>l&apos;opzione &quot;%1&quot; non accetta valori</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Segnala i bug a: %1
Sito di Tarnwick: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successive &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
Non c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>l&apos;opzione &quot;%1&quot; è data due volte</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Valore sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>È un collegamento che gira in tondo.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>È un collegamento che non porta a nessun file.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: un salvataggio scrive prima un file temporaneo con il nome del file più 7 byte, e questa cartella consente nomi di al massimo %2 byte, quindi il nome deve essere di %3 byte o meno.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Non è stato dato alcun nome di file.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>Il file salvato è %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Il file è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Un altro programma sta salvando questo file da %1 secondi; non è stato scritto nulla. Riprova quando ha finito.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: un salvataggio scrive il nuovo file nella cartella prima che prenda il posto del vecchio, e nella cartella &quot;%2&quot; non si può scrivere.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>Il file apparteneva a &quot;%1&quot;; solo root può restituirglielo, quindi ora appartiene a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>Non è stato possibile mantenere il suo gruppo &quot;%1&quot;; il gruppo &quot;%2&quot; che ha ora non riceve nessuno degli accessi che aveva &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Un altro programma sta salvando questo file da %1 secondi. Riprova quando avrà finito.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Un altro programma ha il file aperto e non lascia sostituirlo; non è stato scritto nulla. Chiudi lì il file, o attendi che quel programma abbia finito, e salva di nuovo.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: il file è di sola lettura, quindi non è stato scritto nulla. Per sovrascriverlo, togli &quot;Sola lettura&quot; nelle sue Proprietà.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: prova &quot;tarnwick --help&quot;
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>al massimo un FILE, non %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: standard output: %1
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
        <translation>Uso: tarnwick [OPZIONE]... [FILE]
Modifica il salvataggio di sistema del gioco, system_data.bin, in una finestra.

Con FILE, la finestra lo apre all&apos;avvio come File &gt; Apri: un file che non ha
esattamente %1 byte viene rifiutato con &quot;Non valido&quot;, e uno che non si può
leggere con &quot;Errore&quot;.

Opzioni:
  -h, --help     stampa questo aiuto ed esce
      --version  stampa la versione ed esce
      --         fine delle opzioni: l&apos;argomento successivo è FILE

Le opzioni del toolkit, come -style, -platform, -display e -name, le prende
prima Qt; qualsiasi altra opzione è un uso errato, come anche un&apos;opzione
data due volte.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Accensioni</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Tempo di funzionamento di Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Tempo di gioco (secondi)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Lotte in locale wireless</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Lotte a tempo</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Lotte a vite</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Lotte a resistenza</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Lotte con 5 o più persone</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Lotte con 8 persone</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Partecipanti in Vs.</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Lotte interrotte</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Danni totali</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Autodistruzioni</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Tempo di gioco in Smash (secondi)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Tempo di gioco complessivo in Smash (secondi)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Lotte Smash standard</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Lotte a squadre</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Lotte Smash personalizzate</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Lotte Morte improvvisa</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Lotte Smashdown</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Lotte di torneo</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Spiriti evocati</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Spiriti congedati</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Spiriti potenziati</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Spiriti Lv. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Vittorie in Avventura</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Avventure completate</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>Stili appresi al dojo</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Tempo di allenamento in palestra (secondi)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Tempo di esplorazione degli spiriti (secondi)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Lotte della bacheca vinte</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Modalità Classica completata</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Record del gioco bonus</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Record dei titoli di coda</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Lottatori Mii personalizzati</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Istantanee scattate</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Replay registrati</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Video creati</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Etichette Smash ottenute</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Tempo di gioco online</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Lotte rapide da solo</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Vittorie rapide da solo</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Massimo potere Smash globale</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Massimo potere Smash globale totale</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Lotte rapide in coop</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Vittorie rapide in coop</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Lotte rapide élite</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Vittorie rapide élite</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Lotte in arena</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinate</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spiriti</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Giochi &amp; altro</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
</TS>
