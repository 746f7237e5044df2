<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SheetChoice</name>
    <message>
        <source>Normal (12 pt)</source>
        <translation>Normal (12 pt)</translation>
    </message>
    <message>
        <source>Large (18 pt)</source>
        <translation>Groß (18 pt)</translation>
    </message>
    <message>
        <source>Extra large (24 pt)</source>
        <translation>Sehr groß (24 pt)</translation>
    </message>
    <message>
        <source>A list of the answers</source>
        <translation>Eine Liste der Ergebnisse</translation>
    </message>
    <message>
        <source>Answers written in the sheet</source>
        <translation>Ergebnisse im Blatt eingetragen</translation>
    </message>
    <message>
        <source>Each problem worked step by step</source>
        <translation>Jede Aufgabe Schritt für Schritt gerechnet</translation>
    </message>
    <message>
        <source>None: the numbers below</source>
        <translation>Keine: die Zahlen unten</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Positive and negative</source>
        <translation>Positiv und negativ</translation>
    </message>
    <message>
        <source>Positive only</source>
        <translation>Nur positiv</translation>
    </message>
    <message>
        <source>Negative only</source>
        <translation>Nur negativ</translation>
    </message>
    <message>
        <source>For a lesson</source>
        <translation>Für eine Unterrichtsstunde</translation>
    </message>
    <message>
        <source>As the drill draws them (1.1.0)</source>
        <translation>Wie das Übungsprogramm sie zieht (1.1.0)</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Ganze Zahlen</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Dezimalzahlen</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Punkt vor Strich</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtracting</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Adding and subtracting</source>
        <translation>Addieren und Subtrahieren</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Any of the four, at random</source>
        <translation>Alle vier, zufällig gemischt</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The room left under each problem to work it out: small, normal or large.</extracomment>
        <translation>Wenig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Viel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (US-Brief)</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2); check that its folder exists and can be written to, and that there is room on the disk. Nothing was written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden (%2); prüfen Sie, ob ihr Ordner existiert und beschreibbar ist und ob auf dem Datenträger Platz ist. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are the same file; give each output a file of its own. Nothing was written.</source>
        <translation>„%1“ und „%2“ sind dieselbe Datei; geben Sie jeder Ausgabe eine eigene Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file is larger than this session may write</source>
        <translation>die Datei ist größer, als diese Sitzung schreiben darf</translation>
    </message>
    <message>
        <source>its links lead round in a circle, or through too many links</source>
        <translation>ihre Verknüpfungen führen im Kreis oder über zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation>das Programm, das sie liest, wurde beendet</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>sie ist geschlossen</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a file a sheet can replace; give the name of a new or an ordinary file. Nothing was written.</source>
        <translation>„%1“ ist %2, keine Datei, die ein Arbeitsblatt ersetzen kann; geben Sie den Namen einer neuen oder einer gewöhnlichen Datei an. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; it may hold the drill&apos;s worksheets, so it is not replaced. Give another name, or --force to replace it. Nothing was written.</source>
        <translation>Die Datei „%1“ existiert bereits; sie kann die Arbeitsblätter des Übungsprogramms enthalten und wird daher nicht ersetzt. Geben Sie einen anderen Namen an oder --force, um sie zu ersetzen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only, so it is not replaced; give another name, or make it writable first. Nothing was written.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt und wird daher nicht ersetzt; geben Sie einen anderen Namen an oder machen Sie sie zuerst beschreibbar. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another user or group, which a new copy could not keep; it is not replaced. Nothing was written.</source>
        <translation>Die Datei „%1“ gehört einem anderen Benutzer oder einer anderen Gruppe, was eine neue Kopie nicht beibehalten könnte; sie wird nicht ersetzt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has extended attributes that a new copy could not keep (%2); it is not replaced. Nothing was written.</source>
        <translation>Die Datei „%1“ hat erweiterte Attribute, die eine neue Kopie nicht beibehalten könnte (%2); sie wird nicht ersetzt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output (%1); what reached it is not a whole sheet, and no file was written.</source>
        <translation>Das Arbeitsblatt konnte nicht in die Standardausgabe geschrieben werden (%1); was dort ankam, ist kein vollständiges Blatt, und es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; give another name, or --force to replace it.</source>
        <translation>Die Datei „%1“ existiert bereits; geben Sie einen anderen Namen an oder --force, um sie zu ersetzen.</translation>
    </message>
</context>
<context>
    <name>SheetHelp</name>
    <message>
        <source>integers, adding and subtracting: easy 2 numbers 0-10, medium 3 numbers 0-20, hard 4 numbers 0-50</source>
        <translation>ganze Zahlen, Addieren und Subtrahieren: easy 2 Zahlen 0-10, medium 3 Zahlen 0-20, hard 4 Zahlen 0-50</translation>
    </message>
    <message>
        <source>integers, multiplying: easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 numbers 0-25</source>
        <translation>ganze Zahlen, Multiplizieren: easy 2 Zahlen 0-10, medium 3 Zahlen 0-10, hard 2 Zahlen 0-25</translation>
    </message>
    <message>
        <source>integers, dividing: easy 0-10 and medium 0-12 with whole answers, hard 0-20</source>
        <translation>ganze Zahlen, Dividieren: easy 0-10 und medium 0-12 mit ganzzahligen Ergebnissen, hard 0-20</translation>
    </message>
    <message>
        <source>decimals, adding and subtracting: easy 2 numbers 0-10 one place, medium 2 numbers 0-20 two places, hard 3
    numbers 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>Dezimalzahlen, Addieren und Subtrahieren: easy 2 Zahlen 0-10 eine Stelle, medium 2 Zahlen 0-20 zwei
    Stellen, hard 3 Zahlen 0-20 zwei Stellen</translation>
    </message>
    <message>
        <source>decimals, multiplying and dividing: easy 0-5 one place, medium 0-10 one place (whole answers when
    dividing), hard 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>Dezimalzahlen, Multiplizieren und Dividieren: easy 0-5 eine Stelle, medium 0-10 eine Stelle
    (ganzzahlige Ergebnisse beim Dividieren), hard 0-20 zwei Stellen</translation>
    </message>
    <message>
        <source>fractions: easy 2 numbers no whole part denominators to 6, medium 2 numbers whole parts 0-3 denominators
    to 10, hard 3 numbers whole parts 0-9 denominators to 12</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>Brüche: easy 2 Zahlen ohne Ganze, Nenner bis 6, medium 2 Zahlen, Ganze 0-3, Nenner bis 10, hard 3
    Zahlen, Ganze 0-9, Nenner bis 12</translation>
    </message>
    <message>
        <source>order of operations (whole answers): easy 3 numbers 0-5 to 100, medium 5 numbers 0-9 to 500, hard 7
    numbers 0-9 to 1000</source>
        <extracomment>A line of --help; &quot;to 100&quot; is the bound on every answer and step. A line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>Rangfolge der Rechenarten (ganzzahlige Ergebnisse): easy 3 Zahlen 0-5 bis 100, medium 5 Zahlen 0-9
    bis 500, hard 7 Zahlen 0-9 bis 1000</translation>
    </message>
    <message>
        <source>Twenty warm-up problems, adding two integers up to 10:</source>
        <translation>Zwanzig Aufgaben zum Aufwärmen, zwei ganze Zahlen bis 10 addieren:</translation>
    </message>
    <message>
        <source>Three versions of a fraction quiz, the keys in a file of their own:</source>
        <translation>Drei Gruppen eines Tests zu Brüchen, die Lösungen in einer eigenen Datei:</translation>
    </message>
    <message>
        <source>Order of operations, one column with large room to work:</source>
        <translation>Rangfolge der Rechenarten, eine Spalte mit viel Platz zum Rechnen:</translation>
    </message>
    <message>
        <source>A review sheet of three sections, each with its direction line (--mix deals them in turn):</source>
        <translation>Ein Wiederholungsblatt aus drei Abschnitten, jeder mit seiner Arbeitsanweisung (--mix verteilt sie abwechselnd):</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>What the problems are made of: integer, decimal, fraction, or order (order of operations). Default: integer.</source>
        <translation>Woraus die Aufgaben bestehen: integer (ganze Zahlen), decimal (Dezimalzahlen), fraction (Brüche) oder order (Rangfolge der Rechenarten). Standard: integer.</translation>
    </message>
    <message>
        <source>add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of the four), or order. The drill&apos;s own names (&quot;Division Only&quot;) work too. Default: add, or order with --kind order.</source>
        <translation>add (addieren), subtract (subtrahieren), mixed (addieren und subtrahieren), multiply (multiplizieren), divide (dividieren), any (jede Aufgabe eine der vier) oder order. Die Namen des Übungsprogramms (&quot;Division Only&quot;) gehen auch. Standard: add, oder order mit --kind order.</translation>
    </message>
    <message>
        <source>How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding and subtracting fractions, 3 to 11 for order of operations; multiplying fractions, dividing and any operation always have 2. Default: the fewest.</source>
        <translation>Wie viele Zahlen jede Aufgabe hat: 2 bis 10 bei ganzen Zahlen und Dezimalzahlen, 2 bis 5 beim Addieren und Subtrahieren von Brüchen, 3 bis 11 bei der Rangfolge der Rechenarten; Multiplizieren von Brüchen, Dividieren und any haben immer 2. Standard: die wenigsten.</translation>
    </message>
    <message>
        <source>How many problems, 1 to 1000. Default: 20.</source>
        <translation>Wie viele Aufgaben, 1 bis 1000. Standard: 20.</translation>
    </message>
    <message>
        <source>The largest whole number on the sheet: 1 to 99 for integers, 1 to 9 for fractions and order of operations; for decimals the largest whole part, 1 to 20 (so the numbers reach 20.99). Default: the drill&apos;s own, the highest of these.</source>
        <translation>Die größte ganze Zahl auf dem Blatt: 1 bis 99 bei ganzen Zahlen, 1 bis 9 bei Brüchen und der Rangfolge der Rechenarten; bei Dezimalzahlen der größte ganzzahlige Teil, 1 bis 20 (die Zahlen reichen also bis 20,99). Standard: der des Übungsprogramms, der höchste davon.</translation>
    </message>
    <message>
        <source>Every answer whole: integer division (its quotients drawn evenly), decimal division (a whole or one-place divisor, answers that end within one decimal place), and order of operations (every division comes out whole). With --draws drill, integer division only.</source>
        <translation>Jedes Ergebnis ganzzahlig: Division ganzer Zahlen (ihre Quotienten gleichmäßig gezogen), Division von Dezimalzahlen (ganzzahliger Divisor oder mit einer Stelle, Ergebnisse mit höchstens einer Nachkommastelle) und Rangfolge der Rechenarten (jede Division geht auf). Mit --draws drill nur die Division ganzer Zahlen.</translation>
    </message>
    <message>
        <source>The old name of --whole-answers.</source>
        <translation>Der alte Name von --whole-answers.</translation>
    </message>
    <message>
        <source>easy, medium or hard: fills in the numbers in a problem, the largest number, decimal places, denominators, whole answers and the bound on order of operations from a table per kind (README); --numbers and --largest given beside it override it. Default: none.</source>
        <translation>easy, medium oder hard: setzt die Zahlen pro Aufgabe, die größte Zahl, Nachkommastellen, Nenner, ganzzahlige Ergebnisse und die Grenze bei der Rangfolge der Rechenarten nach einer Tabelle je Art (README); daneben angegebene --numbers und --largest gehen vor. Standard: keine.</translation>
    </message>
    <message>
        <source>The smallest size of a number (its whole part), 0 up to the largest: with --largest, a range such as 10 to 20. Default: 0.</source>
        <translation>Die kleinste Größe einer Zahl (ihr ganzzahliger Teil), 0 bis zur größten: mit --largest ein Bereich wie 10 bis 20. Standard: 0.</translation>
    </message>
    <message>
        <source>Leave 0 out of the numbers (it is never a divisor or a denominator).</source>
        <translation>Die 0 bei den Zahlen weglassen (sie ist nie Divisor oder Nenner).</translation>
    </message>
    <message>
        <source>positive, negative or mixed: the signs of the numbers (answers may still be negative). Default: mixed.</source>
        <translation>positive, negative oder mixed: die Vorzeichen der Zahlen (Ergebnisse können trotzdem negativ sein). Standard: mixed.</translation>
    </message>
    <message>
        <source>lesson: the problems drawn for a lesson (every number as likely as another, 0 included, real quotients, at most three bracket levels); drill: the drill&apos;s own problems, as quorvel-worksheet 1.1.0 made them, for its commands. Default: lesson.</source>
        <translation>lesson: die für den Unterricht gezogenen Aufgaben (jede Zahl so wahrscheinlich wie jede andere, 0 eingeschlossen, echte Quotienten, höchstens drei Klammerebenen); drill: die Aufgaben des Übungsprogramms, wie quorvel-worksheet 1.1.0 sie erstellte, für dessen Befehle. Standard: lesson.</translation>
    </message>
    <message>
        <source>The direction line over the section&apos;s problems, one line. Default: none on a sheet of one section; on a sheet of several, one for the kind and operation, such as &quot;Find each sum.&quot; or &quot;Find the value of each expression.&quot;</source>
        <translation>Die Arbeitsanweisung über den Aufgaben des Abschnitts, eine Zeile. Standard: keine auf einem Blatt mit einem Abschnitt; auf einem Blatt mit mehreren eine passend zu Art und Rechenart, etwa „Berechne jede Summe.“ oder „Berechne den Wert jedes Terms.“</translation>
    </message>
    <message>
        <source>Start a new section of the sheet: the problem options after it (--kind to --draws, and --directions) are the section&apos;s own, and the page options are the sheet&apos;s wherever they stand. The options before the first --section make a section of their own when they include a problem option. Problems are numbered through the sheet.</source>
        <translation>Einen neuen Abschnitt des Blatts beginnen: die Aufgabenoptionen danach (--kind bis --draws und --directions) gelten für den Abschnitt, die Seitenoptionen für das ganze Blatt, wo immer sie stehen. Die Optionen vor dem ersten --section bilden einen eigenen Abschnitt, wenn eine Aufgabenoption dabei ist. Die Aufgaben werden über das ganze Blatt nummeriert.</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn instead of one section after another.</source>
        <translation>Die Aufgaben der Abschnitte abwechselnd verteilen statt einen Abschnitt nach dem anderen.</translation>
    </message>
    <message>
        <source>How many different versions (A, B, ...) of the sheet, 1 to 26. Default: 1.</source>
        <translation>Wie viele verschiedene Gruppen (A, B, ...) des Blatts, 1 bis 26. Standard: 1.</translation>
    </message>
    <message>
        <source>The seed of the draws: the same options and seed make the same file. Default: a fresh seed, printed.</source>
        <translation>Der Startwert der Ziehungen: dieselben Optionen und derselbe Startwert ergeben dieselbe Datei. Standard: ein neuer Startwert, der ausgegeben wird.</translation>
    </message>
    <message>
        <source>The title, at most two lines. Default: what the problems are, such as &quot;Adding and subtracting fractions&quot;.</source>
        <translation>Der Titel, höchstens zwei Zeilen. Standard: was die Aufgaben sind, etwa „Brüche addieren und subtrahieren“.</translation>
    </message>
    <message>
        <source>Instructions under the title on the first page, at most two lines; they replace the default ones. Default: how to write the answers where the problems need it, such as &quot;Write fraction answers as mixed numbers in lowest terms.&quot;</source>
        <translation>Anweisungen unter dem Titel auf der ersten Seite, höchstens zwei Zeilen; sie ersetzen die vorgegebenen. Standard: wie die Ergebnisse zu schreiben sind, wo die Aufgaben es brauchen, etwa „Schreibe Brüche als gemischte Zahlen, vollständig gekürzt.“</translation>
    </message>
    <message>
        <source>Problems side by side, 1 to 4. Default: 2.</source>
        <translation>Aufgaben nebeneinander, 1 bis 4. Standard: 2.</translation>
    </message>
    <message>
        <source>Room to work under each problem: small, normal or large. Default: normal.</source>
        <translation>Platz zum Rechnen unter jeder Aufgabe: small, normal oder large. Standard: normal.</translation>
    </message>
    <message>
        <source>a4 or letter. Default: the paper of the locale.</source>
        <translation>a4 oder letter. Standard: das Papier des Gebietsschemas.</translation>
    </message>
    <message>
        <source>The size of the type: normal, large or extra-large (problems and header at about 12, 18 and 24 points; larger type takes fewer columns or more pages). Default: normal.</source>
        <translation>Die Schriftgröße: normal, large oder extra-large (Aufgaben und Kopf mit etwa 12, 18 und 24 Punkt; größere Schrift braucht weniger Spalten oder mehr Seiten). Standard: normal.</translation>
    </message>
    <message>
        <source>How the key gives the answers: list (a compact list), in-place (the sheet itself with each answer written in its blank, for quick marking) or worked (each problem worked step by step). Default: list.</source>
        <translation>Wie die Lösungen die Ergebnisse zeigen: list (eine kompakte Liste), in-place (das Blatt selbst mit jedem Ergebnis in seiner Lücke, zum schnellen Korrigieren) oder worked (jede Aufgabe Schritt für Schritt gerechnet). Standard: list.</translation>
    </message>
    <message>
        <source>The language of the sheet&apos;s words and of its notation: en (English), de (German), es (Spanish), fr (French) or pt_BR (Brazilian Portuguese). Default: the system&apos;s language, or English.</source>
        <translation>Die Sprache der Wörter des Blatts und seiner Schreibweise: en (Englisch), de (Deutsch), es (Spanisch), fr (Französisch) oder pt_BR (brasilianisches Portugiesisch). Standard: die Sprache des Systems, sonst Englisch.</translation>
    </message>
    <message>
        <source>point (.) or comma (,) between the whole part and the decimals. Default: the language&apos;s.</source>
        <translation>point (.) oder comma (,) zwischen dem ganzzahligen Teil und den Nachkommastellen. Standard: die der Sprache.</translation>
    </message>
    <message>
        <source>cross (×) or dot (·). Default: the language&apos;s.</source>
        <translation>cross (×) oder dot (·). Standard: das der Sprache.</translation>
    </message>
    <message>
        <source>obelus (÷) or colon (:). Default: the language&apos;s.</source>
        <translation>obelus (÷) oder colon (:). Standard: das der Sprache.</translation>
    </message>
    <message>
        <source>How the key writes fractions larger than 1: mixed (2 1/3) or improper (7/3). Default: the language&apos;s.</source>
        <translation>Wie die Lösungen Brüche größer als 1 schreiben: mixed (2 1/3) oder improper (7/3). Standard: wie in der Sprache üblich.</translation>
    </message>
    <message>
        <source>Write the answer key to this PDF of its own instead of after the sheets.</source>
        <translation>Die Lösungen in dieses eigene PDF schreiben statt hinter die Blätter.</translation>
    </message>
    <message>
        <source>Leave the answer key out.</source>
        <translation>Die Lösungen weglassen.</translation>
    </message>
    <message>
        <source>pdf, or text: the drill&apos;s two worksheet files. Default: pdf.</source>
        <translation>pdf oder text: die beiden Arbeitsblattdateien des Übungsprogramms. Standard: pdf.</translation>
    </message>
    <message>
        <source>The PDF, or the questions file for text. Default: worksheet.pdf, or &quot;Quorvel Questions.txt&quot;.</source>
        <translation>Das PDF oder bei text die Aufgabendatei. Standard: worksheet.pdf oder &quot;Quorvel Questions.txt&quot;.</translation>
    </message>
    <message>
        <source>The answers file for text. Default: &quot;Quorvel Answers.txt&quot;.</source>
        <translation>Die Lösungsdatei bei text. Standard: &quot;Quorvel Answers.txt&quot;.</translation>
    </message>
    <message>
        <source>Text only: replace text files that exist already.</source>
        <translation>Nur bei text: vorhandene Textdateien ersetzen.</translation>
    </message>
    <message>
        <source>Open the window in which a worksheet is made, previewed, saved and printed; the other options fill in its form.</source>
        <translation>Das Fenster öffnen, in dem ein Arbeitsblatt erstellt, in der Vorschau gezeigt, gespeichert und gedruckt wird; die anderen Optionen füllen sein Formular aus.</translation>
    </message>
    <message>
        <source>Makes a printable worksheet of signed-number problems and its answer key. The problems are drawn for a lesson: every number as likely as another, 0 included, real quotients, order of operations within three bracket levels with every answer and step at most 1000 in size (or the level&apos;s bound). A command of quorvel-worksheet 1.1.0 makes its problems again with --draws drill added.</source>
        <translation>Erstellt ein druckbares Arbeitsblatt mit Aufgaben zu Zahlen mit Vorzeichen und die Lösungen dazu. Die Aufgaben werden für den Unterricht gezogen: jede Zahl so wahrscheinlich wie jede andere, 0 eingeschlossen, echte Quotienten, Rangfolge der Rechenarten mit höchstens drei Klammerebenen, jedes Ergebnis und jeder Schritt höchstens 1000 groß (oder die Grenze der Stufe). Ein Befehl von quorvel-worksheet 1.1.0 erstellt seine Aufgaben wieder, wenn --draws drill hinzugefügt wird.</translation>
    </message>
    <message>
        <source>Levels (--level), as a starting point that the other options override:</source>
        <translation>Stufen (--level), als Ausgangspunkt, den die anderen Optionen überschreiben:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
</context>
<context>
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language erlaubt %1 oder %2.</translation>
    </message>
</context>
<context>
    <name>SheetMaker</name>
    <message>
        <source>--columns: no worksheet can be made with these options: %1</source>
        <translation>--columns: mit diesen Optionen lässt sich kein Arbeitsblatt erstellen: %1</translation>
    </message>
    <message>
        <source>No font was found to set the sheet in</source>
        <translation>Es wurde keine Schrift gefunden, in der das Blatt gesetzt werden kann</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot draw &quot;%2&quot;</source>
        <translation>Die Schrift „%1“ kann „%2“ nicht darstellen</translation>
    </message>
    <message>
        <source>%1; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was written.</source>
        <extracomment>%1 says what is wrong with the fonts (&quot;No font was found to set the sheet in&quot;); the package names are typed as given.</extracomment>
        <translation>%1; installieren Sie die Pakete fonts-liberation2 und fonts-comic-neue (Debian, Ubuntu) und versuchen Sie es erneut. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. Nothing was written.</source>
        <translation>Der Speicher reichte nicht, um das Arbeitsblatt zu erstellen; verlangen Sie weniger Aufgaben oder Gruppen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>could not write to the standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>konnte nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>To make this sheet again, run: %1</source>
        <extracomment>%1 is the command, whose option words are never translated.</extracomment>
        <translation>Um dieses Arbeitsblatt erneut zu erstellen, führen Sie aus: %1</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines across the page; choose fewer numbers or a smaller print size.</source>
        <translation>Eine Aufgabe mit so vielen Zahlen braucht mehr als drei Zeilen über die ganze Seitenbreite; wählen Sie weniger Zahlen oder eine kleinere Schriftgröße.</translation>
    </message>
    <message>
        <source>one column (--columns 1)</source>
        <translation>eine Spalte (--columns 1)</translation>
    </message>
    <message>
        <source>fewer columns (--columns %1 or less)</source>
        <translation>weniger Spalten (--columns %1 oder weniger)</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines in a column of %1; choose %2 or fewer numbers.</source>
        <extracomment>%1 is the number of columns; %2 is &quot;one column (--columns 1)&quot; or &quot;fewer columns (--columns 2 or less)&quot;.</extracomment>
        <translation>Eine Aufgabe mit so vielen Zahlen braucht in einer Spalte von %1 mehr als drei Zeilen; wählen Sie %2 oder weniger Zahlen.</translation>
    </message>
    <message>
        <source>A problem with this many numbers is longer than a page; choose fewer numbers.</source>
        <translation>Eine Aufgabe mit so vielen Zahlen ist länger als eine Seite; wählen Sie weniger Zahlen.</translation>
    </message>
</context>
<context>
    <name>SheetNotation</name>
    <message>
        <source>--%1 takes %2 (%3) or %4 (%5).</source>
        <extracomment>A refusal: an option of the notation given a value it does not take. %1 is the option, %2 and %4 the names of the two signs (typed as given, not translated), %3 and %5 the signs.</extracomment>
        <translation>--%1 erlaubt %2 (%3) oder %4 (%5).</translation>
    </message>
    <message>
        <source>--%1 takes mixed or improper.</source>
        <extracomment>A refusal: --fractions given another value. &quot;mixed&quot; and &quot;improper&quot; are typed as given.</extracomment>
        <translation>--%1 erlaubt mixed oder improper.</translation>
    </message>
</context>
<context>
    <name>SheetOption</name>
    <message>
        <source>&amp;Kind:</source>
        <translation>Aufgabent&amp;yp:</translation>
    </message>
    <message>
        <source>Operat&amp;ion:</source>
        <translation>Re&amp;chenart:</translation>
    </message>
    <message>
        <source>&amp;Numbers in a problem:</source>
        <translation>Zahlen &amp;je Aufgabe:</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>An&amp;zahl Aufgaben:</translation>
    </message>
    <message>
        <source>Whole-num&amp;ber answers only</source>
        <translation>Nur ganzza&amp;hlige Ergebnisse</translation>
    </message>
    <message>
        <source>Leave out zero</source>
        <translation>Ohne Null</translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Problems drawn:</source>
        <translation>Aufgaben gezogen:</translation>
    </message>
    <message>
        <source>Version&amp;s (A, B, ...):</source>
        <translation>&amp;Versionen (A, B, ...):</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Instr&amp;uctions:</source>
        <translation>Anwe&amp;isung:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>Spa&amp;lten:</translation>
    </message>
    <message>
        <source>Room to &amp;work:</source>
        <translation>Platz zum &amp;Rechnen:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Schri&amp;ftgröße:</translation>
    </message>
    <message>
        <source>Key s&amp;hows:</source>
        <translation>Lösun&amp;g zeigt:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>Lösungs&amp;blatt:</translation>
    </message>
    <message>
        <source>Largest whole number:</source>
        <translation>Größte ganze Zahl:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>Whole numbers from:</source>
        <translation>Ganze Zahlen von:</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Arbeitsauftrag:</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn</source>
        <translation>Aufgaben der Abschnitte abwechselnd mischen</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the queue is not accepting jobs</source>
        <translation>die Warteschlange nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the job (%2). Nothing was printed; choose another printer, or print again once it takes jobs.</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen (%2). Es wurde nichts gedruckt; wählen Sie einen anderen Drucker oder drucken Sie erneut, sobald er Aufträge annimmt.</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>er wurde abgebrochen</translation>
    </message>
    <message>
        <source>it was stopped</source>
        <translation>er wurde angehalten</translation>
    </message>
    <message>
        <source>The print job %1 on &quot;%2&quot; failed (%3); check the printer and its queue, and print again.</source>
        <translation>Der Druckauftrag %1 auf „%2“ ist fehlgeschlagen (%3); prüfen Sie den Drucker und seine Warteschlange und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The printer is paused, so the job waits in its queue until it is resumed.</source>
        <translation>Der Drucker ist angehalten; der Auftrag wartet in der Warteschlange, bis er fortgesetzt wird.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. </source>
        <translation>Der Speicher reichte nicht, um das Blatt zu erstellen; wählen Sie weniger Aufgaben oder Versionen. </translation>
    </message>
    <message>
        <source>--numbers: no worksheet can be made with these options: %1</source>
        <translation>--numbers: mit diesen Optionen lässt sich kein Arbeitsblatt erstellen: %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Saved the sheet as &quot;%1&quot; and its answer key as &quot;%2&quot;.</source>
        <translation>Das Blatt wurde als „%1“ gespeichert, seine Lösungen als „%2“.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>„%1“ wurde gespeichert.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>„%1“ und „%2“ wurden gespeichert.</translation>
    </message>
    <message>
        <source> The text files hold version A; the PDF holds every version.</source>
        <translation> Die Textdateien enthalten Version A, die PDF-Datei alle Versionen.</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 Blatt</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Blätter</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>keine Lösungen</translation>
    </message>
    <message>
        <source>1 page of keys</source>
        <translation>1 Lösungsseite</translation>
    </message>
    <message>
        <source>%1 pages of keys</source>
        <translation>%1 Lösungsseiten</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What was printed: &quot;90 pages: 30 sheets, no keys&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. Nothing was printed.</source>
        <translation>Das Blatt hat %1, Seiten ab %2 können also nicht gedruckt werden; wählen Sie Seiten von 1 bis %3. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1, to &quot;%2&quot;.</source>
        <translation>%1 gedruckt, nach „%2“.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started; check that it is switched on and connected, or choose another. Nothing was printed.</source>
        <translation>Der Drucker „%1“ ließ sich nicht starten; prüfen Sie, ob er eingeschaltet und angeschlossen ist, oder wählen Sie einen anderen. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer stopped taking pages; check the printer and its queue, and print again.</source>
        <translation>Der Drucker nimmt keine Seiten mehr an; prüfen Sie den Drucker und seine Warteschlange und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The print job could not be finished; check the printer and its queue, and print again.</source>
        <translation>Der Druckauftrag konnte nicht abgeschlossen werden; prüfen Sie den Drucker und seine Warteschlange und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>Sent %1, to &quot;%2&quot;.</source>
        <translation>%1 gesendet, an „%2“.</translation>
    </message>
    <message>
        <source>; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was printed.</source>
        <translation>; installieren Sie die Pakete fonts-liberation2 und fonts-comic-neue (Debian, Ubuntu) und versuchen Sie es erneut. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the settings.</source>
        <translation>Für die Einstellungen ließ sich kein temporärer Ordner anlegen.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings&apos; folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner der Einstellungen „%1“ ließ sich nicht anlegen.</translation>
    </message>
</context>
<context>
    <name>SheetRefusal</name>
    <message>
        <source>%1 See --help for the options.</source>
        <extracomment>%1 is the toolkit&apos;s own sentence on the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Die Optionen zeigt --help.</translation>
    </message>
    <message>
        <source>--%1: its value is missing (&quot;%2&quot; follows it, which reads as an option); a value that begins with a dash is given as --%1=%2.</source>
        <translation>--%1: der Wert fehlt („%2“ folgt darauf und wird als Option gelesen); ein Wert, der mit einem Bindestrich beginnt, wird als --%1=%2 angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option; options begin with --. See --help for the options.</source>
        <translation>„%1“ ist keine Option; Optionen beginnen mit --. Die Optionen zeigt --help.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not accepted; %3</source>
        <extracomment>%1 is an option (typed as given), %2 the value given, %3 what it accepts (&quot;give a whole number from 1 to 4.&quot;).</extracomment>
        <translation>--%1: „%2“ wird nicht angenommen; %3</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2.</source>
        <translation>geben Sie eine ganze Zahl von %1 bis %2 an.</translation>
    </message>
    <message>
        <source>give %1 or %2.</source>
        <extracomment>%1 is a list of the words an option takes (&quot;a4, letter&quot;), %2 the last; typed as given.</extracomment>
        <translation>geben Sie %1 oder %2 an.</translation>
    </message>
    <message>
        <source>give add, subtract, mixed, multiply, divide, any or order.</source>
        <translation>geben Sie add, subtract, mixed, multiply, divide, any oder order an.</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2 for these problems.</source>
        <translation>geben Sie für diese Aufgaben eine ganze Zahl von %1 bis %2 an.</translation>
    </message>
    <message>
        <source>give a whole number from 0 to %1.</source>
        <translation>geben Sie eine ganze Zahl von 0 bis %1 an.</translation>
    </message>
    <message>
        <source>--answers: only a text worksheet has an answers file of its own; add --format text, or leave --answers out (the PDF holds its answer key, or --key names its own PDF).</source>
        <translation>--answers: nur ein Arbeitsblatt als Text hat eine eigene Lösungsdatei; fügen Sie --format text hinzu oder lassen Sie --answers weg (das PDF enthält seine Lösungen, oder --key nennt ein eigenes PDF dafür).</translation>
    </message>
    <message>
        <source>--key: give a file name.</source>
        <translation>--key: geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is not accepted. %2</source>
        <extracomment>%1 is the value given; %2 says which codes --language takes.</extracomment>
        <translation>--language: „%1“ wird nicht angenommen. %2</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>ein Zeilentrenner</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>ein Absatztrenner</translation>
    </message>
    <message>
        <source>a mark that changes the direction of writing</source>
        <translation>ein Zeichen, das die Schreibrichtung ändert</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>--%1: the character U+%2 (%3) at position %4 is not text; leave it out.</source>
        <translation>--%1: das Zeichen U+%2 (%3) an Stelle %4 ist kein Text; lassen Sie es weg.</translation>
    </message>
    <message>
        <source>order-of-operations problems</source>
        <translation>Aufgaben zur Rangfolge der Rechenarten</translation>
    </message>
    <message>
        <source>decimal problems with --operation %1</source>
        <translation>Dezimalzahl-Aufgaben mit --operation %1</translation>
    </message>
    <message>
        <source>fraction problems with --operation %1</source>
        <translation>Bruch-Aufgaben mit --operation %1</translation>
    </message>
    <message>
        <source>integer problems with --operation %1</source>
        <translation>Aufgaben mit ganzen Zahlen mit --operation %1</translation>
    </message>
    <message>
        <source>order of operations</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for order of operations&quot;.</extracomment>
        <translation>die Rangfolge der Rechenarten</translation>
    </message>
    <message>
        <source>decimals</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for decimals&quot;.</extracomment>
        <translation>Dezimalzahlen</translation>
    </message>
    <message>
        <source>fractions</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for fractions&quot;.</extracomment>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>integers</source>
        <extracomment>As in &quot;--largest: 300 is not accepted for integers&quot;.</extracomment>
        <translation>ganze Zahlen</translation>
    </message>
    <message>
        <source>--whole-answers: with --draws drill, goes with integer division only (--kind integer --operation divide).</source>
        <translation>--whole-answers: passt mit --draws drill nur zum Dividieren ganzer Zahlen (--kind integer --operation divide).</translation>
    </message>
    <message>
        <source>--whole-answers: goes with dividing integers or decimals (--operation divide or any) and with order of operations, whose answers could be fractions.</source>
        <translation>--whole-answers: passt zum Dividieren ganzer Zahlen oder Dezimalzahlen (--operation divide oder any) und zur Rangfolge der Rechenarten, deren Ergebnisse Brüche sein könnten.</translation>
    </message>
    <message>
        <source>--%1: goes with the lesson draws only; --draws drill makes the drill&apos;s problems as they were.</source>
        <translation>--%1: passt nur zu den Aufgaben für den Unterricht; --draws drill erstellt die Aufgaben des Übungsprogramms unverändert.</translation>
    </message>
    <message>
        <source>--smallest: %1 is more than the largest number, %2; give a smaller one, or a larger --largest.</source>
        <translation>--smallest: %1 ist mehr als die größte Zahl, %2; geben Sie eine kleinere an oder ein größeres --largest.</translation>
    </message>
    <message>
        <source>--%1: no problem can be drawn with these options: %2</source>
        <translation>--%1: mit diesen Optionen lässt sich keine Aufgabe ziehen: %2</translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 number; </source>
        <extracomment>%1 names the problems: &quot;integer problems with --operation divide&quot; or &quot;order-of-operations problems&quot;; %2 is a count of numbers. The sentence goes on with what may be given.</extracomment>
        <translation>--numbers: %1 können nicht %2 Zahl haben; </translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 numbers; </source>
        <translation>--numbers: %1 können nicht %2 Zahlen haben; </translation>
    </message>
    <message>
        <source>they always have %1, so give %1 or leave --numbers out.</source>
        <translation>sie haben immer %1; geben Sie also %1 an oder lassen Sie --numbers weg.</translation>
    </message>
    <message>
        <source>--problems: %1 is not accepted; give a whole number from 1 to 1000.</source>
        <translation>--problems: %1 wird nicht angenommen; geben Sie eine ganze Zahl von 1 bis 1000 an.</translation>
    </message>
    <message>
        <source>--largest: %1 is not accepted for %2; give a whole number from %3 to %4 (the drill&apos;s own largest, the default).</source>
        <translation>--largest: %1 wird für %2 nicht angenommen; geben Sie eine ganze Zahl von %3 bis %4 an (die größte des Übungsprogramms, der Standard).</translation>
    </message>
    <message>
        <source>--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).</source>
        <translation>--versions: %1 wird nicht angenommen; geben Sie eine ganze Zahl von 1 bis 26 an (A bis Z).</translation>
    </message>
    <message>
        <source>--columns: %1 is not accepted; give a whole number from 1 to 4.</source>
        <translation>--columns: %1 wird nicht angenommen; geben Sie eine ganze Zahl von 1 bis 4 an.</translation>
    </message>
    <message>
        <source>--%1: goes with a PDF only; the text files are the drill&apos;s own format.</source>
        <translation>--%1: passt nur zu einem PDF; die Textdateien haben das eigene Format des Übungsprogramms.</translation>
    </message>
    <message>
        <source>--force: goes with --format text only; a PDF is always replaced.</source>
        <translation>--force: passt nur zu --format text; ein PDF wird immer ersetzt.</translation>
    </message>
    <message>
        <source>--no-key: cannot go with --key; leave out one of them.</source>
        <translation>--no-key: passt nicht zu --key; lassen Sie eine der beiden weg.</translation>
    </message>
    <message>
        <source>--output: give a file name.</source>
        <translation>--output: geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>--answers: give a file name.</source>
        <translation>--answers: geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>--answers: give a file other than the questions file (--output).</source>
        <translation>--answers: geben Sie eine andere Datei als die Aufgabendatei (--output) an.</translation>
    </message>
    <message>
        <source>--key: give a file other than the sheet (--output).</source>
        <translation>--key: geben Sie eine andere Datei als das Arbeitsblatt (--output) an.</translation>
    </message>
    <message>
        <source>--%1: no installed font has the letters &quot;%2&quot;, which would print as empty boxes; install the fonts that have them (on Debian and Ubuntu: sudo apt install %3), or leave them out.</source>
        <translation>--%1: keine installierte Schrift hat die Zeichen „%2“, die als leere Kästchen gedruckt würden; installieren Sie Schriften, die sie haben (unter Debian und Ubuntu: sudo apt install %3), oder lassen Sie sie weg.</translation>
    </message>
    <message>
        <source>--title: the title takes more than two lines on the page; give a shorter one (about 80 letters at most).</source>
        <translation>--title: der Titel braucht mehr als zwei Zeilen auf der Seite; geben Sie einen kürzeren an (höchstens etwa 80 Zeichen).</translation>
    </message>
    <message>
        <source>--instructions: the instructions take more than two lines on the page; give shorter ones (about 180 letters at most).</source>
        <translation>--instructions: die Anweisungen brauchen mehr als zwei Zeilen auf der Seite; geben Sie kürzere an (höchstens etwa 180 Zeichen).</translation>
    </message>
    <message>
        <source>--title, --instructions: give them without line breaks; they wrap by themselves.</source>
        <translation>--title, --instructions: geben Sie sie ohne Zeilenumbrüche an; sie werden von selbst umbrochen.</translation>
    </message>
    <message>
        <source>--directions: give them without line breaks, as one line.</source>
        <translation>--directions: geben Sie sie ohne Zeilenumbrüche an, als eine Zeile.</translation>
    </message>
    <message>
        <source>--directions: the direction line is longer than the page is wide; give a shorter one.</source>
        <translation>--directions: die Arbeitsanweisung ist länger, als die Seite breit ist; geben Sie eine kürzere an.</translation>
    </message>
    <message>
        <source>--kind: order-of-operations problems go with --operation order only, and the integer, decimal and fraction problems with add, subtract, mixed, multiply, divide or any.</source>
        <translation>--kind: Aufgaben zur Rangfolge der Rechenarten passen nur zu --operation order, und Aufgaben mit ganzen Zahlen, Dezimalzahlen und Brüchen zu add, subtract, mixed, multiply, divide oder any.</translation>
    </message>
    <message>
        <source>--%1 in section %2:</source>
        <translation>--%1 in Abschnitt %2:</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Abschnitt %1: %2</translation>
    </message>
    <message>
        <source>--mix: deals the problems of several sections in turn; start each section with --section.</source>
        <translation>--mix: verteilt die Aufgaben mehrerer Abschnitte abwechselnd; beginnen Sie jeden Abschnitt mit --section.</translation>
    </message>
    <message>
        <source>--section: goes with a PDF only; the text files are the drill&apos;s own format, one run of problems.</source>
        <translation>--section: passt nur zu einem PDF; die Textdateien haben das eigene Format des Übungsprogramms, eine einzige Folge von Aufgaben.</translation>
    </message>
    <message>
        <source>--problems: the sections have %1 problems together; give at most 1000 in all.</source>
        <translation>--problems: die Abschnitte haben zusammen %1 Aufgaben; geben Sie insgesamt höchstens 1000 an.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Adding integers</source>
        <translation>Addieren ganzer Zahlen</translation>
    </message>
    <message>
        <source>Subtracting integers</source>
        <translation>Subtrahieren ganzer Zahlen</translation>
    </message>
    <message>
        <source>Adding and subtracting integers</source>
        <translation>Addieren und Subtrahieren ganzer Zahlen</translation>
    </message>
    <message>
        <source>Multiplying integers</source>
        <translation>Multiplizieren ganzer Zahlen</translation>
    </message>
    <message>
        <source>Dividing integers</source>
        <translation>Dividieren ganzer Zahlen</translation>
    </message>
    <message>
        <source>The four operations with integers</source>
        <translation>Grundrechenarten mit ganzen Zahlen</translation>
    </message>
    <message>
        <source>Adding decimals</source>
        <translation>Addieren von Dezimalzahlen</translation>
    </message>
    <message>
        <source>Subtracting decimals</source>
        <translation>Subtrahieren von Dezimalzahlen</translation>
    </message>
    <message>
        <source>Adding and subtracting decimals</source>
        <translation>Addieren und Subtrahieren von Dezimalzahlen</translation>
    </message>
    <message>
        <source>Multiplying decimals</source>
        <translation>Multiplizieren von Dezimalzahlen</translation>
    </message>
    <message>
        <source>Dividing decimals</source>
        <translation>Dividieren von Dezimalzahlen</translation>
    </message>
    <message>
        <source>The four operations with decimals</source>
        <translation>Grundrechenarten mit Dezimalzahlen</translation>
    </message>
    <message>
        <source>Adding fractions</source>
        <translation>Addieren von Brüchen</translation>
    </message>
    <message>
        <source>Subtracting fractions</source>
        <translation>Subtrahieren von Brüchen</translation>
    </message>
    <message>
        <source>Adding and subtracting fractions</source>
        <translation>Addieren und Subtrahieren von Brüchen</translation>
    </message>
    <message>
        <source>Multiplying fractions</source>
        <translation>Multiplizieren von Brüchen</translation>
    </message>
    <message>
        <source>Dividing fractions</source>
        <translation>Dividieren von Brüchen</translation>
    </message>
    <message>
        <source>The four operations with fractions</source>
        <translation>Grundrechenarten mit Brüchen</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Rechenreihenfolge</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The header&apos;s line where a student writes their name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The header&apos;s line where a student writes their class (form, school year group).</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The header&apos;s line where a student writes the date.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The header&apos;s box where the teacher writes how many answers were right.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The title of the pages that give the answers, for the teacher.</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page corner: %1 is the page, %2 the number of pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>The page corner after a version (&quot;Version B, page 1 of 2&quot;): %1 the page, %2 the pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>One of several different sheets of one test handed to one class (A, B, ...), such as the groups of a German test (Gruppe A) or the French sujets; %1 is the letter.</extracomment>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Version %1 key</source>
        <extracomment>The answer key of one version (see &quot;Version %1&quot;); %1 is the letter.</extracomment>
        <translation>Lösungen Gruppe %1</translation>
    </message>
    <message>
        <source>Sheet code %1</source>
        <extracomment>At the foot of a student&apos;s page: %1 a short code that names the options and seed.</extracomment>
        <translation>Blattcode %1</translation>
    </message>
    <message>
        <source>Sheet code %1. To make this sheet again, run: %2</source>
        <extracomment>At the foot of the key: %1 the sheet code, %2 the command line (never translated).</extracomment>
        <translation>Blattcode %1. Dasselbe Blatt entsteht wieder mit: %2</translation>
    </message>
    <message>
        <source>Write fraction answers as improper fractions in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives improper fractions such as 7/3.</extracomment>
        <translation>Gib Brüche als unechte Brüche vollständig gekürzt an.</translation>
    </message>
    <message>
        <source>Write fraction answers as mixed numbers in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives mixed numbers such as 2 1/3.</extracomment>
        <translation>Gib Brüche als gemischte Zahlen vollständig gekürzt an.</translation>
    </message>
    <message>
        <source>Round decimal answers to the nearest thousandth.</source>
        <extracomment>The rule of the answers for quotients that do not end: three decimal places.</extracomment>
        <translation>Runde Dezimalzahlen auf Tausendstel.</translation>
    </message>
    <message>
        <source>Worked answer key</source>
        <extracomment>The title of the key&apos;s pages that work each problem step by step down to its answer.</extracomment>
        <translation>Lösungen mit Rechenweg</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>ganze Zahlen</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>Dezimalzahlen</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>order of operations</source>
        <translation>Rechenreihenfolge</translation>
    </message>
    <message>
        <source>Find each sum.</source>
        <translation>Berechne jede Summe.</translation>
    </message>
    <message>
        <source>Find each difference.</source>
        <translation>Berechne jede Differenz.</translation>
    </message>
    <message>
        <source>Add or subtract.</source>
        <translation>Addiere oder subtrahiere.</translation>
    </message>
    <message>
        <source>Find each product.</source>
        <translation>Berechne jedes Produkt.</translation>
    </message>
    <message>
        <source>Find each quotient.</source>
        <translation>Berechne jeden Quotienten.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <extracomment>The title of a review sheet of one kind of problems in several sections: %1 the kind, such as &quot;integers&quot;.</extracomment>
        <translation>Wiederholung: %1</translation>
    </message>
    <message>
        <source>Review: %1 and %2</source>
        <extracomment>The title of a review sheet: %1 the first kinds, joined by the separator &quot;, &quot; (translated below), %2 the last kind: &quot;Review: integers, fractions and order of operations&quot;.</extracomment>
        <translation>Wiederholung: %1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Find the value of each expression.</source>
        <extracomment>The direction line over order-of-operations problems, and over problems of the four operations mixed.</extracomment>
        <translation>Berechne den Wert jedes Terms.</translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>Before a problem of the worked key whose steps go on in the next column or on the next page.</extracomment>
        <translation>(Fortsetzung)</translation>
    </message>
</context>
<context>
    <name>quorvel::WorksheetWindow</name>
    <message>
        <source>The same options and seed make the same sheet again.</source>
        <translation>Dieselben Optionen und derselbe Startwert ergeben wieder dasselbe Blatt.</translation>
    </message>
    <message>
        <source>New proble&amp;ms</source>
        <translation>Ne&amp;ue Aufgaben</translation>
    </message>
    <message>
        <source>New problems</source>
        <translation>Neue Aufgaben</translation>
    </message>
    <message>
        <source>Draw a new seed: other problems with the same options (Ctrl+R)</source>
        <translation>Einen neuen Startwert ziehen: andere Aufgaben mit denselben Optionen (Strg+R)</translation>
    </message>
    <message>
        <source>Clear the title</source>
        <translation>Titel leeren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Clear the instructions</source>
        <translation>Anweisung leeren</translation>
    </message>
    <message>
        <source>After the sheet</source>
        <translation>Nach dem Blatt</translation>
    </message>
    <message>
        <source>In a PDF of its own</source>
        <translation>In einer eigenen PDF-Datei</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Weggelassen</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The label of the window&apos;s choice of language, for the window and the sheets alike.</extracomment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The language of this window and of the sheets, with their decimal mark and signs</source>
        <translation>Die Sprache dieses Fensters und der Blätter, mit ihrem Dezimalzeichen und ihren Rechenzeichen</translation>
    </message>
    <message>
        <source>The translation this program was built with could not be loaded; reinstall the program.</source>
        <translation>Die Übersetzung, mit der dieses Programm gebaut wurde, ließ sich nicht laden; installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The group of the ways out of the window: saving the sheet and printing it.</extracomment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Save te&amp;xt files…</source>
        <translation>Te&amp;xtdateien speichern…</translation>
    </message>
    <message>
        <source>The drill&apos;s two worksheet files, &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;, in a folder you choose</source>
        <translation>Die beiden Arbeitsblatt-Dateien des Übungsprogramms, „Quorvel Questions.txt“ und „Quorvel Answers.txt“, in einem Ordner Ihrer Wahl</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Was getan wurde</translation>
    </message>
    <message>
        <source>C&amp;opies of each version:</source>
        <translation>&amp;Kopien je Version:</translation>
    </message>
    <message>
        <source>Copies of each version</source>
        <translation>Kopien je Version</translation>
    </message>
    <message>
        <source>Printed in turn (A, B, C, A, B, C ...), so they can be handed out by rows</source>
        <translation>Abwechselnd gedruckt (A, B, C, A, B, C ...), damit sie reihenweise ausgeteilt werden können</translation>
    </message>
    <message>
        <source>&amp;Print the keys</source>
        <translation>Lösungen &amp;mitdrucken</translation>
    </message>
    <message>
        <source>Print the keys</source>
        <translation>Lösungen mitdrucken</translation>
    </message>
    <message>
        <source>What the problems are</source>
        <translation>Was für Aufgaben</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>Die Seite</translation>
    </message>
    <message>
        <source>The answer key is left out</source>
        <translation>Die Lösungen werden weggelassen</translation>
    </message>
    <message>
        <source>These problems always have %1 numbers.</source>
        <translation>Diese Aufgaben haben immer %1 Zahlen.</translation>
    </message>
    <message>
        <source>From %1 to %2 for these problems.</source>
        <translation>Von %1 bis %2 für diese Aufgaben.</translation>
    </message>
    <message>
        <source>From 1 to %1, the drill&apos;s own largest for these problems.</source>
        <translation>Von 1 bis %1, der größten Zahl des Übungsprogramms für diese Aufgaben.</translation>
    </message>
    <message>
        <source>Every answer a whole number</source>
        <translation>Jedes Ergebnis eine ganze Zahl</translation>
    </message>
    <message>
        <source>For dividing integers or decimals, and order of operations</source>
        <translation>Für das Dividieren ganzer Zahlen oder Dezimalzahlen und für Punkt vor Strich</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus zoom in and out</source>
        <translation>Strg+Plus und Strg+Minus vergrößern und verkleinern</translation>
    </message>
    <message>
        <source>Sheet pa&amp;ge:</source>
        <translation>Blatt&amp;seite:</translation>
    </message>
    <message>
        <source>Sheet page</source>
        <translation>Blattseite</translation>
    </message>
    <message>
        <source>Key pag&amp;e:</source>
        <translation>Lösungss&amp;eite:</translation>
    </message>
    <message>
        <source>Key page</source>
        <translation>Lösungsseite</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Vorschau der Seiten</translation>
    </message>
    <message>
        <source>To make this sheet again, run:</source>
        <translation>Um dieses Blatt erneut zu erstellen, führen Sie aus:</translation>
    </message>
    <message>
        <source>The command that makes this sheet again</source>
        <translation>Der Befehl, der dieses Blatt erneut erstellt</translation>
    </message>
    <message>
        <source>Run in a terminal, it makes this sheet again, byte for byte.</source>
        <translation>In einem Terminal ausgeführt, erstellt er dieses Blatt Byte für Byte erneut.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Den Befehl kopieren</translation>
    </message>
    <message>
        <source>The preview waits until the options marked in the form can make a sheet.</source>
        <translation>Die Vorschau wartet, bis die markierten Optionen ein Blatt ergeben.</translation>
    </message>
    <message>
        <source>There was not enough memory to show this sheet; ask for fewer problems or versions.</source>
        <translation>Der Speicher reichte nicht, um dieses Blatt zu zeigen; wählen Sie weniger Aufgaben oder Versionen.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Die Seiten werden gesetzt…</translation>
    </message>
    <message>
        <source>Laying out problem %1 of %2…</source>
        <translation>Aufgabe %1 von %2 wird gesetzt…</translation>
    </message>
    <message>
        <source> of %1</source>
        <extracomment>After the page number in the page boxes: &quot;2 of 5&quot;. Keep the leading space.</extracomment>
        <translation> von %1</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1: %2 of problems</source>
        <extracomment>The count beside the preview, such as &quot;3 pages: 2 pages of problems, 1 page of the answer key&quot;.</extracomment>
        <translation>%1: %2 Aufgaben</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key (a PDF of its own)</source>
        <extracomment>As &quot;%1: %2 of problems&quot;, the key saved as a PDF file of its own.</extracomment>
        <translation>%1: %2 Aufgaben, %3 Lösungen (eine eigene PDF-Datei)</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key</source>
        <translation>%1: %2 Aufgaben, %3 Lösungen</translation>
    </message>
    <message>
        <source>Page %1 of the problems</source>
        <translation>Seite %1 der Aufgaben</translation>
    </message>
    <message>
        <source>Problems, page %1 of %2</source>
        <translation>Aufgaben, Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1 of the answer key</source>
        <translation>Seite %1 der Lösungen</translation>
    </message>
    <message>
        <source>Answer key, page %1 of %2</source>
        <translation>Lösungen, Seite %1 von %2</translation>
    </message>
    <message>
        <source> (The window&apos;s settings were not kept: </source>
        <extracomment>After the sentence of what was saved; the reason and a closing bracket follow. Keep the leading space.</extracomment>
        <translation> (Die Einstellungen des Fensters wurden nicht gespeichert: </translation>
    </message>
    <message>
        <source>Save the worksheet as a PDF</source>
        <translation>Das Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>Save the answer key as a PDF</source>
        <translation>Die Lösungen als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own; nothing was written.</source>
        <translation>Die Lösungen brauchen eine eigene Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Choose the folder for &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;</source>
        <translation>Den Ordner für „Quorvel Questions.txt“ und „Quorvel Answers.txt“ wählen</translation>
    </message>
    <message>
        <source>Replace the worksheet files?</source>
        <translation>Die Arbeitsblatt-Dateien ersetzen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds worksheet files already; they may hold the problems the drill has collected. Replace them with this sheet?</source>
        <translation>Der Ordner „%1“ enthält schon Arbeitsblatt-Dateien; sie können die Aufgaben enthalten, die das Übungsprogramm gesammelt hat. Durch dieses Blatt ersetzen?</translation>
    </message>
    <message>
        <source>The worksheet files there were kept; nothing was written.</source>
        <translation>Die Arbeitsblatt-Dateien dort wurden behalten; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Quorvel Worksheets</source>
        <extracomment>The program&apos;s name on the title bar; Quorvel is a name and stays as it is.</extracomment>
        <translation>Quorvel-Arbeitsblätter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>PDF &amp;speichern…</translation>
    </message>
    <message>
        <source>Save &amp;text files…</source>
        <translation>&amp;Textdateien speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the smallest and the largest whole number: &quot;Whole numbers from: [1] to [20]&quot;</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>The section whose problems the form below shows</source>
        <translation>Der Abschnitt, dessen Aufgaben das Formular darunter zeigt</translation>
    </message>
    <message>
        <source>Add a section after this one</source>
        <translation>Einen Abschnitt nach diesem hinzufügen</translation>
    </message>
    <message>
        <source>Remove this section</source>
        <translation>Diesen Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Move this section up</source>
        <translation>Diesen Abschnitt nach oben schieben</translation>
    </message>
    <message>
        <source>Move this section down</source>
        <translation>Diesen Abschnitt nach unten schieben</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Abschnitt:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
