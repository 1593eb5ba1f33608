<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>%1 au maximum</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Marteaux</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>En-cas (P)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>En-cas (M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>En-cas (G)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>Tout mélanger</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Primaires</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>Auxiliaires</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>Dégâts 50 %</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Charge FS lente</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Sbires affaiblis</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Drain de vie</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>Sans objets</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Écart bouclier</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Bouclier lent</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantité :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Combattants</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Mode Aventure</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Emplacement 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Emplacement 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Emplacement 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>Aucune sauvegarde</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>Ouvrez d&apos;abord une &lt;b&gt;sauvegarde&lt;/b&gt; !</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Débloquer tous les combattants</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Verrouiller tous les combattants</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Menu des combattants</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>Débloquer ou verrouiller certains combattants</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> verrouillé !</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> débloqué !</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Tous les combattants&lt;/b&gt; débloqués !</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Tous les combattants&lt;/b&gt; verrouillés !</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>Ce n&apos;est pas une sauvegarde valide !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>Changer la langue actuelle</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Quantité d&apos;or</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>Quantité de PC</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Quantité de marteaux</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Quantité de tickets</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Débloque toutes les étapes</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Tenues Mii</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Débloque toutes les tenues Mii</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Noyaux</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Débloque tous les noyaux</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Esprits</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Débloque tous les esprits</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Tableau des esprits</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Débloque toutes les cases du tableau des esprits</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>Toutes les étapes &lt;b&gt;débloquées&lt;/b&gt; !</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>Toutes les tenues Mii &lt;b&gt;débloquées&lt;/b&gt; !</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick est gratuit.&lt;/b&gt; Si vous l&apos;avez payé, on vous a vendu quelque chose qui ne coûte rien : demandez à être remboursé.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick est fourni sans aucune garantie. Gardez une copie de votre sauvegarde d&apos;origine avant de l&apos;écraser. Tarnwick n&apos;a aucun lien avec les créateurs du jeu.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Créé par : &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;l&apos;équipe Tarnwick&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Remerciements : &lt;a href=&quot;%1&quot;&gt;tous les contributeurs de Tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Signaler un problème&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;MODE D&apos;EMPLOI&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Extrayez votre sauvegarde avec le gestionnaire de sauvegardes de votre choix&lt;/li&gt;&lt;li&gt;2. Ouvrez votre sauvegarde (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Modifiez ce que vous voulez&lt;/li&gt;&lt;li&gt;4. Enregistrez-la (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Remplacez votre sauvegarde par celle que vous venez de modifier&lt;/li&gt;&lt;li&gt;6. C&apos;est tout !&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Quantité d&apos;en-cas (P)</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Quantité d&apos;en-cas (M)</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Quantité d&apos;en-cas (G)</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Quantité de Tout mélanger</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Quantité de Primaires</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Quantité d&apos;Auxiliaires</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Quantité de Revanche</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Quantité de Remplissage</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Dégâts 50 %</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Quantité de Dégâts 50 %</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Charge FS lente</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Quantité de Charge FS lente</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Sbires affaib.</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Quantité de Sbires affaiblis</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Quantité de Drain de vie</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Quantité de Sans objets</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Quantité d&apos;Écart bouclier</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Bouclier lent</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Quantité de Bouclier lent</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Jeux &amp;&amp; plus</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Section de statistiques « %1 »</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>Une ou plusieurs valeurs sont trop élevées !</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>Une ou plusieurs valeurs sont invalides !</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Statistiques - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>Le fichier a été enregistré, mais :</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1</translation>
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
        <translation>afficher un document JSON au lieu de texte (voir « JSON » plus bas)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>essayez « tarnwick-cli --help »</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1 : impossible d&apos;ouvrir le fichier : %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>l&apos;entrée standard est un terminal ; donnez un FICHIER ou redirigez-y une sauvegarde</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>entrée standard : impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1 : ce n&apos;est pas une sauvegarde valide ! Une sauvegarde fait exactement %2 octets.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1 : impossible de lire le fichier : le fichier a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1 : impossible d&apos;enregistrer le fichier : %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>sortie standard : impossible d&apos;enregistrer le fichier : le fichier lu a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>sortie standard : impossible d&apos;enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1 : impossible de lire le fichier : %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1 : plus de %2 octets</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard : %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>dites quoi faire : show, set ou diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff prend deux fichiers, A et B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff lit l&apos;entrée standard pour A ou pour B, pas les deux</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>afficher les champs qui diffèrent entre A et B, avec les deux valeurs ; code 0 si aucun ne diffère, 1 sinon</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>débloquer les 71 emplacements de combattants, quel que soit leur contenu</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>verrouiller les 71 emplacements de combattants, quel que soit leur contenu</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>activer chaque indicateur d&apos;étape</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>activer chaque indicateur de tenue Mii</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>« %1 » n&apos;est pas une modification : écrivez NOM=VALEUR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>« %1 » pourrait être « %2 » ; donnez davantage du nom</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>aucun champ ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1 : « %2 » n&apos;est pas une langue ; donnez-en une parmi %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier de 0 à %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1 : « %2 » n&apos;est ni unlocked ni locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1 : son indicateur vaut %2, ni verrouillé ni débloqué ; seuls --unlock-fighters ou --lock-fighters le changent</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1 : %2 est trop élevé ; une statistique vaut au plus %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 vaut %3, plus que %4 ; la section « %1 » n&apos;est enregistrée que si chacune de ses valeurs vaut au plus %4, modifiez-la donc aussi</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>Utilisation : tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>  ou : tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>Afficher, modifier et comparer une sauvegarde système du jeu, system_data.bin (exactement %1 octets), avec les mêmes modifications, limites et refus que la fenêtre de Tarnwick.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>afficher cette aide et quitter (aussi après une commande)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>afficher la version et quitter (aussi après une commande)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>fin des options : chaque argument suivant est un fichier ou une modification</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Modifications :</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>Une MODIFICATION s&apos;écrit NOM=VALEUR (entre guillemets si le nom contient des espaces : &quot;Snack (S)=50&quot;), ou est l&apos;une des options --unlock et --lock ci-dessus. Les modifications sont faites dans l&apos;ordre donné, celles de --edits d&apos;abord. Les noms s&apos;écrivent en anglais, comme la fenêtre les montre en anglais : les quantités par le titre de leur dialogue, les combattants par leur nom, les statistiques sous la forme &quot;Section/Libellé&quot;. La casse, les accents et la ponctuation peuvent être omis : &quot;Pokémon Trainer&quot; s&apos;écrit aussi pokemon-trainer, et &quot;Games &amp; More/Classic Mode Clears&quot; aussi games-more/classic-mode-clears. Comme dans la fenêtre, une statistique ne peut pas être enregistrée tant qu&apos;une autre de sa section dépasse %1, sauf si la même exécution la baisse aussi.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Champs :</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 à %1, ou un nom :</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Combattants, chacun unlocked ou locked (un indicateur d&apos;une autre valeur n&apos;est changé que par --unlock-fighters ou --lock-fighters) :</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show et diff indiquent aussi Milestones et Mii Clothes : combien de leurs indicateurs sont activés.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON :</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json affiche un objet : &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; et &quot;stats&quot; (nombres par nom ; statistiques par section, puis libellé), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} par nom), &quot;milestones&quot; et &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits accepte toute partie d&apos;un tel objet ; une valeur qu&apos;aucune modification ne peut produire n&apos;est acceptée que là où FILE la contient déjà. diff --json met {&quot;a&quot;: ..., &quot;b&quot;: ...} là où show met une valeur, pour chaque champ qui diffère. json.md décrit chaque clé (docs/ dans les sources, /usr/share/doc/tarnwick/ une fois installé).</translation>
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
        <translation>Code de sortie :
  0   succès ; pour diff, aucun champ ne diffère
  1   une modification a été refusée, ou un fichier ou la sortie standard
      n&apos;a pu être lu ou écrit ; pour diff, des champs diffèrent
  2   mauvaise utilisation ; pour diff, aussi toute erreur

Fichiers :
  FILE, A, B   sauvegardes, lues en entier ; &quot;-&quot; est l&apos;entrée standard, qui
               doit contenir exactement une sauvegarde (jamais lue d&apos;un
               terminal)
  EDITS        un document JSON d&apos;au plus 1 Mio ; &quot;-&quot; est l&apos;entrée standard
  OUT          écrit en entier via un fichier temporaire qui ne le remplace
               qu&apos;une fois complet ; &quot;-&quot; est la sortie standard. Avec
               --in-place, FILE est remplacé de la même façon. Rien d&apos;autre
               n&apos;est écrit.
Les messages vont sur la sortie d&apos;erreur, chacun précédé de &quot;tarnwick-cli: &quot;.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>attend une chaîne ou null, pas %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>« %1 » n&apos;est pas une langue ; donnez-en une parmi %2</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>la valeur %1 et le nom %2 ne concordent pas</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (aucune langue) ne peut pas être défini ; la sauvegarde contient %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 n&apos;est pas une langue ; donnez 0 à %2, ou le %3 que contient la sauvegarde</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>pourrait être « %1 » ; donnez davantage du nom</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>désigne le même champ que %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>attend l&apos;une de « %1 »</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>l&apos;indicateur %1 et l&apos;état « %2 » ne concordent pas</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>seuls locked (0) et unlocked (1) peuvent être définis ; la sauvegarde contient %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>il y a %1 indicateurs, pas %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 ne peut pas être défini ; seulement les %2 indicateurs, ou le %3 que contient la sauvegarde</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>doit valoir %1, le seul format qui existe</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>attend un objet, pas %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>clé inconnue ; connues : %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>attend un nombre, pas %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>écrire la sauvegarde modifiée dans OUT (&quot;-&quot; : sortie standard, jamais un terminal)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>réécrire la sauvegarde modifiée sur FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>faire d&apos;abord les modifications de EDITS, un document JSON de la forme qu&apos;affiche show --json (&quot;-&quot; : entrée standard)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1 : pas un document JSON : %2 à l&apos;octet %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1 : un document de modifications est un objet JSON, comme l&apos;affiche show --json</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out attend un fichier</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits attend un fichier</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set attend exactement une option parmi --out OUT et --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place attend un FICHIER, pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>l&apos;entrée standard peut contenir la sauvegarde ou les modifications, pas les deux</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>la sortie standard est un terminal ; une sauvegarde n&apos;y est pas écrite (redirigez-la, ou donnez --out FICHIER)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set attend un FICHIER</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set attend au moins une modification</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>faire les modifications dans l&apos;ordre donné, comme la fenêtre les fait, et écrire le résultat dans OUT, ou sur FILE avec --in-place ; si une modification est refusée, rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show attend un FICHIER</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show prend un seul FICHIER</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>afficher chaque champ que Tarnwick connaît dans FILE, sous des titres ; avec --json, sous forme de document JSON</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1 : enregistré, mais : %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Toute autre option, avec un tiret ou deux, est une mauvaise utilisation, de même qu&apos;une option donnée deux fois ; un tiret seul est suivi d&apos;une lettre, jamais de plusieurs.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>un nom de %1 caractères n&apos;est pas une langue ; donnez-en une parmi %2</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>les objets et tableaux sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>une clé ne peut pas contenir de caractère de contrôle</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>apparaît deux fois dans un objet</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>et %n autre modification refusée</numerusform>
            <numerusform>et %n autres modifications refusées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>et %n autre nom inconnu</numerusform>
            <numerusform>et %n autres noms inconnus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>et %n autre clé inconnue</numerusform>
            <numerusform>et %n autres clés inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>et %n autre clé qui apparaît deux fois ou contient un caractère de contrôle</numerusform>
            <numerusform>et %n autres clés qui apparaissent deux fois ou contiennent un caractère de contrôle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l&apos;option « %1 » attend une valeur</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>l&apos;option « %1 » ne prend pas de valeur</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Signalez les bogues à : %1
Page d&apos;accueil de Tarnwick : &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>l&apos;option « %1 » est donnée deux fois</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Débloqué</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Valeur inconnue %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>C&apos;est un lien qui tourne en boucle.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>C&apos;est un lien qui ne mène à aucun fichier.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1 : un enregistrement écrit d&apos;abord un fichier temporaire nommé d&apos;après le fichier avec 7 octets de plus, et ce dossier accepte des noms d&apos;au plus %2 octets ; le nom doit donc faire %3 octets ou moins.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>Le fichier enregistré est %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Le fichier a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Un autre programme enregistre ce fichier depuis %1 secondes ; rien n&apos;a été écrit. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1 : un enregistrement écrit son nouveau fichier dans le dossier avant qu&apos;il ne prenne la place de l&apos;ancien, et le dossier « %2 » n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>Le fichier appartenait à « %1 » ; seul root peut le lui rendre, il appartient donc maintenant à « %2 ».</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>Son groupe « %1 » n&apos;a pas pu être conservé ; le groupe « %2 » qu&apos;il a maintenant n&apos;a aucun des accès qu&apos;avait « %1 ».</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Un autre programme enregistre ce fichier depuis %1 secondes. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Un autre programme a ouvert le fichier et ne le laisse pas remplacer ; rien n&apos;a été écrit. Fermez le fichier dans ce programme, ou attendez qu&apos;il ait fini, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1 : le fichier est en lecture seule, donc rien n&apos;a été écrit. Pour l&apos;écraser, décochez « Lecture seule » dans ses Propriétés.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick : %1
tarnwick : essayez « tarnwick --help »
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>un FICHIER au plus, pas %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick : sortie standard : %1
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
        <translation>Utilisation : tarnwick [OPTION]... [FICHIER]
Modifier la sauvegarde système du jeu, system_data.bin, dans une fenêtre.

Avec FICHIER, la fenêtre l&apos;ouvre au démarrage comme Fichier &gt; Ouvrir : un
fichier qui ne fait pas exactement %1 octets est refusé avec
« Non valide », et un fichier illisible avec « Erreur ».

Options :
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
      --         fin des options : l&apos;argument suivant est FICHIER

Les options propres à la boîte à outils, comme -style, -platform, -display et
-name, sont prises d&apos;abord par Qt ; toute autre option est une erreur, tout
comme une option donnée deux fois.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Nombre de mises en marche</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Durée de fonctionnement de Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Temps de jeu (secondes)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Combats en local sans fil</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Combats en temps limité</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Combats avec vies</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Combats d&apos;endurance</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Combats à 5 joueurs ou plus</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Combats à 8 joueurs</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Participants en mode Vs.</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Combats écourtés</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Dégâts totaux</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>K.-O.</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Autodestructions</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Temps de jeu en Smash (secondes)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Temps de jeu cumulé en Smash (secondes)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Combats Smash standard</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Combats Smash en escouade</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Combats Smash personnalisés</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Combats Mort subite ultime</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Combats Smashdown</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Combats de tournoi</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Esprits invoqués</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Esprits libérés</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Esprits renforcés</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Esprits Nv. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Victoires en Aventure</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Aventures terminées</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>Styles maîtrisés au dojo</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Temps d&apos;entraînement au gymnase (secondes)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Temps d&apos;exploration des esprits (secondes)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Combats du tableau des esprits gagnés</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Mode Classique terminé</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Meilleur score au jeu bonus</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Meilleur score du générique</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Combattants Mii personnalisés</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Photos prises</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Ralentis enregistrés</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Vidéos créées</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Étiquettes Smash obtenues</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Temps de jeu en ligne</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Combats rapides en solo</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Victoires rapides en solo</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Puissance Smash mondiale maximale</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Puissance Smash mondiale totale maximale</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Combats rapides en coop</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Victoires rapides en coop</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Combats rapides d&apos;élite</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Victoires rapides d&apos;élite</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Combats en arène</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Esprits</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Jeux &amp; plus</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
</context>
</TS>
