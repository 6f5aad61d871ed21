<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Desktop&apos;s (%1)</source>
        <translation>La del escritorio (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The screens&apos; language; game files, turns, messages and logs stay in English, so that players of every language share one game</source>
        <translation>El idioma de las pantallas; los archivos de partida, turnos, mensajes y registros siguen en inglés, para que jugadores de todos los idiomas compartan una partida</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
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
        <source>Soldiers</source>
        <translation>Soldados</translation>
    </message>
    <message>
        <source>Archers</source>
        <translation>Arqueros</translation>
    </message>
    <message>
        <source>Knights</source>
        <translation>Caballeros</translation>
    </message>
    <message>
        <source>Rams</source>
        <translation>Arietes</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Torres de asedio</translation>
    </message>
    <message>
        <source>Catapults</source>
        <translation>Catapultas</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>No Visible Army to Attack in this Territory</source>
        <translation>No hay ningún ejército visible que atacar en este territorio</translation>
    </message>
    <message>
        <source>An enemy army is visible only where you have a Spy: send a Spy here first.</source>
        <translation>Un ejército enemigo solo es visible donde tienes un espía: envía primero un espía aquí.</translation>
    </message>
    <message>
        <source>Selected Army:</source>
        <translation>Ejército elegido:</translation>
    </message>
    <message>
        <source>No enemy castle to attack on this territory</source>
        <translation>No hay ningún castillo enemigo que atacar en este territorio</translation>
    </message>
    <message>
        <source>Only a castle of another family (or of none) can be attacked.</source>
        <translation>Solo se puede atacar el castillo de otra familia (o de ninguna).</translation>
    </message>
    <message>
        <source>No Friend Army or Castle to combine to</source>
        <translation>No hay ningún ejército propio ni castillo al que unirse</translation>
    </message>
    <message>
        <source>Combining needs another army of yours here, or your own castle.</source>
        <translation>Para unirse hace falta aquí otro ejército tuyo o tu propio castillo.</translation>
    </message>
    <message>
        <source>Selected Friend Army:</source>
        <translation>Ejército propio elegido:</translation>
    </message>
    <message>
        <source>Castle Guard</source>
        <translation>Guardia del castillo</translation>
    </message>
    <message>
        <source>Select Sea Zone</source>
        <translation>Elegir zona marítima</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Barco elegido:</translation>
    </message>
    <message>
        <source>A ship sails only into a neighbouring sea zone.</source>
        <translation>Un barco solo navega a una zona marítima vecina.</translation>
    </message>
    <message>
        <source>A spy travels only on land.</source>
        <translation>Un espía solo viaja por tierra.</translation>
    </message>
    <message>
        <source>Stay Still</source>
        <translation>Quedarse quieto</translation>
    </message>
    <message>
        <source>Attack Castle</source>
        <translation>Atacar el castillo</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Construir/mejorar castillo</translation>
    </message>
    <message>
        <source>Combine to Castle Guard</source>
        <translation>Unirse a la guardia del castillo</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Saquear territorio</translation>
    </message>
</context>
<context>
    <name>kv::ui::AdministrationScreen</name>
    <message>
        <source>Territory Administration</source>
        <translation>Administración del territorio</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Territorio:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Población:</translation>
    </message>
    <message>
        <source>Castle Gold:</source>
        <translation>Oro del castillo:</translation>
    </message>
    <message>
        <source>Food Supply:</source>
        <translation>Víveres:</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Tipo de castillo:</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Daño castillo %:</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Territory Tax %:</source>
        <translation>Impuesto %:</translation>
    </message>
    <message>
        <source>Next Gold Income:</source>
        <translation>Próximo ingreso:</translation>
    </message>
    <message>
        <source>Tax Approval:</source>
        <translation>Aceptación impuesto:</translation>
    </message>
    <message>
        <source>Overall Spies:</source>
        <translation>Espías en total:</translation>
    </message>
    <message>
        <source>Buy 1</source>
        <translation>1 espía</translation>
    </message>
    <message>
        <source>Buy 10</source>
        <translation>10 espías</translation>
    </message>
    <message>
        <source>Buy/Sell</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Undo All</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Castle
Quantity</source>
        <translation>Cantidad
castillo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Territory
Quantity</source>
        <translation>Cantidad
territorio</translation>
    </message>
    <message>
        <source>Territory
Production</source>
        <translation>Producción
territorio</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Buy %1 from the market into the castle&apos;s stores</source>
        <translation>Comprar %1 en el mercado para los almacenes del castillo</translation>
    </message>
    <message>
        <source>Sell %1 from the castle&apos;s stores to the market</source>
        <translation>Vender %1 de los almacenes del castillo al mercado</translation>
    </message>
    <message>
        <source>An old turn is only shown: nothing can be changed.</source>
        <translation>Un turno anterior solo se muestra: no se puede cambiar nada.</translation>
    </message>
    <message>
        <source>Castle repaired by 1%: %1% damage left</source>
        <translation>Castillo reparado un 1%: queda un %1% de daño</translation>
    </message>
    <message>
        <source>Recruited %1 spy for %2 Gold; it stays here until you move it on the Map</source>
        <translation>%1 espía reclutado por %2 de Oro; se queda aquí hasta que lo muevas en el Mapa</translation>
    </message>
    <message>
        <source>Recruited %1 spies for %2 Gold; they stay here until you move them on the Map</source>
        <translation>%1 espías reclutados por %2 de Oro; se quedan aquí hasta que los muevas en el Mapa</translation>
    </message>
    <message>
        <source>Every change on this screen undone</source>
        <translation>Deshechos todos los cambios de esta pantalla</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyOrdersScreen</name>
    <message>
        <source>Attack Enemy Army</source>
        <translation>Atacar ejército enemigo</translation>
    </message>
    <message>
        <source>Attack Enemy Castle</source>
        <translation>Atacar castillo enemigo</translation>
    </message>
    <message>
        <source>Pillage Territory</source>
        <translation>Saquear territorio</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Táctica del ejército</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Combine to Friend Army</source>
        <translation>Unirse a ejército propio</translation>
    </message>
    <message>
        <source>Build Ship</source>
        <translation>Construir barco</translation>
    </message>
    <message>
        <source>Build/Upgrade Castle</source>
        <translation>Construir/mejorar castillo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Army Orders</source>
        <translation>Órdenes del ejército</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>An old turn is only shown: no orders can be given.</source>
        <translation>Un turno anterior solo se muestra: no se pueden dar órdenes.</translation>
    </message>
    <message>
        <source>Army # %1: %2</source>
        <translation>Ejército # %1: %2</translation>
    </message>
</context>
<context>
    <name>kv::ui::ArmyScreen</name>
    <message>
        <source>Gold:</source>
        <translation>Oro:</translation>
    </message>
    <message>
        <source>Iron:</source>
        <translation>Hierro:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Madera:</translation>
    </message>
    <message>
        <source>Horses:</source>
        <translation>Caballos:</translation>
    </message>
    <message>
        <source>Textiles:</source>
        <translation>Telas:</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Daño %:</translation>
    </message>
    <message>
        <source>To the buffer</source>
        <translation>A la reserva</translation>
    </message>
    <message>
        <source>From the buffer</source>
        <translation>Desde la reserva</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Gestionar ejércitos</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Army list</source>
        <translation>Lista de ejércitos</translation>
    </message>
    <message>
        <source>Armies:</source>
        <translation>Ejércitos:</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Army #:</source>
        <translation>Ejército #:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Recruit %1 into the selected army or garrison; each costs %2, paid by the castle</source>
        <translation>Reclutar %1 en el ejército o la guarnición elegidos; cada uno cuesta %2, pagado por el castillo</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <translation>Comprar %1</translation>
    </message>
    <message>
        <source>All »</source>
        <translation>Todo »</translation>
    </message>
    <message>
        <source>Move all of the selected row to the buffer (as far as the minimum an army keeps allows)</source>
        <translation>Pasar toda la fila elegida a la reserva (hasta donde lo permita el mínimo de un ejército)</translation>
    </message>
    <message>
        <source>« All</source>
        <translation>« Todo</translation>
    </message>
    <message>
        <source>Move all of the selected row from the buffer (as far as the army&apos;s or garrison&apos;s maximum allows)</source>
        <translation>Sacar toda la fila elegida de la reserva (hasta donde lo permita el máximo del ejército o la guarnición)</translation>
    </message>
    <message>
        <source>Type how many the arrows and Buy move (or choose x 1 ... x 10.000)</source>
        <translation>Escribe cuántos mueven las flechas y Comprar (o elige x 1 ... x 10.000)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Dar órdenes</translation>
    </message>
    <message>
        <source>Create New Army</source>
        <translation>Crear nuevo ejército</translation>
    </message>
    <message>
        <source>Undo Buy/Buffer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 Castle</source>
        <translation>Castillo %1</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Ejército #%2 de %1</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Sin castillo</translation>
    </message>
    <message>
        <source>Castle: %1</source>
        <translation>Castillo: %1</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>Moved %1 from %2 to the buffer</source>
        <translation>%1 pasados a la reserva (desde: %2)</translation>
    </message>
    <message>
        <source>Moved %1 from the buffer to %2</source>
        <translation>%1 sacados de la reserva (hacia: %2)</translation>
    </message>
    <message>
        <source>the garrison</source>
        <translation>la guarnición</translation>
    </message>
    <message>
        <source>Army # %1</source>
        <translation>Ejército # %1</translation>
    </message>
    <message>
        <source>Use Units in the Buffer first</source>
        <translation>Usa primero las unidades de la reserva</translation>
    </message>
    <message>
        <source>There must be at least 40 Soldiers and 5 Knights into the buffer in order to create a new Army</source>
        <translation>Debe haber al menos 40 Soldados y 5 Caballeros en la reserva para crear un nuevo ejército</translation>
    </message>
    <message>
        <source>Created Army # %1 with %2 Soldiers and %3 Knights</source>
        <translation>Creado el ejército # %1 con %2 Soldados y %3 Caballeros</translation>
    </message>
    <message>
        <source>Purchases and moves since the last selection undone</source>
        <translation>Deshechas las compras y movimientos desde la última selección</translation>
    </message>
    <message>
        <source>Use the &apos;Manage Armies&apos; window to manage and create new Armies</source>
        <translation>Usa la ventana &apos;Gestionar ejércitos&apos; para gestionar y crear ejércitos</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Puedes seleccionar y deseleccionar con el ratón</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>o usar estas teclas:</translation>
    </message>
    <message>
        <source>A: set the focus on the Armies&apos; list</source>
        <translation>A: foco en la lista de ejércitos</translation>
    </message>
    <message>
        <source>    (Cursor Keys move among Armies)</source>
        <translation>    (las flechas recorren los ejércitos)</translation>
    </message>
    <message>
        <source>G: give orders to an Army</source>
        <translation>G: dar órdenes a un ejército</translation>
    </message>
    <message>
        <source>P: show prices for units</source>
        <translation>P: mostrar precios de las unidades</translation>
    </message>
    <message>
        <source>U: undo buffer/buy</source>
        <translation>U: deshacer reserva/compra</translation>
    </message>
    <message>
        <source>Q: quit window</source>
        <translation>Q: salir de la ventana</translation>
    </message>
    <message>
        <source>ESC: activate Buffer, then use:</source>
        <translation>ESC: activar la reserva, luego:</translation>
    </message>
    <message>
        <source>          CTRL + Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          CTRL + cursor &apos;Arriba&apos; y &apos;Abajo&apos; recorre las unidades</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>Pulsa &apos;F1&apos; para abrir la ayuda en línea</translation>
    </message>
    <message>
        <source>Put the units in the buffer into an army or the garrison, or Create New Army, before leaving.</source>
        <translation>Pon las unidades de la reserva en un ejército o la guarnición, o crea un nuevo ejército, antes de salir.</translation>
    </message>
    <message>
        <source>You must empty the buffer first</source>
        <translation>Primero debes vaciar la reserva</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldados:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Arqueros:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Caballeros:</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Arietes:</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Torres:</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultas:</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapAreaList</name>
    <message>
        <source>%1 Army #%2 aboard Ship #%3</source>
        <translation>Ejército #%2 de %1 a bordo del barco #%3</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Ejército #%2 de %1</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Barco #%2 de %1</translation>
    </message>
    <message>
        <source>%1 Spy #%2</source>
        <translation>Espía #%2 de %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>No castle</source>
        <translation>Sin castillo</translation>
    </message>
    <message>
        <source>Sea Zone #%1</source>
        <translation>Zona marítima #%1</translation>
    </message>
    <message>
        <source>%1, owner %2, %3</source>
        <translation>%1, propietario %2, %3</translation>
    </message>
    <message>
        <source>%1, units seen: %2</source>
        <translation>%1, unidades vistas: %2</translation>
    </message>
    <message>
        <source>Map as a list</source>
        <translation>Mapa como lista</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Units seen</source>
        <translation>Unidades vistas</translation>
    </message>
    <message>
        <source>Every territory and sea zone with its owner, its castle and the units you see there. Enter makes the area the current area of the map.</source>
        <translation>Cada territorio y zona marítima con su propietario, su castillo y las unidades que ves allí. Enter la convierte en la zona actual del mapa.</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapScreen</name>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Ejércitos</translation>
    </message>
    <message>
        <source>Spies</source>
        <translation>Espías</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Barcos</translation>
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
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>Enemigo</translation>
    </message>
    <message>
        <source>Area List</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Every area with its owner, its castle and the units seen there, as a table (V)</source>
        <translation>Cada zona con su propietario, su castillo y las unidades vistas, en una tabla (V)</translation>
    </message>
    <message>
        <source>%1 Movements</source>
        <translation>Movimientos %1</translation>
    </message>
    <message>
        <source>Territory Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Write the territories&apos; names on the map (L)</source>
        <translation>Escribir los nombres de los territorios en el mapa (L)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Territory:</source>
        <translation>Territorio:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Population:</source>
        <translation>Población:</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Manage Armies</source>
        <translation>Ejércitos</translation>
    </message>
    <message>
        <source>Manage Ships</source>
        <translation>Barcos</translation>
    </message>
    <message>
        <source>Page of the unit list</source>
        <translation>Página de la lista de unidades</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Ship Damage %:</source>
        <translation>Daño del barco %:</translation>
    </message>
    <message>
        <source>Ship Action:</source>
        <translation>Acción del barco:</translation>
    </message>
    <message>
        <source>Notes on this area</source>
        <translation>Notas sobre esta zona</translation>
    </message>
    <message>
        <source>Notes on this unit</source>
        <translation>Notas sobre esta unidad</translation>
    </message>
    <message>
        <source>Notes on the shipped army</source>
        <translation>Notas sobre el ejército embarcado</translation>
    </message>
    <message>
        <source>Give Orders</source>
        <translation>Dar órdenes</translation>
    </message>
    <message>
        <source>Sea Zone:</source>
        <translation>Zona marítima:</translation>
    </message>
    <message>
        <source>%1. The arrow keys move among the areas; V lists every area, L writes the names.</source>
        <translation>%1. Las flechas recorren las zonas; V lista todas las zonas, L escribe los nombres.</translation>
    </message>
    <message>
        <source>Ship #%1 of %2</source>
        <translation>Barco #%1 de %2</translation>
    </message>
    <message>
        <source>Spy #%1 of %2</source>
        <translation>Espía #%1 de %2</translation>
    </message>
    <message>
        <source>Army #%1 of %2</source>
        <translation>Ejército #%1 de %2</translation>
    </message>
    <message>
        <source>Ship # %1 of %2</source>
        <translation>Barco # %1 de %2</translation>
    </message>
    <message>
        <source>Spy # %1 of %2</source>
        <translation>Espía # %1 de %2</translation>
    </message>
    <message>
        <source>Army # %1 of %2</source>
        <translation>Ejército # %1 de %2</translation>
    </message>
    <message>
        <source>%1: click a marked area (or use the arrow keys) to move it</source>
        <translation>%1: haz clic en una zona marcada (o usa las flechas) para mover la unidad</translation>
    </message>
    <message>
        <source>Shipped Army: #%1</source>
        <translation>Ejército embarcado: #%1</translation>
    </message>
    <message>
        <source>Only your own units take orders; this one is %1&apos;s.</source>
        <translation>Solo tus unidades reciben órdenes; esta es de %1.</translation>
    </message>
    <message>
        <source>Choose Show: Armies to list your armies here</source>
        <translation>Elige Ver: Ejércitos para listar aquí tus ejércitos</translation>
    </message>
    <message>
        <source>, or Show: Armies for your armies</source>
        <translation>, o Ver: Ejércitos para tus ejércitos</translation>
    </message>
    <message>
        <source>Choose Show: Ships to list your ships here</source>
        <translation>Elige Ver: Barcos para listar aquí tus barcos</translation>
    </message>
    <message>
        <source>, or Show: Ships for your ships</source>
        <translation>, o Ver: Barcos para tus barcos</translation>
    </message>
    <message>
        <source>Choose Show: Spies to list your spies here</source>
        <translation>Elige Ver: Espías para listar aquí tus espías</translation>
    </message>
    <message>
        <source>, or Show: Spies for your spies</source>
        <translation>, o Ver: Espías para tus espías</translation>
    </message>
    <message>
        <source>This is the first unit on this page.</source>
        <translation>Esta es la primera unidad de esta página.</translation>
    </message>
    <message>
        <source>No more units on this page.</source>
        <translation>No hay más unidades en esta página.</translation>
    </message>
    <message>
        <source>Use the Map window to move among Territories and</source>
        <translation>Usa la ventana Mapa para recorrer territorios y</translation>
    </message>
    <message>
        <source>Sea Zones and to move your Units among Territories</source>
        <translation>zonas marítimas y mover tus unidades entre territorios</translation>
    </message>
    <message>
        <source>You can use the mouse to select and deselect</source>
        <translation>Puedes seleccionar y deseleccionar con el ratón</translation>
    </message>
    <message>
        <source>items or you can use these Keys:</source>
        <translation>o usar estas teclas:</translation>
    </message>
    <message>
        <source>T: select Territories</source>
        <translation>T: elegir territorios</translation>
    </message>
    <message>
        <source>S: select Sea Zones</source>
        <translation>S: elegir zonas marítimas</translation>
    </message>
    <message>
        <source>Cursor Keys: move among Territories and Sea Zones</source>
        <translation>Cursores: recorrer territorios y zonas marítimas</translation>
    </message>
    <message>
        <source>ESC: select/deselect Units, then use:</source>
        <translation>ESC: seleccionar/deseleccionar unidades, luego:</translation>
    </message>
    <message>
        <source>          Cursor &apos;Up&apos; &amp; &apos;Down&apos; to scroll among Units</source>
        <translation>          Cursor &apos;Arriba&apos; y &apos;Abajo&apos; recorre las unidades</translation>
    </message>
    <message>
        <source>          Cursor &apos;Left&apos; &amp; &apos;Right&apos; to move your Units</source>
        <translation>          Cursor &apos;Izquierda&apos; y &apos;Derecha&apos; mueve tus unidades</translation>
    </message>
    <message>
        <source>CTRL + Cursor &apos;Left&apos; &amp; &apos;Right&apos; to scroll among all Units</source>
        <translation>CTRL + cursor &apos;Izquierda&apos; y &apos;Derecha&apos; recorre todas las unidades</translation>
    </message>
    <message>
        <source>A: show Armies</source>
        <translation>A: mostrar ejércitos</translation>
    </message>
    <message>
        <source>P: show Spies</source>
        <translation>P: mostrar espías</translation>
    </message>
    <message>
        <source>H: show Ships</source>
        <translation>H: mostrar barcos</translation>
    </message>
    <message>
        <source>I: show Iron</source>
        <translation>I: mostrar hierro</translation>
    </message>
    <message>
        <source>W: show Wood</source>
        <translation>W: mostrar madera</translation>
    </message>
    <message>
        <source>O: show Horses</source>
        <translation>O: mostrar caballos</translation>
    </message>
    <message>
        <source>F: show Food</source>
        <translation>F: mostrar comida</translation>
    </message>
    <message>
        <source>X: show Textiles</source>
        <translation>X: mostrar telas</translation>
    </message>
    <message>
        <source>N: show nothing</source>
        <translation>N: no mostrar nada</translation>
    </message>
    <message>
        <source>M: show/hide Movements</source>
        <translation>M: mostrar/ocultar movimientos</translation>
    </message>
    <message>
        <source>Use &apos;F1&apos; key to recall the on line Help</source>
        <translation>Pulsa &apos;F1&apos; para abrir la ayuda en línea</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldados:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Arqueros:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Caballeros:</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Arietes:</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Torres:</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultas:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Oro:</translation>
    </message>
</context>
<context>
    <name>kv::ui::MapView</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Scroll the map up or down</source>
        <translation>Desplazar el mapa arriba o abajo</translation>
    </message>
    <message>
        <source>Scroll the map left or right</source>
        <translation>Desplazar el mapa a izquierda o derecha</translation>
    </message>
    <message>
        <source> Sea Zone #%1 </source>
        <translation> Zona marítima #%1 </translation>
    </message>
</context>
<context>
    <name>kv::ui::NotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The note could not be saved:
%1</source>
        <translation>No se pudo guardar la nota:
%1</translation>
    </message>
</context>
<context>
    <name>kv::ui::OptionsScreen</name>
    <message>
        <source>Keep the screens at their own size (1:1)</source>
        <translation>Mantener las pantallas a su propio tamaño (1:1)</translation>
    </message>
    <message>
        <source>Off: the screens grow with the window to the largest size that fits</source>
        <translation>Desactivado: las pantallas crecen con la ventana hasta el mayor tamaño que quepa</translation>
    </message>
    <message>
        <source>High contrast (bright text on black, plain buttons)</source>
        <translation>Alto contraste (texto claro sobre negro, botones lisos)</translation>
    </message>
    <message>
        <source>Every text at least 4.5:1 against its background; the skin&apos;s pictures are not shown</source>
        <translation>Todo texto al menos 4,5:1 frente a su fondo; no se muestran las imágenes del aspecto</translation>
    </message>
    <message>
        <source>Family marks (each family&apos;s number on battle pieces and map)</source>
        <translation>Marcas de familia (número de familia en piezas y mapa)</translation>
    </message>
    <message>
        <source>Tells the families apart by more than their colours</source>
        <translation>Distingue las familias por algo más que sus colores</translation>
    </message>
    <message>
        <source>Show &apos;Territory Number/Name&apos; Tooltip when Mousepointer on the Map</source>
        <translation>Mostrar &apos;Número/Nombre del territorio&apos; sobre el mapa</translation>
    </message>
    <message>
        <source>Enhanced Graphics (bitmap background for windows and buttons)</source>
        <translation>Gráficos mejorados (fondo de imagen en ventanas y botones)</translation>
    </message>
    <message>
        <source>Enable MIDI music in all windows</source>
        <translation>Activar la música MIDI en todas las ventanas</translation>
    </message>
    <message>
        <source>Enable WAV sound effects in all windows</source>
        <translation>Activar los efectos de sonido WAV en todas las ventanas</translation>
    </message>
    <message>
        <source>Mail Settings...</source>
        <translation>Ajustes de correo...</translation>
    </message>
    <message>
        <source>How your closed turns are mailed to the game master</source>
        <translation>Cómo se envían tus turnos cerrados al director de juego</translation>
    </message>
    <message>
        <source>Your choice will have full effect on the windows next time you start KORVANTH</source>
        <translation>Tu elección tendrá pleno efecto en las ventanas la próxima vez que inicies KORVANTH</translation>
    </message>
</context>
<context>
    <name>kv::ui::PricesScreen</name>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Soldier:</source>
        <translation>Soldado:</translation>
    </message>
    <message>
        <source>Archer:</source>
        <translation>Arquero:</translation>
    </message>
    <message>
        <source>Knight:</source>
        <translation>Caballero:</translation>
    </message>
    <message>
        <source>Spy:</source>
        <translation>Espía:</translation>
    </message>
    <message>
        <source>Ram:</source>
        <translation>Ariete:</translation>
    </message>
    <message>
        <source>Tower:</source>
        <translation>Torre:</translation>
    </message>
    <message>
        <source>Catapult:</source>
        <translation>Catapulta:</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Hombres</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>Ships</source>
        <translation>Barcos</translation>
    </message>
    <message>
        <source>Building:</source>
        <translation>Construcción:</translation>
    </message>
    <message>
        <source>1% Repairing:</source>
        <translation>Reparar 1%:</translation>
    </message>
    <message>
        <source>Castles Building</source>
        <translation>Construcción de castillos</translation>
    </message>
    <message>
        <source>Castles 1% Repairing</source>
        <translation>Castillos: reparar 1%</translation>
    </message>
    <message>
        <source>Donjon:</source>
        <translation>Torreón:</translation>
    </message>
    <message>
        <source>Defenced:</source>
        <translation>Fortificado:</translation>
    </message>
    <message>
        <source>Double Defenced:</source>
        <translation>Muy fortificado:</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsScreen</name>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Barco #%2 de %1</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldados:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Arqueros:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Caballeros:</translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation>Arietes:</translation>
    </message>
    <message>
        <source>Towers:</source>
        <translation>Torres:</translation>
    </message>
    <message>
        <source>Catapults:</source>
        <translation>Catapultas:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Oro:</translation>
    </message>
    <message>
        <source>Ships in Sea Zone</source>
        <translation>Barcos en la zona</translation>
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
        <translation>Barcos:</translation>
    </message>
    <message>
        <source>Ships in this sea zone</source>
        <translation>Barcos de esta zona marítima</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Ship #:</source>
        <translation>Barco #:</translation>
    </message>
    <message>
        <source>Damage %:</source>
        <translation>Daño %:</translation>
    </message>
    <message>
        <source>Ship&apos;s notes</source>
        <translation>Notas del barco</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Repair Ship</source>
        <translation>Reparar barco</translation>
    </message>
    <message>
        <source>Attack Enemy Ship</source>
        <translation>Atacar barco enemigo</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Táctica del barco</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Shipped Army</source>
        <translation>Ejército embarcado</translation>
    </message>
    <message>
        <source>Army&apos;s notes</source>
        <translation>Notas del ejército</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Ejército #%1</translation>
    </message>
    <message>
        <source>Ship # %1 repaired by 1% for %2 Gold: %3% damage left</source>
        <translation>Barco # %1 reparado un 1% por %2 de Oro: queda un %3% de daño</translation>
    </message>
    <message>
        <source>%1 - not now: %2</source>
        <translation>%1 - ahora no: %2</translation>
    </message>
    <message>
        <source>Only ships of other families in this sea zone can be attacked.</source>
        <translation>Solo se pueden atacar barcos de otras familias en esta zona marítima.</translation>
    </message>
    <message>
        <source>Selected Ship:</source>
        <translation>Barco elegido:</translation>
    </message>
    <message>
        <source>Ship # %1 will attack %2</source>
        <translation>El barco # %1 atacará a %2</translation>
    </message>
    <message>
        <source>No Visible Ship to Attack in this Sea Zone</source>
        <translation>No hay ningún barco visible que atacar en esta zona marítima</translation>
    </message>
</context>
</TS>
