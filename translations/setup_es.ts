<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>RuleText</name>
    <message>
        <source>computer player</source>
        <translation>jugador informático</translation>
    </message>
    <message>
        <source>no closed turn</source>
        <translation>ningún turno cerrado</translation>
    </message>
    <message>
        <source>opened turn damaged</source>
        <translation>turno abierto dañado</translation>
    </message>
    <message>
        <source>out of the game: no territory, army or ship</source>
        <translation>fuera del juego: sin territorio, ejército ni barco</translation>
    </message>
</context>
<context>
    <name>kv::ui::AttachByHandWindow</name>
    <message>
        <source>attach %1 to a message to %2</source>
        <translation>adjuntar %1 a un mensaje para %2</translation>
    </message>
    <message>
        <source>No file manager could be asked to open the folder.</source>
        <translation>Ningún gestor de archivos pudo abrir la carpeta.</translation>
    </message>
    <message>
        <source>Send Closed Turn</source>
        <translation>Enviar turno cerrado</translation>
    </message>
    <message>
        <source>In webmail or any mail program: write a new message to the game master, press its attach button (often a paper clip) and choose the file below, or drag the file from its folder onto the message. Then send it.</source>
        <translation>En el correo web o en cualquier programa de correo: escriba un mensaje nuevo al director de juego, pulse su botón de adjuntar (a menudo un clip) y elija el archivo de abajo, o arrastre el archivo desde su carpeta al mensaje. Luego envíelo.</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>The folder is opening; %1 is the file to attach.</source>
        <translation>La carpeta se está abriendo; %1 es el archivo que hay que adjuntar.</translation>
    </message>
    <message>
        <source>%1 The file&apos;s path is above.</source>
        <translation>%1 La ruta del archivo está arriba.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>The path is on the clipboard: paste it into the file chooser of your mail&apos;s attach button.</source>
        <translation>La ruta está en el portapapeles: péguela en el selector de archivos del botón de adjuntar de su correo.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>The game master&apos;s address is on the clipboard.</source>
        <translation>La dirección del director de juego está en el portapapeles.</translation>
    </message>
    <message>
        <source>I Have Sent It</source>
        <translation>Ya lo he enviado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kv::ui::ClosedTurnSender</name>
    <message>
        <source>

%1 was NOT sent.</source>
        <translation>

%1 NO se ha enviado.</translation>
    </message>
    <message>
        <source>Mail Password</source>
        <translation>Contraseña de correo</translation>
    </message>
    <message>
        <source>The game master&apos;s e-mail address:</source>
        <translation>Dirección de correo del director de juego:</translation>
    </message>
    <message>
        <source>The address could not be kept:
%1</source>
        <translation>No se pudo guardar la dirección:
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address (name@example.org).

The game master&apos;s e-mail address:</source>
        <translation>«%1» no es una dirección de correo (nombre@example.org).

Dirección de correo del director de juego:</translation>
    </message>
    <message>
        <source>The chosen mail program</source>
        <translation>El programa de correo elegido</translation>
    </message>
    <message>
        <source>%1 cannot be found on this computer (or no terminal to run it in).</source>
        <translation>%1 no se encuentra en este equipo (o no hay terminal donde ejecutarlo).</translation>
    </message>
    <message>
        <source>

Choose another way in Options, Mail Settings. Now the file is shown for you to attach yourself.</source>
        <translation>

Elija otra forma en Opciones, Ajustes de correo. Ahora se le muestra el archivo para que lo adjunte usted.</translation>
    </message>
    <message>
        <source>%1 could not be started:
%2</source>
        <translation>No se pudo iniciar %1:
%2</translation>
    </message>
    <message>
        <source> The file is shown for you to attach yourself.</source>
        <translation> Se le muestra el archivo para que lo adjunte usted.</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 terminó con el código de salida %2.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached.

Press Send there.</source>
        <translation>%1 tiene un mensaje nuevo para %2 con %3 adjunto.

Pulse Enviar allí.</translation>
    </message>
    <message>
        <source>%1 has a new message to %2 with %3 attached. (in a terminal window)

Press Send there.</source>
        <translation>%1 tiene un mensaje nuevo para %2 con %3 adjunto. (en una ventana de terminal)

Pulse Enviar allí.</translation>
    </message>
    <message>
        <source> unless you sent the message before it ended.</source>
        <translation> salvo que enviara el mensaje antes de que terminara.</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system did not take the message:
%1</source>
        <translation>El sistema de correo de este equipo no aceptó el mensaje:
%1</translation>
    </message>
    <message>
        <source>%1 was given to this computer&apos;s mail system for %2.</source>
        <translation>%1 se entregó al sistema de correo de este equipo para %2.</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>Ajustes de correo: %1.</translation>
    </message>
    <message>
        <source>No password store is running on this desktop, so the password is asked for each time and kept nowhere.

Password for %1 at %2:</source>
        <translation>No hay ningún almacén de contraseñas en este escritorio, así que la contraseña se pide cada vez y no se guarda.

Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>El servidor rechazó el usuario o la contraseña (%1).</translation>
    </message>
    <message>
        <source>The server refused the message: %1</source>
        <translation>El servidor rechazó el mensaje: %1</translation>
    </message>
    <message>
        <source>No connection to %1: %2</source>
        <translation>Sin conexión con %1: %2</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store (%1); it will be asked for next time.</source>
        <translation>No se pudo guardar la contraseña en el almacén del escritorio (%1); se pedirá la próxima vez.</translation>
    </message>
    <message>
        <source>%1 was sent to %2 through %3.</source>
        <translation>%1 se envió a %2 a través de %3.</translation>
    </message>
    <message>
        <source>What was sent could not be noted in %1:
%2</source>
        <translation>No se pudo anotar el envío en %1:
%2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ConverterScreen</name>
    <message>
        <source>KORVANTH Converter</source>
        <translation>Conversor KORVANTH</translation>
    </message>
    <message>
        <source>About the converter</source>
        <translation>Acerca del conversor</translation>
    </message>
    <message>
        <source>KORVANTH &quot;CONVERTER&quot; UTILITY

This utility converts KVGAME.DAT and KVCLSn.DAT
from the old 0.10 beta format to the new, incompatible, 0.11 beta format
Old files will be renamed as KVxxx.KVC

- PLEASE USE CAREFUL -</source>
        <translation>UTILIDAD «CONVERSOR» DE KORVANTH

Esta utilidad convierte KVGAME.DAT y KVCLSn.DAT
del antiguo formato 0.10 beta al nuevo formato 0.11 beta, incompatible
Los archivos antiguos se renombrarán como KVxxx.KVC

- ÚSESE CON CUIDADO -</translation>
    </message>
    <message>
        <source>Select the directory where the game files to convert can be found</source>
        <translation>Elija la carpeta donde están los archivos de partida que hay que convertir</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTIR</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End of Conversion</source>
        <translation>Fin de la conversión</translation>
    </message>
</context>
<context>
    <name>kv::ui::DirectoryPicker</name>
    <message>
        <source>Select the directory where the Game files are stored</source>
        <translation>Elija la carpeta donde se guardan los archivos de la partida</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>The selected directory is:</source>
        <translation>La carpeta elegida es:</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File name was invalid. Try again.</source>
        <translation>El nombre de archivo no es válido. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>File was not found. Try again.</source>
        <translation>No se encontró el archivo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Device is not available. Try again.</source>
        <translation>El dispositivo no está disponible. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Close the drive door.</source>
        <translation>Cierre la puerta de la unidad.</translation>
    </message>
    <message>
        <source>DISK ERROR: %1</source>
        <translation>ERROR DE DISCO: %1</translation>
    </message>
    <message>
        <source>Enter directory name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::GameSlotsMail</name>
    <message>
        <source>Import Turn File</source>
        <translation>Importar archivo de turno</translation>
    </message>
    <message>
        <source>Turn files and saved messages (KVPLA*.DAT *.eml);;All files (*)</source>
        <translation>Archivos de turno y mensajes guardados (KVPLA*.DAT *.eml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Send Closed Turn...</source>
        <translation>Enviar turno...</translation>
    </message>
    <message>
        <source>Mail the chosen family&apos;s closed turn to the game master</source>
        <translation>Enviar por correo el turno cerrado de la familia elegida al director de juego</translation>
    </message>
    <message>
        <source>Import Turn File...</source>
        <translation>Importar turno...</translation>
    </message>
    <message>
        <source>Put a received new turn (KVPLAn.DAT, or the mail message carrying it) into this game</source>
        <translation>Poner en esta partida un turno nuevo recibido (KVPLAn.DAT, o el mensaje que lo trae)</translation>
    </message>
    <message>
        <source>Nothing to import.</source>
        <translation>Nada que importar.</translation>
    </message>
    <message>
        <source>closed turn of turn %1 ready</source>
        <translation>turno cerrado %1 listo</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1 of another game, the game is at turn %2</source>
        <translation>rechazado: turno cerrado %1 de otra partida, la partida va por el turno %2</translation>
    </message>
    <message>
        <source>refused: closed turn of turn %1, the game is at turn %2</source>
        <translation>rechazado: turno cerrado %1, la partida va por el turno %2</translation>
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
        <translation>turno %1 jugado tras cerrarlo: ciérrelo de nuevo</translation>
    </message>
    <message>
        <source>new turn %1 to open</source>
        <translation>turno nuevo %1 por abrir</translation>
    </message>
    <message>
        <source>turn %1 NOT sent</source>
        <translation>turno %1 NO enviado</translation>
    </message>
    <message>
        <source>turn %1 sent %2</source>
        <translation>turno %1 enviado %2</translation>
    </message>
    <message>
        <source>turn %1 handed %2</source>
        <translation>turno %1 entregado %2</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent by hand on %2 to %3</source>
        <translation>turno cerrado %1 enviado a mano el %2 a %3</translation>
    </message>
    <message>
        <source>closed turn of turn %1 sent on %2 to %3 by %4</source>
        <translation>turno cerrado %1 enviado el %2 a %3 por %4</translation>
    </message>
    <message>
        <source>closed turn of turn %1 handed to %2 on %3 for %4 (sent once you pressed Send there)</source>
        <translation>turno cerrado %1 entregado a %2 el %3 para %4 (enviado en cuanto pulsó Enviar allí)</translation>
    </message>
    <message>
        <source>closed turn of turn %1 NOT sent: %2 ended with an error on %3</source>
        <translation>turno cerrado %1 NO enviado: %2 terminó con un error el %3</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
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
        <translation>Turno nuevo</translation>
    </message>
    <message>
        <source>Opened turn</source>
        <translation>Turno abierto</translation>
    </message>
    <message>
        <source>Closed turn</source>
        <translation>Turno cerrado</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Write here the Game Name</source>
        <translation>Escriba aquí el nombre de la partida</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
parece estar dañado

Se canceló la apertura del archivo de partida</translation>
    </message>
    <message>
        <source>Game Slots</source>
        <translation>Ranuras de partida</translation>
    </message>
    <message>
        <source>Game slots scroll</source>
        <translation>Desplazar ranuras de partida</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Ranuras</translation>
    </message>
    <message>
        <source>Select Game Directory</source>
        <translation>Elegir carpeta de partida</translation>
    </message>
    <message>
        <source>Select the Disk-Directory for your Game</source>
        <translation>Elegir la carpeta del disco para su partida</translation>
    </message>
    <message>
        <source>Erase Slot</source>
        <translation>Borrar ranura</translation>
    </message>
    <message>
        <source>Erase the Slot Data (not the Game Directory)</source>
        <translation>Borrar los datos de la ranura (no la carpeta de partida)</translation>
    </message>
    <message>
        <source>Create New Game</source>
        <translation>Crear partida</translation>
    </message>
    <message>
        <source>Start a New Exciting KORVANTH Game</source>
        <translation>Empezar una nueva y emocionante partida de KORVANTH</translation>
    </message>
    <message>
        <source>Quit Korvanth</source>
        <translation>Salir de Korvanth</translation>
    </message>
    <message>
        <source>Stop Playing this Wonderful Game</source>
        <translation>Dejar de jugar a este juego maravilloso</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Familias</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo: %1</translation>
    </message>
    <message>
        <source>Hot-seat password of the %1 family: asked before its turn is opened here</source>
        <translation>Contraseña por turnos de la familia %1: se pide antes de abrir aquí su turno</translation>
    </message>
    <message>
        <source>Password of %1</source>
        <translation>Contraseña: %1</translation>
    </message>
    <message>
        <source>Open Turn</source>
        <translation>Abrir turno</translation>
    </message>
    <message>
        <source>Open a New Game Turn</source>
        <translation>Abrir un turno de juego nuevo</translation>
    </message>
    <message>
        <source>Play Turn</source>
        <translation>Jugar turno</translation>
    </message>
    <message>
        <source>Resume Playing an Opened Game Turn</source>
        <translation>Seguir jugando un turno de juego abierto</translation>
    </message>
    <message>
        <source>Suspend Playing Turn</source>
        <translation>Suspender turno</translation>
    </message>
    <message>
        <source>Suspend Playing an Opened Game Turn</source>
        <translation>Suspender el juego de un turno abierto</translation>
    </message>
    <message>
        <source>Close All Turns</source>
        <translation>Cerrar todos los turnos</translation>
    </message>
    <message>
        <source>Close All Opened Game Turns</source>
        <translation>Cerrar todos los turnos de juego abiertos</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Ver turnos anteriores</translation>
    </message>
    <message>
        <source>View Old Game Turns</source>
        <translation>Ver turnos de juego anteriores</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Gestor de turnos</translation>
    </message>
    <message>
        <source>Check incoming Turns and Create a New Game Turn</source>
        <translation>Revisar los turnos recibidos y crear un nuevo turno de juego</translation>
    </message>
    <message>
        <source>Game slot %1</source>
        <translation>Ranura de partida %1</translation>
    </message>
    <message>
        <source>Game Directory Not Valid
Please Select New Directory</source>
        <translation>Carpeta de partida no válida
Elija una carpeta nueva</translation>
    </message>
    <message>
        <source>A new turn of this game is being made right now:
%1</source>
        <translation>Ahora mismo se está creando un turno nuevo de esta partida:
%1</translation>
    </message>
    <message>
        <source>The last turn of this game was interrupted and cannot be completed now:
%1</source>
        <translation>El último turno de esta partida se interrumpió y no se puede completar ahora:
%1</translation>
    </message>
    <message>
        <source>The last Make New Turn of this game was interrupted after the new turn was saved; %1.</source>
        <translation>El último «Crear nuevo turno» de esta partida se interrumpió después de guardar el turno nuevo; %1.</translation>
    </message>
    <message>
        <source>New game: click an empty slot, type a name for it, then Select Game Directory.</source>
        <translation>Nueva partida: pulse una ranura vacía, escriba un nombre y luego Elegir carpeta.</translation>
    </message>
    <message>
        <source>Next: Select Game Directory, and choose or create a folder for this game.</source>
        <translation>Siguiente: Elegir carpeta de partida, y elija o cree una carpeta para ella.</translation>
    </message>
    <message>
        <source>Next: Create New Game, then Turn Manager makes turn 1 (F1 tells more).</source>
        <translation>Siguiente: Crear partida; luego el Gestor de turnos crea el turno 1 (más con F1).</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Familia %1 - Turno n.º %2 - %3 - %4</translation>
    </message>
    <message>
        <source>ERASE SLOT
Are You Sure?</source>
        <translation>BORRAR RANURA
¿Está seguro?</translation>
    </message>
    <message>
        <source>A turn is in play.
Suspend it and quit KORVANTH?</source>
        <translation>Hay un turno en juego.
¿Suspenderlo y salir de KORVANTH?</translation>
    </message>
</context>
<context>
    <name>kv::ui::HandOverScreen</name>
    <message>
        <source>The hot-seat passwords of this game cannot be read (%1): turns open without them until they are set again.</source>
        <translation>No se pueden leer las contraseñas por turnos de esta partida (%1): los turnos se abren sin ellas hasta que se vuelvan a poner.</translation>
    </message>
    <message>
        <source>Password of the %1 family:</source>
        <translation>Contraseña de la familia %1:</translation>
    </message>
    <message>
        <source>Wrong password. Password of the %1 family:</source>
        <translation>Contraseña incorrecta. Contraseña de la familia %1:</translation>
    </message>
    <message>
        <source>Wrong password: the %1 turn stays closed.</source>
        <translation>Contraseña incorrecta: el turno de la familia %1 sigue cerrado.</translation>
    </message>
    <message>
        <source>The %1 family is played by the computer.

If you open its turn and play it, the Turn Manager will refuse the closed turn you send and play the family itself; the family will show a refused turn.

Open it anyway?</source>
        <translation>La familia %1 la juega el ordenador.

Si abre su turno y lo juega, el Gestor de turnos rechazará el turno cerrado que envíe y jugará la familia él mismo; la familia mostrará un turno rechazado.

¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Present password of the %1 family:</source>
        <translation>Contraseña actual de la familia %1:</translation>
    </message>
    <message>
        <source>Wrong password: nothing was changed.</source>
        <translation>Contraseña incorrecta: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>New hot-seat password of the %1 family (leave empty for none):</source>
        <translation>Nueva contraseña por turnos de la familia %1 (vacía para ninguna):</translation>
    </message>
    <message>
        <source>Type the new password again:</source>
        <translation>Escriba de nuevo la contraseña nueva:</translation>
    </message>
    <message>
        <source>The two passwords differ: nothing was changed.</source>
        <translation>Las dos contraseñas no coinciden: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The password could not be made safe: nothing was changed.</source>
        <translation>No se pudo proteger la contraseña: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns open without a password.</source>
        <translation>Los turnos de la familia %1 se abren sin contraseña.</translation>
    </message>
    <message>
        <source>The %1 family&apos;s turns now ask for this password.</source>
        <translation>Los turnos de la familia %1 piden ahora esta contraseña.</translation>
    </message>
    <message>
        <source>The last turn is put away. When the %1 player sits down, press Ready: Game Slots then has that family chosen.</source>
        <translation>El último turno está guardado. Cuando el jugador de %1 se siente, pulse Listo: Ranuras de partida tendrá esa familia elegida.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The %1 player is here</source>
        <translation>El jugador de %1 está aquí</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Back to Game Slots without choosing a family</source>
        <translation>Volver a Ranuras de partida sin elegir familia</translation>
    </message>
    <message>
        <source>Pass the computer to %1</source>
        <translation>Pase el ordenador a %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::MailSettingsDialog</name>
    <message>
        <source>Mail Settings</source>
        <translation>Ajustes de correo</translation>
    </message>
    <message>
        <source>How do your closed turns go to the game master?</source>
        <translation>¿Cómo llegan sus turnos cerrados al director de juego?</translation>
    </message>
    <message>
        <source>I attach the file myself (webmail, or any mail program)</source>
        <translation>Adjunto yo el archivo (correo web o cualquier programa de correo)</translation>
    </message>
    <message>
        <source>My mail program opens a new message with the file attached:</source>
        <translation>Mi programa de correo abre un mensaje nuevo con el archivo adjunto:</translation>
    </message>
    <message>
        <source>%1 (in a terminal)</source>
        <translation>%1 (en un terminal)</translation>
    </message>
    <message>
        <source>none found: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</source>
        <translation>no se encontró ninguno: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt</translation>
    </message>
    <message>
        <source>This computer&apos;s mail system sends it (sendmail)</source>
        <translation>El sistema de correo de este equipo los envía (sendmail)</translation>
    </message>
    <message>
        <source>My mail provider&apos;s server sends it (SMTP, as a mail program does):</source>
        <translation>El servidor de mi proveedor de correo los envía (SMTP, como un programa de correo):</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>usted@example.org</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Su dirección de correo:</translation>
    </message>
    <message>
        <source>Outgoing mail server:</source>
        <translation>Servidor de salida:</translation>
    </message>
    <message>
        <source>None (a server on this computer only)</source>
        <translation>Ninguno (solo un servidor en este equipo)</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>often your e-mail address</source>
        <translation>a menudo su dirección de correo</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>asked for when sending if left empty</source>
        <translation>se pide al enviar si se deja vacía</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Keep the password in the desktop&apos;s password store</source>
        <translation>Guardar la contraseña en el almacén de contraseñas del escritorio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mail Settings: %1.</source>
        <translation>Ajustes de correo: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«%1» no es una dirección de correo.</translation>
    </message>
    <message>
        <source>The mail settings could not be kept:
%1</source>
        <translation>No se pudieron guardar los ajustes de correo:
%1</translation>
    </message>
    <message>
        <source>No password store is running on this desktop (%1). The password is kept nowhere: KORVANTH asks for it each time it sends.</source>
        <translation>No hay ningún almacén de contraseñas en este escritorio (%1). La contraseña no se guarda: KORVANTH la pide cada vez que envía.</translation>
    </message>
</context>
<context>
    <name>kv::ui::NewGameScreen</name>
    <message>
        <source>New Game Creation</source>
        <translation>Creación de partida</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo: %1</translation>
    </message>
    <message>
        <source>Computer Level: %1</source>
        <translation>Nivel del ordenador: %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>The computer level of the family when the Turn Manager marks it a Computer Player</source>
        <translation>El nivel de la familia cuando el Gestor de turnos la marca como Jugador informático</translation>
    </message>
    <message>
        <source>Starting Gold</source>
        <translation>Oro inicial</translation>
    </message>
    <message>
        <source>Starting average Population</source>
        <translation>Población media inicial</translation>
    </message>
    <message>
        <source>Starting Territories</source>
        <translation>Territorios iniciales</translation>
    </message>
    <message>
        <source>Starting territories map</source>
        <translation>Mapa de territorios iniciales</translation>
    </message>
    <message>
        <source>Map scroll</source>
        <translation>Desplazar mapa</translation>
    </message>
    <message>
        <source>Map side scroll</source>
        <translation>Desplazar mapa de lado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>You Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Create New Game</source>
        <translation>Crear partida</translation>
    </message>
    <message>
        <source>Abort Creation</source>
        <translation>Cancelar creación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Select territory for: %1</source>
        <translation>Elegir territorio para: %1</translation>
    </message>
    <message>
        <source>There is yet a game in this directory, overwrite?</source>
        <translation>Ya hay una partida en esta carpeta. ¿Sobrescribirla?</translation>
    </message>
    <message>
        <source>The configuration file of the New Game has been succesfully saved</source>
        <translation>El archivo de configuración de la nueva partida se ha guardado correctamente</translation>
    </message>
</context>
<context>
    <name>kv::ui::OldTurnsScreen</name>
    <message>
        <source>Game Name</source>
        <translation>Nombre de partida</translation>
    </message>
    <message>
        <source>Select one of the available old turns</source>
        <translation>Elija uno de los turnos anteriores disponibles</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>ESPERE</translation>
    </message>
    <message>
        <source>Back to Game Slots</source>
        <translation>Volver a Ranuras</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo: %1</translation>
    </message>
    <message>
        <source>%1
seems to be Corrupted

Game file Opening Aborted</source>
        <translation>%1
parece estar dañado

Se canceló la apertura del archivo de partida</translation>
    </message>
    <message>
        <source>%1 family - Turn #%2 - %3 - %4</source>
        <translation>Familia %1 - Turno n.º %2 - %3 - %4</translation>
    </message>
</context>
<context>
    <name>kv::ui::TitleScreen</name>
    <message>
        <source>KORVANTH ver 0.25  -  war and fortune in the Middle Ages</source>
        <translation>KORVANTH ver 0.25  -  guerra y fortuna en la Edad Media</translation>
    </message>
    <message>
        <source>Rules, pictures and music by the KORVANTH team</source>
        <translation>Reglas, imágenes y música del equipo KORVANTH</translation>
    </message>
    <message>
        <source>Press Enter to go on to the Game Slots</source>
        <translation>Pulse Intro para pasar a Ranuras de partida</translation>
    </message>
</context>
</TS>
