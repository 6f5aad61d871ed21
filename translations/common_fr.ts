<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 scroll</source>
        <translation>%1, défilement</translation>
    </message>
    <message>
        <source>%1 side scroll</source>
        <translation>%1, défilement horizontal</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <source>Open the help page of this screen (F1)</source>
        <translation>Ouvrir la page d&apos;aide de cet écran (F1)</translation>
    </message>
    <message>
        <source>Close this screen and go back</source>
        <translation>Fermer cet écran et revenir</translation>
    </message>
    <message>
        <source>Back to the Game Slots: open or close turns</source>
        <translation>Retour aux emplacements : ouvrir ou clore des tours</translation>
    </message>
    <message>
        <source>Read this turn&apos;s events and messages, write to other families</source>
        <translation>Lire les événements et messages du tour, écrire aux autres familles</translation>
    </message>
    <message>
        <source>The map with your territories, armies, spies and ships</source>
        <translation>La carte de vos territoires, armées, espions et navires</translation>
    </message>
    <message>
        <source>Try out a battle between two armies</source>
        <translation>Essayer une bataille entre deux armées</translation>
    </message>
    <message>
        <source>Sound, music, graphics and map settings</source>
        <translation>Réglages du son, de la musique, des graphismes et de la carte</translation>
    </message>
    <message>
        <source>The prices of recruits, castles, repairs and spies</source>
        <translation>Les prix des recrues, châteaux, réparations et espions</translation>
    </message>
    <message>
        <source>List the keys this screen answers to</source>
        <translation>Lister les touches auxquelles cet écran répond</translation>
    </message>
    <message>
        <source>Show the map larger</source>
        <translation>Afficher la carte en plus grand</translation>
    </message>
    <message>
        <source>Show more of the map</source>
        <translation>Afficher une plus grande partie de la carte</translation>
    </message>
    <message>
        <source>Find a territory by name</source>
        <translation>Chercher un territoire par son nom</translation>
    </message>
    <message>
        <source>Taxes, trade, castle repair and spies of this territory</source>
        <translation>Impôts, commerce, réparation du château et espions de ce territoire</translation>
    </message>
    <message>
        <source>Garrison, recruiting and armies in this territory</source>
        <translation>Garnison, recrutement et armées de ce territoire</translation>
    </message>
    <message>
        <source>The ships in this sea zone</source>
        <translation>Les navires de cette zone maritime</translation>
    </message>
    <message>
        <source>Give the selected army its order for this turn</source>
        <translation>Donner à l&apos;armée choisie son ordre pour ce tour</translation>
    </message>
    <message>
        <source>Recruit units of this row, paid from the castle&apos;s gold and goods</source>
        <translation>Recruter des unités de cette ligne, payées avec l&apos;or et les biens du château</translation>
    </message>
    <message>
        <source>Make a new army from the buffer (at least %1 Soldiers, %2 Knights)</source>
        <translation>Former une nouvelle armée depuis la réserve (au moins %1 soldats, %2 chevaliers)</translation>
    </message>
    <message>
        <source>Put back every purchase and move since you selected the row</source>
        <translation>Annuler achats et mouvements depuis le choix de la ligne</translation>
    </message>
    <message>
        <source>Attack an enemy army you can see here (a spy must be here)</source>
        <translation>Attaquer une armée ennemie visible ici (un espion doit s&apos;y trouver)</translation>
    </message>
    <message>
        <source>Assault the castle of another family in this territory</source>
        <translation>Donner l&apos;assaut au château d&apos;une autre famille sur ce territoire</translation>
    </message>
    <message>
        <source>Plunder this territory for gold</source>
        <translation>Piller ce territoire pour en tirer de l&apos;or</translation>
    </message>
    <message>
        <source>Join another army of yours or your castle&apos;s garrison</source>
        <translation>Rejoindre une autre de vos armées ou la garnison de votre château</translation>
    </message>
    <message>
        <source>Build a ship and launch it into a neighbouring sea zone</source>
        <translation>Construire un navire et le lancer dans une zone maritime voisine</translation>
    </message>
    <message>
        <source>Build a castle here or raise it one level</source>
        <translation>Bâtir un château ici ou l&apos;élever d&apos;un niveau</translation>
    </message>
    <message>
        <source>Set how this army fights in battle</source>
        <translation>Régler la façon dont cette armée combat</translation>
    </message>
    <message>
        <source>Sell goods from the castle&apos;s stores to the market</source>
        <translation>Vendre au marché des biens des réserves du château</translation>
    </message>
    <message>
        <source>Repair 1% of the castle&apos;s damage</source>
        <translation>Réparer 1 % des dégâts du château</translation>
    </message>
    <message>
        <source>Recruit one spy here for %1 Gold</source>
        <translation>Recruter ici un espion pour %1 or</translation>
    </message>
    <message>
        <source>Recruit ten spies here for %1 Gold</source>
        <translation>Recruter ici dix espions pour %1 or</translation>
    </message>
    <message>
        <source>Put back everything changed on this screen</source>
        <translation>Annuler tout ce qui a changé sur cet écran</translation>
    </message>
    <message>
        <source>Repair 1% of damage, paid by the army aboard</source>
        <translation>Réparer 1 % des dégâts, payé par l&apos;armée à bord</translation>
    </message>
    <message>
        <source>Attack another family&apos;s ship in this sea zone</source>
        <translation>Attaquer le navire d&apos;une autre famille dans cette zone maritime</translation>
    </message>
    <message>
        <source>Set how this ship fights at sea</source>
        <translation>Régler la façon dont ce navire combat en mer</translation>
    </message>
    <message>
        <source>Replay the battle of this event</source>
        <translation>Rejouer la bataille de cet événement</translation>
    </message>
    <message>
        <source>Write a message to other families</source>
        <translation>Écrire un message à d&apos;autres familles</translation>
    </message>
    <message>
        <source>Delete the selected message</source>
        <translation>Supprimer le message choisi</translation>
    </message>
    <message>
        <source>Send the message you wrote</source>
        <translation>Envoyer le message écrit</translation>
    </message>
    <message>
        <source>Drop the message you are writing</source>
        <translation>Abandonner le message en cours</translation>
    </message>
    <message>
        <source>Events and messages you received</source>
        <translation>Événements et messages reçus</translation>
    </message>
    <message>
        <source>Messages you sent this turn</source>
        <translation>Messages envoyés pendant ce tour</translation>
    </message>
    <message>
        <source>Keep these tactics under a name of your own</source>
        <translation>Garder cette tactique sous un nom de votre choix</translation>
    </message>
    <message>
        <source>Load the standard Linear Front tactics</source>
        <translation>Charger la tactique standard Front linéaire</translation>
    </message>
    <message>
        <source>Load the standard Wedge tactics</source>
        <translation>Charger la tactique standard Coin</translation>
    </message>
    <message>
        <source>Load the standard Enticement tactics</source>
        <translation>Charger la tactique standard Leurre</translation>
    </message>
    <message>
        <source>Send every group back to its starting cell</source>
        <translation>Renvoyer chaque groupe à sa case de départ</translation>
    </message>
    <message>
        <source>Choose the families who receive the message</source>
        <translation>Choisir les familles qui reçoivent le message</translation>
    </message>
    <message>
        <source>Store the tactics under this name</source>
        <translation>Enregistrer la tactique sous ce nom</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Accept and close</source>
        <translation>Valider et fermer</translation>
    </message>
    <message>
        <source>Select every family</source>
        <translation>Choisir toutes les familles</translation>
    </message>
    <message>
        <source>Select no family</source>
        <translation>Ne choisir aucune famille</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation>Fenêtre de choix</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Converter</source>
        <translation>&amp;Convertisseur</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>The screens you open from now on speak the new language; those open already follow when KORVANTH starts again.</source>
        <translation>Les écrans que vous ouvrez désormais parlent la nouvelle langue&#xa0;; ceux déjà ouverts suivront au prochain démarrage de KORVANTH.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>KORVANTH Help</source>
        <translation>Aide de KORVANTH</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Hide this screen: nothing is closed or lost; its link brings it back, and Game Slots returns when no screen is left</source>
        <translation>Masquer cet écran : rien n&apos;est fermé ni perdu ; son lien le rappelle, et les Emplacements reviennent quand il ne reste aucun écran</translation>
    </message>
    <message>
        <source>Hide this window</source>
        <translation>Masquer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Game Slots</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Battle Simulator</source>
        <translation>Simulateur de bataille</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Voir les anciens tours</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Gestion des tours</translation>
    </message>
    <message>
        <source>KORVANTH ver 0.25</source>
        <translation>KORVANTH version 0.25</translation>
    </message>
</context>
<context>
    <name>OldTurnMark</name>
    <message>
        <source>This is an archived turn, shown as it was: nothing can be changed on it.</source>
        <translation>Ceci est un tour archivé, montré tel qu&apos;il était : rien ne peut y être changé.</translation>
    </message>
    <message>
        <source>Old turn %1 - read-only</source>
        <translation>Ancien tour %1 - lecture seule</translation>
    </message>
    <message>
        <source>%1 - old turn, read-only</source>
        <translation>%1 - ancien tour, lecture seule</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>the password store did not answer</source>
        <translation>le trousseau de mots de passe n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Squire</source>
        <translation>Écuyer</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Warlord</source>
        <translation>Seigneur de guerre</translation>
    </message>
    <message>
        <source>the original computer player: simple rules and coin tosses</source>
        <translation>le joueur ordinateur d'origine : règles simples et pile ou face</translation>
    </message>
    <message>
        <source>raises armies, takes the nearest free land, keeps an army on its borders, fills its castle guards and fights only the battles it has won in a forecast</source>
        <translation>lève des armées, prend la terre libre la plus proche, garde une armée à ses frontières, complète la garde de ses châteaux et ne livre que les batailles gagnées dans une prévision</translation>
    </message>
    <message>
        <source>also raises armies faster and larger, taxes harder and sends spies to look at enemy castles</source>
        <translation>lève aussi des armées plus vite et plus grandes, taxe plus durement et envoie des espions observer les châteaux ennemis</translation>
    </message>
    <message>
        <source>also raises new castles, storms the castles its spies and forecasts say will fall, tries every standard tactics set in its forecasts and lets the tactics adviser choose the tactics of its attacks</source>
        <translation>bâtit aussi de nouveaux châteaux, prend d'assaut les châteaux que ses espions et ses prévisions disent prenables, essaie chaque tactique standard dans ses prévisions et laisse le conseiller tactique choisir la tactique de ses attaques</translation>
    </message>
</context>
<context>
    <name>ScreenLook</name>
    <message>
        <source>Click and Drag here to move this window</source>
        <translation>Cliquer et glisser ici pour déplacer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TurnFileText</name>
    <message>
        <source>the game master&apos;s game file</source>
        <translation>le fichier de partie du maître du jeu</translation>
    </message>
    <message>
        <source>the game master&apos;s previous game file</source>
        <translation>le fichier de partie précédent du maître du jeu</translation>
    </message>
    <message>
        <source>a new turn</source>
        <translation>un nouveau tour</translation>
    </message>
    <message>
        <source>a new turn of the %1 family</source>
        <translation>un nouveau tour de la famille %1</translation>
    </message>
    <message>
        <source>a turn in play</source>
        <translation>un tour en cours</translation>
    </message>
    <message>
        <source>a turn in play of the %1 family</source>
        <translation>un tour en cours de la famille %1</translation>
    </message>
    <message>
        <source>a closed turn</source>
        <translation>un tour clos</translation>
    </message>
    <message>
        <source>a closed turn of the %1 family</source>
        <translation>un tour clos de la famille %1</translation>
    </message>
    <message>
        <source>a KORVANTH game or turn file</source>
        <translation>un fichier de partie ou de tour de KORVANTH</translation>
    </message>
    <message>
        <source>%1 is not a KORVANTH game or turn file, or it is damaged (%2).</source>
        <translation>%1 n&apos;est pas un fichier de partie ou de tour de KORVANTH, ou il est endommagé (%2).</translation>
    </message>
    <message>
        <source>%1 is named as %2, but it cannot be read (%3).</source>
        <translation>%1 est, d&apos;après son nom, %2, mais il ne peut pas être lu (%3).</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3.</source>
        <translation>%1 est %2 : tour %3.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4.</source>
        <translation>%1 est %2 : tour %3, créé le %4.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4 at %5.</source>
        <translation>%1 est %2 : tour %3, créé le %4 à %5.</translation>
    </message>
    <message>
        <source>The family holds %1 territory.</source>
        <translation>La famille tient %1 territoire.</translation>
    </message>
    <message>
        <source>The family holds %1 territories.</source>
        <translation>La famille tient %1 territoires.</translation>
    </message>
</context>
</TS>
