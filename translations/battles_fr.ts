<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BattleReport</name>
    <message>
        <source>%1&apos;s castle</source>
        <translation>Château de %1</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>Le château</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armée #%2 de %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Armée #%1</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 soldats</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 archers</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 chevaliers</translation>
    </message>
    <message>
        <source>no men</source>
        <translation>aucun homme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>castle damage %1%</source>
        <translation>dégâts du château %1%</translation>
    </message>
    <message>
        <source>Deployment. %1.</source>
        <translation>Déploiement. %1.</translation>
    </message>
    <message>
        <source>moved 1 group</source>
        <translation>a déplacé 1 groupe</translation>
    </message>
    <message>
        <source>moved %1 groups</source>
        <translation>a déplacé %1 groupes</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>a perdu %1</translation>
    </message>
    <message>
        <source>%1 fled</source>
        <translation>%1 ont fui</translation>
    </message>
    <message>
        <source>retreating</source>
        <translation>en retraite</translation>
    </message>
    <message>
        <source>%1 on the field</source>
        <translation>%1 sur le terrain</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a side&apos;s name, then what it did this period</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Period %1: %2.</source>
        <translation>Période %1 : %2.</translation>
    </message>
</context>
<context>
    <name>BattleResult</name>
    <message>
        <source>%1 man</source>
        <translation>%1 homme</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 hommes</translation>
    </message>
    <message>
        <source>%1 was destroyed (%2 lost)</source>
        <translation>%1 a été anéantie (%2 perdus)</translation>
    </message>
    <message>
        <source>%1 had no men</source>
        <translation>%1 n&apos;avait aucun homme</translation>
    </message>
    <message>
        <source>%1 lost %2 of %3</source>
        <translation>%1 a perdu %2 sur %3</translation>
    </message>
    <message>
        <source>%1 and retreated</source>
        <translation>%1 et s&apos;est retirée</translation>
    </message>
    <message>
        <source>%1 (%2 fled the field)</source>
        <translation>%1 (%2 ont fui le terrain)</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Armée #%2 de %1</translation>
    </message>
    <message>
        <source>No battle was fought: neither %1 nor %2 had any men.</source>
        <translation>Aucune bataille n&apos;a eu lieu : ni %1 ni %2 n&apos;avait d&apos;hommes.</translation>
    </message>
    <message>
        <source>Both armies were destroyed.</source>
        <translation>Les deux armées ont été anéanties.</translation>
    </message>
    <message>
        <source>%1 won.</source>
        <translation>%1 l&apos;emporte.</translation>
    </message>
    <message>
        <source>No side gave way.</source>
        <translation>Aucun camp n&apos;a cédé.</translation>
    </message>
    <message>
        <source>%1 %2; %3.</source>
        <translation>%1 %2 ; %3.</translation>
    </message>
    <message>
        <source>the %1 Donjon was taken</source>
        <translation>le donjon de %1 a été pris</translation>
    </message>
    <message>
        <source>the %1 Donjon held (damage %2%)</source>
        <translation>le donjon de %1 a tenu (dégâts %2%)</translation>
    </message>
    <message>
        <source>the walls of the %1 castle were taken; it is now a Donjon</source>
        <translation>les murailles du château de %1 ont été prises ; il n&apos;est plus qu&apos;un donjon</translation>
    </message>
    <message>
        <source>the %1 castle held with its gate broken (damage 99%)</source>
        <translation>le château de %1 a tenu, porte enfoncée (dégâts 99%)</translation>
    </message>
    <message>
        <source>the %1 castle held (damage %2%)</source>
        <translation>le château de %1 a tenu (dégâts %2%)</translation>
    </message>
    <message>
        <source>the outer walls of the %1 castle fell; it is now Defenced</source>
        <translation>les remparts extérieurs du château de %1 sont tombés ; il est désormais fortifié</translation>
    </message>
    <message>
        <source>%1 and gave up the assault</source>
        <translation>%1 et a renoncé à l&apos;assaut</translation>
    </message>
    <message>
        <source>the %1 garrison</source>
        <translation>la garnison de %1</translation>
    </message>
    <message>
        <source>%1 won: %2. %3; %4.</source>
        <translation>%1 l&apos;emporte : %2. %3 ; %4.</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Navire #%2 de %1</translation>
    </message>
    <message>
        <source>%1 was sunk (1 ship lost)</source>
        <translation>%1 a été coulé (1 navire perdu)</translation>
    </message>
    <message>
        <source>%1 took no damage</source>
        <translation>%1 n&apos;a subi aucun dégât</translation>
    </message>
    <message>
        <source>%1 took %2% damage (now %3%)</source>
        <translation>%1 a subi %2% de dégâts (désormais %3%)</translation>
    </message>
    <message>
        <source>Both ships were lost.</source>
        <translation>Les deux navires ont été perdus.</translation>
    </message>
    <message>
        <source>No ship was lost.</source>
        <translation>Aucun navire n&apos;a été perdu.</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Linear Front</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Enticement</source>
        <translation>Leurre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Départ</translation>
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
        <translation>Fortifié</translation>
    </message>
    <message>
        <source>Double Defenc.</source>
        <translation>Double fortif.</translation>
    </message>
    <message>
        <source>Army vs Army</source>
        <translation>Armée contre armée</translation>
    </message>
    <message>
        <source>Army vs Castle</source>
        <translation>Armée contre château</translation>
    </message>
    <message>
        <source>Ship vs Ship</source>
        <translation>Navire contre navire</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldats :</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Chevaliers :</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Archers :</translation>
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
        <source>Damage %</source>
        <translation>Dégâts %</translation>
    </message>
    <message>
        <source>Battle Type</source>
        <translation>Type de bataille</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Simulate Battle</source>
        <translation>Simuler la bataille</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Attaquant</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Défenseur</translation>
    </message>
    <message>
        <source>Attacker&apos;s family</source>
        <translation>Famille de l&apos;attaquant</translation>
    </message>
    <message>
        <source>Defender&apos;s family</source>
        <translation>Famille du défenseur</translation>
    </message>
    <message>
        <source>Attacker&apos;s %1</source>
        <translation>Attaquant, %1</translation>
    </message>
    <message>
        <source>Defender&apos;s %1</source>
        <translation>Défenseur, %1</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Tactique de l&apos;armée</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Suggérer une tactique</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Attacker</source>
        <translation>Suggérer une tactique pour l&apos;attaquant</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Defender</source>
        <translation>Suggérer une tactique pour le défenseur</translation>
    </message>
    <message>
        <source>Searches the Attacker&apos;s tactics for the best result against the other army</source>
        <translation>Cherche la tactique de l&apos;attaquant qui donne le meilleur résultat contre l&apos;autre armée</translation>
    </message>
    <message>
        <source>Searches the Defender&apos;s tactics for the best result against the other army</source>
        <translation>Cherche la tactique du défenseur qui donne le meilleur résultat contre l&apos;autre armée</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Tactique du navire</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>Attacker</source>
        <comment>the side named in a sentence</comment>
        <translation>l&apos;attaquant</translation>
    </message>
    <message>
        <source>Defender</source>
        <comment>the side named in a sentence</comment>
        <translation>le défenseur</translation>
    </message>
</context>
<context>
    <name>kv::ui::BattlefieldScreen</name>
    <message>
        <source>Battlefield</source>
        <translation>Champ de bataille</translation>
    </message>
    <message>
        <source>Territory #</source>
        <translation>Territoire #</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Dégâts château %</translation>
    </message>
    <message>
        <source>Period #</source>
        <translation>Période #</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Allure</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>ALLEZ !</translation>
    </message>
    <message>
        <source>Swap Armies</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Army #</source>
        <translation>Armée #</translation>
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
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>(simulated)</source>
        <translation>(simulée)</translation>
    </message>
    <message>
        <source>Battle report</source>
        <translation>Rapport de bataille</translation>
    </message>
    <message>
        <source>What happened in each period of this battle, the deployment first and the outcome last</source>
        <translation>Ce qui s&apos;est passé à chaque période de cette bataille, le déploiement d&apos;abord, l&apos;issue à la fin</translation>
    </message>
</context>
<context>
    <name>kv::ui::SaveCustomTacticsWindow</name>
    <message>
        <source>Save Custom Tactics</source>
        <translation>Enregistrer une tactique perso</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Select a Slot to save the Tactics to, type a Name for it and then press the SAVE button</source>
        <translation>Choisissez un emplacement pour la tactique, donnez-lui un nom puis appuyez sur ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipTacticsScreen</name>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Tactique du navire</translation>
    </message>
    <message>
        <source>Selected Tactics</source>
        <translation>Tactique choisie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsBattleScreen</name>
    <message>
        <source>Ships&apos; Battle</source>
        <translation>Bataille navale</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>ALLEZ !</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>%1 Ship # %2</source>
        <translation>Navire # %2 de %1</translation>
    </message>
    <message>
        <source>Damage %</source>
        <translation>Dégâts %</translation>
    </message>
    <message>
        <source>%1 Ship is too much damaged and must surrender to %2 Ship.
%2 Ship takes possession of %1&apos;s cargo.</source>
        <translation>Le navire de %1 est trop endommagé et doit se rendre au navire de %2.
Le navire de %2 s&apos;empare de la cargaison de %1.</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsScreen</name>
    <message>
        <source>Attack Soldiers first</source>
        <translation>Attaquer d&apos;abord les soldats</translation>
    </message>
    <message>
        <source>Attack Knights first</source>
        <translation>Attaquer d&apos;abord les chevaliers</translation>
    </message>
    <message>
        <source>Attack Archers first</source>
        <translation>Attaquer d&apos;abord les archers</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>When Enemy has at least double forces</source>
        <translation>Si l&apos;ennemi a au moins le double d&apos;effectifs</translation>
    </message>
    <message>
        <source>When Enemy has at least double strenght</source>
        <translation>Si l&apos;ennemi a au moins le double de puissance</translation>
    </message>
    <message>
        <source>You need to enter a password for a Tactics Set
only if other players use your computer to play
KORVANTH and you do not want that they look at your
tactics

If you forget a Set password you will not be able
to access the tactics stored in that Set

Do you still want to enter a password for the Set?</source>
        <translation>Un mot de passe pour un jeu de tactiques n&apos;est utile
que si d&apos;autres joueurs jouent à KORVANTH sur votre
ordinateur et que vous ne voulez pas qu&apos;ils voient
vos tactiques

Si vous oubliez le mot de passe d&apos;un jeu, vous ne
pourrez plus accéder aux tactiques qu&apos;il contient

Voulez-vous quand même saisir un mot de passe pour ce jeu ?</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Tactique de l&apos;armée</translation>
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
        <source>Draw Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Selected Unit:</source>
        <translation>Unité choisie :</translation>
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
        <source>Standard Tactics</source>
        <translation>Tactiques standard</translation>
    </message>
    <message>
        <source>Final Melee</source>
        <translation>Mêlée finale</translation>
    </message>
    <message>
        <source>Melee Options</source>
        <translation>Options de mêlée</translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation>Retraite</translation>
    </message>
    <message>
        <source>Retreat Options</source>
        <translation>Options de retraite</translation>
    </message>
    <message>
        <source>Custom Tactics</source>
        <translation>Tactiques perso</translation>
    </message>
    <message>
        <source>Tactics Set List</source>
        <translation>Jeux de tactiques</translation>
    </message>
    <message>
        <source>Tactics Set Name</source>
        <translation>Nom du jeu de tactiques</translation>
    </message>
    <message>
        <source>Tactics Set Password</source>
        <translation>Mot de passe du jeu</translation>
    </message>
    <message>
        <source>Save as Custom</source>
        <translation>Enregistrer comme perso</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 soldats</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 chevaliers</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 archers</translation>
    </message>
    <message>
        <source>Custom tactics %1</source>
        <translation>Tactique perso %1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Insert Password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The tactics set could not be saved:
%1</source>
        <translation>Le jeu de tactiques n&apos;a pas pu être enregistré :
%1</translation>
    </message>
    <message>
        <source>Tactics Set %1</source>
        <translation>Tactiques %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsSuggestionWindow</name>
    <message>
        <source>No Final Melee</source>
        <translation>Pas de mêlée finale</translation>
    </message>
    <message>
        <source>Final Melee: Attack Soldiers first</source>
        <translation>Mêlée finale : attaquer d&apos;abord les soldats</translation>
    </message>
    <message>
        <source>Final Melee: Attack Knights first</source>
        <translation>Mêlée finale : attaquer d&apos;abord les chevaliers</translation>
    </message>
    <message>
        <source>Final Melee: Attack Archers first</source>
        <translation>Mêlée finale : attaquer d&apos;abord les archers</translation>
    </message>
    <message>
        <source>Never retreats</source>
        <translation>Ne bat jamais en retraite</translation>
    </message>
    <message>
        <source>Retreat: Always</source>
        <translation>Retraite : toujours</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double forces</source>
        <translation>Retraite : si l&apos;ennemi a au moins le double d&apos;effectifs</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double strenght</source>
        <translation>Retraite : si l&apos;ennemi a au moins le double de puissance</translation>
    </message>
    <message>
        <source>Won %1 of %2 battle; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Victoires : %1 sur %2 bataille ; pertes : %3 des nôtres, %4 des leurs.</translation>
    </message>
    <message>
        <source>Won %1 of %2 battles; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Victoires : %1 sur %2 batailles ; pertes : %3 des nôtres, %4 des leurs.</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Suggérer une tactique</translation>
    </message>
    <message>
        <source>Tactics for the %1. The %2&apos;s tactics are not known: every candidate was played against the standard tactics sets (%3).</source>
        <translation>Tactique pour %1. La tactique adverse (%2) est inconnue : chaque candidate a été jouée contre les tactiques standard (%3).</translation>
    </message>
    <message>
        <source>Tactics for the %1, played against the %2&apos;s tactics as set.</source>
        <translation>Tactique pour %1, jouée contre la tactique réglée de l&apos;adversaire (%2).</translation>
    </message>
    <message>
        <source>%1 No better tactics were found: the suggestion is the current tactics.</source>
        <translation>%1 Aucune meilleure tactique trouvée : la suggestion est la tactique actuelle.</translation>
    </message>
    <message>
        <source>Current Tactics</source>
        <translation>Tactique actuelle</translation>
    </message>
    <message>
        <source>Suggested Tactics</source>
        <translation>Tactique suggérée</translation>
    </message>
    <message>
        <source>Current Tactics picture</source>
        <translation>Image de la tactique actuelle</translation>
    </message>
    <message>
        <source>Suggested Tactics picture</source>
        <translation>Image de la tactique suggérée</translation>
    </message>
    <message>
        <source>Against %1: %2</source>
        <translation>Contre %1 : %2</translation>
    </message>
    <message>
        <source>results of the current tactics</source>
        <translation>résultats de la tactique actuelle</translation>
    </message>
    <message>
        <source>results of the suggested tactics</source>
        <translation>résultats de la tactique suggérée</translation>
    </message>
    <message>
        <source>Take into Tactics Editor</source>
        <translation>Reprendre dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Applies the suggested tactics and opens them in the editor</source>
        <translation>Applique la tactique suggérée et l&apos;ouvre dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Gives the army the suggested tactics</source>
        <translation>Donne à l&apos;armée la tactique suggérée</translation>
    </message>
</context>
</TS>
