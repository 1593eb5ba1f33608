<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>Не больше %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>Молоты</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Билеты</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>Закуска (S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>Закуска (M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>Закуска (L)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>Все основные</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>Помощники</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Заполнитель</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Реванш</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>Урон 50%</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>Медл. заряд FS</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>Слабые приспешники</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>Похищ. здор.</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>Без предметов</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>Зазор щита</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>Вялый щит</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>&amp;Как пользоваться</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Предметы</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Бойцы</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>Режим приключения</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Слот 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Слот 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Слот 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>Нет файла сохранения</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>Сначала откройте &lt;b&gt;файл сохранения&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>Открыть всех бойцов</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>Закрыть всех бойцов</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>Меню бойцов</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>Открыть или закрыть отдельных бойцов</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation>: закрыт!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation>: открыт!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Открыты&lt;/b&gt; все бойцы!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;Закрыты&lt;/b&gt; все бойцы!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Двоичные файлы (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>Это не файл сохранения!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>Не удалось сохранить файл!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>Сменить текущий язык</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>Количество золота</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>Количество SP</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>Количество молотов</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>Количество билетов</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>Открывает все достижения</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Одежда Mii</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Открывает всю одежду Mii</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>Открывает все ядра</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Духи</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>Открывает всех духов</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>Доска духов</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>Открывает все ячейки доски духов</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>&lt;b&gt;Открыты&lt;/b&gt; все достижения!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>&lt;b&gt;Открыта&lt;/b&gt; вся одежда Mii!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick бесплатен.&lt;/b&gt; Если вы за него заплатили, вам продали то, что ничего не стоит: потребуйте деньги назад.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick не даёт никаких гарантий. Сохраните копию исходного сохранения, прежде чем его перезаписать. Tarnwick не связан с создателями игры.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>Автор: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;команда Tarnwick&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;Особая благодарность: &lt;a href=&quot;%1&quot;&gt;всем участникам Tarnwick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Сообщить о проблеме&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;КАК ПОЛЬЗОВАТЬСЯ&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. Извлеките сохранение любимым менеджером сохранений&lt;/li&gt;&lt;li&gt;2. Откройте сохранение (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Измените что хотите&lt;/li&gt;&lt;li&gt;4. Сохраните его (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Замените своё сохранение только что изменённым&lt;/li&gt;&lt;li&gt;6. Готово!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>Как пользоваться</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>Количество: Закуска (S)</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>Количество: Закуска (M)</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>Количество: Закуска (L)</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>Количество: Перемешать</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>Количество: Все основные</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>Количество: Помощники</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>Количество: Реванш</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>Количество: Заполнитель</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>Урон 50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>Количество: Урон 50%</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>Медл. FS</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>Количество: Медл. заряд FS</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>Слаб. присп.</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>Количество: Слабые приспешники</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>Количество: Похищ. здор.</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>Количество: Без предметов</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>Количество: Зазор щита</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>Вялый щит</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>Количество: Вялый щит</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>Игры &amp;&amp; др.</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>Раздел статистики «%1»</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>Одно или несколько значений слишком велики!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>Одно или несколько значений недопустимы!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>Статистика - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>Файл сохранён, но:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть %1</translation>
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
        <translation>вывести документ JSON вместо текста (см. «JSON» ниже)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>попробуйте «tarnwick-cli --help»</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: Не удалось открыть файл: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>стандартный ввод — терминал; укажите ФАЙЛ или перенаправьте в него сохранение</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>стандартный ввод: Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: Это не файл сохранения! Сохранение занимает ровно %2 байт.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: Не удалось прочитать файл: файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: Не удалось сохранить файл: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>стандартный вывод: Не удалось сохранить файл: исходный файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>стандартный вывод: Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: Не удалось прочитать файл: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: больше %2 байт</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>стандартный вывод: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>укажите, что делать: show, set или diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff принимает два файла, A и B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff читает стандартный ввод для A или для B, но не для обоих</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>вывести поля, которые различаются в A и B, с обоими значениями; код 0, если различий нет, и 1, если есть</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>открыть все 71 слот бойцов, что бы в них ни было</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>закрыть все 71 слот бойцов, что бы в них ни было</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>установить все флаги достижений</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>установить все флаги одежды Mii</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>«%1» — не правка: пишите ИМЯ=ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>«%1» может означать «%2»; укажите имя подробнее</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>нет поля с именем «%1»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: «%2» — не язык; укажите один из: %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: «%2» — не целое число от 0 до %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: «%2» — ни unlocked, ни locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: флаг содержит %2 — ни закрыт, ни открыт; изменить его могут только --unlock-fighters и --lock-fighters</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 — слишком много; статистика вмещает не более %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: «%2» — не целое число</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 содержит %3, больше %4; раздел «%1» сохраняется, только если каждое значение в нём не больше %4, поэтому измените и его</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>Использование: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>  или: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>Показывает, изменяет и сравнивает системное сохранение игры, system_data.bin (ровно %1 байт), с теми же правками, пределами и отказами, что и окно Tarnwick.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>показать эту справку и выйти (также после команды)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>показать версию и выйти (также после команды)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>конец параметров: каждый следующий аргумент — файл или правка</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>Правки:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>ПРАВКА — это ИМЯ=ЗНАЧЕНИЕ (в кавычках, если в имени есть пробелы: &quot;Snack (S)=50&quot;) или один из параметров --unlock и --lock выше. Правки выполняются в заданном порядке, сначала из --edits. Имена пишутся по-английски, как их показывает окно на английском: количества — по заголовкам их диалогов, бойцы — по имени, статистика — как &quot;Раздел/Название&quot;. Регистр, диакритику и знаки препинания можно опускать: &quot;Pokémon Trainer&quot; — это и pokemon-trainer, а &quot;Games &amp; More/Classic Mode Clears&quot; — и games-more/classic-mode-clears. Как и в окне, статистику нельзя сохранить, пока другая в её разделе больше %1, если тот же запуск не уменьшает и её.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>от 0 до %1 или название:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>от 0 до %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>Бойцы, каждый unlocked или locked (флаг с другим значением меняют только --unlock-fighters или --lock-fighters):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show и diff также выводят Milestones и Mii Clothes: сколько их флагов установлено.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json выводит один объект: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; и &quot;stats&quot; (числа по имени; статистика по разделу, затем по названию), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} по имени), &quot;milestones&quot; и &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits принимает любую часть такого объекта; значение, которое не может дать ни одна правка, принимается, только если FILE уже его содержит. diff --json ставит {&quot;a&quot;: ..., &quot;b&quot;: ...} там, где show ставит значение, для каждого различающегося поля. json.md описывает каждый ключ (docs/ в исходниках, /usr/share/doc/tarnwick/ после установки).</translation>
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
        <translation>Код выхода:
  0   успех; для diff — ни одно поле не различается
  1   правка отклонена, или файл или стандартный вывод не удалось прочитать
      или записать; для diff — некоторые поля различаются
  2   неверное использование; для diff — также любая ошибка

Файлы:
  FILE, A, B   сохранения, читаются целиком; &quot;-&quot; — стандартный ввод, который
               должен содержать ровно одно сохранение (не читается с терминала)
  EDITS        документ JSON не больше 1 МиБ; &quot;-&quot; — стандартный ввод
  OUT          пишется целиком через временный файл, который заменяет его,
               только когда готов; &quot;-&quot; — стандартный вывод. С --in-place
               FILE заменяется так же. Больше ничего не пишется.
Сообщения идут в поток ошибок, каждое начинается с &quot;tarnwick-cli: &quot;.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>нужна строка или null, а не %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>«%1» — не язык; укажите один из: %2</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>значение %1 и название %2 не совпадают</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (нет языка) установить нельзя; в сохранении %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 — не язык; укажите от 0 до %2 или %3, как в сохранении</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>неизвестный ключ</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>может означать «%1»; укажите имя подробнее</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>указывает на то же поле, что и %1</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>нужно одно из: «%1»</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>флаг %1 и состояние «%2» не совпадают</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>установить можно только locked (0) и unlocked (1); в сохранении %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>флагов %1, а не %2</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 установить нельзя; можно только все %2 флагов или %3, как в сохранении</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>должно быть %1 — другого формата нет</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>нужен объект, а не %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>неизвестный ключ; известные: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>нужно число, а не %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>записать изменённое сохранение в OUT (&quot;-&quot;: стандартный вывод, но не терминал)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>записать изменённое сохранение поверх FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>сначала выполнить правки из EDITS — документа JSON в том виде, в каком его выводит show --json (&quot;-&quot;: стандартный ввод)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: не документ JSON: %2 в байте %3</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: документ правок — это объект JSON, как его выводит show --json</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out нужен файл</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits нужен файл</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set нужен ровно один из параметров --out OUT и --in-place</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place нужен ФАЙЛ, а не стандартный ввод</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>стандартный ввод может содержать сохранение или правки, но не то и другое</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>стандартный вывод — терминал; сохранение в него не пишется (перенаправьте его или укажите --out ФАЙЛ)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set нужен ФАЙЛ</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set нужна хотя бы одна правка</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>выполнить правки в заданном порядке, как их выполняет окно, и записать результат в OUT или обратно в FILE с --in-place; если хоть одна правка отклонена, ничего не пишется</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show нужен ФАЙЛ</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show принимает один ФАЙЛ</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>вывести каждое известное Tarnwick поле из FILE под заголовками; с --json — как документ JSON</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: сохранено, но: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>Любой другой параметр, с одним или двумя дефисами, — неверное использование, как и параметр, указанный дважды; после одного дефиса идёт одна буква, не несколько.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>имя из %1 символов — не язык; укажите один из: %2</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>объекты и массивы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>ключ не может содержать управляющий символ</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>встречается в объекте дважды</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>и ещё %n отклонённая правка</numerusform>
            <numerusform>и ещё %n отклонённые правки</numerusform>
            <numerusform>и ещё %n отклонённых правок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>и ещё %n неизвестное имя</numerusform>
            <numerusform>и ещё %n неизвестных имени</numerusform>
            <numerusform>и ещё %n неизвестных имён</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>и ещё %n неизвестный ключ</numerusform>
            <numerusform>и ещё %n неизвестных ключа</numerusform>
            <numerusform>и ещё %n неизвестных ключей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>и ещё %n ключ, который встречается дважды или содержит управляющий символ</numerusform>
            <numerusform>и ещё %n ключа, которые встречаются дважды или содержат управляющий символ</numerusform>
            <numerusform>и ещё %n ключей, которые встречаются дважды или содержат управляющий символ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>Об ошибках сообщайте: %1
Сайт Tarnwick: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: вы можете изменять и распространять её.
НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>параметр «%1» указан дважды</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>Закрыт</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>Неизвестное значение %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>Это ссылка, которая зацикливается.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>Это ссылка, которая не ведёт ни к какому файлу.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: при сохранении сначала пишется временный файл с именем файла и ещё 7 байтами, а эта папка допускает имена не длиннее %2 байт, поэтому имя должно быть не длиннее %3 байт.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>Сохранённый файл — %1.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>Другая программа сохраняет этот файл уже %1 с; ничего не записано. Повторите, когда она закончит.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: при сохранении новый файл пишется в папку, прежде чем занять место старого, а в папку «%2» писать нельзя.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>Файл принадлежал «%1»; вернуть его может только root, поэтому теперь он принадлежит «%2».</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>Не удалось сохранить его группу «%1»; группа «%2», которая у него теперь, не получает никакого доступа, который был у «%1».</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>Другая программа сохраняет этот файл уже %1 с. Попробуйте снова, когда она закончит.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>Другая программа держит файл открытым и не даёт его заменить; ничего не записано. Закройте файл там или подождите, пока та программа закончит, и сохраните снова.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: файл доступен только для чтения, поэтому ничего не записано. Чтобы сохранить поверх него, снимите «Только чтение» в его свойствах.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: попробуйте «tarnwick --help»
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>не больше одного ФАЙЛА, а не %1</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: стандартный вывод: %1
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
        <translation>Использование: tarnwick [ПАРАМЕТР]... [ФАЙЛ]
Редактирование системного сохранения игры, system_data.bin, в окне.

С ФАЙЛОМ окно открывает его при запуске, как Файл &gt; Открыть: файл не ровно
в %1 байт отклоняется с «Недопустимо», а тот, что не читается, —
с «Ошибка».

Параметры:
  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти
      --         конец параметров: следующий аргумент — ФАЙЛ

Собственные параметры инструментария, например -style, -platform, -display и
-name, сначала забирает Qt; любой другой параметр — неверное использование,
как и параметр, указанный дважды.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>Число включений</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>Время работы Smash Bros.</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>Время игры (секунды)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>Бои по локальной беспроводной связи</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>Бои на время</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>Бои на жизни</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>Бои на выносливость</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>Бои с 5 и более игроками</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>Бои с 8 игроками</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>Участники боёв Vs.</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>Прерванные бои</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>Общий урон</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>Нокауты</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>Самоуничтожения</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>Время игры в Smash (секунды)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>Общее время игры в Smash (секунды)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>Стандартные бои Smash</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>Бои командного удара</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>Особые бои Smash</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>Бои до внезапной смерти</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>Бои Smashdown</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>Турнирные бои</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>Призвано духов</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>Отпущено духов</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>Усилено духов</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Духи ур. 99</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>Победы в приключении</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>Пройдено приключений</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>Стили, освоенные в додзё</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>Время тренировок в зале (секунды)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>Время исследования духов (секунды)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>Победы на доске духов</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>Прохождения классического режима</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>Рекорд бонусной игры</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>Рекорд титров</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>Настроенные бойцы Mii</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>Сделано снимков</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>Записано повторов</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>Создано видео</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>Получено Smash-тегов</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>Время игры онлайн</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>Быстрые бои в одиночку</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>Быстрые победы в одиночку</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>Наибольшая мировая сила Smash</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>Наибольшая общая мировая сила Smash</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>Быстрые бои вдвоём</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>Быстрые победы вдвоём</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>Элитные бои</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>Элитные победы</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>Бои на арене</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>Smash</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Духи</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>Игры &amp; др.</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
</context>
</TS>
