<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SheetChoice</name>
    <message>
        <source>Normal (12 pt)</source>
        <translation>Normale (12 pt)</translation>
    </message>
    <message>
        <source>Large (18 pt)</source>
        <translation>Grande (18 pt)</translation>
    </message>
    <message>
        <source>Extra large (24 pt)</source>
        <translation>Très grande (24 pt)</translation>
    </message>
    <message>
        <source>A list of the answers</source>
        <translation>Une liste des réponses</translation>
    </message>
    <message>
        <source>Answers written in the sheet</source>
        <translation>Réponses écrites dans la fiche</translation>
    </message>
    <message>
        <source>Each problem worked step by step</source>
        <translation>Chaque calcul résolu pas à pas</translation>
    </message>
    <message>
        <source>None: the numbers below</source>
        <translation>Aucun : les nombres ci-dessous</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Positive and negative</source>
        <translation>Positifs et négatifs</translation>
    </message>
    <message>
        <source>Positive only</source>
        <translation>Positifs seulement</translation>
    </message>
    <message>
        <source>Negative only</source>
        <translation>Négatifs seulement</translation>
    </message>
    <message>
        <source>For a lesson</source>
        <translation>Pour une leçon</translation>
    </message>
    <message>
        <source>As the drill draws them (1.1.0)</source>
        <translation>Comme l&apos;exerciseur les tire (1.1.0)</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Entiers relatifs</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Nombres décimaux</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fractions</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Priorités opératoires</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtracting</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Adding and subtracting</source>
        <translation>Addition et soustraction</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Any of the four, at random</source>
        <translation>Les quatre, au hasard</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The room left under each problem to work it out: small, normal or large.</extracomment>
        <translation>Peu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Beaucoup</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
</context>
<context>
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language accepte %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>SheetNotation</name>
    <message>
        <source>--%1 takes %2 (%3) or %4 (%5).</source>
        <extracomment>A refusal: an option of the notation given a value it does not take. %1 is the option, %2 and %4 the names of the two signs (typed as given, not translated), %3 and %5 the signs.</extracomment>
        <translation>--%1 accepte %2 (%3) ou %4 (%5).</translation>
    </message>
    <message>
        <source>--%1 takes mixed or improper.</source>
        <extracomment>A refusal: --fractions given another value. &quot;mixed&quot; and &quot;improper&quot; are typed as given.</extracomment>
        <translation>--%1 accepte mixed ou improper.</translation>
    </message>
</context>
<context>
    <name>SheetOption</name>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ype :</translation>
    </message>
    <message>
        <source>Operat&amp;ion:</source>
        <translation>O&amp;pération :</translation>
    </message>
    <message>
        <source>&amp;Numbers in a problem:</source>
        <translation>No&amp;mbres par calcul :</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>Calcul&amp;s :</translation>
    </message>
    <message>
        <source>Whole-num&amp;ber answers only</source>
        <translation>Résultats &amp;entiers seulement</translation>
    </message>
    <message>
        <source>Leave out zero</source>
        <translation>Sans zéro</translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation>Signes :</translation>
    </message>
    <message>
        <source>Problems drawn:</source>
        <translation>Calculs tirés :</translation>
    </message>
    <message>
        <source>Version&amp;s (A, B, ...):</source>
        <translation>Versions (A, &amp;B, ...) :</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>Instr&amp;uctions:</source>
        <translation>C&amp;onsigne :</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes :</translation>
    </message>
    <message>
        <source>Room to &amp;work:</source>
        <translation>Place po&amp;ur calculer :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Pap&amp;ier :</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Taille du te&amp;xte :</translation>
    </message>
    <message>
        <source>Key s&amp;hows:</source>
        <translation>&amp;Le corrigé montre :</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>Co&amp;rrigé :</translation>
    </message>
    <message>
        <source>Largest whole number:</source>
        <translation>Plus grand entier :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Whole numbers from:</source>
        <translation>Entiers de :</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn</source>
        <translation>Alterner les exercices des parties</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the queue is not accepting jobs</source>
        <translation>la file n&apos;accepte pas de travaux</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the job (%2). Nothing was printed; choose another printer, or print again once it takes jobs.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas pris le travail (%2). Rien n&apos;a été imprimé ; choisissez une autre imprimante, ou imprimez de nouveau quand elle accepte des travaux.</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>il a été annulé</translation>
    </message>
    <message>
        <source>it was stopped</source>
        <translation>il a été arrêté</translation>
    </message>
    <message>
        <source>The print job %1 on &quot;%2&quot; failed (%3); check the printer and its queue, and print again.</source>
        <translation>Le travail d&apos;impression %1 sur « %2 » a échoué (%3) ; vérifiez l&apos;imprimante et sa file, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>The printer is paused, so the job waits in its queue until it is resumed.</source>
        <translation>L&apos;imprimante est en pause : le travail attend dans sa file jusqu&apos;à la reprise.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. </source>
        <translation>La mémoire n&apos;a pas suffi pour faire la fiche ; demandez moins de calculs ou de versions. </translation>
    </message>
    <message>
        <source>--numbers: no worksheet can be made with these options: %1</source>
        <translation>--numbers : aucune fiche ne peut être faite avec ces options : %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Saved the sheet as &quot;%1&quot; and its answer key as &quot;%2&quot;.</source>
        <translation>La fiche a été enregistrée sous « %1 » et son corrigé sous « %2 ».</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>« %1 » a été enregistré.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>« %1 » et « %2 » ont été enregistrés.</translation>
    </message>
    <message>
        <source> The text files hold version A; the PDF holds every version.</source>
        <translation> Les fichiers texte contiennent la version A ; le PDF contient toutes les versions.</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 fiche</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 fiches</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>aucun corrigé</translation>
    </message>
    <message>
        <source>1 page of keys</source>
        <translation>1 page de corrigés</translation>
    </message>
    <message>
        <source>%1 pages of keys</source>
        <translation>%1 pages de corrigés</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What was printed: &quot;90 pages: 30 sheets, no keys&quot;.</extracomment>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. Nothing was printed.</source>
        <translation>La fiche a %1 : les pages à partir de %2 ne peuvent pas être imprimées ; choisissez des pages de 1 à %3. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Printed %1, to &quot;%2&quot;.</source>
        <translation>%1 imprimées, dans « %2 ».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started; check that it is switched on and connected, or choose another. Nothing was printed.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas pu démarrer ; vérifiez qu&apos;elle est allumée et branchée, ou choisissez-en une autre. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer stopped taking pages; check the printer and its queue, and print again.</source>
        <translation>L&apos;imprimante ne prend plus de pages ; vérifiez l&apos;imprimante et sa file, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>The print job could not be finished; check the printer and its queue, and print again.</source>
        <translation>Le travail d&apos;impression n&apos;a pas pu être terminé ; vérifiez l&apos;imprimante et sa file, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>Sent %1, to &quot;%2&quot;.</source>
        <translation>%1 envoyées, à « %2 ».</translation>
    </message>
    <message>
        <source>; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was printed.</source>
        <translation> ; installez les paquets fonts-liberation2 et fonts-comic-neue (Debian, Ubuntu) et réessayez. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the settings.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour les réglages.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Les réglages n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>The settings&apos; folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier des réglages « %1 » n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Adding integers</source>
        <translation>Addition d’entiers relatifs</translation>
    </message>
    <message>
        <source>Subtracting integers</source>
        <translation>Soustraction d’entiers relatifs</translation>
    </message>
    <message>
        <source>Adding and subtracting integers</source>
        <translation>Addition et soustraction d’entiers relatifs</translation>
    </message>
    <message>
        <source>Multiplying integers</source>
        <translation>Multiplication d’entiers relatifs</translation>
    </message>
    <message>
        <source>Dividing integers</source>
        <translation>Division d’entiers relatifs</translation>
    </message>
    <message>
        <source>The four operations with integers</source>
        <translation>Les quatre opérations sur les entiers relatifs</translation>
    </message>
    <message>
        <source>Adding decimals</source>
        <translation>Addition de nombres décimaux relatifs</translation>
    </message>
    <message>
        <source>Subtracting decimals</source>
        <translation>Soustraction de nombres décimaux relatifs</translation>
    </message>
    <message>
        <source>Adding and subtracting decimals</source>
        <translation>Addition et soustraction de nombres décimaux relatifs</translation>
    </message>
    <message>
        <source>Multiplying decimals</source>
        <translation>Multiplication de nombres décimaux relatifs</translation>
    </message>
    <message>
        <source>Dividing decimals</source>
        <translation>Division de nombres décimaux relatifs</translation>
    </message>
    <message>
        <source>The four operations with decimals</source>
        <translation>Les quatre opérations sur les décimaux relatifs</translation>
    </message>
    <message>
        <source>Adding fractions</source>
        <translation>Addition de fractions</translation>
    </message>
    <message>
        <source>Subtracting fractions</source>
        <translation>Soustraction de fractions</translation>
    </message>
    <message>
        <source>Adding and subtracting fractions</source>
        <translation>Addition et soustraction de fractions</translation>
    </message>
    <message>
        <source>Multiplying fractions</source>
        <translation>Multiplication de fractions</translation>
    </message>
    <message>
        <source>Dividing fractions</source>
        <translation>Division de fractions</translation>
    </message>
    <message>
        <source>The four operations with fractions</source>
        <translation>Les quatre opérations sur les fractions</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Priorités opératoires</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The header&apos;s line where a student writes their name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The header&apos;s line where a student writes their class (form, school year group).</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The header&apos;s line where a student writes the date.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The header&apos;s box where the teacher writes how many answers were right.</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The title of the pages that give the answers, for the teacher.</extracomment>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page corner: %1 is the page, %2 the number of pages.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <extracomment>The page corner after a version (&quot;Version B, page 1 of 2&quot;): %1 the page, %2 the pages.</extracomment>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>One of several different sheets of one test handed to one class (A, B, ...), such as the groups of a German test (Gruppe A) or the French sujets; %1 is the letter.</extracomment>
        <translation>Sujet %1</translation>
    </message>
    <message>
        <source>Version %1 key</source>
        <extracomment>The answer key of one version (see &quot;Version %1&quot;); %1 is the letter.</extracomment>
        <translation>Corrigé du sujet %1</translation>
    </message>
    <message>
        <source>Sheet code %1</source>
        <extracomment>At the foot of a student&apos;s page: %1 a short code that names the options and seed.</extracomment>
        <translation>Code de la fiche %1</translation>
    </message>
    <message>
        <source>Sheet code %1. To make this sheet again, run: %2</source>
        <extracomment>At the foot of the key: %1 the sheet code, %2 the command line (never translated).</extracomment>
        <translation>Code de la fiche %1. Pour refaire cette fiche, lancer&#x202f;: %2</translation>
    </message>
    <message>
        <source>Write fraction answers as improper fractions in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives improper fractions such as 7/3.</extracomment>
        <translation>Donner les fractions sous forme irréductible, sans partie entière.</translation>
    </message>
    <message>
        <source>Write fraction answers as mixed numbers in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives mixed numbers such as 2 1/3.</extracomment>
        <translation>Donner les fractions sous forme de nombres fractionnaires irréductibles.</translation>
    </message>
    <message>
        <source>Round decimal answers to the nearest thousandth.</source>
        <extracomment>The rule of the answers for quotients that do not end: three decimal places.</extracomment>
        <translation>Arrondir les résultats décimaux au millième.</translation>
    </message>
    <message>
        <source>Worked answer key</source>
        <extracomment>The title of the key&apos;s pages that work each problem step by step down to its answer.</extracomment>
        <translation>Corrigé détaillé</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>entiers relatifs</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>nombres décimaux</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fractions</translation>
    </message>
    <message>
        <source>order of operations</source>
        <translation>priorités opératoires</translation>
    </message>
    <message>
        <source>Find each sum.</source>
        <translation>Calcule chaque somme.</translation>
    </message>
    <message>
        <source>Find each difference.</source>
        <translation>Calcule chaque différence.</translation>
    </message>
    <message>
        <source>Add or subtract.</source>
        <translation>Additionne ou soustrais.</translation>
    </message>
    <message>
        <source>Find each product.</source>
        <translation>Calcule chaque produit.</translation>
    </message>
    <message>
        <source>Find each quotient.</source>
        <translation>Calcule chaque quotient.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <extracomment>The title of a review sheet of one kind of problems in several sections: %1 the kind, such as &quot;integers&quot;.</extracomment>
        <translation>Révision : %1</translation>
    </message>
    <message>
        <source>Review: %1 and %2</source>
        <extracomment>The title of a review sheet: %1 the first kinds, joined by the separator &quot;, &quot; (translated below), %2 the last kind: &quot;Review: integers, fractions and order of operations&quot;.</extracomment>
        <translation>Révision : %1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Find the value of each expression.</source>
        <extracomment>The direction line over order-of-operations problems, and over problems of the four operations mixed.</extracomment>
        <translation>Calcule la valeur de chaque expression.</translation>
    </message>
</context>
<context>
    <name>quorvel::WorksheetWindow</name>
    <message>
        <source>The same options and seed make the same sheet again.</source>
        <translation>Les mêmes options et la même graine refont la même fiche.</translation>
    </message>
    <message>
        <source>New proble&amp;ms</source>
        <translation>Nou&amp;veaux calculs</translation>
    </message>
    <message>
        <source>New problems</source>
        <translation>Nouveaux calculs</translation>
    </message>
    <message>
        <source>Draw a new seed: other problems with the same options (Ctrl+R)</source>
        <translation>Tirer une nouvelle graine : d&apos;autres calculs avec les mêmes options (Ctrl+R)</translation>
    </message>
    <message>
        <source>Clear the title</source>
        <translation>Effacer le titre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Clear the instructions</source>
        <translation>Effacer la consigne</translation>
    </message>
    <message>
        <source>After the sheet</source>
        <translation>Après la fiche</translation>
    </message>
    <message>
        <source>In a PDF of its own</source>
        <translation>Dans un PDF à part</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omis</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The label of the window&apos;s choice of language, for the window and the sheets alike.</extracomment>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>The language of this window and of the sheets, with their decimal mark and signs</source>
        <translation>La langue de cette fenêtre et des fiches, avec leur séparateur décimal et leurs signes</translation>
    </message>
    <message>
        <source>The translation this program was built with could not be loaded; reinstall the program.</source>
        <translation>La traduction avec laquelle ce programme a été construit n&apos;a pas pu être chargée ; réinstallez le programme.</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The group of the ways out of the window: saving the sheet and printing it.</extracomment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Save te&amp;xt files…</source>
        <translation>Fic&amp;hiers texte…</translation>
    </message>
    <message>
        <source>The drill&apos;s two worksheet files, &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;, in a folder you choose</source>
        <translation>Les deux fichiers de fiche de l&apos;exerciseur, « Quorvel Questions.txt » et « Quorvel Answers.txt », dans un dossier de votre choix</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Ce qui a été fait</translation>
    </message>
    <message>
        <source>C&amp;opies of each version:</source>
        <translation>Exemplaires par version :</translation>
    </message>
    <message>
        <source>Copies of each version</source>
        <translation>Exemplaires par version</translation>
    </message>
    <message>
        <source>Printed in turn (A, B, C, A, B, C ...), so they can be handed out by rows</source>
        <translation>Imprimés en alternance (A, B, C, A, B, C ...), pour les distribuer par rangées</translation>
    </message>
    <message>
        <source>&amp;Print the keys</source>
        <translation>&amp;Joindre les corrigés</translation>
    </message>
    <message>
        <source>Print the keys</source>
        <translation>Joindre les corrigés</translation>
    </message>
    <message>
        <source>What the problems are</source>
        <translation>Les calculs</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>La page</translation>
    </message>
    <message>
        <source>The answer key is left out</source>
        <translation>Le corrigé est omis</translation>
    </message>
    <message>
        <source>These problems always have %1 numbers.</source>
        <translation>Ces calculs ont toujours %1 nombres.</translation>
    </message>
    <message>
        <source>From %1 to %2 for these problems.</source>
        <translation>De %1 à %2 pour ces calculs.</translation>
    </message>
    <message>
        <source>From 1 to %1, the drill&apos;s own largest for these problems.</source>
        <translation>De 1 à %1, le plus grand de l&apos;exerciseur pour ces calculs.</translation>
    </message>
    <message>
        <source>Every answer a whole number</source>
        <translation>Chaque réponse est un entier</translation>
    </message>
    <message>
        <source>For dividing integers or decimals, and order of operations</source>
        <translation>Pour la division d&apos;entiers ou de décimaux, et les priorités opératoires</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus zoom in and out</source>
        <translation>Ctrl+Plus et Ctrl+Moins agrandissent et réduisent</translation>
    </message>
    <message>
        <source>Sheet pa&amp;ge:</source>
        <translation>Page &amp;de la fiche :</translation>
    </message>
    <message>
        <source>Sheet page</source>
        <translation>Page de la fiche</translation>
    </message>
    <message>
        <source>Key pag&amp;e:</source>
        <translation>Page du corrigé :</translation>
    </message>
    <message>
        <source>Key page</source>
        <translation>Page du corrigé</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Aperçu des pages</translation>
    </message>
    <message>
        <source>To make this sheet again, run:</source>
        <translation>Pour refaire cette fiche, lancez :</translation>
    </message>
    <message>
        <source>The command that makes this sheet again</source>
        <translation>La commande qui refait cette fiche</translation>
    </message>
    <message>
        <source>Run in a terminal, it makes this sheet again, byte for byte.</source>
        <translation>Lancée dans un terminal, elle refait cette fiche, octet pour octet.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>The preview waits until the options marked in the form can make a sheet.</source>
        <translation>L&apos;aperçu attend que les options signalées dans le formulaire puissent faire une fiche.</translation>
    </message>
    <message>
        <source>There was not enough memory to show this sheet; ask for fewer problems or versions.</source>
        <translation>La mémoire n&apos;a pas suffi pour montrer cette fiche ; demandez moins de calculs ou de versions.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Laying out problem %1 of %2…</source>
        <translation>Mise en page du calcul %1 sur %2…</translation>
    </message>
    <message>
        <source> of %1</source>
        <extracomment>After the page number in the page boxes: &quot;2 of 5&quot;. Keep the leading space.</extracomment>
        <translation> sur %1</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>%1: %2 of problems</source>
        <extracomment>The count beside the preview, such as &quot;3 pages: 2 pages of problems, 1 page of the answer key&quot;.</extracomment>
        <translation>%1 : %2 de calculs</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key (a PDF of its own)</source>
        <extracomment>As &quot;%1: %2 of problems&quot;, the key saved as a PDF file of its own.</extracomment>
        <translation>%1 : %2 de calculs, %3 de corrigé (un PDF à part)</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key</source>
        <translation>%1 : %2 de calculs, %3 de corrigé</translation>
    </message>
    <message>
        <source>Page %1 of the problems</source>
        <translation>Page %1 des calculs</translation>
    </message>
    <message>
        <source>Problems, page %1 of %2</source>
        <translation>Calculs, page %1 sur %2</translation>
    </message>
    <message>
        <source>Page %1 of the answer key</source>
        <translation>Page %1 du corrigé</translation>
    </message>
    <message>
        <source>Answer key, page %1 of %2</source>
        <translation>Corrigé, page %1 sur %2</translation>
    </message>
    <message>
        <source> (The window&apos;s settings were not kept: </source>
        <extracomment>After the sentence of what was saved; the reason and a closing bracket follow. Keep the leading space.</extracomment>
        <translation> (Les réglages de la fenêtre n&apos;ont pas été gardés : </translation>
    </message>
    <message>
        <source>Save the worksheet as a PDF</source>
        <translation>Enregistrer la fiche en PDF</translation>
    </message>
    <message>
        <source>Save the answer key as a PDF</source>
        <translation>Enregistrer le corrigé en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own; nothing was written.</source>
        <translation>Le corrigé a besoin d&apos;un fichier à lui ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Choose the folder for &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;</source>
        <translation>Choisir le dossier de « Quorvel Questions.txt » et « Quorvel Answers.txt »</translation>
    </message>
    <message>
        <source>Replace the worksheet files?</source>
        <translation>Remplacer les fichiers de fiche ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds worksheet files already; they may hold the problems the drill has collected. Replace them with this sheet?</source>
        <translation>Le dossier « %1 » contient déjà des fichiers de fiche ; ils peuvent contenir les calculs que l&apos;exerciseur a recueillis. Les remplacer par cette fiche ?</translation>
    </message>
    <message>
        <source>The worksheet files there were kept; nothing was written.</source>
        <translation>Les fichiers de fiche qui s&apos;y trouvent ont été gardés ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Quorvel Worksheets</source>
        <extracomment>The program&apos;s name on the title bar; Quorvel is a name and stays as it is.</extracomment>
        <translation>Quorvel Fiches</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Save &amp;text files…</source>
        <translation>Enregistrer les fichiers &amp;texte…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Page entière</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the smallest and the largest whole number: &quot;Whole numbers from: [1] to [20]&quot;</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>The section whose problems the form below shows</source>
        <translation>La partie dont le formulaire ci-dessous montre les exercices</translation>
    </message>
    <message>
        <source>Add a section after this one</source>
        <translation>Ajouter une partie après celle-ci</translation>
    </message>
    <message>
        <source>Remove this section</source>
        <translation>Supprimer cette partie</translation>
    </message>
    <message>
        <source>Move this section up</source>
        <translation>Monter cette partie</translation>
    </message>
    <message>
        <source>Move this section down</source>
        <translation>Descendre cette partie</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Partie :</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;), %3 its problems.</extracomment>
        <translation>%1. %2 (%3)</translation>
    </message>
</context>
</TS>
