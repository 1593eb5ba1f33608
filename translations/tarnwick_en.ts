<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CharacterMenu</name>
    <message numerus="yes">
        <source>%n fighters</source>
        <translation>
            <numerusform>%n fighter</numerusform>
            <numerusform>%n fighters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>a name of %n characters is no language; give one of %1</source>
        <translation>
            <numerusform>a name of %n character is no language; give one of %1</numerusform>
            <numerusform>a name of %n characters is no language; give one of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>there are %n flags, not %1</source>
        <translation>
            <numerusform>there is %n flag, not %1</numerusform>
            <numerusform>there are %n flags, not %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be set; only all %n flags can, or the %2 the save holds</source>
        <translation>
            <numerusform>%1 cannot be set; only the %n flag can, or the %2 the save holds</numerusform>
            <numerusform>%1 cannot be set; only all %n flags can, or the %2 the save holds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more keys that appear twice or hold a control character</source>
        <translation>
            <numerusform>and %n more key that appears twice or holds a control character</numerusform>
            <numerusform>and %n more keys that appear twice or hold a control character</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more refused edits</source>
        <translation>
            <numerusform>and %n more refused edit</numerusform>
            <numerusform>and %n more refused edits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown names</source>
        <translation>
            <numerusform>and %n more unknown name</numerusform>
            <numerusform>and %n more unknown names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more unknown keys</source>
        <translation>
            <numerusform>and %n more unknown key</numerusform>
            <numerusform>and %n more unknown keys</numerusform>
        </translation>
    </message>
</context>
</TS>
