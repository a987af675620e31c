<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>learn</source>
        <comment>the tile 學, 1st of 學而時習之不亦説乎</comment>
        <translation>まなぶ</translation>
    </message>
    <message>
        <source>and</source>
        <comment>the tile 而, in both sayings</comment>
        <translation>しこうして</translation>
    </message>
    <message>
        <source>time</source>
        <comment>the tile 時, 3rd of 學而時習之不亦説乎</comment>
        <translation>とき</translation>
    </message>
    <message>
        <source>practise</source>
        <comment>the tile 習, 4th of 學而時習之不亦説乎</comment>
        <translation>ならう</translation>
    </message>
    <message>
        <source>it</source>
        <comment>the tile 之, 5th of 學而時習之不亦説乎</comment>
        <translation>これ</translation>
    </message>
    <message>
        <source>not</source>
        <comment>the tile 不, 6th of 學而時習之不亦説乎</comment>
        <translation>あらず</translation>
    </message>
    <message>
        <source>also</source>
        <comment>the tile 亦, 7th of 學而時習之不亦説乎</comment>
        <translation>また</translation>
    </message>
    <message>
        <source>delight</source>
        <comment>the tile 説, 8th of 學而時習之不亦説乎</comment>
        <translation>よろこぶ</translation>
    </message>
    <message>
        <source>question</source>
        <comment>the tile 乎, 9th of 學而時習之不亦説乎</comment>
        <translation>や</translation>
    </message>
    <message>
        <source>warm</source>
        <comment>the tile 温, 1st of 温故而知新可以爲師</comment>
        <translation>あたためる</translation>
    </message>
    <message>
        <source>old</source>
        <comment>the tile 故, 2nd of 温故而知新可以爲師</comment>
        <translation>ふるき</translation>
    </message>
    <message>
        <source>know</source>
        <comment>the tile 知, 4th of 温故而知新可以爲師</comment>
        <translation>しる</translation>
    </message>
    <message>
        <source>new</source>
        <comment>the tile 新, 5th of 温故而知新可以爲師</comment>
        <translation>あたらしき</translation>
    </message>
    <message>
        <source>may</source>
        <comment>the tile 可, 6th of 温故而知新可以爲師</comment>
        <translation>べし</translation>
    </message>
    <message>
        <source>by</source>
        <comment>the tile 以, 7th of 温故而知新可以爲師</comment>
        <translation>もって</translation>
    </message>
    <message>
        <source>become</source>
        <comment>the tile 爲, 8th of 温故而知新可以爲師</comment>
        <translation>なる</translation>
    </message>
    <message>
        <source>teacher</source>
        <comment>the tile 師, 9th of 温故而知新可以爲師</comment>
        <translation>せんせい</translation>
    </message>
    <message>
        <source>Problem</source>
        <comment>the label around the problem number box</comment>
        <translation>もんだい</translation>
    </message>
    <message>
        <source>Tiles to use</source>
        <comment>the label over the palette</comment>
        <translation>しようする&#x3000;かんじ</translation>
    </message>
    <message>
        <source>Misses</source>
        <comment>the label around the miss box</comment>
        <translation>おてつき&#x3000;かいすう</translation>
    </message>
    <message>
        <source>Selected tile</source>
        <comment>the label beside the selected-tile box</comment>
        <translation>えらんだ&#x3000;かんじ</translation>
    </message>
    <message>
        <source>Selvarin, web edition with 2 problems. Rules: each of the nine kanji goes once into every row and every column of the 9 by 9 grid, and once into every 3 by 3 block outlined in bold.</source>
        <comment>the title and the rules under the board</comment>
        <translation>セルバリン（ホームページ&#x3000;こうかいばん&#x3000;ぜん2もん）。ルール：9かける9の&#x3000;わくに&#x3000;9この&#x3000;かんじが、たて9れつ、よこ9ぎょう&#x3000;および&#x3000;ふとせんで&#x3000;かこまれた&#x3000;3かける3の&#x3000;かく&#x3000;ブロックに、ちょうふく&#x3000;しないように&#x3000;1もじずつ&#x3000;はいります。</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the label beside the time box</comment>
        <translation>じかん</translation>
    </message>
    <message>
        <source>Quenmaro Gallery puzzle corner</source>
        <comment>a banner</comment>
        <translation>クエンマロ&#x3000;ギャラリー&#x3000;パズル&#x3000;コーナー</translation>
    </message>
    <message>
        <source>Selvarin</source>
        <comment>the game&apos;s name, over the buttons</comment>
        <translation>セルバリン</translation>
    </message>
    <message>
        <source>Quenmaro Gallery publishes a new kanji puzzle every month.</source>
        <comment>a notice</comment>
        <translation>クエンマロ&#x3000;ギャラリーでは、まいつき&#x3000;あたらしい&#x3000;かんじ&#x3000;パズルを&#x3000;こうかい&#x3000;しています。</translation>
    </message>
    <message>
        <source>Web page https://example.org/selvarin/ Mail selvarin@example.org</source>
        <comment>the maker&apos;s addresses</comment>
        <translation>ホームページ&#x3000;エグザンプル&#x3000;ドット&#x3000;オーグ&#x3000;スラッシュ&#x3000;セルバリン。メール&#x3000;セルバリン&#x3000;アット&#x3000;エグザンプル&#x3000;ドット&#x3000;オーグ</translation>
    </message>
    <message>
        <source>Send your comments and impressions here:</source>
        <comment>before the addresses</comment>
        <translation>ごいけん、ごかんそうは&#x3000;こちらまで</translation>
    </message>
    <message>
        <source>This game is free. The MIT licence lets you change and share it freely. Made in December 2026.</source>
        <comment>the licence notice at the bottom</comment>
        <translation>この&#x3000;ゲームは&#x3000;むりょうです。エムアイティー&#x3000;ライセンスで&#x3000;じゆうに&#x3000;かいへん、はいふ&#x3000;できます。2026ねん12がつ&#x3000;さくせい。</translation>
    </message>
    <message>
        <source>Problem number</source>
        <comment>the number box</comment>
        <translation>もんだい&#x3000;ばんごう</translation>
    </message>
    <message>
        <source>Misses so far</source>
        <comment>the miss box, which shows a count</comment>
        <translation>おてつきの&#x3000;かず</translation>
    </message>
    <message>
        <source>Set up the problem</source>
        <comment>the button 問題セット</comment>
        <translation>もんだい&#x3000;セット</translation>
    </message>
    <message>
        <source>Show or hide the answer</source>
        <comment>the button 解答を見る</comment>
        <translation>かいとうを&#x3000;みる</translation>
    </message>
    <message>
        <source>Problem number up</source>
        <comment>the button ▲</comment>
        <translation>もんだい&#x3000;ばんごうを&#x3000;ふやす</translation>
    </message>
    <message>
        <source>Problem number down</source>
        <comment>the button ▼</comment>
        <translation>もんだい&#x3000;ばんごうを&#x3000;へらす</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a board cell</comment>
        <translation>あき</translation>
    </message>
    <message>
        <source>not set up</source>
        <comment>a board cell before the first set-up</comment>
        <translation>みせってい</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%nじかん</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%nふん</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%nびょう</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two parts of a time</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <comment>hours, minutes and seconds</comment>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <source>Up to ten misses are allowed.</source>
        <comment>the message at a set-up</comment>
        <translation>おてつきは&#x3000;10かいまでです。</translation>
    </message>
    <message>
        <source>Ten misses: the game is over. Set up a problem to start again.</source>
        <comment>the message at the tenth miss</comment>
        <translation>おてつきを&#x3000;10かい&#x3000;したので&#x3000;やりなおしです。</translation>
    </message>
    <message>
        <source>Solved. Your time was %1.</source>
        <comment>the message at the completion, with its time</comment>
        <translation>せいかいです。じかんは&#x3000;%1&#x3000;でした。</translation>
    </message>
    <message>
        <source>Quenmaro Gallery: Selvarin</source>
        <comment>the game&apos;s window</comment>
        <translation>クエンマロ&#x3000;ギャラリー&#x3000;セルバリン</translation>
    </message>
    <message>
        <source>Elapsed time (not started)</source>
        <comment>the time box before the first set-up</comment>
        <translation>けいか&#x3000;じかん（かいし&#x3000;まえ）</translation>
    </message>
    <message>
        <source>Elapsed time (hours:minutes:seconds)</source>
        <comment>the time box</comment>
        <translation>けいか&#x3000;じかん（じ、ふん、びょう）</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>the empty message line</comment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <comment>the message line with its message</comment>
        <translation>メッセージ&#x3000;%1</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <comment>the picture beside the board</comment>
        <translation>ひょうしの&#x3000;え</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>a bold line of the board, said on Tab</comment>
        <translation>ふとせん</translation>
    </message>
    <message>
        <source>Blank</source>
        <comment>a small box that keeps the blank glyph</comment>
        <translation>くうはく</translation>
    </message>
    <message>
        <source>The kanji 學 written with a brush, a red seal, the setting sun, pines and mountains</source>
        <comment>what the cover picture beside the board shows</comment>
        <translation>ふでで&#x3000;かいた&#x3000;「まなぶ」の&#x3000;じと、あかい&#x3000;らっかん、ゆうひ、まつと&#x3000;やまなみ</translation>
    </message>
    <message>
        <source>Answer for row %1 column %2</source>
        <comment>an answer cell, reached by Tab while the answer is shown</comment>
        <translation>%1の%2の&#x3000;こたえ</translation>
    </message>
    <message>
        <source>Store %1-%2</source>
        <comment>a small box that keeps a kanji: the problem and the tile&apos;s number from 1, said on Tab</comment>
        <translation>ひかえ%1の%2</translation>
    </message>
    <message>
        <source>Row %1 needs %2</source>
        <comment>the tiles that a row still misses, as a list</comment>
        <translation>%1ぎょうに&#x3000;%2</translation>
    </message>
    <message>
        <source>Column %1 needs %2</source>
        <comment>the tiles that a column still misses, as a list</comment>
        <translation>%1れつに&#x3000;%2</translation>
    </message>
    <message>
        <source>Row %1 full</source>
        <comment>a row misses no tile</comment>
        <translation>%1ぎょうは&#x3000;うまった</translation>
    </message>
    <message>
        <source>Column %1 full</source>
        <comment>a column misses no tile</comment>
        <translation>%1れつは&#x3000;うまった</translation>
    </message>
    <message>
        <source>Block %1 full</source>
        <comment>a 3 by 3 block misses no tile</comment>
        <translation>ブロック%1は&#x3000;うまった</translation>
    </message>
    <message>
        <source>Row %1 empty</source>
        <comment>a row misses all nine tiles</comment>
        <translation>%1ぎょうは&#x3000;ぜんぶ&#x3000;あき</translation>
    </message>
    <message>
        <source>Column %1 empty</source>
        <comment>a column misses all nine tiles</comment>
        <translation>%1れつは&#x3000;ぜんぶ&#x3000;あき</translation>
    </message>
    <message>
        <source>Block %1 empty</source>
        <comment>a 3 by 3 block misses all nine tiles</comment>
        <translation>ブロック%1は&#x3000;ぜんぶ&#x3000;あき</translation>
    </message>
    <message>
        <source>%2, tile %1</source>
        <comment>a palette slot: its tile, then its number from 1</comment>
        <translation>%2&#x3000;%1ばん</translation>
    </message>
    <message>
        <source>nothing selected</source>
        <comment>the selected-tile box before the first selection</comment>
        <translation>まだ&#x3000;えらんでいない</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <comment>the selected-tile box</comment>
        <translation>%1を&#x3000;えらんだ</translation>
    </message>
    <message>
        <source>Miss %1</source>
        <comment>a miss, with the count it makes</comment>
        <translation>おてつき%1かい</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <comment>what ▲ or ▼ made of the problem number</comment>
        <translation>だい%1もん</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <comment>the show-answer button laid the answer over the board</comment>
        <translation>こたえを&#x3000;だした</translation>
    </message>
    <message>
        <source>Answer hidden</source>
        <comment>the show-answer button took the answer away</comment>
        <translation>こたえを&#x3000;けした</translation>
    </message>
    <message>
        <source>.</source>
        <comment>what ends a sentence</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences of news told one after the other</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Edge</source>
        <comment>an arrow key pressed where no box stands that way</comment>
        <translation>はし</translation>
    </message>
    <message>
        <source>No problem set up</source>
        <comment>a question about the board before any set-up</comment>
        <translation>もんだいを&#x3000;セットしていない</translation>
    </message>
    <message>
        <source>nothing selected, %1 empty</source>
        <comment>how many cells are empty, with no tile selected</comment>
        <translation>まだ&#x3000;えらんでいない、あき%1</translation>
    </message>
    <message>
        <source>%1 %2 left, %3 empty</source>
        <comment>how many of the selected tile are still to place, its name, the empty cells</comment>
        <translation>%2&#x3000;のこり%1、あき%3</translation>
    </message>
    <message>
        <source>Row %1 column %2</source>
        <comment>where the focused cell is, asked for</comment>
        <translation>%1ぎょう%2れつ</translation>
    </message>
    <message>
        <source>No other empty cell</source>
        <comment>a jump to the next empty cell</comment>
        <translation>ほかに&#x3000;あきなし</translation>
    </message>
    <message>
        <source>%3 %1 %2</source>
        <comment>a board cell: its tile (or empty), then its row and column</comment>
        <translation>%3&#x3000;%1の%2</translation>
    </message>
    <message>
        <source>answer %3 %1 %2</source>
        <comment>an empty board cell while the answer is shown over it: the answer, row, column</comment>
        <translation>こたえ&#x3000;%3&#x3000;%1の%2</translation>
    </message>
    <message>
        <source>Block %1 needs %2</source>
        <comment>the tiles that a 3 by 3 block misses, as a list</comment>
        <translation>ブロック%1に&#x3000;%2</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the tiles of a list</comment>
        <translation>&#x3000;</translation>
    </message>
    <message>
        <source>Row %1 needs all but %2</source>
        <comment>the tiles that a row holds, as a list</comment>
        <translation>%1ぎょうに&#x3000;%2&#x3000;いがい</translation>
    </message>
    <message>
        <source>Column %1 needs all but %2</source>
        <comment>the tiles that a column holds, as a list</comment>
        <translation>%1れつに&#x3000;%2&#x3000;いがい</translation>
    </message>
    <message>
        <source>Block %1 needs all but %2</source>
        <comment>the tiles that a 3 by 3 block holds, as a list</comment>
        <translation>ブロック%1に&#x3000;%2&#x3000;いがい</translation>
    </message>
</context>
</TS>
