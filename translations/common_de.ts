<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 scroll</source>
        <translation>%1, Bildlauf</translation>
    </message>
    <message>
        <source>%1 side scroll</source>
        <translation>%1, seitlicher Bildlauf</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <source>Open the help page of this screen (F1)</source>
        <translation>Hilfeseite dieses Bildschirms öffnen (F1)</translation>
    </message>
    <message>
        <source>Close this screen and go back</source>
        <translation>Diesen Bildschirm schließen und zurückkehren</translation>
    </message>
    <message>
        <source>Back to the Game Slots: open or close turns</source>
        <translation>Zurück zu den Spielplätzen: Züge öffnen oder schließen</translation>
    </message>
    <message>
        <source>Read this turn&apos;s events and messages, write to other families</source>
        <translation>Ereignisse und Nachrichten des Zuges lesen, anderen Familien schreiben</translation>
    </message>
    <message>
        <source>The map with your territories, armies, spies and ships</source>
        <translation>Die Karte mit Ihren Gebieten, Armeen, Spionen und Schiffen</translation>
    </message>
    <message>
        <source>Try out a battle between two armies</source>
        <translation>Eine Schlacht zwischen zwei Armeen erproben</translation>
    </message>
    <message>
        <source>Sound, music, graphics and map settings</source>
        <translation>Einstellungen für Ton, Musik, Grafik und Karte</translation>
    </message>
    <message>
        <source>The prices of recruits, castles, repairs and spies</source>
        <translation>Die Preise für Rekruten, Burgen, Reparaturen und Spione</translation>
    </message>
    <message>
        <source>List the keys this screen answers to</source>
        <translation>Die Tasten auflisten, auf die dieser Bildschirm hört</translation>
    </message>
    <message>
        <source>Show the map larger</source>
        <translation>Die Karte größer zeigen</translation>
    </message>
    <message>
        <source>Show more of the map</source>
        <translation>Mehr von der Karte zeigen</translation>
    </message>
    <message>
        <source>Find a territory by name</source>
        <translation>Ein Gebiet nach Namen suchen</translation>
    </message>
    <message>
        <source>Taxes, trade, castle repair and spies of this territory</source>
        <translation>Steuern, Handel, Burgreparatur und Spione dieses Gebiets</translation>
    </message>
    <message>
        <source>Garrison, recruiting and armies in this territory</source>
        <translation>Besatzung, Anwerbung und Armeen in diesem Gebiet</translation>
    </message>
    <message>
        <source>The ships in this sea zone</source>
        <translation>Die Schiffe in diesem Seegebiet</translation>
    </message>
    <message>
        <source>Give the selected army its order for this turn</source>
        <translation>Der gewählten Armee ihren Befehl für diesen Zug geben</translation>
    </message>
    <message>
        <source>Recruit units of this row, paid from the castle&apos;s gold and goods</source>
        <translation>Einheiten dieser Zeile anwerben, bezahlt mit Gold und Waren der Burg</translation>
    </message>
    <message>
        <source>Make a new army from the buffer (at least %1 Soldiers, %2 Knights)</source>
        <translation>Neue Armee aus dem Puffer bilden (mindestens %1 Soldaten, %2 Ritter)</translation>
    </message>
    <message>
        <source>Put back every purchase and move since you selected the row</source>
        <translation>Alle Käufe und Verschiebungen seit der Wahl der Zeile zurücknehmen</translation>
    </message>
    <message>
        <source>Attack an enemy army you can see here (a spy must be here)</source>
        <translation>Eine sichtbare feindliche Armee hier angreifen (ein Spion muss hier sein)</translation>
    </message>
    <message>
        <source>Assault the castle of another family in this territory</source>
        <translation>Die Burg einer anderen Familie in diesem Gebiet stürmen</translation>
    </message>
    <message>
        <source>Plunder this territory for gold</source>
        <translation>Dieses Gebiet um Gold plündern</translation>
    </message>
    <message>
        <source>Join another army of yours or your castle&apos;s garrison</source>
        <translation>Sich einer anderen eigenen Armee oder der Burgbesatzung anschließen</translation>
    </message>
    <message>
        <source>Build a ship and launch it into a neighbouring sea zone</source>
        <translation>Ein Schiff bauen und in ein benachbartes Seegebiet setzen</translation>
    </message>
    <message>
        <source>Build a castle here or raise it one level</source>
        <translation>Hier eine Burg bauen oder um eine Stufe ausbauen</translation>
    </message>
    <message>
        <source>Set how this army fights in battle</source>
        <translation>Festlegen, wie diese Armee in der Schlacht kämpft</translation>
    </message>
    <message>
        <source>Sell goods from the castle&apos;s stores to the market</source>
        <translation>Waren aus den Vorräten der Burg auf dem Markt verkaufen</translation>
    </message>
    <message>
        <source>Repair 1% of the castle&apos;s damage</source>
        <translation>1 % des Schadens der Burg reparieren</translation>
    </message>
    <message>
        <source>Recruit one spy here for %1 Gold</source>
        <translation>Hier einen Spion für %1 Gold anwerben</translation>
    </message>
    <message>
        <source>Recruit ten spies here for %1 Gold</source>
        <translation>Hier zehn Spione für %1 Gold anwerben</translation>
    </message>
    <message>
        <source>Put back everything changed on this screen</source>
        <translation>Alle Änderungen auf diesem Bildschirm zurücknehmen</translation>
    </message>
    <message>
        <source>Repair 1% of damage, paid by the army aboard</source>
        <translation>1 % des Schadens reparieren, bezahlt von der Armee an Bord</translation>
    </message>
    <message>
        <source>Attack another family&apos;s ship in this sea zone</source>
        <translation>Ein Schiff einer anderen Familie in diesem Seegebiet angreifen</translation>
    </message>
    <message>
        <source>Set how this ship fights at sea</source>
        <translation>Festlegen, wie dieses Schiff auf See kämpft</translation>
    </message>
    <message>
        <source>Replay the battle of this event</source>
        <translation>Die Schlacht dieses Ereignisses erneut zeigen</translation>
    </message>
    <message>
        <source>Write a message to other families</source>
        <translation>Anderen Familien eine Nachricht schreiben</translation>
    </message>
    <message>
        <source>Delete the selected message</source>
        <translation>Die gewählte Nachricht löschen</translation>
    </message>
    <message>
        <source>Send the message you wrote</source>
        <translation>Die geschriebene Nachricht senden</translation>
    </message>
    <message>
        <source>Drop the message you are writing</source>
        <translation>Die begonnene Nachricht verwerfen</translation>
    </message>
    <message>
        <source>Events and messages you received</source>
        <translation>Erhaltene Ereignisse und Nachrichten</translation>
    </message>
    <message>
        <source>Messages you sent this turn</source>
        <translation>In diesem Zug gesendete Nachrichten</translation>
    </message>
    <message>
        <source>Keep these tactics under a name of your own</source>
        <translation>Diese Taktik unter eigenem Namen speichern</translation>
    </message>
    <message>
        <source>Load the standard Linear Front tactics</source>
        <translation>Die Standardtaktik Linienfront laden</translation>
    </message>
    <message>
        <source>Load the standard Wedge tactics</source>
        <translation>Die Standardtaktik Keil laden</translation>
    </message>
    <message>
        <source>Load the standard Enticement tactics</source>
        <translation>Die Standardtaktik Lockvogel laden</translation>
    </message>
    <message>
        <source>Send every group back to its starting cell</source>
        <translation>Jede Gruppe auf ihr Startfeld zurücksetzen</translation>
    </message>
    <message>
        <source>Choose the families who receive the message</source>
        <translation>Die Familien wählen, die die Nachricht erhalten</translation>
    </message>
    <message>
        <source>Store the tactics under this name</source>
        <translation>Die Taktik unter diesem Namen speichern</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Schließen ohne zu speichern</translation>
    </message>
    <message>
        <source>Accept and close</source>
        <translation>Übernehmen und schließen</translation>
    </message>
    <message>
        <source>Select every family</source>
        <translation>Alle Familien wählen</translation>
    </message>
    <message>
        <source>Select no family</source>
        <translation>Keine Familie wählen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation>Auswahlfenster</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Converter</source>
        <translation>&amp;Konverter</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>The screens you open from now on speak the new language; those open already follow when KORVANTH starts again.</source>
        <translation>Die Bildschirme, die Sie ab jetzt öffnen, sprechen die neue Sprache; bereits offene folgen beim nächsten Start von KORVANTH.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>KORVANTH Help</source>
        <translation>KORVANTH-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Hide this screen: nothing is closed or lost; its link brings it back, and Game Slots returns when no screen is left</source>
        <translation>Diesen Bildschirm ausblenden: nichts wird geschlossen oder geht verloren; sein Link holt ihn zurück, und die Spielplätze kehren wieder, wenn kein Bildschirm mehr offen ist</translation>
    </message>
    <message>
        <source>Hide this window</source>
        <translation>Dieses Fenster ausblenden</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Game Slots</source>
        <translation>Spielplätze</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Battle Simulator</source>
        <translation>Schlachtsimulator</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Alte Züge ansehen</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Zugverwaltung</translation>
    </message>
    <message>
        <source>KORVANTH ver 0.25</source>
        <translation>KORVANTH Version 0.25</translation>
    </message>
</context>
<context>
    <name>OldTurnMark</name>
    <message>
        <source>This is an archived turn, shown as it was: nothing can be changed on it.</source>
        <translation>Dies ist ein archivierter Zug, so gezeigt, wie er war: nichts daran lässt sich ändern.</translation>
    </message>
    <message>
        <source>Old turn %1 - read-only</source>
        <translation>Alter Zug %1 - nur lesbar</translation>
    </message>
    <message>
        <source>%1 - old turn, read-only</source>
        <translation>%1 - alter Zug, nur lesbar</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>the password store did not answer</source>
        <translation>der Passwortspeicher hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Squire</source>
        <translation>Knappe</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Warlord</source>
        <translation>Kriegsherr</translation>
    </message>
    <message>
        <source>the original computer player: simple rules and coin tosses</source>
        <translation>der ursprüngliche Computerspieler: einfache Regeln und Münzwürfe</translation>
    </message>
    <message>
        <source>raises armies, takes the nearest free land, keeps an army on its borders, fills its castle guards and fights only the battles it has won in a forecast</source>
        <translation>stellt Armeen auf, nimmt das nächste freie Land, hält eine Armee an seinen Grenzen, füllt seine Burgwachen auf und schlägt nur Schlachten, die es in einer Vorhersage gewonnen hat</translation>
    </message>
    <message>
        <source>also raises armies faster and larger, taxes harder and sends spies to look at enemy castles</source>
        <translation>stellt außerdem schneller größere Armeen auf, erhebt höhere Steuern und schickt Spione zu feindlichen Burgen</translation>
    </message>
    <message>
        <source>also raises new castles, storms the castles its spies and forecasts say will fall, tries every standard tactics set in its forecasts and lets the tactics adviser choose the tactics of its attacks</source>
        <translation>baut außerdem neue Burgen, stürmt die Burgen, die laut Spionen und Vorhersagen fallen werden, probiert in seinen Vorhersagen jede Standardtaktik aus und lässt den Taktikberater die Taktik seiner Angriffe wählen</translation>
    </message>
</context>
<context>
    <name>ScreenLook</name>
    <message>
        <source>Click and Drag here to move this window</source>
        <translation>Hier klicken und ziehen, um dieses Fenster zu verschieben</translation>
    </message>
</context>
<context>
    <name>TurnFileText</name>
    <message>
        <source>the game master&apos;s game file</source>
        <translation>die Spieldatei des Spielleiters</translation>
    </message>
    <message>
        <source>the game master&apos;s previous game file</source>
        <translation>die vorige Spieldatei des Spielleiters</translation>
    </message>
    <message>
        <source>a new turn</source>
        <translation>ein neuer Zug</translation>
    </message>
    <message>
        <source>a new turn of the %1 family</source>
        <translation>ein neuer Zug der Familie %1</translation>
    </message>
    <message>
        <source>a turn in play</source>
        <translation>ein laufender Zug</translation>
    </message>
    <message>
        <source>a turn in play of the %1 family</source>
        <translation>ein laufender Zug der Familie %1</translation>
    </message>
    <message>
        <source>a closed turn</source>
        <translation>ein abgeschlossener Zug</translation>
    </message>
    <message>
        <source>a closed turn of the %1 family</source>
        <translation>ein abgeschlossener Zug der Familie %1</translation>
    </message>
    <message>
        <source>a KORVANTH game or turn file</source>
        <translation>eine Spiel- oder Zugdatei von KORVANTH</translation>
    </message>
    <message>
        <source>%1 is not a KORVANTH game or turn file, or it is damaged (%2).</source>
        <translation>%1 ist keine Spiel- oder Zugdatei von KORVANTH oder ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>%1 is named as %2, but it cannot be read (%3).</source>
        <translation>%1 ist dem Namen nach %2, lässt sich aber nicht lesen (%3).</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3.</source>
        <translation>%1 ist %2: Zug %3.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4.</source>
        <translation>%1 ist %2: Zug %3, erstellt am %4.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4 at %5.</source>
        <translation>%1 ist %2: Zug %3, erstellt am %4 um %5.</translation>
    </message>
    <message>
        <source>The family holds %1 territory.</source>
        <translation>Die Familie besitzt %1 Gebiet.</translation>
    </message>
    <message>
        <source>The family holds %1 territories.</source>
        <translation>Die Familie besitzt %1 Gebiete.</translation>
    </message>
</context>
</TS>
