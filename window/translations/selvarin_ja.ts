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
        <translation>し</translation>
    </message>
    <message>
        <source>Problem</source>
        <comment>the label around the problem number box</comment>
        <translation>第&#x3000;&#x3000;&#x3000;&#x3000;問</translation>
    </message>
    <message>
        <source>Tiles to use</source>
        <comment>the label over the palette</comment>
        <translation>使用する漢字</translation>
    </message>
    <message>
        <source>Misses</source>
        <comment>the label around the miss box</comment>
        <translation>お手つき回数&#x3000;&#x3000;&#x3000;&#x3000;回</translation>
    </message>
    <message>
        <source>Selected tile</source>
        <comment>the label beside the selected-tile box</comment>
        <translation>選択した漢字</translation>
    </message>
    <message>
        <source>Selvarin, web edition with 2 problems. Rules: each of the nine kanji goes once into every row and every column of the 9 by 9 grid, and once into every 3 by 3 block outlined in bold.</source>
        <comment>the title and the rules under the board</comment>
        <translation>Selvarin&#x3000;（ＨＰ公開版&#x3000;全２問）&#x3000;ルール&#x3000;&#x3000;９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに重複しないように１文字ずつ入ります。</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the label beside the time box</comment>
        <translation>時間</translation>
    </message>
    <message>
        <source>Quenmaro Gallery puzzle corner</source>
        <comment>a banner</comment>
        <translation>Quenmaroギャラリー&#x3000;パズルコーナー</translation>
    </message>
    <message>
        <source>Selvarin</source>
        <comment>the game&apos;s name, over the buttons</comment>
        <translation>Selvarin</translation>
    </message>
    <message>
        <source>Quenmaro Gallery publishes a new kanji puzzle every month.</source>
        <comment>a notice</comment>
        <translation>Quenmaroギャラリーでは、毎月新しい漢字パズルを公開しています。</translation>
    </message>
    <message>
        <source>Web page https://example.org/selvarin/ Mail selvarin@example.org</source>
        <comment>the maker&apos;s addresses</comment>
        <translation>https://example.org/selvarin/    メール selvarin@example.org</translation>
    </message>
    <message>
        <source>Send your comments and impressions here:</source>
        <comment>before the addresses</comment>
        <translation>ご意見ご感想はこちらまで</translation>
    </message>
    <message>
        <source>This game is free. The MIT licence lets you change and share it freely. Made in December 2026.</source>
        <comment>the licence notice at the bottom</comment>
        <translation>このゲームは無料です。MITライセンスで自由に改変・配布できます。&#x3000;２０２６年１２月作成</translation>
    </message>
    <message>
        <source>Problem number</source>
        <comment>the number box</comment>
        <translation>問題番号</translation>
    </message>
    <message>
        <source>Misses so far</source>
        <comment>the miss box, which shows a count</comment>
        <translation>お手つき回数（回）</translation>
    </message>
    <message>
        <source>Set up the problem</source>
        <comment>the button 問題セット</comment>
        <translation>問題セット</translation>
    </message>
    <message>
        <source>Show or hide the answer</source>
        <comment>the button 解答を見る</comment>
        <translation>解答を見る</translation>
    </message>
    <message>
        <source>Problem number up</source>
        <comment>the button ▲</comment>
        <translation>問題番号を増やす</translation>
    </message>
    <message>
        <source>Problem number down</source>
        <comment>the button ▼</comment>
        <translation>問題番号を減らす</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a tile: %1 its name; a translation may add %2, its kanji, where the language&apos;s voices read kanji</comment>
        <translation>%2（%1）</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a board cell</comment>
        <translation>空き</translation>
    </message>
    <message>
        <source>not set up</source>
        <comment>a board cell before the first set-up</comment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>none</source>
        <comment>the selected-tile box before the first selection</comment>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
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
        <translation>お手つきは１０回までです。</translation>
    </message>
    <message>
        <source>Ten misses: the game is over. Set up a problem to start again.</source>
        <comment>the message at the tenth miss</comment>
        <translation>お手つきを１０回したのでやり直しです。</translation>
    </message>
    <message>
        <source>Solved. Your time was %1.</source>
        <comment>the message at the completion, with its time</comment>
        <translation>正解です。時間は%1でした。</translation>
    </message>
    <message>
        <source>Quenmaro Gallery: Selvarin</source>
        <comment>the game&apos;s window</comment>
        <translation>Quenmaroギャラリー&#x3000;Selvarin</translation>
    </message>
    <message>
        <source>Row %1 column %2: %3</source>
        <comment>a board cell</comment>
        <translation>%1行%2列&#x3000;%3</translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <comment>the selected-tile box</comment>
        <translation>選択した漢字&#x3000;%1</translation>
    </message>
    <message>
        <source>Tile %1: %2</source>
        <comment>a palette slot, counted from 1</comment>
        <translation>使用する漢字%1&#x3000;%2</translation>
    </message>
    <message>
        <source>Elapsed time (not started)</source>
        <comment>the time box before the first set-up</comment>
        <translation>経過時間（開始前）</translation>
    </message>
    <message>
        <source>Elapsed time (hours:minutes:seconds)</source>
        <comment>the time box</comment>
        <translation>経過時間（時:分:秒）</translation>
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
        <source>Miss number %1.</source>
        <comment>a miss, with the count it makes</comment>
        <translation>お手つき%1回</translation>
    </message>
    <message>
        <source>Problem number %1</source>
        <comment>what ▲ or ▼ made of the problem number</comment>
        <translation>第%1問</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two pieces of news told one after the other</comment>
        <translation>%1&#x3000;%2</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <comment>the picture beside the board</comment>
        <translation>表紙の絵</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>a bold line of the board, said on Tab</comment>
        <translation>太線</translation>
    </message>
    <message>
        <source>Blank</source>
        <comment>a small box that keeps the blank glyph</comment>
        <translation>空白</translation>
    </message>
    <message>
        <source>The kanji 學 written with a brush, a red seal, the setting sun, pines and mountains</source>
        <comment>what the cover picture beside the board shows</comment>
        <translation>筆で書いた「學」の字と赤い落款、夕日、松と山並み</translation>
    </message>
    <message>
        <source>Answer for row %1 column %2</source>
        <comment>an answer cell, reached by Tab while the answer is shown</comment>
        <translation>%1行%2列の答え</translation>
    </message>
    <message>
        <source>Answer for row %1 column %2: %3</source>
        <comment>a board cell while the answer is shown over it</comment>
        <translation>%1行%2列の答え&#x3000;%3</translation>
    </message>
    <message>
        <source>Store %1-%2</source>
        <comment>a small box that keeps a kanji: the problem and the tile&apos;s number from 1, said on Tab</comment>
        <translation>控え%1の%2</translation>
    </message>
    <message>
        <source>Answer shown.</source>
        <comment>the show-answer button laid the answer over the board</comment>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>Answer hidden.</source>
        <comment>the show-answer button took the answer away</comment>
        <translation>解答を非表示</translation>
    </message>
</context>
</TS>
