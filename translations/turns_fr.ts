<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>RuleText</name>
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
</context>
<context>
    <name>kv::ui::HostingDialog</name>
    <message>
        <source>Game master&apos;s mailbox:</source>
        <translation>Boîte du maître du jeu :</translation>
    </message>
    <message>
        <source>The Maildir folder or mbox file the players&apos; closed turns arrive in</source>
        <translation>Le dossier Maildir ou le fichier mbox où arrivent les tours clos des joueurs</translation>
    </message>
    <message>
        <source>Deadline (hours after a turn):</source>
        <translation>Délai (heures après un tour) :</translation>
    </message>
    <message>
        <source>The next turn is due this many hours after a turn is made; 0: no deadline, the turn waits for every closed turn</source>
        <translation>Le tour suivant est dû autant d&apos;heures après la création d&apos;un tour ; 0 : pas de délai, le tour attend chaque tour clos</translation>
    </message>
    <message>
        <source>Turn as soon as all are in:</source>
        <translation>Tour dès que tous sont là :</translation>
    </message>
    <message>
        <source>yes: make the turn as soon as every human family&apos;s closed turn is in; no: wait for the deadline</source>
        <translation>yes : créer le tour dès que le tour clos de chaque famille humaine est arrivé ; no : attendre le délai</translation>
    </message>
    <message>
        <source>Grace (hours):</source>
        <translation>Grâce (heures) :</translation>
    </message>
    <message>
        <source>Hours after the deadline before the turn is made anyway</source>
        <translation>Heures après le délai avant que le tour soit créé malgré tout</translation>
    </message>
    <message>
        <source>Reminders (hours before):</source>
        <translation>Rappels (heures avant) :</translation>
    </message>
    <message>
        <source>e.g. 24,2: remind the families whose turn is not in that many hours before the deadline</source>
        <translation>p. ex. 24,2 : rappeler aux familles dont le tour manque, autant d&apos;heures avant le délai</translation>
    </message>
    <message>
        <source>Computer stands in after:</source>
        <translation>L&apos;ordinateur remplace après :</translation>
    </message>
    <message>
        <source>After this many missed turns in a row the computer plays the family until its player sends a closed turn again; 0: never</source>
        <translation>Après autant de tours manqués d&apos;affilée, l&apos;ordinateur joue la famille jusqu&apos;à ce que son joueur envoie de nouveau un tour clos ; 0 : jamais</translation>
    </message>
    <message>
        <source>Status pages folder:</source>
        <translation>Dossier des pages d&apos;état :</translation>
    </message>
    <message>
        <source>Where the status pages go; empty: none</source>
        <translation>Où vont les pages d&apos;état ; vide : aucune</translation>
    </message>
    <message>
        <source>Sender address:</source>
        <translation>Adresse d&apos;expéditeur :</translation>
    </message>
    <message>
        <source>The sender of the host&apos;s messages; empty: the mail system&apos;s default</source>
        <translation>L&apos;expéditeur des messages de l&apos;hôte ; vide : celui du système de courrier par défaut</translation>
    </message>
    <message>
        <source>Hosting</source>
        <translation>Hébergement</translation>
    </message>
    <message>
        <source>yes or no</source>
        <translation>yes ou no</translation>
    </message>
    <message>
        <source>e.g. 24,2</source>
        <translation>p. ex. 24,2</translation>
    </message>
    <message>
        <source>korvanth-master host DIR, run every few minutes, collects, makes and mails the turns of a hosted game.</source>
        <translation>korvanth-master host DIR, lancé toutes les quelques minutes, collecte, crée et envoie les tours d&apos;une partie hébergée.</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Arrêter l&apos;hébergement</translation>
    </message>
    <message>
        <source>KVHOST.INI is renamed KVHOST.OFF: the host leaves the game alone</source>
        <translation>KVHOST.INI est renommé KVHOST.OFF : l&apos;hôte laisse la partie tranquille</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Héberger cette partie</translation>
    </message>
    <message>
        <source>Writes these settings to KVHOST.INI</source>
        <translation>Écrit ces réglages dans KVHOST.INI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This game is hosted: korvanth-master host runs it from KVHOST.INI.</source>
        <translation>Cette partie est hébergée : korvanth-master host la mène selon KVHOST.INI.</translation>
    </message>
    <message>
        <source>KVHOST.INI cannot be used: %1
Host this game writes it anew.</source>
        <translation>KVHOST.INI est inutilisable : %1
Héberger cette partie le réécrit.</translation>
    </message>
    <message>
        <source>This game is not hosted: the game master makes every turn.</source>
        <translation>Cette partie n&apos;est pas hébergée : le maître du jeu crée chaque tour.</translation>
    </message>
    <message>
        <source>The game is not hosted: %1.</source>
        <translation>La partie n&apos;est pas hébergée : %1.</translation>
    </message>
    <message>
        <source>KVHOST.INI could not be written:
%1</source>
        <translation>KVHOST.INI n&apos;a pas pu être écrit :
%1</translation>
    </message>
    <message>
        <source>Stop hosting this game? KVHOST.INI is renamed %1: korvanth-master host leaves the game alone, and the game master makes the turns again.</source>
        <translation>Arrêter d&apos;héberger cette partie ? KVHOST.INI est renommé %1 : korvanth-master host laisse la partie tranquille et le maître du jeu crée de nouveau les tours.</translation>
    </message>
    <message>
        <source>The game is still hosted:
%1</source>
        <translation>La partie reste hébergée :
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::LogWindow</name>
    <message>
        <source>KORVANTH    Turn Manager Log Window</source>
        <translation>KORVANTH    Journal de la gestion des tours</translation>
    </message>
    <message>
        <source>Turn Manager log</source>
        <translation>Journal de la gestion des tours</translation>
    </message>
    <message>
        <source>Close LOG Window</source>
        <translation>Fermer le journal</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>ATTENDEZ</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::MessagesScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestion des tours</translation>
    </message>
    <message>
        <source>IN Messages</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>OUT Messages</source>
        <translation>Envoyés</translation>
    </message>
    <message>
        <source>Message #</source>
        <translation>Message n°</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Voir événement</translation>
    </message>
    <message>
        <source>Write New Message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A turn sends at most %1 messages: delete one from the OUT Messages first.</source>
        <translation>Un tour envoie au plus %1 messages : supprimez-en d&apos;abord un parmi les Envoyés.</translation>
    </message>
    <message>
        <source>Message sent: the last of the %1 a turn may send.</source>
        <translation>Message envoyé : le dernier des %1 permis par tour.</translation>
    </message>
    <message>
        <source>Evento associato di tipo %1. Manca il codice</source>
        <translation>Événement associé de type %1. Le code manque</translation>
    </message>
    <message>
        <source>

   NO NEWS THIS TIME</source>
        <translation>

   PAS DE NOUVELLES CETTE FOIS</translation>
    </message>
    <message>
        <source>

  NO OUT MESSAGES TO READ</source>
        <translation>

  AUCUN MESSAGE ENVOYÉ À LIRE</translation>
    </message>
    <message>
        <source>The text You wrote exceed the max lenght of 5000 characters; now it will be reduced</source>
        <translation>Votre texte dépasse la longueur maximale de 5000 caractères ; il va être raccourci</translation>
    </message>
    <message>
        <source>You must select at least an addressee for the out-going message</source>
        <translation>Vous devez choisir au moins un destinataire pour le message sortant</translation>
    </message>
</context>
<context>
    <name>kv::ui::RecipientsScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestion des tours</translation>
    </message>
    <message>
        <source>Game Manager</source>
        <translation>Maître du jeu</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kv::ui::ScoreChart</name>
    <message>
        <source>Score of every family in the turns you keep (from the score tables)</source>
        <translation>Score de chaque famille dans les tours que vous gardez (d&apos;après les tableaux des scores)</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <source>turn %1: %2</source>
        <translation>tour %1 : %2</translation>
    </message>
    <message>
        <source>No score table kept yet</source>
        <translation>Aucun tableau des scores gardé</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnDigestScreen</name>
    <message>
        <source>Since Your Last Turn</source>
        <translation>Depuis votre dernier tour</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2</source>
        <translation>Famille %1 - Tour n° %2</translation>
    </message>
    <message>
        <source>What changed since Turn #%1. Click a line to see it on the Map or read its event; D on the Map shows this again.</source>
        <translation>Ce qui a changé depuis le tour n° %1. Cliquez une ligne pour la voir sur la carte ou lire son événement ; D sur la carte réaffiche ceci.</translation>
    </message>
    <message>
        <source>No earlier turn to compare with.</source>
        <translation>Aucun tour précédent à comparer.</translation>
    </message>
    <message>
        <source>Click to read this message on the Messages screen</source>
        <translation>Cliquez pour lire ce message dans Messages</translation>
    </message>
    <message>
        <source>Click to read this event on the Messages screen</source>
        <translation>Cliquez pour lire cet événement dans Messages</translation>
    </message>
    <message>
        <source>Click to show %1 on the Map</source>
        <translation>Cliquez pour voir %1 sur la carte</translation>
    </message>
    <message>
        <source>Score of the families, turn by turn</source>
        <translation>Score des familles, tour par tour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Put the digest away and play the turn</source>
        <translation>Ranger le résumé et jouer le tour</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept here: this is the position as it stands.</source>
        <translation>Aucun tour précédent de cette famille n&apos;est gardé ici : voici la situation actuelle.</translation>
    </message>
    <message>
        <source>No family is playing.</source>
        <translation>Aucune famille ne joue.</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept in the game directory.</source>
        <translation>Aucun tour précédent de cette famille n&apos;est gardé dans le dossier de partie.</translation>
    </message>
    <message>
        <source>The kept copy of turn %1 cannot be read: %2</source>
        <translation>La copie gardée du tour %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Message from %1: &quot;%2&quot;</source>
        <translation>Message de %1 : « %2 »</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
    <message>
        <source>Enemy next to your %1: %2 in %3</source>
        <translation>Ennemi près de vos terres %1 : %2 en %3</translation>
    </message>
    <message>
        <source>Enemy in your %1: %2</source>
        <translation>Ennemi dans votre territoire %1 : %2</translation>
    </message>
    <message>
        <source>Castle under threat: %1 (%2), %3 of other families in or next to it, %4 on guard</source>
        <translation>Château menacé : %1 (%2), %3 d&apos;autres familles sur place ou à côté, %4 de garde</translation>
    </message>
    <message>
        <source>No tax collected at %1 (0 %): set a tax on Territory Administration to earn gold</source>
        <translation>Aucun impôt perçu à %1 (0 %) : fixez un impôt dans l&apos;Administration pour gagner de l&apos;or</translation>
    </message>
    <message>
        <source>Sea battle won in %1 (Ship #%2 against %3): %4</source>
        <translation>Bataille navale gagnée en %1 (navire n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Sea battle lost in %1 (Ship #%2 against %3): %4</source>
        <translation>Bataille navale perdue en %1 (navire n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Sea battle undecided in %1 (Ship #%2 against %3): %4</source>
        <translation>Bataille navale indécise en %1 (navire n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Battle won at %1 (Army #%2 against %3): %4</source>
        <translation>Bataille gagnée à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Battle lost at %1 (Army #%2 against %3): %4</source>
        <translation>Bataille perdue à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Battle undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Bataille indécise à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Castle assault won at %1 (Army #%2 against %3): %4</source>
        <translation>Assaut gagné à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Castle assault lost at %1 (Army #%2 against %3): %4</source>
        <translation>Assaut perdu à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Assaut indécis à %1 (armée n° %2 contre %3) : %4</translation>
    </message>
    <message>
        <source>Castle held at %1 (against %2): %3</source>
        <translation>Château tenu à %1 (contre %2) : %3</translation>
    </message>
    <message>
        <source>Castle defence lost at %1 (against %2): %3</source>
        <translation>Défense du château perdue à %1 (contre %2) : %3</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (against %2): %3</source>
        <translation>Assaut indécis à %1 (contre %2) : %3</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle was taken</source>
        <translation>il vous reste %1 hommes sur %2, à eux %3 sur %4 ; le château a été pris</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle fell a level</source>
        <translation>il vous reste %1 hommes sur %2, à eux %3 sur %4 ; le château a perdu un niveau</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4</source>
        <translation>il vous reste %1 hommes sur %2, à eux %3 sur %4</translation>
    </message>
    <message>
        <source>yours %1, theirs %2</source>
        <translation>le vôtre %1, le leur %2</translation>
    </message>
    <message>
        <source>damage %1%</source>
        <translation>dégâts %1%</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2) from %3</source>
        <translation>Château gagné : %1 (%2) sur %3</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2)</source>
        <translation>Château gagné : %1 (%2)</translation>
    </message>
    <message>
        <source>Territory gained: %1 from %2</source>
        <translation>Territoire gagné : %1 sur %2</translation>
    </message>
    <message>
        <source>Territory gained: %1</source>
        <translation>Territoire gagné : %1</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2) to %3</source>
        <translation>Château perdu : %1 (%2) au profit de %3</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2)</source>
        <translation>Château perdu : %1 (%2)</translation>
    </message>
    <message>
        <source>Territory lost: %1 to %2</source>
        <translation>Territoire perdu : %1 au profit de %2</translation>
    </message>
    <message>
        <source>Territory lost: %1</source>
        <translation>Territoire perdu : %1</translation>
    </message>
    <message>
        <source>Castle built at %1: %2</source>
        <translation>Château bâti à %1 : %2</translation>
    </message>
    <message>
        <source>Castle raised at %1: %2 (was %3)</source>
        <translation>Château agrandi à %1 : %2 (était %3)</translation>
    </message>
    <message>
        <source>Castle knocked down at %1: %2 (was %3)</source>
        <translation>Château abaissé à %1 : %2 (était %3)</translation>
    </message>
    <message>
        <source>Army #%1 lost (last in %2)</source>
        <translation>Armée n° %1 perdue (vue en dernier à %2)</translation>
    </message>
    <message>
        <source>Ship #%1 lost (last in %2)</source>
        <translation>Navire n° %1 perdu (vu en dernier en %2)</translation>
    </message>
    <message>
        <source>Ship #%1 launched in %2</source>
        <translation>Navire n° %1 lancé en %2</translation>
    </message>
    <message>
        <source>Spy #%1 lost (last in %2)</source>
        <translation>Espion n° %1 perdu (vu en dernier à %2)</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territory</source>
        <translation>Trésor : %1 or, population %2 sur %3 territoire</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territories</source>
        <translation>Trésor : %1 or, population %2 sur %3 territoires</translation>
    </message>
    <message>
        <source>Forces: %1 (%2), %3, %4</source>
        <translation>Forces : %1 (%2), %3, %4</translation>
    </message>
    <message>
        <source>%1 army</source>
        <translation>%1 armée</translation>
    </message>
    <message>
        <source>%1 armies</source>
        <translation>%1 armées</translation>
    </message>
    <message>
        <source>%1 man</source>
        <translation>%1 homme</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 hommes</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 navire</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 navires</translation>
    </message>
    <message>
        <source>%1 spy</source>
        <translation>%1 espion</translation>
    </message>
    <message>
        <source>%1 spies</source>
        <translation>%1 espions</translation>
    </message>
    <message>
        <source>%1: gold %2, population %3%4</source>
        <translation>%1 : or %2, population %3%4</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>coulé</translation>
    </message>
    <message>
        <source>no castle</source>
        <translation>sans château</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>an unknown place</source>
        <translation>un lieu inconnu</translation>
    </message>
    <message>
        <source> Army #%1 (%2)</source>
        <translation> armée n° %1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerMail</name>
    <message>
        <source>Collect Closed Turns</source>
        <translation>Collecter les tours clos</translation>
    </message>
    <message>
        <source>Saved messages and closed turns (*.eml KVCLS*.DAT);;All files (*)</source>
        <translation>Messages enregistrés et tours clos (*.eml KVCLS*.DAT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Collect Closed Turns from a Maildir</source>
        <translation>Collecter les tours clos d&apos;un Maildir</translation>
    </message>
    <message>
        <source>Send Turn Files</source>
        <translation>Envoyer les fichiers de tour</translation>
    </message>
    <message>
        <source>Mail each human family its new turn file</source>
        <translation>Envoyer à chaque famille humaine son nouveau fichier de tour</translation>
    </message>
    <message>
        <source>Collect Closed Turns...</source>
        <translation>Collecter les tours clos...</translation>
    </message>
    <message>
        <source>Take the closed turns out of saved messages, files or a Maildir folder</source>
        <translation>Extraire les tours clos de messages enregistrés, de fichiers ou d&apos;un dossier Maildir</translation>
    </message>
    <message>
        <source>Saved Messages or Turn Files...</source>
        <translation>Messages enregistrés ou fichiers de tour...</translation>
    </message>
    <message>
        <source>Maildir Folder...</source>
        <translation>Dossier Maildir...</translation>
    </message>
    <message>
        <source>
%1 to %2</source>
        <translation>
%1 à %2</translation>
    </message>
    <message>
        <source>No turn file to send.</source>
        <translation>Aucun fichier de tour à envoyer.</translation>
    </message>
    <message>
        <source>Send these turn files by e-mail?</source>
        <translation>Envoyer ces fichiers de tour par courriel ?</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

Non envoyés :</translation>
    </message>
    <message>
        <source>
%1 sent to %2</source>
        <translation>
%1 envoyé à %2</translation>
    </message>
    <message>
        <source>
%1 not sent: %2</source>
        <translation>
%1 non envoyé : %2</translation>
    </message>
    <message>
        <source>Some turn files were not sent:</source>
        <translation>Certains fichiers de tour n&apos;ont pas été envoyés :</translation>
    </message>
    <message>
        <source>

The system&apos;s mail interface (%1) must be set up to send mail; or save the messages with &apos;korvanth-master mail --dry-run&apos; and send them yourself.</source>
        <translation>

L&apos;interface de courrier du système (%1) doit être configurée pour envoyer ; ou enregistrez les messages avec &apos;korvanth-master mail --dry-run&apos; et envoyez-les vous-même.</translation>
    </message>
    <message>
        <source>Turn files sent:</source>
        <translation>Fichiers de tour envoyés :</translation>
    </message>
    <message>
        <source>
  from %1</source>
        <translation>
  de %1</translation>
    </message>
    <message>
        <source>
  WARNING: %1</source>
        <translation>
  ATTENTION : %1</translation>
    </message>
    <message>
        <source>%1 closed turn(s) placed.</source>
        <translation>%1 tour(s) clos déposé(s).</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestion des tours</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>Hébergement...</translation>
    </message>
    <message>
        <source>Let korvanth-master host run this game: deadline, reminders, stand-ins</source>
        <translation>Confier cette partie à korvanth-master host : délai, rappels, remplaçants</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Nom de partie :</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <source>Last Turn Number:</source>
        <translation>N° du dernier tour :</translation>
    </message>
    <message>
        <source>Last Turn Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Last Turn Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>clos</translation>
    </message>
    <message>
        <source>other turn</source>
        <translation>autre tour</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>abîmé</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>non clos</translation>
    </message>
    <message>
        <source>The square beside each family tells about its closed turn KVCLSn.DAT:
green: closed for this turn, it will be used by Make New Turn;
yellow: closed, but for another turn of the game (it will not be used);
red: the file is damaged (it will not be used);
grey: the player has not closed the turn yet;
black: no turn has been made yet, so there is nothing to close.
A family played by the computer shows &quot;Computer Player&quot; instead.</source>
        <translation>Le carré à côté de chaque famille renseigne sur son tour clos KVCLSn.DAT :
vert : clos pour ce tour, Créer le tour l&apos;utilisera ;
jaune : clos, mais pour un autre tour de la partie (il ne sera pas utilisé) ;
rouge : le fichier est abîmé (il ne sera pas utilisé) ;
gris : le joueur n&apos;a pas encore clos le tour ;
noir : aucun tour n&apos;a encore été créé, il n&apos;y a donc rien à clore.
Une famille jouée par l&apos;ordinateur affiche « Joueur ordinateur » à la place.</translation>
    </message>
    <message>
        <source>Player Name / e-mail</source>
        <translation>Nom du joueur / courriel</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries de %1</translation>
    </message>
    <message>
        <source>Computer Player: %1</source>
        <translation>Joueur ordinateur : %1</translation>
    </message>
    <message>
        <source>Player Name / e-mail: %1</source>
        <translation>Nom du joueur / courriel : %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Niveau de l&apos;ordinateur : %1</translation>
    </message>
    <message>
        <source>Opens the folder of closed turns that were not used, each kept with its reason</source>
        <translation>Ouvre le dossier des tours clos non utilisés, chacun gardé avec sa raison</translation>
    </message>
    <message>
        <source>Make New Turn</source>
        <translation>Créer le tour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit Turn Manager</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1

Check the Computer Player boxes and the names before making the turn: they are shown as far as they could be read, and Exit Turn Manager or Make New Turn writes them back whole.</source>
        <translation>%1

Vérifiez les cases Joueur ordinateur et les noms avant de créer le tour : ils sont affichés autant qu&apos;ils ont pu être lus, et Quitter ou Créer le tour les réécrit en entier.</translation>
    </message>
    <message>
        <source>%1 kept aside</source>
        <translation>%1 écarté(s)</translation>
    </message>
    <message>
        <source>Closed turns that were not used are kept, never deleted, in the folder
%1
(each with a text file that says why). Click to open it.
</source>
        <translation>Les tours clos non utilisés sont gardés, jamais effacés, dans le dossier
%1
(chacun avec un fichier texte qui dit pourquoi). Cliquez pour l&apos;ouvrir.
</translation>
    </message>
    <message>
        <source>
turn %1: %2 - %3</source>
        <translation>
tour %1 : %2 - %3</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>not hosted</source>
        <translation>non hébergée</translation>
    </message>
    <message>
        <source>korvanth-master host does not run this game: the game master makes every turn.</source>
        <translation>korvanth-master host ne mène pas cette partie : le maître du jeu crée chaque tour.</translation>
    </message>
    <message>
        <source>hosted, but KVHOST.INI is damaged</source>
        <translation>hébergée, mais KVHOST.INI est abîmé</translation>
    </message>
    <message>
        <source>hosted: no deadline</source>
        <translation>hébergée : pas de délai</translation>
    </message>
    <message>
        <source>The turn is made once every human family&apos;s closed turn is in.</source>
        <translation>Le tour est créé dès que le tour clos de chaque famille humaine est arrivé.</translation>
    </message>
    <message>
        <source>hosted, but its record KVHOST.STA is damaged</source>
        <translation>hébergée, mais son registre KVHOST.STA est abîmé</translation>
    </message>
    <message>
        <source>hosted: deadline %1 h after the host&apos;s next run</source>
        <translation>hébergée : délai %1 h après le prochain passage de l&apos;hôte</translation>
    </message>
    <message>
        <source>hosted: deadline %1 UTC, %2</source>
        <translation>hébergée : délai %1 UTC, %2</translation>
    </message>
    <message>
        <source>computer player</source>
        <translation>joueur ordinateur</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>refusé : tour clos du tour %1 d&apos;une autre partie, la partie en est au tour %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>refusé : tour clos du tour %1, la partie en est au tour %2</translation>
    </message>
    <message>
        <source>refused: %1 is damaged</source>
        <translation>refusé : %1 est abîmé</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé : %1</translation>
    </message>
    <message>
        <source>closed turn of turn %1 ready</source>
        <translation>tour clos du tour %1 prêt</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>pas de tour clos</translation>
    </message>
    <message>
        <source>orders of turn %1 used</source>
        <translation>ordres du tour %1 utilisés</translation>
    </message>
    <message>
        <source>turn %1 closed</source>
        <translation>tour %1 clos</translation>
    </message>
    <message>
        <source>turn %1 still open (stale)</source>
        <translation>tour %1 encore ouvert (périmé)</translation>
    </message>
    <message>
        <source>turn %1 open, not closed yet</source>
        <translation>tour %1 ouvert, pas encore clos</translation>
    </message>
    <message>
        <source>turn %1 played on after closing: close it again</source>
        <translation>tour %1 joué après sa clôture : clore de nouveau</translation>
    </message>
    <message>
        <source>opened turn damaged</source>
        <translation>tour ouvert abîmé</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>nouveau tour %1 à ouvrir</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>hors jeu : ni territoire, ni armée, ni navire</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>il y a %1</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 j %2 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
</TS>
