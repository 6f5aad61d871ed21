<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RuleText</name>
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
</context>
<context>
    <name>kv::ui::HostingDialog</name>
    <message>
        <source>Game master&apos;s mailbox:</source>
        <translation>Postfach des Spielleiters:</translation>
    </message>
    <message>
        <source>The Maildir folder or mbox file the players&apos; closed turns arrive in</source>
        <translation>Der Maildir-Ordner oder die mbox-Datei, in der die abgeschlossenen Züge der Spieler ankommen</translation>
    </message>
    <message>
        <source>Deadline (hours after a turn):</source>
        <translation>Frist (Stunden nach einem Zug):</translation>
    </message>
    <message>
        <source>The next turn is due this many hours after a turn is made; 0: no deadline, the turn waits for every closed turn</source>
        <translation>Der nächste Zug ist so viele Stunden nach dem Erstellen eines Zuges fällig; 0: keine Frist, der Zug wartet auf jeden abgeschlossenen Zug</translation>
    </message>
    <message>
        <source>Turn as soon as all are in:</source>
        <translation>Zug, sobald alle da sind:</translation>
    </message>
    <message>
        <source>yes: make the turn as soon as every human family&apos;s closed turn is in; no: wait for the deadline</source>
        <translation>yes: den Zug erstellen, sobald der abgeschlossene Zug jeder menschlichen Familie da ist; no: auf die Frist warten</translation>
    </message>
    <message>
        <source>Grace (hours):</source>
        <translation>Nachfrist (Stunden):</translation>
    </message>
    <message>
        <source>Hours after the deadline before the turn is made anyway</source>
        <translation>Stunden nach der Frist, bevor der Zug trotzdem erstellt wird</translation>
    </message>
    <message>
        <source>Reminders (hours before):</source>
        <translation>Erinnerungen (Std. vorher):</translation>
    </message>
    <message>
        <source>e.g. 24,2: remind the families whose turn is not in that many hours before the deadline</source>
        <translation>z. B. 24,2: die Familien, deren Zug fehlt, so viele Stunden vor der Frist erinnern</translation>
    </message>
    <message>
        <source>Computer stands in after:</source>
        <translation>Computer springt ein nach:</translation>
    </message>
    <message>
        <source>After this many missed turns in a row the computer plays the family until its player sends a closed turn again; 0: never</source>
        <translation>Nach so vielen verpassten Zügen in Folge spielt der Computer die Familie, bis ihr Spieler wieder einen abgeschlossenen Zug schickt; 0: nie</translation>
    </message>
    <message>
        <source>Status pages folder:</source>
        <translation>Ordner der Statusseiten:</translation>
    </message>
    <message>
        <source>Where the status pages go; empty: none</source>
        <translation>Wohin die Statusseiten kommen; leer: keine</translation>
    </message>
    <message>
        <source>Sender address:</source>
        <translation>Absenderadresse:</translation>
    </message>
    <message>
        <source>The sender of the host&apos;s messages; empty: the mail system&apos;s default</source>
        <translation>Der Absender der Nachrichten des Hosts; leer: die Vorgabe des Mailsystems</translation>
    </message>
    <message>
        <source>Hosting</source>
        <translation>Spielleitung per Mail</translation>
    </message>
    <message>
        <source>yes or no</source>
        <translation>yes oder no</translation>
    </message>
    <message>
        <source>e.g. 24,2</source>
        <translation>z. B. 24,2</translation>
    </message>
    <message>
        <source>korvanth-master host DIR, run every few minutes, collects, makes and mails the turns of a hosted game.</source>
        <translation>korvanth-master host DIR, alle paar Minuten gestartet, sammelt, erstellt und verschickt die Züge eines geleiteten Spiels.</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Spielleitung beenden</translation>
    </message>
    <message>
        <source>KVHOST.INI is renamed KVHOST.OFF: the host leaves the game alone</source>
        <translation>KVHOST.INI wird in KVHOST.OFF umbenannt: der Host lässt das Spiel in Ruhe</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Spiel leiten lassen</translation>
    </message>
    <message>
        <source>Writes these settings to KVHOST.INI</source>
        <translation>Schreibt diese Einstellungen in KVHOST.INI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This game is hosted: korvanth-master host runs it from KVHOST.INI.</source>
        <translation>Dieses Spiel wird geleitet: korvanth-master host führt es nach KVHOST.INI.</translation>
    </message>
    <message>
        <source>KVHOST.INI cannot be used: %1
Host this game writes it anew.</source>
        <translation>KVHOST.INI ist unbrauchbar: %1
Spiel leiten lassen schreibt sie neu.</translation>
    </message>
    <message>
        <source>This game is not hosted: the game master makes every turn.</source>
        <translation>Dieses Spiel wird nicht geleitet: der Spielleiter erstellt jeden Zug.</translation>
    </message>
    <message>
        <source>The game is not hosted: %1.</source>
        <translation>Das Spiel wird nicht geleitet: %1.</translation>
    </message>
    <message>
        <source>KVHOST.INI could not be written:
%1</source>
        <translation>KVHOST.INI konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Stop hosting this game? KVHOST.INI is renamed %1: korvanth-master host leaves the game alone, and the game master makes the turns again.</source>
        <translation>Spielleitung für dieses Spiel beenden? KVHOST.INI wird in %1 umbenannt: korvanth-master host lässt das Spiel in Ruhe, und der Spielleiter erstellt die Züge wieder selbst.</translation>
    </message>
    <message>
        <source>The game is still hosted:
%1</source>
        <translation>Das Spiel wird weiter geleitet:
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::LogWindow</name>
    <message>
        <source>KORVANTH    Turn Manager Log Window</source>
        <translation>KORVANTH    Protokoll der Zugverwaltung</translation>
    </message>
    <message>
        <source>Turn Manager log</source>
        <translation>Protokoll der Zugverwaltung</translation>
    </message>
    <message>
        <source>Close LOG Window</source>
        <translation>Protokoll schließen</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>WARTEN</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>kv::ui::MessagesScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Zugverwaltung</translation>
    </message>
    <message>
        <source>IN Messages</source>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>OUT Messages</source>
        <translation>AUSGANG</translation>
    </message>
    <message>
        <source>Message #</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Ereignis zeigen</translation>
    </message>
    <message>
        <source>Write New Message</source>
        <translation>Neue Nachricht schreiben</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A turn sends at most %1 messages: delete one from the OUT Messages first.</source>
        <translation>Ein Zug sendet höchstens %1 Nachrichten: löschen Sie zuerst eine im AUSGANG.</translation>
    </message>
    <message>
        <source>Message sent: the last of the %1 a turn may send.</source>
        <translation>Nachricht gesendet: die letzte der %1, die ein Zug senden darf.</translation>
    </message>
    <message>
        <source>Evento associato di tipo %1. Manca il codice</source>
        <translation>Zugehöriges Ereignis vom Typ %1. Der Code fehlt</translation>
    </message>
    <message>
        <source>

   NO NEWS THIS TIME</source>
        <translation>

   DIESMAL KEINE NEUIGKEITEN</translation>
    </message>
    <message>
        <source>

  NO OUT MESSAGES TO READ</source>
        <translation>

  KEINE GESENDETEN NACHRICHTEN</translation>
    </message>
    <message>
        <source>The text You wrote exceed the max lenght of 5000 characters; now it will be reduced</source>
        <translation>Ihr Text ist länger als die erlaubten 5000 Zeichen; er wird jetzt gekürzt</translation>
    </message>
    <message>
        <source>You must select at least an addressee for the out-going message</source>
        <translation>Sie müssen mindestens einen Empfänger für die ausgehende Nachricht wählen</translation>
    </message>
</context>
<context>
    <name>kv::ui::RecipientsScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Zugverwaltung</translation>
    </message>
    <message>
        <source>Game Manager</source>
        <translation>Spielleiter</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Punkte jeder Familie in den gespeicherten Zügen (aus den Punktetabellen)</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Punktediagramm</translation>
    </message>
    <message>
        <source>turn %1: %2</source>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>No score table kept yet</source>
        <translation>Noch keine Punktetabelle gespeichert</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnDigestScreen</name>
    <message>
        <source>Since Your Last Turn</source>
        <translation>Seit Ihrem letzten Zug</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2</source>
        <translation>Familie %1 - Zug #%2</translation>
    </message>
    <message>
        <source>What changed since Turn #%1. Click a line to see it on the Map or read its event; D on the Map shows this again.</source>
        <translation>Was sich seit Zug #%1 geändert hat. Klicken Sie eine Zeile an, um sie auf der Karte zu sehen oder ihr Ereignis zu lesen; D auf der Karte zeigt dies wieder.</translation>
    </message>
    <message>
        <source>No earlier turn to compare with.</source>
        <translation>Kein früherer Zug zum Vergleich.</translation>
    </message>
    <message>
        <source>Click to read this message on the Messages screen</source>
        <translation>Klicken, um diese Nachricht unter Nachrichten zu lesen</translation>
    </message>
    <message>
        <source>Click to read this event on the Messages screen</source>
        <translation>Klicken, um dieses Ereignis unter Nachrichten zu lesen</translation>
    </message>
    <message>
        <source>Click to show %1 on the Map</source>
        <translation>Klicken, um %1 auf der Karte zu zeigen</translation>
    </message>
    <message>
        <source>Score of the families, turn by turn</source>
        <translation>Punkte der Familien, Zug um Zug</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Put the digest away and play the turn</source>
        <translation>Übersicht weglegen und den Zug spielen</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept here: this is the position as it stands.</source>
        <translation>Hier ist kein früherer Zug dieser Familie gespeichert: dies ist der jetzige Stand.</translation>
    </message>
    <message>
        <source>No family is playing.</source>
        <translation>Keine Familie spielt.</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept in the game directory.</source>
        <translation>Im Spielordner ist kein früherer Zug dieser Familie gespeichert.</translation>
    </message>
    <message>
        <source>The kept copy of turn %1 cannot be read: %2</source>
        <translation>Die gespeicherte Kopie von Zug %1 ist unlesbar: %2</translation>
    </message>
    <message>
        <source>Message from %1: &quot;%2&quot;</source>
        <translation>Nachricht von %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>Enemy next to your %1: %2 in %3</source>
        <translation>Feind neben Ihrem Besitz %1: %2 in %3</translation>
    </message>
    <message>
        <source>Enemy in your %1: %2</source>
        <translation>Feind in Ihrem Gebiet %1: %2</translation>
    </message>
    <message>
        <source>Castle under threat: %1 (%2), %3 of other families in or next to it, %4 on guard</source>
        <translation>Burg bedroht: %1 (%2), %3 anderer Familien darin oder daneben, %4 als Wache</translation>
    </message>
    <message>
        <source>No tax collected at %1 (0 %): set a tax on Territory Administration to earn gold</source>
        <translation>Keine Steuer in %1 (0 %): legen Sie in der Verwaltung eine Steuer fest, um Gold zu verdienen</translation>
    </message>
    <message>
        <source>Sea battle won in %1 (Ship #%2 against %3): %4</source>
        <translation>Seeschlacht in %1 gewonnen (Schiff #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Sea battle lost in %1 (Ship #%2 against %3): %4</source>
        <translation>Seeschlacht in %1 verloren (Schiff #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Sea battle undecided in %1 (Ship #%2 against %3): %4</source>
        <translation>Seeschlacht in %1 unentschieden (Schiff #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Battle won at %1 (Army #%2 against %3): %4</source>
        <translation>Schlacht bei %1 gewonnen (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Battle lost at %1 (Army #%2 against %3): %4</source>
        <translation>Schlacht bei %1 verloren (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Battle undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Schlacht bei %1 unentschieden (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Castle assault won at %1 (Army #%2 against %3): %4</source>
        <translation>Burgsturm bei %1 gewonnen (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Castle assault lost at %1 (Army #%2 against %3): %4</source>
        <translation>Burgsturm bei %1 verloren (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Burgsturm bei %1 unentschieden (Armee #%2 gegen %3): %4</translation>
    </message>
    <message>
        <source>Castle held at %1 (against %2): %3</source>
        <translation>Burg %1 gehalten (gegen %2): %3</translation>
    </message>
    <message>
        <source>Castle defence lost at %1 (against %2): %3</source>
        <translation>Burgverteidigung bei %1 verloren (gegen %2): %3</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (against %2): %3</source>
        <translation>Burgsturm bei %1 unentschieden (gegen %2): %3</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle was taken</source>
        <translation>%1 Ihrer %2 Mann übrig, %3 ihrer %4; die Burg wurde genommen</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle fell a level</source>
        <translation>%1 Ihrer %2 Mann übrig, %3 ihrer %4; die Burg fiel eine Stufe</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4</source>
        <translation>%1 Ihrer %2 Mann übrig, %3 ihrer %4</translation>
    </message>
    <message>
        <source>yours %1, theirs %2</source>
        <translation>Ihres %1, ihres %2</translation>
    </message>
    <message>
        <source>damage %1%</source>
        <translation>Schaden %1%</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2) from %3</source>
        <translation>Burg gewonnen: %1 (%2) von %3</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2)</source>
        <translation>Burg gewonnen: %1 (%2)</translation>
    </message>
    <message>
        <source>Territory gained: %1 from %2</source>
        <translation>Gebiet gewonnen: %1 von %2</translation>
    </message>
    <message>
        <source>Territory gained: %1</source>
        <translation>Gebiet gewonnen: %1</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2) to %3</source>
        <translation>Burg verloren: %1 (%2) an %3</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2)</source>
        <translation>Burg verloren: %1 (%2)</translation>
    </message>
    <message>
        <source>Territory lost: %1 to %2</source>
        <translation>Gebiet verloren: %1 an %2</translation>
    </message>
    <message>
        <source>Territory lost: %1</source>
        <translation>Gebiet verloren: %1</translation>
    </message>
    <message>
        <source>Castle built at %1: %2</source>
        <translation>Burg gebaut in %1: %2</translation>
    </message>
    <message>
        <source>Castle raised at %1: %2 (was %3)</source>
        <translation>Burg ausgebaut in %1: %2 (war %3)</translation>
    </message>
    <message>
        <source>Castle knocked down at %1: %2 (was %3)</source>
        <translation>Burg beschädigt in %1: %2 (war %3)</translation>
    </message>
    <message>
        <source>Army #%1 lost (last in %2)</source>
        <translation>Armee #%1 verloren (zuletzt in %2)</translation>
    </message>
    <message>
        <source>Ship #%1 lost (last in %2)</source>
        <translation>Schiff #%1 verloren (zuletzt in %2)</translation>
    </message>
    <message>
        <source>Ship #%1 launched in %2</source>
        <translation>Schiff #%1 vom Stapel gelassen in %2</translation>
    </message>
    <message>
        <source>Spy #%1 lost (last in %2)</source>
        <translation>Spion #%1 verloren (zuletzt in %2)</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territory</source>
        <translation>Schatz: %1 Gold, Bevölkerung %2 in %3 Gebiet</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territories</source>
        <translation>Schatz: %1 Gold, Bevölkerung %2 in %3 Gebieten</translation>
    </message>
    <message>
        <source>Forces: %1 (%2), %3, %4</source>
        <translation>Streitkräfte: %1 (%2), %3, %4</translation>
    </message>
    <message>
        <source>%1 army</source>
        <translation>%1 Armee</translation>
    </message>
    <message>
        <source>%1 armies</source>
        <translation>%1 Armeen</translation>
    </message>
    <message>
        <source>%1 man</source>
        <translation>%1 Mann</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 Mann</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 Schiff</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 Schiffe</translation>
    </message>
    <message>
        <source>%1 spy</source>
        <translation>%1 Spion</translation>
    </message>
    <message>
        <source>%1 spies</source>
        <translation>%1 Spione</translation>
    </message>
    <message>
        <source>%1: gold %2, population %3%4</source>
        <translation>%1: Gold %2, Bevölkerung %3%4</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>versenkt</translation>
    </message>
    <message>
        <source>no castle</source>
        <translation>keine Burg</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>an unknown place</source>
        <translation>einem unbekannten Ort</translation>
    </message>
    <message>
        <source> Army #%1 (%2)</source>
        <translation> Armee #%1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerMail</name>
    <message>
        <source>Collect Closed Turns</source>
        <translation>Abgeschlossene Züge einsammeln</translation>
    </message>
    <message>
        <source>Saved messages and closed turns (*.eml KVCLS*.DAT);;All files (*)</source>
        <translation>Gespeicherte Nachrichten und abgeschlossene Züge (*.eml KVCLS*.DAT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Collect Closed Turns from a Maildir</source>
        <translation>Abgeschlossene Züge aus einem Maildir einsammeln</translation>
    </message>
    <message>
        <source>Send Turn Files</source>
        <translation>Zugdateien senden</translation>
    </message>
    <message>
        <source>Mail each human family its new turn file</source>
        <translation>Jeder menschlichen Familie ihre neue Zugdatei mailen</translation>
    </message>
    <message>
        <source>Collect Closed Turns...</source>
        <translation>Züge einsammeln...</translation>
    </message>
    <message>
        <source>Take the closed turns out of saved messages, files or a Maildir folder</source>
        <translation>Die abgeschlossenen Züge aus gespeicherten Nachrichten, Dateien oder einem Maildir-Ordner holen</translation>
    </message>
    <message>
        <source>Saved Messages or Turn Files...</source>
        <translation>Gespeicherte Nachrichten oder Zugdateien...</translation>
    </message>
    <message>
        <source>Maildir Folder...</source>
        <translation>Maildir-Ordner...</translation>
    </message>
    <message>
        <source>
%1 to %2</source>
        <translation>
%1 an %2</translation>
    </message>
    <message>
        <source>No turn file to send.</source>
        <translation>Keine Zugdatei zu senden.</translation>
    </message>
    <message>
        <source>Send these turn files by e-mail?</source>
        <translation>Diese Zugdateien per E-Mail senden?</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

Nicht gesendet:</translation>
    </message>
    <message>
        <source>
%1 sent to %2</source>
        <translation>
%1 gesendet an %2</translation>
    </message>
    <message>
        <source>
%1 not sent: %2</source>
        <translation>
%1 nicht gesendet: %2</translation>
    </message>
    <message>
        <source>Some turn files were not sent:</source>
        <translation>Einige Zugdateien wurden nicht gesendet:</translation>
    </message>
    <message>
        <source>

The system&apos;s mail interface (%1) must be set up to send mail; or save the messages with &apos;korvanth-master mail --dry-run&apos; and send them yourself.</source>
        <translation>

Die Mail-Schnittstelle des Systems (%1) muss zum Senden eingerichtet sein; oder speichern Sie die Nachrichten mit &apos;korvanth-master mail --dry-run&apos; und senden Sie sie selbst.</translation>
    </message>
    <message>
        <source>Turn files sent:</source>
        <translation>Zugdateien gesendet:</translation>
    </message>
    <message>
        <source>
  from %1</source>
        <translation>
  von %1</translation>
    </message>
    <message>
        <source>
  WARNING: %1</source>
        <translation>
  WARNUNG: %1</translation>
    </message>
    <message>
        <source>%1 closed turn(s) placed.</source>
        <translation>%1 abgeschlossene(r) Zug/Züge abgelegt.</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Zugverwaltung</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>Spielleitung...</translation>
    </message>
    <message>
        <source>Let korvanth-master host run this game: deadline, reminders, stand-ins</source>
        <translation>korvanth-master host dieses Spiel leiten lassen: Frist, Erinnerungen, Ersatzspieler</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Spielname:</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Last Turn Number:</source>
        <translation>Letzter Zug Nr.:</translation>
    </message>
    <message>
        <source>Last Turn Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Last Turn Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>abgeschl.</translation>
    </message>
    <message>
        <source>other turn</source>
        <translation>anderer Zug</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>defekt</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>The square beside each family tells about its closed turn KVCLSn.DAT:
green: closed for this turn, it will be used by Make New Turn;
yellow: closed, but for another turn of the game (it will not be used);
red: the file is damaged (it will not be used);
grey: the player has not closed the turn yet;
black: no turn has been made yet, so there is nothing to close.
A family played by the computer shows &quot;Computer Player&quot; instead.</source>
        <translation>Das Quadrat neben jeder Familie zeigt den Stand ihres abgeschlossenen Zuges KVCLSn.DAT:
grün: für diesen Zug abgeschlossen, Neuen Zug erstellen verwendet ihn;
gelb: abgeschlossen, aber für einen anderen Zug des Spiels (wird nicht verwendet);
rot: die Datei ist beschädigt (wird nicht verwendet);
grau: der Spieler hat den Zug noch nicht abgeschlossen;
schwarz: noch kein Zug erstellt, also gibt es nichts abzuschließen.
Eine vom Computer gespielte Familie zeigt stattdessen &quot;Computerspieler&quot;.</translation>
    </message>
    <message>
        <source>Player Name / e-mail</source>
        <translation>Spielername / E-Mail</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Wappen von %1</translation>
    </message>
    <message>
        <source>Computer Player: %1</source>
        <translation>Computerspieler: %1</translation>
    </message>
    <message>
        <source>Player Name / e-mail: %1</source>
        <translation>Spielername / E-Mail: %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Computerstufe: %1</translation>
    </message>
    <message>
        <source>Opens the folder of closed turns that were not used, each kept with its reason</source>
        <translation>Öffnet den Ordner der nicht verwendeten abgeschlossenen Züge, jeder mit seinem Grund</translation>
    </message>
    <message>
        <source>Make New Turn</source>
        <translation>Neuen Zug erstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit Turn Manager</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1

Check the Computer Player boxes and the names before making the turn: they are shown as far as they could be read, and Exit Turn Manager or Make New Turn writes them back whole.</source>
        <translation>%1

Prüfen Sie die Kästchen Computerspieler und die Namen, bevor Sie den Zug erstellen: sie werden gezeigt, soweit sie lesbar waren, und Beenden oder Neuen Zug erstellen schreibt sie vollständig zurück.</translation>
    </message>
    <message>
        <source>%1 kept aside</source>
        <translation>%1 beiseite</translation>
    </message>
    <message>
        <source>Closed turns that were not used are kept, never deleted, in the folder
%1
(each with a text file that says why). Click to open it.
</source>
        <translation>Nicht verwendete abgeschlossene Züge werden aufbewahrt, nie gelöscht, im Ordner
%1
(jeder mit einer Textdatei, die den Grund nennt). Klicken zum Öffnen.
</translation>
    </message>
    <message>
        <source>
turn %1: %2 - %3</source>
        <translation>
Zug %1: %2 - %3</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>not hosted</source>
        <translation>nicht geleitet</translation>
    </message>
    <message>
        <source>korvanth-master host does not run this game: the game master makes every turn.</source>
        <translation>korvanth-master host leitet dieses Spiel nicht: der Spielleiter erstellt jeden Zug.</translation>
    </message>
    <message>
        <source>hosted, but KVHOST.INI is damaged</source>
        <translation>geleitet, aber KVHOST.INI ist beschädigt</translation>
    </message>
    <message>
        <source>hosted: no deadline</source>
        <translation>geleitet: keine Frist</translation>
    </message>
    <message>
        <source>The turn is made once every human family&apos;s closed turn is in.</source>
        <translation>Der Zug wird erstellt, sobald der abgeschlossene Zug jeder menschlichen Familie da ist.</translation>
    </message>
    <message>
        <source>hosted, but its record KVHOST.STA is damaged</source>
        <translation>geleitet, aber sein Protokoll KVHOST.STA ist beschädigt</translation>
    </message>
    <message>
        <source>hosted: deadline %1 h after the host&apos;s next run</source>
        <translation>geleitet: Frist %1 h nach dem nächsten Lauf des Hosts</translation>
    </message>
    <message>
        <source>hosted: deadline %1 UTC, %2</source>
        <translation>geleitet: Frist %1 UTC, %2</translation>
    </message>
    <message>
        <source>computer player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>abgelehnt: abgeschl. Zug %1 eines anderen Spiels, das Spiel ist bei Zug %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>abgelehnt: abgeschl. Zug %1, das Spiel ist bei Zug %2</translation>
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
        <source>closed turn of turn %1 ready</source>
        <translation>abgeschl. Zug %1 bereit</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>kein abgeschl. Zug</translation>
    </message>
    <message>
        <source>orders of turn %1 used</source>
        <translation>Befehle von Zug %1 verwendet</translation>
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
        <source>opened turn damaged</source>
        <translation>geöffneter Zug beschädigt</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>neuer Zug %1 zum Öffnen</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>ausgeschieden: kein Gebiet, keine Armee, kein Schiff</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>vor %1</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 T %2 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 T</translation>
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
