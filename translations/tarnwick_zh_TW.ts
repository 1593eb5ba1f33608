<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>從 %1 到 %2</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>最多 %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>金幣</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>鎚子</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>票券</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>點心(S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>點心(M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>點心(L)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>全部洗牌</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>全部主要</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>全部輔助</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>重賽</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>50%傷害</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>FS集氣減慢</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>削弱手下</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>生命吸取</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>停用道具</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>護盾間隔</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>遲緩護盾</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>數量:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>使用方式(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>鬥士</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>冒險模式</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>紀錄</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>存檔欄 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>存檔欄 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>存檔欄 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>沒有存檔檔案</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>請先開啟&lt;b&gt;存檔檔案&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>解鎖所有鬥士</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>鎖定所有鬥士</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>鬥士選單</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>個別解鎖或鎖定鬥士</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> 已鎖定!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> 已解鎖!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;已解鎖&lt;/b&gt;所有鬥士!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;已鎖定&lt;/b&gt;所有鬥士!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>二進位檔案 (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>不是有效的存檔檔案!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>無法開啟檔案!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>無法儲存檔案!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>變更目前的語言</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>金幣數量</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>SP數量</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>鎚子數量</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>票券數量</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>解鎖所有里程碑</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Mii服裝</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>解鎖所有Mii服裝</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>解鎖所有核心</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>命魂</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>解鎖所有命魂</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>命魂板</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>解鎖命魂板的所有格子</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>&lt;b&gt;已解鎖&lt;/b&gt;所有里程碑!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>&lt;b&gt;已解鎖&lt;/b&gt;所有Mii服裝!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick 是免費的。&lt;/b&gt;如果你為它付了錢,就是有人把不用錢的東西賣給了你:請要求退款。</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick 不提供任何擔保。覆寫原本的存檔之前請保留一份副本。Tarnwick 與遊戲的製作者沒有任何關係。</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>製作:&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Tarnwick 團隊&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;特別感謝:&lt;a href=&quot;%1&quot;&gt;所有 Tarnwick 貢獻者&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;回報問題&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;使用方式&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. 用你喜歡的存檔管理工具匯出存檔&lt;/li&gt;&lt;li&gt;2. 開啟存檔 (system_data.bin)&lt;/li&gt;&lt;li&gt;3. 依自己的喜好修改&lt;/li&gt;&lt;li&gt;4. 儲存 (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. 用剛修改的存檔覆寫原本的存檔&lt;/li&gt;&lt;li&gt;6. 完成!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>使用方式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>點心(S)數量</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>點心(M)數量</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>點心(L)數量</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>全部洗牌數量</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>全部主要數量</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>全部輔助數量</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>重賽數量</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>填充數量</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>傷害50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>傷害50%數量</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>FS集氣減慢</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>FS集氣減慢數量</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>削弱手下</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>削弱手下數量</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>生命吸取數量</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>停用道具數量</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>護盾間隔數量</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>遲緩護盾</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>遲緩護盾數量</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>綜合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大亂鬥</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>遊戲&amp;&amp;更多</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>「%1」紀錄分區</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>有一個或多個值過高!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>有一個或多個值無效!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>紀錄 - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>檔案已儲存, 但:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>無法啟動網頁瀏覽器來開啟 %1</translation>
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
        <translation>輸出 JSON 文件而不是文字 (見下方「JSON」)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準輸入</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>請試試「tarnwick-cli --help」</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: 無法開啟檔案: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>標準輸入是終端機; 請給出 FILE, 或將存檔重新導向到標準輸入</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>標準輸入: 無法開啟檔案: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: 不是有效的存檔檔案! 存檔剛好是 %2 位元組。</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: 無法讀取檔案: 讀取時檔案發生了變化。</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: 無法儲存檔案: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>標準輸出: 無法儲存檔案: 讀取的來源檔案在讀取時發生了變化。</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>標準輸出: 無法儲存檔案: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: 無法讀取檔案: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: 超過 %2 位元組</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>標準輸出: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>請說明要做什麼: show、set 或 diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知的指令「%1」</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff 需要兩個檔案, A 和 B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff 只能為 A 或 B 其中之一讀取標準輸入</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>輸出 A 與 B 之間不同的欄位及兩邊的值; 沒有不同時以 0 結束, 有不同時以 1 結束</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>解鎖全部 71 個鬥士欄, 不論其內容</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>鎖定全部 71 個鬥士欄, 不論其內容</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>設定每個里程碑旗標</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>設定每個 Mii 服裝旗標</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>「%1」不是修改: 請寫 NAME=VALUE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>「%1」可能是「%2」; 請寫出更多名稱</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>沒有名為「%1」的欄位</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: 「%2」不是語言; 請給出 %3 其中之一</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: 「%2」不是 0 到 %3 之間的整數</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: 「%2」既不是 unlocked 也不是 locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: 其旗標為 %2, 既非鎖定也非解鎖; 只有 --unlock-fighters 或 --lock-fighters 能改變它</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 太大; 紀錄值最多為 %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: 「%2」不是整數</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 為 %3, 超過 %4; 只有當「%1」分區中每個值都不超過 %4 時才會儲存, 所以也請設定它</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>用法: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>  或:  tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>顯示、修改和比較遊戲的系統存檔 system_data.bin (剛好 %1 位元組), 修改、上限和拒絕都與 Tarnwick 視窗相同。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>指令:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>顯示此說明並結束 (指令之後也可)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>顯示版本並結束 (指令之後也可)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>選項結束: 之後的每個引數都是檔案或修改</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>修改:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>EDIT 是 NAME=VALUE (名稱含空格時加引號: &quot;Snack (S)=50&quot;), 或上面的 --unlock 和 --lock 選項之一。 修改依給出的順序進行, --edits 中的先做。 名稱以英文書寫, 與英文介面的視窗顯示一致: 數量用其對話框標題, 鬥士用名字, 紀錄用 &quot;Section/Label&quot;。 大小寫、重音和標點可以省略: &quot;Pokémon Trainer&quot; 也可寫成 pokemon-trainer, &quot;Games &amp; More/Classic Mode Clears&quot; 也可寫成 games-more/classic-mode-clears。 與視窗中一樣, 只要同一分區中另一項超過 %1, 紀錄就不能儲存, 除非同一次執行也把它降下來。</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>欄位:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 到 %1, 或名稱:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 到 %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>鬥士, 每個為 unlocked 或 locked (其他值的旗標只能由 --unlock-fighters 或 --lock-fighters 改變):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show 和 diff 也會列出 Milestones 和 Mii Clothes: 已設定的旗標數量。</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json 輸出一個物件: &quot;format&quot; (1)、 &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;})、 &quot;amounts&quot; 和 &quot;stats&quot; (依名稱的數字; 紀錄先依分區再依標籤)、 &quot;fighters&quot; (依名稱的 {&quot;flag&quot;, &quot;state&quot;})、 &quot;milestones&quot; 和 &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;})。 set --edits 接受此類物件的任何部分; 任何修改都無法得到的值, 只有在 FILE 已有該值時才接受。 對每個不同的欄位, diff --json 在 show 放值的位置放 {&quot;a&quot;: ..., &quot;b&quot;: ...}。 json.md 說明了每個鍵 (原始碼中的 docs/, 安裝後的 /usr/share/doc/tarnwick/)。</translation>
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
        <translation>結束狀態:
  0   成功; 對 diff 而言, 沒有欄位不同
  1   某個修改被拒絕, 或無法讀寫檔案或標準輸出; 對 diff 而言, 有欄位不同
  2   用法錯誤; 對 diff 而言, 也包括任何錯誤

檔案:
  FILE, A, B   存檔, 整個讀取; &quot;-&quot; 為標準輸入, 其中必須剛好有一個存檔
               (不從終端機讀取)
  EDITS        不超過 1 MiB 的 JSON 文件; &quot;-&quot; 為標準輸入
  OUT          透過暫存檔整個寫入, 完成後才取代它; &quot;-&quot; 為標準輸出。
               使用 --in-place 時以同樣方式取代 FILE。 不寫入其他任何東西。
訊息輸出到標準錯誤, 每則都以 &quot;tarnwick-cli: &quot; 開頭。

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>需要字串或 null, 而不是 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>「%1」不是語言; 請給出 %2 其中之一</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>值 %1 與名稱 %2 不一致</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>不能設定 null (無語言); 存檔中為 %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 不是語言; 請給出 0 到 %2, 或存檔中的 %3</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>未知的鍵</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>可能是「%1」; 請寫出更多名稱</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>與 %1 指向同一欄位</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>需要「%1」其中之一</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>旗標 %1 與狀態「%2」不一致</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>只能設定 locked (0) 和 unlocked (1); 存檔中為 %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>共有 %1 個旗標, 而不是 %2 個</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>不能設定為 %1; 只能設定全部 %2 個旗標, 或存檔中的 %3</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>必須為 %1, 這是唯一的格式</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>需要物件, 而不是 %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>未知的鍵; 已知的鍵: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>需要數字, 而不是 %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字串</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>將修改後的存檔寫入 OUT (&quot;-&quot;: 標準輸出, 但不能是終端機)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>將修改後的存檔寫回 FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>先進行 EDITS 中的修改, EDITS 是 show --json 所輸出形式的 JSON 文件 (&quot;-&quot;: 標準輸入)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: 不是 JSON 文件: 第 %3 位元組處 %2</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: 修改文件是 JSON 物件, 與 show --json 的輸出一樣</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out 需要一個檔案</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits 需要一個檔案</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set 需要 --out OUT 和 --in-place 其中剛好一個</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place 需要 FILE, 而不是標準輸入</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>標準輸入只能包含存檔或修改其中之一, 不能同時包含</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>標準輸出是終端機; 存檔不會寫入終端機 (請重新導向, 或給出 --out FILE)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set 需要 FILE</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set 至少需要一個修改</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>沒有寫入任何內容。</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>像視窗一樣依給出的順序進行修改, 並將結果寫入 OUT, 或用 --in-place 寫回 FILE; 只要有修改被拒絕, 就不寫入任何內容</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show 需要 FILE</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show 只接受一個 FILE</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>在標題下輸出 FILE 中 Tarnwick 知道的每個欄位; 使用 --json 時輸出為 JSON 文件</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: 已儲存, 但: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>其他任何選項, 無論一個還是兩個連字號, 都是錯誤用法, 同一選項給兩次也是; 單個連字號後只接一個字母, 不能接多個。</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>%1 個字元的名稱不是語言; 請給出 %2 其中之一</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>物件和陣列的巢狀超過了 %1 層</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>鍵不能包含控制字元</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>在一個物件中出現了兩次</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>另有 %n 項修改被拒絕</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>另有 %n 個未知的名稱</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>另有 %n 個未知的鍵</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>另有 %n 個鍵出現了兩次或包含控制字元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>選項「%1」不接受值</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>回報錯誤: %1
Tarnwick 首頁: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>授權 GPLv3+: GNU GPL 第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
這是自由軟體: 你可以自由地修改和再散布它。
在法律允許的範圍內, 不提供任何擔保。
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>選項「%1」給了兩次</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解鎖</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>未知的值 %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>這是一個循環的連結。</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>這是一個不指向任何檔案的連結。</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: 儲存時會先寫一個比檔名多 7 位元組的暫存檔, 而此資料夾只允許最多 %2 位元組的名稱, 所以名稱必須不超過 %3 位元組。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>沒有給出檔名。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>這是一個資料夾。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>儲存的檔案是 %1。</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>讀取時檔案發生了變化。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>另一個程式已經儲存此檔案 %1 秒; 沒有寫入任何內容。請等它完成後再試。</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: 儲存時新檔案會先寫入資料夾, 再取代舊檔案, 但資料夾「%2」無法寫入。</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>檔案原屬於「%1」; 只有 root 能把它還回去, 所以它現在屬於「%2」。</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>無法保留其群組「%1」; 它現在的群組「%2」得不到「%1」原有的任何存取權限。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>另一個程式已經在儲存此檔案 %1 秒了。請等它完成後再試。</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>另一個程式開啟了此檔案且不允許取代它; 沒有寫入任何內容。請在那裡關閉檔案, 或等那個程式完成, 然後再儲存。</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: 檔案是唯讀的, 所以沒有寫入任何內容。要覆寫它, 請在其「內容」中取消「唯讀」。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: 請試試「tarnwick --help」
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>最多一個 FILE, 而不是 %1 個</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: 標準輸出: %1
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
        <translation>用法: tarnwick [OPTION]... [FILE]
在視窗中編輯遊戲的系統存檔 system_data.bin。

給出 FILE 時, 視窗在啟動時像「檔案 &gt; 開啟」一樣開啟它: 不是剛好 %1
位元組的檔案會以「無效」拒絕, 無法讀取的檔案會顯示「錯誤」。

選項:
  -h, --help     顯示此說明並結束
      --version  顯示版本並結束
      --         選項結束: 下一個引數是 FILE

工具組自己的選項, 例如 -style、-platform、-display 和 -name, 由 Qt 先取走;
其他任何選項以及給了兩次的選項都是錯誤用法。

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>開機次數</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>任天堂明星大亂鬥運作時間</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>遊玩時間 (秒)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>本機無線對戰次數</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>計時對戰次數</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>殘機對戰次數</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>體力對戰次數</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>5人以上對戰次數</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>8人對戰次數</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>對戰參加人數</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>中斷的對戰</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>總傷害</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>擊倒數</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>自滅數</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>大亂鬥遊玩時間 (秒)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>大亂鬥累計遊玩時間 (秒)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>一般大亂鬥次數</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>團體戰次數</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>特殊大亂鬥次數</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>突然死亡大亂鬥次數</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>淘汰大亂鬥次數</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>錦標賽對戰次數</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>召喚的命魂</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>放生的命魂</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>強化的命魂</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Lv.99命魂</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>冒險勝利數</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>冒險破關次數</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>道場精通的流派</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>健身房訓練時間 (秒)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>命魂探索時間 (秒)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>命魂板對戰勝利數</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>經典模式破關</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>獎勵遊戲最高分</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>工作人員名單最高分</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>自訂的Mii鬥士</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>拍攝的快照</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>錄製的重播</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>製作的影片</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>獲得的大亂鬥標籤</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>線上遊玩時間</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>單人快速對戰次數</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>單人快速對戰勝利數</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>最高全球戰鬥力</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>最高總全球戰鬥力</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>雙人快速對戰次數</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>雙人快速對戰勝利數</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>精英對戰次數</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>精英對戰勝利數</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>房間對戰次數</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>綜合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大亂鬥</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>命魂</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>遊戲&amp;更多</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
</context>
</TS>
