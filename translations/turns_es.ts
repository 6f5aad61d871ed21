<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>RuleText</name>
    <message>
        <source>Donjon</source>
        <translation>Torreón</translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation>Fortificado</translation>
    </message>
    <message>
        <source>Double Defenced</source>
        <translation>Muy fortificado</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Horses</source>
        <translation>Caballos</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Textiles</source>
        <translation>Telas</translation>
    </message>
</context>
<context>
    <name>kv::ui::HostingDialog</name>
    <message>
        <source>Game master&apos;s mailbox:</source>
        <translation>Buzón del director de juego:</translation>
    </message>
    <message>
        <source>The Maildir folder or mbox file the players&apos; closed turns arrive in</source>
        <translation>La carpeta Maildir o el archivo mbox donde llegan los turnos cerrados de los jugadores</translation>
    </message>
    <message>
        <source>Deadline (hours after a turn):</source>
        <translation>Plazo (horas tras un turno):</translation>
    </message>
    <message>
        <source>The next turn is due this many hours after a turn is made; 0: no deadline, the turn waits for every closed turn</source>
        <translation>El siguiente turno vence tantas horas después de crear un turno; 0: sin plazo, el turno espera a cada turno cerrado</translation>
    </message>
    <message>
        <source>Turn as soon as all are in:</source>
        <translation>Turno en cuanto estén todos:</translation>
    </message>
    <message>
        <source>yes: make the turn as soon as every human family&apos;s closed turn is in; no: wait for the deadline</source>
        <translation>yes: crear el turno en cuanto llegue el turno cerrado de cada familia humana; no: esperar al plazo</translation>
    </message>
    <message>
        <source>Grace (hours):</source>
        <translation>Prórroga (horas):</translation>
    </message>
    <message>
        <source>Hours after the deadline before the turn is made anyway</source>
        <translation>Horas tras el plazo antes de crear el turno de todos modos</translation>
    </message>
    <message>
        <source>Reminders (hours before):</source>
        <translation>Avisos (horas antes):</translation>
    </message>
    <message>
        <source>e.g. 24,2: remind the families whose turn is not in that many hours before the deadline</source>
        <translation>p. ej. 24,2: avisar a las familias cuyo turno falta tantas horas antes del plazo</translation>
    </message>
    <message>
        <source>Computer stands in after:</source>
        <translation>El ordenador sustituye tras:</translation>
    </message>
    <message>
        <source>After this many missed turns in a row the computer plays the family until its player sends a closed turn again; 0: never</source>
        <translation>Tras tantos turnos perdidos seguidos, el ordenador juega la familia hasta que su jugador vuelva a enviar un turno cerrado; 0: nunca</translation>
    </message>
    <message>
        <source>Status pages folder:</source>
        <translation>Carpeta de páginas de estado:</translation>
    </message>
    <message>
        <source>Where the status pages go; empty: none</source>
        <translation>Dónde van las páginas de estado; vacío: ninguna</translation>
    </message>
    <message>
        <source>Sender address:</source>
        <translation>Dirección del remitente:</translation>
    </message>
    <message>
        <source>The sender of the host&apos;s messages; empty: the mail system&apos;s default</source>
        <translation>El remitente de los mensajes del anfitrión; vacío: el predeterminado del sistema de correo</translation>
    </message>
    <message>
        <source>Hosting</source>
        <translation>Alojamiento</translation>
    </message>
    <message>
        <source>yes or no</source>
        <translation>yes o no</translation>
    </message>
    <message>
        <source>e.g. 24,2</source>
        <translation>p. ej. 24,2</translation>
    </message>
    <message>
        <source>korvanth-master host DIR, run every few minutes, collects, makes and mails the turns of a hosted game.</source>
        <translation>korvanth-master host DIR, ejecutado cada pocos minutos, recoge, crea y envía los turnos de una partida alojada.</translation>
    </message>
    <message>
        <source>Stop hosting</source>
        <translation>Dejar de alojar</translation>
    </message>
    <message>
        <source>KVHOST.INI is renamed KVHOST.OFF: the host leaves the game alone</source>
        <translation>KVHOST.INI se renombra KVHOST.OFF: el anfitrión deja la partida en paz</translation>
    </message>
    <message>
        <source>Host this game</source>
        <translation>Alojar esta partida</translation>
    </message>
    <message>
        <source>Writes these settings to KVHOST.INI</source>
        <translation>Escribe estos ajustes en KVHOST.INI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This game is hosted: korvanth-master host runs it from KVHOST.INI.</source>
        <translation>Esta partida está alojada: korvanth-master host la lleva según KVHOST.INI.</translation>
    </message>
    <message>
        <source>KVHOST.INI cannot be used: %1
Host this game writes it anew.</source>
        <translation>KVHOST.INI no se puede usar: %1
Alojar esta partida lo escribe de nuevo.</translation>
    </message>
    <message>
        <source>This game is not hosted: the game master makes every turn.</source>
        <translation>Esta partida no está alojada: el director de juego crea cada turno.</translation>
    </message>
    <message>
        <source>The game is not hosted: %1.</source>
        <translation>La partida no está alojada: %1.</translation>
    </message>
    <message>
        <source>KVHOST.INI could not be written:
%1</source>
        <translation>No se pudo escribir KVHOST.INI:
%1</translation>
    </message>
    <message>
        <source>Stop hosting this game? KVHOST.INI is renamed %1: korvanth-master host leaves the game alone, and the game master makes the turns again.</source>
        <translation>¿Dejar de alojar esta partida? KVHOST.INI se renombra %1: korvanth-master host deja la partida en paz y el director de juego vuelve a crear los turnos.</translation>
    </message>
    <message>
        <source>The game is still hosted:
%1</source>
        <translation>La partida sigue alojada:
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::LogWindow</name>
    <message>
        <source>KORVANTH    Turn Manager Log Window</source>
        <translation>KORVANTH    Registro del gestor de turnos</translation>
    </message>
    <message>
        <source>Turn Manager log</source>
        <translation>Registro del gestor de turnos</translation>
    </message>
    <message>
        <source>Close LOG Window</source>
        <translation>Cerrar registro</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>ESPERE</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::MessagesScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestor de turnos</translation>
    </message>
    <message>
        <source>IN Messages</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUT Messages</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Message #</source>
        <translation>Mensaje n.º</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Mostrar evento</translation>
    </message>
    <message>
        <source>Write New Message</source>
        <translation>Escribir nuevo mensaje</translation>
    </message>
    <message>
        <source>Delete Message</source>
        <translation>Borrar mensaje</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A turn sends at most %1 messages: delete one from the OUT Messages first.</source>
        <translation>Un turno envía como mucho %1 mensajes: borra antes uno de los Mensajes de SALIDA.</translation>
    </message>
    <message>
        <source>Message sent: the last of the %1 a turn may send.</source>
        <translation>Mensaje enviado: el último de los %1 que permite un turno.</translation>
    </message>
    <message>
        <source>Evento associato di tipo %1. Manca il codice</source>
        <translation>Evento asociado de tipo %1. Falta el código</translation>
    </message>
    <message>
        <source>

   NO NEWS THIS TIME</source>
        <translation>

   SIN NOVEDADES ESTA VEZ</translation>
    </message>
    <message>
        <source>

  NO OUT MESSAGES TO READ</source>
        <translation>

  NO HAY MENSAJES ENVIADOS</translation>
    </message>
    <message>
        <source>The text You wrote exceed the max lenght of 5000 characters; now it will be reduced</source>
        <translation>Tu texto supera la longitud máxima de 5000 caracteres; ahora se recortará</translation>
    </message>
    <message>
        <source>You must select at least an addressee for the out-going message</source>
        <translation>Debes elegir al menos un destinatario para el mensaje saliente</translation>
    </message>
</context>
<context>
    <name>kv::ui::RecipientsScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestor de turnos</translation>
    </message>
    <message>
        <source>Game Manager</source>
        <translation>Director de juego</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kv::ui::ScoreChart</name>
    <message>
        <source>Score of every family in the turns you keep (from the score tables)</source>
        <translation>Puntuación de cada familia en los turnos que guardas (de las tablas de puntuación)</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Gráfico de puntuación</translation>
    </message>
    <message>
        <source>turn %1: %2</source>
        <translation>turno %1: %2</translation>
    </message>
    <message>
        <source>No score table kept yet</source>
        <translation>Aún no hay tabla de puntuación</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnDigestScreen</name>
    <message>
        <source>Since Your Last Turn</source>
        <translation>Desde tu último turno</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2</source>
        <translation>Familia %1 - Turno n.º %2</translation>
    </message>
    <message>
        <source>What changed since Turn #%1. Click a line to see it on the Map or read its event; D on the Map shows this again.</source>
        <translation>Lo que ha cambiado desde el turno n.º %1. Pulsa una línea para verla en el mapa o leer su evento; D en el mapa muestra esto de nuevo.</translation>
    </message>
    <message>
        <source>No earlier turn to compare with.</source>
        <translation>No hay un turno anterior con el que comparar.</translation>
    </message>
    <message>
        <source>Click to read this message on the Messages screen</source>
        <translation>Pulsa para leer este mensaje en Mensajes</translation>
    </message>
    <message>
        <source>Click to read this event on the Messages screen</source>
        <translation>Pulsa para leer este evento en Mensajes</translation>
    </message>
    <message>
        <source>Click to show %1 on the Map</source>
        <translation>Pulsa para ver %1 en el mapa</translation>
    </message>
    <message>
        <source>Score of the families, turn by turn</source>
        <translation>Puntuación de las familias, turno a turno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Put the digest away and play the turn</source>
        <translation>Guardar el resumen y jugar el turno</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept here: this is the position as it stands.</source>
        <translation>Aquí no se guarda ningún turno anterior de esta familia: esta es la situación actual.</translation>
    </message>
    <message>
        <source>No family is playing.</source>
        <translation>No juega ninguna familia.</translation>
    </message>
    <message>
        <source>No earlier turn of this family is kept in the game directory.</source>
        <translation>En la carpeta de partida no se guarda ningún turno anterior de esta familia.</translation>
    </message>
    <message>
        <source>The kept copy of turn %1 cannot be read: %2</source>
        <translation>La copia guardada del turno %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>Message from %1: &quot;%2&quot;</source>
        <translation>Mensaje de %1: «%2»</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensaje de %1</translation>
    </message>
    <message>
        <source>Enemy next to your %1: %2 in %3</source>
        <translation>Enemigo junto a tus tierras %1: %2 en %3</translation>
    </message>
    <message>
        <source>Enemy in your %1: %2</source>
        <translation>Enemigo en tu territorio %1: %2</translation>
    </message>
    <message>
        <source>Castle under threat: %1 (%2), %3 of other families in or next to it, %4 on guard</source>
        <translation>Castillo amenazado: %1 (%2), %3 de otras familias en él o al lado, %4 de guardia</translation>
    </message>
    <message>
        <source>No tax collected at %1 (0 %): set a tax on Territory Administration to earn gold</source>
        <translation>Sin impuestos en %1 (0 %): fija un impuesto en Administración para ganar oro</translation>
    </message>
    <message>
        <source>Sea battle won in %1 (Ship #%2 against %3): %4</source>
        <translation>Batalla naval ganada en %1 (barco n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Sea battle lost in %1 (Ship #%2 against %3): %4</source>
        <translation>Batalla naval perdida en %1 (barco n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Sea battle undecided in %1 (Ship #%2 against %3): %4</source>
        <translation>Batalla naval indecisa en %1 (barco n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Battle won at %1 (Army #%2 against %3): %4</source>
        <translation>Batalla ganada en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Battle lost at %1 (Army #%2 against %3): %4</source>
        <translation>Batalla perdida en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Battle undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Batalla indecisa en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Castle assault won at %1 (Army #%2 against %3): %4</source>
        <translation>Asalto ganado en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Castle assault lost at %1 (Army #%2 against %3): %4</source>
        <translation>Asalto perdido en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (Army #%2 against %3): %4</source>
        <translation>Asalto indeciso en %1 (ejército n.º %2 contra %3): %4</translation>
    </message>
    <message>
        <source>Castle held at %1 (against %2): %3</source>
        <translation>Castillo resistido en %1 (contra %2): %3</translation>
    </message>
    <message>
        <source>Castle defence lost at %1 (against %2): %3</source>
        <translation>Defensa del castillo perdida en %1 (contra %2): %3</translation>
    </message>
    <message>
        <source>Castle assault undecided at %1 (against %2): %3</source>
        <translation>Asalto indeciso en %1 (contra %2): %3</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle was taken</source>
        <translation>te quedan %1 de tus %2 hombres, a ellos %3 de %4; el castillo fue tomado</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4; the castle fell a level</source>
        <translation>te quedan %1 de tus %2 hombres, a ellos %3 de %4; el castillo bajó un nivel</translation>
    </message>
    <message>
        <source>%1 of your %2 men left, %3 of their %4</source>
        <translation>te quedan %1 de tus %2 hombres, a ellos %3 de %4</translation>
    </message>
    <message>
        <source>yours %1, theirs %2</source>
        <translation>el tuyo %1, el suyo %2</translation>
    </message>
    <message>
        <source>damage %1%</source>
        <translation>daños %1%</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2) from %3</source>
        <translation>Castillo ganado: %1 (%2) a %3</translation>
    </message>
    <message>
        <source>Castle gained: %1 (%2)</source>
        <translation>Castillo ganado: %1 (%2)</translation>
    </message>
    <message>
        <source>Territory gained: %1 from %2</source>
        <translation>Territorio ganado: %1 a %2</translation>
    </message>
    <message>
        <source>Territory gained: %1</source>
        <translation>Territorio ganado: %1</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2) to %3</source>
        <translation>Castillo perdido: %1 (%2) ante %3</translation>
    </message>
    <message>
        <source>Castle lost: %1 (%2)</source>
        <translation>Castillo perdido: %1 (%2)</translation>
    </message>
    <message>
        <source>Territory lost: %1 to %2</source>
        <translation>Territorio perdido: %1 ante %2</translation>
    </message>
    <message>
        <source>Territory lost: %1</source>
        <translation>Territorio perdido: %1</translation>
    </message>
    <message>
        <source>Castle built at %1: %2</source>
        <translation>Castillo construido en %1: %2</translation>
    </message>
    <message>
        <source>Castle raised at %1: %2 (was %3)</source>
        <translation>Castillo ampliado en %1: %2 (era %3)</translation>
    </message>
    <message>
        <source>Castle knocked down at %1: %2 (was %3)</source>
        <translation>Castillo derribado en %1: %2 (era %3)</translation>
    </message>
    <message>
        <source>Army #%1 lost (last in %2)</source>
        <translation>Ejército n.º %1 perdido (visto por última vez en %2)</translation>
    </message>
    <message>
        <source>Ship #%1 lost (last in %2)</source>
        <translation>Barco n.º %1 perdido (visto por última vez en %2)</translation>
    </message>
    <message>
        <source>Ship #%1 launched in %2</source>
        <translation>Barco n.º %1 botado en %2</translation>
    </message>
    <message>
        <source>Spy #%1 lost (last in %2)</source>
        <translation>Espía n.º %1 perdido (visto por última vez en %2)</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territory</source>
        <translation>Tesoro: %1 de oro, población %2 en %3 territorio</translation>
    </message>
    <message>
        <source>Treasury: %1 gold, population %2 in %3 territories</source>
        <translation>Tesoro: %1 de oro, población %2 en %3 territorios</translation>
    </message>
    <message>
        <source>Forces: %1 (%2), %3, %4</source>
        <translation>Fuerzas: %1 (%2), %3, %4</translation>
    </message>
    <message>
        <source>%1 army</source>
        <translation>%1 ejército</translation>
    </message>
    <message>
        <source>%1 armies</source>
        <translation>%1 ejércitos</translation>
    </message>
    <message>
        <source>%1 man</source>
        <translation>%1 hombre</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 hombres</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 barco</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 barcos</translation>
    </message>
    <message>
        <source>%1 spy</source>
        <translation>%1 espía</translation>
    </message>
    <message>
        <source>%1 spies</source>
        <translation>%1 espías</translation>
    </message>
    <message>
        <source>%1: gold %2, population %3%4</source>
        <translation>%1: oro %2, población %3%4</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>hundido</translation>
    </message>
    <message>
        <source>no castle</source>
        <translation>sin castillo</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>an unknown place</source>
        <translation>un lugar desconocido</translation>
    </message>
    <message>
        <source> Army #%1 (%2)</source>
        <translation> ejército n.º %1 (%2)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerMail</name>
    <message>
        <source>Collect Closed Turns</source>
        <translation>Recoger turnos cerrados</translation>
    </message>
    <message>
        <source>Saved messages and closed turns (*.eml KVCLS*.DAT);;All files (*)</source>
        <translation>Mensajes guardados y turnos cerrados (*.eml KVCLS*.DAT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Collect Closed Turns from a Maildir</source>
        <translation>Recoger turnos cerrados de un Maildir</translation>
    </message>
    <message>
        <source>Send Turn Files</source>
        <translation>Enviar archivos de turno</translation>
    </message>
    <message>
        <source>Mail each human family its new turn file</source>
        <translation>Enviar a cada familia humana su nuevo archivo de turno</translation>
    </message>
    <message>
        <source>Collect Closed Turns...</source>
        <translation>Recoger turnos cerrados...</translation>
    </message>
    <message>
        <source>Take the closed turns out of saved messages, files or a Maildir folder</source>
        <translation>Sacar los turnos cerrados de mensajes guardados, archivos o una carpeta Maildir</translation>
    </message>
    <message>
        <source>Saved Messages or Turn Files...</source>
        <translation>Mensajes guardados o archivos de turno...</translation>
    </message>
    <message>
        <source>Maildir Folder...</source>
        <translation>Carpeta Maildir...</translation>
    </message>
    <message>
        <source>
%1 to %2</source>
        <translation>
%1 a %2</translation>
    </message>
    <message>
        <source>No turn file to send.</source>
        <translation>No hay ningún archivo de turno que enviar.</translation>
    </message>
    <message>
        <source>Send these turn files by e-mail?</source>
        <translation>¿Enviar estos archivos de turno por correo?</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

No enviados:</translation>
    </message>
    <message>
        <source>
%1 sent to %2</source>
        <translation>
%1 enviado a %2</translation>
    </message>
    <message>
        <source>
%1 not sent: %2</source>
        <translation>
%1 no enviado: %2</translation>
    </message>
    <message>
        <source>Some turn files were not sent:</source>
        <translation>Algunos archivos de turno no se enviaron:</translation>
    </message>
    <message>
        <source>

The system&apos;s mail interface (%1) must be set up to send mail; or save the messages with &apos;korvanth-master mail --dry-run&apos; and send them yourself.</source>
        <translation>

La interfaz de correo del sistema (%1) debe estar configurada para enviar; o guarda los mensajes con &apos;korvanth-master mail --dry-run&apos; y envíalos tú mismo.</translation>
    </message>
    <message>
        <source>Turn files sent:</source>
        <translation>Archivos de turno enviados:</translation>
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
  AVISO: %1</translation>
    </message>
    <message>
        <source>%1 closed turn(s) placed.</source>
        <translation>%1 turno(s) cerrado(s) colocado(s).</translation>
    </message>
</context>
<context>
    <name>kv::ui::TurnManagerScreen</name>
    <message>
        <source>Turn Manager</source>
        <translation>Gestor de turnos</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>Alojamiento...</translation>
    </message>
    <message>
        <source>Let korvanth-master host run this game: deadline, reminders, stand-ins</source>
        <translation>Dejar que korvanth-master host lleve esta partida: plazo, avisos, sustitutos</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Nombre de la partida</translation>
    </message>
    <message>
        <source>Last Turn Number:</source>
        <translation>N.º último turno:</translation>
    </message>
    <message>
        <source>Last Turn Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Last Turn Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>other turn</source>
        <translation>otro turno</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>sin cerrar</translation>
    </message>
    <message>
        <source>The square beside each family tells about its closed turn KVCLSn.DAT:
green: closed for this turn, it will be used by Make New Turn;
yellow: closed, but for another turn of the game (it will not be used);
red: the file is damaged (it will not be used);
grey: the player has not closed the turn yet;
black: no turn has been made yet, so there is nothing to close.
A family played by the computer shows &quot;Computer Player&quot; instead.</source>
        <translation>El cuadrado junto a cada familia indica el estado de su turno cerrado KVCLSn.DAT:
verde: cerrado para este turno, Crear nuevo turno lo usará;
amarillo: cerrado, pero para otro turno de la partida (no se usará);
rojo: el archivo está dañado (no se usará);
gris: el jugador aún no ha cerrado el turno;
negro: aún no se ha creado ningún turno, así que no hay nada que cerrar.
Una familia jugada por el ordenador muestra «Jugador informático» en su lugar.</translation>
    </message>
    <message>
        <source>Player Name / e-mail</source>
        <translation>Jugador / correo</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <translation>Jugador informático</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>Computer Player: %1</source>
        <translation>Jugador informático: %1</translation>
    </message>
    <message>
        <source>Player Name / e-mail: %1</source>
        <translation>Jugador / correo: %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Nivel del ordenador: %1</translation>
    </message>
    <message>
        <source>Opens the folder of closed turns that were not used, each kept with its reason</source>
        <translation>Abre la carpeta de los turnos cerrados no usados, cada uno con su motivo</translation>
    </message>
    <message>
        <source>Make New Turn</source>
        <translation>Crear nuevo turno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit Turn Manager</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1

Check the Computer Player boxes and the names before making the turn: they are shown as far as they could be read, and Exit Turn Manager or Make New Turn writes them back whole.</source>
        <translation>%1

Revisa las casillas Jugador informático y los nombres antes de crear el turno: se muestran en la medida en que se pudieron leer, y Salir o Crear nuevo turno los vuelve a escribir completos.</translation>
    </message>
    <message>
        <source>%1 kept aside</source>
        <translation>%1 apartado(s)</translation>
    </message>
    <message>
        <source>Closed turns that were not used are kept, never deleted, in the folder
%1
(each with a text file that says why). Click to open it.
</source>
        <translation>Los turnos cerrados no usados se guardan, nunca se borran, en la carpeta
%1
(cada uno con un archivo de texto que explica el motivo). Pulsa para abrirla.
</translation>
    </message>
    <message>
        <source>
turn %1: %2 - %3</source>
        <translation>
turno %1: %2 - %3</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>not hosted</source>
        <translation>no alojada</translation>
    </message>
    <message>
        <source>korvanth-master host does not run this game: the game master makes every turn.</source>
        <translation>korvanth-master host no lleva esta partida: el director de juego crea cada turno.</translation>
    </message>
    <message>
        <source>hosted, but KVHOST.INI is damaged</source>
        <translation>alojada, pero KVHOST.INI está dañado</translation>
    </message>
    <message>
        <source>hosted: no deadline</source>
        <translation>alojada: sin plazo</translation>
    </message>
    <message>
        <source>The turn is made once every human family&apos;s closed turn is in.</source>
        <translation>El turno se crea en cuanto llega el turno cerrado de cada familia humana.</translation>
    </message>
    <message>
        <source>hosted, but its record KVHOST.STA is damaged</source>
        <translation>alojada, pero su registro KVHOST.STA está dañado</translation>
    </message>
    <message>
        <source>hosted: deadline %1 h after the host&apos;s next run</source>
        <translation>alojada: plazo %1 h tras la próxima ejecución del anfitrión</translation>
    </message>
    <message>
        <source>hosted: deadline %1 UTC, %2</source>
        <translation>alojada: plazo %1 UTC, %2</translation>
    </message>
    <message>
        <source>computer player</source>
        <translation>jugador informático</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>rechazado: turno cerrado del turno %1 de otra partida, la partida va por el turno %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>rechazado: turno cerrado del turno %1, la partida va por el turno %2</translation>
    </message>
    <message>
        <source>refused: %1 is damaged</source>
        <translation>rechazado: %1 está dañado</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>closed turn of turn %1 ready</source>
        <translation>turno cerrado del turno %1 listo</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>sin turno cerrado</translation>
    </message>
    <message>
        <source>orders of turn %1 used</source>
        <translation>órdenes del turno %1 usadas</translation>
    </message>
    <message>
        <source>turn %1 closed</source>
        <translation>turno %1 cerrado</translation>
    </message>
    <message>
        <source>turn %1 still open (stale)</source>
        <translation>turno %1 aún abierto (caducado)</translation>
    </message>
    <message>
        <source>turn %1 open, not closed yet</source>
        <translation>turno %1 abierto, aún sin cerrar</translation>
    </message>
    <message>
        <source>turn %1 played on after closing: close it again</source>
        <translation>turno %1 jugado tras cerrarlo: ciérralo de nuevo</translation>
    </message>
    <message>
        <source>opened turn damaged</source>
        <translation>turno abierto dañado</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>nuevo turno %1 por abrir</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>fuera de la partida: sin territorio, ejército ni barco</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>hace %1</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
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
