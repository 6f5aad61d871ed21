<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 scroll</source>
        <translation>%1, desplazamiento</translation>
    </message>
    <message>
        <source>%1 side scroll</source>
        <translation>%1, desplazamiento horizontal</translation>
    </message>
</context>
<context>
    <name>ButtonTip</name>
    <message>
        <source>Open the help page of this screen (F1)</source>
        <translation>Abrir la página de ayuda de esta pantalla (F1)</translation>
    </message>
    <message>
        <source>Close this screen and go back</source>
        <translation>Cerrar esta pantalla y volver</translation>
    </message>
    <message>
        <source>Back to the Game Slots: open or close turns</source>
        <translation>Volver a las ranuras de partida: abrir o cerrar turnos</translation>
    </message>
    <message>
        <source>Read this turn&apos;s events and messages, write to other families</source>
        <translation>Leer los sucesos y mensajes del turno, escribir a otras familias</translation>
    </message>
    <message>
        <source>The map with your territories, armies, spies and ships</source>
        <translation>El mapa con tus territorios, ejércitos, espías y barcos</translation>
    </message>
    <message>
        <source>Try out a battle between two armies</source>
        <translation>Probar una batalla entre dos ejércitos</translation>
    </message>
    <message>
        <source>Sound, music, graphics and map settings</source>
        <translation>Ajustes de sonido, música, gráficos y mapa</translation>
    </message>
    <message>
        <source>The prices of recruits, castles, repairs and spies</source>
        <translation>Los precios de reclutas, castillos, reparaciones y espías</translation>
    </message>
    <message>
        <source>List the keys this screen answers to</source>
        <translation>Mostrar las teclas a las que responde esta pantalla</translation>
    </message>
    <message>
        <source>Show the map larger</source>
        <translation>Mostrar el mapa más grande</translation>
    </message>
    <message>
        <source>Show more of the map</source>
        <translation>Mostrar más parte del mapa</translation>
    </message>
    <message>
        <source>Find a territory by name</source>
        <translation>Buscar un territorio por su nombre</translation>
    </message>
    <message>
        <source>Taxes, trade, castle repair and spies of this territory</source>
        <translation>Impuestos, comercio, reparación del castillo y espías de este territorio</translation>
    </message>
    <message>
        <source>Garrison, recruiting and armies in this territory</source>
        <translation>Guarnición, reclutamiento y ejércitos de este territorio</translation>
    </message>
    <message>
        <source>The ships in this sea zone</source>
        <translation>Los barcos de esta zona marítima</translation>
    </message>
    <message>
        <source>Give the selected army its order for this turn</source>
        <translation>Dar al ejército elegido su orden para este turno</translation>
    </message>
    <message>
        <source>Recruit units of this row, paid from the castle&apos;s gold and goods</source>
        <translation>Reclutar unidades de esta fila, pagadas con el oro y los bienes del castillo</translation>
    </message>
    <message>
        <source>Make a new army from the buffer (at least %1 Soldiers, %2 Knights)</source>
        <translation>Formar un nuevo ejército con la reserva (al menos %1 soldados, %2 caballeros)</translation>
    </message>
    <message>
        <source>Put back every purchase and move since you selected the row</source>
        <translation>Deshacer compras y movimientos desde que elegiste la fila</translation>
    </message>
    <message>
        <source>Attack an enemy army you can see here (a spy must be here)</source>
        <translation>Atacar un ejército enemigo visible aquí (debe haber un espía)</translation>
    </message>
    <message>
        <source>Assault the castle of another family in this territory</source>
        <translation>Asaltar el castillo de otra familia en este territorio</translation>
    </message>
    <message>
        <source>Plunder this territory for gold</source>
        <translation>Saquear este territorio para obtener oro</translation>
    </message>
    <message>
        <source>Join another army of yours or your castle&apos;s garrison</source>
        <translation>Unirse a otro de tus ejércitos o a la guarnición de tu castillo</translation>
    </message>
    <message>
        <source>Build a ship and launch it into a neighbouring sea zone</source>
        <translation>Construir un barco y botarlo en una zona marítima vecina</translation>
    </message>
    <message>
        <source>Build a castle here or raise it one level</source>
        <translation>Construir aquí un castillo o subirlo un nivel</translation>
    </message>
    <message>
        <source>Set how this army fights in battle</source>
        <translation>Decidir cómo lucha este ejército en batalla</translation>
    </message>
    <message>
        <source>Sell goods from the castle&apos;s stores to the market</source>
        <translation>Vender al mercado bienes de los almacenes del castillo</translation>
    </message>
    <message>
        <source>Repair 1% of the castle&apos;s damage</source>
        <translation>Reparar el 1 % del daño del castillo</translation>
    </message>
    <message>
        <source>Recruit one spy here for %1 Gold</source>
        <translation>Reclutar aquí un espía por %1 de oro</translation>
    </message>
    <message>
        <source>Recruit ten spies here for %1 Gold</source>
        <translation>Reclutar aquí diez espías por %1 de oro</translation>
    </message>
    <message>
        <source>Put back everything changed on this screen</source>
        <translation>Deshacer todo lo cambiado en esta pantalla</translation>
    </message>
    <message>
        <source>Repair 1% of damage, paid by the army aboard</source>
        <translation>Reparar el 1 % del daño, pagado por el ejército a bordo</translation>
    </message>
    <message>
        <source>Attack another family&apos;s ship in this sea zone</source>
        <translation>Atacar un barco de otra familia en esta zona marítima</translation>
    </message>
    <message>
        <source>Set how this ship fights at sea</source>
        <translation>Decidir cómo lucha este barco en el mar</translation>
    </message>
    <message>
        <source>Replay the battle of this event</source>
        <translation>Volver a ver la batalla de este suceso</translation>
    </message>
    <message>
        <source>Write a message to other families</source>
        <translation>Escribir un mensaje a otras familias</translation>
    </message>
    <message>
        <source>Delete the selected message</source>
        <translation>Borrar el mensaje elegido</translation>
    </message>
    <message>
        <source>Send the message you wrote</source>
        <translation>Enviar el mensaje que escribiste</translation>
    </message>
    <message>
        <source>Drop the message you are writing</source>
        <translation>Descartar el mensaje que estás escribiendo</translation>
    </message>
    <message>
        <source>Events and messages you received</source>
        <translation>Sucesos y mensajes recibidos</translation>
    </message>
    <message>
        <source>Messages you sent this turn</source>
        <translation>Mensajes enviados en este turno</translation>
    </message>
    <message>
        <source>Keep these tactics under a name of your own</source>
        <translation>Guardar esta táctica con un nombre propio</translation>
    </message>
    <message>
        <source>Load the standard Linear Front tactics</source>
        <translation>Cargar la táctica estándar Frente lineal</translation>
    </message>
    <message>
        <source>Load the standard Wedge tactics</source>
        <translation>Cargar la táctica estándar Cuña</translation>
    </message>
    <message>
        <source>Load the standard Enticement tactics</source>
        <translation>Cargar la táctica estándar Señuelo</translation>
    </message>
    <message>
        <source>Send every group back to its starting cell</source>
        <translation>Devolver cada grupo a su casilla inicial</translation>
    </message>
    <message>
        <source>Choose the families who receive the message</source>
        <translation>Elegir las familias que reciben el mensaje</translation>
    </message>
    <message>
        <source>Store the tactics under this name</source>
        <translation>Guardar la táctica con este nombre</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Accept and close</source>
        <translation>Aceptar y cerrar</translation>
    </message>
    <message>
        <source>Select every family</source>
        <translation>Elegir todas las familias</translation>
    </message>
    <message>
        <source>Select no family</source>
        <translation>No elegir ninguna familia</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation>Ventana de selección</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Converter</source>
        <translation>&amp;Conversor</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>The screens you open from now on speak the new language; those open already follow when KORVANTH starts again.</source>
        <translation>Las pantallas que abras a partir de ahora usarán el nuevo idioma; las ya abiertas lo harán cuando KORVANTH se inicie de nuevo.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>KORVANTH Help</source>
        <translation>Ayuda de KORVANTH</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Hide this screen: nothing is closed or lost; its link brings it back, and Game Slots returns when no screen is left</source>
        <translation>Ocultar esta pantalla: nada se cierra ni se pierde; su enlace la recupera, y las Ranuras de partida vuelven cuando no queda ninguna pantalla</translation>
    </message>
    <message>
        <source>Hide this window</source>
        <translation>Ocultar esta ventana</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Game Slots</source>
        <translation>Ranuras de partida</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Battle Simulator</source>
        <translation>Simulador de batalla</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>View Old Turns</source>
        <translation>Ver turnos anteriores</translation>
    </message>
    <message>
        <source>Turn Manager</source>
        <translation>Gestor de turnos</translation>
    </message>
    <message>
        <source>KORVANTH ver 0.25</source>
        <translation>KORVANTH versión 0.25</translation>
    </message>
</context>
<context>
    <name>OldTurnMark</name>
    <message>
        <source>This is an archived turn, shown as it was: nothing can be changed on it.</source>
        <translation>Este es un turno archivado, mostrado tal como fue: no se puede cambiar nada.</translation>
    </message>
    <message>
        <source>Old turn %1 - read-only</source>
        <translation>Turno anterior %1 - solo lectura</translation>
    </message>
    <message>
        <source>%1 - old turn, read-only</source>
        <translation>%1 - turno anterior, solo lectura</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>the password store did not answer</source>
        <translation>el almacén de contraseñas no respondió</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Squire</source>
        <translation>Escudero</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Warlord</source>
        <translation>Señor de la guerra</translation>
    </message>
    <message>
        <source>the original computer player: simple rules and coin tosses</source>
        <translation>el jugador informático original: reglas sencillas y lanzar una moneda</translation>
    </message>
    <message>
        <source>raises armies, takes the nearest free land, keeps an army on its borders, fills its castle guards and fights only the battles it has won in a forecast</source>
        <translation>recluta ejércitos, toma la tierra libre más cercana, mantiene un ejército en sus fronteras, completa la guardia de sus castillos y solo libra las batallas que ha ganado en un pronóstico</translation>
    </message>
    <message>
        <source>also raises armies faster and larger, taxes harder and sends spies to look at enemy castles</source>
        <translation>además recluta ejércitos más rápidos y mayores, cobra más impuestos y envía espías a observar los castillos enemigos</translation>
    </message>
    <message>
        <source>also raises new castles, storms the castles its spies and forecasts say will fall, tries every standard tactics set in its forecasts and lets the tactics adviser choose the tactics of its attacks</source>
        <translation>además levanta nuevos castillos, asalta los castillos que según sus espías y pronósticos caerán, prueba todas las tácticas estándar en sus pronósticos y deja que el consejero táctico elija la táctica de sus ataques</translation>
    </message>
</context>
<context>
    <name>ScreenLook</name>
    <message>
        <source>Click and Drag here to move this window</source>
        <translation>Haz clic y arrastra aquí para mover esta ventana</translation>
    </message>
</context>
<context>
    <name>TurnFileText</name>
    <message>
        <source>the game master&apos;s game file</source>
        <translation>el archivo de partida del director de juego</translation>
    </message>
    <message>
        <source>the game master&apos;s previous game file</source>
        <translation>el archivo de partida anterior del director de juego</translation>
    </message>
    <message>
        <source>a new turn</source>
        <translation>un turno nuevo</translation>
    </message>
    <message>
        <source>a new turn of the %1 family</source>
        <translation>un turno nuevo de la familia %1</translation>
    </message>
    <message>
        <source>a turn in play</source>
        <translation>un turno en juego</translation>
    </message>
    <message>
        <source>a turn in play of the %1 family</source>
        <translation>un turno en juego de la familia %1</translation>
    </message>
    <message>
        <source>a closed turn</source>
        <translation>un turno cerrado</translation>
    </message>
    <message>
        <source>a closed turn of the %1 family</source>
        <translation>un turno cerrado de la familia %1</translation>
    </message>
    <message>
        <source>a KORVANTH game or turn file</source>
        <translation>un archivo de partida o de turno de KORVANTH</translation>
    </message>
    <message>
        <source>%1 is not a KORVANTH game or turn file, or it is damaged (%2).</source>
        <translation>%1 no es un archivo de partida o de turno de KORVANTH, o está dañado (%2).</translation>
    </message>
    <message>
        <source>%1 is named as %2, but it cannot be read (%3).</source>
        <translation>%1 es, por su nombre, %2, pero no se puede leer (%3).</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3.</source>
        <translation>%1 es %2: turno %3.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4.</source>
        <translation>%1 es %2: turno %3, creado el %4.</translation>
    </message>
    <message>
        <source>%1 is %2: turn %3, made on %4 at %5.</source>
        <translation>%1 es %2: turno %3, creado el %4 a las %5.</translation>
    </message>
    <message>
        <source>The family holds %1 territory.</source>
        <translation>La familia posee %1 territorio.</translation>
    </message>
    <message>
        <source>The family holds %1 territories.</source>
        <translation>La familia posee %1 territorios.</translation>
    </message>
</context>
</TS>
