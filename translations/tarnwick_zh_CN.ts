<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>从 %1 到 %2</translation>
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
        <translation>金币</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>锤子</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>票券</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>零食(S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>零食(M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>零食(L)</translation>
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
        <translation>全部辅助</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>重赛</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>50%伤害</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>FS蓄力减慢</translation>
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
        <translation>禁用道具</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>护盾间隔</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>迟缓护盾</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>使用方法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>道具</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>斗士</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>冒险模式</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>存档位 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>存档位 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>存档位 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>没有存档文件</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>请先打开&lt;b&gt;存档文件&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>解锁所有斗士</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>锁定所有斗士</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>斗士菜单</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>单独解锁或锁定斗士</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> 已锁定!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> 已解锁!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;已解锁&lt;/b&gt;所有斗士!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>&lt;b&gt;已锁定&lt;/b&gt;所有斗士!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>二进制文件 (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>不是有效的存档文件!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>无法打开文件!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>无法保存文件!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>更改当前语言</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>金币数量</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>SP数量</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>锤子数量</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>票券数量</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>解锁所有里程碑</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Mii服装</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>解锁所有Mii服装</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>解锁所有核心</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>命魂</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>解锁所有命魂</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>命魂板</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>解锁命魂板的所有格子</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>&lt;b&gt;已解锁&lt;/b&gt;所有里程碑!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>&lt;b&gt;已解锁&lt;/b&gt;所有Mii服装!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick 是免费的。&lt;/b&gt;如果你为它付了钱,就是有人把不要钱的东西卖给了你:请要求退款。</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick 不提供任何担保。覆盖原存档之前请保留一份副本。Tarnwick 与游戏的制作者没有任何关系。</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>作者:&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Tarnwick 团队&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;特别感谢:&lt;a href=&quot;%1&quot;&gt;所有 Tarnwick 贡献者&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;报告问题&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;使用方法&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. 用你喜欢的存档管理器导出存档&lt;/li&gt;&lt;li&gt;2. 打开存档 (system_data.bin)&lt;/li&gt;&lt;li&gt;3. 按自己的喜好修改&lt;/li&gt;&lt;li&gt;4. 保存 (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. 用刚修改的存档覆盖原存档&lt;/li&gt;&lt;li&gt;6. 完成!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>零食(S)数量</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>零食(M)数量</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>零食(L)数量</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>全部洗牌数量</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>全部主要数量</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>全部辅助数量</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>重赛数量</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>填充数量</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>伤害50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>伤害50%数量</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>FS蓄力减慢</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>FS蓄力减慢数量</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>削弱手下</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>削弱手下数量</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>生命吸取数量</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>禁用道具数量</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>护盾间隔数量</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>迟缓护盾</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>迟缓护盾数量</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>综合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大乱斗</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>游戏&amp;&amp;更多</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>“%1”统计分区</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>有一个或多个值过高!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>有一个或多个值无效!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>统计 - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>文件已保存, 但:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>无法启动网页浏览器来打开 %1</translation>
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
        <translation>输出 JSON 文档而不是文本 (见下方“JSON”)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>请尝试“tarnwick-cli --help”</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: 无法打开文件: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>标准输入是终端; 请给出 FILE,或将存档重定向到标准输入</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>标准输入: 无法打开文件: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: 不是有效的存档文件! 存档正好是 %2 字节。</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: 无法读取文件: 读取时文件发生了变化。</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: 无法保存文件: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>标准输出: 无法保存文件: 读取的源文件在读取时发生了变化。</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>标准输出: 无法保存文件: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: 无法读取文件: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: 超过 %2 字节</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>标准输出: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>请说明要做什么: show、set 或 diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff 需要两个文件,A 和 B</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff 只能为 A 或 B 之一读取标准输入</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>输出 A 与 B 之间不同的字段及两边的值; 没有不同时以 0 退出, 有不同时以 1 退出</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>解锁全部 71 个斗士位, 不论其内容</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>锁定全部 71 个斗士位, 不论其内容</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>设置每个里程碑标志</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>设置每个 Mii 服装标志</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>“%1”不是修改: 请写 NAME=VALUE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>“%1”可能是“%2”; 请写出更多名称</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>没有名为“%1”的字段</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: “%2”不是语言; 请给出 %3 之一</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: “%2”不是 0 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: “%2”既不是 unlocked 也不是 locked</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: 其标志为 %2, 既非锁定也非解锁; 只有 --unlock-fighters 或 --lock-fighters 能改变它</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 太大; 统计值最多为 %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: “%2”不是整数</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 为 %3, 超过 %4; 只有当“%1”分区中每个值都不超过 %4 时才会保存, 所以也请设置它</translation>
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
        <translation>显示、修改和比较游戏的系统存档 system_data.bin (正好 %1 字节), 修改、上限和拒绝都与 Tarnwick 窗口相同。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>显示此帮助并退出 (命令之后也可)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>显示版本并退出 (命令之后也可)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>选项结束: 之后的每个参数都是文件或修改</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>修改:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>EDIT 是 NAME=VALUE (名称含空格时加引号: &quot;Snack (S)=50&quot;), 或上面的 --unlock 和 --lock 选项之一。 修改按给出的顺序进行, --edits 中的先做。 名称用英文书写, 与英文界面的窗口显示一致: 数量用其对话框标题, 斗士用名字, 统计用 &quot;Section/Label&quot;。 大小写、重音和标点可以省略: &quot;Pokémon Trainer&quot; 也可写作 pokemon-trainer, &quot;Games &amp; More/Classic Mode Clears&quot; 也可写作 games-more/classic-mode-clears。 与窗口中一样, 只要同一分区中另一项超过 %1, 统计就不能保存, 除非同一次运行也把它降下来。</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>字段:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 到 %1, 或名称:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 到 %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>斗士, 每个为 unlocked 或 locked (其他值的标志只能由 --unlock-fighters 或 --lock-fighters 改变):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show 和 diff 还会列出 Milestones 和 Mii Clothes: 已设置的标志数量。</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json 输出一个对象: &quot;format&quot; (1)、 &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;})、 &quot;amounts&quot; 和 &quot;stats&quot; (按名称的数字; 统计先按分区再按标签)、 &quot;fighters&quot; (按名称的 {&quot;flag&quot;, &quot;state&quot;})、 &quot;milestones&quot; 和 &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;})。 set --edits 接受此类对象的任意部分; 任何修改都无法得到的值, 只有在 FILE 已有该值时才接受。 对每个不同的字段, diff --json 在 show 放值的位置放 {&quot;a&quot;: ..., &quot;b&quot;: ...}。 json.md 说明了每个键 (源代码中的 docs/, 安装后的 /usr/share/doc/tarnwick/)。</translation>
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
        <translation>退出状态:
  0   成功; 对 diff 而言, 没有字段不同
  1   某个修改被拒绝, 或无法读写文件或标准输出; 对 diff 而言, 有字段不同
  2   用法错误; 对 diff 而言, 也包括任何错误

文件:
  FILE, A, B   存档, 整个读取; &quot;-&quot; 为标准输入, 其中必须正好有一个存档
               (不从终端读取)
  EDITS        不超过 1 MiB 的 JSON 文档; &quot;-&quot; 为标准输入
  OUT          通过临时文件整个写入, 完成后才替换它; &quot;-&quot; 为标准输出。
               使用 --in-place 时以同样方式替换 FILE。 不写入其他任何东西。
消息输出到标准错误, 每条都以 &quot;tarnwick-cli: &quot; 开头。

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>需要字符串或 null, 而不是 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>“%1”不是语言; 请给出 %2 之一</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>值 %1 与名称 %2 不一致</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>不能设置 null (无语言); 存档中为 %1</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 不是语言; 请给出 0 到 %2, 或存档中的 %3</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>未知的键</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>可能是“%1”; 请写出更多名称</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>与 %1 指向同一字段</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>需要“%1”之一</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>标志 %1 与状态“%2”不一致</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>只能设置 locked (0) 和 unlocked (1); 存档中为 %1</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>共有 %1 个标志, 而不是 %2 个</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>不能设置为 %1; 只能设置全部 %2 个标志, 或存档中的 %3</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>必须为 %1, 这是唯一的格式</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>需要对象, 而不是 %1</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>未知的键; 已知的键: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>需要数字, 而不是 %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>将修改后的存档写入 OUT (&quot;-&quot;: 标准输出, 但不能是终端)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>将修改后的存档写回 FILE</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>先进行 EDITS 中的修改, EDITS 是 show --json 所输出形式的 JSON 文档 (&quot;-&quot;: 标准输入)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: 不是 JSON 文档: 第 %3 字节处 %2</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: 修改文档是 JSON 对象, 与 show --json 的输出一样</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out 需要一个文件</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits 需要一个文件</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set 需要 --out OUT 和 --in-place 中的恰好一个</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place 需要 FILE, 而不是标准输入</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>标准输入只能包含存档或修改之一, 不能同时包含</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>标准输出是终端; 存档不会写入终端 (请重定向, 或给出 --out FILE)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set 需要 FILE</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set 至少需要一个修改</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>没有写入任何内容。</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>像窗口一样按给出的顺序进行修改, 并将结果写入 OUT, 或用 --in-place 写回 FILE; 只要有修改被拒绝, 就不写入任何内容</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show 需要 FILE</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show 只接受一个 FILE</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>在标题下输出 FILE 中 Tarnwick 知道的每个字段; 使用 --json 时输出为 JSON 文档</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: 已保存, 但: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>其他任何选项, 无论一个还是两个短横线, 都是错误用法, 同一选项给出两次也是; 单个短横线后只跟一个字母, 不能跟多个。</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>%1 个字符的名称不是语言; 请给出 %2 之一</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>对象和数组的嵌套超过了 %1 层</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>键不能包含控制字符</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>在一个对象中出现了两次</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>另有 %n 项修改被拒绝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>另有 %n 个未知的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>另有 %n 个未知的键</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>另有 %n 个键出现了两次或包含控制字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>报告错误: %1
Tarnwick 主页: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>许可证 GPLv3+: GNU GPL 第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
这是自由软件: 你可以自由地修改和再分发它。
在法律允许的范围内, 不提供任何担保。
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>选项“%1”给出了两次</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>未知值 %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>这是一个循环的链接。</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>这是一个不指向任何文件的链接。</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: 保存时会先写一个比文件名多 7 字节的临时文件, 而此文件夹只允许最多 %2 字节的名称, 所以名称必须不超过 %3 字节。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>没有给出文件名。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>保存的文件是 %1。</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>读取时文件发生了变化。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>另一个程序已经保存此文件 %1 秒; 没有写入任何内容。请等它完成后再试。</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: 保存时新文件会先写入文件夹, 再取代旧文件, 但文件夹“%2”无法写入。</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>文件原属于“%1”; 只有 root 能把它还回去, 所以它现在属于“%2”。</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>无法保留其组“%1”; 它现在的组“%2”得不到“%1”原有的任何访问权限。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>另一个程序已经在保存此文件 %1 秒了。请等它完成后再试。</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>另一个程序打开了此文件且不允许替换它; 没有写入任何内容。请在那里关闭文件, 或等那个程序完成, 然后再保存。</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: 文件是只读的, 所以没有写入任何内容。要覆盖它, 请在其“属性”中取消“只读”。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: 请尝试“tarnwick --help”
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>最多一个 FILE, 而不是 %1 个</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: 标准输出: %1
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
在窗口中编辑游戏的系统存档 system_data.bin。

给出 FILE 时, 窗口在启动时像“文件 &gt; 打开”一样打开它: 不是正好 %1
字节的文件会以“无效”拒绝, 无法读取的文件会显示“错误”。

选项:
  -h, --help     显示此帮助并退出
      --version  显示版本并退出
      --         选项结束: 下一个参数是 FILE

工具包自己的选项, 例如 -style、-platform、-display 和 -name, 由 Qt 先取走;
其他任何选项以及给出两次的选项都是错误用法。

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>开机次数</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>任天堂明星大乱斗运行时间</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>游玩时间 (秒)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>本地无线对战次数</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>计时对战次数</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>残机对战次数</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>体力对战次数</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>5人以上对战次数</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>8人对战次数</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>对战参加人数</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>中断的对战</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>总伤害</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>击倒数</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>自灭数</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>大乱斗游玩时间 (秒)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>大乱斗累计游玩时间 (秒)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>普通大乱斗次数</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>团体战次数</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>特殊大乱斗次数</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>突然死亡大乱斗次数</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>淘汰大乱斗次数</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>锦标赛对战次数</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>召唤的命魂</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>放生的命魂</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>强化的命魂</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Lv.99命魂</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>冒险胜利数</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>冒险通关次数</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>道场掌握的流派</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>健身房训练时间 (秒)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>命魂探索时间 (秒)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>命魂板对战胜利数</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>经典模式通关</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>奖励游戏最高分</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>职员表最高分</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>自定义的Mii斗士</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>拍摄的快照</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>录制的回放</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>制作的视频</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>获得的大乱斗标签</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>在线游玩时间</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>单人快速对战次数</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>单人快速对战胜利数</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>最高全球战斗力</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>最高总全球战斗力</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>双人快速对战次数</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>双人快速对战胜利数</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>精英对战次数</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>精英对战胜利数</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>房间对战次数</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>综合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大乱斗</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>命魂</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>游戏&amp;更多</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
</context>
</TS>
