<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>RuleText</name>
    <message>
        <source>computer player</source>
        <translation>joueur ordinateur</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>aucun tour clos</translation>
    </message>
    <message>
        <source>opened turn damaged</source>
        <translation>tour ouvert endommagé</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>hors jeu&#xa0;: ni territoire, ni armée, ni navire</translation>
    </message>
</context>
<context>
    <name>kv::ui::AttachByHandWindow</name>
    <message>
        <source>attach %1 to a message to %2</source>
        <translation>joindre %1 à un message pour %2</translation>
    </message>
    <message>
        <source>No file manager could be asked to open the folder.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu ouvrir le dossier.</translation>
    </message>
    <message>
        <source>Send Closed Turn</source>
        <translation>Envoyer le tour clos</translation>
    </message>
    <message>
        <source>In webmail or any mail program: write a new message to the game master, press its attach button (often a paper clip) and choose the file below, or drag the file from its folder onto the message. Then send it.</source>
        <translation>Dans un webmail ou un logiciel de courrier&#xa0;: écrivez un nouveau message au maître du jeu, cliquez sur son bouton de pièce jointe (souvent un trombone) et choisissez le fichier ci-dessous, ou glissez le fichier de son dossier sur le message. Puis envoyez-le.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>The folder is opening; %1 is the file to attach.</source>
        <translation>Le dossier s&apos;ouvre&#xa0;; %1 est le fichier à joindre.</translation>
    </message>
    <message>
        <source>%1 The file&apos;s path is above.</source>
        <translation>%1 Le chemin du fichier est indiqué ci-dessus.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>The path is on the clipboard: paste it into the file chooser of your mail&apos;s attach button.</source>
        <translation>Le chemin est dans le presse-papiers&#xa0;: collez-le dans le sélecteur de fichiers du bouton de pièce jointe de votre courrier.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>The game master&apos;s address is on the clipboard.</source>
        <translation>L&apos;adresse du maître du jeu est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>I Have Sent It</source>
        <translation>Je l&apos;ai envoyé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kv::ui::ClosedTurnSender</name>
    <message>
        <source>

%1 was NOT sent.</source>
        <translation>

%1 n&apos;a PAS été envoyé.</translation>
    </message>
    <message>
        <source>Mail Password</source>
        <translation>Mot de passe du courrier</translation>
    </message>
    <message>
        <source>The game master&apos;s e-mail address:</source>
        <translation>Adresse e-mail du maître du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>The address could not be kept:
%1</source>
        <translation>L&apos;adresse n&apos;a pas pu être conservée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address (name@example.org).

The game master&apos;s e-mail address:</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse e-mail (nom@example.org).

Adresse e-mail du maître du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>The chosen mail program</source>
        <translation>Le logiciel de courrier choisi</translation>
    </message>
    <message>
        <source>%1 cannot be found on this computer (or no terminal to run it in).</source>
        <translation>%1 est introuvable sur cet ordinateur (ou aucun terminal pour l&apos;exécuter).</translation>
    </message>
    <message>
        <source>

Choose another way in Options, Mail Settings. Now the file is shown for you to attach yourself.</source>
        <translation>

Choisissez un autre moyen dans Options, Réglages du courrier. Le fichier vous est maintenant montré pour que vous le joigniez vous-même.</translation>
    </message>
    <message>
        <source>%1 could not be started:
%2</source>
        <translation>%1 n&apos;a pas pu être lancé&#xa0;:
%2</translation>
    </message>
    <message>
        <source> The file is shown for you to attach yourself.</source>
        <translation> Le fichier vous est montré pour que vous le joigniez vous-même.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 s&apos;est terminé avec le code de sortie %2.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached.

Press Send there.</source>
        <translation>%1 a un nouveau message pour %2 avec %3 en pièce jointe.

Cliquez sur Envoyer là-bas.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached. (in a terminal window)

Press Send there.</source>
        <translation>%1 a un nouveau message pour %2 avec %3 en pièce jointe. (dans une fenêtre de terminal)

Cliquez sur Envoyer là-bas.</translation>
    </message>
    <message>
        <source> unless you sent the message before it ended.</source>
        <translation> sauf si vous avez envoyé le message avant sa fin.</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system did not take the message:
%1</source>
        <translation>Le système de courrier de cet ordinateur n&apos;a pas accepté le message&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1 was given to this computer&apos;s mail system for %2.</source>
        <translation>%1 a été remis au système de courrier de cet ordinateur pour %2.</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>Réglages du courrier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No password store is running on this desktop, so the password is asked for each time and kept nowhere.

Password for %1 at %2:</source>
        <translation>Aucun trousseau de mots de passe ne fonctionne sur ce bureau&#xa0;: le mot de passe est demandé à chaque fois et conservé nulle part.

Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <translation>Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe (%1).</translation>
    </message>
    <message>
        <source>The server refused the message: %1</source>
        <translation>Le serveur a refusé le message&#xa0;: %1</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <translation>Aucune connexion à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store (%1); it will be asked for next time.</source>
        <translation>Le mot de passe n&apos;a pas pu être rangé dans le trousseau du bureau (%1)&#xa0;; il sera redemandé la prochaine fois.</translation>
    </message>
    <message>
        <source>%1 was sent to %2 through %3.</source>
        <translation>%1 a été envoyé à %2 via %3.</translation>
    </message>
    <message>
        <source>What was sent could not be noted in %1:
%2</source>
        <translation>L&apos;envoi n&apos;a pas pu être noté dans %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ConverterScreen</name>
    <message>
        <source>KORVANTH Converter</source>
        <translation>Convertisseur KORVANTH</translation>
    </message>
    <message>
        <source>About the converter</source>
        <translation>À propos du convertisseur</translation>
    </message>
    <message>
        <source>KORVANTH &quot;CONVERTER&quot; UTILITY

This utility converts KVGAME.DAT and KVCLSn.DAT
from the old 0.10 beta format to the new, incompatible, 0.11 beta format
Old files will be renamed as KVxxx.KVC

- PLEASE USE CAREFUL -</source>
        <translation>UTILITAIRE «&#xa0;CONVERTISSEUR&#xa0;» DE KORVANTH

Cet utilitaire convertit KVGAME.DAT et KVCLSn.DAT
du vieux format 0.10 bêta au nouveau format 0.11 bêta, incompatible
Les anciens fichiers seront renommés KVxxx.KVC

- À UTILISER AVEC PRUDENCE -</translation>
    </message>
    <message>
        <source>Select the directory where the game files to convert can be found</source>
        <translation>Choisissez le dossier où se trouvent les fichiers de partie à convertir</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTIR</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End of Conversion</source>
        <translation>Fin de la conversion</translation>
    </message>
</context>
<context>
    <name>kv::ui::DirectoryPicker</name>
    <message>
        <source>Select the directory where the Game files are stored</source>
        <translation>Choisissez le dossier où sont rangés les fichiers de la partie</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The selected directory is:</source>
        <translation>Le dossier choisi est&#xa0;:</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File name was invalid. Try again.</source>
        <translation>Nom de fichier non valide. Réessayez.</translation>
    </message>
    <message>
        <source>File was not found. Try again.</source>
        <translation>Fichier introuvable. Réessayez.</translation>
    </message>
    <message>
        <source>Device is not available. Try again.</source>
        <translation>Le périphérique n&apos;est pas disponible. Réessayez.</translation>
    </message>
    <message>
        <source>Close the drive door.</source>
        <translation>Fermez la porte du lecteur.</translation>
    </message>
    <message>
        <source>DISK ERROR: %1</source>
        <translation>ERREUR DE DISQUE&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter directory name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::GameSlotsMail</name>
    <message>
        <source>Import Turn File</source>
        <translation>Importer un fichier de tour</translation>
    </message>
    <message>
        <source>Turn files and saved messages (KVPLA*.DAT *.eml);;All files (*)</source>
        <translation>Fichiers de tour et messages enregistrés (KVPLA*.DAT *.eml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Send Closed Turn...</source>
        <translation>Envoyer le tour...</translation>
    </message>
    <message>
        <source>Mail the chosen family&apos;s closed turn to the game master</source>
        <translation>Envoyer par courrier le tour clos de la famille choisie au maître du jeu</translation>
    </message>
    <message>
        <source>Import Turn File...</source>
        <translation>Importer le tour...</translation>
    </message>
    <message>
        <source>Put a received new turn (KVPLAn.DAT, or the mail message carrying it) into this game</source>
        <translation>Placer un nouveau tour reçu (KVPLAn.DAT, ou le message qui le contient) dans cette partie</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Rien à importer.</translation>
    </message>
    <message>
        <source>closed turn of turn %1 ready</source>
        <translation>tour clos %1 prêt</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>refusé&#xa0;: tour clos %1 d&apos;une autre partie, la partie en est au tour %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>refusé&#xa0;: tour clos %1, la partie en est au tour %2</translation>
    </message>
    <message>
        <source>refused: %1 is damaged</source>
        <translation>refusé&#xa0;: %1 est endommagé</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>orders of turn %1 used</source>
        <translation>ordres du tour %1 pris en compte</translation>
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
        <translation>tour %1 joué après sa clôture&#xa0;: clore à nouveau</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>nouveau tour %1 à ouvrir</translation>
    </message>
    <message>
        <source>turn %1 NOT sent</source>
        <translation>tour %1 NON envoyé</translation>
    </message>
    <message>
        <source>turn %1 sent %2</source>
        <translation>tour %1 envoyé %2</translation>
    </message>
    <message>
        <source>turn %1 handed %2</source>
        <translation>tour %1 remis %2</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent by hand on %2 to %3</source>
        <translation>tour clos %1 envoyé à la main le %2 à %3</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent on %2 to %3 by %4</source>
        <translation>tour clos %1 envoyé le %2 à %3 par %4</translation>
    </message>
    <message>
        <source>closed turn of turn %1 handed to %2 on %3 for %4 (sent once you pressed Send there)</source>
        <translation>tour clos %1 remis à %2 le %3 pour %4 (envoyé dès que vous y avez cliqué sur Envoyer)</translation>
    </message>
    <message>
        <source>closed turn of turn %1 NOT sent: %2 ended with an error on %3</source>
        <translation>tour clos %1 NON envoyé&#xa0;: %2 a échoué le %3</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>kv::ui::GameSlotsScreen</name>
    <message>
        <source>New turn</source>
        <translation>Nouveau tour</translation>
    </message>
    <message>
        <source>Opened turn</source>
        <translation>Tour ouvert</translation>
    </message>
    <message>
        <source>Closed turn</source>
        <translation>Tour clos</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Clos</translation>
    </message>
    <message>
        <source>Write here the Game Name</source>
        <translation>Écrivez ici le nom de la partie</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
semble endommagé

Ouverture du fichier de partie annulée</translation>
    </message>
    <message>
        <source>Game Slots</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Game slots scroll</source>
        <translation>Défilement des emplacements</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Select Game Directory</source>
        <translation>Choisir le dossier de partie</translation>
    </message>
    <message>
        <source>Select the Disk-Directory for your Game</source>
        <translation>Choisir le dossier sur le disque pour votre partie</translation>
    </message>
    <message>
        <source>Erase Slot</source>
        <translation>Effacer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Erase the Slot Data (not the Game Directory)</source>
        <translation>Effacer les données de l&apos;emplacement (pas le dossier de partie)</translation>
    </message>
    <message>
        <source>Create New Game</source>
        <translation>Créer la partie</translation>
    </message>
    <message>
        <source>Start a New Exciting KORVANTH Game</source>
        <translation>Commencer une nouvelle et passionnante partie de KORVANTH</translation>
    </message>
    <message>
        <source>Quit Korvanth</source>
        <translation>Quitter Korvanth</translation>
    </message>
    <message>
        <source>Stop Playing this Wonderful Game</source>
        <translation>Arrêter de jouer à ce jeu merveilleux</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familles</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hot-seat password of the %1 family: asked before its turn is opened here</source>
        <translation>Mot de passe à tour de rôle de la famille %1&#xa0;: demandé avant d&apos;ouvrir son tour ici</translation>
    </message>
    <message>
        <source>Password of %1</source>
        <translation>Mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Turn</source>
        <translation>Ouvrir le tour</translation>
    </message>
    <message>
        <source>Open a New Game Turn</source>
        <translation>Ouvrir un nouveau tour de jeu</translation>
    </message>
    <message>
        <source>Play Turn</source>
        <translation>Jouer le tour</translation>
    </message>
    <message>
        <source>Resume Playing an Opened Game Turn</source>
        <translation>Reprendre un tour de jeu ouvert</translation>
    </message>
    <message>
        <source>Suspend Playing Turn</source>
        <translation>Suspendre le tour</translation>
    </message>
    <message>
        <source>Suspend Playing an Opened Game Turn</source>
        <translation>Suspendre la partie d&apos;un tour ouvert</translation>
    </message>
    <message>
        <source>Close All Turns</source>
        <translation>Clore tous les tours</translation>
    </message>
    <message>
        <source>Close All Opened Game Turns</source>
        <translation>Clore tous les tours de jeu ouverts</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Voir les anciens tours</translation>
    </message>
    <message>
        <source>View Old Game Turns</source>
        <translation>Voir les anciens tours de jeu</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Gestion des tours</translation>
    </message>
    <message>
        <source>Check incoming Turns and Create a New Game Turn</source>
        <translation>Vérifier les tours reçus et créer un nouveau tour de jeu</translation>
    </message>
    <message>
        <source>Game slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Game Directory Not Valid
Please Select New Directory</source>
        <translation>Dossier de partie non valide
Veuillez choisir un nouveau dossier</translation>
    </message>
    <message>
        <source>A new turn of this game is being made right now:
%1</source>
        <translation>Un nouveau tour de cette partie est en cours de création&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The last turn of this game was interrupted and cannot be completed now:
%1</source>
        <translation>Le dernier tour de cette partie a été interrompu et ne peut pas être achevé maintenant&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The last Make New Turn of this game was interrupted after the new turn was saved; %1.</source>
        <translation>Le dernier «&#xa0;Créer le nouveau tour&#xa0;» de cette partie a été interrompu après l&apos;enregistrement du nouveau tour&#xa0;; %1.</translation>
    </message>
    <message>
        <source>New game: click an empty slot, type a name for it, then Select Game Directory.</source>
        <translation>Nouvelle partie&#xa0;: cliquez un emplacement vide, nommez-le, puis Choisir le dossier.</translation>
    </message>
    <message>
        <source>Next: Select Game Directory, and choose or create a folder for this game.</source>
        <translation>Ensuite&#xa0;: Choisir le dossier de partie, et choisissez ou créez un dossier.</translation>
    </message>
    <message>
        <source>Next: Create New Game, then Turn Manager makes turn 1 (F1 tells more).</source>
        <translation>Ensuite&#xa0;: Créer la partie, puis la Gestion des tours crée le tour 1 (F1 en dit plus).</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Famille %1 - Tour n° %2 - %3 - %4</translation>
    </message>
    <message>
        <source>ERASE SLOT
Are You Sure?</source>
        <translation>EFFACER L&apos;EMPLACEMENT
Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>A turn is in play.
Suspend it and quit KORVANTH?</source>
        <translation>Un tour est en cours.
Le suspendre et quitter KORVANTH&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kv::ui::HandOverScreen</name>
    <message>
        <source>The hot-seat passwords of this game cannot be read (%1): turns open without them until they are set again.</source>
        <translation>Les mots de passe à tour de rôle de cette partie sont illisibles (%1)&#xa0;: les tours s&apos;ouvrent sans eux jusqu&apos;à ce qu&apos;ils soient redéfinis.</translation>
    </message>
    <message>
        <source>Password of the %1 family:</source>
        <translation>Mot de passe de la famille %1&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong password. Password of the %1 family:</source>
        <translation>Mot de passe erroné. Mot de passe de la famille %1&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong password: the %1 turn stays closed.</source>
        <translation>Mot de passe erroné&#xa0;: le tour de la famille %1 reste fermé.</translation>
    </message>
    <message>
        <source>The %1 family is played by the computer.

If you open its turn and play it, the Turn Manager will refuse the closed turn you send and play the family itself; the family will show a refused turn.

Open it anyway?</source>
        <translation>La famille %1 est jouée par l&apos;ordinateur.

Si vous ouvrez son tour et le jouez, la Gestion des tours refusera le tour clos que vous enverrez et jouera la famille elle-même&#xa0;; la famille affichera un tour refusé.

L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Present password of the %1 family:</source>
        <translation>Mot de passe actuel de la famille %1&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong password: nothing was changed.</source>
        <translation>Mot de passe erroné&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>New hot-seat password of the %1 family (leave empty for none):</source>
        <translation>Nouveau mot de passe à tour de rôle de la famille %1 (vide pour aucun)&#xa0;:</translation>
    </message>
    <message>
        <source>Type the new password again:</source>
        <translation>Retapez le nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>The two passwords differ: nothing was changed.</source>
        <translation>Les deux mots de passe diffèrent&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The password could not be made safe: nothing was changed.</source>
        <translation>Le mot de passe n&apos;a pas pu être sécurisé&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns open without a password.</source>
        <translation>Les tours de la famille %1 s&apos;ouvrent sans mot de passe.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns now ask for this password.</source>
        <translation>Les tours de la famille %1 demandent désormais ce mot de passe.</translation>
    </message>
    <message>
        <source>The last turn is put away. When the %1 player sits down, press Ready: Game Slots then has that family chosen.</source>
        <translation>Le dernier tour est rangé. Quand le joueur de %1 est assis, cliquez sur Prêt&#xa0;: les Emplacements auront alors cette famille choisie.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>The %1 player is here</source>
        <translation>Le joueur de %1 est là</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Back to Game Slots without choosing a family</source>
        <translation>Retour aux Emplacements sans choisir de famille</translation>
    </message>
    <message>
        <source>Pass the computer to %1</source>
        <translation>Passez l&apos;ordinateur à %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::MailSettingsDialog</name>
    <message>
        <source>Mail Settings</source>
        <translation>Réglages du courrier</translation>
    </message>
    <message>
        <source>How do your closed turns go to the game master?</source>
        <translation>Comment vos tours clos parviennent-ils au maître du jeu&#xa0;?</translation>
    </message>
    <message>
        <source>I attach the file myself (webmail, or any mail program)</source>
        <translation>Je joins le fichier moi-même (webmail ou logiciel de courrier)</translation>
    </message>
    <message>
        <source>My mail program opens a new message with the file attached:</source>
        <translation>Mon logiciel de courrier ouvre un nouveau message avec le fichier joint&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (in a terminal)</source>
        <translation>%1 (dans un terminal)</translation>
    </message>
    <message>
        <source>none found: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</source>
        <translation>aucun trouvé&#xa0;: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system sends it (sendmail)</source>
        <translation>Le système de courrier de cet ordinateur les envoie (sendmail)</translation>
    </message>
    <message>
        <source>My mail provider&apos;s server sends it (SMTP, as a mail program does):</source>
        <translation>Le serveur de mon fournisseur de courrier les envoie (SMTP, comme un logiciel de courrier)&#xa0;:</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>vous@example.org</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Votre adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Outgoing mail server:</source>
        <translation>Serveur d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <source>None (a server on this computer only)</source>
        <translation>Aucun (seulement pour un serveur sur cet ordinateur)</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>often your e-mail address</source>
        <translation>souvent votre adresse e-mail</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>asked for when sending if left empty</source>
        <translation>demandé à l&apos;envoi s&apos;il est laissé vide</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the password in the desktop&apos;s password store</source>
        <translation>Garder le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>Réglages du courrier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse e-mail.</translation>
    </message>
    <message>
        <source>The mail settings could not be kept:
%1</source>
        <translation>Les réglages du courrier n&apos;ont pas pu être conservés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No password store is running on this desktop (%1). The password is kept nowhere: KORVANTH asks for it each time it sends.</source>
        <translation>Aucun trousseau de mots de passe ne fonctionne sur ce bureau (%1). Le mot de passe n&apos;est conservé nulle part&#xa0;: KORVANTH le demande à chaque envoi.</translation>
    </message>
</context>
<context>
    <name>kv::ui::NewGameScreen</name>
    <message>
        <source>New Game Creation</source>
        <translation>Création de la partie</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Niveau ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>The computer level of the family when the Turn Manager marks it a Computer Player</source>
        <translation>Le niveau de la famille quand la Gestion des tours en fait un Joueur ordinateur</translation>
    </message>
    <message>
        <source>Starting Gold</source>
        <translation>Or de départ</translation>
    </message>
    <message>
        <source>Starting average Population</source>
        <translation>Population moyenne de départ</translation>
    </message>
    <message>
        <source>Starting Territories</source>
        <translation>Territoires de départ</translation>
    </message>
    <message>
        <source>Starting territories map</source>
        <translation>Carte des territoires de départ</translation>
    </message>
    <message>
        <source>Map scroll</source>
        <translation>Défilement de la carte</translation>
    </message>
    <message>
        <source>Map side scroll</source>
        <translation>Défilement latéral de la carte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>You Pick</source>
        <translation>Choisir</translation>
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
        <source>Create New Game</source>
        <translation>Créer la partie</translation>
    </message>
    <message>
        <source>Abort Creation</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Select territory for: %1</source>
        <translation>Choisir le territoire de&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is yet a game in this directory, overwrite?</source>
        <translation>Ce dossier contient déjà une partie. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The configuration file of the New Game has been succesfully saved</source>
        <translation>Le fichier de configuration de la nouvelle partie a bien été enregistré</translation>
    </message>
</context>
<context>
    <name>kv::ui::OldTurnsScreen</name>
    <message>
        <source>Game Name</source>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <source>Select one of the available old turns</source>
        <translation>Choisissez l&apos;un des anciens tours disponibles</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>PATIENCE</translation>
    </message>
    <message>
        <source>Back to Game Slots</source>
        <translation>Retour aux Emplacements</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Armoiries&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
semble endommagé

Ouverture du fichier de partie annulée</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Famille %1 - Tour n° %2 - %3 - %4</translation>
    </message>
</context>
<context>
    <name>kv::ui::TitleScreen</name>
    <message>
        <source>KORVANTH ver 0.25  -  war and fortune in the Middle Ages</source>
        <translation>KORVANTH ver 0.25  -  guerre et fortune au Moyen Âge</translation>
    </message>
    <message>
        <source>Rules, pictures and music by the KORVANTH team</source>
        <translation>Règles, images et musique par l&apos;équipe KORVANTH</translation>
    </message>
    <message>
        <source>Press Enter to go on to the Game Slots</source>
        <translation>Appuyez sur Entrée pour passer aux Emplacements</translation>
    </message>
</context>
</TS>
