<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Desktop&apos;s (%1)</source>
        <translation>Wie Desktop (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The screens&apos; language; game files, turns, messages and logs stay in English, so that players of every language share one game</source>
        <translation>Die Sprache der Bildschirme; Spieldateien, Züge, Nachrichten und Protokolle bleiben englisch, damit Spieler jeder Sprache ein Spiel teilen</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Horses</source>
        <translation>Pferde</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrung</translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation>Stoffe</translation>
    </message>
    <message>
        <source>Donjon</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation>Befestigt</translation>
    </message>
    <message>
        <source>Double Defenced</source>
        <translation>Stark befestigt</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Archers</source>
        <translation>Bogenschützen</translation>
    </message>
    <message>
        <source>Knights</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Rams</source>
        <translation>Rammböcke</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Belagerungstürme</translation>
    </message>
    <message>
        <source>Catapults</source>
        <translation>Katapulte</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>No Visible Army to Attack in this Territory</source>
        <translation>Keine sichtbare Armee zum Angreifen in diesem Gebiet</translation>
    </message>
    <message>
        <source>An enemy army is visible only where you have a Spy: send a Spy here first.</source>
        <translation>Eine feindliche Armee ist nur sichtbar, wo Sie einen Spion haben: schicken Sie zuerst einen Spion hierher.</translation>
    </message>
    <message>
        <source>Selected Army:</source>
        <translation>Gewählte Armee:</translation>
    </message>
    <message>
        <source>No enemy castle to attack on this territory</source>
        <translation>Keine feindliche Burg zum Angreifen in diesem Gebiet</translation>
    </message>
    <message>
        <source>Only a castle of another family (or of none) can be attacked.</source>
        <translation>Nur die Burg einer anderen Familie (oder ohne Familie) kann angegriffen werden.</translation>
    </message>
    <message>
        <source>No Friend Army or Castle to combine to</source>
        <translation>Keine eigene Armee oder Burg zum Vereinen</translation>
    </message>
    <message>
        <source>Combining needs another army of yours here, or your own castle.</source>
        <translation>Zum Vereinen brauchen Sie hier eine weitere eigene Armee oder Ihre eigene Burg.</translation>
    </message>
    <message>
        <source>Selected Friend Army:</source>
        <translation>Gewählte eigene Armee:</translation>
    </message>
    <message>
        <source>Castle Guard</source>
        <translation>Burgwache</translation>
    </message>
    <message>
        <source>Select Sea Zone</source>
        <translation>Seegebiet wählen</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Gewähltes Schiff:</translation>
    </message>
    <message>
        <source>A ship sails only into a neighbouring sea zone.</source>
        <translation>Ein Schiff segelt nur in ein benachbartes Seegebiet.</translation>
    </message>
    <message>
        <source>A spy travels only on land.</source>
        <translation>Ein Spion reist nur über Land.</translation>
    </message>
    <message>
        <source>Stay Still</source>
        <translation>Stillstehen</translation>
    </message>
    <message>
        <source>Attack Castle</source>
        <translation>Burg angreifen</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Burg bauen/ausbauen</translation>
    </message>
    <message>
        <source>Combine to Castle Guard</source>
        <translation>Mit der Burgwache vereinen</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Gebiet plündern</translation>
    </message>
</context>
<context>
    <name>kv::ui::AdministrationScreen</name>
    <message>
        <source>Territory Administration</source>
        <translation>Gebietsverwaltung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Gebiet:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Bevölkerung:</translation>
    </message>
    <message>
        <source>Castle Gold:</source>
        <translation>Burggold:</translation>
    </message>
    <message>
        <source>Food Supply:</source>
        <translation>Nahrungslage:</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Burgtyp:</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Burgschaden %:</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Territory Tax %:</source>
        <translation>Gebietssteuer %:</translation>
    </message>
    <message>
        <source>Next Gold Income:</source>
        <translation>Nächste Einnahme:</translation>
    </message>
    <message>
        <source>Tax Approval:</source>
        <translation>Steuerakzeptanz:</translation>
    </message>
    <message>
        <source>Overall Spies:</source>
        <translation>Spione gesamt:</translation>
    </message>
    <message>
        <source>Buy 1</source>
        <translation>1 kaufen</translation>
    </message>
    <message>
        <source>Buy 10</source>
        <translation>10 kaufen</translation>
    </message>
    <message>
        <source>Buy/Sell</source>
        <translation>Kauf/Verk.</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Undo All</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Castle
Quantity</source>
        <translation>Menge
Burg</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Territory
Quantity</source>
        <translation>Menge
Gebiet</translation>
    </message>
    <message>
        <source>Territory
Production</source>
        <translation>Produktion
Gebiet</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Buy %1 from the market into the castle&apos;s stores</source>
        <translation>%1 auf dem Markt kaufen, in die Vorräte der Burg</translation>
    </message>
    <message>
        <source>Sell %1 from the castle&apos;s stores to the market</source>
        <translation>%1 aus den Vorräten der Burg auf dem Markt verkaufen</translation>
    </message>
    <message>
        <source>An old turn is only shown: nothing can be changed.</source>
        <translation>Ein alter Zug wird nur angezeigt: nichts kann geändert werden.</translation>
    </message>
    <message>
        <source>Castle repaired by 1%: %1% damage left</source>
        <translation>Burg um 1% repariert: noch %1% Schaden</translation>
    </message>
    <message>
        <source>Recruited %1 spy for %2 Gold; it stays here until you move it on the Map</source>
        <translation>%1 Spion für %2 Gold angeworben; er bleibt hier, bis du ihn auf der Karte bewegst</translation>
    </message>
    <message>
        <source>Recruited %1 spies for %2 Gold; they stay here until you move them on the Map</source>
        <translation>%1 Spione für %2 Gold angeworben; sie bleiben hier, bis du sie auf der Karte bewegst</translation>
    </message>
    <message>
        <source>Every change on this screen undone</source>
        <translation>Alle Änderungen in diesem Fenster zurückgenommen</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyOrdersScreen</name>
    <message>
        <source>Attack Enemy Army</source>
        <translation>Feindarmee angreifen</translation>
    </message>
    <message>
        <source>Attack Enemy Castle</source>
        <translation>Feindburg angreifen</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Gebiet plündern</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Taktik der Armee</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Combine to Friend Army</source>
        <translation>Mit eigener Armee vereinen</translation>
    </message>
    <message>
        <source>Build Ship</source>
        <translation>Schiff bauen</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Burg bauen/ausbauen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Army Orders</source>
        <translation>Armeebefehle</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>An old turn is only shown: no orders can be given.</source>
        <translation>Ein alter Zug wird nur angezeigt: keine Befehle möglich.</translation>
    </message>
    <message>
        <source>Army # %1: %2</source>
        <translation>Armee # %1: %2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyScreen</name>
    <message>
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Iron:</source>
        <translation>Eisen:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Holz:</translation>
    </message>
    <message>
        <source>Horses:</source>
        <translation>Pferde:</translation>
    </message>
    <message>
        <source>Textiles:</source>
        <translation>Stoffe:</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Schaden %:</translation>
    </message>
    <message>
        <source>To the buffer</source>
        <translation>In den Puffer</translation>
    </message>
    <message>
        <source>From the buffer</source>
        <translation>Aus dem Puffer</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Armeen verwalten</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Army list</source>
        <translation>Armeeliste</translation>
    </message>
    <message>
        <source>Armies:</source>
        <translation>Armeen:</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Army #:</source>
        <translation>Armee #:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Recruit %1 into the selected army or garrison; each costs %2, paid by the castle</source>
        <translation>%1 in die gewählte Armee oder Besatzung anwerben; je %2, bezahlt von der Burg</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation>%1 kaufen</translation>
    </message>
    <message>
        <source>All »</source>
        <translation>Alle »</translation>
    </message>
    <message>
        <source>Move all of the selected row to the buffer (as far as the minimum an army keeps allows)</source>
        <translation>Die ganze gewählte Zeile in den Puffer (soweit das Minimum einer Armee es zulässt)</translation>
    </message>
    <message>
        <source>« All</source>
        <translation>« Alle</translation>
    </message>
    <message>
        <source>Move all of the selected row from the buffer (as far as the army&apos;s or garrison&apos;s maximum allows)</source>
        <translation>Die ganze gewählte Zeile aus dem Puffer (soweit das Maximum der Armee oder Besatzung es zulässt)</translation>
    </message>
    <message>
        <source>Type how many the arrows and Buy move (or choose x 1 ... x 10.000)</source>
        <translation>Geben Sie ein, wie viele die Pfeile und Kaufen bewegen (oder wählen Sie x 1 ... x 10.000)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Befehle geben</translation>
    </message>
    <message>
        <source>Create New Army</source>
        <translation>Armee aufstellen</translation>
    </message>
    <message>
        <source>Undo Buy/Buffer</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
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
        <source>%1 Castle</source>
        <translation>Burg %1</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armee #%2 von %1</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Keine Burg</translation>
    </message>
    <message>
        <source>Castle: %1</source>
        <translation>Burg: %1</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>Moved %1 from %2 to the buffer</source>
        <translation>%1 in den Puffer verschoben (aus: %2)</translation>
    </message>
    <message>
        <source>Moved %1 from the buffer to %2</source>
        <translation>%1 aus dem Puffer verschoben (nach: %2)</translation>
    </message>
    <message>
        <source>the garrison</source>
        <translation>Besatzung</translation>
    </message>
    <message>
        <source>Army # %1</source>
        <translation>Armee # %1</translation>
    </message>
    <message>
        <source>Use Units in the Buffer first</source>
        <translation>Verwenden Sie zuerst die Einheiten im Puffer</translation>
    </message>
    <message>
        <source>There must be at least 40 Soldiers and 5 Knights into the buffer in order to create a new Army</source>
        <translation>Für eine neue Armee müssen mindestens 40 Soldaten und 5 Ritter im Puffer sein</translation>
    </message>
    <message>
        <source>Created Army # %1 with %2 Soldiers and %3 Knights</source>
        <translation>Armee # %1 mit %2 Soldaten und %3 Rittern aufgestellt</translation>
    </message>
    <message>
        <source>Purchases and moves since the last selection undone</source>
        <translation>Käufe und Verschiebungen seit der letzten Auswahl rückgängig gemacht</translation>
    </message>
    <message>
        <source>Use the &apos;Manage Armies&apos; window to manage and create new Armies</source>
        <translation>Im Fenster &apos;Armeen verwalten&apos; verwalten Sie Armeen und stellen neue auf</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Sie können mit der Maus Dinge an- und abwählen</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>oder diese Tasten benutzen:</translation>
    </message>
    <message>
        <source>A: set the focus on the Armies&apos; list</source>
        <translation>A: Fokus auf die Armeeliste</translation>
    </message>
    <message>
        <source>    (Cursor Keys move among Armies)</source>
        <translation>    (Pfeiltasten wechseln die Armee)</translation>
    </message>
    <message>
        <source>G: give orders to an Army</source>
        <translation>G: einer Armee Befehle geben</translation>
    </message>
    <message>
        <source>P: show prices for units</source>
        <translation>P: Preise der Einheiten zeigen</translation>
    </message>
    <message>
        <source>U: undo buffer/buy</source>
        <translation>U: Puffer/Kauf rückgängig</translation>
    </message>
    <message>
        <source>Q: quit window</source>
        <translation>Q: Fenster schließen</translation>
    </message>
    <message>
        <source>ESC: activate Buffer, then use:</source>
        <translation>ESC: Puffer aktivieren, dann:</translation>
    </message>
    <message>
        <source>          CTRL + Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          STRG + Pfeil &apos;Auf&apos; &amp; &apos;Ab&apos; wechselt die Einheit</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>Mit der Taste &apos;F1&apos; rufen Sie die Hilfe auf</translation>
    </message>
    <message>
        <source>Put the units in the buffer into an army or the garrison, or Create New Army, before leaving.</source>
        <translation>Bringen Sie die Einheiten im Puffer in eine Armee oder die Besatzung oder stellen Sie eine neue Armee auf, bevor Sie gehen.</translation>
    </message>
    <message>
        <source>You must empty the buffer first</source>
        <translation>Sie müssen zuerst den Puffer leeren</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldaten:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Schützen:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Ritter:</translation>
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
</context>
<context>
    <name>kv::ui::MapAreaList</name>
    <message>
        <source>%1 Army #%2 aboard Ship #%3</source>
        <translation>Armee #%2 von %1 an Bord von Schiff #%3</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armee #%2 von %1</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Schiff #%2 von %1</translation>
    </message>
    <message>
        <source>%1 Spy #%2</source>
        <translation>Spion #%2 von %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Keine Burg</translation>
    </message>
    <message>
        <source>Sea Zone #%1</source>
        <translation>Seegebiet #%1</translation>
    </message>
    <message>
        <source>%1, owner %2, %3</source>
        <translation>%1, Besitzer %2, %3</translation>
    </message>
    <message>
        <source>%1, units seen: %2</source>
        <translation>%1, gesehene Einheiten: %2</translation>
    </message>
    <message>
        <source>Map as a list</source>
        <translation>Karte als Liste</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Units seen</source>
        <translation>Gesehene Einheiten</translation>
    </message>
    <message>
        <source>Every territory and sea zone with its owner, its castle and the units you see there. Enter makes the area the current area of the map.</source>
        <translation>Jedes Gebiet und Seegebiet mit Besitzer, Burg und den Einheiten, die Sie dort sehen. Enter macht das Gebiet zum aktuellen Gebiet der Karte.</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapScreen</name>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>Spies</source>
        <translation>Spione</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Horses</source>
        <translation>Pferde</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nahrung</translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation>Stoffe</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>Feind</translation>
    </message>
    <message>
        <source>Area List</source>
        <translation>Gebiete</translation>
    </message>
    <message>
        <source>Every area with its owner, its castle and the units seen there, as a table (V)</source>
        <translation>Jedes Gebiet mit Besitzer, Burg und den dort gesehenen Einheiten, als Tabelle (V)</translation>
    </message>
    <message>
        <source>%1 Movements</source>
        <translation>Bewegungen %1</translation>
    </message>
    <message>
        <source>Territory Names</source>
        <translation>Gebietsnamen</translation>
    </message>
    <message>
        <source>Write the territories&apos; names on the map (L)</source>
        <translation>Die Namen der Gebiete auf die Karte schreiben (L)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Gebiet:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Einwohner:</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>Manage Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message>
        <source>Page of the unit list</source>
        <translation>Seite der Einheitenliste</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Ship Damage %:</source>
        <translation>Schiffsschaden %:</translation>
    </message>
    <message>
        <source>Ship Action:</source>
        <translation>Schiffsaktion:</translation>
    </message>
    <message>
        <source>Notes on this area</source>
        <translation>Notizen zu diesem Gebiet</translation>
    </message>
    <message>
        <source>Notes on this unit</source>
        <translation>Notizen zu dieser Einheit</translation>
    </message>
    <message>
        <source>Notes on the shipped army</source>
        <translation>Notizen zur eingeschifften Armee</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Befehle geben</translation>
    </message>
    <message>
        <source>Sea Zone:</source>
        <translation>Seegebiet:</translation>
    </message>
    <message>
        <source>%1. The arrow keys move among the areas; V lists every area, L writes the names.</source>
        <translation>%1. Die Pfeiltasten wechseln das Gebiet; V listet alle Gebiete, L schreibt die Namen.</translation>
    </message>
    <message>
        <source>Ship #%1 of %2</source>
        <translation>Schiff #%1 von %2</translation>
    </message>
    <message>
        <source>Spy #%1 of %2</source>
        <translation>Spion #%1 von %2</translation>
    </message>
    <message>
        <source>Army #%1 of %2</source>
        <translation>Armee #%1 von %2</translation>
    </message>
    <message>
        <source>Ship # %1 of %2</source>
        <translation>Schiff # %1 von %2</translation>
    </message>
    <message>
        <source>Spy # %1 of %2</source>
        <translation>Spion # %1 von %2</translation>
    </message>
    <message>
        <source>Army # %1 of %2</source>
        <translation>Armee # %1 von %2</translation>
    </message>
    <message>
        <source>%1: click a marked area (or use the arrow keys) to move it</source>
        <translation>%1: Klicken Sie auf ein markiertes Gebiet (oder nutzen Sie die Pfeiltasten), um die Einheit zu bewegen</translation>
    </message>
    <message>
        <source>Shipped Army: #%1</source>
        <translation>Eingeschiffte Armee: #%1</translation>
    </message>
    <message>
        <source>Only your own units take orders; this one is %1&apos;s.</source>
        <translation>Nur Ihre eigenen Einheiten nehmen Befehle an; diese gehört %1.</translation>
    </message>
    <message>
        <source>Choose Show: Armies to list your armies here</source>
        <translation>Wählen Sie Zeigen: Armeen, um Ihre Armeen hier aufzulisten</translation>
    </message>
    <message>
        <source>, or Show: Armies for your armies</source>
        <translation>, oder Zeigen: Armeen für Ihre Armeen</translation>
    </message>
    <message>
        <source>Choose Show: Ships to list your ships here</source>
        <translation>Wählen Sie Zeigen: Schiffe, um Ihre Schiffe hier aufzulisten</translation>
    </message>
    <message>
        <source>, or Show: Ships for your ships</source>
        <translation>, oder Zeigen: Schiffe für Ihre Schiffe</translation>
    </message>
    <message>
        <source>Choose Show: Spies to list your spies here</source>
        <translation>Wählen Sie Zeigen: Spione, um Ihre Spione hier aufzulisten</translation>
    </message>
    <message>
        <source>, or Show: Spies for your spies</source>
        <translation>, oder Zeigen: Spione für Ihre Spione</translation>
    </message>
    <message>
        <source>This is the first unit on this page.</source>
        <translation>Dies ist die erste Einheit auf dieser Seite.</translation>
    </message>
    <message>
        <source>No more units on this page.</source>
        <translation>Keine weiteren Einheiten auf dieser Seite.</translation>
    </message>
    <message>
        <source>Use the Map window to move among Territories and</source>
        <translation>Im Kartenfenster wechseln Sie zwischen Gebieten und</translation>
    </message>
    <message>
        <source>Sea Zones and to move your Units among Territories</source>
        <translation>Seegebieten und bewegen Ihre Einheiten zwischen Gebieten</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Sie können mit der Maus Dinge an- und abwählen</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>oder diese Tasten benutzen:</translation>
    </message>
    <message>
        <source>T: select Territories</source>
        <translation>T: Gebiete wählen</translation>
    </message>
    <message>
        <source>S: select Sea Zones</source>
        <translation>S: Seegebiete wählen</translation>
    </message>
    <message>
        <source>Cursor Keys: move among Territories and Sea Zones</source>
        <translation>Pfeiltasten: zwischen Gebieten und Seegebieten wechseln</translation>
    </message>
    <message>
        <source>ESC: select/deselect Units, then use:</source>
        <translation>ESC: Einheiten an-/abwählen, dann:</translation>
    </message>
    <message>
        <source>          Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          Pfeil &apos;Auf&apos; &amp; &apos;Ab&apos; wechselt die Einheit</translation>
    </message>
    <message>
        <source>          Cursor &apos;Left&apos; &amp; &apos;Right&apos; to move your Units</source>
        <translation>          Pfeil &apos;Links&apos; &amp; &apos;Rechts&apos; bewegt Ihre Einheit</translation>
    </message>
    <message>
        <source>CTRL + Cursor &apos;Left&apos; &amp; &apos;Right&apos; to scroll among all Units</source>
        <translation>STRG + Pfeil &apos;Links&apos; &amp; &apos;Rechts&apos; blättert durch alle Einheiten</translation>
    </message>
    <message>
        <source>A: show Armies</source>
        <translation>A: Armeen zeigen</translation>
    </message>
    <message>
        <source>P: show Spies</source>
        <translation>P: Spione zeigen</translation>
    </message>
    <message>
        <source>H: show Ships</source>
        <translation>H: Schiffe zeigen</translation>
    </message>
    <message>
        <source>I: show Iron</source>
        <translation>I: Eisen zeigen</translation>
    </message>
    <message>
        <source>W: show Wood</source>
        <translation>W: Holz zeigen</translation>
    </message>
    <message>
        <source>O: show Horses</source>
        <translation>O: Pferde zeigen</translation>
    </message>
    <message>
        <source>F: show Food</source>
        <translation>F: Nahrung zeigen</translation>
    </message>
    <message>
        <source>X: show Textiles</source>
        <translation>X: Stoffe zeigen</translation>
    </message>
    <message>
        <source>N: show nothing</source>
        <translation>N: nichts zeigen</translation>
    </message>
    <message>
        <source>M: show/hide Movements</source>
        <translation>M: Bewegungen zeigen/verbergen</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>Mit der Taste &apos;F1&apos; rufen Sie die Hilfe auf</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldaten:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Schützen:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Ritter:</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Rammen:</translation>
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
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapView</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Scroll the map up or down</source>
        <translation>Karte nach oben oder unten rollen</translation>
    </message>
    <message>
        <source>Scroll the map left or right</source>
        <translation>Karte nach links oder rechts rollen</translation>
    </message>
    <message>
        <source> Sea Zone #%1 </source>
        <translation> Seegebiet #%1 </translation>
    </message>
</context>
<context>
    <name>kv::ui::NotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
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
        <source>The note could not be saved:
%1</source>
        <translation>Die Notiz konnte nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::OptionsScreen</name>
    <message>
        <source>Keep the screens at their own size (1:1)</source>
        <translation>Bildschirme in ihrer eigenen Größe lassen (1:1)</translation>
    </message>
    <message>
        <source>Off: the screens grow with the window to the largest size that fits</source>
        <translation>Aus: die Bildschirme wachsen mit dem Fenster auf die größte passende Größe</translation>
    </message>
    <message>
        <source>High contrast (bright text on black, plain buttons)</source>
        <translation>Hoher Kontrast (heller Text auf Schwarz, schlichte Schaltflächen)</translation>
    </message>
    <message>
        <source>Every text at least 4.5:1 against its background; the skin&apos;s pictures are not shown</source>
        <translation>Jeder Text mindestens 4,5:1 gegen seinen Hintergrund; die Bilder der Oberfläche entfallen</translation>
    </message>
    <message>
        <source>Family marks (each family&apos;s number on battle pieces and map)</source>
        <translation>Familienzeichen (Nummer jeder Familie auf Spielfiguren und Karte)</translation>
    </message>
    <message>
        <source>Tells the families apart by more than their colours</source>
        <translation>Unterscheidet die Familien nicht nur an ihren Farben</translation>
    </message>
    <message>
        <source>Show &apos;Territory Number/Name&apos; Tooltip when Mousepointer on the Map</source>
        <translation>Tooltip „Gebietsnummer/-name“ auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Enhanced Graphics (bitmap background for windows and buttons)</source>
        <translation>Erweiterte Grafik (Bitmap-Hintergrund für Fenster und Schaltflächen)</translation>
    </message>
    <message>
        <source>Enable MIDI music in all windows</source>
        <translation>MIDI-Musik in allen Fenstern einschalten</translation>
    </message>
    <message>
        <source>Enable WAV sound effects in all windows</source>
        <translation>WAV-Soundeffekte in allen Fenstern einschalten</translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation>E-Mail-Einstellungen...</translation>
    </message>
    <message>
        <source>How your closed turns are mailed to the game master</source>
        <translation>Wie Ihre abgeschlossenen Züge an den Spielleiter gemailt werden</translation>
    </message>
    <message>
        <source>Your choice will have full effect on the windows next time you start KORVANTH</source>
        <translation>Ihre Wahl wirkt sich beim nächsten Start von KORVANTH voll auf die Fenster aus</translation>
    </message>
</context>
<context>
    <name>kv::ui::PricesScreen</name>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Soldier:</source>
        <translation>Soldat:</translation>
    </message>
    <message>
        <source>Archer:</source>
        <translation>Bogenschütze:</translation>
    </message>
    <message>
        <source>Knight:</source>
        <translation>Ritter:</translation>
    </message>
    <message>
        <source>Spy:</source>
        <translation>Spion:</translation>
    </message>
    <message>
        <source>Ram:</source>
        <translation>Rammbock:</translation>
    </message>
    <message>
        <source>Tower:</source>
        <translation>Turm:</translation>
    </message>
    <message>
        <source>Catapult:</source>
        <translation>Katapult:</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Männer</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Kriegsgerät</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message>
        <source>Building:</source>
        <translation>Bau:</translation>
    </message>
    <message>
        <source>1% Repairing:</source>
        <translation>1% Reparatur:</translation>
    </message>
    <message>
        <source>Castles Building</source>
        <translation>Burgenbau</translation>
    </message>
    <message>
        <source>Castles 1% Repairing</source>
        <translation>Burgen: 1% Reparatur</translation>
    </message>
    <message>
        <source>Donjon:</source>
        <translation>Donjon:</translation>
    </message>
    <message>
        <source>Defenced:</source>
        <translation>Befestigt:</translation>
    </message>
    <message>
        <source>Double Defenced:</source>
        <translation>Stark befestigt:</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsScreen</name>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Schiff #%2 von %1</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldaten:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Schützen:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Ritter:</translation>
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
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Ships in Sea Zone</source>
        <translation>Schiffe im Seegebiet</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Ships:</source>
        <translation>Schiffe:</translation>
    </message>
    <message>
        <source>Ships in this sea zone</source>
        <translation>Schiffe in diesem Seegebiet</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Ship #:</source>
        <translation>Schiff #:</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Schaden %:</translation>
    </message>
    <message>
        <source>Ship&apos;s notes</source>
        <translation>Notizen zum Schiff</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Repair Ship</source>
        <translation>Schiff reparieren</translation>
    </message>
    <message>
        <source>Attack Enemy Ship</source>
        <translation>Feindliches Schiff angreifen</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Taktik des Schiffs</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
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
        <source>Shipped Army</source>
        <translation>Eingeschiffte Armee</translation>
    </message>
    <message>
        <source>Army&apos;s notes</source>
        <translation>Notizen zur Armee</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Armee #%1</translation>
    </message>
    <message>
        <source>Ship # %1 repaired by 1% for %2 Gold: %3% damage left</source>
        <translation>Schiff # %1 um 1% für %2 Gold repariert: noch %3% Schaden</translation>
    </message>
    <message>
        <source>%1 - not now: %2</source>
        <translation>%1 - jetzt nicht: %2</translation>
    </message>
    <message>
        <source>Only ships of other families in this sea zone can be attacked.</source>
        <translation>Nur Schiffe anderer Familien in diesem Seegebiet können angegriffen werden.</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Gewähltes Schiff:</translation>
    </message>
    <message>
        <source>Ship # %1 will attack %2</source>
        <translation>Schiff # %1 greift %2 an</translation>
    </message>
    <message>
        <source>No Visible Ship to Attack in this Sea Zone</source>
        <translation>Kein sichtbares Schiff zum Angreifen in diesem Seegebiet</translation>
    </message>
</context>
</TS>
