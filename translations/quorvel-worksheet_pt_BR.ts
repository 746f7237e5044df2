<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Muito grande (24 pt)</translation>
    </message>
    <message>
        <source>A list of the answers</source>
        <translation>Uma lista das respostas</translation>
    </message>
    <message>
        <source>Answers written in the sheet</source>
        <translation>Respostas escritas na folha</translation>
    </message>
    <message>
        <source>Each problem worked step by step</source>
        <translation>Cada exercício resolvido passo a passo</translation>
    </message>
    <message>
        <source>None: the numbers below</source>
        <translation>Nenhum: os números abaixo</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Positive and negative</source>
        <translation>Positivos e negativos</translation>
    </message>
    <message>
        <source>Positive only</source>
        <translation>Só positivos</translation>
    </message>
    <message>
        <source>Negative only</source>
        <translation>Só negativos</translation>
    </message>
    <message>
        <source>For a lesson</source>
        <translation>Para uma aula</translation>
    </message>
    <message>
        <source>As the drill draws them (1.1.0)</source>
        <translation>Como o programa de treino os sorteia (1.1.0)</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Números inteiros</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Números decimais</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Frações</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Ordem das operações</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Subtracting</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Adding and subtracting</source>
        <translation>Somar e subtrair</translation>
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
        <translation>Qualquer uma das quatro, ao acaso</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The room left under each problem to work it out: small, normal or large.</extracomment>
        <translation>Pouco</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Muito</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta (EUA)</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2); check that its folder exists and can be written to, and that there is room on the disk. Nothing was written.</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot; (%2); verifique se a pasta dele existe e permite gravação, e se há espaço no disco. Nada foi gravado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are the same file; give each output a file of its own. Nothing was written.</source>
        <translation>&quot;%1&quot; e &quot;%2&quot; são o mesmo arquivo; dê a cada saída um arquivo próprio. Nada foi gravado.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file is larger than this session may write</source>
        <translation>o arquivo é maior do que esta sessão pode gravar</translation>
    </message>
    <message>
        <source>its links lead round in a circle, or through too many links</source>
        <translation>os links dele dão voltas em círculo ou passam por links demais</translation>
    </message>
    <message>
        <source>the program reading it has stopped</source>
        <translation>o programa que o lê parou</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>ela está fechada</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, not a file a sheet can replace; give the name of a new or an ordinary file. Nothing was written.</source>
        <translation>&quot;%1&quot; é %2, não um arquivo que uma folha possa substituir; informe o nome de um arquivo novo ou comum. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; it may hold the drill&apos;s worksheets, so it is not replaced. Give another name, or --force to replace it. Nothing was written.</source>
        <translation>O arquivo &quot;%1&quot; já existe; ele pode conter as folhas do programa de treino, por isso não é substituído. Informe outro nome, ou --force para substituí-lo. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only, so it is not replaced; give another name, or make it writable first. Nothing was written.</source>
        <translation>O arquivo &quot;%1&quot; é somente leitura, por isso não é substituído; informe outro nome ou torne-o gravável antes. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another user or group, which a new copy could not keep; it is not replaced. Nothing was written.</source>
        <translation>O arquivo &quot;%1&quot; pertence a outro usuário ou grupo, o que uma cópia nova não conseguiria manter; ele não é substituído. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has extended attributes that a new copy could not keep (%2); it is not replaced. Nothing was written.</source>
        <translation>O arquivo &quot;%1&quot; tem atributos estendidos que uma cópia nova não conseguiria manter (%2); ele não é substituído. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output (%1); what reached it is not a whole sheet, and no file was written.</source>
        <translation>Não foi possível gravar a folha na saída padrão (%1); o que chegou lá não é uma folha inteira, e nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already; give another name, or --force to replace it.</source>
        <translation>O arquivo &quot;%1&quot; já existe; informe outro nome, ou --force para substituí-lo.</translation>
    </message>
</context>
<context>
    <name>SheetHelp</name>
    <message>
        <source>integers, adding and subtracting: easy 2 numbers 0-10, medium 3 numbers 0-20, hard 4 numbers 0-50</source>
        <translation>inteiros, somar e subtrair: easy 2 números 0-10, medium 3 números 0-20, hard 4 números 0-50</translation>
    </message>
    <message>
        <source>integers, multiplying: easy 2 numbers 0-10, medium 3 numbers 0-10, hard 2 numbers 0-25</source>
        <translation>inteiros, multiplicar: easy 2 números 0-10, medium 3 números 0-10, hard 2 números 0-25</translation>
    </message>
    <message>
        <source>integers, dividing: easy 0-10 and medium 0-12 with whole answers, hard 0-20</source>
        <translation>inteiros, dividir: easy 0-10 e medium 0-12 com respostas inteiras, hard 0-20</translation>
    </message>
    <message>
        <source>decimals, adding and subtracting: easy 2 numbers 0-10 one place, medium 2 numbers 0-20 two places, hard 3
    numbers 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>decimais, somar e subtrair: easy 2 números 0-10 uma casa, medium 2 números 0-20 duas casas, hard 3
    números 0-20 duas casas</translation>
    </message>
    <message>
        <source>decimals, multiplying and dividing: easy 0-5 one place, medium 0-10 one place (whole answers when
    dividing), hard 0-20 two places</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>decimais, multiplicar e dividir: easy 0-5 uma casa, medium 0-10 uma casa (respostas inteiras ao
    dividir), hard 0-20 duas casas</translation>
    </message>
    <message>
        <source>fractions: easy 2 numbers no whole part denominators to 6, medium 2 numbers whole parts 0-3 denominators
    to 10, hard 3 numbers whole parts 0-9 denominators to 12</source>
        <extracomment>A line of --help; a line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>frações: easy 2 números sem parte inteira, denominadores até 6, medium 2 números, partes inteiras 0-3,
    denominadores até 10, hard 3 números, partes inteiras 0-9, denominadores até 12</translation>
    </message>
    <message>
        <source>order of operations (whole answers): easy 3 numbers 0-5 to 100, medium 5 numbers 0-9 to 500, hard 7
    numbers 0-9 to 1000</source>
        <extracomment>A line of --help; &quot;to 100&quot; is the bound on every answer and step. A line break is written as 
 followed by four spaces, so that it lines up.</extracomment>
        <translation>ordem das operações (respostas inteiras): easy 3 números 0-5 até 100, medium 5 números 0-9 até 500,
    hard 7 números 0-9 até 1000</translation>
    </message>
    <message>
        <source>Twenty warm-up problems, adding two integers up to 10:</source>
        <translation>Vinte exercícios de aquecimento, somar dois inteiros até 10:</translation>
    </message>
    <message>
        <source>Three versions of a fraction quiz, the keys in a file of their own:</source>
        <translation>Três versões de uma prova de frações, os gabaritos num arquivo próprio:</translation>
    </message>
    <message>
        <source>Order of operations, one column with large room to work:</source>
        <translation>Ordem das operações, uma coluna com bastante espaço para as contas:</translation>
    </message>
    <message>
        <source>A review sheet of three sections, each with its direction line (--mix deals them in turn):</source>
        <translation>Uma folha de revisão de três seções, cada uma com seu enunciado (--mix as distribui alternadamente):</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>What the problems are made of: integer, decimal, fraction, or order (order of operations). Default: integer.</source>
        <translation>Do que são os exercícios: integer (inteiros), decimal (decimais), fraction (frações) ou order (ordem das operações). Padrão: integer.</translation>
    </message>
    <message>
        <source>add, subtract, mixed (adding and subtracting), multiply, divide, any (each problem one of the four), or order. The drill&apos;s own names (&quot;Division Only&quot;) work too. Default: add, or order with --kind order.</source>
        <translation>add (somar), subtract (subtrair), mixed (somar e subtrair), multiply (multiplicar), divide (dividir), any (cada exercício uma das quatro) ou order. Os nomes do programa de treino (&quot;Division Only&quot;) também servem. Padrão: add, ou order com --kind order.</translation>
    </message>
    <message>
        <source>How many numbers each problem has: 2 to 10 for integers and decimals, 2 to 5 for adding and subtracting fractions, 3 to 11 for order of operations; multiplying fractions, dividing and any operation always have 2. Default: the fewest.</source>
        <translation>Quantos números cada exercício tem: 2 a 10 para inteiros e decimais, 2 a 5 para somar e subtrair frações, 3 a 11 para a ordem das operações; multiplicar frações, dividir e any sempre têm 2. Padrão: o mínimo.</translation>
    </message>
    <message>
        <source>How many problems, 1 to 1000. Default: 20.</source>
        <translation>Quantos exercícios, de 1 a 1000. Padrão: 20.</translation>
    </message>
    <message>
        <source>The largest whole number on the sheet: 1 to 99 for integers, 1 to 9 for fractions and order of operations; for decimals the largest whole part, 1 to 20 (so the numbers reach 20.99). Default: the drill&apos;s own, the highest of these.</source>
        <translation>O maior número inteiro da folha: 1 a 99 para inteiros, 1 a 9 para frações e ordem das operações; para decimais a maior parte inteira, 1 a 20 (assim os números chegam a 20,99). Padrão: o do programa de treino, o mais alto.</translation>
    </message>
    <message>
        <source>Every answer whole: integer division (its quotients drawn evenly), decimal division (a whole or one-place divisor, answers that end within one decimal place), and order of operations (every division comes out whole). With --draws drill, integer division only.</source>
        <translation>Toda resposta inteira: divisão de inteiros (quocientes sorteados por igual), divisão de decimais (divisor inteiro ou de uma casa, respostas com no máximo uma casa decimal) e ordem das operações (toda divisão é exata). Com --draws drill, só a divisão de inteiros.</translation>
    </message>
    <message>
        <source>The old name of --whole-answers.</source>
        <translation>O nome antigo de --whole-answers.</translation>
    </message>
    <message>
        <source>easy, medium or hard: fills in the numbers in a problem, the largest number, decimal places, denominators, whole answers and the bound on order of operations from a table per kind (README); --numbers and --largest given beside it override it. Default: none.</source>
        <translation>easy, medium ou hard: define os números por exercício, o maior número, as casas decimais, os denominadores, as respostas inteiras e o limite da ordem das operações por uma tabela por tipo (README); --numbers e --largest dados junto prevalecem. Padrão: nenhum.</translation>
    </message>
    <message>
        <source>The smallest size of a number (its whole part), 0 up to the largest: with --largest, a range such as 10 to 20. Default: 0.</source>
        <translation>O menor tamanho de um número (sua parte inteira), de 0 até o maior: com --largest, um intervalo como 10 a 20. Padrão: 0.</translation>
    </message>
    <message>
        <source>Leave 0 out of the numbers (it is never a divisor or a denominator).</source>
        <translation>Deixa o 0 fora dos números (ele nunca é divisor nem denominador).</translation>
    </message>
    <message>
        <source>positive, negative or mixed: the signs of the numbers (answers may still be negative). Default: mixed.</source>
        <translation>positive, negative ou mixed: os sinais dos números (as respostas ainda podem ser negativas). Padrão: mixed.</translation>
    </message>
    <message>
        <source>lesson: the problems drawn for a lesson (every number as likely as another, 0 included, real quotients, at most three bracket levels); drill: the drill&apos;s own problems, as quorvel-worksheet 1.1.0 made them, for its commands. Default: lesson.</source>
        <translation>lesson: os exercícios sorteados para uma aula (cada número tão provável quanto outro, 0 incluído, quocientes reais, até três níveis de parênteses); drill: os exercícios do programa de treino, como o quorvel-worksheet 1.1.0 os fazia, para os comandos dele. Padrão: lesson.</translation>
    </message>
    <message>
        <source>The direction line over the section&apos;s problems, one line. Default: none on a sheet of one section; on a sheet of several, one for the kind and operation, such as &quot;Find each sum.&quot; or &quot;Find the value of each expression.&quot;</source>
        <translation>O enunciado sobre os exercícios da seção, em uma linha. Padrão: nenhum numa folha de uma seção; numa folha de várias, um conforme o tipo e a operação, como &quot;Calcule cada soma.&quot; ou &quot;Calcule o valor de cada expressão.&quot;</translation>
    </message>
    <message>
        <source>Start a new section of the sheet: the problem options after it (--kind to --draws, and --directions) are the section&apos;s own, and the page options are the sheet&apos;s wherever they stand. The options before the first --section make a section of their own when they include a problem option. Problems are numbered through the sheet.</source>
        <translation>Começa uma nova seção da folha: as opções de exercícios depois dela (--kind a --draws, e --directions) são da seção, e as opções de página são da folha onde quer que estejam. As opções antes do primeiro --section formam uma seção própria quando incluem uma opção de exercícios. Os exercícios são numerados ao longo da folha.</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn instead of one section after another.</source>
        <translation>Distribui alternadamente os exercícios das seções em vez de uma seção depois da outra.</translation>
    </message>
    <message>
        <source>How many different versions (A, B, ...) of the sheet, 1 to 26. Default: 1.</source>
        <translation>Quantas versões diferentes (A, B, ...) da folha, de 1 a 26. Padrão: 1.</translation>
    </message>
    <message>
        <source>The seed of the draws: the same options and seed make the same file. Default: a fresh seed, printed.</source>
        <translation>A semente dos sorteios: as mesmas opções e a mesma semente fazem o mesmo arquivo. Padrão: uma semente nova, mostrada.</translation>
    </message>
    <message>
        <source>The title, at most two lines. Default: what the problems are, such as &quot;Adding and subtracting fractions&quot;.</source>
        <translation>O título, no máximo duas linhas. Padrão: o que são os exercícios, como &quot;Adição e subtração de frações&quot;.</translation>
    </message>
    <message>
        <source>Instructions under the title on the first page, at most two lines; they replace the default ones. Default: how to write the answers where the problems need it, such as &quot;Write fraction answers as mixed numbers in lowest terms.&quot;</source>
        <translation>Instruções sob o título na primeira página, no máximo duas linhas; elas substituem as padrão. Padrão: como escrever as respostas quando os exercícios pedem, como &quot;Escreva as frações como números mistos na forma irredutível.&quot;</translation>
    </message>
    <message>
        <source>Problems side by side, 1 to 4. Default: 2.</source>
        <translation>Exercícios lado a lado, de 1 a 4. Padrão: 2.</translation>
    </message>
    <message>
        <source>Room to work under each problem: small, normal or large. Default: normal.</source>
        <translation>Espaço para as contas sob cada exercício: small, normal ou large. Padrão: normal.</translation>
    </message>
    <message>
        <source>a4 or letter. Default: the paper of the locale.</source>
        <translation>a4 ou letter. Padrão: o papel da localidade.</translation>
    </message>
    <message>
        <source>The size of the type: normal, large or extra-large (problems and header at about 12, 18 and 24 points; larger type takes fewer columns or more pages). Default: normal.</source>
        <translation>O tamanho da letra: normal, large ou extra-large (exercícios e cabeçalho com cerca de 12, 18 e 24 pontos; letra maior ocupa menos colunas ou mais páginas). Padrão: normal.</translation>
    </message>
    <message>
        <source>How the key gives the answers: list (a compact list), in-place (the sheet itself with each answer written in its blank, for quick marking) or worked (each problem worked step by step). Default: list.</source>
        <translation>Como o gabarito dá as respostas: list (uma lista compacta), in-place (a própria folha com cada resposta escrita no seu espaço, para corrigir rápido) ou worked (cada exercício resolvido passo a passo). Padrão: list.</translation>
    </message>
    <message>
        <source>The language of the sheet&apos;s words and of its notation: en (English), de (German), es (Spanish), fr (French) or pt_BR (Brazilian Portuguese). Default: the system&apos;s language, or English.</source>
        <translation>O idioma das palavras da folha e da sua notação: en (inglês), de (alemão), es (espanhol), fr (francês) ou pt_BR (português do Brasil). Padrão: o idioma do sistema, ou inglês.</translation>
    </message>
    <message>
        <source>point (.) or comma (,) between the whole part and the decimals. Default: the language&apos;s.</source>
        <translation>point (.) ou comma (,) entre a parte inteira e as casas decimais. Padrão: a do idioma.</translation>
    </message>
    <message>
        <source>cross (×) or dot (·). Default: the language&apos;s.</source>
        <translation>cross (×) ou dot (·). Padrão: o do idioma.</translation>
    </message>
    <message>
        <source>obelus (÷) or colon (:). Default: the language&apos;s.</source>
        <translation>obelus (÷) ou colon (:). Padrão: o do idioma.</translation>
    </message>
    <message>
        <source>How the key writes fractions larger than 1: mixed (2 1/3) or improper (7/3). Default: the language&apos;s.</source>
        <translation>Como o gabarito escreve frações maiores que 1: mixed (2 1/3) ou improper (7/3). Padrão: conforme o idioma.</translation>
    </message>
    <message>
        <source>Write the answer key to this PDF of its own instead of after the sheets.</source>
        <translation>Grava o gabarito neste PDF próprio em vez de depois das folhas.</translation>
    </message>
    <message>
        <source>Leave the answer key out.</source>
        <translation>Deixa o gabarito de fora.</translation>
    </message>
    <message>
        <source>pdf, or text: the drill&apos;s two worksheet files. Default: pdf.</source>
        <translation>pdf, ou text: os dois arquivos de folhas do programa de treino. Padrão: pdf.</translation>
    </message>
    <message>
        <source>The PDF, or the questions file for text. Default: worksheet.pdf, or &quot;Quorvel Questions.txt&quot;.</source>
        <translation>O PDF, ou o arquivo de perguntas para text. Padrão: worksheet.pdf, ou &quot;Quorvel Questions.txt&quot;.</translation>
    </message>
    <message>
        <source>The answers file for text. Default: &quot;Quorvel Answers.txt&quot;.</source>
        <translation>O arquivo de respostas para text. Padrão: &quot;Quorvel Answers.txt&quot;.</translation>
    </message>
    <message>
        <source>Text only: replace text files that exist already.</source>
        <translation>Só texto: substitui os arquivos de texto que já existem.</translation>
    </message>
    <message>
        <source>Open the window in which a worksheet is made, previewed, saved and printed; the other options fill in its form.</source>
        <translation>Abre a janela em que uma folha é feita, visualizada, salva e impressa; as outras opções preenchem o formulário dela.</translation>
    </message>
    <message>
        <source>Makes a printable worksheet of signed-number problems and its answer key. The problems are drawn for a lesson: every number as likely as another, 0 included, real quotients, order of operations within three bracket levels with every answer and step at most 1000 in size (or the level&apos;s bound). A command of quorvel-worksheet 1.1.0 makes its problems again with --draws drill added.</source>
        <translation>Faz uma folha imprimível de exercícios com números com sinal e o seu gabarito. Os exercícios são sorteados para uma aula: cada número tão provável quanto outro, 0 incluído, quocientes reais, ordem das operações com até três níveis de parênteses e cada resposta e passo de no máximo 1000 em valor absoluto (ou o limite do nível). Um comando do quorvel-worksheet 1.1.0 refaz seus exercícios com --draws drill acrescentado.</translation>
    </message>
    <message>
        <source>Levels (--level), as a starting point that the other options override:</source>
        <translation>Níveis (--level), como ponto de partida que as outras opções substituem:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
</context>
<context>
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language aceita %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>SheetMaker</name>
    <message>
        <source>--columns: no worksheet can be made with these options: %1</source>
        <translation>--columns: nenhuma folha pode ser feita com estas opções: %1</translation>
    </message>
    <message>
        <source>No font was found to set the sheet in</source>
        <translation>Nenhuma fonte foi encontrada para compor a folha</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot draw &quot;%2&quot;</source>
        <translation>A fonte &quot;%1&quot; não consegue desenhar &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was written.</source>
        <extracomment>%1 says what is wrong with the fonts (&quot;No font was found to set the sheet in&quot;); the package names are typed as given.</extracomment>
        <translation>%1; instale os pacotes fonts-liberation2 e fonts-comic-neue (Debian, Ubuntu) e tente de novo. Nada foi gravado.</translation>
    </message>
    <message>
        <source>There was not enough memory to make the sheet; ask for fewer problems or versions. Nothing was written.</source>
        <translation>Não havia memória suficiente para fazer a folha; peça menos exercícios ou versões. Nada foi gravado.</translation>
    </message>
    <message>
        <source>could not write to the standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>To make this sheet again, run: %1</source>
        <extracomment>%1 is the command, whose option words are never translated.</extracomment>
        <translation>Para fazer esta folha de novo, execute: %1</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines across the page; choose fewer numbers or a smaller print size.</source>
        <translation>Um exercício com tantos números ocupa mais de três linhas na largura da página; escolha menos números ou um tamanho de letra menor.</translation>
    </message>
    <message>
        <source>one column (--columns 1)</source>
        <translation>uma coluna (--columns 1)</translation>
    </message>
    <message>
        <source>fewer columns (--columns %1 or less)</source>
        <translation>menos colunas (--columns %1 ou menos)</translation>
    </message>
    <message>
        <source>A problem with this many numbers needs more than three lines in a column of %1; choose %2 or fewer numbers.</source>
        <extracomment>%1 is the number of columns; %2 is &quot;one column (--columns 1)&quot; or &quot;fewer columns (--columns 2 or less)&quot;.</extracomment>
        <translation>Um exercício com tantos números ocupa mais de três linhas numa coluna de %1; escolha %2 ou menos números.</translation>
    </message>
    <message>
        <source>A problem with this many numbers is longer than a page; choose fewer numbers.</source>
        <translation>Um exercício com tantos números é mais longo que uma página; escolha menos números.</translation>
    </message>
</context>
<context>
    <name>SheetNotation</name>
    <message>
        <source>--%1 takes %2 (%3) or %4 (%5).</source>
        <extracomment>A refusal: an option of the notation given a value it does not take. %1 is the option, %2 and %4 the names of the two signs (typed as given, not translated), %3 and %5 the signs.</extracomment>
        <translation>--%1 aceita %2 (%3) ou %4 (%5).</translation>
    </message>
    <message>
        <source>--%1 takes mixed or improper.</source>
        <extracomment>A refusal: --fractions given another value. &quot;mixed&quot; and &quot;improper&quot; are typed as given.</extracomment>
        <translation>--%1 aceita mixed ou improper.</translation>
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
        <translation>&amp;Operação:</translation>
    </message>
    <message>
        <source>&amp;Numbers in a problem:</source>
        <translation>Números &amp;por exercício:</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>Exe&amp;rcícios:</translation>
    </message>
    <message>
        <source>Whole-num&amp;ber answers only</source>
        <translation>Só resulta&amp;dos inteiros</translation>
    </message>
    <message>
        <source>Leave out zero</source>
        <translation>Sem o zero</translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation>Sinais:</translation>
    </message>
    <message>
        <source>Problems drawn:</source>
        <translation>Exercícios sorteados:</translation>
    </message>
    <message>
        <source>Version&amp;s (A, B, ...):</source>
        <translation>&amp;Versões (A, B, ...):</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>Instr&amp;uctions:</source>
        <translation>&amp;Instruções:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>Co&amp;lunas:</translation>
    </message>
    <message>
        <source>Room to &amp;work:</source>
        <translation>Espaço para &amp;calcular:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Pap&amp;el:</translation>
    </message>
    <message>
        <source>Print si&amp;ze:</source>
        <translation>Taman&amp;ho da letra:</translation>
    </message>
    <message>
        <source>Key s&amp;hows:</source>
        <translation>O &amp;gabarito mostra:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>Ga&amp;barito:</translation>
    </message>
    <message>
        <source>Largest whole number:</source>
        <translation>Maior número inteiro:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>Whole numbers from:</source>
        <translation>Números inteiros de:</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Enunciado:</translation>
    </message>
    <message>
        <source>Deal the sections&apos; problems in turn</source>
        <translation>Alternar os exercícios das seções</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the queue is not accepting jobs</source>
        <translation>a fila não aceita trabalhos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the job (%2). Nothing was printed; choose another printer, or print again once it takes jobs.</source>
        <translation>A impressora &quot;%1&quot; não aceitou o trabalho (%2). Nada foi impresso; escolha outra impressora ou imprima de novo quando ela aceitar trabalhos.</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>foi cancelado</translation>
    </message>
    <message>
        <source>it was stopped</source>
        <translation>foi interrompido</translation>
    </message>
    <message>
        <source>The print job %1 on &quot;%2&quot; failed (%3); check the printer and its queue, and print again.</source>
        <translation>O trabalho de impressão %1 em &quot;%2&quot; falhou (%3); verifique a impressora e sua fila e imprima de novo.</translation>
    </message>
    <message>
        <source>The printer is paused, so the job waits in its queue until it is resumed.</source>
        <translation>A impressora está pausada: o trabalho espera na fila até ela ser retomada.</translation>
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
        <translation>Não houve memória suficiente para fazer a folha; peça menos exercícios ou versões. </translation>
    </message>
    <message>
        <source>--numbers: no worksheet can be made with these options: %1</source>
        <translation>--numbers: nenhuma folha pode ser feita com estas opções: %1</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Nada foi impresso.</translation>
    </message>
    <message>
        <source>Saved the sheet as &quot;%1&quot; and its answer key as &quot;%2&quot;.</source>
        <translation>A folha foi salva como &quot;%1&quot; e o gabarito como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; foi salvo.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; and &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; e &quot;%2&quot; foram salvos.</translation>
    </message>
    <message>
        <source> The text files hold version A; the PDF holds every version.</source>
        <translation> Os arquivos de texto contêm a versão A; o PDF contém todas as versões.</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 folha</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 folhas</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>nenhum gabarito</translation>
    </message>
    <message>
        <source>1 page of keys</source>
        <translation>1 página de gabaritos</translation>
    </message>
    <message>
        <source>%1 pages of keys</source>
        <translation>%1 páginas de gabaritos</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>What was printed: &quot;90 pages: 30 sheets, no keys&quot;.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The sheet has %1, so pages from %2 on cannot be printed; choose pages from 1 to %3. Nothing was printed.</source>
        <translation>A folha tem %1, então as páginas a partir da %2 não podem ser impressas; escolha páginas de 1 a %3. Nada foi impresso.</translation>
    </message>
    <message>
        <source>Printed %1, to &quot;%2&quot;.</source>
        <translation>Foram impressas %1, em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started; check that it is switched on and connected, or choose another. Nothing was printed.</source>
        <translation>Não foi possível iniciar a impressora &quot;%1&quot;; verifique se ela está ligada e conectada, ou escolha outra. Nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer stopped taking pages; check the printer and its queue, and print again.</source>
        <translation>A impressora parou de aceitar páginas; verifique a impressora e sua fila e imprima de novo.</translation>
    </message>
    <message>
        <source>The print job could not be finished; check the printer and its queue, and print again.</source>
        <translation>Não foi possível terminar o trabalho de impressão; verifique a impressora e sua fila e imprima de novo.</translation>
    </message>
    <message>
        <source>Sent %1, to &quot;%2&quot;.</source>
        <translation>Foram enviadas %1, para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>; install the packages fonts-liberation2 and fonts-comic-neue (Debian, Ubuntu) and try again. Nothing was printed.</source>
        <translation>; instale os pacotes fonts-liberation2 e fonts-comic-neue (Debian, Ubuntu) e tente de novo. Nada foi impresso.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the settings.</source>
        <translation>Não foi possível criar uma pasta temporária para as configurações.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Não foi possível gravar as configurações.</translation>
    </message>
    <message>
        <source>The settings&apos; folder &quot;%1&quot; could not be made.</source>
        <translation>Não foi possível criar a pasta das configurações &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SheetRefusal</name>
    <message>
        <source>%1 See --help for the options.</source>
        <extracomment>%1 is the toolkit&apos;s own sentence on the command line (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Veja --help para as opções.</translation>
    </message>
    <message>
        <source>--%1: its value is missing (&quot;%2&quot; follows it, which reads as an option); a value that begins with a dash is given as --%1=%2.</source>
        <translation>--%1: falta o valor (segue-se &quot;%2&quot;, que é lido como uma opção); um valor que começa com hífen é dado como --%1=%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option; options begin with --. See --help for the options.</source>
        <translation>&quot;%1&quot; não é uma opção; as opções começam com --. Veja --help para as opções.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not accepted; %3</source>
        <extracomment>%1 is an option (typed as given), %2 the value given, %3 what it accepts (&quot;give a whole number from 1 to 4.&quot;).</extracomment>
        <translation>--%1: &quot;%2&quot; não é aceito; %3</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2.</source>
        <translation>informe um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>give %1 or %2.</source>
        <extracomment>%1 is a list of the words an option takes (&quot;a4, letter&quot;), %2 the last; typed as given.</extracomment>
        <translation>informe %1 ou %2.</translation>
    </message>
    <message>
        <source>give add, subtract, mixed, multiply, divide, any or order.</source>
        <translation>informe add, subtract, mixed, multiply, divide, any ou order.</translation>
    </message>
    <message>
        <source>give a whole number from %1 to %2 for these problems.</source>
        <translation>informe um número inteiro de %1 a %2 para estes exercícios.</translation>
    </message>
    <message>
        <source>give a whole number from 0 to %1.</source>
        <translation>informe um número inteiro de 0 a %1.</translation>
    </message>
    <message>
        <source>--answers: only a text worksheet has an answers file of its own; add --format text, or leave --answers out (the PDF holds its answer key, or --key names its own PDF).</source>
        <translation>--answers: só uma folha em texto tem um arquivo de respostas próprio; acrescente --format text ou tire --answers (o PDF traz o gabarito, ou --key dá a ele um PDF próprio).</translation>
    </message>
    <message>
        <source>--key: give a file name.</source>
        <translation>--key: informe um nome de arquivo.</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is not accepted. %2</source>
        <extracomment>%1 is the value given; %2 says which codes --language takes.</extracomment>
        <translation>--language: &quot;%1&quot; não é aceito. %2</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>um separador de linhas</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>um separador de parágrafos</translation>
    </message>
    <message>
        <source>a mark that changes the direction of writing</source>
        <translation>uma marca que muda a direção da escrita</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>um caractere de controle</translation>
    </message>
    <message>
        <source>--%1: the character U+%2 (%3) at position %4 is not text; leave it out.</source>
        <translation>--%1: o caractere U+%2 (%3) na posição %4 não é texto; tire-o.</translation>
    </message>
    <message>
        <source>order-of-operations problems</source>
        <translation>os exercícios de ordem das operações</translation>
    </message>
    <message>
        <source>decimal problems with --operation %1</source>
        <translation>os exercícios de decimais com --operation %1</translation>
    </message>
    <message>
        <source>fraction problems with --operation %1</source>
        <translation>os exercícios de frações com --operation %1</translation>
    </message>
    <message>
        <source>integer problems with --operation %1</source>
        <translation>os exercícios de inteiros com --operation %1</translation>
    </message>
    <message>
        <source>order of operations</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for order of operations&quot;.</extracomment>
        <translation>a ordem das operações</translation>
    </message>
    <message>
        <source>decimals</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for decimals&quot;.</extracomment>
        <translation>os decimais</translation>
    </message>
    <message>
        <source>fractions</source>
        <extracomment>As in &quot;--largest: 30 is not accepted for fractions&quot;.</extracomment>
        <translation>as frações</translation>
    </message>
    <message>
        <source>integers</source>
        <extracomment>As in &quot;--largest: 300 is not accepted for integers&quot;.</extracomment>
        <translation>os inteiros</translation>
    </message>
    <message>
        <source>--whole-answers: with --draws drill, goes with integer division only (--kind integer --operation divide).</source>
        <translation>--whole-answers: com --draws drill, só serve para a divisão de inteiros (--kind integer --operation divide).</translation>
    </message>
    <message>
        <source>--whole-answers: goes with dividing integers or decimals (--operation divide or any) and with order of operations, whose answers could be fractions.</source>
        <translation>--whole-answers: serve para a divisão de inteiros ou decimais (--operation divide ou any) e para a ordem das operações, cujas respostas poderiam ser frações.</translation>
    </message>
    <message>
        <source>--%1: goes with the lesson draws only; --draws drill makes the drill&apos;s problems as they were.</source>
        <translation>--%1: só serve para os sorteios da aula; --draws drill faz os exercícios do programa de treino como eram.</translation>
    </message>
    <message>
        <source>--smallest: %1 is more than the largest number, %2; give a smaller one, or a larger --largest.</source>
        <translation>--smallest: %1 é maior que o maior número, %2; informe um menor, ou um --largest maior.</translation>
    </message>
    <message>
        <source>--%1: no problem can be drawn with these options: %2</source>
        <translation>--%1: nenhum exercício pode ser sorteado com estas opções: %2</translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 number; </source>
        <extracomment>%1 names the problems: &quot;integer problems with --operation divide&quot; or &quot;order-of-operations problems&quot;; %2 is a count of numbers. The sentence goes on with what may be given.</extracomment>
        <translation>--numbers: %1 não podem ter %2 número; </translation>
    </message>
    <message>
        <source>--numbers: %1 cannot have %2 numbers; </source>
        <translation>--numbers: %1 não podem ter %2 números; </translation>
    </message>
    <message>
        <source>they always have %1, so give %1 or leave --numbers out.</source>
        <translation>eles sempre têm %1, então informe %1 ou tire --numbers.</translation>
    </message>
    <message>
        <source>--problems: %1 is not accepted; give a whole number from 1 to 1000.</source>
        <translation>--problems: %1 não é aceito; informe um número inteiro de 1 a 1000.</translation>
    </message>
    <message>
        <source>--largest: %1 is not accepted for %2; give a whole number from %3 to %4 (the drill&apos;s own largest, the default).</source>
        <translation>--largest: %1 não é aceito para %2; informe um número inteiro de %3 a %4 (o maior do programa de treino, o padrão).</translation>
    </message>
    <message>
        <source>--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).</source>
        <translation>--versions: %1 não é aceito; informe um número inteiro de 1 a 26 (A a Z).</translation>
    </message>
    <message>
        <source>--columns: %1 is not accepted; give a whole number from 1 to 4.</source>
        <translation>--columns: %1 não é aceito; informe um número inteiro de 1 a 4.</translation>
    </message>
    <message>
        <source>--%1: goes with a PDF only; the text files are the drill&apos;s own format.</source>
        <translation>--%1: só serve para um PDF; os arquivos de texto têm o formato próprio do programa de treino.</translation>
    </message>
    <message>
        <source>--force: goes with --format text only; a PDF is always replaced.</source>
        <translation>--force: só serve para --format text; um PDF é sempre substituído.</translation>
    </message>
    <message>
        <source>--no-key: cannot go with --key; leave out one of them.</source>
        <translation>--no-key: não pode ir com --key; tire uma das duas.</translation>
    </message>
    <message>
        <source>--output: give a file name.</source>
        <translation>--output: informe um nome de arquivo.</translation>
    </message>
    <message>
        <source>--answers: give a file name.</source>
        <translation>--answers: informe um nome de arquivo.</translation>
    </message>
    <message>
        <source>--answers: give a file other than the questions file (--output).</source>
        <translation>--answers: informe um arquivo diferente do de perguntas (--output).</translation>
    </message>
    <message>
        <source>--key: give a file other than the sheet (--output).</source>
        <translation>--key: informe um arquivo diferente da folha (--output).</translation>
    </message>
    <message>
        <source>--%1: no installed font has the letters &quot;%2&quot;, which would print as empty boxes; install the fonts that have them (on Debian and Ubuntu: sudo apt install %3), or leave them out.</source>
        <translation>--%1: nenhuma fonte instalada tem as letras &quot;%2&quot;, que sairiam como quadrados vazios; instale as fontes que as têm (no Debian e no Ubuntu: sudo apt install %3) ou tire-as.</translation>
    </message>
    <message>
        <source>--title: the title takes more than two lines on the page; give a shorter one (about 80 letters at most).</source>
        <translation>--title: o título ocupa mais de duas linhas na página; informe um mais curto (cerca de 80 letras no máximo).</translation>
    </message>
    <message>
        <source>--instructions: the instructions take more than two lines on the page; give shorter ones (about 180 letters at most).</source>
        <translation>--instructions: as instruções ocupam mais de duas linhas na página; informe instruções mais curtas (cerca de 180 letras no máximo).</translation>
    </message>
    <message>
        <source>--title, --instructions: give them without line breaks; they wrap by themselves.</source>
        <translation>--title, --instructions: informe-os sem quebras de linha; eles quebram sozinhos.</translation>
    </message>
    <message>
        <source>--directions: give them without line breaks, as one line.</source>
        <translation>--directions: informe-a sem quebras de linha, em uma só linha.</translation>
    </message>
    <message>
        <source>--directions: the direction line is longer than the page is wide; give a shorter one.</source>
        <translation>--directions: o enunciado é mais longo do que a largura da página; informe um mais curto.</translation>
    </message>
    <message>
        <source>--kind: order-of-operations problems go with --operation order only, and the integer, decimal and fraction problems with add, subtract, mixed, multiply, divide or any.</source>
        <translation>--kind: os exercícios de ordem das operações só servem para --operation order, e os de inteiros, decimais e frações para add, subtract, mixed, multiply, divide ou any.</translation>
    </message>
    <message>
        <source>--%1 in section %2:</source>
        <translation>--%1 na seção %2:</translation>
    </message>
    <message>
        <source>Section %1: %2</source>
        <translation>Seção %1: %2</translation>
    </message>
    <message>
        <source>--mix: deals the problems of several sections in turn; start each section with --section.</source>
        <translation>--mix: distribui alternadamente os exercícios de várias seções; comece cada seção com --section.</translation>
    </message>
    <message>
        <source>--section: goes with a PDF only; the text files are the drill&apos;s own format, one run of problems.</source>
        <translation>--section: só serve para um PDF; os arquivos de texto têm o formato próprio do programa de treino, uma só série de exercícios.</translation>
    </message>
    <message>
        <source>--problems: the sections have %1 problems together; give at most 1000 in all.</source>
        <translation>--problems: as seções têm %1 exercícios ao todo; informe no máximo 1000 no total.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Adding integers</source>
        <translation>Adição de números inteiros</translation>
    </message>
    <message>
        <source>Subtracting integers</source>
        <translation>Subtração de números inteiros</translation>
    </message>
    <message>
        <source>Adding and subtracting integers</source>
        <translation>Adição e subtração de números inteiros</translation>
    </message>
    <message>
        <source>Multiplying integers</source>
        <translation>Multiplicação de números inteiros</translation>
    </message>
    <message>
        <source>Dividing integers</source>
        <translation>Divisão de números inteiros</translation>
    </message>
    <message>
        <source>The four operations with integers</source>
        <translation>As quatro operações com números inteiros</translation>
    </message>
    <message>
        <source>Adding decimals</source>
        <translation>Adição de números decimais</translation>
    </message>
    <message>
        <source>Subtracting decimals</source>
        <translation>Subtração de números decimais</translation>
    </message>
    <message>
        <source>Adding and subtracting decimals</source>
        <translation>Adição e subtração de números decimais</translation>
    </message>
    <message>
        <source>Multiplying decimals</source>
        <translation>Multiplicação de números decimais</translation>
    </message>
    <message>
        <source>Dividing decimals</source>
        <translation>Divisão de números decimais</translation>
    </message>
    <message>
        <source>The four operations with decimals</source>
        <translation>As quatro operações com números decimais</translation>
    </message>
    <message>
        <source>Adding fractions</source>
        <translation>Adição de frações</translation>
    </message>
    <message>
        <source>Subtracting fractions</source>
        <translation>Subtração de frações</translation>
    </message>
    <message>
        <source>Adding and subtracting fractions</source>
        <translation>Adição e subtração de frações</translation>
    </message>
    <message>
        <source>Multiplying fractions</source>
        <translation>Multiplicação de frações</translation>
    </message>
    <message>
        <source>Dividing fractions</source>
        <translation>Divisão de frações</translation>
    </message>
    <message>
        <source>The four operations with fractions</source>
        <translation>As quatro operações com frações</translation>
    </message>
    <message>
        <source>Order of operations</source>
        <translation>Expressões numéricas</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The header&apos;s line where a student writes their name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>The header&apos;s line where a student writes their class (form, school year group).</extracomment>
        <translation>Turma</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The header&apos;s line where a student writes the date.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The header&apos;s box where the teacher writes how many answers were right.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Answer key</source>
        <extracomment>The title of the pages that give the answers, for the teacher.</extracomment>
        <translation>Gabarito</translation>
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
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Version %1 key</source>
        <extracomment>The answer key of one version (see &quot;Version %1&quot;); %1 is the letter.</extracomment>
        <translation>Gabarito da versão %1</translation>
    </message>
    <message>
        <source>Sheet code %1</source>
        <extracomment>At the foot of a student&apos;s page: %1 a short code that names the options and seed.</extracomment>
        <translation>Código da folha %1</translation>
    </message>
    <message>
        <source>Sheet code %1. To make this sheet again, run: %2</source>
        <extracomment>At the foot of the key: %1 the sheet code, %2 the command line (never translated).</extracomment>
        <translation>Código da folha %1. Para gerar esta folha de novo, execute: %2</translation>
    </message>
    <message>
        <source>Write fraction answers as improper fractions in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives improper fractions such as 7/3.</extracomment>
        <translation>Escreva as frações como frações impróprias irredutíveis.</translation>
    </message>
    <message>
        <source>Write fraction answers as mixed numbers in lowest terms.</source>
        <extracomment>The rule of the answers when the key gives mixed numbers such as 2 1/3.</extracomment>
        <translation>Escreva as frações como números mistos irredutíveis.</translation>
    </message>
    <message>
        <source>Round decimal answers to the nearest thousandth.</source>
        <extracomment>The rule of the answers for quotients that do not end: three decimal places.</extracomment>
        <translation>Arredonde as respostas decimais para o milésimo.</translation>
    </message>
    <message>
        <source>Worked answer key</source>
        <extracomment>The title of the key&apos;s pages that work each problem step by step down to its answer.</extracomment>
        <translation>Gabarito resolvido</translation>
    </message>
    <message>
        <source>integers</source>
        <translation>números inteiros</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>números decimais</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>frações</translation>
    </message>
    <message>
        <source>order of operations</source>
        <translation>expressões numéricas</translation>
    </message>
    <message>
        <source>Find each sum.</source>
        <translation>Calcule cada soma.</translation>
    </message>
    <message>
        <source>Find each difference.</source>
        <translation>Calcule cada diferença.</translation>
    </message>
    <message>
        <source>Add or subtract.</source>
        <translation>Some ou subtraia.</translation>
    </message>
    <message>
        <source>Find each product.</source>
        <translation>Calcule cada produto.</translation>
    </message>
    <message>
        <source>Find each quotient.</source>
        <translation>Calcule cada quociente.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <extracomment>The title of a review sheet of one kind of problems in several sections: %1 the kind, such as &quot;integers&quot;.</extracomment>
        <translation>Revisão: %1</translation>
    </message>
    <message>
        <source>Review: %1 and %2</source>
        <extracomment>The title of a review sheet: %1 the first kinds, joined by the separator &quot;, &quot; (translated below), %2 the last kind: &quot;Review: integers, fractions and order of operations&quot;.</extracomment>
        <translation>Revisão: %1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Find the value of each expression.</source>
        <extracomment>The direction line over order-of-operations problems, and over problems of the four operations mixed.</extracomment>
        <translation>Calcule o valor de cada expressão.</translation>
    </message>
    <message>
        <source>(continued)</source>
        <extracomment>Before a problem of the worked key whose steps go on in the next column or on the next page.</extracomment>
        <translation>(continuação)</translation>
    </message>
</context>
<context>
    <name>quorvel::WorksheetWindow</name>
    <message>
        <source>The same options and seed make the same sheet again.</source>
        <translation>As mesmas opções e a mesma semente refazem a mesma folha.</translation>
    </message>
    <message>
        <source>New proble&amp;ms</source>
        <translation>Novos exercícios</translation>
    </message>
    <message>
        <source>New problems</source>
        <translation>Novos exercícios</translation>
    </message>
    <message>
        <source>Draw a new seed: other problems with the same options (Ctrl+R)</source>
        <translation>Sortear uma semente nova: outros exercícios com as mesmas opções (Ctrl+R)</translation>
    </message>
    <message>
        <source>Clear the title</source>
        <translation>Limpar o título</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Clear the instructions</source>
        <translation>Limpar as instruções</translation>
    </message>
    <message>
        <source>After the sheet</source>
        <translation>Depois da folha</translation>
    </message>
    <message>
        <source>In a PDF of its own</source>
        <translation>Em um PDF próprio</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The label of the window&apos;s choice of language, for the window and the sheets alike.</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The language of this window and of the sheets, with their decimal mark and signs</source>
        <translation>O idioma desta janela e das folhas, com seu separador decimal e seus sinais</translation>
    </message>
    <message>
        <source>The translation this program was built with could not be loaded; reinstall the program.</source>
        <translation>Não foi possível carregar a tradução com que este programa foi construído; reinstale o programa.</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>The group of the ways out of the window: saving the sheet and printing it.</extracomment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salvar PDF…</translation>
    </message>
    <message>
        <source>Save te&amp;xt files…</source>
        <translation>Salvar ar&amp;quivos de texto…</translation>
    </message>
    <message>
        <source>The drill&apos;s two worksheet files, &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;, in a folder you choose</source>
        <translation>Os dois arquivos de folha do programa de treino, &quot;Quorvel Questions.txt&quot; e &quot;Quorvel Answers.txt&quot;, em uma pasta que você escolher</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>O que foi feito</translation>
    </message>
    <message>
        <source>C&amp;opies of each version:</source>
        <translation>Cópias de cada versão:</translation>
    </message>
    <message>
        <source>Copies of each version</source>
        <translation>Cópias de cada versão</translation>
    </message>
    <message>
        <source>Printed in turn (A, B, C, A, B, C ...), so they can be handed out by rows</source>
        <translation>Impressas em alternância (A, B, C, A, B, C ...), para distribuir por fileiras</translation>
    </message>
    <message>
        <source>&amp;Print the keys</source>
        <translation>I&amp;mprimir os gabaritos</translation>
    </message>
    <message>
        <source>Print the keys</source>
        <translation>Imprimir os gabaritos</translation>
    </message>
    <message>
        <source>What the problems are</source>
        <translation>Quais exercícios</translation>
    </message>
    <message>
        <source>The page</source>
        <translation>A página</translation>
    </message>
    <message>
        <source>The answer key is left out</source>
        <translation>O gabarito foi omitido</translation>
    </message>
    <message>
        <source>These problems always have %1 numbers.</source>
        <translation>Estes exercícios sempre têm %1 números.</translation>
    </message>
    <message>
        <source>From %1 to %2 for these problems.</source>
        <translation>De %1 a %2 para estes exercícios.</translation>
    </message>
    <message>
        <source>From 1 to %1, the drill&apos;s own largest for these problems.</source>
        <translation>De 1 a %1, o maior do programa de treino para estes exercícios.</translation>
    </message>
    <message>
        <source>Every answer a whole number</source>
        <translation>Cada resposta é um número inteiro</translation>
    </message>
    <message>
        <source>For dividing integers or decimals, and order of operations</source>
        <translation>Para dividir inteiros ou decimais, e para a ordem das operações</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus zoom in and out</source>
        <translation>Ctrl+Mais e Ctrl+Menos aumentam e diminuem</translation>
    </message>
    <message>
        <source>Sheet pa&amp;ge:</source>
        <translation>Página da &amp;folha:</translation>
    </message>
    <message>
        <source>Sheet page</source>
        <translation>Página da folha</translation>
    </message>
    <message>
        <source>Key pag&amp;e:</source>
        <translation>Página do gabarito:</translation>
    </message>
    <message>
        <source>Key page</source>
        <translation>Página do gabarito</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Prévia das páginas</translation>
    </message>
    <message>
        <source>To make this sheet again, run:</source>
        <translation>Para refazer esta folha, execute:</translation>
    </message>
    <message>
        <source>The command that makes this sheet again</source>
        <translation>O comando que refaz esta folha</translation>
    </message>
    <message>
        <source>Run in a terminal, it makes this sheet again, byte for byte.</source>
        <translation>Executado em um terminal, ele refaz esta folha, byte a byte.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Copiar o comando</translation>
    </message>
    <message>
        <source>The preview waits until the options marked in the form can make a sheet.</source>
        <translation>A prévia espera até que as opções marcadas no formulário possam fazer uma folha.</translation>
    </message>
    <message>
        <source>There was not enough memory to show this sheet; ask for fewer problems or versions.</source>
        <translation>Não houve memória suficiente para mostrar esta folha; peça menos exercícios ou versões.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Montando as páginas…</translation>
    </message>
    <message>
        <source>Laying out problem %1 of %2…</source>
        <translation>Montando o exercício %1 de %2…</translation>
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
        <translation>%1: %2 de exercícios</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key (a PDF of its own)</source>
        <extracomment>As &quot;%1: %2 of problems&quot;, the key saved as a PDF file of its own.</extracomment>
        <translation>%1: %2 de exercícios, %3 de gabarito (um PDF próprio)</translation>
    </message>
    <message>
        <source>%1: %2 of problems, %3 of the answer key</source>
        <translation>%1: %2 de exercícios, %3 de gabarito</translation>
    </message>
    <message>
        <source>Page %1 of the problems</source>
        <translation>Página %1 dos exercícios</translation>
    </message>
    <message>
        <source>Problems, page %1 of %2</source>
        <translation>Exercícios, página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1 of the answer key</source>
        <translation>Página %1 do gabarito</translation>
    </message>
    <message>
        <source>Answer key, page %1 of %2</source>
        <translation>Gabarito, página %1 de %2</translation>
    </message>
    <message>
        <source> (The window&apos;s settings were not kept: </source>
        <extracomment>After the sentence of what was saved; the reason and a closing bracket follow. Keep the leading space.</extracomment>
        <translation> (As configurações da janela não foram guardadas: </translation>
    </message>
    <message>
        <source>Save the worksheet as a PDF</source>
        <translation>Salvar a folha como PDF</translation>
    </message>
    <message>
        <source>Save the answer key as a PDF</source>
        <translation>Salvar o gabarito como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The answer key needs a file of its own; nothing was written.</source>
        <translation>O gabarito precisa de um arquivo próprio; nada foi gravado.</translation>
    </message>
    <message>
        <source>Choose the folder for &quot;Quorvel Questions.txt&quot; and &quot;Quorvel Answers.txt&quot;</source>
        <translation>Escolher a pasta de &quot;Quorvel Questions.txt&quot; e &quot;Quorvel Answers.txt&quot;</translation>
    </message>
    <message>
        <source>Replace the worksheet files?</source>
        <translation>Substituir os arquivos de folha?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds worksheet files already; they may hold the problems the drill has collected. Replace them with this sheet?</source>
        <translation>A pasta &quot;%1&quot; já contém arquivos de folha; eles podem conter os exercícios que o programa de treino reuniu. Substituí-los por esta folha?</translation>
    </message>
    <message>
        <source>The worksheet files there were kept; nothing was written.</source>
        <translation>Os arquivos de folha de lá foram mantidos; nada foi gravado.</translation>
    </message>
    <message>
        <source>Quorvel Worksheets</source>
        <extracomment>The program&apos;s name on the title bar; Quorvel is a name and stays as it is.</extracomment>
        <translation>Quorvel Folhas de exercícios</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Salvar PDF…</translation>
    </message>
    <message>
        <source>Save &amp;text files…</source>
        <translation>Salvar arquivos de &amp;texto…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Página inteira</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the smallest and the largest whole number: &quot;Whole numbers from: [1] to [20]&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>The section whose problems the form below shows</source>
        <translation>A seção cujos exercícios o formulário abaixo mostra</translation>
    </message>
    <message>
        <source>Add a section after this one</source>
        <translation>Adicionar uma seção depois desta</translation>
    </message>
    <message>
        <source>Remove this section</source>
        <translation>Remover esta seção</translation>
    </message>
    <message>
        <source>Move this section up</source>
        <translation>Mover esta seção para cima</translation>
    </message>
    <message>
        <source>Move this section down</source>
        <translation>Mover esta seção para baixo</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Seção:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
