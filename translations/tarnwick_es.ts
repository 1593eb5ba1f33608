<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>Como máximo %1</translation>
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
        <translation>PH</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Martillos</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tiques</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>Tentempié (P)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>Tentempié (M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>Tentempié (G)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>Barajar todo</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Primarios</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>De apoyo</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revancha</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>Daño al 50 %</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Carga de SF lenta</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Esbirros débiles</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Drenaje de vida</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>Sin objetos</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Sep. escudo</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Escudo lento</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Cómo se usa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Luchadores</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Modo Aventura</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Ranura 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Ranura 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Ranura 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>Ningún archivo de guardado</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>¡Abre primero un &lt;b&gt;archivo de guardado&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Desbloquear todos los luchadores</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Bloquear todos los luchadores</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Menú de luchadores</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>(Des)bloquear luchadores concretos</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> ¡bloqueado!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> ¡desbloqueado!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>¡&lt;b&gt;Desbloqueados&lt;/b&gt; todos los luchadores!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>¡&lt;b&gt;Bloqueados&lt;/b&gt; todos los luchadores!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Archivos binarios (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>¡No es un archivo de guardado válido!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>¡No se pudo abrir el archivo!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>Cambiar el idioma actual</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Cantidad de oro</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>Cantidad de PH</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Cantidad de martillos</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Cantidad de tiques</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Desbloquea todos los logros</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Ropa de Mii</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Desbloquea toda la ropa de Mii</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Desbloquea todos los núcleos</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Espíritus</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Desbloquea todos los espíritus</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Desbloquea todas las casillas del tablero de espíritus</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>¡&lt;b&gt;Desbloqueados&lt;/b&gt; todos los logros!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>¡&lt;b&gt;Desbloqueada&lt;/b&gt; toda la ropa de Mii!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick es gratis.&lt;/b&gt; Si pagaste por él, te vendieron algo que no cuesta nada: pide que te devuelvan el dinero.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick no tiene ninguna garantía. Guarda una copia de tu partida original antes de sobrescribirla. Tarnwick no tiene relación con los creadores del juego.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Creado por: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;el equipo de Tarnwick&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Agradecimientos: &lt;a href=&quot;%1&quot;&gt;a todos los que contribuyen a Tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Informar de un problema&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;CÓMO SE USA&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Extrae tu partida con tu gestor de partidas preferido&lt;/li&gt;&lt;li&gt;2. Abre tu partida (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Cambia lo que quieras&lt;/li&gt;&lt;li&gt;4. Guárdala (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Sobrescribe tu partida con la que acabas de editar&lt;/li&gt;&lt;li&gt;6. ¡Listo!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Cantidad de tentempié (P)</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Cantidad de tentempié (M)</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Cantidad de tentempié (G)</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Cantidad de Barajar todo</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Cantidad de Primarios</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Cantidad de De apoyo</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Cantidad de Revancha</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Cantidad de Relleno</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Daño 50 %</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Cantidad de Daño 50 %</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Carga SF lenta</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Cantidad de Carga de SF lenta</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Esb. débiles</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Cantidad de Esb. débiles</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Cantidad de Drenaje de vida</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Cantidad de Sin objetos</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Cantidad de Sep. escudo</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Escudo lento</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Cantidad de Escudo lento</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinadas</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Juegos &amp;&amp; más</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Baúl</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Sección de estadísticas «%1»</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>¡Uno o más valores son demasiado altos!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>¡Uno o más valores no son válidos!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Estadísticas - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>El archivo se guardó, pero:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>No se pudo iniciar ningún navegador web para abrir %1</translation>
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
        <translation>escribir un documento JSON en lugar de texto (ver «JSON» más abajo)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>prueba «tarnwick-cli --help»</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: No se pudo abrir el archivo: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>la entrada estándar es un terminal; indica un ARCHIVO o redirige una partida a ella</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>entrada estándar: No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: ¡No es un archivo de guardado válido! Una partida tiene exactamente %2 bytes.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: No se pudo leer el archivo: El archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: No se pudo guardar el archivo: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>salida estándar: No se pudo guardar el archivo: El archivo del que se leyó cambió mientras se leía.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>salida estándar: No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: No se pudo leer el archivo: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: más de %2 bytes</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>di qué hacer: show, set o diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff toma dos archivos, A y B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff lee la entrada estándar para A o para B, no para ambos</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>escribir los campos que difieren entre A y B, con ambos valores; sale con 0 si no difiere ninguno y con 1 si difieren algunos</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>desbloquear las 71 ranuras de luchador, tengan lo que tengan</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>bloquear las 71 ranuras de luchador, tengan lo que tengan</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>activar cada indicador de logro</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>activar cada indicador de ropa de Mii</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>«%1» no es un cambio: escribe NOMBRE=VALOR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>«%1» podría ser «%2»; da más del nombre</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>ningún campo se llama «%1»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: «%2» no es un idioma; indica uno de %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: «%2» no es un número entero de 0 a %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: «%2» no es ni unlocked ni locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: su indicador vale %2, ni bloqueado ni desbloqueado; solo --unlock-fighters o --lock-fighters lo cambian</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 es demasiado alto; una estadística vale como mucho %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: «%2» no es un número entero</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 vale %3, más de %4; la sección «%1» solo se guarda cuando todos sus valores son como mucho %4, así que cámbialo también</translation>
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
        <translation>Muestra, cambia y compara una partida del sistema del juego, system_data.bin (exactamente %1 bytes), con los mismos cambios, límites y rechazos que la ventana de Tarnwick.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>mostrar esta ayuda y salir (también tras una orden)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>mostrar la versión y salir (también tras una orden)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>fin de las opciones: cada argumento posterior es un archivo o un cambio</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Cambios:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>Un CAMBIO es NOMBRE=VALOR (entre comillas si el nombre tiene espacios: &quot;Snack (S)=50&quot;), o una de las opciones --unlock y --lock de arriba. Los cambios se hacen en el orden dado, primero los de --edits. Los nombres se escriben en inglés, como los muestra la ventana en inglés: las cantidades por el título de su diálogo, los luchadores por su nombre, las estadísticas como &quot;Sección/Etiqueta&quot;. Se pueden omitir mayúsculas, acentos y puntuación: &quot;Pokémon Trainer&quot; es también pokemon-trainer, y &quot;Games &amp; More/Classic Mode Clears&quot; es también games-more/classic-mode-clears. Como en la ventana, una estadística no se puede guardar mientras otra de su sección valga más de %1, salvo que la misma ejecución también la baje.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Campos:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 a %1, o un nombre:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 a %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Luchadores, cada uno unlocked o locked (un indicador con otro valor solo lo cambian --unlock-fighters o --lock-fighters):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show y diff también listan Milestones y Mii Clothes: cuántos de sus indicadores están activos.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json escribe un objeto: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; y &quot;stats&quot; (números por nombre; las estadísticas por sección y luego por etiqueta), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} por nombre), &quot;milestones&quot; y &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits acepta cualquier parte de tal objeto; un valor que ningún cambio puede producir solo se acepta donde FILE ya lo tiene. diff --json pone {&quot;a&quot;: ..., &quot;b&quot;: ...} donde show pone un valor, para cada campo que difiere. json.md describe cada clave (docs/ en las fuentes, /usr/share/doc/tarnwick/ una vez instalado).</translation>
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
        <translation>Estado de salida:
  0   éxito; para diff, ningún campo difiere
  1   se rechazó un cambio, o no se pudo leer o escribir un archivo o la salida
      estándar; para diff, algunos campos difieren
  2   uso incorrecto; para diff, también cualquier error

Archivos:
  FILE, A, B   partidas, leídas enteras; &quot;-&quot; es la entrada estándar, que debe
               tener exactamente una partida (y no se lee de un terminal)
  EDITS        un documento JSON de 1 MiB como mucho; &quot;-&quot; es la entrada
               estándar
  OUT          escrito entero mediante un archivo temporal que lo sustituye
               solo cuando está completo; &quot;-&quot; es la salida estándar. Con
               --in-place, FILE se sustituye igual. No se escribe nada más.
Los mensajes van a la salida de errores, cada uno tras &quot;tarnwick-cli: &quot;.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>necesita una cadena o null, no %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>«%1» no es un idioma; indica uno de %2</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>el valor %1 y el nombre %2 no coinciden</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (ningún idioma) no se puede poner; la partida tiene %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 no es un idioma; indica de 0 a %2, o el %3 que tiene la partida</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>podría ser «%1»; da más del nombre</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>nombra el mismo campo que %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>necesita uno de «%1»</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>el indicador %1 y el estado «%2» no coinciden</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>solo se pueden poner locked (0) y unlocked (1); la partida tiene %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>hay %1 indicadores, no %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 no se puede poner; solo los %2 indicadores, o el %3 que tiene la partida</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>debe ser %1, el único formato que hay</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>necesita un objeto, no %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>clave desconocida; conocidas: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>necesita un número, no %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>escribir la partida cambiada en OUT (&quot;-&quot;: salida estándar, nunca un terminal)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>escribir la partida cambiada sobre FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>hacer primero los cambios de EDITS, un documento JSON con la forma que escribe show --json (&quot;-&quot;: entrada estándar)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: no es un documento JSON: %2 en el byte %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: un documento de cambios es un objeto JSON, como lo escribe show --json</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out necesita un archivo</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits necesita un archivo</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set necesita exactamente una de --out OUT y --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place necesita un ARCHIVO, no la entrada estándar</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>la entrada estándar puede tener la partida o los cambios, no ambos</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>la salida estándar es un terminal; no se escribe una partida en él (redirígela o indica --out ARCHIVO)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set necesita al menos un cambio</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>hacer los cambios en el orden dado, como los hace la ventana, y escribir el resultado en OUT, o sobre FILE con --in-place; si se rechaza algún cambio, no se escribe nada</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show toma un solo ARCHIVO</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>escribir cada campo que Tarnwick conoce en FILE, bajo encabezados; con --json, como documento JSON</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: guardado, pero: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Cualquier otra opción, con uno o dos guiones, es un uso incorrecto, y también lo es una opción dada dos veces; a un guion solo le sigue una letra, nunca varias.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>un nombre de %1 caracteres no es un idioma; indica uno de %2</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>los objetos y las matrices están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>una clave no puede tener un carácter de control</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>aparece dos veces en un objeto</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>y %n cambio rechazado más</numerusform>
            <numerusform>y %n cambios rechazados más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>y %n nombre desconocido más</numerusform>
            <numerusform>y %n nombres desconocidos más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>y %n clave desconocida más</numerusform>
            <numerusform>y %n claves desconocidas más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>y %n clave más que aparece dos veces o tiene un carácter de control</numerusform>
            <numerusform>y %n claves más que aparecen dos veces o tienen un carácter de control</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>la opción «%1» no toma ningún valor</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Informa de errores en: %1
Página de Tarnwick: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes cambiarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida que lo permita la ley.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>la opción «%1» se ha dado dos veces</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Valor desconocido %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>Es un enlace que forma un bucle.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>Es un enlace que no lleva a ningún archivo.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: al guardar se escribe primero un temporal con el nombre del archivo y 7 bytes más, y esta carpeta admite nombres de %2 bytes como mucho, así que el nombre debe tener %3 bytes o menos.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se dio ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>El archivo guardado es %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Otro programa lleva %1 segundos guardando este archivo; no se escribió nada. Inténtalo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: al guardar se escribe el archivo nuevo en la carpeta antes de que ocupe el lugar del antiguo, y en la carpeta «%2» no se puede escribir.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>El archivo pertenecía a «%1»; solo root puede devolvérselo, así que ahora pertenece a «%2».</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>No se pudo conservar su grupo «%1»; el grupo «%2» que tiene ahora no recibe ninguno de los accesos que tenía «%1».</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Otro programa lleva %1 segundos guardando este archivo. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Otro programa tiene el archivo abierto y no deja reemplazarlo; no se escribió nada. Cierra el archivo allí, o espera a que ese programa termine, y vuelve a guardar.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: el archivo es de solo lectura, así que no se escribió nada. Para guardar encima, desmarca «Solo lectura» en sus Propiedades.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: prueba «tarnwick --help»
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>como mucho un ARCHIVO, no %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: salida estándar: %1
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
        <translation>Uso: tarnwick [OPCIÓN]... [ARCHIVO]
Edita la partida del sistema del juego, system_data.bin, en una ventana.

Con ARCHIVO, la ventana lo abre al inicio como Archivo &gt; Abrir: un archivo que
no tiene exactamente %1 bytes se rechaza con «No válido», y uno que no se
puede leer, con «Error».

Opciones:
  -h, --help     mostrar esta ayuda y salir
      --version  mostrar la versión y salir
      --         fin de las opciones: el siguiente argumento es ARCHIVO

Las opciones propias del toolkit, como -style, -platform, -display y -name, las
toma Qt primero; cualquier otra opción es un uso incorrecto, y también lo es
una opción dada dos veces.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Veces encendida</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Tiempo de uso de Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Tiempo de juego (segundos)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Combates inalámbricos locales</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Combates por tiempo</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Combates por vidas</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Combates de resistencia</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Combates de 5 o más jugadores</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Combates de 8 jugadores</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Participantes en Vs.</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Combates interrumpidos</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Daño total</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Autodestrucciones</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Tiempo de juego en Smash (segundos)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Tiempo total de Smash (segundos)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Combates Smash estándar</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Combates de Smash por equipos</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Combates Smash personalizados</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Combates de muerte súbita</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Combates Smashdown</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Combates de torneo</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Espíritus invocados</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Espíritus liberados</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Espíritus potenciados</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Espíritus de Nv. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Victorias en Aventura</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Aventuras completadas</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>Estilos dominados en el dojo</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Tiempo de entrenamiento en el gimnasio (segundos)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Tiempo de exploración de espíritus (segundos)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Combates del tablero ganados</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Modo Clásico superado</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Récord del juego extra</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Récord de los créditos</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Luchadores Mii personalizados</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Fotos tomadas</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Repeticiones grabadas</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Vídeos creados</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Etiquetas Smash obtenidas</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Tiempo de juego en línea</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Combates rápidos solo</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Victorias rápidas solo</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Mayor poder Smash global</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Mayor poder Smash global total</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Combates rápidos cooperativos</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Victorias rápidas cooperativas</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Combates rápidos de élite</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Victorias rápidas de élite</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Combates en arena</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinadas</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Espíritus</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Juegos &amp; más</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Baúl</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
</context>
</TS>
