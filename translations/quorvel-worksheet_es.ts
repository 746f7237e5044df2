<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SheetChoice</name>
    <message>
        <source>Normal (12 pt)</source>
        <translation>Normal (12 pt)</translation>
    </message>
    <message>
        <source>Large (18 pt)</source>
        <translation>Grande (18 pt)</translation>
    </message>
    <message>
        <source>Extra large (24 pt)</source>
        <translation>Muy grande (24 pt)</translation>
    </message>
    <message>
        <source>A list of the answers</source>
        <translation>Una lista de las respuestas</translation>
    </message>
    <message>
        <source>Answers written in the sheet</source>
        <translation>Respuestas escritas en la hoja</translation>
    </message>
    <message>
        <source>Each problem worked step by step</source>
        <translation>Cada ejercicio resuelto paso a paso</translation>
    </message>
    <message>
        <source>None: the numbers below</source>
        <translation>Ninguno: los números de abajo</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Positive and negative</source>
        <translation>Positivos y negativos</translation>
    </message>
    <message>
        <source>Positive only</source>
        <translation>Solo positivos</translation>
    </message>
    <message>
        <source>Negative only</source>
        <translation>Solo negativos</translation>
    </message>
    <message>
        <source>For a lesson</source>
        <translation>Para una clase</translation>
    </message>
    <message>
        <source>As the drill draws them (1.1.0)</source>
        <translation>Como los sortea el programa de práctica (1.1.0)</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Números enteros</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Números decimales</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fracciones</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Jerarquía de operaciones</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtracting</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Adding and subtracting</source>
        <translation>Sumar y restar</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Any of the four, at random</source>
        <translation>Cualquiera de las cuatro, al azar</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The room left under each problem to work it out: small, normal or large.</extracomment>
        <translation>Poco</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Mucho</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
</context>
<context>
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language admite %1 o %2.</translation>
    </message>
</context>
<context>
    <name>SheetNotation</name>
    <message>
        <source>--%1 takes %2 (%3) or %4 (%5).</source>
        <extracomment>A refusal: an option of the notation given a value it does not take. %1 is the option, %2 and %4 the names of the two signs (typed as given, not translated), %3 and %5 the signs.</extracomment>
        <translation>--%1 admite %2 (%3) o %4 (%5).</translation>
    </message>
    <message>
        <source>--%1 takes mixed or improper.</source>
        <extracomment>A refusal: --fractions given another value. &quot;mixed&quot; and &quot;improper&quot; are typed as given.</extracomment>
        <translation>--%1 admite mixed o improper.</translation>
    </message>
</context>
<context>
    <name>SheetOption</name>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Operat&amp;ion:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <source>&amp;Numbers in a problem:</source>
        <translation>Números &amp;por ejercicio:</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>E&amp;jercicios:</translation>
    </message>
    <message>
        <source>Whole-num&amp;ber answers only</source>
        <translation>Solo &amp;resultados enteros</translation>
    </message>
    <message>
        <source>Leave out zero</source>
        <translation>Sin el cero</translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation>Signos:</translation>
    </message>
    <message>
        <source>Problems drawn:</source>
        <translation>Ejercicios sorteados:</translation>
    </message>
    <message>
        <source>Version&amp;s (A, B, ...):</source>
        <translation>Versiones (A, &amp;B, ...):</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>Se&amp;milla:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>Instr&amp;uctions:</source>
        <translation>&amp;Instrucciones:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Columnas:</translation>
    </message>
    <message>
        <source>Room to &amp;work:</source>
        <translation>E&amp;spacio para calcular:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Pap&amp;el:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Tamaño de &amp;fuente:</translation>
    </message>
    <message>
        <source>Key s&amp;hows:</source>
        <translation>&amp;La clave muestra:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>Clave &amp;de respuestas:</translation>
    </message>
    <message>
        <source>Largest whole number:</source>
        <translation>Mayor número entero:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Whole numbers from:</source>
        <translation>Números enteros de:</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Instrucción:</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn</source>
        <translation>Alternar los ejercicios de las secciones</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the queue is not accepting jobs</source>
        <translation>la cola no acepta trabajos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the job (%2). Nothing was printed; choose another printer, or print again once it takes jobs.</source>
        <translation>La impresora «%1» no aceptó el trabajo (%2). No se imprimió nada; elija otra impresora o vuelva a imprimir cuando acepte trabajos.</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>se canceló</translation>
    </message>
    <message>
        <source>it was stopped</source>
        <translation>se detuvo</translation>
    </message>
    <message>
        <source>The print job %1 on &quot;%2&quot; failed (%3); check the printer and its queue, and print again.</source>
        <translation>El trabajo de impresión %1 en «%2» falló (%3); revise la impresora y su cola, y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The printer is paused, so the job waits in its queue until it is resumed.</source>
        <translation>La impresora está en pausa: el trabajo espera en su cola hasta que se reanude.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. </source>
        <translation>No hubo memoria suficiente para hacer la hoja; pida menos ejercicios o versiones. </translation>
    </message>
    <message>
        <source>--numbers: no worksheet can be made with these options: %1</source>
        <translation>--numbers: no se puede hacer ninguna hoja con estas opciones: %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message>
        <source>Saved the sheet as &quot;%1&quot; and its answer key as &quot;%2&quot;.</source>
        <translation>Se guardó la hoja como «%1» y su clave de respuestas como «%2».</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Se guardó «%1».</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>Se guardaron «%1» y «%2».</translation>
    </message>
    <message>
        <source> The text files hold version A; the PDF holds every version.</source>
        <translation> Los archivos de texto contienen la versión A; el PDF contiene todas las versiones.</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 hoja</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 hojas</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>ninguna clave</translation>
    </message>
    <message>
        <source>1 page of keys</source>
        <translation>1 página de claves</translation>
    </message>
    <message>
        <source>%1 pages of keys</source>
        <translation>%1 páginas de claves</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What was printed: &quot;90 pages: 30 sheets, no keys&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. Nothing was printed.</source>
        <translation>La hoja tiene %1, así que las páginas desde la %2 no se pueden imprimir; elija páginas de 1 a %3. No se imprimió nada.</translation>
    </message>
    <message>
        <source>Printed %1, to &quot;%2&quot;.</source>
        <translation>Se imprimieron %1, en «%2».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started; check that it is switched on and connected, or choose another. Nothing was printed.</source>
        <translation>No se pudo iniciar la impresora «%1»; compruebe que esté encendida y conectada, o elija otra. No se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer stopped taking pages; check the printer and its queue, and print again.</source>
        <translation>La impresora dejó de aceptar páginas; revise la impresora y su cola, y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>The print job could not be finished; check the printer and its queue, and print again.</source>
        <translation>No se pudo terminar el trabajo de impresión; revise la impresora y su cola, y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Sent %1, to &quot;%2&quot;.</source>
        <translation>Se enviaron %1, a «%2».</translation>
    </message>
    <message>
        <source>; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was printed.</source>
        <translation>; instale los paquetes fonts-liberation2 y fonts-comic-neue (Debian, Ubuntu) e inténtelo de nuevo. No se imprimió nada.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the settings.</source>
        <translation>No se pudo crear una carpeta temporal para la configuración.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>No se pudo escribir la configuración.</translation>
    </message>
    <message>
        <source>The settings&apos; folder &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la carpeta de la configuración «%1».</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Adding integers</source>
        <translation>Suma de números enteros</translation>
    </message>
    <message>
        <source>Subtracting integers</source>
        <translation>Resta de números enteros</translation>
    </message>
    <message>
        <source>Adding and subtracting integers</source>
        <translation>Suma y resta de números enteros</translation>
    </message>
    <message>
        <source>Multiplying integers</source>
        <translation>Multiplicación de números enteros</translation>
    </message>
    <message>
        <source>Dividing integers</source>
        <translation>División de números enteros</translation>
    </message>
    <message>
        <source>The four operations with integers</source>
        <translation>Las cuatro operaciones con números enteros</translation>
    </message>
    <message>
        <source>Adding decimals</source>
        <translation>Suma de números decimales</translation>
    </message>
    <message>
        <source>Subtracting decimals</source>
        <translation>Resta de números decimales</translation>
    </message>
    <message>
        <source>Adding and subtracting decimals</source>
        <translation>Suma y resta de números decimales</translation>
    </message>
    <message>
        <source>Multiplying decimals</source>
        <translation>Multiplicación de números decimales</translation>
    </message>
    <message>
        <source>Dividing decimals</source>
        <translation>División de números decimales</translation>
    </message>
    <message>
        <source>The four operations with decimals</source>
        <translation>Las cuatro operaciones con decimales</translation>
    </message>
    <message>
        <source>Adding fractions</source>
        <translation>Suma de fracciones</translation>
    </message>
    <message>
        <source>Subtracting fractions</source>
        <translation>Resta de fracciones</translation>
    </message>
    <message>
        <source>Adding and subtracting fractions</source>
        <translation>Suma y resta de fracciones</translation>
    </message>
    <message>
        <source>Multiplying fractions</source>
        <translation>Multiplicación de fracciones</translation>
    </message>
    <message>
        <source>Dividing fractions</source>
        <translation>División de fracciones</translation>
    </message>
    <message>
        <source>The four operations with fractions</source>
        <translation>Las cuatro operaciones con fracciones</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Jerarquía de operaciones</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The header&apos;s line where a student writes their name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The header&apos;s line where a student writes their class (form, school year group).</extracomment>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The header&apos;s line where a student writes the date.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The header&apos;s box where the teacher writes how many answers were right.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The title of the pages that give the answers, for the teacher.</extracomment>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page corner: %1 is the page, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>The page corner after a version (&quot;Version B, page 1 of 2&quot;): %1 the page, %2 the pages.</extracomment>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>One of several different sheets of one test handed to one class (A, B, ...), such as the groups of a German test (Gruppe A) or the French sujets; %1 is the letter.</extracomment>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <source>Version %1 key</source>
        <extracomment>The answer key of one version (see &quot;Version %1&quot;); %1 is the letter.</extracomment>
        <translation>Soluciones %1</translation>
    </message>
    <message>
        <source>Sheet code %1</source>
        <extracomment>At the foot of a student&apos;s page: %1 a short code that names the options and seed.</extracomment>
        <translation>Código de la hoja %1</translation>
    </message>
    <message>
        <source>Sheet code %1. To make this sheet again, run: %2</source>
        <extracomment>At the foot of the key: %1 the sheet code, %2 the command line (never translated).</extracomment>
        <translation>Código de la hoja %1. Para volver a crear esta hoja, ejecute: %2</translation>
    </message>
    <message>
        <source>Write fraction answers as improper fractions in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives improper fractions such as 7/3.</extracomment>
        <translation>Escribe las fracciones como fracciones impropias irreducibles.</translation>
    </message>
    <message>
        <source>Write fraction answers as mixed numbers in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives mixed numbers such as 2 1/3.</extracomment>
        <translation>Escribe las fracciones como números mixtos irreducibles.</translation>
    </message>
    <message>
        <source>Round decimal answers to the nearest thousandth.</source>
        <extracomment>The rule of the answers for quotients that do not end: three decimal places.</extracomment>
        <translation>Redondea los resultados decimales a las milésimas.</translation>
    </message>
    <message>
        <source>Worked answer key</source>
        <extracomment>The title of the key&apos;s pages that work each problem step by step down to its answer.</extracomment>
        <translation>Soluciones paso a paso</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>números enteros</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>números decimales</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fracciones</translation>
    </message>
    <message>
        <source>order of operations</source>
        <translation>jerarquía de operaciones</translation>
    </message>
    <message>
        <source>Find each sum.</source>
        <translation>Calcula cada suma.</translation>
    </message>
    <message>
        <source>Find each difference.</source>
        <translation>Calcula cada diferencia.</translation>
    </message>
    <message>
        <source>Add or subtract.</source>
        <translation>Suma o resta.</translation>
    </message>
    <message>
        <source>Find each product.</source>
        <translation>Calcula cada producto.</translation>
    </message>
    <message>
        <source>Find each quotient.</source>
        <translation>Calcula cada cociente.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <extracomment>The title of a review sheet of one kind of problems in several sections: %1 the kind, such as &quot;integers&quot;.</extracomment>
        <translation>Repaso: %1</translation>
    </message>
    <message>
        <source>Review: %1 and %2</source>
        <extracomment>The title of a review sheet: %1 the first kinds, joined by the separator &quot;, &quot; (translated below), %2 the last kind: &quot;Review: integers, fractions and order of operations&quot;.</extracomment>
        <translation>Repaso: %1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Find the value of each expression.</source>
        <extracomment>The direction line over order-of-operations problems, and over problems of the four operations mixed.</extracomment>
        <translation>Calcula el valor de cada expresión.</translation>
    </message>
</context>
<context>
    <name>quorvel::WorksheetWindow</name>
    <message>
        <source>The same options and seed make the same sheet again.</source>
        <translation>Las mismas opciones y la misma semilla vuelven a dar la misma hoja.</translation>
    </message>
    <message>
        <source>New proble&amp;ms</source>
        <translation>Nuevos ejercicios</translation>
    </message>
    <message>
        <source>New problems</source>
        <translation>Nuevos ejercicios</translation>
    </message>
    <message>
        <source>Draw a new seed: other problems with the same options (Ctrl+R)</source>
        <translation>Sortear una semilla nueva: otros ejercicios con las mismas opciones (Ctrl+R)</translation>
    </message>
    <message>
        <source>Clear the title</source>
        <translation>Borrar el título</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Clear the instructions</source>
        <translation>Borrar las instrucciones</translation>
    </message>
    <message>
        <source>After the sheet</source>
        <translation>Después de la hoja</translation>
    </message>
    <message>
        <source>In a PDF of its own</source>
        <translation>En un PDF aparte</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The label of the window&apos;s choice of language, for the window and the sheets alike.</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The language of this window and of the sheets, with their decimal mark and signs</source>
        <translation>El idioma de esta ventana y de las hojas, con su separador decimal y sus signos</translation>
    </message>
    <message>
        <source>The translation this program was built with could not be loaded; reinstall the program.</source>
        <translation>No se pudo cargar la traducción con la que se construyó este programa; reinstale el programa.</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The group of the ways out of the window: saving the sheet and printing it.</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Save te&amp;xt files…</source>
        <translation>Guardar archivos de te&amp;xto…</translation>
    </message>
    <message>
        <source>The drill&apos;s two worksheet files, &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;, in a folder you choose</source>
        <translation>Los dos archivos de hoja del programa de práctica, «Quorvel Questions.txt» y «Quorvel Answers.txt», en una carpeta que usted elija</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Lo que se hizo</translation>
    </message>
    <message>
        <source>C&amp;opies of each version:</source>
        <translation>Copias de cada versión:</translation>
    </message>
    <message>
        <source>Copies of each version</source>
        <translation>Copias de cada versión</translation>
    </message>
    <message>
        <source>Printed in turn (A, B, C, A, B, C ...), so they can be handed out by rows</source>
        <translation>Impresas por turnos (A, B, C, A, B, C ...), para repartirlas por filas</translation>
    </message>
    <message>
        <source>&amp;Print the keys</source>
        <translation>Imprimir las claves</translation>
    </message>
    <message>
        <source>Print the keys</source>
        <translation>Imprimir las claves</translation>
    </message>
    <message>
        <source>What the problems are</source>
        <translation>Qué ejercicios</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>La página</translation>
    </message>
    <message>
        <source>The answer key is left out</source>
        <translation>La clave de respuestas se omite</translation>
    </message>
    <message>
        <source>These problems always have %1 numbers.</source>
        <translation>Estos ejercicios siempre tienen %1 números.</translation>
    </message>
    <message>
        <source>From %1 to %2 for these problems.</source>
        <translation>De %1 a %2 para estos ejercicios.</translation>
    </message>
    <message>
        <source>From 1 to %1, the drill&apos;s own largest for these problems.</source>
        <translation>De 1 a %1, el mayor del programa de práctica para estos ejercicios.</translation>
    </message>
    <message>
        <source>Every answer a whole number</source>
        <translation>Cada respuesta es un número entero</translation>
    </message>
    <message>
        <source>For dividing integers or decimals, and order of operations</source>
        <translation>Para dividir enteros o decimales, y para la jerarquía de operaciones</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus zoom in and out</source>
        <translation>Ctrl+Más y Ctrl+Menos acercan y alejan</translation>
    </message>
    <message>
        <source>Sheet pa&amp;ge:</source>
        <translation>Página de la &amp;hoja:</translation>
    </message>
    <message>
        <source>Sheet page</source>
        <translation>Página de la hoja</translation>
    </message>
    <message>
        <source>Key pag&amp;e:</source>
        <translation>Pá&amp;gina de la clave:</translation>
    </message>
    <message>
        <source>Key page</source>
        <translation>Página de la clave</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Vista previa de las páginas</translation>
    </message>
    <message>
        <source>To make this sheet again, run:</source>
        <translation>Para volver a hacer esta hoja, ejecute:</translation>
    </message>
    <message>
        <source>The command that makes this sheet again</source>
        <translation>La orden que vuelve a hacer esta hoja</translation>
    </message>
    <message>
        <source>Run in a terminal, it makes this sheet again, byte for byte.</source>
        <translation>Ejecutada en una terminal, vuelve a hacer esta hoja, byte a byte.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Copiar la orden</translation>
    </message>
    <message>
        <source>The preview waits until the options marked in the form can make a sheet.</source>
        <translation>La vista previa espera a que las opciones marcadas en el formulario puedan hacer una hoja.</translation>
    </message>
    <message>
        <source>There was not enough memory to show this sheet; ask for fewer problems or versions.</source>
        <translation>No hubo memoria suficiente para mostrar esta hoja; pida menos ejercicios o versiones.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Componiendo las páginas…</translation>
    </message>
    <message>
        <source>Laying out problem %1 of %2…</source>
        <translation>Componiendo el ejercicio %1 de %2…</translation>
    </message>
    <message>
        <source> of %1</source>
        <extracomment>After the page number in the page boxes: &quot;2 of 5&quot;. Keep the leading space.</extracomment>
        <translation> de %1</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>%1: %2 of problems</source>
        <extracomment>The count beside the preview, such as &quot;3 pages: 2 pages of problems, 1 page of the answer key&quot;.</extracomment>
        <translation>%1: %2 de ejercicios</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key (a PDF of its own)</source>
        <extracomment>As &quot;%1: %2 of problems&quot;, the key saved as a PDF file of its own.</extracomment>
        <translation>%1: %2 de ejercicios, %3 de clave (un PDF aparte)</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key</source>
        <translation>%1: %2 de ejercicios, %3 de clave</translation>
    </message>
    <message>
        <source>Page %1 of the problems</source>
        <translation>Página %1 de los ejercicios</translation>
    </message>
    <message>
        <source>Problems, page %1 of %2</source>
        <translation>Ejercicios, página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1 of the answer key</source>
        <translation>Página %1 de la clave</translation>
    </message>
    <message>
        <source>Answer key, page %1 of %2</source>
        <translation>Clave de respuestas, página %1 de %2</translation>
    </message>
    <message>
        <source> (The window&apos;s settings were not kept: </source>
        <extracomment>After the sentence of what was saved; the reason and a closing bracket follow. Keep the leading space.</extracomment>
        <translation> (No se guardó la configuración de la ventana: </translation>
    </message>
    <message>
        <source>Save the worksheet as a PDF</source>
        <translation>Guardar la hoja como PDF</translation>
    </message>
    <message>
        <source>Save the answer key as a PDF</source>
        <translation>Guardar la clave de respuestas como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own; nothing was written.</source>
        <translation>La clave de respuestas necesita un archivo propio; no se escribió nada.</translation>
    </message>
    <message>
        <source>Choose the folder for &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;</source>
        <translation>Elegir la carpeta de «Quorvel Questions.txt» y «Quorvel Answers.txt»</translation>
    </message>
    <message>
        <source>Replace the worksheet files?</source>
        <translation>¿Reemplazar los archivos de hoja?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds worksheet files already; they may hold the problems the drill has collected. Replace them with this sheet?</source>
        <translation>La carpeta «%1» ya contiene archivos de hoja; pueden contener los ejercicios que el programa de práctica ha reunido. ¿Reemplazarlos con esta hoja?</translation>
    </message>
    <message>
        <source>The worksheet files there were kept; nothing was written.</source>
        <translation>Se conservaron los archivos de hoja de allí; no se escribió nada.</translation>
    </message>
    <message>
        <source>Quorvel Worksheets</source>
        <extracomment>The program&apos;s name on the title bar; Quorvel is a name and stays as it is.</extracomment>
        <translation>Quorvel Hojas de ejercicios</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Guardar PDF…</translation>
    </message>
    <message>
        <source>Save &amp;text files…</source>
        <translation>Guardar archivos de &amp;texto…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Página entera</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the smallest and the largest whole number: &quot;Whole numbers from: [1] to [20]&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>The section whose problems the form below shows</source>
        <translation>La sección cuyos ejercicios muestra el formulario de abajo</translation>
    </message>
    <message>
        <source>Add a section after this one</source>
        <translation>Añadir una sección después de esta</translation>
    </message>
    <message>
        <source>Remove this section</source>
        <translation>Quitar esta sección</translation>
    </message>
    <message>
        <source>Move this section up</source>
        <translation>Subir esta sección</translation>
    </message>
    <message>
        <source>Move this section down</source>
        <translation>Bajar esta sección</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Sección:</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;), %3 its problems.</extracomment>
        <translation>%1. %2 (%3)</translation>
    </message>
</context>
</TS>
