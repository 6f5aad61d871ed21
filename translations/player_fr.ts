<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Desktop&apos;s (%1)</source>
        <translation>Celle du bureau (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The screens&apos; language; game files, turns, messages and logs stay in English, so that players of every language share one game</source>
        <translation>La langue des écrans ; fichiers de partie, tours, messages et journaux restent en anglais, pour que les joueurs de toutes langues partagent une partie</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Horses</source>
        <translation>Chevaux</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Vivres</translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation>Étoffes</translation>
    </message>
    <message>
        <source>Donjon</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation>Fortifié</translation>
    </message>
    <message>
        <source>Double Defenced</source>
        <translation>Très fortifié</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldats</translation>
    </message>
    <message>
        <source>Archers</source>
        <translation>Archers</translation>
    </message>
    <message>
        <source>Knights</source>
        <translation>Chevaliers</translation>
    </message>
    <message>
        <source>Rams</source>
        <translation>Béliers</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Tours de siège</translation>
    </message>
    <message>
        <source>Catapults</source>
        <translation>Catapultes</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>No Visible Army to Attack in this Territory</source>
        <translation>Aucune armée visible à attaquer dans ce territoire</translation>
    </message>
    <message>
        <source>An enemy army is visible only where you have a Spy: send a Spy here first.</source>
        <translation>Une armée ennemie n&apos;est visible que là où vous avez un espion : envoyez d&apos;abord un espion ici.</translation>
    </message>
    <message>
        <source>Selected Army:</source>
        <translation>Armée choisie :</translation>
    </message>
    <message>
        <source>No enemy castle to attack on this territory</source>
        <translation>Aucun château ennemi à attaquer dans ce territoire</translation>
    </message>
    <message>
        <source>Only a castle of another family (or of none) can be attacked.</source>
        <translation>Seul le château d&apos;une autre famille (ou sans famille) peut être attaqué.</translation>
    </message>
    <message>
        <source>No Friend Army or Castle to combine to</source>
        <translation>Aucune armée alliée ni château avec qui fusionner</translation>
    </message>
    <message>
        <source>Combining needs another army of yours here, or your own castle.</source>
        <translation>Pour fusionner, il faut ici une autre de vos armées, ou votre propre château.</translation>
    </message>
    <message>
        <source>Selected Friend Army:</source>
        <translation>Armée alliée choisie :</translation>
    </message>
    <message>
        <source>Castle Guard</source>
        <translation>Garde du château</translation>
    </message>
    <message>
        <source>Select Sea Zone</source>
        <translation>Choisir la zone maritime</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Navire choisi :</translation>
    </message>
    <message>
        <source>A ship sails only into a neighbouring sea zone.</source>
        <translation>Un navire ne va que dans une zone maritime voisine.</translation>
    </message>
    <message>
        <source>A spy travels only on land.</source>
        <translation>Un espion ne voyage que sur terre.</translation>
    </message>
    <message>
        <source>Stay Still</source>
        <translation>Rester sur place</translation>
    </message>
    <message>
        <source>Attack Castle</source>
        <translation>Attaquer le château</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Bâtir/agrandir le château</translation>
    </message>
    <message>
        <source>Combine to Castle Guard</source>
        <translation>Rejoindre la garde du château</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Piller le territoire</translation>
    </message>
</context>
<context>
    <name>kv::ui::AdministrationScreen</name>
    <message>
        <source>Territory Administration</source>
        <translation>Administration du territoire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Territoire :</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Population :</translation>
    </message>
    <message>
        <source>Castle Gold:</source>
        <translation>Or du château :</translation>
    </message>
    <message>
        <source>Food Supply:</source>
        <translation>Vivres :</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Type de château :</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Dégâts château % :</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Territory Tax %:</source>
        <translation>Taux d&apos;impôt % :</translation>
    </message>
    <message>
        <source>Next Gold Income:</source>
        <translation>Prochain revenu :</translation>
    </message>
    <message>
        <source>Tax Approval:</source>
        <translation>Acceptation impôt :</translation>
    </message>
    <message>
        <source>Overall Spies:</source>
        <translation>Espions au total :</translation>
    </message>
    <message>
        <source>Buy 1</source>
        <translation>Acheter 1</translation>
    </message>
    <message>
        <source>Buy 10</source>
        <translation>Acheter 10</translation>
    </message>
    <message>
        <source>Buy/Sell</source>
        <translation>Achat/Vente</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Undo All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Castle
Quantity</source>
        <translation>Quantité
château</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Territory
Quantity</source>
        <translation>Quantité
territoire</translation>
    </message>
    <message>
        <source>Territory
Production</source>
        <translation>Production
territoire</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <source>Buy %1 from the market into the castle&apos;s stores</source>
        <translation>Acheter %1 au marché pour les réserves du château</translation>
    </message>
    <message>
        <source>Sell %1 from the castle&apos;s stores to the market</source>
        <translation>Vendre %1 des réserves du château au marché</translation>
    </message>
    <message>
        <source>An old turn is only shown: nothing can be changed.</source>
        <translation>Un ancien tour est seulement affiché : rien ne peut être modifié.</translation>
    </message>
    <message>
        <source>Castle repaired by 1%: %1% damage left</source>
        <translation>Château réparé de 1 % : reste %1 % de dégâts</translation>
    </message>
    <message>
        <source>Recruited %1 spy for %2 Gold; it stays here until you move it on the Map</source>
        <translation>%1 espion recruté pour %2 Or ; il reste ici jusqu&apos;à ce que vous le déplaciez sur la Carte</translation>
    </message>
    <message>
        <source>Recruited %1 spies for %2 Gold; they stay here until you move them on the Map</source>
        <translation>%1 espions recrutés pour %2 Or ; ils restent ici jusqu&apos;à ce que vous les déplaciez sur la Carte</translation>
    </message>
    <message>
        <source>Every change on this screen undone</source>
        <translation>Toutes les modifications de cet écran annulées</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyOrdersScreen</name>
    <message>
        <source>Attack Enemy Army</source>
        <translation>Attaquer l&apos;armée ennemie</translation>
    </message>
    <message>
        <source>Attack Enemy Castle</source>
        <translation>Attaquer le château ennemi</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Piller le territoire</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Tactique de l&apos;armée</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Combine to Friend Army</source>
        <translation>Fusionner avec une armée</translation>
    </message>
    <message>
        <source>Build Ship</source>
        <translation>Construire un navire</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Bâtir/agrandir le château</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Army Orders</source>
        <translation>Ordres de l&apos;armée</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>An old turn is only shown: no orders can be given.</source>
        <translation>Un ancien tour est seulement affiché : aucun ordre possible.</translation>
    </message>
    <message>
        <source>Army # %1: %2</source>
        <translation>Armée # %1 : %2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyScreen</name>
    <message>
        <source>Gold:</source>
        <translation>Or :</translation>
    </message>
    <message>
        <source>Iron:</source>
        <translation>Fer :</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Bois :</translation>
    </message>
    <message>
        <source>Horses:</source>
        <translation>Chevaux :</translation>
    </message>
    <message>
        <source>Textiles:</source>
        <translation>Étoffes :</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Dégâts % :</translation>
    </message>
    <message>
        <source>To the buffer</source>
        <translation>Vers la réserve</translation>
    </message>
    <message>
        <source>From the buffer</source>
        <translation>Depuis la réserve</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Gérer les armées</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Army list</source>
        <translation>Liste des armées</translation>
    </message>
    <message>
        <source>Armies:</source>
        <translation>Armées :</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <source>Army #:</source>
        <translation>Armée # :</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Recruit %1 into the selected army or garrison; each costs %2, paid by the castle</source>
        <translation>Recruter des %1 dans l&apos;armée ou la garnison choisie ; chacun coûte %2, payé par le château</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation>Acheter des %1</translation>
    </message>
    <message>
        <source>All »</source>
        <translation>Tout »</translation>
    </message>
    <message>
        <source>Move all of the selected row to the buffer (as far as the minimum an army keeps allows)</source>
        <translation>Tout déplacer de la ligne choisie vers la réserve (autant que le minimum d&apos;une armée le permet)</translation>
    </message>
    <message>
        <source>« All</source>
        <translation>« Tout</translation>
    </message>
    <message>
        <source>Move all of the selected row from the buffer (as far as the army&apos;s or garrison&apos;s maximum allows)</source>
        <translation>Tout déplacer de la ligne choisie depuis la réserve (autant que le maximum de l&apos;armée ou de la garnison le permet)</translation>
    </message>
    <message>
        <source>Type how many the arrows and Buy move (or choose x 1 ... x 10.000)</source>
        <translation>Tapez combien les flèches et Acheter déplacent (ou choisissez x 1 ... x 10.000)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Donner des ordres</translation>
    </message>
    <message>
        <source>Create New Army</source>
        <translation>Nouvelle armée</translation>
    </message>
    <message>
        <source>Undo Buy/Buffer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 Castle</source>
        <translation>Château %1</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armée #%2 de %1</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Pas de château</translation>
    </message>
    <message>
        <source>Castle: %1</source>
        <translation>Château : %1</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>Moved %1 from %2 to the buffer</source>
        <translation>%1 déplacés vers la réserve (depuis : %2)</translation>
    </message>
    <message>
        <source>Moved %1 from the buffer to %2</source>
        <translation>%1 déplacés depuis la réserve (vers : %2)</translation>
    </message>
    <message>
        <source>the garrison</source>
        <translation>la garnison</translation>
    </message>
    <message>
        <source>Army # %1</source>
        <translation>Armée # %1</translation>
    </message>
    <message>
        <source>Use Units in the Buffer first</source>
        <translation>Utilisez d&apos;abord les unités de la réserve</translation>
    </message>
    <message>
        <source>There must be at least 40 Soldiers and 5 Knights into the buffer in order to create a new Army</source>
        <translation>Il faut au moins 40 Soldats et 5 Chevaliers dans la réserve pour créer une nouvelle armée</translation>
    </message>
    <message>
        <source>Created Army # %1 with %2 Soldiers and %3 Knights</source>
        <translation>Armée # %1 créée avec %2 Soldats et %3 Chevaliers</translation>
    </message>
    <message>
        <source>Purchases and moves since the last selection undone</source>
        <translation>Achats et déplacements depuis la dernière sélection annulés</translation>
    </message>
    <message>
        <source>Use the &apos;Manage Armies&apos; window to manage and create new Armies</source>
        <translation>La fenêtre &apos;Gérer les armées&apos; sert à gérer et à créer des armées</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Vous pouvez sélectionner et désélectionner à la souris</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>ou utiliser ces touches :</translation>
    </message>
    <message>
        <source>A: set the focus on the Armies&apos; list</source>
        <translation>A : activer la liste des armées</translation>
    </message>
    <message>
        <source>    (Cursor Keys move among Armies)</source>
        <translation>    (les flèches passent d&apos;une armée à l&apos;autre)</translation>
    </message>
    <message>
        <source>G: give orders to an Army</source>
        <translation>G : donner des ordres à une armée</translation>
    </message>
    <message>
        <source>P: show prices for units</source>
        <translation>P : afficher le prix des unités</translation>
    </message>
    <message>
        <source>U: undo buffer/buy</source>
        <translation>U : annuler réserve/achat</translation>
    </message>
    <message>
        <source>Q: quit window</source>
        <translation>Q : quitter la fenêtre</translation>
    </message>
    <message>
        <source>ESC: activate Buffer, then use:</source>
        <translation>ESC : activer la réserve, puis :</translation>
    </message>
    <message>
        <source>          CTRL + Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          CTRL + flèches &apos;Haut&apos; &amp; &apos;Bas&apos; pour changer d&apos;unité</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>La touche &apos;F1&apos; ouvre l&apos;aide en ligne</translation>
    </message>
    <message>
        <source>Put the units in the buffer into an army or the garrison, or Create New Army, before leaving.</source>
        <translation>Placez les unités de la réserve dans une armée ou la garnison, ou créez une nouvelle armée, avant de partir.</translation>
    </message>
    <message>
        <source>You must empty the buffer first</source>
        <translation>Vous devez d&apos;abord vider la réserve</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldats :</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Archers :</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Chevaliers :</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Béliers :</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Tours :</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultes :</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapAreaList</name>
    <message>
        <source>%1 Army #%2 aboard Ship #%3</source>
        <translation>Armée #%2 de %1 à bord du navire #%3</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armée #%2 de %1</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Navire #%2 de %1</translation>
    </message>
    <message>
        <source>%1 Spy #%2</source>
        <translation>Espion #%2 de %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Pas de château</translation>
    </message>
    <message>
        <source>Sea Zone #%1</source>
        <translation>Zone maritime #%1</translation>
    </message>
    <message>
        <source>%1, owner %2, %3</source>
        <translation>%1, propriétaire %2, %3</translation>
    </message>
    <message>
        <source>%1, units seen: %2</source>
        <translation>%1, unités vues : %2</translation>
    </message>
    <message>
        <source>Map as a list</source>
        <translation>Carte sous forme de liste</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Units seen</source>
        <translation>Unités vues</translation>
    </message>
    <message>
        <source>Every territory and sea zone with its owner, its castle and the units you see there. Enter makes the area the current area of the map.</source>
        <translation>Chaque territoire et zone maritime avec son propriétaire, son château et les unités que vous y voyez. Enter en fait la zone courante de la carte.</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapScreen</name>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armées</translation>
    </message>
    <message>
        <source>Spies</source>
        <translation>Espions</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Navires</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Horses</source>
        <translation>Chevaux</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Vivres</translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation>Étoffes</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>Ennemi</translation>
    </message>
    <message>
        <source>Area List</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Every area with its owner, its castle and the units seen there, as a table (V)</source>
        <translation>Chaque zone avec son propriétaire, son château et les unités vues, en tableau (V)</translation>
    </message>
    <message>
        <source>%1 Movements</source>
        <translation>Déplacements %1</translation>
    </message>
    <message>
        <source>Territory Names</source>
        <translation>Noms de territoire</translation>
    </message>
    <message>
        <source>Write the territories&apos; names on the map (L)</source>
        <translation>Écrire le nom des territoires sur la carte (L)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Territoire :</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Population :</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Armées</translation>
    </message>
    <message>
        <source>Manage Ships</source>
        <translation>Navires</translation>
    </message>
    <message>
        <source>Page of the unit list</source>
        <translation>Page de la liste des unités</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>Ship Damage %:</source>
        <translation>Dégâts navire % :</translation>
    </message>
    <message>
        <source>Ship Action:</source>
        <translation>Action navire :</translation>
    </message>
    <message>
        <source>Notes on this area</source>
        <translation>Notes sur cette zone</translation>
    </message>
    <message>
        <source>Notes on this unit</source>
        <translation>Notes sur cette unité</translation>
    </message>
    <message>
        <source>Notes on the shipped army</source>
        <translation>Notes sur l&apos;armée embarquée</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Ordonner</translation>
    </message>
    <message>
        <source>Sea Zone:</source>
        <translation>Zone maritime :</translation>
    </message>
    <message>
        <source>%1. The arrow keys move among the areas; V lists every area, L writes the names.</source>
        <translation>%1. Les flèches passent d&apos;une zone à l&apos;autre ; V liste toutes les zones, L écrit les noms.</translation>
    </message>
    <message>
        <source>Ship #%1 of %2</source>
        <translation>Navire #%1 de %2</translation>
    </message>
    <message>
        <source>Spy #%1 of %2</source>
        <translation>Espion #%1 de %2</translation>
    </message>
    <message>
        <source>Army #%1 of %2</source>
        <translation>Armée #%1 de %2</translation>
    </message>
    <message>
        <source>Ship # %1 of %2</source>
        <translation>Navire # %1 de %2</translation>
    </message>
    <message>
        <source>Spy # %1 of %2</source>
        <translation>Espion # %1 de %2</translation>
    </message>
    <message>
        <source>Army # %1 of %2</source>
        <translation>Armée # %1 de %2</translation>
    </message>
    <message>
        <source>%1: click a marked area (or use the arrow keys) to move it</source>
        <translation>%1 : cliquez sur une zone marquée (ou utilisez les flèches) pour déplacer l&apos;unité</translation>
    </message>
    <message>
        <source>Shipped Army: #%1</source>
        <translation>Armée embarquée : #%1</translation>
    </message>
    <message>
        <source>Only your own units take orders; this one is %1&apos;s.</source>
        <translation>Seules vos unités reçoivent des ordres ; celle-ci appartient à %1.</translation>
    </message>
    <message>
        <source>Choose Show: Armies to list your armies here</source>
        <translation>Choisissez Voir : Armées pour lister vos armées ici</translation>
    </message>
    <message>
        <source>, or Show: Armies for your armies</source>
        <translation>, ou Voir : Armées pour vos armées</translation>
    </message>
    <message>
        <source>Choose Show: Ships to list your ships here</source>
        <translation>Choisissez Voir : Navires pour lister vos navires ici</translation>
    </message>
    <message>
        <source>, or Show: Ships for your ships</source>
        <translation>, ou Voir : Navires pour vos navires</translation>
    </message>
    <message>
        <source>Choose Show: Spies to list your spies here</source>
        <translation>Choisissez Voir : Espions pour lister vos espions ici</translation>
    </message>
    <message>
        <source>, or Show: Spies for your spies</source>
        <translation>, ou Voir : Espions pour vos espions</translation>
    </message>
    <message>
        <source>This is the first unit on this page.</source>
        <translation>C&apos;est la première unité de cette page.</translation>
    </message>
    <message>
        <source>No more units on this page.</source>
        <translation>Plus d&apos;unités sur cette page.</translation>
    </message>
    <message>
        <source>Use the Map window to move among Territories and</source>
        <translation>La fenêtre Carte sert à passer entre territoires et</translation>
    </message>
    <message>
        <source>Sea Zones and to move your Units among Territories</source>
        <translation>zones maritimes et à déplacer vos unités entre territoires</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Vous pouvez sélectionner et désélectionner à la souris</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>ou utiliser ces touches :</translation>
    </message>
    <message>
        <source>T: select Territories</source>
        <translation>T : choisir les territoires</translation>
    </message>
    <message>
        <source>S: select Sea Zones</source>
        <translation>S : choisir les zones maritimes</translation>
    </message>
    <message>
        <source>Cursor Keys: move among Territories and Sea Zones</source>
        <translation>Flèches : passer entre territoires et zones maritimes</translation>
    </message>
    <message>
        <source>ESC: select/deselect Units, then use:</source>
        <translation>ESC : sélectionner/désélectionner les unités, puis :</translation>
    </message>
    <message>
        <source>          Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          Flèches &apos;Haut&apos; &amp; &apos;Bas&apos; pour changer d&apos;unité</translation>
    </message>
    <message>
        <source>          Cursor &apos;Left&apos; &amp; &apos;Right&apos; to move your Units</source>
        <translation>          Flèches &apos;Gauche&apos; &amp; &apos;Droite&apos; pour déplacer vos unités</translation>
    </message>
    <message>
        <source>CTRL + Cursor &apos;Left&apos; &amp; &apos;Right&apos; to scroll among all Units</source>
        <translation>CTRL + flèches &apos;Gauche&apos; &amp; &apos;Droite&apos; pour parcourir toutes les unités</translation>
    </message>
    <message>
        <source>A: show Armies</source>
        <translation>A : afficher les armées</translation>
    </message>
    <message>
        <source>P: show Spies</source>
        <translation>P : afficher les espions</translation>
    </message>
    <message>
        <source>H: show Ships</source>
        <translation>H : afficher les navires</translation>
    </message>
    <message>
        <source>I: show Iron</source>
        <translation>I : afficher le fer</translation>
    </message>
    <message>
        <source>W: show Wood</source>
        <translation>W : afficher le bois</translation>
    </message>
    <message>
        <source>O: show Horses</source>
        <translation>O : afficher les chevaux</translation>
    </message>
    <message>
        <source>F: show Food</source>
        <translation>F : afficher les vivres</translation>
    </message>
    <message>
        <source>X: show Textiles</source>
        <translation>X : afficher les étoffes</translation>
    </message>
    <message>
        <source>N: show nothing</source>
        <translation>N : ne rien afficher</translation>
    </message>
    <message>
        <source>M: show/hide Movements</source>
        <translation>M : afficher/masquer les déplacements</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>La touche &apos;F1&apos; ouvre l&apos;aide en ligne</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldats :</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Archers :</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Chevaliers :</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Béliers :</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Tours :</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultes :</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Or :</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapView</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Scroll the map up or down</source>
        <translation>Faire défiler la carte vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Scroll the map left or right</source>
        <translation>Faire défiler la carte vers la gauche ou la droite</translation>
    </message>
    <message>
        <source> Sea Zone #%1 </source>
        <translation> Zone maritime #%1 </translation>
    </message>
</context>
<context>
    <name>kv::ui::NotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The note could not be saved:
%1</source>
        <translation>La note n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::OptionsScreen</name>
    <message>
        <source>Keep the screens at their own size (1:1)</source>
        <translation>Garder les écrans à leur propre taille (1:1)</translation>
    </message>
    <message>
        <source>Off: the screens grow with the window to the largest size that fits</source>
        <translation>Désactivé : les écrans grandissent avec la fenêtre jusqu&apos;à la plus grande taille possible</translation>
    </message>
    <message>
        <source>High contrast (bright text on black, plain buttons)</source>
        <translation>Contraste élevé (texte clair sur fond noir, boutons simples)</translation>
    </message>
    <message>
        <source>Every text at least 4.5:1 against its background; the skin&apos;s pictures are not shown</source>
        <translation>Tout texte à au moins 4,5:1 de son fond ; les images de l&apos;habillage ne sont pas affichées</translation>
    </message>
    <message>
        <source>Family marks (each family&apos;s number on battle pieces and map)</source>
        <translation>Marques de famille (numéro de famille sur pièces et carte)</translation>
    </message>
    <message>
        <source>Tells the families apart by more than their colours</source>
        <translation>Distingue les familles autrement que par leurs couleurs</translation>
    </message>
    <message>
        <source>Show &apos;Territory Number/Name&apos; Tooltip when Mousepointer on the Map</source>
        <translation>Info-bulle « Numéro/Nom du territoire » sur la carte</translation>
    </message>
    <message>
        <source>Enhanced Graphics (bitmap background for windows and buttons)</source>
        <translation>Graphismes améliorés (fond en image des fenêtres et boutons)</translation>
    </message>
    <message>
        <source>Enable MIDI music in all windows</source>
        <translation>Activer la musique MIDI dans toutes les fenêtres</translation>
    </message>
    <message>
        <source>Enable WAV sound effects in all windows</source>
        <translation>Activer les effets sonores WAV dans toutes les fenêtres</translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation>Réglages du courrier...</translation>
    </message>
    <message>
        <source>How your closed turns are mailed to the game master</source>
        <translation>Comment vos tours clos sont envoyés au maître du jeu</translation>
    </message>
    <message>
        <source>Your choice will have full effect on the windows next time you start KORVANTH</source>
        <translation>Votre choix prendra pleinement effet sur les fenêtres au prochain lancement de KORVANTH</translation>
    </message>
</context>
<context>
    <name>kv::ui::PricesScreen</name>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Soldier:</source>
        <translation>Soldat :</translation>
    </message>
    <message>
        <source>Archer:</source>
        <translation>Archer :</translation>
    </message>
    <message>
        <source>Knight:</source>
        <translation>Chevalier :</translation>
    </message>
    <message>
        <source>Spy:</source>
        <translation>Espion :</translation>
    </message>
    <message>
        <source>Ram:</source>
        <translation>Bélier :</translation>
    </message>
    <message>
        <source>Tower:</source>
        <translation>Tour :</translation>
    </message>
    <message>
        <source>Catapult:</source>
        <translation>Catapulte :</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Navires</translation>
    </message>
    <message>
        <source>Building:</source>
        <translation>Construction :</translation>
    </message>
    <message>
        <source>1% Repairing:</source>
        <translation>Réparation 1 % :</translation>
    </message>
    <message>
        <source>Castles Building</source>
        <translation>Construction de châteaux</translation>
    </message>
    <message>
        <source>Castles 1% Repairing</source>
        <translation>Châteaux : réparation de 1 %</translation>
    </message>
    <message>
        <source>Donjon:</source>
        <translation>Donjon :</translation>
    </message>
    <message>
        <source>Defenced:</source>
        <translation>Fortifié :</translation>
    </message>
    <message>
        <source>Double Defenced:</source>
        <translation>Très fortifié :</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsScreen</name>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Navire #%2 de %1</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldats :</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Archers :</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Chevaliers :</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Béliers :</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Tours :</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultes :</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Or :</translation>
    </message>
    <message>
        <source>Ships in Sea Zone</source>
        <translation>Navires de la zone</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ships:</source>
        <translation>Navires :</translation>
    </message>
    <message>
        <source>Ships in this sea zone</source>
        <translation>Navires de cette zone maritime</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <source>Ship #:</source>
        <translation>Navire # :</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Dégâts % :</translation>
    </message>
    <message>
        <source>Ship&apos;s notes</source>
        <translation>Notes du navire</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>Repair Ship</source>
        <translation>Réparer le navire</translation>
    </message>
    <message>
        <source>Attack Enemy Ship</source>
        <translation>Attaquer le navire ennemi</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Tactique du navire</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Shipped Army</source>
        <translation>Armée embarquée</translation>
    </message>
    <message>
        <source>Army&apos;s notes</source>
        <translation>Notes de l&apos;armée</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Armée #%1</translation>
    </message>
    <message>
        <source>Ship # %1 repaired by 1% for %2 Gold: %3% damage left</source>
        <translation>Navire # %1 réparé de 1 % pour %2 Or : reste %3 % de dégâts</translation>
    </message>
    <message>
        <source>%1 - not now: %2</source>
        <translation>%1 - pas maintenant : %2</translation>
    </message>
    <message>
        <source>Only ships of other families in this sea zone can be attacked.</source>
        <translation>Seuls les navires d&apos;autres familles dans cette zone maritime peuvent être attaqués.</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Navire choisi :</translation>
    </message>
    <message>
        <source>Ship # %1 will attack %2</source>
        <translation>Le navire # %1 attaquera %2</translation>
    </message>
    <message>
        <source>No Visible Ship to Attack in this Sea Zone</source>
        <translation>Aucun navire visible à attaquer dans cette zone maritime</translation>
    </message>
</context>
</TS>
