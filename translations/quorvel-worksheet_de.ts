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
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language erlaubt %1 oder %2.</translation>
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
        <source>%1. %2 (%3)</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;), %3 its problems.</extracomment>
        <translation>%1. %2 (%3)</translation>
    </message>
</context>
</TS>
