<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BattleReport</name>
    <message>
        <source>%1&apos;s castle</source>
        <translation>Burg von %1</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>Die Burg</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armee #%2 von %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Armee #%1</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 Soldaten</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 Bogenschützen</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 Ritter</translation>
    </message>
    <message>
        <source>no men</source>
        <translation>keine Männer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>castle damage %1%</source>
        <translation>Burgschaden %1%</translation>
    </message>
    <message>
        <source>Deployment. %1.</source>
        <translation>Aufstellung. %1.</translation>
    </message>
    <message>
        <source>moved 1 group</source>
        <translation>bewegte 1 Gruppe</translation>
    </message>
    <message>
        <source>moved %1 groups</source>
        <translation>bewegte %1 Gruppen</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>verlor %1</translation>
    </message>
    <message>
        <source>%1 fled</source>
        <translation>%1 flohen</translation>
    </message>
    <message>
        <source>retreating</source>
        <translation>zieht sich zurück</translation>
    </message>
    <message>
        <source>%1 on the field</source>
        <translation>%1 auf dem Feld</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a side&apos;s name, then what it did this period</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Period %1: %2.</source>
        <translation>Runde %1: %2.</translation>
    </message>
</context>
<context>
    <name>BattleResult</name>
    <message>
        <source>%1 man</source>
        <translation>%1 Mann</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 Mann</translation>
    </message>
    <message>
        <source>%1 was destroyed (%2 lost)</source>
        <translation>%1 wurde vernichtet (%2 verloren)</translation>
    </message>
    <message>
        <source>%1 had no men</source>
        <translation>%1 hatte keine Männer</translation>
    </message>
    <message>
        <source>%1 lost %2 of %3</source>
        <translation>%1 verlor %2 von %3</translation>
    </message>
    <message>
        <source>%1 and retreated</source>
        <translation>%1 und zog sich zurück</translation>
    </message>
    <message>
        <source>%1 (%2 fled the field)</source>
        <translation>%1 (%2 flohen vom Feld)</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armee #%2 von %1</translation>
    </message>
    <message>
        <source>No battle was fought: neither %1 nor %2 had any men.</source>
        <translation>Es kam zu keiner Schlacht: Weder %1 noch %2 hatte Männer.</translation>
    </message>
    <message>
        <source>Both armies were destroyed.</source>
        <translation>Beide Armeen wurden vernichtet.</translation>
    </message>
    <message>
        <source>%1 won.</source>
        <translation>%1 siegte.</translation>
    </message>
    <message>
        <source>No side gave way.</source>
        <translation>Keine Seite wich.</translation>
    </message>
    <message>
        <source>%1 %2; %3.</source>
        <translation>%1 %2; %3.</translation>
    </message>
    <message>
        <source>the %1 Donjon was taken</source>
        <translation>Der Donjon von %1 wurde eingenommen</translation>
    </message>
    <message>
        <source>the %1 Donjon held (damage %2%)</source>
        <translation>Der Donjon von %1 hielt stand (Schaden %2%)</translation>
    </message>
    <message>
        <source>the walls of the %1 castle were taken; it is now a Donjon</source>
        <translation>Die Mauern der Burg von %1 wurden genommen; sie ist jetzt ein Donjon</translation>
    </message>
    <message>
        <source>the %1 castle held with its gate broken (damage 99%)</source>
        <translation>Die Burg von %1 hielt mit gebrochenem Tor stand (Schaden 99%)</translation>
    </message>
    <message>
        <source>the %1 castle held (damage %2%)</source>
        <translation>Die Burg von %1 hielt stand (Schaden %2%)</translation>
    </message>
    <message>
        <source>the outer walls of the %1 castle fell; it is now Defenced</source>
        <translation>Die äußeren Mauern der Burg von %1 fielen; sie ist jetzt befestigt</translation>
    </message>
    <message>
        <source>%1 and gave up the assault</source>
        <translation>%1 und brach den Sturm ab</translation>
    </message>
    <message>
        <source>the %1 garrison</source>
        <translation>die Besatzung von %1</translation>
    </message>
    <message>
        <source>%1 won: %2. %3; %4.</source>
        <translation>%1 siegte: %2. %3; %4.</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Schiff #%2 von %1</translation>
    </message>
    <message>
        <source>%1 was sunk (1 ship lost)</source>
        <translation>%1 wurde versenkt (1 Schiff verloren)</translation>
    </message>
    <message>
        <source>%1 took no damage</source>
        <translation>%1 blieb unbeschädigt</translation>
    </message>
    <message>
        <source>%1 took %2% damage (now %3%)</source>
        <translation>%1 erlitt %2% Schaden (jetzt %3%)</translation>
    </message>
    <message>
        <source>Both ships were lost.</source>
        <translation>Beide Schiffe gingen verloren.</translation>
    </message>
    <message>
        <source>No ship was lost.</source>
        <translation>Kein Schiff ging verloren.</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Linear Front</source>
        <translation>Linienfront</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Keil</translation>
    </message>
    <message>
        <source>Enticement</source>
        <translation>Köder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>kv::ui::BattleSimulatorScreen</name>
    <message>
        <source>Donjon</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation>Befestigt</translation>
    </message>
    <message>
        <source>Double Defenc.</source>
        <translation>Doppelt bef.</translation>
    </message>
    <message>
        <source>Army vs Army</source>
        <translation>Armee gegen Armee</translation>
    </message>
    <message>
        <source>Army vs Castle</source>
        <translation>Armee gegen Burg</translation>
    </message>
    <message>
        <source>Ship vs Ship</source>
        <translation>Schiff gegen Schiff</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldaten:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Ritter:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Bogensch.:</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Rammböcke:</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Türme:</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Katapulte:</translation>
    </message>
    <message>
        <source>Damage %</source>
        <translation>Schaden %</translation>
    </message>
    <message>
        <source>Battle Type</source>
        <translation>Schlachtart</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Simulate Battle</source>
        <translation>Schlacht simulieren</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Attacker&apos;s family</source>
        <translation>Familie des Angreifers</translation>
    </message>
    <message>
        <source>Defender&apos;s family</source>
        <translation>Familie des Verteidigers</translation>
    </message>
    <message>
        <source>Attacker&apos;s %1</source>
        <translation>Angreifer, %1</translation>
    </message>
    <message>
        <source>Defender&apos;s %1</source>
        <translation>Verteidiger, %1</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Armeetaktik</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Taktik vorschlagen</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Attacker</source>
        <translation>Taktik für den Angreifer vorschlagen</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Defender</source>
        <translation>Taktik für den Verteidiger vorschlagen</translation>
    </message>
    <message>
        <source>Searches the Attacker&apos;s tactics for the best result against the other army</source>
        <translation>Sucht die Taktik des Angreifers mit dem besten Ergebnis gegen die andere Armee</translation>
    </message>
    <message>
        <source>Searches the Defender&apos;s tactics for the best result against the other army</source>
        <translation>Sucht die Taktik des Verteidigers mit dem besten Ergebnis gegen die andere Armee</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Schiffstaktik</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>Attacker</source>
        <comment>the side named in a sentence</comment>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Defender</source>
        <comment>the side named in a sentence</comment>
        <translation>Verteidiger</translation>
    </message>
</context>
<context>
    <name>kv::ui::BattlefieldScreen</name>
    <message>
        <source>Battlefield</source>
        <translation>Schlachtfeld</translation>
    </message>
    <message>
        <source>Territory #</source>
        <translation>Gebiet #</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Burgschaden %:</translation>
    </message>
    <message>
        <source>Period #</source>
        <translation>Runde #</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Zügig</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>Swap Armies</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Army #</source>
        <translation>Armee #</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldaten:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Bogensch.:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Ritter:</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>(simulated)</source>
        <translation>(simuliert)</translation>
    </message>
    <message>
        <source>Battle report</source>
        <translation>Schlachtbericht</translation>
    </message>
    <message>
        <source>What happened in each period of this battle, the deployment first and the outcome last</source>
        <translation>Was in jeder Runde dieser Schlacht geschah, zuerst die Aufstellung, zuletzt der Ausgang</translation>
    </message>
</context>
<context>
    <name>kv::ui::SaveCustomTacticsWindow</name>
    <message>
        <source>Save Custom Tactics</source>
        <translation>Eigene Taktik speichern</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Select a Slot to save the Tactics to, type a Name for it and then press the SAVE button</source>
        <translation>Wählen Sie einen Platz für die Taktik, geben Sie ihr einen Namen und drücken Sie dann SPEICHERN</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipTacticsScreen</name>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Schiffstaktik</translation>
    </message>
    <message>
        <source>Selected Tactics</source>
        <translation>Gewählte Taktik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsBattleScreen</name>
    <message>
        <source>Ships&apos; Battle</source>
        <translation>Seeschlacht</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>%1 Ship # %2</source>
        <translation>%1 Schiff # %2</translation>
    </message>
    <message>
        <source>Damage %</source>
        <translation>Schaden %</translation>
    </message>
    <message>
        <source>%1 Ship is too much damaged and must surrender to %2 Ship.
%2 Ship takes possession of %1&apos;s cargo.</source>
        <translation>Das Schiff von %1 ist zu schwer beschädigt und muss sich dem Schiff von %2 ergeben.
Das Schiff von %2 übernimmt die Ladung von %1.</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsScreen</name>
    <message>
        <source>Attack Soldiers first</source>
        <translation>Zuerst Soldaten angreifen</translation>
    </message>
    <message>
        <source>Attack Knights first</source>
        <translation>Zuerst Ritter angreifen</translation>
    </message>
    <message>
        <source>Attack Archers first</source>
        <translation>Zuerst Bogenschützen angreifen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>When Enemy has at least double forces</source>
        <translation>Wenn der Feind mind. doppelt so viele Männer hat</translation>
    </message>
    <message>
        <source>When Enemy has at least double strenght</source>
        <translation>Wenn der Feind mindestens doppelt so stark ist</translation>
    </message>
    <message>
        <source>You need to enter a password for a Tactics Set
only if other players use your computer to play
KORVANTH and you do not want that they look at your
tactics

If you forget a Set password you will not be able
to access the tactics stored in that Set

Do you still want to enter a password for the Set?</source>
        <translation>Ein Passwort für einen Taktiksatz brauchen Sie nur,
wenn andere Spieler an Ihrem Computer KORVANTH
spielen und Ihre Taktiken nicht sehen sollen

Wenn Sie das Passwort eines Satzes vergessen,
kommen Sie nicht mehr an die Taktiken darin

Möchten Sie trotzdem ein Passwort für den Satz eingeben?</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Armeetaktik</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Archers</source>
        <translation>Bogensch.</translation>
    </message>
    <message>
        <source>Knights</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Raster zeigen</translation>
    </message>
    <message>
        <source>Selected Unit:</source>
        <translation>Auswahl:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Standard Tactics</source>
        <translation>Standardtaktiken</translation>
    </message>
    <message>
        <source>Final Melee</source>
        <translation>Schlussgefecht</translation>
    </message>
    <message>
        <source>Melee Options</source>
        <translation>Optionen für das Schlussgefecht</translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Retreat Options</source>
        <translation>Optionen für den Rückzug</translation>
    </message>
    <message>
        <source>Custom Tactics</source>
        <translation>Eigene Taktiken</translation>
    </message>
    <message>
        <source>Tactics Set List</source>
        <translation>Taktiksätze</translation>
    </message>
    <message>
        <source>Tactics Set Name</source>
        <translation>Name des Taktiksatzes</translation>
    </message>
    <message>
        <source>Tactics Set Password</source>
        <translation>Passwort des Taktiksatzes</translation>
    </message>
    <message>
        <source>Save as Custom</source>
        <translation>Als eigene speichern</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 Soldaten</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 Ritter</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 Bogenschützen</translation>
    </message>
    <message>
        <source>Custom tactics %1</source>
        <translation>Eigene Taktik %1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Insert Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The tactics set could not be saved:
%1</source>
        <translation>Der Taktiksatz konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Tactics Set %1</source>
        <translation>Taktiksatz %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsSuggestionWindow</name>
    <message>
        <source>No Final Melee</source>
        <translation>Kein Schlussgefecht</translation>
    </message>
    <message>
        <source>Final Melee: Attack Soldiers first</source>
        <translation>Schlussgefecht: zuerst Soldaten angreifen</translation>
    </message>
    <message>
        <source>Final Melee: Attack Knights first</source>
        <translation>Schlussgefecht: zuerst Ritter angreifen</translation>
    </message>
    <message>
        <source>Final Melee: Attack Archers first</source>
        <translation>Schlussgefecht: zuerst Bogenschützen angreifen</translation>
    </message>
    <message>
        <source>Never retreats</source>
        <translation>Zieht sich nie zurück</translation>
    </message>
    <message>
        <source>Retreat: Always</source>
        <translation>Rückzug: immer</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double forces</source>
        <translation>Rückzug: wenn der Feind mindestens doppelt so viele Männer hat</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double strenght</source>
        <translation>Rückzug: wenn der Feind mindestens doppelt so stark ist</translation>
    </message>
    <message>
        <source>Won %1 of %2 battle; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Siege: %1 von %2 Schlacht; Verluste: %3 eigene, %4 feindliche Männer.</translation>
    </message>
    <message>
        <source>Won %1 of %2 battles; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Siege: %1 von %2 Schlachten; Verluste: %3 eigene, %4 feindliche Männer.</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Taktik vorschlagen</translation>
    </message>
    <message>
        <source>Tactics for the %1. The %2&apos;s tactics are not known: every candidate was played against the standard tactics sets (%3).</source>
        <translation>Taktik für den %1. Die Taktik des %2s ist unbekannt: Jeder Kandidat wurde gegen die Standardtaktiken gespielt (%3).</translation>
    </message>
    <message>
        <source>Tactics for the %1, played against the %2&apos;s tactics as set.</source>
        <translation>Taktik für den %1, gespielt gegen die eingestellte Taktik des %2s.</translation>
    </message>
    <message>
        <source>%1 No better tactics were found: the suggestion is the current tactics.</source>
        <translation>%1 Keine bessere Taktik gefunden: Der Vorschlag ist die aktuelle Taktik.</translation>
    </message>
    <message>
        <source>Current Tactics</source>
        <translation>Aktuelle Taktik</translation>
    </message>
    <message>
        <source>Suggested Tactics</source>
        <translation>Vorgeschlagene Taktik</translation>
    </message>
    <message>
        <source>Current Tactics picture</source>
        <translation>Bild der aktuellen Taktik</translation>
    </message>
    <message>
        <source>Suggested Tactics picture</source>
        <translation>Bild der vorgeschlagenen Taktik</translation>
    </message>
    <message>
        <source>Against %1: %2</source>
        <translation>Gegen %1: %2</translation>
    </message>
    <message>
        <source>results of the current tactics</source>
        <translation>Ergebnisse der aktuellen Taktik</translation>
    </message>
    <message>
        <source>results of the suggested tactics</source>
        <translation>Ergebnisse der vorgeschlagenen Taktik</translation>
    </message>
    <message>
        <source>Take into Tactics Editor</source>
        <translation>In den Taktikeditor übernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Applies the suggested tactics and opens them in the editor</source>
        <translation>Übernimmt die vorgeschlagene Taktik und öffnet sie im Editor</translation>
    </message>
    <message>
        <source>Gives the army the suggested tactics</source>
        <translation>Gibt der Armee die vorgeschlagene Taktik</translation>
    </message>
</context>
</TS>
