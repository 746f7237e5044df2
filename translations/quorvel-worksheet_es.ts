<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</context>
</TS>
