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
    <name>SheetFiles</name>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2); check that its folder exists and can be written to, and that there is room on the disk. Nothing was written.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit (%2) ; vérifiez que son dossier existe et est accessible en écriture, et qu&apos;il reste de la place sur le disque. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are the same file; give each output a file of its own. Nothing was written.</source>
        <translation>« %1 » et « %2 » sont le même fichier ; donnez à chaque sortie son propre fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file is larger than this session may write</source>
        <translation>le fichier est plus grand que ce que cette session peut écrire</translation>
    </message>
    <message>
        <source>its links lead round in a circle, or through too many links</source>
        <translation>ses liens tournent en rond, ou passent par trop de liens</translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation>le programme qui le lit s&apos;est arrêté</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>elle est fermée</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a file a sheet can replace; give the name of a new or an ordinary file. Nothing was written.</source>
        <translation>« %1 » est %2, pas un fichier qu&apos;une fiche peut remplacer ; donnez le nom d&apos;un fichier nouveau ou ordinaire. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; it may hold the drill&apos;s worksheets, so it is not replaced. Give another name, or --force to replace it. Nothing was written.</source>
        <translation>Le fichier « %1 » existe déjà ; il peut contenir les fiches de l&apos;exerciseur, il n&apos;est donc pas remplacé. Donnez un autre nom, ou --force pour le remplacer. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only, so it is not replaced; give another name, or make it writable first. Nothing was written.</source>
        <translation>Le fichier « %1 » est en lecture seule, il n&apos;est donc pas remplacé ; donnez un autre nom, ou rendez-le d&apos;abord modifiable. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another user or group, which a new copy could not keep; it is not replaced. Nothing was written.</source>
        <translation>Le fichier « %1 » appartient à un autre utilisateur ou groupe, ce qu&apos;une nouvelle copie ne pourrait pas garder ; il n&apos;est pas remplacé. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has extended attributes that a new copy could not keep (%2); it is not replaced. Nothing was written.</source>
        <translation>Le fichier « %1 » a des attributs étendus qu&apos;une nouvelle copie ne pourrait pas garder (%2) ; il n&apos;est pas remplacé. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output (%1); what reached it is not a whole sheet, and no file was written.</source>
        <translation>La fiche n&apos;a pas pu être écrite sur la sortie standard (%1) ; ce qui y est parvenu n&apos;est pas une fiche entière, et aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; give another name, or --force to replace it.</source>
        <translation>Le fichier « %1 » existe déjà ; donnez un autre nom, ou --force pour le remplacer.</translation>
    </message>
</context>
<context>
    <name>SheetHelp</name>
    <message>
        <source>integers, adding and subtracting: easy 2 numbers 0-10, medium 3 numbers 0-20, hard 4 numbers 0-50</source>
        <translation>entiers, addition et soustraction : easy 2 nombres 0-10, medium 3 nombres 0-20, hard 4 nombres 0-50</translation>
    </message>
    <message>
        <source>integers, multiplying: easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 numbers 0-25</source>
        <translation>entiers, multiplication : easy 2 nombres 0-10, medium 3 nombres 0-10, hard 2 nombres 0-25</translation>
    </message>
    <message>
        <source>integers, dividing: easy 0-10 and medium 0-12 with whole answers, hard 0-20</source>
        <translation>entiers, division : easy 0-10 et medium 0-12 avec des réponses entières, hard 0-20</translation>
    </message>
    <message>
        <source>decimals, adding and subtracting: easy 2 numbers 0-10 one place, medium 2 numbers 0-20 two places, hard 3
    numbers 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>décimaux, addition et soustraction : easy 2 nombres 0-10 une décimale, medium 2 nombres 0-20 deux
    décimales, hard 3 nombres 0-20 deux décimales</translation>
    </message>
    <message>
        <source>decimals, multiplying and dividing: easy 0-5 one place, medium 0-10 one place (whole answers when
    dividing), hard 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>décimaux, multiplication et division : easy 0-5 une décimale, medium 0-10 une décimale (réponses
    entières en division), hard 0-20 deux décimales</translation>
    </message>
    <message>
        <source>fractions: easy 2 numbers no whole part denominators to 6, medium 2 numbers whole parts 0-3 denominators
    to 10, hard 3 numbers whole parts 0-9 denominators to 12</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>fractions : easy 2 nombres sans partie entière, dénominateurs jusqu&apos;à 6, medium 2 nombres, parties
    entières 0-3, dénominateurs jusqu&apos;à 10, hard 3 nombres, parties entières 0-9, dénominateurs jusqu&apos;à 12</translation>
    </message>
    <message>
        <source>order of operations (whole answers): easy 3 numbers 0-5 to 100, medium 5 numbers 0-9 to 500, hard 7
    numbers 0-9 to 1000</source>
        <extracomment>A line of --help; &quot;to 100&quot; is the bound on every answer and step. A line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>priorités opératoires (réponses entières) : easy 3 nombres 0-5 jusqu&apos;à 100, medium 5 nombres 0-9
    jusqu&apos;à 500, hard 7 nombres 0-9 jusqu&apos;à 1000</translation>
    </message>
    <message>
        <source>Twenty warm-up problems, adding two integers up to 10:</source>
        <translation>Vingt exercices d&apos;échauffement, additionner deux entiers jusqu&apos;à 10 :</translation>
    </message>
    <message>
        <source>Three versions of a fraction quiz, the keys in a file of their own:</source>
        <translation>Trois sujets d&apos;une interrogation sur les fractions, les corrigés dans un fichier à part :</translation>
    </message>
    <message>
        <source>Order of operations, one column with large room to work:</source>
        <translation>Priorités opératoires, une colonne avec beaucoup de place pour les calculs :</translation>
    </message>
    <message>
        <source>A review sheet of three sections, each with its direction line (--mix deals them in turn):</source>
        <translation>Une fiche de révision en trois parties, chacune avec sa consigne (--mix les distribue tour à tour) :</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>What the problems are made of: integer, decimal, fraction, or order (order of operations). Default: integer.</source>
        <translation>De quoi sont faits les exercices : integer (entiers), decimal (décimaux), fraction (fractions) ou order (priorités opératoires). Par défaut : integer.</translation>
    </message>
    <message>
        <source>add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of the four), or order. The drill&apos;s own names (&quot;Division Only&quot;) work too. Default: add, or order with --kind order.</source>
        <translation>add (addition), subtract (soustraction), mixed (addition et soustraction), multiply (multiplication), divide (division), any (chaque exercice l&apos;une des quatre) ou order. Les noms de l&apos;exerciseur (&quot;Division Only&quot;) marchent aussi. Par défaut : add, ou order avec --kind order.</translation>
    </message>
    <message>
        <source>How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding and subtracting fractions, 3 to 11 for order of operations; multiplying fractions, dividing and any operation always have 2. Default: the fewest.</source>
        <translation>Combien de nombres a chaque exercice : 2 à 10 pour les entiers et les décimaux, 2 à 5 pour l&apos;addition et la soustraction de fractions, 3 à 11 pour les priorités opératoires ; la multiplication de fractions, la division et any en ont toujours 2. Par défaut : le moins possible.</translation>
    </message>
    <message>
        <source>How many problems, 1 to 1000. Default: 20.</source>
        <translation>Combien d&apos;exercices, de 1 à 1000. Par défaut : 20.</translation>
    </message>
    <message>
        <source>The largest whole number on the sheet: 1 to 99 for integers, 1 to 9 for fractions and order of operations; for decimals the largest whole part, 1 to 20 (so the numbers reach 20.99). Default: the drill&apos;s own, the highest of these.</source>
        <translation>Le plus grand nombre entier de la fiche : 1 à 99 pour les entiers, 1 à 9 pour les fractions et les priorités opératoires ; pour les décimaux la plus grande partie entière, 1 à 20 (les nombres vont donc jusqu&apos;à 20,99). Par défaut : celui de l&apos;exerciseur, le plus haut.</translation>
    </message>
    <message>
        <source>Every answer whole: integer division (its quotients drawn evenly), decimal division (a whole or one-place divisor, answers that end within one decimal place), and order of operations (every division comes out whole). With --draws drill, integer division only.</source>
        <translation>Chaque réponse entière : division d&apos;entiers (quotients tirés uniformément), division de décimaux (diviseur entier ou à une décimale, réponses à une décimale au plus) et priorités opératoires (chaque division tombe juste). Avec --draws drill, division d&apos;entiers seulement.</translation>
    </message>
    <message>
        <source>The old name of --whole-answers.</source>
        <translation>L&apos;ancien nom de --whole-answers.</translation>
    </message>
    <message>
        <source>easy, medium or hard: fills in the numbers in a problem, the largest number, decimal places, denominators, whole answers and the bound on order of operations from a table per kind (README); --numbers and --largest given beside it override it. Default: none.</source>
        <translation>easy, medium ou hard : fixe le nombre de nombres par exercice, le plus grand nombre, les décimales, les dénominateurs, les réponses entières et la borne des priorités opératoires d&apos;après une table par sorte (README) ; --numbers et --largest donnés à côté l&apos;emportent. Par défaut : aucun.</translation>
    </message>
    <message>
        <source>The smallest size of a number (its whole part), 0 up to the largest: with --largest, a range such as 10 to 20. Default: 0.</source>
        <translation>La plus petite taille d&apos;un nombre (sa partie entière), de 0 jusqu&apos;au plus grand : avec --largest, une plage comme 10 à 20. Par défaut : 0.</translation>
    </message>
    <message>
        <source>Leave 0 out of the numbers (it is never a divisor or a denominator).</source>
        <translation>Exclut 0 des nombres (il n&apos;est jamais diviseur ni dénominateur).</translation>
    </message>
    <message>
        <source>positive, negative or mixed: the signs of the numbers (answers may still be negative). Default: mixed.</source>
        <translation>positive, negative ou mixed : les signes des nombres (les réponses peuvent quand même être négatives). Par défaut : mixed.</translation>
    </message>
    <message>
        <source>lesson: the problems drawn for a lesson (every number as likely as another, 0 included, real quotients, at most three bracket levels); drill: the drill&apos;s own problems, as quorvel-worksheet 1.1.0 made them, for its commands. Default: lesson.</source>
        <translation>lesson : les exercices tirés pour une leçon (chaque nombre aussi probable qu&apos;un autre, 0 compris, de vrais quotients, trois niveaux de parenthèses au plus) ; drill : les exercices de l&apos;exerciseur, tels que quorvel-worksheet 1.1.0 les faisait, pour ses commandes. Par défaut : lesson.</translation>
    </message>
    <message>
        <source>The direction line over the section&apos;s problems, one line. Default: none on a sheet of one section; on a sheet of several, one for the kind and operation, such as &quot;Find each sum.&quot; or &quot;Find the value of each expression.&quot;</source>
        <translation>La consigne au-dessus des exercices de la partie, sur une ligne. Par défaut : aucune sur une fiche d&apos;une seule partie ; sur une fiche de plusieurs, une selon la sorte et l&apos;opération, comme « Calcule chaque somme. » ou « Calcule la valeur de chaque expression. »</translation>
    </message>
    <message>
        <source>Start a new section of the sheet: the problem options after it (--kind to --draws, and --directions) are the section&apos;s own, and the page options are the sheet&apos;s wherever they stand. The options before the first --section make a section of their own when they include a problem option. Problems are numbered through the sheet.</source>
        <translation>Commence une nouvelle partie de la fiche : les options d&apos;exercices qui suivent (--kind à --draws, et --directions) sont propres à la partie, et les options de page valent pour la fiche où qu&apos;elles soient. Les options avant le premier --section forment une partie à elles seules si elles comprennent une option d&apos;exercices. Les exercices sont numérotés sur toute la fiche.</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn instead of one section after another.</source>
        <translation>Distribue tour à tour les exercices des parties au lieu d&apos;une partie après l&apos;autre.</translation>
    </message>
    <message>
        <source>How many different versions (A, B, ...) of the sheet, 1 to 26. Default: 1.</source>
        <translation>Combien de sujets différents (A, B, ...) de la fiche, de 1 à 26. Par défaut : 1.</translation>
    </message>
    <message>
        <source>The seed of the draws: the same options and seed make the same file. Default: a fresh seed, printed.</source>
        <translation>La graine des tirages : les mêmes options et la même graine font le même fichier. Par défaut : une graine nouvelle, affichée.</translation>
    </message>
    <message>
        <source>The title, at most two lines. Default: what the problems are, such as &quot;Adding and subtracting fractions&quot;.</source>
        <translation>Le titre, deux lignes au plus. Par défaut : ce que sont les exercices, comme « Addition et soustraction de fractions ».</translation>
    </message>
    <message>
        <source>Instructions under the title on the first page, at most two lines; they replace the default ones. Default: how to write the answers where the problems need it, such as &quot;Write fraction answers as mixed numbers in lowest terms.&quot;</source>
        <translation>Consignes sous le titre sur la première page, deux lignes au plus ; elles remplacent celles par défaut. Par défaut : comment écrire les réponses quand les exercices le demandent, comme « Écris les fractions en nombres fractionnaires, sous forme irréductible. »</translation>
    </message>
    <message>
        <source>Problems side by side, 1 to 4. Default: 2.</source>
        <translation>Exercices côte à côte, de 1 à 4. Par défaut : 2.</translation>
    </message>
    <message>
        <source>Room to work under each problem: small, normal or large. Default: normal.</source>
        <translation>Place pour les calculs sous chaque exercice : small, normal ou large. Par défaut : normal.</translation>
    </message>
    <message>
        <source>a4 or letter. Default: the paper of the locale.</source>
        <translation>a4 ou letter. Par défaut : le papier des paramètres régionaux.</translation>
    </message>
    <message>
        <source>The size of the type: normal, large or extra-large (problems and header at about 12, 18 and 24 points; larger type takes fewer columns or more pages). Default: normal.</source>
        <translation>La taille des caractères : normal, large ou extra-large (exercices et en-tête à environ 12, 18 et 24 points ; des caractères plus grands prennent moins de colonnes ou plus de pages). Par défaut : normal.</translation>
    </message>
    <message>
        <source>How the key gives the answers: list (a compact list), in-place (the sheet itself with each answer written in its blank, for quick marking) or worked (each problem worked step by step). Default: list.</source>
        <translation>Comment le corrigé donne les réponses : list (une liste compacte), in-place (la fiche elle-même avec chaque réponse écrite à sa place, pour corriger vite) ou worked (chaque exercice résolu pas à pas). Par défaut : list.</translation>
    </message>
    <message>
        <source>The language of the sheet&apos;s words and of its notation: en (English), de (German), es (Spanish), fr (French) or pt_BR (Brazilian Portuguese). Default: the system&apos;s language, or English.</source>
        <translation>La langue des mots de la fiche et de sa notation : en (anglais), de (allemand), es (espagnol), fr (français) ou pt_BR (portugais du Brésil). Par défaut : la langue du système, ou l&apos;anglais.</translation>
    </message>
    <message>
        <source>point (.) or comma (,) between the whole part and the decimals. Default: the language&apos;s.</source>
        <translation>point (.) ou comma (,) entre la partie entière et les décimales. Par défaut : celle de la langue.</translation>
    </message>
    <message>
        <source>cross (×) or dot (·). Default: the language&apos;s.</source>
        <translation>cross (×) ou dot (·). Par défaut : celui de la langue.</translation>
    </message>
    <message>
        <source>obelus (÷) or colon (:). Default: the language&apos;s.</source>
        <translation>obelus (÷) ou colon (:). Par défaut : celui de la langue.</translation>
    </message>
    <message>
        <source>How the key writes fractions larger than 1: mixed (2 1/3) or improper (7/3). Default: the language&apos;s.</source>
        <translation>Comment le corrigé écrit les fractions plus grandes que 1 : mixed (2 1/3) ou improper (7/3). Par défaut : selon la langue.</translation>
    </message>
    <message>
        <source>Write the answer key to this PDF of its own instead of after the sheets.</source>
        <translation>Écrit le corrigé dans ce PDF à part au lieu de le mettre après les fiches.</translation>
    </message>
    <message>
        <source>Leave the answer key out.</source>
        <translation>Omet le corrigé.</translation>
    </message>
    <message>
        <source>pdf, or text: the drill&apos;s two worksheet files. Default: pdf.</source>
        <translation>pdf, ou text : les deux fichiers de fiches de l&apos;exerciseur. Par défaut : pdf.</translation>
    </message>
    <message>
        <source>The PDF, or the questions file for text. Default: worksheet.pdf, or &quot;Quorvel Questions.txt&quot;.</source>
        <translation>Le PDF, ou le fichier des questions pour text. Par défaut : worksheet.pdf, ou &quot;Quorvel Questions.txt&quot;.</translation>
    </message>
    <message>
        <source>The answers file for text. Default: &quot;Quorvel Answers.txt&quot;.</source>
        <translation>Le fichier des réponses pour text. Par défaut : &quot;Quorvel Answers.txt&quot;.</translation>
    </message>
    <message>
        <source>Text only: replace text files that exist already.</source>
        <translation>Texte seulement : remplace les fichiers texte qui existent déjà.</translation>
    </message>
    <message>
        <source>Open the window in which a worksheet is made, previewed, saved and printed; the other options fill in its form.</source>
        <translation>Ouvre la fenêtre où une fiche est faite, prévisualisée, enregistrée et imprimée ; les autres options remplissent son formulaire.</translation>
    </message>
    <message>
        <source>Makes a printable worksheet of signed-number problems and its answer key. The problems are drawn for a lesson: every number as likely as another, 0 included, real quotients, order of operations within three bracket levels with every answer and step at most 1000 in size (or the level&apos;s bound). A command of quorvel-worksheet 1.1.0 makes its problems again with --draws drill added.</source>
        <translation>Fait une fiche imprimable d&apos;exercices sur les nombres relatifs et son corrigé. Les exercices sont tirés pour une leçon : chaque nombre aussi probable qu&apos;un autre, 0 compris, de vrais quotients, des priorités opératoires sur trois niveaux de parenthèses au plus, chaque réponse et chaque étape d&apos;au plus 1000 en valeur absolue (ou la borne du niveau). Une commande de quorvel-worksheet 1.1.0 refait ses exercices si l&apos;on ajoute --draws drill.</translation>
    </message>
    <message>
        <source>Levels (--level), as a starting point that the other options override:</source>
        <translation>Niveaux (--level), comme point de départ que les autres options remplacent :</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples :</translation>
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
    <name>SheetMaker</name>
    <message>
        <source>--columns: no worksheet can be made with these options: %1</source>
        <translation>--columns : aucune fiche ne peut être faite avec ces options : %1</translation>
    </message>
    <message>
        <source>No font was found to set the sheet in</source>
        <translation>Aucune police n&apos;a été trouvée pour composer la fiche</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot draw &quot;%2&quot;</source>
        <translation>La police « %1 » ne peut pas dessiner « %2 »</translation>
    </message>
    <message>
        <source>%1; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was written.</source>
        <extracomment>%1 says what is wrong with the fonts (&quot;No font was found to set the sheet in&quot;); the package names are typed as given.</extracomment>
        <translation>%1 ; installez les paquets fonts-liberation2 et fonts-comic-neue (Debian, Ubuntu) et réessayez. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. Nothing was written.</source>
        <translation>Il n&apos;y avait pas assez de mémoire pour faire la fiche ; demandez moins d&apos;exercices ou de sujets. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>could not write to the standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>To make this sheet again, run: %1</source>
        <extracomment>%1 is the command, whose option words are never translated.</extracomment>
        <translation>Pour refaire cette fiche, lancez : %1</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines across the page; choose fewer numbers or a smaller print size.</source>
        <translation>Un exercice avec autant de nombres prend plus de trois lignes sur toute la largeur de la page ; choisissez moins de nombres ou une taille de caractères plus petite.</translation>
    </message>
    <message>
        <source>one column (--columns 1)</source>
        <translation>une colonne (--columns 1)</translation>
    </message>
    <message>
        <source>fewer columns (--columns %1 or less)</source>
        <translation>moins de colonnes (--columns %1 ou moins)</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines in a column of %1; choose %2 or fewer numbers.</source>
        <extracomment>%1 is the number of columns; %2 is &quot;one column (--columns 1)&quot; or &quot;fewer columns (--columns 2 or less)&quot;.</extracomment>
        <translation>Un exercice avec autant de nombres prend plus de trois lignes dans une colonne sur %1 ; choisissez %2 ou moins de nombres.</translation>
    </message>
    <message>
        <source>A problem with this many numbers is longer than a page; choose fewer numbers.</source>
        <translation>Un exercice avec autant de nombres est plus long qu&apos;une page ; choisissez moins de nombres.</translation>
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
        <translation>Consigne de la partie :</translation>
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
    <name>SheetRefusal</name>
    <message>
        <source>%1 See --help for the options.</source>
        <extracomment>%1 is the toolkit&apos;s own sentence on the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Voir --help pour les options.</translation>
    </message>
    <message>
        <source>--%1: its value is missing (&quot;%2&quot; follows it, which reads as an option); a value that begins with a dash is given as --%1=%2.</source>
        <translation>--%1 : sa valeur manque (« %2 » la suit, qui se lit comme une option) ; une valeur qui commence par un tiret s&apos;écrit --%1=%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option; options begin with --. See --help for the options.</source>
        <translation>« %1 » n&apos;est pas une option ; les options commencent par --. Voir --help pour les options.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not accepted; %3</source>
        <extracomment>%1 is an option (typed as given), %2 the value given, %3 what it accepts (&quot;give a whole number from 1 to 4.&quot;).</extracomment>
        <translation>--%1 : « %2 » n&apos;est pas accepté ; %3</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2.</source>
        <translation>donnez un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>give %1 or %2.</source>
        <extracomment>%1 is a list of the words an option takes (&quot;a4, letter&quot;), %2 the last; typed as given.</extracomment>
        <translation>donnez %1 ou %2.</translation>
    </message>
    <message>
        <source>give add, subtract, mixed, multiply, divide, any or order.</source>
        <translation>donnez add, subtract, mixed, multiply, divide, any ou order.</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2 for these problems.</source>
        <translation>donnez un nombre entier de %1 à %2 pour ces exercices.</translation>
    </message>
    <message>
        <source>give a whole number from 0 to %1.</source>
        <translation>donnez un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>--answers: only a text worksheet has an answers file of its own; add --format text, or leave --answers out (the PDF holds its answer key, or --key names its own PDF).</source>
        <translation>--answers : seule une fiche en texte a son propre fichier de réponses ; ajoutez --format text, ou retirez --answers (le PDF contient son corrigé, ou --key lui donne son propre PDF).</translation>
    </message>
    <message>
        <source>--key: give a file name.</source>
        <translation>--key : donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is not accepted. %2</source>
        <extracomment>%1 is the value given; %2 says which codes --language takes.</extracomment>
        <translation>--language : « %1 » n&apos;est pas accepté. %2</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>un séparateur de lignes</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>un séparateur de paragraphes</translation>
    </message>
    <message>
        <source>a mark that changes the direction of writing</source>
        <translation>une marque qui change le sens d&apos;écriture</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>--%1: the character U+%2 (%3) at position %4 is not text; leave it out.</source>
        <translation>--%1 : le caractère U+%2 (%3) en position %4 n&apos;est pas du texte ; retirez-le.</translation>
    </message>
    <message>
        <source>order-of-operations problems</source>
        <translation>les exercices de priorités opératoires</translation>
    </message>
    <message>
        <source>decimal problems with --operation %1</source>
        <translation>les exercices de décimaux avec --operation %1</translation>
    </message>
    <message>
        <source>fraction problems with --operation %1</source>
        <translation>les exercices de fractions avec --operation %1</translation>
    </message>
    <message>
        <source>integer problems with --operation %1</source>
        <translation>les exercices d&apos;entiers relatifs avec --operation %1</translation>
    </message>
    <message>
        <source>order of operations</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for order of operations&quot;.</extracomment>
        <translation>les priorités opératoires</translation>
    </message>
    <message>
        <source>decimals</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for decimals&quot;.</extracomment>
        <translation>les décimaux</translation>
    </message>
    <message>
        <source>fractions</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for fractions&quot;.</extracomment>
        <translation>les fractions</translation>
    </message>
    <message>
        <source>integers</source>
        <extracomment>As in &quot;--largest: 300 is not accepted for integers&quot;.</extracomment>
        <translation>les entiers relatifs</translation>
    </message>
    <message>
        <source>--whole-answers: with --draws drill, goes with integer division only (--kind integer --operation divide).</source>
        <translation>--whole-answers : avec --draws drill, ne va qu&apos;avec la division d&apos;entiers (--kind integer --operation divide).</translation>
    </message>
    <message>
        <source>--whole-answers: goes with dividing integers or decimals (--operation divide or any) and with order of operations, whose answers could be fractions.</source>
        <translation>--whole-answers : va avec la division d&apos;entiers ou de décimaux (--operation divide ou any) et avec les priorités opératoires, dont les réponses pourraient être des fractions.</translation>
    </message>
    <message>
        <source>--%1: goes with the lesson draws only; --draws drill makes the drill&apos;s problems as they were.</source>
        <translation>--%1 : ne va qu&apos;avec les tirages pour la leçon ; --draws drill fait les exercices de l&apos;exerciseur tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>--smallest: %1 is more than the largest number, %2; give a smaller one, or a larger --largest.</source>
        <translation>--smallest : %1 dépasse le plus grand nombre, %2 ; donnez-en un plus petit, ou un --largest plus grand.</translation>
    </message>
    <message>
        <source>--%1: no problem can be drawn with these options: %2</source>
        <translation>--%1 : aucun exercice ne peut être tiré avec ces options : %2</translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 number; </source>
        <extracomment>%1 names the problems: &quot;integer problems with --operation divide&quot; or &quot;order-of-operations problems&quot;; %2 is a count of numbers. The sentence goes on with what may be given.</extracomment>
        <translation>--numbers : %1 ne peuvent pas avoir %2 nombre ; </translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 numbers; </source>
        <translation>--numbers : %1 ne peuvent pas avoir %2 nombres ; </translation>
    </message>
    <message>
        <source>they always have %1, so give %1 or leave --numbers out.</source>
        <translation>ils en ont toujours %1, donnez donc %1 ou retirez --numbers.</translation>
    </message>
    <message>
        <source>--problems: %1 is not accepted; give a whole number from 1 to 1000.</source>
        <translation>--problems : %1 n&apos;est pas accepté ; donnez un nombre entier de 1 à 1000.</translation>
    </message>
    <message>
        <source>--largest: %1 is not accepted for %2; give a whole number from %3 to %4 (the drill&apos;s own largest, the default).</source>
        <translation>--largest : %1 n&apos;est pas accepté pour %2 ; donnez un nombre entier de %3 à %4 (le plus grand de l&apos;exerciseur, par défaut).</translation>
    </message>
    <message>
        <source>--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).</source>
        <translation>--versions : %1 n&apos;est pas accepté ; donnez un nombre entier de 1 à 26 (A à Z).</translation>
    </message>
    <message>
        <source>--columns: %1 is not accepted; give a whole number from 1 to 4.</source>
        <translation>--columns : %1 n&apos;est pas accepté ; donnez un nombre entier de 1 à 4.</translation>
    </message>
    <message>
        <source>--%1: goes with a PDF only; the text files are the drill&apos;s own format.</source>
        <translation>--%1 : ne va qu&apos;avec un PDF ; les fichiers texte sont au format propre de l&apos;exerciseur.</translation>
    </message>
    <message>
        <source>--force: goes with --format text only; a PDF is always replaced.</source>
        <translation>--force : ne va qu&apos;avec --format text ; un PDF est toujours remplacé.</translation>
    </message>
    <message>
        <source>--no-key: cannot go with --key; leave out one of them.</source>
        <translation>--no-key : ne peut pas aller avec --key ; retirez l&apos;une des deux.</translation>
    </message>
    <message>
        <source>--output: give a file name.</source>
        <translation>--output : donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>--answers: give a file name.</source>
        <translation>--answers : donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>--answers: give a file other than the questions file (--output).</source>
        <translation>--answers : donnez un autre fichier que celui des questions (--output).</translation>
    </message>
    <message>
        <source>--key: give a file other than the sheet (--output).</source>
        <translation>--key : donnez un autre fichier que la fiche (--output).</translation>
    </message>
    <message>
        <source>--%1: no installed font has the letters &quot;%2&quot;, which would print as empty boxes; install the fonts that have them (on Debian and Ubuntu: sudo apt install %3), or leave them out.</source>
        <translation>--%1 : aucune police installée n&apos;a les lettres « %2 », qui s&apos;imprimeraient comme des cases vides ; installez les polices qui les ont (sous Debian et Ubuntu : sudo apt install %3), ou retirez-les.</translation>
    </message>
    <message>
        <source>--title: the title takes more than two lines on the page; give a shorter one (about 80 letters at most).</source>
        <translation>--title : le titre prend plus de deux lignes sur la page ; donnez-en un plus court (environ 80 lettres au plus).</translation>
    </message>
    <message>
        <source>--instructions: the instructions take more than two lines on the page; give shorter ones (about 180 letters at most).</source>
        <translation>--instructions : les consignes prennent plus de deux lignes sur la page ; donnez-en de plus courtes (environ 180 lettres au plus).</translation>
    </message>
    <message>
        <source>--title, --instructions: give them without line breaks; they wrap by themselves.</source>
        <translation>--title, --instructions : donnez-les sans sauts de ligne ; ils passent à la ligne d&apos;eux-mêmes.</translation>
    </message>
    <message>
        <source>--directions: give them without line breaks, as one line.</source>
        <translation>--directions : donnez-la sans sauts de ligne, sur une seule ligne.</translation>
    </message>
    <message>
        <source>--directions: the direction line is longer than the page is wide; give a shorter one.</source>
        <translation>--directions : la consigne est plus longue que la page n&apos;est large ; donnez-en une plus courte.</translation>
    </message>
    <message>
        <source>--kind: order-of-operations problems go with --operation order only, and the integer, decimal and fraction problems with add, subtract, mixed, multiply, divide or any.</source>
        <translation>--kind : les exercices de priorités opératoires ne vont qu&apos;avec --operation order, et ceux d&apos;entiers, de décimaux et de fractions avec add, subtract, mixed, multiply, divide ou any.</translation>
    </message>
    <message>
        <source>--%1 in section %2:</source>
        <translation>--%1 dans la partie %2 :</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Partie %1 : %2</translation>
    </message>
    <message>
        <source>--mix: deals the problems of several sections in turn; start each section with --section.</source>
        <translation>--mix : distribue tour à tour les exercices de plusieurs parties ; commencez chaque partie par --section.</translation>
    </message>
    <message>
        <source>--section: goes with a PDF only; the text files are the drill&apos;s own format, one run of problems.</source>
        <translation>--section : ne va qu&apos;avec un PDF ; les fichiers texte sont au format propre de l&apos;exerciseur, une seule suite d&apos;exercices.</translation>
    </message>
    <message>
        <source>--problems: the sections have %1 problems together; give at most 1000 in all.</source>
        <translation>--problems : les parties ont %1 exercices en tout ; donnez-en 1000 au plus au total.</translation>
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
    <message>
        <source>(continued)</source>
        <extracomment>Before a problem of the worked key whose steps go on in the next column or on the next page.</extracomment>
        <translation>(suite)</translation>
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
        <source>%1. %2</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
