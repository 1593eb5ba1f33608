<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>最大 %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>ハンマー</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>チケット</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>スナック(S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>スナック(M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>スナック(L)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>全部シャッフル</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>全プライマリー</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>全サポーター</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>フィラー</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>リトライ</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>ダメージ50%</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>FSチャージ減速</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>手下弱体化</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>体力吸収</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>アイテムなし</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>シールド間隔</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>シールド鈍化</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>使い方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このソフトについて(&amp;A)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>ファイター</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>アドベンチャー</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>スロット1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>スロット2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>スロット3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>セーブファイルなし</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>先に&lt;b&gt;セーブファイル&lt;/b&gt;を開いてください!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>全ファイターを解放</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>全ファイターをロック</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>ファイターメニュー</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>ファイターを個別に解放・ロック</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation>をロックしました!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation>を解放しました!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>全ファイターを&lt;b&gt;解放&lt;/b&gt;しました!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>全ファイターを&lt;b&gt;ロック&lt;/b&gt;しました!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>バイナリファイル (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>有効なセーブファイルではありません!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>ファイルを開けませんでした!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>ファイルを保存できませんでした!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>現在の言語を変更</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>ゴールドの数量</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>SPの数量</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>ハンマーの数量</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>チケットの数量</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>マイルストーン</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>全マイルストーンを解放</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Miiの服</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>Miiの服をすべて解放</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>全コアを解放</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>スピリット</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>全スピリットを解放</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>スピリッツボード</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>スピリッツボードの全枠を解放</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>全マイルストーンを&lt;b&gt;解放&lt;/b&gt;しました!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>Miiの服をすべて&lt;b&gt;解放&lt;/b&gt;しました!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwickは無料です。&lt;/b&gt;お金を払ったのなら、無料のものを売りつけられています。返金を求めてください。</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwickには一切の保証がありません。上書きする前に元のセーブデータのコピーを取っておいてください。Tarnwickはゲームの制作者とは関係ありません。</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>作成: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Tarnwickチーム&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;謝辞: &lt;a href=&quot;%1&quot;&gt;Tarnwickに貢献したすべての人&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;問題を報告&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;使い方&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. お好みのセーブ管理ツールでセーブデータを取り出します&lt;/li&gt;&lt;li&gt;2. セーブデータ (system_data.bin) を開きます&lt;/li&gt;&lt;li&gt;3. 好きなように編集します&lt;/li&gt;&lt;li&gt;4. 保存します (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. 元のセーブデータを編集したものに置き換えます&lt;/li&gt;&lt;li&gt;6. 以上です!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このソフトについて</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>スナック(S)の数量</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>スナック(M)の数量</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>スナック(L)の数量</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>全部シャッフルの数量</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>全プライマリーの数量</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>全サポーターの数量</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>リトライの数量</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>フィラーの数量</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>ダメージ50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>ダメージ50%の数量</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>FSチャージ減速</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>FSチャージ減速の数量</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>手下弱体化</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>手下弱体化の数量</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>体力吸収の数量</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>アイテムなしの数量</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>シールド間隔の数量</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>シールド鈍化</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>シールド鈍化の数量</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>総合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大乱闘</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>ゲーム&amp;&amp;その他</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>「%1」の記録</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>値が大きすぎるものがあります!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>無効な値があります!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>記録 - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>ファイルは保存されましたが、次の点があります:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>%1 を開くためのウェブブラウザーを起動できませんでした</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>print a JSON document instead of text (see &quot;JSON&quot; below)</source>
        <translation>テキストの代わりに JSON 文書を出力する (下の「JSON」を参照)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>「tarnwick-cli --help」を試してください</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: ファイルを開けませんでした: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>標準入力が端末です。FILE を指定するか、セーブデータをリダイレクトしてください</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>標準入力: ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: 有効なセーブファイルではありません! セーブデータはちょうど %2 バイトです。</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: ファイルを読めませんでした: 読み込み中にファイルが変わりました。</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: ファイルを保存できませんでした: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>標準出力: ファイルを保存できませんでした: 読み込み元のファイルが読み込み中に変わりました。</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>標準出力: ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: ファイルを読めませんでした: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: %2 バイトを超えています</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>標準出力: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>何をするか指定してください: show、set、diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff にはファイルが二つ (A と B) 必要です</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff が標準入力から読めるのは A か B のどちらか一方です</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>A と B で異なるフィールドを両方の値とともに出力する。 違いがなければ 0、 あれば 1 で終了</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>71 のファイター枠をすべて解放する (中身は問わない)</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>71 のファイター枠をすべてロックする (中身は問わない)</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>マイルストーンのフラグをすべて立てる</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>Miiの服のフラグをすべて立てる</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>「%1」は編集ではありません: NAME=VALUE と書いてください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>「%1」は「%2」かもしれません。名前をもっと詳しく書いてください</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>「%1」というフィールドはありません</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: 「%2」は言語ではありません。%3 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: 「%2」は 0 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: 「%2」は unlocked でも locked でもありません</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: フラグの値は %2 で、ロックでも解放でもありません。変更できるのは --unlock-fighters か --lock-fighters だけです</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2 は大きすぎます。記録の上限は %3 です</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: 「%2」は整数ではありません</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 は %3 で、%4 を超えています。「%1」の記録はすべての値が %4 以下のときだけ保存されるので、これも設定してください</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>使い方: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation>または tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>ゲームのシステムセーブ system_data.bin (ちょうど %1 バイト) を表示・変更・比較します。 編集、 上限、 拒否は Tarnwick のウィンドウと同じです。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>このヘルプを表示して終了 (コマンドの後でも可)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>バージョンを表示して終了 (コマンドの後でも可)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>オプションの終わり: 以降の引数はすべてファイルか編集</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>編集:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>EDIT は NAME=VALUE (名前に空白があれば引用符で囲む: &quot;Snack (S)=50&quot;)、 または上の --unlock と --lock のオプションです。 編集は指定した順に行われ、 --edits のものが先です。 名前は英語で書きます。 英語のウィンドウに表示されるとおり、 数量はダイアログのタイトル、 ファイターは名前、 記録は &quot;Section/Label&quot; です。 大文字小文字、 アクセント、 句読点は省略できます: &quot;Pokémon Trainer&quot; は pokemon-trainer とも書け、 &quot;Games &amp; More/Classic Mode Clears&quot; は games-more/classic-mode-clears とも書けます。 ウィンドウと同じく、 同じ区分の別の記録が %1 を超えている間は、 同じ実行でそれも下げない限り記録を保存できません。</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>フィールド:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0 から %1、または名前:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 から %1</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>ファイター。 それぞれ unlocked か locked (その他の値のフラグは --unlock-fighters か --lock-fighters でのみ変更):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show と diff は Milestones と Mii Clothes も表示します: フラグがいくつ立っているか。</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json はオブジェクトを一つ出力します: &quot;format&quot; (1)、 &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;})、 &quot;amounts&quot; と &quot;stats&quot; (名前ごとの数値。 記録は区分ごと、 次にラベルごと)、 &quot;fighters&quot; (名前ごとの {&quot;flag&quot;, &quot;state&quot;})、 &quot;milestones&quot; と &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;})。 set --edits はそのようなオブジェクトの任意の部分を受け付けます。 どの編集でも作れない値は、 FILE がすでにその値を持つ場合にだけ受け付けます。 diff --json は、 異なるフィールドごとに、 show が値を置く場所に {&quot;a&quot;: ..., &quot;b&quot;: ...} を置きます。 json.md にすべてのキーの説明があります (ソースでは docs/、 インストール後は /usr/share/doc/tarnwick/)。</translation>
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
        <translation>終了ステータス:
  0   成功。diff では、異なるフィールドなし
  1   編集が拒否された、またはファイルか標準出力を読み書きできなかった。
      diff では、異なるフィールドあり
  2   誤った使い方。diff では、あらゆるエラーも

ファイル:
  FILE, A, B   セーブデータ。全体を読む。&quot;-&quot; は標準入力で、ちょうど一つの
               セーブデータを含むこと (端末からは読まない)
  EDITS        1 MiB 以下の JSON 文書。&quot;-&quot; は標準入力
  OUT          一時ファイルを通して全体を書き、完成してから置き換える。
               &quot;-&quot; は標準出力。--in-place では FILE を同じ方法で置き換える。
               それ以外には何も書かない。
メッセージは標準エラー出力に出て、どれも &quot;tarnwick-cli: &quot; で始まります。

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>文字列か null が必要です (%1 ではなく)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>「%1」は言語ではありません。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>値 %1 と名前 %2 が一致しません</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null (言語なし) は設定できません。セーブデータの値は %1 です</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1 は言語ではありません。0 から %2、またはセーブデータの値 %3 を指定してください</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>不明なキー</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>「%1」かもしれません。名前をもっと詳しく書いてください</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>%1 と同じフィールドを指しています</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>「%1」のいずれかが必要です</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>フラグ %1 と状態「%2」が一致しません</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>設定できるのは locked (0) と unlocked (1) だけです。セーブデータの値は %1 です</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>フラグは %1 個です (%2 個ではなく)</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1 は設定できません。設定できるのは全 %2 個か、セーブデータの値 %3 だけです</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>%1 でなければなりません (唯一の形式です)</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>オブジェクトが必要です (%1 ではなく)</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>不明なキー。既知のキー: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>数値が必要です (%1 ではなく)</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>編集したセーブデータを OUT に書く (&quot;-&quot;: 標準出力、 端末には書かない)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>編集したセーブデータを FILE に上書きする</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>最初に EDITS の編集を行う。 EDITS は show --json が出力する形の JSON 文書 (&quot;-&quot;: 標準入力)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: JSON 文書ではありません: バイト %3 で %2</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: 編集文書は show --json が出力するような JSON オブジェクトです</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out にはファイルが必要です</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits にはファイルが必要です</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set には --out OUT と --in-place のどちらか一つだけが必要です</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place には標準入力ではなく FILE が必要です</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>標準入力に入れられるのはセーブデータか編集のどちらか一方です</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>標準出力が端末です。セーブデータは端末に書きません (リダイレクトするか、--out FILE を指定してください)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set には FILE が必要です</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set には編集が一つ以上必要です</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込んでいません。</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>ウィンドウと同じように編集を指定順に行い、 結果を OUT に、 または --in-place で FILE に書く。 拒否された編集があれば何も書かない</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show には FILE が必要です</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show が受け取る FILE は一つだけです</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>Tarnwick が知っている FILE のフィールドをすべて見出しの下に出力する。 --json では JSON 文書として</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: 保存しましたが、%2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>その他のオプションは、 ダッシュが一つでも二つでも誤った使い方で、 同じオプションを二度指定するのも誤りです。 ダッシュ一つの後は一文字だけで、 複数の文字は続きません。</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>%1 文字の名前は言語ではありません。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>オブジェクトと配列の入れ子が %1 段より深くなっています</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>キーに制御文字は使えません</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>一つのオブジェクトに二度出てきます</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>ほかに、拒否された変更が %n 件あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>ほかに、不明な名前が %n 個あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>ほかに、不明なキーが %n 個あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>ほかに、二度出てくるか制御文字を含むキーが %n 個あります</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>バグの報告先: %1
Tarnwick ホームページ: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>ライセンス GPLv3+: GNU GPL バージョン 3 以降 &lt;https://gnu.org/licenses/gpl.html&gt;
これはフリーソフトウェアです。自由に変更・再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>オプション「%1」が二度指定されています</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>解放済み</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>不明な値 %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>ループしているリンクです。</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>どのファイルにもつながらないリンクです。</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: 保存では、まずファイル名に 7 バイト足した名前の一時ファイルを書きます。このフォルダーの名前の上限は %2 バイトなので、名前は %3 バイト以下にしてください。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>保存されたファイルは %1 です。</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>読み込み中にファイルが変わりました。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>別のプログラムがこのファイルを %1 秒間保存し続けています。何も書き込んでいません。終わってからもう一度試してください。</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: 保存では、新しいファイルを古いファイルと置き換える前にフォルダーに書きますが、フォルダー「%2」には書き込めません。</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>ファイルの所有者は「%1」でしたが、戻せるのは root だけなので、今は「%2」の所有です。</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>グループ「%1」を保てませんでした。今のグループ「%2」には「%1」が持っていたアクセス権がありません。</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>別のプログラムがこのファイルを %1 秒間保存し続けています。終わってからもう一度試してください。</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>別のプログラムがファイルを開いていて置き換えられないため、何も書き込んでいません。そちらでファイルを閉じるか、そのプログラムが終わるのを待ってから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: ファイルが読み取り専用のため、何も書き込んでいません。上書きするには、ファイルのプロパティで「読み取り専用」をオフにしてください。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: 「tarnwick --help」を試してください
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>FILE は一つまでです (%1 個ではなく)</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: 標準出力: %1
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
        <translation>使い方: tarnwick [OPTION]... [FILE]
ゲームのシステムセーブ system_data.bin をウィンドウで編集します。

FILE を指定すると、起動時に「ファイル &gt; 開く」と同じように開きます。
ちょうど %1 バイトでないファイルは「無効」で拒否され、読めない
ファイルは「エラー」になります。

オプション:
  -h, --help     このヘルプを表示して終了
      --version  バージョンを表示して終了
      --         オプションの終わり: 次の引数が FILE

-style、-platform、-display、-name などツールキット自身のオプションは
先に Qt が受け取ります。その他のオプションや、二度指定したオプションは
誤った使い方です。

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>電源を入れた回数</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>大乱闘スマッシュブラザーズの起動時間</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>プレイ時間 (秒)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>ローカル通信の対戦数</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>タイム制の対戦数</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>ストック制の対戦数</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>体力制の対戦数</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>5人以上の対戦数</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>8人での対戦数</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>対戦の参加人数</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>中断した対戦数</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>与えたダメージの合計</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>撃墜数</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>自滅数</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>大乱闘のプレイ時間 (秒)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>大乱闘の累計プレイ時間 (秒)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>通常の大乱闘の対戦数</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>団体戦の対戦数</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>スペシャル乱闘の対戦数</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>サドンデス乱闘の対戦数</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>勝ち抜き乱闘の対戦数</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>トーナメントの対戦数</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>召喚したスピリット</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>解放したスピリット</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>強化したスピリット</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Lv.99のスピリット</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>アドベンチャーの勝利数</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>アドベンチャーのクリア回数</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>道場で極めた型</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>ジムでの特訓時間 (秒)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>スピリット探索の時間 (秒)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>スピリッツボードの勝利数</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>勝ち抜きモードのクリア</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>ボーナスゲームのハイスコア</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>スタッフロールのハイスコア</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>カスタマイズしたMiiファイター</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>撮影したスナップショット</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>保存したリプレイ</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>作成したビデオ</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>獲得したスマメイト</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>オンラインのプレイ時間</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>ひとりで対戦の対戦数</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>ひとりで対戦の勝利数</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>最高の世界戦闘力</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>最高の合計世界戦闘力</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>ふたりで対戦の対戦数</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>ふたりで対戦の勝利数</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>VIPマッチの対戦数</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>VIPマッチの勝利数</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>専用部屋の対戦数</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>総合</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>大乱闘</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>スピリッツ</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>ゲーム&amp;その他</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
</context>
</TS>
