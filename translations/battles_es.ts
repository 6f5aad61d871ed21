<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BattleReport</name>
    <message>
        <source>%1&apos;s castle</source>
        <translation>Castillo de %1</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>El castillo</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Ejército #%2 de %1</translation>
    </message>
    <message>
        <source>Army #%1</source>
        <translation>Ejército #%1</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 soldados</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 arqueros</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 caballeros</translation>
    </message>
    <message>
        <source>no men</source>
        <translation>ningún hombre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>castle damage %1%</source>
        <translation>daños del castillo %1%</translation>
    </message>
    <message>
        <source>Deployment. %1.</source>
        <translation>Despliegue. %1.</translation>
    </message>
    <message>
        <source>moved 1 group</source>
        <translation>movió 1 grupo</translation>
    </message>
    <message>
        <source>moved %1 groups</source>
        <translation>movió %1 grupos</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>perdió %1</translation>
    </message>
    <message>
        <source>%1 fled</source>
        <translation>%1 huyeron</translation>
    </message>
    <message>
        <source>retreating</source>
        <translation>en retirada</translation>
    </message>
    <message>
        <source>%1 on the field</source>
        <translation>%1 en el campo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a side&apos;s name, then what it did this period</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Period %1: %2.</source>
        <translation>Periodo %1: %2.</translation>
    </message>
</context>
<context>
    <name>BattleResult</name>
    <message>
        <source>%1 man</source>
        <translation>%1 hombre</translation>
    </message>
    <message>
        <source>%1 men</source>
        <translation>%1 hombres</translation>
    </message>
    <message>
        <source>%1 was destroyed (%2 lost)</source>
        <translation>%1 fue aniquilado (%2 perdidos)</translation>
    </message>
    <message>
        <source>%1 had no men</source>
        <translation>%1 no tenía hombres</translation>
    </message>
    <message>
        <source>%1 lost %2 of %3</source>
        <translation>%1 perdió %2 de %3</translation>
    </message>
    <message>
        <source>%1 and retreated</source>
        <translation>%1 y se retiró</translation>
    </message>
    <message>
        <source>%1 (%2 fled the field)</source>
        <translation>%1 (%2 huyeron del campo)</translation>
    </message>
    <message>
        <source>%1 Army #%2</source>
        <translation>Ejército #%2 de %1</translation>
    </message>
    <message>
        <source>No battle was fought: neither %1 nor %2 had any men.</source>
        <translation>No hubo batalla: ni %1 ni %2 tenían hombres.</translation>
    </message>
    <message>
        <source>Both armies were destroyed.</source>
        <translation>Ambos ejércitos fueron aniquilados.</translation>
    </message>
    <message>
        <source>%1 won.</source>
        <translation>%1 ganó.</translation>
    </message>
    <message>
        <source>No side gave way.</source>
        <translation>Ningún bando cedió.</translation>
    </message>
    <message>
        <source>%1 %2; %3.</source>
        <translation>%1 %2; %3.</translation>
    </message>
    <message>
        <source>the %1 Donjon was taken</source>
        <translation>el torreón de %1 fue tomado</translation>
    </message>
    <message>
        <source>the %1 Donjon held (damage %2%)</source>
        <translation>el torreón de %1 resistió (daños %2%)</translation>
    </message>
    <message>
        <source>the walls of the %1 castle were taken; it is now a Donjon</source>
        <translation>las murallas del castillo de %1 fueron tomadas; ahora es un torreón</translation>
    </message>
    <message>
        <source>the %1 castle held with its gate broken (damage 99%)</source>
        <translation>el castillo de %1 resistió con la puerta rota (daños 99%)</translation>
    </message>
    <message>
        <source>the %1 castle held (damage %2%)</source>
        <translation>el castillo de %1 resistió (daños %2%)</translation>
    </message>
    <message>
        <source>the outer walls of the %1 castle fell; it is now Defenced</source>
        <translation>las murallas exteriores del castillo de %1 cayeron; ahora está fortificado</translation>
    </message>
    <message>
        <source>%1 and gave up the assault</source>
        <translation>%1 y abandonó el asalto</translation>
    </message>
    <message>
        <source>the %1 garrison</source>
        <translation>la guarnición de %1</translation>
    </message>
    <message>
        <source>%1 won: %2. %3; %4.</source>
        <translation>%1 ganó: %2. %3; %4.</translation>
    </message>
    <message>
        <source>%1 Ship #%2</source>
        <translation>Barco #%2 de %1</translation>
    </message>
    <message>
        <source>%1 was sunk (1 ship lost)</source>
        <translation>%1 fue hundido (1 barco perdido)</translation>
    </message>
    <message>
        <source>%1 took no damage</source>
        <translation>%1 no sufrió daños</translation>
    </message>
    <message>
        <source>%1 took %2% damage (now %3%)</source>
        <translation>%1 sufrió %2% de daños (ahora %3%)</translation>
    </message>
    <message>
        <source>Both ships were lost.</source>
        <translation>Ambos barcos se perdieron.</translation>
    </message>
    <message>
        <source>No ship was lost.</source>
        <translation>Ningún barco se perdió.</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>Linear Front</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Cuña</translation>
    </message>
    <message>
        <source>Enticement</source>
        <translation>Señuelo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>kv::ui::BattleSimulatorScreen</name>
    <message>
        <source>Donjon</source>
        <translation>Torreón</translation>
    </message>
    <message>
        <source>Defenced</source>
        <translation>Fortificado</translation>
    </message>
    <message>
        <source>Double Defenc.</source>
        <translation>Doble fortif.</translation>
    </message>
    <message>
        <source>Army vs Army</source>
        <translation>Ejército vs. ejército</translation>
    </message>
    <message>
        <source>Army vs Castle</source>
        <translation>Ejército vs. castillo</translation>
    </message>
    <message>
        <source>Ship vs Ship</source>
        <translation>Barco contra barco</translation>
    </message>
    <message>
        <source>Soldiers:</source>
        <translation>Soldados:</translation>
    </message>
    <message>
        <source>Knights:</source>
        <translation>Caballeros:</translation>
    </message>
    <message>
        <source>Archers:</source>
        <translation>Arqueros:</translation>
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
        <source>Damage %</source>
        <translation>Daño %</translation>
    </message>
    <message>
        <source>Battle Type</source>
        <translation>Tipo de batalla</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Simulate Battle</source>
        <translation>Simular batalla</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Atacante</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Defensor</translation>
    </message>
    <message>
        <source>Attacker&apos;s family</source>
        <translation>Familia del atacante</translation>
    </message>
    <message>
        <source>Defender&apos;s family</source>
        <translation>Familia del defensor</translation>
    </message>
    <message>
        <source>Attacker&apos;s %1</source>
        <translation>Atacante, %1</translation>
    </message>
    <message>
        <source>Defender&apos;s %1</source>
        <translation>Defensor, %1</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Táctica del ejército</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Sugerir táctica</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Attacker</source>
        <translation>Sugerir táctica para el atacante</translation>
    </message>
    <message>
        <source>Suggest Tactics for the Defender</source>
        <translation>Sugerir táctica para el defensor</translation>
    </message>
    <message>
        <source>Searches the Attacker&apos;s tactics for the best result against the other army</source>
        <translation>Busca la táctica del atacante con el mejor resultado contra el otro ejército</translation>
    </message>
    <message>
        <source>Searches the Defender&apos;s tactics for the best result against the other army</source>
        <translation>Busca la táctica del defensor con el mejor resultado contra el otro ejército</translation>
    </message>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Táctica del barco</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>Attacker</source>
        <comment>the side named in a sentence</comment>
        <translation>el atacante</translation>
    </message>
    <message>
        <source>Defender</source>
        <comment>the side named in a sentence</comment>
        <translation>el defensor</translation>
    </message>
</context>
<context>
    <name>kv::ui::BattlefieldScreen</name>
    <message>
        <source>Battlefield</source>
        <translation>Campo de batalla</translation>
    </message>
    <message>
        <source>Territory #</source>
        <translation>Territorio #</translation>
    </message>
    <message>
        <source>Castle Damage %:</source>
        <translation>Daño castillo %:</translation>
    </message>
    <message>
        <source>Period #</source>
        <translation>Periodo #</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloz</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>¡VAMOS!</translation>
    </message>
    <message>
        <source>Swap Armies</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Army #</source>
        <translation>Ejército</translation>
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
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>(simulated)</source>
        <translation>(simulada)</translation>
    </message>
    <message>
        <source>Battle report</source>
        <translation>Informe de batalla</translation>
    </message>
    <message>
        <source>What happened in each period of this battle, the deployment first and the outcome last</source>
        <translation>Lo que ocurrió en cada periodo de esta batalla, primero el despliegue y al final el resultado</translation>
    </message>
</context>
<context>
    <name>kv::ui::SaveCustomTacticsWindow</name>
    <message>
        <source>Save Custom Tactics</source>
        <translation>Guardar táctica propia</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Select a Slot to save the Tactics to, type a Name for it and then press the SAVE button</source>
        <translation>Elige una ranura para la táctica, escribe un nombre para ella y pulsa GUARDAR</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipTacticsScreen</name>
    <message>
        <source>Ship&apos;s Tactics</source>
        <translation>Táctica del barco</translation>
    </message>
    <message>
        <source>Selected Tactics</source>
        <translation>Táctica elegida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>kv::ui::ShipsBattleScreen</name>
    <message>
        <source>Ships&apos; Battle</source>
        <translation>Batalla naval</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>¡VAMOS!</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Arms of %1</source>
        <translation>Escudo de %1</translation>
    </message>
    <message>
        <source>%1 Ship # %2</source>
        <translation>Barco # %2 de %1</translation>
    </message>
    <message>
        <source>Damage %</source>
        <translation>Daño %</translation>
    </message>
    <message>
        <source>%1 Ship is too much damaged and must surrender to %2 Ship.
%2 Ship takes possession of %1&apos;s cargo.</source>
        <translation>El barco de %1 está demasiado dañado y debe rendirse al barco de %2.
El barco de %2 se apodera de la carga de %1.</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsScreen</name>
    <message>
        <source>Attack Soldiers first</source>
        <translation>Atacar primero a los soldados</translation>
    </message>
    <message>
        <source>Attack Knights first</source>
        <translation>Atacar primero a los caballeros</translation>
    </message>
    <message>
        <source>Attack Archers first</source>
        <translation>Atacar primero a los arqueros</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>When Enemy has at least double forces</source>
        <translation>Si el enemigo tiene al menos el doble de tropas</translation>
    </message>
    <message>
        <source>When Enemy has at least double strenght</source>
        <translation>Si el enemigo tiene al menos el doble de poder</translation>
    </message>
    <message>
        <source>You need to enter a password for a Tactics Set
only if other players use your computer to play
KORVANTH and you do not want that they look at your
tactics

If you forget a Set password you will not be able
to access the tactics stored in that Set

Do you still want to enter a password for the Set?</source>
        <translation>Solo necesitas una contraseña para un conjunto de tácticas
si otros jugadores usan tu ordenador para jugar a
KORVANTH y no quieres que vean tus tácticas

Si olvidas la contraseña de un conjunto, no podrás
acceder a las tácticas guardadas en él

¿Quieres poner de todos modos una contraseña al conjunto?</translation>
    </message>
    <message>
        <source>Army&apos;s Tactics</source>
        <translation>Táctica del ejército</translation>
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
        <source>Draw Grid</source>
        <translation>Ver cuadrícula</translation>
    </message>
    <message>
        <source>Selected Unit:</source>
        <translation>Unidad elegida:</translation>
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
        <source>Standard Tactics</source>
        <translation>Tácticas estándar</translation>
    </message>
    <message>
        <source>Final Melee</source>
        <translation>Combate final</translation>
    </message>
    <message>
        <source>Melee Options</source>
        <translation>Opciones del combate final</translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>Retreat Options</source>
        <translation>Opciones de retirada</translation>
    </message>
    <message>
        <source>Custom Tactics</source>
        <translation>Tácticas propias</translation>
    </message>
    <message>
        <source>Tactics Set List</source>
        <translation>Conjuntos de tácticas</translation>
    </message>
    <message>
        <source>Tactics Set Name</source>
        <translation>Nombre del conjunto</translation>
    </message>
    <message>
        <source>Tactics Set Password</source>
        <translation>Contraseña del conjunto</translation>
    </message>
    <message>
        <source>Save as Custom</source>
        <translation>Guardar como propia</translation>
    </message>
    <message>
        <source>%1 Soldiers</source>
        <translation>%1 soldados</translation>
    </message>
    <message>
        <source>%1 Knights</source>
        <translation>%1 caballeros</translation>
    </message>
    <message>
        <source>%1 Archers</source>
        <translation>%1 arqueros</translation>
    </message>
    <message>
        <source>Custom tactics %1</source>
        <translation>Táctica propia %1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Insert Password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The tactics set could not be saved:
%1</source>
        <translation>No se pudo guardar el conjunto de tácticas:
%1</translation>
    </message>
    <message>
        <source>Tactics Set %1</source>
        <translation>Conjunto %1</translation>
    </message>
</context>
<context>
    <name>kv::ui::TacticsSuggestionWindow</name>
    <message>
        <source>No Final Melee</source>
        <translation>Sin combate final</translation>
    </message>
    <message>
        <source>Final Melee: Attack Soldiers first</source>
        <translation>Combate final: atacar primero a los soldados</translation>
    </message>
    <message>
        <source>Final Melee: Attack Knights first</source>
        <translation>Combate final: atacar primero a los caballeros</translation>
    </message>
    <message>
        <source>Final Melee: Attack Archers first</source>
        <translation>Combate final: atacar primero a los arqueros</translation>
    </message>
    <message>
        <source>Never retreats</source>
        <translation>Nunca se retira</translation>
    </message>
    <message>
        <source>Retreat: Always</source>
        <translation>Retirada: siempre</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double forces</source>
        <translation>Retirada: si el enemigo tiene al menos el doble de tropas</translation>
    </message>
    <message>
        <source>Retreat: When Enemy has at least double strenght</source>
        <translation>Retirada: si el enemigo tiene al menos el doble de poder</translation>
    </message>
    <message>
        <source>Won %1 of %2 battle; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Victorias: %1 de %2 batalla; bajas: %3 propias, %4 del enemigo.</translation>
    </message>
    <message>
        <source>Won %1 of %2 battles; men lost: %3 of ours, %4 of theirs.</source>
        <translation>Victorias: %1 de %2 batallas; bajas: %3 propias, %4 del enemigo.</translation>
    </message>
    <message>
        <source>Suggest Tactics</source>
        <translation>Sugerir táctica</translation>
    </message>
    <message>
        <source>Tactics for the %1. The %2&apos;s tactics are not known: every candidate was played against the standard tactics sets (%3).</source>
        <translation>Táctica para %1. La táctica del rival (%2) es desconocida: cada candidata se jugó contra las tácticas estándar (%3).</translation>
    </message>
    <message>
        <source>Tactics for the %1, played against the %2&apos;s tactics as set.</source>
        <translation>Táctica para %1, jugada contra la táctica fijada del rival (%2).</translation>
    </message>
    <message>
        <source>%1 No better tactics were found: the suggestion is the current tactics.</source>
        <translation>%1 No se encontró una táctica mejor: la sugerencia es la táctica actual.</translation>
    </message>
    <message>
        <source>Current Tactics</source>
        <translation>Táctica actual</translation>
    </message>
    <message>
        <source>Suggested Tactics</source>
        <translation>Táctica sugerida</translation>
    </message>
    <message>
        <source>Current Tactics picture</source>
        <translation>Imagen de la táctica actual</translation>
    </message>
    <message>
        <source>Suggested Tactics picture</source>
        <translation>Imagen de la táctica sugerida</translation>
    </message>
    <message>
        <source>Against %1: %2</source>
        <translation>Contra %1: %2</translation>
    </message>
    <message>
        <source>results of the current tactics</source>
        <translation>resultados de la táctica actual</translation>
    </message>
    <message>
        <source>results of the suggested tactics</source>
        <translation>resultados de la táctica sugerida</translation>
    </message>
    <message>
        <source>Take into Tactics Editor</source>
        <translation>Llevar al editor de tácticas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Applies the suggested tactics and opens them in the editor</source>
        <translation>Aplica la táctica sugerida y la abre en el editor</translation>
    </message>
    <message>
        <source>Gives the army the suggested tactics</source>
        <translation>Da al ejército la táctica sugerida</translation>
    </message>
</context>
</TS>
