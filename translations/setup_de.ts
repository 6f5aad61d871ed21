<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RuleText</name>
    <message>
        <source>computer player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>kein abgeschlossener Zug</translation>
    </message>
    <message>
        <source>opened turn damaged</source>
        <translation>geöffneter Zug beschädigt</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>ausgeschieden: kein Gebiet, keine Armee, kein Schiff</translation>
    </message>
</context>
<context>
    <name>kv::ui::AttachByHandWindow</name>
    <message>
        <source>attach %1 to a message to %2</source>
        <translation>%1 an eine Nachricht an %2 anhängen</translation>
    </message>
    <message>
        <source>No file manager could be asked to open the folder.</source>
        <translation>Kein Dateimanager konnte den Ordner öffnen.</translation>
    </message>
    <message>
        <source>Send Closed Turn</source>
        <translation>Abgeschlossenen Zug senden</translation>
    </message>
    <message>
        <source>In webmail or any mail program: write a new message to the game master, press its attach button (often a paper clip) and choose the file below, or drag the file from its folder onto the message. Then send it.</source>
        <translation>Im Webmail oder einem Mailprogramm: eine neue Nachricht an den Spielleiter schreiben, die Anhängen-Taste (oft eine Büroklammer) drücken und die Datei unten wählen, oder die Datei aus ihrem Ordner auf die Nachricht ziehen. Dann senden.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>The folder is opening; %1 is the file to attach.</source>
        <translation>Der Ordner öffnet sich; %1 ist die anzuhängende Datei.</translation>
    </message>
    <message>
        <source>%1 The file&apos;s path is above.</source>
        <translation>%1 Der Pfad der Datei steht oben.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>The path is on the clipboard: paste it into the file chooser of your mail&apos;s attach button.</source>
        <translation>Der Pfad ist in der Zwischenablage: in die Dateiauswahl der Anhängen-Taste Ihres Mailprogramms einfügen.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>The game master&apos;s address is on the clipboard.</source>
        <translation>Die Adresse des Spielleiters ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>I Have Sent It</source>
        <translation>Ich habe ihn gesendet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kv::ui::ClosedTurnSender</name>
    <message>
        <source>

%1 was NOT sent.</source>
        <translation>

%1 wurde NICHT gesendet.</translation>
    </message>
    <message>
        <source>Mail Password</source>
        <translation>Mail-Passwort</translation>
    </message>
    <message>
        <source>The game master&apos;s e-mail address:</source>
        <translation>E-Mail-Adresse des Spielleiters:</translation>
    </message>
    <message>
        <source>The address could not be kept:
%1</source>
        <translation>Die Adresse konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address (name@example.org).

The game master&apos;s e-mail address:</source>
        <translation>„%1“ ist keine E-Mail-Adresse (name@example.org).

E-Mail-Adresse des Spielleiters:</translation>
    </message>
    <message>
        <source>The chosen mail program</source>
        <translation>Das gewählte Mailprogramm</translation>
    </message>
    <message>
        <source>%1 cannot be found on this computer (or no terminal to run it in).</source>
        <translation>%1 ist auf diesem Computer nicht zu finden (oder kein Terminal, um es auszuführen).</translation>
    </message>
    <message>
        <source>

Choose another way in Options, Mail Settings. Now the file is shown for you to attach yourself.</source>
        <translation>

Wählen Sie einen anderen Weg unter Optionen, E-Mail-Einstellungen. Jetzt wird die Datei gezeigt, damit Sie sie selbst anhängen.</translation>
    </message>
    <message>
        <source>%1 could not be started:
%2</source>
        <translation>%1 konnte nicht gestartet werden:
%2</translation>
    </message>
    <message>
        <source> The file is shown for you to attach yourself.</source>
        <translation> Die Datei wird gezeigt, damit Sie sie selbst anhängen.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 endete mit Exit-Status %2.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached.

Press Send there.</source>
        <translation>%1 hat eine neue Nachricht an %2 mit %3 im Anhang.

Dort auf Senden drücken.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached. (in a terminal window)

Press Send there.</source>
        <translation>%1 hat eine neue Nachricht an %2 mit %3 im Anhang. (in einem Terminalfenster)

Dort auf Senden drücken.</translation>
    </message>
    <message>
        <source> unless you sent the message before it ended.</source>
        <translation> – es sei denn, Sie haben die Nachricht vorher gesendet.</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system did not take the message:
%1</source>
        <translation>Das Mailsystem dieses Computers hat die Nachricht nicht angenommen:
%1</translation>
    </message>
    <message>
        <source>%1 was given to this computer&apos;s mail system for %2.</source>
        <translation>%1 wurde dem Mailsystem dieses Computers für %2 übergeben.</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>E-Mail-Einstellungen: %1.</translation>
    </message>
    <message>
        <source>No password store is running on this desktop, so the password is asked for each time and kept nowhere.

Password for %1 at %2:</source>
        <translation>Auf diesem Desktop läuft kein Passwortspeicher, daher wird das Passwort jedes Mal abgefragt und nirgends gespeichert.

Passwort für %1 bei %2:</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <translation>Passwort für %1 bei %2:</translation>
    </message>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Der Server hat Benutzername oder Passwort abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The server refused the message: %1</source>
        <translation>Der Server hat die Nachricht abgelehnt: %1</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store (%1); it will be asked for next time.</source>
        <translation>Das Passwort konnte nicht im Passwortspeicher des Desktops abgelegt werden (%1); es wird beim nächsten Mal erneut abgefragt.</translation>
    </message>
    <message>
        <source>%1 was sent to %2 through %3.</source>
        <translation>%1 wurde über %3 an %2 gesendet.</translation>
    </message>
    <message>
        <source>What was sent could not be noted in %1:
%2</source>
        <translation>Was gesendet wurde, konnte nicht in %1 vermerkt werden:
%2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ConverterScreen</name>
    <message>
        <source>KORVANTH Converter</source>
        <translation>KORVANTH-Konverter</translation>
    </message>
    <message>
        <source>About the converter</source>
        <translation>Über den Konverter</translation>
    </message>
    <message>
        <source>KORVANTH &quot;CONVERTER&quot; UTILITY

This utility converts KVGAME.DAT and KVCLSn.DAT
from the old 0.10 beta format to the new, incompatible, 0.11 beta format
Old files will be renamed as KVxxx.KVC

- PLEASE USE CAREFUL -</source>
        <translation>KORVANTH-HILFSPROGRAMM „KONVERTER“

Dieses Programm wandelt KVGAME.DAT und KVCLSn.DAT
vom alten Format 0.10 Beta in das neue, inkompatible Format 0.11 Beta um
Die alten Dateien werden in KVxxx.KVC umbenannt

- BITTE MIT VORSICHT BENUTZEN -</translation>
    </message>
    <message>
        <source>Select the directory where the game files to convert can be found</source>
        <translation>Wählen Sie den Ordner mit den umzuwandelnden Spieldateien</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>UMWANDELN</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End of Conversion</source>
        <translation>Umwandlung beendet</translation>
    </message>
</context>
<context>
    <name>kv::ui::DirectoryPicker</name>
    <message>
        <source>Select the directory where the Game files are stored</source>
        <translation>Ordner wählen, in dem die Spieldateien liegen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The selected directory is:</source>
        <translation>Gewählter Ordner:</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File name was invalid. Try again.</source>
        <translation>Ungültiger Dateiname. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>File was not found. Try again.</source>
        <translation>Datei nicht gefunden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Device is not available. Try again.</source>
        <translation>Gerät nicht verfügbar. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Close the drive door.</source>
        <translation>Schließen Sie die Laufwerksklappe.</translation>
    </message>
    <message>
        <source>DISK ERROR: %1</source>
        <translation>DATENTRÄGERFEHLER: %1</translation>
    </message>
    <message>
        <source>Enter directory name</source>
        <translation>Name des Ordners eingeben</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>kv::ui::GameSlotsMail</name>
    <message>
        <source>Import Turn File</source>
        <translation>Zugdatei importieren</translation>
    </message>
    <message>
        <source>Turn files and saved messages (KVPLA*.DAT *.eml);;All files (*)</source>
        <translation>Zugdateien und gespeicherte Nachrichten (KVPLA*.DAT *.eml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Send Closed Turn...</source>
        <translation>Zug senden...</translation>
    </message>
    <message>
        <source>Mail the chosen family&apos;s closed turn to the game master</source>
        <translation>Den abgeschlossenen Zug der gewählten Familie an den Spielleiter mailen</translation>
    </message>
    <message>
        <source>Import Turn File...</source>
        <translation>Zug importieren...</translation>
    </message>
    <message>
        <source>Put a received new turn (KVPLAn.DAT, or the mail message carrying it) into this game</source>
        <translation>Einen erhaltenen neuen Zug (KVPLAn.DAT oder die Nachricht, die ihn bringt) in dieses Spiel übernehmen</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Nichts zu importieren.</translation>
    </message>
    <message>
        <source>closed turn of turn %1 ready</source>
        <translation>abgeschlossener Zug %1 bereit</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>abgelehnt: abgeschlossener Zug %1 eines anderen Spiels, das Spiel ist bei Zug %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>abgelehnt: abgeschlossener Zug %1, das Spiel ist bei Zug %2</translation>
    </message>
    <message>
        <source>refused: %1 is damaged</source>
        <translation>abgelehnt: %1 ist beschädigt</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>orders of turn %1 used</source>
        <translation>Befehle von Zug %1 übernommen</translation>
    </message>
    <message>
        <source>turn %1 closed</source>
        <translation>Zug %1 abgeschlossen</translation>
    </message>
    <message>
        <source>turn %1 still open (stale)</source>
        <translation>Zug %1 noch offen (veraltet)</translation>
    </message>
    <message>
        <source>turn %1 open, not closed yet</source>
        <translation>Zug %1 offen, noch nicht abgeschlossen</translation>
    </message>
    <message>
        <source>turn %1 played on after closing: close it again</source>
        <translation>Zug %1 nach dem Abschließen weitergespielt: erneut abschließen</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>neuer Zug %1 zu öffnen</translation>
    </message>
    <message>
        <source>turn %1 NOT sent</source>
        <translation>Zug %1 NICHT gesendet</translation>
    </message>
    <message>
        <source>turn %1 sent %2</source>
        <translation>Zug %1 gesendet %2</translation>
    </message>
    <message>
        <source>turn %1 handed %2</source>
        <translation>Zug %1 übergeben %2</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent by hand on %2 to %3</source>
        <translation>abgeschlossener Zug %1 am %2 von Hand an %3 gesendet</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent on %2 to %3 by %4</source>
        <translation>abgeschlossener Zug %1 am %2 an %3 gesendet über %4</translation>
    </message>
    <message>
        <source>closed turn of turn %1 handed to %2 on %3 for %4 (sent once you pressed Send there)</source>
        <translation>abgeschlossener Zug %1 am %3 an %2 übergeben für %4 (gesendet, sobald Sie dort auf Senden drückten)</translation>
    </message>
    <message>
        <source>closed turn of turn %1 NOT sent: %2 ended with an error on %3</source>
        <translation>abgeschlossener Zug %1 NICHT gesendet: %2 endete am %3 mit einem Fehler</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>kv::ui::GameSlotsScreen</name>
    <message>
        <source>New turn</source>
        <translation>Neuer Zug</translation>
    </message>
    <message>
        <source>Opened turn</source>
        <translation>Geöffneter Zug</translation>
    </message>
    <message>
        <source>Closed turn</source>
        <translation>Abgeschlossener Zug</translation>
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
        <translation>Z</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Write here the Game Name</source>
        <translation>Hier den Spielnamen eingeben</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
scheint beschädigt zu sein

Öffnen der Spieldatei abgebrochen</translation>
    </message>
    <message>
        <source>Game Slots</source>
        <translation>Spielplätze</translation>
    </message>
    <message>
        <source>Game slots scroll</source>
        <translation>Spielplätze blättern</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Select Game Directory</source>
        <translation>Spielordner wählen</translation>
    </message>
    <message>
        <source>Select the Disk-Directory for your Game</source>
        <translation>Den Ordner auf der Festplatte für Ihr Spiel wählen</translation>
    </message>
    <message>
        <source>Erase Slot</source>
        <translation>Platz löschen</translation>
    </message>
    <message>
        <source>Erase the Slot Data (not the Game Directory)</source>
        <translation>Die Daten des Platzes löschen (nicht den Spielordner)</translation>
    </message>
    <message>
        <source>Create New Game</source>
        <translation>Neues Spiel anlegen</translation>
    </message>
    <message>
        <source>Start a New Exciting KORVANTH Game</source>
        <translation>Ein neues, spannendes KORVANTH-Spiel beginnen</translation>
    </message>
    <message>
        <source>Quit Korvanth</source>
        <translation>Korvanth beenden</translation>
    </message>
    <message>
        <source>Stop Playing this Wonderful Game</source>
        <translation>Dieses wunderbare Spiel beenden</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familien</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen: %1</translation>
    </message>
    <message>
        <source>Hot-seat password of the %1 family: asked before its turn is opened here</source>
        <translation>Hot-Seat-Passwort der Familie %1: wird vor dem Öffnen ihres Zugs hier abgefragt</translation>
    </message>
    <message>
        <source>Password of %1</source>
        <translation>Passwort: %1</translation>
    </message>
    <message>
        <source>Open Turn</source>
        <translation>Zug öffnen</translation>
    </message>
    <message>
        <source>Open a New Game Turn</source>
        <translation>Einen neuen Spielzug öffnen</translation>
    </message>
    <message>
        <source>Play Turn</source>
        <translation>Zug spielen</translation>
    </message>
    <message>
        <source>Resume Playing an Opened Game Turn</source>
        <translation>Einen geöffneten Spielzug weiterspielen</translation>
    </message>
    <message>
        <source>Suspend Playing Turn</source>
        <translation>Zug unterbrechen</translation>
    </message>
    <message>
        <source>Suspend Playing an Opened Game Turn</source>
        <translation>Das Spielen eines geöffneten Zugs unterbrechen</translation>
    </message>
    <message>
        <source>Close All Turns</source>
        <translation>Alle Züge schließen</translation>
    </message>
    <message>
        <source>Close All Opened Game Turns</source>
        <translation>Alle geöffneten Spielzüge schließen</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Alte Züge ansehen</translation>
    </message>
    <message>
        <source>View Old Game Turns</source>
        <translation>Alte Spielzüge ansehen</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Zugverwaltung</translation>
    </message>
    <message>
        <source>Check incoming Turns and Create a New Game Turn</source>
        <translation>Eingegangene Züge prüfen und einen neuen Spielzug erstellen</translation>
    </message>
    <message>
        <source>Game slot %1</source>
        <translation>Spielplatz %1</translation>
    </message>
    <message>
        <source>Game Directory Not Valid
Please Select New Directory</source>
        <translation>Spielordner ungültig
Bitte einen neuen Ordner wählen</translation>
    </message>
    <message>
        <source>A new turn of this game is being made right now:
%1</source>
        <translation>Gerade wird ein neuer Zug dieses Spiels erstellt:
%1</translation>
    </message>
    <message>
        <source>The last turn of this game was interrupted and cannot be completed now:
%1</source>
        <translation>Der letzte Zug dieses Spiels wurde unterbrochen und kann jetzt nicht abgeschlossen werden:
%1</translation>
    </message>
    <message>
        <source>The last Make New Turn of this game was interrupted after the new turn was saved; %1.</source>
        <translation>Das letzte „Neuen Zug erstellen“ dieses Spiels wurde nach dem Speichern des neuen Zugs unterbrochen; %1.</translation>
    </message>
    <message>
        <source>New game: click an empty slot, type a name for it, then Select Game Directory.</source>
        <translation>Neues Spiel: leeren Platz anklicken, Namen eingeben, dann Spielordner wählen.</translation>
    </message>
    <message>
        <source>Next: Select Game Directory, and choose or create a folder for this game.</source>
        <translation>Weiter: Spielordner wählen und einen Ordner für das Spiel wählen oder anlegen.</translation>
    </message>
    <message>
        <source>Next: Create New Game, then Turn Manager makes turn 1 (F1 tells more).</source>
        <translation>Weiter: Neues Spiel anlegen, dann erstellt die Zugverwaltung Zug 1 (mehr mit F1).</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Familie %1 - Zug #%2 - %3 - %4</translation>
    </message>
    <message>
        <source>ERASE SLOT
Are You Sure?</source>
        <translation>PLATZ LÖSCHEN
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>A turn is in play.
Suspend it and quit KORVANTH?</source>
        <translation>Ein Zug wird gespielt.
Ihn unterbrechen und KORVANTH beenden?</translation>
    </message>
</context>
<context>
    <name>kv::ui::HandOverScreen</name>
    <message>
        <source>The hot-seat passwords of this game cannot be read (%1): turns open without them until they are set again.</source>
        <translation>Die Hot-Seat-Passwörter dieses Spiels sind nicht lesbar (%1): Züge öffnen ohne sie, bis sie neu gesetzt werden.</translation>
    </message>
    <message>
        <source>Password of the %1 family:</source>
        <translation>Passwort der Familie %1:</translation>
    </message>
    <message>
        <source>Wrong password. Password of the %1 family:</source>
        <translation>Falsches Passwort. Passwort der Familie %1:</translation>
    </message>
    <message>
        <source>Wrong password: the %1 turn stays closed.</source>
        <translation>Falsches Passwort: Der Zug der Familie %1 bleibt zu.</translation>
    </message>
    <message>
        <source>The %1 family is played by the computer.

If you open its turn and play it, the Turn Manager will refuse the closed turn you send and play the family itself; the family will show a refused turn.

Open it anyway?</source>
        <translation>Die Familie %1 wird vom Computer gespielt.

Wenn Sie ihren Zug öffnen und spielen, lehnt die Zugverwaltung den abgeschlossenen Zug ab, den Sie senden, und spielt die Familie selbst; die Familie zeigt dann einen abgelehnten Zug.

Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Present password of the %1 family:</source>
        <translation>Bisheriges Passwort der Familie %1:</translation>
    </message>
    <message>
        <source>Wrong password: nothing was changed.</source>
        <translation>Falsches Passwort: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>New hot-seat password of the %1 family (leave empty for none):</source>
        <translation>Neues Hot-Seat-Passwort der Familie %1 (leer lassen für keins):</translation>
    </message>
    <message>
        <source>Type the new password again:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>The two passwords differ: nothing was changed.</source>
        <translation>Die beiden Passwörter unterscheiden sich: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The password could not be made safe: nothing was changed.</source>
        <translation>Das Passwort konnte nicht sicher verwahrt werden: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns open without a password.</source>
        <translation>Die Züge der Familie %1 öffnen ohne Passwort.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns now ask for this password.</source>
        <translation>Die Züge der Familie %1 fragen jetzt nach diesem Passwort.</translation>
    </message>
    <message>
        <source>The last turn is put away. When the %1 player sits down, press Ready: Game Slots then has that family chosen.</source>
        <translation>Der letzte Zug ist weggelegt. Wenn der Spieler von %1 Platz nimmt, Bereit drücken: Die Spielplätze haben dann diese Familie gewählt.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>The %1 player is here</source>
        <translation>Der Spieler von %1 ist da</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Back to Game Slots without choosing a family</source>
        <translation>Zurück zu den Spielplätzen, ohne eine Familie zu wählen</translation>
    </message>
    <message>
        <source>Pass the computer to %1</source>
        <translation>Computer an %1 übergeben</translation>
    </message>
</context>
<context>
    <name>kv::ui::MailSettingsDialog</name>
    <message>
        <source>Mail Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>How do your closed turns go to the game master?</source>
        <translation>Wie kommen Ihre abgeschlossenen Züge zum Spielleiter?</translation>
    </message>
    <message>
        <source>I attach the file myself (webmail, or any mail program)</source>
        <translation>Ich hänge die Datei selbst an (Webmail oder ein Mailprogramm)</translation>
    </message>
    <message>
        <source>My mail program opens a new message with the file attached:</source>
        <translation>Mein Mailprogramm öffnet eine neue Nachricht mit der Datei im Anhang:</translation>
    </message>
    <message>
        <source>%1 (in a terminal)</source>
        <translation>%1 (in einem Terminal)</translation>
    </message>
    <message>
        <source>none found: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</source>
        <translation>keins gefunden: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system sends it (sendmail)</source>
        <translation>Das Mailsystem dieses Computers sendet sie (sendmail)</translation>
    </message>
    <message>
        <source>My mail provider&apos;s server sends it (SMTP, as a mail program does):</source>
        <translation>Der Server meines Mailanbieters sendet sie (SMTP, wie ein Mailprogramm):</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>du@example.org</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Outgoing mail server:</source>
        <translation>Postausgangsserver:</translation>
    </message>
    <message>
        <source>None (a server on this computer only)</source>
        <translation>Keine (nur für einen Server auf diesem Computer)</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>often your e-mail address</source>
        <translation>oft Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>asked for when sending if left empty</source>
        <translation>wird beim Senden abgefragt, wenn leer</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Keep the password in the desktop&apos;s password store</source>
        <translation>Passwort im Passwortspeicher des Desktops behalten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>E-Mail-Einstellungen: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>„%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>The mail settings could not be kept:
%1</source>
        <translation>Die E-Mail-Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>No password store is running on this desktop (%1). The password is kept nowhere: KORVANTH asks for it each time it sends.</source>
        <translation>Auf diesem Desktop läuft kein Passwortspeicher (%1). Das Passwort wird nirgends gespeichert: KORVANTH fragt bei jedem Senden danach.</translation>
    </message>
</context>
<context>
    <name>kv::ui::NewGameScreen</name>
    <message>
        <source>New Game Creation</source>
        <translation>Neues Spiel einrichten</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen: %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Computerstufe: %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>The computer level of the family when the Turn Manager marks it a Computer Player</source>
        <translation>Die Computerstufe der Familie, wenn die Zugverwaltung sie als Computerspieler markiert</translation>
    </message>
    <message>
        <source>Starting Gold</source>
        <translation>Startgold</translation>
    </message>
    <message>
        <source>Starting average Population</source>
        <translation>Mittlere Startbevölkerung</translation>
    </message>
    <message>
        <source>Starting Territories</source>
        <translation>Startgebiete</translation>
    </message>
    <message>
        <source>Starting territories map</source>
        <translation>Karte der Startgebiete</translation>
    </message>
    <message>
        <source>Map scroll</source>
        <translation>Karte blättern</translation>
    </message>
    <message>
        <source>Map side scroll</source>
        <translation>Karte seitwärts blättern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>You Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Create New Game</source>
        <translation>Neues Spiel anlegen</translation>
    </message>
    <message>
        <source>Abort Creation</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Select territory for: %1</source>
        <translation>Gebiet wählen für: %1</translation>
    </message>
    <message>
        <source>There is yet a game in this directory, overwrite?</source>
        <translation>In diesem Ordner gibt es schon ein Spiel. Überschreiben?</translation>
    </message>
    <message>
        <source>The configuration file of the New Game has been succesfully saved</source>
        <translation>Die Konfigurationsdatei des neuen Spiels wurde erfolgreich gespeichert</translation>
    </message>
</context>
<context>
    <name>kv::ui::OldTurnsScreen</name>
    <message>
        <source>Game Name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Select one of the available old turns</source>
        <translation>Einen der vorhandenen alten Züge wählen</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>WARTEN</translation>
    </message>
    <message>
        <source>Back to Game Slots</source>
        <translation>Zu den Spielplätzen</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen: %1</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
scheint beschädigt zu sein

Öffnen der Spieldatei abgebrochen</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Familie %1 - Zug #%2 - %3 - %4</translation>
    </message>
</context>
<context>
    <name>kv::ui::TitleScreen</name>
    <message>
        <source>KORVANTH ver 0.25  -  war and fortune in the Middle Ages</source>
        <translation>KORVANTH Ver. 0.25  -  Krieg und Glück im Mittelalter</translation>
    </message>
    <message>
        <source>Rules, pictures and music by the KORVANTH team</source>
        <translation>Regeln, Bilder und Musik vom KORVANTH-Team</translation>
    </message>
    <message>
        <source>Press Enter to go on to the Game Slots</source>
        <translation>Eingabetaste drücken, um zu den Spielplätzen zu gehen</translation>
    </message>
</context>
</TS>
