<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Accessibility</name>
    <message>
        <source>from %1 to %2</source>
        <translation>%1에서 %2(으)로</translation>
    </message>
    <message>
        <source>%1 is the most</source>
        <translation>최대 %1</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Gold</source>
        <translation>골드</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Hammers</source>
        <translation>해머</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>티켓</translation>
    </message>
    <message>
        <source>Snack (S)</source>
        <translation>간식(S)</translation>
    </message>
    <message>
        <source>Snack (M)</source>
        <translation>간식(M)</translation>
    </message>
    <message>
        <source>Snack (L)</source>
        <translation>간식(L)</translation>
    </message>
    <message>
        <source>Shuffle All</source>
        <translation>모두 섞기</translation>
    </message>
    <message>
        <source>All Primaries</source>
        <translation>모든 주력</translation>
    </message>
    <message>
        <source>All Supports</source>
        <translation>모든 보조</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>필러</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>재도전</translation>
    </message>
    <message>
        <source>50% Damage</source>
        <translation>50% 대미지</translation>
    </message>
    <message>
        <source>Slow FS Charging</source>
        <translation>FS 충전 느림</translation>
    </message>
    <message>
        <source>Weaken Minions</source>
        <translation>졸개 약화</translation>
    </message>
    <message>
        <source>Health Drain</source>
        <translation>체력 흡수</translation>
    </message>
    <message>
        <source>Disable Items</source>
        <translation>아이템 끄기</translation>
    </message>
    <message>
        <source>Shield Spacer</source>
        <translation>실드 간격</translation>
    </message>
    <message>
        <source>Sluggish Shield</source>
        <translation>둔한 실드</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>수량:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to use</source>
        <translation>사용법(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>아이템</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>파이터</translation>
    </message>
    <message>
        <source>Adventure Mode</source>
        <translation>어드벤처 모드</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>슬롯 1</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>슬롯 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>슬롯 3</translation>
    </message>
    <message>
        <source>No Save File</source>
        <translation>세이브 파일 없음</translation>
    </message>
    <message>
        <source>Open a &lt;b&gt;Save File&lt;/b&gt; first!</source>
        <translation>먼저 &lt;b&gt;세이브 파일&lt;/b&gt;을 여세요!</translation>
    </message>
    <message>
        <source>Unlock all characters</source>
        <translation>모든 파이터 해금</translation>
    </message>
    <message>
        <source>Lock all characters</source>
        <translation>모든 파이터 잠금</translation>
    </message>
    <message>
        <source>Character Menu</source>
        <translation>파이터 메뉴</translation>
    </message>
    <message>
        <source>(Un)Lock specific characters</source>
        <translation>파이터를 하나씩 해금하거나 잠금</translation>
    </message>
    <message>
        <source> locked!</source>
        <translation> 잠금!</translation>
    </message>
    <message>
        <source> unlocked!</source>
        <translation> 해금!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all characters!</source>
        <translation>모든 파이터를 &lt;b&gt;해금&lt;/b&gt;했습니다!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Locked&lt;/b&gt; all characters!</source>
        <translation>모든 파이터를 &lt;b&gt;잠갔&lt;/b&gt;습니다!</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>바이너리 파일 (*.bin)</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Not a valid savefile!</source>
        <translation>유효한 세이브 파일이 아닙니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not save the file!</source>
        <translation>파일을 저장할 수 없습니다!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Change the current language</source>
        <translation>현재 언어 변경</translation>
    </message>
    <message>
        <source>Gold amount</source>
        <translation>골드 수량</translation>
    </message>
    <message>
        <source>SP amount</source>
        <translation>SP 수량</translation>
    </message>
    <message>
        <source>Hammers amount</source>
        <translation>해머 수량</translation>
    </message>
    <message>
        <source>Ticket amount</source>
        <translation>티켓 수량</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>마일스톤</translation>
    </message>
    <message>
        <source>Unlocks all Milestones</source>
        <translation>모든 마일스톤 해금</translation>
    </message>
    <message>
        <source>Mii Clothes</source>
        <translation>Mii 옷</translation>
    </message>
    <message>
        <source>Unlocks all Mii Clothes</source>
        <translation>모든 Mii 옷 해금</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Unlocks all Cores</source>
        <translation>모든 코어 해금</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>스피릿</translation>
    </message>
    <message>
        <source>Unlocks all Spirits</source>
        <translation>모든 스피릿 해금</translation>
    </message>
    <message>
        <source>Spirit Board</source>
        <translation>스피릿 보드</translation>
    </message>
    <message>
        <source>Unlocks all Spirit Board slots</source>
        <translation>스피릿 보드의 모든 칸 해금</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Milestones!</source>
        <translation>모든 마일스톤을 &lt;b&gt;해금&lt;/b&gt;했습니다!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlocked&lt;/b&gt; all Mii Clothes!</source>
        <translation>모든 Mii 옷을 &lt;b&gt;해금&lt;/b&gt;했습니다!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tarnwick is free.&lt;/b&gt; If you paid for it, you were sold something that costs nothing: ask for your money back.</source>
        <translation>&lt;b&gt;Tarnwick은 무료입니다.&lt;/b&gt; 돈을 냈다면 공짜인 것을 산 셈입니다. 환불을 요구하세요.</translation>
    </message>
    <message>
        <source>Tarnwick comes with no warranty. Keep a copy of your original save before you overwrite it. Tarnwick is not connected with the makers of the game.</source>
        <translation>Tarnwick에는 어떠한 보증도 없습니다. 덮어쓰기 전에 원래 세이브의 사본을 보관하세요. Tarnwick은 게임 제작사와 관계가 없습니다.</translation>
    </message>
    <message>
        <source>Created by: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;The Tarnwick Team&lt;/a&gt;&lt;/b&gt;</source>
        <translation>만든 사람: &lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Tarnwick 팀&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Special Thanks: &lt;a href=&quot;%1&quot;&gt;all Tarnwick contributors&lt;/a&gt;</source>
        <translation>&lt;br&gt;감사의 말: &lt;a href=&quot;%1&quot;&gt;Tarnwick의 모든 기여자&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Report a problem&lt;/a&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;문제 신고&lt;/a&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;HOW TO USE&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;사용법&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;1. Dump your save with your preferred save manager&lt;/li&gt;&lt;li&gt;2. Open your save (system_data.bin)&lt;/li&gt;&lt;li&gt;3. Edit stuff to your liking&lt;/li&gt;&lt;li&gt;4. Save it (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. Overwrite your save with the one you just edited&lt;/li&gt;&lt;li&gt;6. That&apos;s it!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;1. 원하는 세이브 관리자로 세이브를 추출합니다&lt;/li&gt;&lt;li&gt;2. 세이브(system_data.bin)를 엽니다&lt;/li&gt;&lt;li&gt;3. 원하는 대로 편집합니다&lt;/li&gt;&lt;li&gt;4. 저장합니다 (Ctrl + S)&lt;/li&gt;&lt;li&gt;5. 원래 세이브를 방금 편집한 것으로 덮어씁니다&lt;/li&gt;&lt;li&gt;6. 끝!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>How To Use</source>
        <translation>사용법</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Snack (S) amount</source>
        <translation>간식(S) 수량</translation>
    </message>
    <message>
        <source>Snack (M) amount</source>
        <translation>간식(M) 수량</translation>
    </message>
    <message>
        <source>Snack (L) amount</source>
        <translation>간식(L) 수량</translation>
    </message>
    <message>
        <source>Shuffle All amount</source>
        <translation>모두 섞기 수량</translation>
    </message>
    <message>
        <source>All Primaries amount</source>
        <translation>모든 주력 수량</translation>
    </message>
    <message>
        <source>All Supports amount</source>
        <translation>모든 보조 수량</translation>
    </message>
    <message>
        <source>Rematch amount</source>
        <translation>재도전 수량</translation>
    </message>
    <message>
        <source>Filler amount</source>
        <translation>필러 수량</translation>
    </message>
    <message>
        <source>Damage 50%</source>
        <translation>대미지 50%</translation>
    </message>
    <message>
        <source>Damage 50% amount</source>
        <translation>대미지 50% 수량</translation>
    </message>
    <message>
        <source>Slow FS Chrg.</source>
        <translation>FS 충전 느림</translation>
    </message>
    <message>
        <source>Slow FS Charging amount</source>
        <translation>FS 충전 느림 수량</translation>
    </message>
    <message>
        <source>Wkn. Minions</source>
        <translation>졸개 약화</translation>
    </message>
    <message>
        <source>Weak. Minions amount</source>
        <translation>졸개 약화 수량</translation>
    </message>
    <message>
        <source>Health Drain amount</source>
        <translation>체력 흡수 수량</translation>
    </message>
    <message>
        <source>Disable Items amount</source>
        <translation>아이템 끄기 수량</translation>
    </message>
    <message>
        <source>Shield Spacer amount</source>
        <translation>실드 간격 수량</translation>
    </message>
    <message>
        <source>Sluggish Shld.</source>
        <translation>둔한 실드</translation>
    </message>
    <message>
        <source>Sluggish Shield amount</source>
        <translation>둔한 실드 수량</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>종합</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>대난투</translation>
    </message>
    <message>
        <source>Games &amp;&amp; More</source>
        <translation>게임 &amp;&amp; 기타</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&quot;%1&quot; Stat Section</source>
        <translation>&quot;%1&quot; 기록 구역</translation>
    </message>
    <message>
        <source>One or more values are too high!</source>
        <translation>너무 큰 값이 있습니다!</translation>
    </message>
    <message>
        <source>One or more values are invalid!</source>
        <translation>유효하지 않은 값이 있습니다!</translation>
    </message>
    <message>
        <source>Stats - </source>
        <translation>기록 - </translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>The file was saved, but:</source>
        <translation>파일을 저장했지만:</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>%1을(를) 열 웹 브라우저를 시작할 수 없습니다</translation>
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
        <translation>텍스트 대신 JSON 문서를 출력 (아래 &quot;JSON&quot; 참고)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>try &quot;tarnwick-cli --help&quot;</source>
        <translation>&quot;tarnwick-cli --help&quot;를 실행해 보세요</translation>
    </message>
    <message>
        <source>%1: Could not open the file: %2</source>
        <translation>%1: 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>standard input is a terminal; give a FILE or redirect a save into it</source>
        <translation>표준 입력이 터미널입니다. FILE을 주거나 세이브를 리디렉션하세요</translation>
    </message>
    <message>
        <source>standard input: Could not open the file: %1</source>
        <translation>표준 입력: 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1: Not a valid savefile! A save has exactly %2 bytes.</source>
        <translation>%1: 유효한 세이브 파일이 아닙니다! 세이브는 정확히 %2바이트입니다.</translation>
    </message>
    <message>
        <source>%1: Could not read the file: The file changed while it was read.</source>
        <translation>%1: 파일을 읽을 수 없습니다: 읽는 동안 파일이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>%1: Could not save the file: %2</source>
        <translation>%1: 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: The file it was read from changed while it was read.</source>
        <translation>표준 출력: 파일을 저장할 수 없습니다: 읽어 온 파일이 읽는 동안 바뀌었습니다.</translation>
    </message>
    <message>
        <source>standard output: Could not save the file: %1</source>
        <translation>표준 출력: 파일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1: Could not read the file: %2</source>
        <translation>%1: 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: %2바이트보다 깁니다</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>표준 출력: %1</translation>
    </message>
    <message>
        <source>say what to do: show, set or diff</source>
        <translation>할 일을 지정하세요: show, set, diff</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>알 수 없는 명령 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>diff takes two files, A and B</source>
        <translation>diff에는 파일 두 개, A와 B가 필요합니다</translation>
    </message>
    <message>
        <source>diff reads standard input for A or for B, not both</source>
        <translation>diff는 A나 B 중 하나만 표준 입력에서 읽습니다</translation>
    </message>
    <message>
        <source>print the fields that differ between A and B, with both values; exit 0 when none
does, 1 when some do</source>
        <translation>A와 B에서 다른 필드를 두 값과 함께 출력. 다른 것이 없으면 0, 있으면 1로 끝남</translation>
    </message>
    <message>
        <source>unlock all 71 fighter slots, whatever they hold</source>
        <translation>71개 파이터 슬롯을 내용과 관계없이 모두 해금</translation>
    </message>
    <message>
        <source>lock all 71 fighter slots, whatever they hold</source>
        <translation>71개 파이터 슬롯을 내용과 관계없이 모두 잠금</translation>
    </message>
    <message>
        <source>set every milestone flag</source>
        <translation>모든 마일스톤 플래그 설정</translation>
    </message>
    <message>
        <source>set every Mii clothes flag</source>
        <translation>모든 Mii 옷 플래그 설정</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: write NAME=VALUE</source>
        <translation>&quot;%1&quot;은(는) 편집이 아닙니다: NAME=VALUE로 쓰세요</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be &quot;%2&quot;; give more of the name</source>
        <translation>&quot;%1&quot;은(는) &quot;%2&quot;일 수 있습니다. 이름을 더 자세히 쓰세요</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;</source>
        <translation>&quot;%1&quot;(이)라는 필드가 없습니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no language; give one of %3</source>
        <translation>%1: &quot;%2&quot;은(는) 언어가 아닙니다. %3 중 하나를 주세요</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from 0 to %3</source>
        <translation>%1: &quot;%2&quot;은(는) 0부터 %3까지의 정수가 아닙니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither unlocked nor locked</source>
        <translation>%1: &quot;%2&quot;은(는) unlocked도 locked도 아닙니다</translation>
    </message>
    <message>
        <source>%1: its flag holds %2, neither locked nor unlocked; only --unlock-fighters or --lock-fighters change it</source>
        <translation>%1: 플래그 값이 %2(으)로, 잠금도 해금도 아닙니다. --unlock-fighters나 --lock-fighters만 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>%1: %2 is too high; a statistic holds at most %3</source>
        <translation>%1: %2은(는) 너무 큽니다. 기록은 최대 %3입니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number</source>
        <translation>%1: &quot;%2&quot;은(는) 정수가 아닙니다</translation>
    </message>
    <message>
        <source>%1/%2 holds %3, above %4; the section &quot;%1&quot; is saved only when every value in it is at most %4, so set it too</source>
        <translation>%1/%2 값이 %3(으)로 %4보다 큽니다. &quot;%1&quot; 구역은 모든 값이 %4 이하일 때만 저장되므로 이것도 설정하세요</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1</source>
        <translation>사용법: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>  or:  tarnwick-cli %1</source>
        <translation> 또는: tarnwick-cli %1</translation>
    </message>
    <message>
        <source>Show, change and compare a game&apos;s system save, system_data.bin (exactly %1 bytes), with the same edits, bounds and refusals as the Tarnwick window.</source>
        <translation>게임의 시스템 세이브 system_data.bin(정확히 %1바이트)을 보여 주고, 바꾸고, 비교합니다. 편집, 한계, 거부는 Tarnwick 창과 같습니다.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>print this help and exit (also after a command)</source>
        <translation>이 도움말을 출력하고 끝남 (명령 뒤에서도)</translation>
    </message>
    <message>
        <source>print the version and exit (also after a command)</source>
        <translation>버전을 출력하고 끝남 (명령 뒤에서도)</translation>
    </message>
    <message>
        <source>end the options: every later argument is a file or an edit</source>
        <translation>옵션의 끝: 이후의 모든 인수는 파일이나 편집</translation>
    </message>
    <message>
        <source>Edits:</source>
        <translation>편집:</translation>
    </message>
    <message>
        <source>An EDIT is NAME=VALUE (quote it when the name has spaces: &quot;Snack (S)=50&quot;), or one of the --unlock and --lock options above. Edits are made in the order given, those of --edits first. Names are written as the window shows them: amounts by their dialog titles, fighters by name, statistics as &quot;Section/Label&quot;. Case, accents and punctuation may be left out: &quot;Pokémon Trainer&quot; is also pokemon-trainer, and &quot;Games &amp; More/Classic Mode Clears&quot; is also games-more/classic-mode-clears. As in the window, a statistic cannot be saved while another in its section holds more than %1 unless the same run lowers that one too.</source>
        <translation>EDIT는 NAME=VALUE(이름에 공백이 있으면 따옴표로 묶음: &quot;Snack (S)=50&quot;) 또는 위의 --unlock, --lock 옵션 중 하나입니다. 편집은 주어진 순서대로 하며, --edits의 것이 먼저입니다. 이름은 영어 창에 보이는 대로 영어로 씁니다: 수량은 대화 상자 제목, 파이터는 이름, 기록은 &quot;Section/Label&quot;입니다. 대소문자, 악센트, 문장 부호는 생략할 수 있습니다: &quot;Pokémon Trainer&quot;는 pokemon-trainer로도, &quot;Games &amp; More/Classic Mode Clears&quot;는 games-more/classic-mode-clears로도 씁니다. 창에서처럼, 같은 구역의 다른 기록이 %1보다 크면 같은 실행에서 그것도 낮추지 않는 한 기록을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>필드:</translation>
    </message>
    <message>
        <source>0 to %1, or a name:</source>
        <translation>0부터 %1까지, 또는 이름:</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0부터 %1까지</translation>
    </message>
    <message>
        <source>Fighters, each unlocked or locked (a flag holding any other value is changed only by --unlock-fighters or --lock-fighters):</source>
        <translation>파이터, 각각 unlocked 또는 locked (다른 값의 플래그는 --unlock-fighters나 --lock-fighters만 바꿈):</translation>
    </message>
    <message>
        <source>show and diff also list Milestones and Mii Clothes: how many of their flags are set.</source>
        <translation>show와 diff는 Milestones와 Mii Clothes도 보여 줍니다: 설정된 플래그의 수.</translation>
    </message>
    <message>
        <source>JSON:</source>
        <translation>JSON:</translation>
    </message>
    <message>
        <source>show --json prints one object: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot; and &quot;stats&quot; (numbers by name; stats by section, then label), &quot;fighters&quot; ({&quot;flag&quot;, &quot;state&quot;} by name), &quot;milestones&quot; and &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits takes any part of such an object; a value that no edit can make is accepted only where FILE already holds it. diff --json puts {&quot;a&quot;: ..., &quot;b&quot;: ...} where show puts a value, for each field that differs. json.md describes every key (docs/ in the source, /usr/share/doc/tarnwick/ once installed).</source>
        <translation>show --json은 객체 하나를 출력합니다: &quot;format&quot; (1), &quot;language&quot; ({&quot;value&quot;, &quot;name&quot;}), &quot;amounts&quot;와 &quot;stats&quot; (이름별 숫자. 기록은 구역별, 다음은 레이블별), &quot;fighters&quot; (이름별 {&quot;flag&quot;, &quot;state&quot;}), &quot;milestones&quot;와 &quot;miiClothes&quot; ({&quot;set&quot;, &quot;of&quot;}). set --edits는 그런 객체의 어느 부분이든 받습니다. 어떤 편집으로도 만들 수 없는 값은 FILE에 이미 그 값이 있을 때만 받습니다. diff --json은 다른 필드마다 show가 값을 두는 자리에 {&quot;a&quot;: ..., &quot;b&quot;: ...}를 둡니다. json.md에 모든 키의 설명이 있습니다 (소스의 docs/, 설치 후 /usr/share/doc/tarnwick/).</translation>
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
        <translation>종료 상태:
  0   성공. diff에서는 다른 필드가 없음
  1   편집이 거부되었거나 파일이나 표준 출력을 읽거나 쓸 수 없음.
      diff에서는 다른 필드가 있음
  2   잘못된 사용. diff에서는 모든 오류도

파일:
  FILE, A, B   세이브, 전체를 읽음. &quot;-&quot;는 표준 입력이며, 정확히 세이브
               하나를 담아야 함 (터미널에서는 읽지 않음)
  EDITS        1 MiB 이하의 JSON 문서. &quot;-&quot;는 표준 입력
  OUT          임시 파일을 거쳐 전체를 쓰고, 완성된 뒤에야 바꿈. &quot;-&quot;는
               표준 출력. --in-place에서는 FILE을 같은 방법으로 바꿈.
               그 밖에는 아무것도 쓰지 않음.
메시지는 표준 오류로 나가며, 모두 &quot;tarnwick-cli: &quot;로 시작합니다.

</translation>
    </message>
    <message>
        <source>needs a string or null, not %1</source>
        <translation>문자열이나 null이 필요합니다 (%1이(가) 아니라)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language; give one of %2</source>
        <translation>&quot;%1&quot;은(는) 언어가 아닙니다. %2 중 하나를 주세요</translation>
    </message>
    <message>
        <source>the value %1 and the name %2 disagree</source>
        <translation>값 %1과(와) 이름 %2이(가) 맞지 않습니다</translation>
    </message>
    <message>
        <source>null (no language) cannot be set; the save holds %1</source>
        <translation>null(언어 없음)은 설정할 수 없습니다. 세이브의 값은 %1입니다</translation>
    </message>
    <message>
        <source>%1 is no language; give 0 to %2, or the %3 the save holds</source>
        <translation>%1은(는) 언어가 아닙니다. 0부터 %2까지, 또는 세이브의 값 %3을(를) 주세요</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>알 수 없는 키</translation>
    </message>
    <message>
        <source>could be &quot;%1&quot;; give more of the name</source>
        <translation>&quot;%1&quot;일 수 있습니다. 이름을 더 자세히 쓰세요</translation>
    </message>
    <message>
        <source>names the same field as %1</source>
        <translation>%1과(와) 같은 필드를 가리킵니다</translation>
    </message>
    <message>
        <source>needs one of &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 중 하나가 필요합니다</translation>
    </message>
    <message>
        <source>the flag %1 and the state &quot;%2&quot; disagree</source>
        <translation>플래그 %1과(와) 상태 &quot;%2&quot;이(가) 맞지 않습니다</translation>
    </message>
    <message>
        <source>only locked (0) and unlocked (1) can be set; the save holds %1</source>
        <translation>locked(0)와 unlocked(1)만 설정할 수 있습니다. 세이브의 값은 %1입니다</translation>
    </message>
    <message>
        <source>there are %1 flags, not %2</source>
        <translation>플래그는 %2개가 아니라 %1개입니다</translation>
    </message>
    <message>
        <source>%1 cannot be set; only all %2 flags can, or the %3 the save holds</source>
        <translation>%1(으)로는 설정할 수 없습니다. 모든 %2개 플래그나 세이브의 값 %3만 됩니다</translation>
    </message>
    <message>
        <source>must be %1, the only format there is</source>
        <translation>%1이어야 합니다. 유일한 형식입니다</translation>
    </message>
    <message>
        <source>needs an object, not %1</source>
        <translation>객체가 필요합니다 (%1이(가) 아니라)</translation>
    </message>
    <message>
        <source>unknown key; known: %1</source>
        <translation>알 수 없는 키. 알려진 키: %1</translation>
    </message>
    <message>
        <source>needs a number, not %1</source>
        <translation>숫자가 필요합니다 (%1이(가) 아니라)</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>배열</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>write the edited save to OUT (&quot;-&quot;: standard output, never a terminal)</source>
        <translation>편집한 세이브를 OUT에 씀 (&quot;-&quot;: 표준 출력, 터미널은 안 됨)</translation>
    </message>
    <message>
        <source>write the edited save back over FILE</source>
        <translation>편집한 세이브를 FILE에 덮어씀</translation>
    </message>
    <message>
        <source>first make the edits of EDITS, a JSON document in the shape show --json prints
(&quot;-&quot;: standard input)</source>
        <translation>먼저 EDITS의 편집을 함. EDITS는 show --json이 출력하는 모양의 JSON 문서 (&quot;-&quot;: 표준 입력)</translation>
    </message>
    <message>
        <source>%1: not a JSON document: %2 at byte %3</source>
        <translation>%1: JSON 문서가 아닙니다: %3바이트에서 %2</translation>
    </message>
    <message>
        <source>%1: an edits document is a JSON object, as show --json prints</source>
        <translation>%1: 편집 문서는 show --json이 출력하는 것 같은 JSON 객체입니다</translation>
    </message>
    <message>
        <source>--out needs a file</source>
        <translation>--out에는 파일이 필요합니다</translation>
    </message>
    <message>
        <source>--edits needs a file</source>
        <translation>--edits에는 파일이 필요합니다</translation>
    </message>
    <message>
        <source>set needs exactly one of --out OUT and --in-place</source>
        <translation>set에는 --out OUT과 --in-place 중 정확히 하나가 필요합니다</translation>
    </message>
    <message>
        <source>--in-place needs a FILE, not standard input</source>
        <translation>--in-place에는 표준 입력이 아닌 FILE이 필요합니다</translation>
    </message>
    <message>
        <source>standard input can hold the save or the edits, not both</source>
        <translation>표준 입력에는 세이브나 편집 중 하나만 담을 수 있습니다</translation>
    </message>
    <message>
        <source>standard output is a terminal; a save is not written to it (redirect it, or give --out FILE)</source>
        <translation>표준 출력이 터미널입니다. 세이브를 터미널에 쓰지 않습니다 (리디렉션하거나 --out FILE을 주세요)</translation>
    </message>
    <message>
        <source>set needs a FILE</source>
        <translation>set에는 FILE이 필요합니다</translation>
    </message>
    <message>
        <source>set needs at least one edit</source>
        <translation>set에는 편집이 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>make the edits in the order given, as the window makes them, and write the
result to OUT, or back to FILE with --in-place; if any edit is refused, nothing
is written</source>
        <translation>창에서처럼 주어진 순서대로 편집하고, 결과를 OUT에, 또는 --in-place로 FILE에 씀. 거부된 편집이 있으면 아무것도 쓰지 않음</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show에는 FILE이 필요합니다</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show는 FILE 하나만 받습니다</translation>
    </message>
    <message>
        <source>print every field Tarnwick knows in FILE, under headings; with --json, as a JSON
document</source>
        <translation>Tarnwick이 아는 FILE의 모든 필드를 제목 아래에 출력. --json에서는 JSON 문서로</translation>
    </message>
    <message>
        <source>%1: saved, but: %2</source>
        <translation>%1: 저장했지만: %2</translation>
    </message>
    <message>
        <source>Any other option, with one dash or two, is wrong usage, and so is an option given twice; a single dash is followed by one letter, never by several.</source>
        <translation>그 밖의 옵션은 대시가 하나든 둘이든 잘못된 사용이며, 두 번 주어진 옵션도 마찬가지입니다. 대시 하나 뒤에는 글자 하나만 오며, 여러 글자는 오지 않습니다.</translation>
    </message>
    <message>
        <source>a name of %1 characters is no language; give one of %2</source>
        <translation>%1자 이름은 언어가 아닙니다. %2 중 하나를 주세요</translation>
    </message>
    <message>
        <source>objects and arrays are nested more than %1 deep</source>
        <translation>객체와 배열이 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>a key may not hold a control character</source>
        <translation>키에 제어 문자를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>appears twice in one object</source>
        <translation>한 객체에 두 번 나옵니다</translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>그 밖에 거부된 수정 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>그 밖에 알 수 없는 이름 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>그 밖에 알 수 없는 키 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>그 밖에 두 번 나오거나 제어 문자를 담은 키 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>알 수 없는 옵션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>옵션 &quot;%1&quot;에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; takes no value</source>
        <translation>옵션 &quot;%1&quot;은(는) 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>Report bugs to: %1
Tarnwick home page: &lt;%2&gt;
</source>
        <translation>버그 신고: %1
Tarnwick 홈페이지: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>라이선스 GPLv3+: GNU GPL 버전 3 이상 &lt;https://gnu.org/licenses/gpl.html&gt;.
이것은 자유 소프트웨어입니다: 자유롭게 바꾸고 다시 배포할 수 있습니다.
법이 허용하는 한 어떠한 보증도 없습니다.
</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; is given twice</source>
        <translation>옵션 &quot;%1&quot;이(가) 두 번 주어졌습니다</translation>
    </message>
</context>
<context>
    <name>FighterTile</name>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>해금됨</translation>
    </message>
    <message>
        <source>Unknown value %1</source>
        <translation>알 수 없는 값 %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>It is a link that loops.</source>
        <translation>순환하는 링크입니다.</translation>
    </message>
    <message>
        <source>It is a link that leads to no file.</source>
        <translation>어떤 파일로도 이어지지 않는 링크입니다.</translation>
    </message>
    <message>
        <source>%1: a save first writes a temporary named after the file with 7 more bytes, and this folder allows names of at most %2 bytes, so the name must be %3 bytes or shorter.</source>
        <translation>%1: 저장할 때는 먼저 파일 이름에 7바이트를 더한 이름의 임시 파일을 쓰는데, 이 폴더는 이름을 최대 %2바이트까지만 허용하므로 이름은 %3바이트 이하여야 합니다.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>파일 이름이 주어지지 않았습니다.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>폴더입니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The saved file is %1.</source>
        <translation>저장된 파일은 %1입니다.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>읽는 동안 파일이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds; nothing was written. Try again once it is done.</source>
        <translation>다른 프로그램이 이 파일을 %1초째 저장하고 있습니다. 아무것도 쓰지 않았습니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1: a save writes its new file in the folder before it takes the old one&apos;s place, and the folder &quot;%2&quot; cannot be written.</source>
        <translation>%1: 저장할 때는 새 파일을 폴더에 쓴 뒤 옛 파일 자리에 놓는데, 폴더 &quot;%2&quot;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The file belonged to &quot;%1&quot;; only root may give it back, so it belongs to &quot;%2&quot; now.</source>
        <translation>파일의 소유자는 &quot;%1&quot;였지만 root만 되돌릴 수 있어 이제 &quot;%2&quot;의 것입니다.</translation>
    </message>
    <message>
        <source>Its group &quot;%1&quot; could not be kept; the group &quot;%2&quot; it has now gets none of the access &quot;%1&quot; had.</source>
        <translation>그룹 &quot;%1&quot;을(를) 유지할 수 없었습니다. 지금의 그룹 &quot;%2&quot;에는 &quot;%1&quot;이(가) 가졌던 접근 권한이 전혀 없습니다.</translation>
    </message>
    <message>
        <source>Another program has been saving this file for %1 seconds. Try again once it is done.</source>
        <translation>다른 프로그램이 %1초째 이 파일을 저장하고 있습니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Another program has the file open and does not let it be replaced; nothing was written. Close the file there, or wait until that program is done, and save again.</source>
        <translation>다른 프로그램이 파일을 열고 있어 바꿀 수 없으므로 아무것도 쓰지 않았습니다. 그 프로그램에서 파일을 닫거나 그 프로그램이 끝날 때까지 기다린 뒤 다시 저장하세요.</translation>
    </message>
    <message>
        <source>%1: the file is read-only, so nothing was written. To save over it, clear &quot;Read-only&quot; in its Properties.</source>
        <translation>%1: 파일이 읽기 전용이라 아무것도 쓰지 않았습니다. 덮어쓰려면 파일 속성에서 &quot;읽기 전용&quot;을 해제하세요.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tarnwick: %1
tarnwick: try &quot;tarnwick --help&quot;
</source>
        <translation>tarnwick: %1
tarnwick: &quot;tarnwick --help&quot;를 실행해 보세요
</translation>
    </message>
    <message>
        <source>one FILE at most, not %1</source>
        <translation>FILE은 하나까지입니다 (%1개가 아니라)</translation>
    </message>
    <message>
        <source>tarnwick: standard output: %1
</source>
        <translation>tarnwick: 표준 출력: %1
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
        <translation>사용법: tarnwick [OPTION]... [FILE]
게임의 시스템 세이브 system_data.bin을 창에서 편집합니다.

FILE을 주면 창이 시작할 때 파일 &gt; 열기처럼 엽니다: 정확히 %1바이트가
아닌 파일은 &quot;유효하지 않음&quot;으로 거부되고, 읽을 수 없는 파일은 &quot;오류&quot;가
됩니다.

옵션:
  -h, --help     이 도움말을 출력하고 끝남
      --version  버전을 출력하고 끝남
      --         옵션의 끝: 다음 인수가 FILE

-style, -platform, -display, -name 같은 툴킷 자체의 옵션은 Qt가 먼저
가져갑니다. 그 밖의 옵션과 두 번 주어진 옵션은 잘못된 사용입니다.

</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Power-On Count</source>
        <translation>전원을 켠 횟수</translation>
    </message>
    <message>
        <source>Smash Bros. Powered Time Count</source>
        <translation>대난투 스매시브라더스 가동 시간</translation>
    </message>
    <message>
        <source>Play Time (seconds)</source>
        <translation>플레이 시간 (초)</translation>
    </message>
    <message>
        <source>Local Wireless Battles Fought</source>
        <translation>로컬 통신 대전 수</translation>
    </message>
    <message>
        <source>Time Battles Fought</source>
        <translation>타임제 대전 수</translation>
    </message>
    <message>
        <source>Stock Battles Fought</source>
        <translation>스톡제 대전 수</translation>
    </message>
    <message>
        <source>Stamina Battles Fought</source>
        <translation>체력제 대전 수</translation>
    </message>
    <message>
        <source>Battles Fought with 5 or more people</source>
        <translation>5명 이상 대전 수</translation>
    </message>
    <message>
        <source>Battles Fought with 8 people</source>
        <translation>8명 대전 수</translation>
    </message>
    <message>
        <source>Vs. Play Contestants</source>
        <translation>대전 참가 인원</translation>
    </message>
    <message>
        <source>Battles Cut Short</source>
        <translation>중단된 대전 수</translation>
    </message>
    <message>
        <source>Total Damage</source>
        <translation>준 대미지 합계</translation>
    </message>
    <message>
        <source>KOs</source>
        <translation>격추 수</translation>
    </message>
    <message>
        <source>Self-Destructs</source>
        <translation>자멸 수</translation>
    </message>
    <message>
        <source>Smash Play Time (seconds)</source>
        <translation>대난투 플레이 시간 (초)</translation>
    </message>
    <message>
        <source>Collective Smash Play Time (seconds)</source>
        <translation>대난투 누적 플레이 시간 (초)</translation>
    </message>
    <message>
        <source>Standard Smash Battles Fought</source>
        <translation>일반 대난투 대전 수</translation>
    </message>
    <message>
        <source>Squad Strikes Battles Fought</source>
        <translation>단체전 대전 수</translation>
    </message>
    <message>
        <source>Custom Smash Battles Fought</source>
        <translation>스페셜 난투 대전 수</translation>
    </message>
    <message>
        <source>Super Sudden Death Battles Fought</source>
        <translation>서든데스 난투 대전 수</translation>
    </message>
    <message>
        <source>Smashdown Battles Fought</source>
        <translation>연승 난투 대전 수</translation>
    </message>
    <message>
        <source>Tourney Battles Fought</source>
        <translation>토너먼트 대전 수</translation>
    </message>
    <message>
        <source>Spirits Summoned</source>
        <translation>소환한 스피릿</translation>
    </message>
    <message>
        <source>Spirits Dismissed</source>
        <translation>놓아준 스피릿</translation>
    </message>
    <message>
        <source>Spirits Enhanced</source>
        <translation>강화한 스피릿</translation>
    </message>
    <message>
        <source>Lv.99 Spirits</source>
        <translation>Lv.99 스피릿</translation>
    </message>
    <message>
        <source>Adventure Wins</source>
        <translation>어드벤처 승리 수</translation>
    </message>
    <message>
        <source>Times Adventure Completed</source>
        <translation>어드벤처 클리어 횟수</translation>
    </message>
    <message>
        <source>Styles Mastered in the Dojo</source>
        <translation>도장에서 익힌 유파</translation>
    </message>
    <message>
        <source>Time Spent Training at the Gym (seconds)</source>
        <translation>체육관 특훈 시간 (초)</translation>
    </message>
    <message>
        <source>Spirit Exploration Time (seconds)</source>
        <translation>스피릿 탐색 시간 (초)</translation>
    </message>
    <message>
        <source>Spirit Board Battles Won</source>
        <translation>스피릿 보드 승리 수</translation>
    </message>
    <message>
        <source>Classic Mode Clears</source>
        <translation>클래식 모드 클리어</translation>
    </message>
    <message>
        <source>Bonus Game High Score</source>
        <translation>보너스 게임 최고 점수</translation>
    </message>
    <message>
        <source>Credits High Score</source>
        <translation>스태프 롤 최고 점수</translation>
    </message>
    <message>
        <source>Mii Fighters Customized</source>
        <translation>커스터마이즈한 Mii 파이터</translation>
    </message>
    <message>
        <source>Snapshots Taken</source>
        <translation>찍은 스냅숏</translation>
    </message>
    <message>
        <source>Replays Recorded</source>
        <translation>저장한 리플레이</translation>
    </message>
    <message>
        <source>Videos Created</source>
        <translation>만든 동영상</translation>
    </message>
    <message>
        <source>Smash Tags Claimed</source>
        <translation>받은 스매시 태그</translation>
    </message>
    <message>
        <source>Online Play Time</source>
        <translation>온라인 플레이 시간</translation>
    </message>
    <message>
        <source>Solo Quickplay Battles</source>
        <translation>혼자 빠른 대전 수</translation>
    </message>
    <message>
        <source>Solo Quickplay Wins</source>
        <translation>혼자 빠른 대전 승리 수</translation>
    </message>
    <message>
        <source>Highest Global Smash Power</source>
        <translation>최고 세계 전투력</translation>
    </message>
    <message>
        <source>Highest Total Global Smash Power</source>
        <translation>최고 합계 세계 전투력</translation>
    </message>
    <message>
        <source>Co-op Quickplay Battles</source>
        <translation>둘이 빠른 대전 수</translation>
    </message>
    <message>
        <source>Co-op Quickplay Wins</source>
        <translation>둘이 빠른 대전 승리 수</translation>
    </message>
    <message>
        <source>Elite Quickplay Battles</source>
        <translation>엘리트 대전 수</translation>
    </message>
    <message>
        <source>Elite Quickplay Wins</source>
        <translation>엘리트 대전 승리 수</translation>
    </message>
    <message>
        <source>Arena Battles</source>
        <translation>전용 방 대전 수</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>종합</translation>
    </message>
    <message>
        <source>Smash</source>
        <translation>대난투</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>스피릿</translation>
    </message>
    <message>
        <source>Games &amp; More</source>
        <translation>게임 &amp; 기타</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
</context>
</TS>
