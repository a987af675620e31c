<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>learn</source>
        <comment>the tile 學, 1st of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <comment>the tile 而, in both sayings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <comment>the tile 時, 3rd of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practise</source>
        <comment>the tile 習, 4th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it</source>
        <comment>the tile 之, 5th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not</source>
        <comment>the tile 不, 6th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also</source>
        <comment>the tile 亦, 7th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delight</source>
        <comment>the tile 説, 8th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question</source>
        <comment>the tile 乎, 9th of 學而時習之不亦説乎</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <comment>the tile 温, 1st of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old</source>
        <comment>the tile 故, 2nd of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>know</source>
        <comment>the tile 知, 4th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <comment>the tile 新, 5th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>may</source>
        <comment>the tile 可, 6th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by</source>
        <comment>the tile 以, 7th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>become</source>
        <comment>the tile 爲, 8th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teacher</source>
        <comment>the tile 師, 9th of 温故而知新可以爲師</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <comment>the label around the problem number box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles to use</source>
        <comment>the label over the palette</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misses</source>
        <comment>the label around the miss box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tile</source>
        <comment>the label beside the selected-tile box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selvarin, web edition with 2 problems. Rules: each of the nine kanji goes once into every row and every column of the 9 by 9 grid, and once into every 3 by 3 block outlined in bold.</source>
        <comment>the title and the rules under the board</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the label beside the time box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmaro Gallery puzzle corner</source>
        <comment>a banner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selvarin</source>
        <comment>the game&apos;s name, over the buttons</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmaro Gallery publishes a new kanji puzzle every month.</source>
        <comment>a notice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page https://example.org/selvarin/ Mail selvarin@example.org</source>
        <comment>the maker&apos;s addresses</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your comments and impressions here:</source>
        <comment>before the addresses</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is free. The MIT licence lets you change and share it freely. Made in December 2026.</source>
        <comment>the licence notice at the bottom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem number</source>
        <comment>the number box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misses so far</source>
        <comment>the miss box, which shows a count</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the problem</source>
        <comment>the button 問題セット</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the answer</source>
        <comment>the button 解答を見る</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem number up</source>
        <comment>the button ▲</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem number down</source>
        <comment>the button ▼</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a board cell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set up</source>
        <comment>a board cell before the first set-up</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>two parts of a time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <comment>hours, minutes and seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to ten misses are allowed.</source>
        <comment>the message at a set-up</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten misses: the game is over. Set up a problem to start again.</source>
        <comment>the message at the tenth miss</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved. Your time was %1.</source>
        <comment>the message at the completion, with its time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmaro Gallery: Selvarin</source>
        <comment>the game&apos;s window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time (not started)</source>
        <comment>the time box before the first set-up</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time (hours:minutes:seconds)</source>
        <comment>the time box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <comment>the empty message line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message: %1</source>
        <comment>the message line with its message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover picture</source>
        <comment>the picture beside the board</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <comment>a bold line of the board, said on Tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <comment>a small box that keeps the blank glyph</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kanji 學 written with a brush, a red seal, the setting sun, pines and mountains</source>
        <comment>what the cover picture beside the board shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer for row %1 column %2</source>
        <comment>an answer cell, reached by Tab while the answer is shown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store %1-%2</source>
        <comment>a small box that keeps a kanji: the problem and the tile&apos;s number from 1, said on Tab</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 needs %2</source>
        <comment>the tiles that a row still misses, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 needs %2</source>
        <comment>the tiles that a column still misses, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 full</source>
        <comment>a row misses no tile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 full</source>
        <comment>a column misses no tile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 full</source>
        <comment>a 3 by 3 block misses no tile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 empty</source>
        <comment>a row misses all nine tiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 empty</source>
        <comment>a column misses all nine tiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 empty</source>
        <comment>a 3 by 3 block misses all nine tiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2, tile %1</source>
        <comment>a palette slot: its tile, then its number from 1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing selected</source>
        <comment>the selected-tile box before the first selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <comment>the selected-tile box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss %1</source>
        <comment>a miss, with the count it makes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem %1</source>
        <comment>what ▲ or ▼ made of the problem number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer shown</source>
        <comment>the show-answer button laid the answer over the board</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer hidden</source>
        <comment>the show-answer button took the answer away</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>what ends a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences of news told one after the other</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <comment>an arrow key pressed where no box stands that way</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problem set up</source>
        <comment>a question about the board before any set-up</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing selected, %1 empty</source>
        <comment>how many cells are empty, with no tile selected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 left, %3 empty</source>
        <comment>how many of the selected tile are still to place, its name, the empty cells</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 column %2</source>
        <comment>where the focused cell is, asked for</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other empty cell</source>
        <comment>a jump to the next empty cell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%3 %1 %2</source>
        <comment>a board cell: its tile (or empty), then its row and column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer %3 %1 %2</source>
        <comment>an empty board cell while the answer is shown over it: the answer, row, column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 needs %2</source>
        <comment>the tiles that a 3 by 3 block misses, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <comment>between the tiles of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 needs all but %2</source>
        <comment>the tiles that a row holds, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 needs all but %2</source>
        <comment>the tiles that a column holds, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 needs all but %2</source>
        <comment>the tiles that a 3 by 3 block holds, as a list</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
