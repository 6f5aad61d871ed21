<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RuleText</name>
    <message>
        <source>Iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donjon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Defenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catapults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::AdministrationScreen</name>
    <message>
        <source>Territory Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle Gold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Supply:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory Tax %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Gold Income:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Approval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Spies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy/Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle
Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory
Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory
Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy %1 from the market into the castle&apos;s stores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell %1 from the castle&apos;s stores to the market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An old turn is only shown: nothing can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle repaired by 1%: %1% damage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recruited %1 spy for %2 Gold; it stays here until you move it on the Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recruited %1 spies for %2 Gold; they stay here until you move them on the Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every change on this screen undone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyOrdersScreen</name>
    <message>
        <source>Attack Enemy Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack Enemy Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine to Friend Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army Orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An old turn is only shown: no orders can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army # %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyScreen</name>
    <message>
        <source>Gold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recruit %1 into the selected army or garrison; each costs %2, paid by the castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all of the selected row to the buffer (as far as the minimum an army keeps allows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all of the selected row from the buffer (as far as the army&apos;s or garrison&apos;s maximum allows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type how many the arrows and Buy move (or choose x 1 ... x 10.000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Buy/Buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %1 from %2 to the buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %1 from the buffer to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the garrison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army # %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Units in the Buffer first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must be at least 40 Soldiers and 5 Knights into the buffer in order to create a new Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created Army # %1 with %2 Soldiers and %3 Knights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchases and moves since the last selection undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the &apos;Manage Armies&apos; window to manage and create new Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: set the focus on the Armies&apos; list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    (Cursor Keys move among Armies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G: give orders to an Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P: show prices for units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U: undo buffer/buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q: quit window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC: activate Buffer, then use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          CTRL + Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the units in the buffer into an army or the garrison, or Create New Army, before leaving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must empty the buffer first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::MapAreaList</name>
    <message>
        <source>%1 Army #%2 aboard Ship #%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Spy #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Zone #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, owner %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, units seen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map as a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every territory and sea zone with its owner, its castle and the units you see there. Enter makes the area the current area of the map.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::MapScreen</name>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every area with its owner, its castle and the units seen there, as a table (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the territories&apos; names on the map (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of the unit list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship Damage %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on this unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on the shipped army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The arrow keys move among the areas; V lists every area, L writes the names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship #%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spy #%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army #%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spy # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: click a marked area (or use the arrow keys) to move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipped Army: #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only your own units take orders; this one is %1&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Show: Armies to list your armies here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, or Show: Armies for your armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Show: Ships to list your ships here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, or Show: Ships for your ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Show: Spies to list your spies here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, or Show: Spies for your spies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the first unit on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more units on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Map window to move among Territories and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Zones and to move your Units among Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T: select Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S: select Sea Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Keys: move among Territories and Sea Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC: select/deselect Units, then use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Cursor &apos;Left&apos; &amp; &apos;Right&apos; to move your Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL + Cursor &apos;Left&apos; &amp; &apos;Right&apos; to scroll among all Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: show Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P: show Spies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H: show Ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I: show Iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W: show Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O: show Horses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F: show Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X: show Textiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N: show nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M: show/hide Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::MapView</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the map up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the map left or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sea Zone #%1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::NotesWindow</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::OptionsScreen</name>
    <message>
        <source>Keep the screens at their own size (1:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the screens grow with the window to the largest size that fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High contrast (bright text on black, plain buttons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every text at least 4.5:1 against its background; the skin&apos;s pictures are not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family marks (each family&apos;s number on battle pieces and map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells the families apart by more than their colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &apos;Territory Number/Name&apos; Tooltip when Mousepointer on the Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Graphics (bitmap background for windows and buttons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable MIDI music in all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable WAV sound effects in all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How your closed turns are mailed to the game master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choice will have full effect on the windows next time you start KORVANTH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::PricesScreen</name>
    <message>
        <source>Prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soldier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catapult:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1% Repairing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castles Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castles 1% Repairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donjon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defenced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Defenced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsScreen</name>
    <message>
        <source>%1 Ship #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships in Sea Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships in this sea zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship&apos;s notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack Enemy Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipped Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army&apos;s notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship # %1 repaired by 1% for %2 Gold: %3% damage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - not now: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only ships of other families in this sea zone can be attacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship # %1 will attack %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Visible Ship to Attack in this Sea Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
