<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LiveViewController</name>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation>
            <numerusform>%n viewer</numerusform>
            <numerusform>%n viewers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n entries, %1 in</numerusform>
            <numerusform>%n entries, %1 in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>This removes the last %n entries, with their names and seats.</numerusform>
            <numerusform>This removes the last %n entries, with their names and seats.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n device is watching now.</numerusform>
            <numerusform>%n devices are watching now.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 second</numerusform>
            <numerusform>%1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>%1 left in this level.</numerusform>
            <numerusform>%1 left in this level.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
</context>
</TS>
