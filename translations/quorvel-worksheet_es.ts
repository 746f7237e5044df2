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
    <name>SheetFiles</name>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2); check that its folder exists and can be written to, and that there is room on the disk. Nothing was written.</source>
        <translation>No se pudo escribir el archivo «%1» (%2); compruebe que su carpeta existe y admite escritura, y que queda espacio en el disco. No se escribió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are the same file; give each output a file of its own. Nothing was written.</source>
        <translation>«%1» y «%2» son el mismo archivo; dé a cada salida un archivo propio. No se escribió nada.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file is larger than this session may write</source>
        <translation>el archivo es más grande de lo que esta sesión puede escribir</translation>
    </message>
    <message>
        <source>its links lead round in a circle, or through too many links</source>
        <translation>sus enlaces dan vueltas en círculo o pasan por demasiados enlaces</translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation>el programa que lo lee se ha detenido</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está cerrada</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a file a sheet can replace; give the name of a new or an ordinary file. Nothing was written.</source>
        <translation>«%1» es %2, no un archivo que una hoja pueda reemplazar; indique el nombre de un archivo nuevo o normal. No se escribió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; it may hold the drill&apos;s worksheets, so it is not replaced. Give another name, or --force to replace it. Nothing was written.</source>
        <translation>El archivo «%1» ya existe; puede contener las hojas del programa de práctica, así que no se reemplaza. Indique otro nombre, o --force para reemplazarlo. No se escribió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only, so it is not replaced; give another name, or make it writable first. Nothing was written.</source>
        <translation>El archivo «%1» es de solo lectura, así que no se reemplaza; indique otro nombre o hágalo escribible antes. No se escribió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another user or group, which a new copy could not keep; it is not replaced. Nothing was written.</source>
        <translation>El archivo «%1» pertenece a otro usuario o grupo, algo que una copia nueva no podría conservar; no se reemplaza. No se escribió nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has extended attributes that a new copy could not keep (%2); it is not replaced. Nothing was written.</source>
        <translation>El archivo «%1» tiene atributos extendidos que una copia nueva no podría conservar (%2); no se reemplaza. No se escribió nada.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output (%1); what reached it is not a whole sheet, and no file was written.</source>
        <translation>No se pudo escribir la hoja en la salida estándar (%1); lo que llegó no es una hoja completa, y no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; give another name, or --force to replace it.</source>
        <translation>El archivo «%1» ya existe; indique otro nombre, o --force para reemplazarlo.</translation>
    </message>
</context>
<context>
    <name>SheetHelp</name>
    <message>
        <source>integers, adding and subtracting: easy 2 numbers 0-10, medium 3 numbers 0-20, hard 4 numbers 0-50</source>
        <translation>enteros, sumar y restar: easy 2 números 0-10, medium 3 números 0-20, hard 4 números 0-50</translation>
    </message>
    <message>
        <source>integers, multiplying: easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 numbers 0-25</source>
        <translation>enteros, multiplicar: easy 2 números 0-10, medium 3 números 0-10, hard 2 números 0-25</translation>
    </message>
    <message>
        <source>integers, dividing: easy 0-10 and medium 0-12 with whole answers, hard 0-20</source>
        <translation>enteros, dividir: easy 0-10 y medium 0-12 con resultados enteros, hard 0-20</translation>
    </message>
    <message>
        <source>decimals, adding and subtracting: easy 2 numbers 0-10 one place, medium 2 numbers 0-20 two places, hard 3
    numbers 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>decimales, sumar y restar: easy 2 números 0-10 una cifra decimal, medium 2 números 0-20 dos cifras,
    hard 3 números 0-20 dos cifras</translation>
    </message>
    <message>
        <source>decimals, multiplying and dividing: easy 0-5 one place, medium 0-10 one place (whole answers when
    dividing), hard 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>decimales, multiplicar y dividir: easy 0-5 una cifra decimal, medium 0-10 una cifra (resultados
    enteros al dividir), hard 0-20 dos cifras</translation>
    </message>
    <message>
        <source>fractions: easy 2 numbers no whole part denominators to 6, medium 2 numbers whole parts 0-3 denominators
    to 10, hard 3 numbers whole parts 0-9 denominators to 12</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>fracciones: easy 2 números sin parte entera, denominadores hasta 6, medium 2 números, partes enteras
    0-3, denominadores hasta 10, hard 3 números, partes enteras 0-9, denominadores hasta 12</translation>
    </message>
    <message>
        <source>order of operations (whole answers): easy 3 numbers 0-5 to 100, medium 5 numbers 0-9 to 500, hard 7
    numbers 0-9 to 1000</source>
        <extracomment>A line of --help; &quot;to 100&quot; is the bound on every answer and step. A line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>jerarquía de operaciones (resultados enteros): easy 3 números 0-5 hasta 100, medium 5 números 0-9
    hasta 500, hard 7 números 0-9 hasta 1000</translation>
    </message>
    <message>
        <source>Twenty warm-up problems, adding two integers up to 10:</source>
        <translation>Veinte ejercicios de calentamiento, sumar dos enteros hasta 10:</translation>
    </message>
    <message>
        <source>Three versions of a fraction quiz, the keys in a file of their own:</source>
        <translation>Tres modelos de una prueba de fracciones, las soluciones en un archivo propio:</translation>
    </message>
    <message>
        <source>Order of operations, one column with large room to work:</source>
        <translation>Jerarquía de operaciones, una columna con mucho espacio para trabajar:</translation>
    </message>
    <message>
        <source>A review sheet of three sections, each with its direction line (--mix deals them in turn):</source>
        <translation>Una hoja de repaso de tres secciones, cada una con su enunciado (--mix las reparte por turnos):</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>What the problems are made of: integer, decimal, fraction, or order (order of operations). Default: integer.</source>
        <translation>De qué son los ejercicios: integer (enteros), decimal (decimales), fraction (fracciones) u order (jerarquía de operaciones). Predeterminado: integer.</translation>
    </message>
    <message>
        <source>add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of the four), or order. The drill&apos;s own names (&quot;Division Only&quot;) work too. Default: add, or order with --kind order.</source>
        <translation>add (sumar), subtract (restar), mixed (sumar y restar), multiply (multiplicar), divide (dividir), any (cada ejercicio una de las cuatro) u order. Los nombres del programa de práctica (&quot;Division Only&quot;) también valen. Predeterminado: add, u order con --kind order.</translation>
    </message>
    <message>
        <source>How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding and subtracting fractions, 3 to 11 for order of operations; multiplying fractions, dividing and any operation always have 2. Default: the fewest.</source>
        <translation>Cuántos números tiene cada ejercicio: de 2 a 10 para enteros y decimales, de 2 a 5 para sumar y restar fracciones, de 3 a 11 para la jerarquía de operaciones; multiplicar fracciones, dividir y any siempre tienen 2. Predeterminado: el mínimo.</translation>
    </message>
    <message>
        <source>How many problems, 1 to 1000. Default: 20.</source>
        <translation>Cuántos ejercicios, de 1 a 1000. Predeterminado: 20.</translation>
    </message>
    <message>
        <source>The largest whole number on the sheet: 1 to 99 for integers, 1 to 9 for fractions and order of operations; for decimals the largest whole part, 1 to 20 (so the numbers reach 20.99). Default: the drill&apos;s own, the highest of these.</source>
        <translation>El mayor número entero de la hoja: de 1 a 99 para enteros, de 1 a 9 para fracciones y jerarquía de operaciones; para decimales la mayor parte entera, de 1 a 20 (así los números llegan a 20,99). Predeterminado: el del programa de práctica, el más alto.</translation>
    </message>
    <message>
        <source>Every answer whole: integer division (its quotients drawn evenly), decimal division (a whole or one-place divisor, answers that end within one decimal place), and order of operations (every division comes out whole). With --draws drill, integer division only.</source>
        <translation>Cada resultado entero: división de enteros (sus cocientes sacados de forma uniforme), división de decimales (divisor entero o de una cifra decimal, resultados con una cifra decimal como mucho) y jerarquía de operaciones (cada división es exacta). Con --draws drill, solo la división de enteros.</translation>
    </message>
    <message>
        <source>The old name of --whole-answers.</source>
        <translation>El nombre antiguo de --whole-answers.</translation>
    </message>
    <message>
        <source>easy, medium or hard: fills in the numbers in a problem, the largest number, decimal places, denominators, whole answers and the bound on order of operations from a table per kind (README); --numbers and --largest given beside it override it. Default: none.</source>
        <translation>easy, medium o hard: fija los números por ejercicio, el número mayor, las cifras decimales, los denominadores, los resultados enteros y el límite de la jerarquía de operaciones según una tabla por tipo (README); --numbers y --largest indicados junto a ella mandan. Predeterminado: ninguno.</translation>
    </message>
    <message>
        <source>The smallest size of a number (its whole part), 0 up to the largest: with --largest, a range such as 10 to 20. Default: 0.</source>
        <translation>El tamaño menor de un número (su parte entera), de 0 hasta el mayor: con --largest, un intervalo como de 10 a 20. Predeterminado: 0.</translation>
    </message>
    <message>
        <source>Leave 0 out of the numbers (it is never a divisor or a denominator).</source>
        <translation>Deja el 0 fuera de los números (nunca es divisor ni denominador).</translation>
    </message>
    <message>
        <source>positive, negative or mixed: the signs of the numbers (answers may still be negative). Default: mixed.</source>
        <translation>positive, negative o mixed: los signos de los números (los resultados aún pueden ser negativos). Predeterminado: mixed.</translation>
    </message>
    <message>
        <source>lesson: the problems drawn for a lesson (every number as likely as another, 0 included, real quotients, at most three bracket levels); drill: the drill&apos;s own problems, as quorvel-worksheet 1.1.0 made them, for its commands. Default: lesson.</source>
        <translation>lesson: los ejercicios sacados para una clase (cada número tan probable como otro, 0 incluido, cocientes reales, tres niveles de paréntesis como mucho); drill: los ejercicios del programa de práctica, como los hacía quorvel-worksheet 1.1.0, para sus órdenes. Predeterminado: lesson.</translation>
    </message>
    <message>
        <source>The direction line over the section&apos;s problems, one line. Default: none on a sheet of one section; on a sheet of several, one for the kind and operation, such as &quot;Find each sum.&quot; or &quot;Find the value of each expression.&quot;</source>
        <translation>El enunciado sobre los ejercicios de la sección, en una línea. Predeterminado: ninguno en una hoja de una sección; en una hoja de varias, uno según el tipo y la operación, como «Halla cada suma.» o «Halla el valor de cada expresión.»</translation>
    </message>
    <message>
        <source>Start a new section of the sheet: the problem options after it (--kind to --draws, and --directions) are the section&apos;s own, and the page options are the sheet&apos;s wherever they stand. The options before the first --section make a section of their own when they include a problem option. Problems are numbered through the sheet.</source>
        <translation>Empieza una nueva sección de la hoja: las opciones de ejercicios que la siguen (--kind a --draws, y --directions) son de la sección, y las opciones de página son de la hoja estén donde estén. Las opciones antes del primer --section forman una sección propia si incluyen una opción de ejercicios. Los ejercicios se numeran a lo largo de la hoja.</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn instead of one section after another.</source>
        <translation>Reparte por turnos los ejercicios de las secciones en lugar de una sección tras otra.</translation>
    </message>
    <message>
        <source>How many different versions (A, B, ...) of the sheet, 1 to 26. Default: 1.</source>
        <translation>Cuántos modelos distintos (A, B, ...) de la hoja, de 1 a 26. Predeterminado: 1.</translation>
    </message>
    <message>
        <source>The seed of the draws: the same options and seed make the same file. Default: a fresh seed, printed.</source>
        <translation>La semilla de los sorteos: las mismas opciones y la misma semilla dan el mismo archivo. Predeterminado: una semilla nueva, que se muestra.</translation>
    </message>
    <message>
        <source>The title, at most two lines. Default: what the problems are, such as &quot;Adding and subtracting fractions&quot;.</source>
        <translation>El título, dos líneas como mucho. Predeterminado: qué son los ejercicios, como «Suma y resta de fracciones».</translation>
    </message>
    <message>
        <source>Instructions under the title on the first page, at most two lines; they replace the default ones. Default: how to write the answers where the problems need it, such as &quot;Write fraction answers as mixed numbers in lowest terms.&quot;</source>
        <translation>Instrucciones bajo el título en la primera página, dos líneas como mucho; sustituyen a las predeterminadas. Predeterminado: cómo escribir los resultados cuando los ejercicios lo necesitan, como «Escribe las fracciones como números mixtos irreducibles.»</translation>
    </message>
    <message>
        <source>Problems side by side, 1 to 4. Default: 2.</source>
        <translation>Ejercicios uno al lado de otro, de 1 a 4. Predeterminado: 2.</translation>
    </message>
    <message>
        <source>Room to work under each problem: small, normal or large. Default: normal.</source>
        <translation>Espacio para trabajar bajo cada ejercicio: small, normal o large. Predeterminado: normal.</translation>
    </message>
    <message>
        <source>a4 or letter. Default: the paper of the locale.</source>
        <translation>a4 o letter. Predeterminado: el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>The size of the type: normal, large or extra-large (problems and header at about 12, 18 and 24 points; larger type takes fewer columns or more pages). Default: normal.</source>
        <translation>El tamaño de la letra: normal, large o extra-large (ejercicios y encabezado a unos 12, 18 y 24 puntos; una letra más grande ocupa menos columnas o más páginas). Predeterminado: normal.</translation>
    </message>
    <message>
        <source>How the key gives the answers: list (a compact list), in-place (the sheet itself with each answer written in its blank, for quick marking) or worked (each problem worked step by step). Default: list.</source>
        <translation>Cómo dan las soluciones los resultados: list (una lista compacta), in-place (la propia hoja con cada resultado escrito en su hueco, para corregir rápido) o worked (cada ejercicio resuelto paso a paso). Predeterminado: list.</translation>
    </message>
    <message>
        <source>The language of the sheet&apos;s words and of its notation: en (English), de (German), es (Spanish), fr (French) or pt_BR (Brazilian Portuguese). Default: the system&apos;s language, or English.</source>
        <translation>El idioma de las palabras de la hoja y de su notación: en (inglés), de (alemán), es (español), fr (francés) o pt_BR (portugués de Brasil). Predeterminado: el idioma del sistema, o inglés.</translation>
    </message>
    <message>
        <source>point (.) or comma (,) between the whole part and the decimals. Default: the language&apos;s.</source>
        <translation>point (.) o comma (,) entre la parte entera y los decimales. Predeterminado: el del idioma.</translation>
    </message>
    <message>
        <source>cross (×) or dot (·). Default: the language&apos;s.</source>
        <translation>cross (×) o dot (·). Predeterminado: el del idioma.</translation>
    </message>
    <message>
        <source>obelus (÷) or colon (:). Default: the language&apos;s.</source>
        <translation>obelus (÷) o colon (:). Predeterminado: el del idioma.</translation>
    </message>
    <message>
        <source>How the key writes fractions larger than 1: mixed (2 1/3) or improper (7/3). Default: the language&apos;s.</source>
        <translation>Cómo escriben las soluciones las fracciones mayores que 1: mixed (2 1/3) o improper (7/3). Predeterminado: según el idioma.</translation>
    </message>
    <message>
        <source>Write the answer key to this PDF of its own instead of after the sheets.</source>
        <translation>Escribe las soluciones en este PDF propio en lugar de tras las hojas.</translation>
    </message>
    <message>
        <source>Leave the answer key out.</source>
        <translation>Deja fuera las soluciones.</translation>
    </message>
    <message>
        <source>pdf, or text: the drill&apos;s two worksheet files. Default: pdf.</source>
        <translation>pdf, o text: los dos archivos de hojas del programa de práctica. Predeterminado: pdf.</translation>
    </message>
    <message>
        <source>The PDF, or the questions file for text. Default: worksheet.pdf, or &quot;Quorvel Questions.txt&quot;.</source>
        <translation>El PDF, o el archivo de preguntas para text. Predeterminado: worksheet.pdf, o &quot;Quorvel Questions.txt&quot;.</translation>
    </message>
    <message>
        <source>The answers file for text. Default: &quot;Quorvel Answers.txt&quot;.</source>
        <translation>El archivo de respuestas para text. Predeterminado: &quot;Quorvel Answers.txt&quot;.</translation>
    </message>
    <message>
        <source>Text only: replace text files that exist already.</source>
        <translation>Solo texto: reemplaza los archivos de texto que ya existen.</translation>
    </message>
    <message>
        <source>Open the window in which a worksheet is made, previewed, saved and printed; the other options fill in its form.</source>
        <translation>Abre la ventana en la que se hace, se previsualiza, se guarda y se imprime una hoja; las demás opciones rellenan su formulario.</translation>
    </message>
    <message>
        <source>Makes a printable worksheet of signed-number problems and its answer key. The problems are drawn for a lesson: every number as likely as another, 0 included, real quotients, order of operations within three bracket levels with every answer and step at most 1000 in size (or the level&apos;s bound). A command of quorvel-worksheet 1.1.0 makes its problems again with --draws drill added.</source>
        <translation>Hace una hoja imprimible de ejercicios con números con signo y sus soluciones. Los ejercicios se sacan para una clase: cada número tan probable como otro, 0 incluido, cocientes reales, jerarquía de operaciones con tres niveles de paréntesis como mucho y cada resultado y paso de 1000 como mucho en valor absoluto (o el límite del nivel). Una orden de quorvel-worksheet 1.1.0 vuelve a hacer sus ejercicios añadiendo --draws drill.</translation>
    </message>
    <message>
        <source>Levels (--level), as a starting point that the other options override:</source>
        <translation>Niveles (--level), como punto de partida que las demás opciones sustituyen:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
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
    <name>SheetMaker</name>
    <message>
        <source>--columns: no worksheet can be made with these options: %1</source>
        <translation>--columns: no se puede hacer ninguna hoja con estas opciones: %1</translation>
    </message>
    <message>
        <source>No font was found to set the sheet in</source>
        <translation>No se encontró ninguna fuente para componer la hoja</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot draw &quot;%2&quot;</source>
        <translation>La fuente «%1» no puede dibujar «%2»</translation>
    </message>
    <message>
        <source>%1; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was written.</source>
        <extracomment>%1 says what is wrong with the fonts (&quot;No font was found to set the sheet in&quot;); the package names are typed as given.</extracomment>
        <translation>%1; instale los paquetes fonts-liberation2 y fonts-comic-neue (Debian, Ubuntu) y vuelva a intentarlo. No se escribió nada.</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. Nothing was written.</source>
        <translation>No había memoria suficiente para hacer la hoja; pida menos ejercicios o modelos. No se escribió nada.</translation>
    </message>
    <message>
        <source>could not write to the standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>To make this sheet again, run: %1</source>
        <extracomment>%1 is the command, whose option words are never translated.</extracomment>
        <translation>Para volver a hacer esta hoja, ejecute: %1</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines across the page; choose fewer numbers or a smaller print size.</source>
        <translation>Un ejercicio con tantos números ocupa más de tres líneas a lo ancho de la página; elija menos números o un tamaño de letra menor.</translation>
    </message>
    <message>
        <source>one column (--columns 1)</source>
        <translation>una columna (--columns 1)</translation>
    </message>
    <message>
        <source>fewer columns (--columns %1 or less)</source>
        <translation>menos columnas (--columns %1 o menos)</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines in a column of %1; choose %2 or fewer numbers.</source>
        <extracomment>%1 is the number of columns; %2 is &quot;one column (--columns 1)&quot; or &quot;fewer columns (--columns 2 or less)&quot;.</extracomment>
        <translation>Un ejercicio con tantos números ocupa más de tres líneas en una columna de %1; elija %2 o menos números.</translation>
    </message>
    <message>
        <source>A problem with this many numbers is longer than a page; choose fewer numbers.</source>
        <translation>Un ejercicio con tantos números es más largo que una página; elija menos números.</translation>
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
        <translation>Consigna:</translation>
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
    <name>SheetRefusal</name>
    <message>
        <source>%1 See --help for the options.</source>
        <extracomment>%1 is the toolkit&apos;s own sentence on the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Consulte --help para ver las opciones.</translation>
    </message>
    <message>
        <source>--%1: its value is missing (&quot;%2&quot; follows it, which reads as an option); a value that begins with a dash is given as --%1=%2.</source>
        <translation>--%1: falta su valor (le sigue «%2», que se lee como una opción); un valor que empieza por un guion se escribe --%1=%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option; options begin with --. See --help for the options.</source>
        <translation>«%1» no es una opción; las opciones empiezan por --. Consulte --help para ver las opciones.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not accepted; %3</source>
        <extracomment>%1 is an option (typed as given), %2 the value given, %3 what it accepts (&quot;give a whole number from 1 to 4.&quot;).</extracomment>
        <translation>--%1: no se acepta «%2»; %3</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2.</source>
        <translation>indique un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>give %1 or %2.</source>
        <extracomment>%1 is a list of the words an option takes (&quot;a4, letter&quot;), %2 the last; typed as given.</extracomment>
        <translation>indique %1 o %2.</translation>
    </message>
    <message>
        <source>give add, subtract, mixed, multiply, divide, any or order.</source>
        <translation>indique add, subtract, mixed, multiply, divide, any u order.</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2 for these problems.</source>
        <translation>indique un número entero de %1 a %2 para estos ejercicios.</translation>
    </message>
    <message>
        <source>give a whole number from 0 to %1.</source>
        <translation>indique un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>--answers: only a text worksheet has an answers file of its own; add --format text, or leave --answers out (the PDF holds its answer key, or --key names its own PDF).</source>
        <translation>--answers: solo una hoja en texto tiene un archivo de respuestas propio; añada --format text o quite --answers (el PDF lleva sus soluciones, o --key les da un PDF propio).</translation>
    </message>
    <message>
        <source>--key: give a file name.</source>
        <translation>--key: indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is not accepted. %2</source>
        <extracomment>%1 is the value given; %2 says which codes --language takes.</extracomment>
        <translation>--language: no se acepta «%1». %2</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>un separador de líneas</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>un separador de párrafos</translation>
    </message>
    <message>
        <source>a mark that changes the direction of writing</source>
        <translation>una marca que cambia la dirección de la escritura</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>--%1: the character U+%2 (%3) at position %4 is not text; leave it out.</source>
        <translation>--%1: el carácter U+%2 (%3) en la posición %4 no es texto; quítelo.</translation>
    </message>
    <message>
        <source>order-of-operations problems</source>
        <translation>los ejercicios de jerarquía de operaciones</translation>
    </message>
    <message>
        <source>decimal problems with --operation %1</source>
        <translation>los ejercicios de decimales con --operation %1</translation>
    </message>
    <message>
        <source>fraction problems with --operation %1</source>
        <translation>los ejercicios de fracciones con --operation %1</translation>
    </message>
    <message>
        <source>integer problems with --operation %1</source>
        <translation>los ejercicios de enteros con --operation %1</translation>
    </message>
    <message>
        <source>order of operations</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for order of operations&quot;.</extracomment>
        <translation>la jerarquía de operaciones</translation>
    </message>
    <message>
        <source>decimals</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for decimals&quot;.</extracomment>
        <translation>los decimales</translation>
    </message>
    <message>
        <source>fractions</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for fractions&quot;.</extracomment>
        <translation>las fracciones</translation>
    </message>
    <message>
        <source>integers</source>
        <extracomment>As in &quot;--largest: 300 is not accepted for integers&quot;.</extracomment>
        <translation>los enteros</translation>
    </message>
    <message>
        <source>--whole-answers: with --draws drill, goes with integer division only (--kind integer --operation divide).</source>
        <translation>--whole-answers: con --draws drill, solo va con la división de enteros (--kind integer --operation divide).</translation>
    </message>
    <message>
        <source>--whole-answers: goes with dividing integers or decimals (--operation divide or any) and with order of operations, whose answers could be fractions.</source>
        <translation>--whole-answers: va con la división de enteros o decimales (--operation divide o any) y con la jerarquía de operaciones, cuyos resultados podrían ser fracciones.</translation>
    </message>
    <message>
        <source>--%1: goes with the lesson draws only; --draws drill makes the drill&apos;s problems as they were.</source>
        <translation>--%1: solo va con los ejercicios para la clase; --draws drill hace los ejercicios del programa de práctica tal como eran.</translation>
    </message>
    <message>
        <source>--smallest: %1 is more than the largest number, %2; give a smaller one, or a larger --largest.</source>
        <translation>--smallest: %1 es mayor que el número más grande, %2; indique uno menor, o un --largest mayor.</translation>
    </message>
    <message>
        <source>--%1: no problem can be drawn with these options: %2</source>
        <translation>--%1: no se puede sacar ningún ejercicio con estas opciones: %2</translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 number; </source>
        <extracomment>%1 names the problems: &quot;integer problems with --operation divide&quot; or &quot;order-of-operations problems&quot;; %2 is a count of numbers. The sentence goes on with what may be given.</extracomment>
        <translation>--numbers: %1 no pueden tener %2 número; </translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 numbers; </source>
        <translation>--numbers: %1 no pueden tener %2 números; </translation>
    </message>
    <message>
        <source>they always have %1, so give %1 or leave --numbers out.</source>
        <translation>siempre tienen %1, así que indique %1 o quite --numbers.</translation>
    </message>
    <message>
        <source>--problems: %1 is not accepted; give a whole number from 1 to 1000.</source>
        <translation>--problems: no se acepta %1; indique un número entero de 1 a 1000.</translation>
    </message>
    <message>
        <source>--largest: %1 is not accepted for %2; give a whole number from %3 to %4 (the drill&apos;s own largest, the default).</source>
        <translation>--largest: no se acepta %1 para %2; indique un número entero de %3 a %4 (el mayor del programa de práctica, el predeterminado).</translation>
    </message>
    <message>
        <source>--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).</source>
        <translation>--versions: no se acepta %1; indique un número entero de 1 a 26 (A a Z).</translation>
    </message>
    <message>
        <source>--columns: %1 is not accepted; give a whole number from 1 to 4.</source>
        <translation>--columns: no se acepta %1; indique un número entero de 1 a 4.</translation>
    </message>
    <message>
        <source>--%1: goes with a PDF only; the text files are the drill&apos;s own format.</source>
        <translation>--%1: solo va con un PDF; los archivos de texto tienen el formato propio del programa de práctica.</translation>
    </message>
    <message>
        <source>--force: goes with --format text only; a PDF is always replaced.</source>
        <translation>--force: solo va con --format text; un PDF siempre se reemplaza.</translation>
    </message>
    <message>
        <source>--no-key: cannot go with --key; leave out one of them.</source>
        <translation>--no-key: no puede ir con --key; quite una de las dos.</translation>
    </message>
    <message>
        <source>--output: give a file name.</source>
        <translation>--output: indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>--answers: give a file name.</source>
        <translation>--answers: indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>--answers: give a file other than the questions file (--output).</source>
        <translation>--answers: indique un archivo distinto del de preguntas (--output).</translation>
    </message>
    <message>
        <source>--key: give a file other than the sheet (--output).</source>
        <translation>--key: indique un archivo distinto de la hoja (--output).</translation>
    </message>
    <message>
        <source>--%1: no installed font has the letters &quot;%2&quot;, which would print as empty boxes; install the fonts that have them (on Debian and Ubuntu: sudo apt install %3), or leave them out.</source>
        <translation>--%1: ninguna fuente instalada tiene las letras «%2», que se imprimirían como cuadros vacíos; instale las fuentes que las tienen (en Debian y Ubuntu: sudo apt install %3) o quítelas.</translation>
    </message>
    <message>
        <source>--title: the title takes more than two lines on the page; give a shorter one (about 80 letters at most).</source>
        <translation>--title: el título ocupa más de dos líneas en la página; indique uno más corto (unas 80 letras como mucho).</translation>
    </message>
    <message>
        <source>--instructions: the instructions take more than two lines on the page; give shorter ones (about 180 letters at most).</source>
        <translation>--instructions: las instrucciones ocupan más de dos líneas en la página; indique unas más cortas (unas 180 letras como mucho).</translation>
    </message>
    <message>
        <source>--title, --instructions: give them without line breaks; they wrap by themselves.</source>
        <translation>--title, --instructions: indíquelos sin saltos de línea; se ajustan solos.</translation>
    </message>
    <message>
        <source>--directions: give them without line breaks, as one line.</source>
        <translation>--directions: indíquela sin saltos de línea, en una sola línea.</translation>
    </message>
    <message>
        <source>--directions: the direction line is longer than the page is wide; give a shorter one.</source>
        <translation>--directions: el enunciado es más largo que el ancho de la página; indique uno más corto.</translation>
    </message>
    <message>
        <source>--kind: order-of-operations problems go with --operation order only, and the integer, decimal and fraction problems with add, subtract, mixed, multiply, divide or any.</source>
        <translation>--kind: los ejercicios de jerarquía de operaciones solo van con --operation order, y los de enteros, decimales y fracciones con add, subtract, mixed, multiply, divide o any.</translation>
    </message>
    <message>
        <source>--%1 in section %2:</source>
        <translation>--%1 en la sección %2:</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Sección %1: %2</translation>
    </message>
    <message>
        <source>--mix: deals the problems of several sections in turn; start each section with --section.</source>
        <translation>--mix: reparte por turnos los ejercicios de varias secciones; empiece cada sección con --section.</translation>
    </message>
    <message>
        <source>--section: goes with a PDF only; the text files are the drill&apos;s own format, one run of problems.</source>
        <translation>--section: solo va con un PDF; los archivos de texto tienen el formato propio del programa de práctica, una sola serie de ejercicios.</translation>
    </message>
    <message>
        <source>--problems: the sections have %1 problems together; give at most 1000 in all.</source>
        <translation>--problems: las secciones tienen %1 ejercicios en total; indique 1000 como mucho.</translation>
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
    <message>
        <source>(continued)</source>
        <extracomment>Before a problem of the worked key whose steps go on in the next column or on the next page.</extracomment>
        <translation>(continuación)</translation>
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
        <source>%1. %2</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
