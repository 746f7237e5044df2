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
    <name>SheetLanguage</name>
    <message>
        <source>--language takes %1 or %2.</source>
        <extracomment>A refusal: --language given a language that is not shipped. %1 is a list of codes such as &quot;en, de, es&quot;, %2 the last code. The codes and --language are typed as given.</extracomment>
        <translation>--language aceita %1 ou %2.</translation>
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
        <source>%1. %2 (%3)</source>
        <extracomment>A section in the chooser: %1 its number, %2 its title (&quot;Adding integers&quot;), %3 its problems.</extracomment>
        <translation>%1. %2 (%3)</translation>
    </message>
</context>
</TS>
