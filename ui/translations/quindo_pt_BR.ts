<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Analysis</name>
    <message>
        <source>%1 to %2 catches</source>
        <translation>%1 a %2 acertos</translation>
    </message>
    <message>
        <source>%1 catch</source>
        <translation>%1 acerto</translation>
    </message>
    <message>
        <source>%1 catches</source>
        <translation>%1 acertos</translation>
    </message>
    <message>
        <source>%1 bet</source>
        <translation>%1 aposta</translation>
    </message>
    <message>
        <source>%1 bets</source>
        <translation>%1 apostas</translation>
    </message>
    <message>
        <source>none, the return is 100% or more at any meter</source>
        <translation>nenhum, o retorno é de 100% ou mais com qualquer acumulado</translation>
    </message>
    <message>
        <source>none, the meter does not raise the return</source>
        <translation>nenhum, o acumulado não aumenta o retorno</translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs nothing extra</source>
        <translation>Multiplicador: E[M] = %1, sem custo extra</translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bet per bet</source>
        <translation>Multiplicador: E[M] = %1, custa %2 aposta extra por aposta</translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bet</source>
        <translation>Multiplicador: E[M] = %1, custa %2 aposta extra</translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bets per bet</source>
        <translation>Multiplicador: E[M] = %1, custa %2 apostas extras por aposta</translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bets</source>
        <translation>Multiplicador: E[M] = %1, custa %2 apostas extras</translation>
    </message>
    <message>
        <source>, %1 cell not multiplied</source>
        <translation>, %1 célula não multiplicada</translation>
    </message>
    <message>
        <source>, %1 cells not multiplied</source>
        <translation>, %1 células não multiplicadas</translation>
    </message>
    <message>
        <source>Last-ball bonus: %1 when the last ball drawn is a catch</source>
        <translation>Bônus da última bola: %1 quando a última bola sorteada é um acerto</translation>
    </message>
    <message>
        <source>First-ball bonus: %1 when the first ball drawn is a catch</source>
        <translation>Bônus da primeira bola: %1 quando a primeira bola sorteada é um acerto</translation>
    </message>
    <message>
        <source>Eggs: %1 among the numbers not picked</source>
        <translation>Ovos: %1 entre os números não escolhidos</translation>
    </message>
    <message>
        <source>, %1 when %2 is drawn</source>
        <translation>, %1 quando %2 é sorteado</translation>
    </message>
    <message>
        <source>, %1 when %2 are drawn</source>
        <translation>, %1 quando %2 são sorteados</translation>
    </message>
    <message>
        <source>Progressive jackpot: %1 of %2 pays the meter, %3 per bet; break-even meter %4</source>
        <translation>Jackpot progressivo: %1 de %2 paga o acumulado, %3 por aposta; acumulado de equilíbrio %4</translation>
    </message>
    <message>
        <source>Return to player: %1</source>
        <translation>Retorno ao jogador: %1</translation>
    </message>
    <message>
        <source>House edge: %1</source>
        <translation>Vantagem da casa: %1</translation>
    </message>
    <message>
        <source>Variance: %1</source>
        <translation>Variância: %1</translation>
    </message>
    <message>
        <source>Standard deviation: %1</source>
        <translation>Desvio padrão: %1</translation>
    </message>
    <message>
        <source>Hit frequency: %1</source>
        <translation>Frequência de prêmios: %1</translation>
    </message>
    <message>
        <source>Cost per game: %1</source>
        <translation>Custo por jogo: %1</translation>
    </message>
    <message>
        <source>Break-even jackpot: %1</source>
        <translation>Jackpot de equilíbrio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Combination bet: %1 bets on %2 of the %3 numbers</source>
        <translation>
            <numerusform>Aposta combinada: %1 aposta em %2 dos %3 números</numerusform>
            <numerusform>Aposta combinada: %1 apostas em %2 dos %3 números</numerusform>
        </translation>
    </message>
    <message>
        <source>The rows of catches %1 cannot occur in this setup: the grid&apos;s formula still gives them probabilities, and its totals count them (probability %2, Expected Val. %3). No game has them: the return to player (%4) uses the exact odds, in which only %5 can occur.</source>
        <translation>As linhas de %1 acertos não podem ocorrer nesta configuração: a fórmula da tabela ainda lhes dá probabilidades, e os totais as incluem (probabilidade %2, Valor esperado %3). Nenhum jogo as tem: o retorno ao jogador (%4) usa as chances exatas, nas quais só podem ocorrer %5.</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>Catches</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Theoretical</source>
        <translation>Teórica</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observada</translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation>Retorno ao jogador</translation>
    </message>
    <message>
        <source>This meter</source>
        <translation>Este acumulado</translation>
    </message>
    <message>
        <source>Jackpot meter (per bet)</source>
        <translation>Acumulado do jackpot (por aposta)</translation>
    </message>
    <message>
        <source>Return (%)</source>
        <translation>Retorno (%)</translation>
    </message>
    <message>
        <source>More than %1: %2 exact</source>
        <translation>Mais de %1: %2 exata</translation>
    </message>
    <message>
        <source>More than %1: %2 exact, %3 simulated</source>
        <translation>Mais de %1: %2 exata, %3 simulada</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simulado</translation>
    </message>
    <message>
        <source>Final bankroll</source>
        <translation>Banca final</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>95% band of a fair draw</source>
        <translation>Faixa de 95% de um sorteio justo</translation>
    </message>
    <message>
        <source>Expected count</source>
        <translation>Contagem esperada</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Count outside the band</source>
        <translation>Contagem fora da faixa</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message>
        <source>Hit frequency (%)</source>
        <translation>Frequência de acerto (%)</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Spots</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>House edge</source>
        <translation>Vantagem da casa</translation>
    </message>
    <message>
        <source>Hit frequency</source>
        <translation>Frequência de acerto</translation>
    </message>
    <message>
        <source>Std. deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Cost (bets)</source>
        <translation>Custo (apostas)</translation>
    </message>
    <message>
        <source>Top prize</source>
        <translation>Prêmio máximo</translation>
    </message>
    <message>
        <source>Top prize odds</source>
        <translation>Chance do prêmio máximo</translation>
    </message>
    <message>
        <source>P(ruin)</source>
        <translation>P(ruína)</translation>
    </message>
    <message>
        <source>P(ahead)</source>
        <translation>P(lucro)</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>best of all</source>
        <translation>melhor de todas</translation>
    </message>
    <message>
        <source>best</source>
        <translation>melhor</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 em %1</translation>
    </message>
    <message>
        <source>%1: pool %2, draw %3</source>
        <translation>%1: universo %2, sorteio %3</translation>
    </message>
    <message numerus="yes">
        <source>Sessions of a bankroll of %1 and a bet of %2 a game, at most %3 games</source>
        <translation>
            <numerusform>Sessões com banca de %1 e aposta de %2 por jogo, no máximo %3 jogo</numerusform>
            <numerusform>Sessões com banca de %1 e aposta de %2 por jogo, no máximo %3 jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>It pays nothing for any number of spots.</source>
        <translation>Não paga nada para nenhuma quantidade de números.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Deixada de fora: %1.</translation>
    </message>
    <message>
        <source>No session figures for spots %1: %2.</source>
        <translation>Sem os valores da sessão para %1 dezenas: %2.</translation>
    </message>
    <message>
        <source>No pay table pays for any number of spots.</source>
        <translation>Nenhuma tabela de prêmios paga para qualquer quantidade de números.</translation>
    </message>
    <message numerus="yes">
        <source>Best of all: %1 with %2 spots, a return of %3</source>
        <translation>
            <numerusform>Melhor de todas: %1 com %2 número, retorno de %3</numerusform>
            <numerusform>Melhor de todas: %1 com %2 números, retorno de %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Best of all: %1 (%2), a return of %3</source>
        <translation>Melhor de todas: %1 (%2), retorno de %3</translation>
    </message>
</context>
<context>
    <name>Draws</name>
    <message numerus="yes">
        <source>The header on line %1 names %2 columns of drawn numbers, but the game draws %3.</source>
        <translation>
            <numerusform>[plural] O cabeçalho da linha %1 indica %2 coluna de números sorteados, mas o jogo sorteia %3.</numerusform>
            <numerusform>O cabeçalho da linha %1 indica %2 colunas de números sorteados, mas o jogo sorteia %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <source>%1 lies outside the pool 1..%2</source>
        <translation>%1 está fora do volante 1..%2</translation>
    </message>
    <message>
        <source>the draw number %1 is not a number</source>
        <translation>o número do concurso %1 não é um número</translation>
    </message>
    <message numerus="yes">
        <source>has %1 numbers, not %2</source>
        <translation>
            <numerusform>[plural] tem %1 número, não %2</numerusform>
            <numerusform>tem %1 números, não %2</numerusform>
        </translation>
    </message>
    <message>
        <source>repeats the number %1</source>
        <translation>repete o número %1</translation>
    </message>
    <message>
        <source>repeats draw %1 of line %2</source>
        <translation>repete o concurso %1 da linha %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>concurso %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>There are no draws to test.</source>
        <translation>Não há sorteios para testar.</translation>
    </message>
    <message>
        <source>Every number is drawn in every draw: there is nothing to test.</source>
        <translation>Todos os números saem em todos os sorteios: não há nada a testar.</translation>
    </message>
    <message>
        <source>Over %1 draws the numbers&apos; frequencies are unlikely under a fair draw: chi-square %2 with %3 degrees of freedom, corrected for drawing %4 of %5 without replacement (%6).</source>
        <translation>Em %1 sorteios, as frequências dos números são improváveis num sorteio justo: qui-quadrado %2 com %3 graus de liberdade, corrigido para o sorteio de %4 de %5 sem reposição (%6).</translation>
    </message>
    <message>
        <source>Over %1 draws the numbers&apos; frequencies are what a fair draw gives: chi-square %2 with %3 degrees of freedom, corrected for drawing %4 of %5 without replacement (%6).</source>
        <translation>Em %1 sorteios, as frequências dos números são as de um sorteio justo: qui-quadrado %2 com %3 graus de liberdade, corrigido para o sorteio de %4 de %5 sem reposição (%6).</translation>
    </message>
    <message>
        <source>The “hot” number %1 (drawn %2 times, %3 expected) and the “cold” number %4 (%5 times) are ordinary: after Holm&apos;s correction for testing %6 numbers, none stands out.</source>
        <translation>O número “quente” %1 (sorteado %2 vezes, %3 esperadas) e o número “frio” %4 (%5 vezes) são comuns: após a correção de Holm para o teste de %6 números, nenhum se destaca.</translation>
    </message>
    <message>
        <source>%1 (drawn %2 times, adjusted %3)</source>
        <translation>%1 (sorteado %2 vezes, %3 ajustado)</translation>
    </message>
    <message>
        <source>After Holm&apos;s correction for testing %1 numbers, these stand out from the %2 expected: %3. The other numbers are ordinary.</source>
        <translation>Após a correção de Holm para o teste de %1 números, estes se destacam das %2 esperadas: %3. Os demais números são comuns.</translation>
    </message>
    <message>
        <source>Both halves of the history are unlikely under a fair draw: the first, %1 (%2), and the second, %3 (%4).</source>
        <translation>As duas metades do histórico são improváveis num sorteio justo: a primeira, %1 (%2), e a segunda, %3 (%4).</translation>
    </message>
    <message>
        <source>Neither half of the history is unlikely under a fair draw on its own: the first, %1 (%2), and the second, %3 (%4).</source>
        <translation>Nenhuma metade do histórico é, por si só, improvável num sorteio justo: a primeira, %1 (%2), e a segunda, %3 (%4).</translation>
    </message>
    <message>
        <source>The unevenness comes from the second half of the history, %3 (%4); the first half, %1, looks fair (%2).</source>
        <translation>O desequilíbrio vem da segunda metade do histórico, %3 (%4); a primeira metade, %1, parece justa (%2).</translation>
    </message>
    <message>
        <source>The unevenness comes from the first half of the history, %1 (%2); the second half, %3, looks fair (%4).</source>
        <translation>O desequilíbrio vem da primeira metade do histórico, %1 (%2); a segunda metade, %3, parece justa (%4).</translation>
    </message>
    <message numerus="yes">
        <source>No year of the %1 is unlikely on its own.</source>
        <translation>
            <numerusform>[plural] (singular source: &quot;The one year is not unlikely on its own.&quot;) O único ano não é, por si só, improvável.</numerusform>
            <numerusform>Nenhum dos %1 anos é, por si só, improvável.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years unlikely on their own: %1 of %2, about %3 expected by chance: %4.</source>
        <translation>
            <numerusform>[plural] (singular source: &quot;Year unlikely on its own: ...&quot;) Ano improvável por si só: %1 de %2, cerca de %3 esperados por acaso: %4.</numerusform>
            <numerusform>Anos improváveis por si sós: %1 de %2, cerca de %3 esperados por acaso: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Numbers drawn again in the next draw: %1 against %2 expected over %3 pairs of consecutive draws (%4), as a fair draw repeats them.</source>
        <translation>Números sorteados de novo no sorteio seguinte: %1 contra %2 esperados em %3 pares de sorteios consecutivos (%4), como um sorteio justo os repete.</translation>
    </message>
    <message>
        <source>Numbers drawn again in the next draw: %1 against %2 expected over %3 pairs of consecutive draws (%4), unlikely under a fair draw.</source>
        <translation>Números sorteados de novo no sorteio seguinte: %1 contra %2 esperados em %3 pares de sorteios consecutivos (%4), improvável num sorteio justo.</translation>
    </message>
    <message>
        <source>The gaps between a number&apos;s draws follow the geometric law of a fair draw: chi-square %1 with %2 degrees of freedom (%3).</source>
        <translation>Os intervalos entre as saídas de um número seguem a lei geométrica de um sorteio justo: qui-quadrado %1 com %2 graus de liberdade (%3).</translation>
    </message>
    <message>
        <source>The gaps between a number&apos;s draws do not follow the geometric law of a fair draw: chi-square %1 with %2 degrees of freedom (%3).</source>
        <translation>Os intervalos entre as saídas de um número não seguem a lei geométrica de um sorteio justo: qui-quadrado %1 com %2 graus de liberdade (%3).</translation>
    </message>
    <message>
        <source>The pair drawn together most often, %1 (%2 times, %3 expected), and the least often, %4 (%5 times), are ordinary after the correction for testing %6 pairs (adjusted %7).</source>
        <translation>O par sorteado junto mais vezes, %1 (%2 vezes, %3 esperadas), e o que saiu junto menos vezes, %4 (%5 vezes), são comuns após a correção para o teste de %6 pares (%7 ajustado).</translation>
    </message>
    <message>
        <source>The pairs drawn together most often, %1 (%2 times, %3 expected), or the least often, %4 (%5 times), stand out even after the correction for testing %6 pairs (adjusted %7).</source>
        <translation>Os pares sorteados juntos mais vezes, %1 (%2 vezes, %3 esperadas), ou menos vezes, %4 (%5 vezes), se destacam mesmo após a correção para o teste de %6 pares (%7 ajustado).</translation>
    </message>
    <message>
        <source>The ticket&apos;s catches in the %1 draws agree with the exact catch law: chi-square %2 with %3 degrees of freedom (%4).</source>
        <translation>Os acertos do bilhete nos %1 sorteios concordam com a lei exata de acertos: qui-quadrado %2 com %3 graus de liberdade (%4).</translation>
    </message>
    <message>
        <source>The ticket&apos;s catches in the %1 draws do not agree with the exact catch law: chi-square %2 with %3 degrees of freedom (%4).</source>
        <translation>Os acertos do bilhete nos %1 sorteios não concordam com a lei exata de acertos: qui-quadrado %2 com %3 graus de liberdade (%4).</translation>
    </message>
    <message>
        <source>Too few draws to test the ticket&apos;s catches against the exact catch law.</source>
        <translation>Poucos sorteios para testar os acertos do bilhete contra a lei exata de acertos.</translation>
    </message>
    <message>
        <source>It would have returned %1 of its stakes; the exact return is %2, and over this many draws a fair draw gives %3 to %4 with 95% probability.</source>
        <translation>Ele teria devolvido %1 das apostas; o retorno exato é %2, e com tantos sorteios um sorteio justo dá de %3 a %4 com 95% de probabilidade.</translation>
    </message>
    <message>
        <source>It never won the top prize.</source>
        <translation>Ele nunca ganhou o prêmio máximo.</translation>
    </message>
    <message>
        <source>It won the top prize in %1.</source>
        <translation>Ele ganhou o prêmio máximo em: %1.</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the largest draw history Quindo reads</source>
        <translation>maior que %1 MiB, o maior histórico de sorteios que o Quindo lê</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use file %1: %2</source>
        <translation>Não foi possível usar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines skipped</source>
        <translation>
            <numerusform>[plural] ... e mais %1 linha ignorada</numerusform>
            <numerusform>... e mais %1 linhas ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>The game the draws are read for: the Play page&apos;s setup or a lottery&apos;s</source>
        <translation>O jogo para o qual os sorteios são lidos: a configuração da página Jogar ou a de uma loteria</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>The games the draws can be read for</source>
        <translation>Os jogos para os quais os sorteios podem ser lidos</translation>
    </message>
    <message>
        <source>As on the Play page</source>
        <translation>Como na página Jogar</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Opens a history of a lottery&apos;s draws and tests it against a fair draw</source>
        <translation>Abre um histórico de sorteios de uma loteria e o testa contra um sorteio justo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Saves the tests of the draws as CSV</source>
        <translation>Salva os testes dos sorteios em CSV</translation>
    </message>
    <message>
        <source>Open a history of a lottery&apos;s draws: the operator&apos;s download or one draw a line.</source>
        <translation>Abra um histórico de sorteios de uma loteria: o arquivo baixado da operadora ou um sorteio por linha.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Each number&apos;s count against the binomial law of a fair draw</source>
        <translation>A contagem de cada número contra a lei binomial de um sorteio justo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>Faixa de 95%</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valor-p</translation>
    </message>
    <message>
        <source>Adjusted p-value</source>
        <translation>Valor-p ajustado</translation>
    </message>
    <message>
        <source>Counts of the numbers</source>
        <translation>Contagens dos números</translation>
    </message>
    <message>
        <source>Each number&apos;s count against the expected count and the 95% band</source>
        <translation>A contagem de cada número contra a contagem esperada e a faixa de 95%</translation>
    </message>
    <message>
        <source>Catches of your spots</source>
        <translation>Acertos dos seus números</translation>
    </message>
    <message>
        <source>The share of draws with each catch of the selected spots against the exact law</source>
        <translation>A fração de sorteios com cada quantidade de acertos dos números escolhidos contra a lei exata</translation>
    </message>
    <message>
        <source>Not enough memory to read the draws of &quot;%1&quot;</source>
        <translation>Memória insuficiente para ler os sorteios de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot export the draws to &quot;%1&quot;: %2</source>
        <translation>Não foi possível exportar os sorteios para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Draws read from %1: %2, each of %3 of %4 numbers</source>
        <translation>Sorteios lidos de %1: %2, cada um de %3 de %4 números</translation>
    </message>
    <message>
        <source>Lines skipped: %1</source>
        <translation>Linhas ignoradas: %1</translation>
    </message>
    <message>
        <source>Select spots on the Play page to see their catches in these draws.</source>
        <translation>Escolha números na página Jogar para ver os acertos deles nestes sorteios.</translation>
    </message>
    <message>
        <source>Catches of your spots %1 in each draw, against the exact catch law:</source>
        <translation>Acertos dos seus números %1 em cada sorteio, contra a lei exata de acertos:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Payout files (*.pay)|*.pay|All files (*.*)|*.*</source>
        <translation>Tabelas de prêmios (*.pay)|*.pay|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>Arquivos CSV (*.csv)|*.csv|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Draw histories (*.csv *.txt)|*.csv;*.txt|All files (*.*)|*.*</source>
        <translation>Históricos de sorteios (*.csv *.txt)|*.csv;*.txt|Todos os arquivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Cannot export the results to &quot;%1&quot;: %2</source>
        <translation>Não foi possível exportar os resultados para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Games to play</source>
        <translation>Quantidade de jogos</translation>
    </message>
    <message>
        <source>Size of number pool</source>
        <translation>Total de números</translation>
    </message>
    <message>
        <source>Size of computer draw</source>
        <translation>Números por sorteio</translation>
    </message>
    <message>
        <source>Number of player Spots</source>
        <translation>Dezenas do jogador</translation>
    </message>
    <message>
        <source>Setup default keno (80,20,10)</source>
        <translation>Keno padrão (80,20,10)</translation>
    </message>
    <message>
        <source>Setup Brazilian Lotomania (100,50,20)</source>
        <translation>LotoMania brasileira (100,50,20)</translation>
    </message>
    <message>
        <source>Click cells below to select or deselect spots</source>
        <translation>Clique nas casas para marcar ou desmarcar dezenas</translation>
    </message>
    <message>
        <source>Fill missing selected spots randomly</source>
        <translation>Completar as dezenas que faltam ao acaso</translation>
    </message>
    <message>
        <source>Games to play per set of Spots</source>
        <translation>Jogos por conjunto de dezenas</translation>
    </message>
    <message>
        <source>Play games</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>IC de 95%</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>The run against the odds</source>
        <translation>A série de jogos comparada às probabilidades</translation>
    </message>
    <message>
        <source>Distribution of catches</source>
        <translation>Distribuição dos acertos</translation>
    </message>
    <message>
        <source>Return against the jackpot meter</source>
        <translation>Retorno conforme o acumulado do jackpot</translation>
    </message>
    <message>
        <source>Payout table</source>
        <translation>Tabela de prêmios</translation>
    </message>
    <message>
        <source>Detail &amp; Summary results</source>
        <translation>Resultados: detalhes e resumo</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Bet per game</source>
        <translation>Aposta por jogo</translation>
    </message>
    <message>
        <source>Games per session</source>
        <translation>Jogos por sessão</translation>
    </message>
    <message>
        <source>Sessions to simulate</source>
        <translation>Sessões a simular</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Simulate sessions</source>
        <translation>Simular sessões</translation>
    </message>
    <message>
        <source>New random spots for each simulated session (else the spots of Play)</source>
        <translation>Novas dezenas ao acaso em cada sessão simulada (senão, as dezenas de Jogar)</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simulado</translation>
    </message>
    <message>
        <source>Final bankroll</source>
        <translation>Banca final</translation>
    </message>
    <message>
        <source>Still playing after each game</source>
        <translation>Ainda jogando após cada jogo</translation>
    </message>
    <message>
        <source>Payout Table</source>
        <translation>Tabela de prêmios</translation>
    </message>
    <message>
        <source>Load... </source>
        <translation>Abrir... </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Quindo V2.0 – a keno and LotoMania simulator. Click here for the user guide.</source>
        <translation>Quindo V2.0 – um simulador de keno e LotoMania. Clique aqui para ver o guia do usuário.</translation>
    </message>
    <message>
        <source>Quindo V2.0</source>
        <translation>Quindo V2.0</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Payout table maintenance</source>
        <translation>Manutenção da tabela de prêmios</translation>
    </message>
    <message>
        <source>Use these payouts</source>
        <translation>Usar estes prêmios</translation>
    </message>
    <message>
        <source>Edited: press Use these payouts, or save and load the file</source>
        <translation>Editada: clique em Usar estes prêmios, ou salve e carregue o arquivo</translation>
    </message>
    <message>
        <source>Cannot open the user guide: no web browser or other program for it was found. The guide is the file %1.</source>
        <translation>Não foi possível abrir o guia do usuário: nenhum navegador ou outro programa para abri-lo foi encontrado. O guia é o arquivo %1.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there; it is taken off the recent files.</source>
        <translation>O arquivo &quot;%1&quot; não existe mais; ele foi retirado dos arquivos recentes.</translation>
    </message>
    <message>
        <source>Quindo %1

A keno and LotoMania simulator with exact odds, worked out with its own arbitrary-precision arithmetic.</source>
        <translation>Quindo %1

Um simulador de keno e LotoMania com probabilidades exatas, calculadas com sua própria aritmética de precisão arbitrária.</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabela de prêmios</translation>
    </message>
    <message>
        <source>Pay tables to compare (none: the default tables of the pool and draw of Play)</source>
        <translation>Tabelas de prêmios a comparar (nenhuma: as tabelas padrão do universo e do sorteio de Jogar)</translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation>Adicionar arquivo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Default tables</source>
        <translation>Tabelas padrão</translation>
    </message>
    <message>
        <source>Working out the session figures...</source>
        <translation>Calculando os números das sessões...</translation>
    </message>
    <message>
        <source>Not enough memory for the session figures of the comparison</source>
        <translation>Memória insuficiente para os números das sessões da comparação</translation>
    </message>
    <message>
        <source>Other presets...</source>
        <translation>Outras predefinições...</translation>
    </message>
    <message>
        <source>%1 (%2,%3,%4)</source>
        <translation>%1 (%2,%3,%4)</translation>
    </message>
    <message>
        <source>Next spots go into group</source>
        <translation>Próximas dezenas no grupo</translation>
    </message>
    <message>
        <source>Bet a way, by the groups in a way</source>
        <translation>Aposta por caminho, pelos grupos no caminho</translation>
    </message>
    <message>
        <source>Region bet</source>
        <translation>Aposta em região</translation>
    </message>
    <message>
        <source>None: the spots</source>
        <translation>Nenhuma: as dezenas</translation>
    </message>
    <message>
        <source>Top half</source>
        <translation>Metade de cima</translation>
    </message>
    <message>
        <source>Bottom half</source>
        <translation>Metade de baixo</translation>
    </message>
    <message>
        <source>Left half</source>
        <translation>Metade esquerda</translation>
    </message>
    <message>
        <source>Right half</source>
        <translation>Metade direita</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Odd numbers</source>
        <translation>Números ímpares</translation>
    </message>
    <message>
        <source>Even numbers</source>
        <translation>Números pares</translation>
    </message>
    <message>
        <source>Win goal</source>
        <translation>Meta de ganho</translation>
    </message>
    <message>
        <source>Stop-loss</source>
        <translation>Limite de perda</translation>
    </message>
    <message>
        <source>Bankroll for a risk of ruin of</source>
        <translation>Banca para um risco de ruína de</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Encontrar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message numerus="yes">
        <source>Select %1 numbers first</source>
        <translation>
            <numerusform>Escolha %1 número primeiro</numerusform>
            <numerusform>Escolha %1 números primeiro</numerusform>
        </translation>
    </message>
    <message>
        <source>Game #%1</source>
        <translation>Jogo nº %1</translation>
    </message>
    <message>
        <source>You selected: %1</source>
        <translation>Você escolheu: %1</translation>
    </message>
    <message>
        <source>Drawn numbers: %1</source>
        <translation>Números sorteados: %1</translation>
    </message>
    <message>
        <source>%1 hit(s): %2</source>
        <translation>%1 acerto(s): %2</translation>
    </message>
    <message>
        <source>Payout: %1</source>
        <translation>Prêmio: %1</translation>
    </message>
    <message>
        <source>The sessions to simulate must be 1 to %1</source>
        <translation>As sessões a simular devem ser de 1 a %1</translation>
    </message>
    <message>
        <source>Another run is in progress</source>
        <translation>Outra série de jogos está em andamento</translation>
    </message>
    <message>
        <source>Tot payout:%1</source>
        <translation>Prêmio total: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Games played</source>
        <translation>
            <numerusform>%1 jogo jogado</numerusform>
            <numerusform>%1 jogos jogados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 games/second</source>
        <translation>%1 jogos/segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 games skipped: they needed %2 spots, and missing spots are not filled at random.</source>
        <translation>
            <numerusform>%1 jogo pulado: ele precisava de %2 números, e os números que faltam não são preenchidos ao acaso.</numerusform>
            <numerusform>%1 jogos pulados: eles precisavam de %2 números, e os números que faltam não são preenchidos ao acaso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn in the region: %1</source>
        <translation>Sorteados na região: %1</translation>
    </message>
    <message>
        <source>Catches by group: %1</source>
        <translation>Acertos por grupo: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Pay table files, exports and quitting</source>
        <translation>Arquivos de tabela de pagamentos, exportações e saída</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
    <message>
        <source>The pay table files opened or saved last</source>
        <translation>Os últimos arquivos de tabela de pagamentos abertos ou salvos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Export results...</source>
        <translation>&amp;Exportar resultados...</translation>
    </message>
    <message>
        <source>E&amp;xport sessions...</source>
        <translation>E&amp;xportar sessões...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>The presets, playing games and the settings</source>
        <translation>As predefinições, jogar partidas e as configurações</translation>
    </message>
    <message>
        <source>&amp;Play games</source>
        <translation>&amp;Jogar partidas</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Clear statistics</source>
        <translation>&amp;Limpar estatísticas</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Restaurar padrões</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>The user guide and what Quindo is</source>
        <translation>O guia do usuário e o que é o Quindo</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>&amp;About Quindo</source>
        <translation>&amp;Sobre o Quindo</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>The menus File, Game and Help</source>
        <translation>Os menus Arquivo, Jogo e Ajuda</translation>
    </message>
    <message>
        <source>Open &amp;draw history...</source>
        <translation>Abrir &amp;histórico de sorteios...</translation>
    </message>
    <message>
        <source>Export dra&amp;w tests...</source>
        <translation>Exportar &amp;testes dos sorteios...</translation>
    </message>
    <message>
        <source>Co&amp;mpare bets</source>
        <translation>C&amp;omparar apostas</translation>
    </message>
</context>
<context>
    <name>PayTable</name>
    <message>
        <source>larger than %1 MiB, the largest pay table file Quindo reads</source>
        <translation>maior que %1 MiB, o maior arquivo de tabela de prêmios que o Quindo lê</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Não foi possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more bad record</source>
        <translation>... e mais %1 registro inválido</translation>
    </message>
    <message>
        <source>... and %1 more bad records</source>
        <translation>... e mais %1 registros inválidos</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use file %1: %2</source>
        <translation>Não foi possível usar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The pay table has no file name yet: choose one with &quot;Save as...&quot;.</source>
        <translation>A tabela de prêmios ainda não tem nome de arquivo: escolha um com &quot;Salvar como...&quot;.</translation>
    </message>
    <message>
        <source>Cannot use the pay table: %1</source>
        <translation>Não foi possível usar a tabela de prêmios: %1</translation>
    </message>
    <message>
        <source>Error in record: %1</source>
        <translation>Erro no registro: %1</translation>
    </message>
    <message>
        <source>The pay table pays nothing for 1 spot, the number of spots chosen.</source>
        <translation>A tabela de prêmios não paga nada para 1 número, a quantidade de números escolhida.</translation>
    </message>
    <message>
        <source>The pay table pays nothing for %1 spots, the number of spots chosen.</source>
        <translation>A tabela de prêmios não paga nada para %1 números, a quantidade de números escolhida.</translation>
    </message>
    <message>
        <source>It pays nothing for any number of spots.</source>
        <translation>Ela não paga nada para nenhuma quantidade de números.</translation>
    </message>
    <message>
        <source>It pays only for these numbers of spots: %1.</source>
        <translation>Ela só paga para estas quantidades de números: %1.</translation>
    </message>
    <message>
        <source>The pay table was loaded from %1 with records that could not be read; saving writes only what was read, and those records are lost. Save anyway?</source>
        <translation>A tabela de prêmios foi carregada de %1 com registros que não puderam ser lidos; salvar grava só o que foi lido, e esses registros se perdem. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Error in record: %1 (%2)</source>
        <translation>Erro no registro: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <source>%1 is beyond the limit of %2 either way</source>
        <translation>%1 passa do limite de %2, para mais ou para menos</translation>
    </message>
    <message>
        <source>not a file or a pipe</source>
        <translation>não é um arquivo nem um pipe</translation>
    </message>
    <message>
        <source>The pay table of %1 pays nothing for any number of spots.</source>
        <translation>A tabela de prêmios de %1 não paga nada para nenhuma quantidade de números.</translation>
    </message>
    <message>
        <source>it has more than one game record</source>
        <translation>o arquivo tem mais de um registro game</translation>
    </message>
    <message>
        <source>the game record needs a pool of %1 to %2 and a draw of %3 to %4 within the pool, as in &quot;game 80 20&quot;</source>
        <translation>o registro game precisa de um universo de %1 a %2 e de um sorteio de %3 a %4 dentro do universo, como em &quot;game 80 20&quot;</translation>
    </message>
    <message>
        <source>The pay table pays nothing for the %1 region of %2 numbers.</source>
        <translation>A tabela de prêmios não paga nada para a região %1 de %2 números.</translation>
    </message>
    <message>
        <source>Ways of these numbers of spots pay 0, as the pay table pays nothing for them: %1.</source>
        <translation>Os caminhos destas quantidades de dezenas pagam 0, pois a tabela de prêmios não paga nada para elas: %1.</translation>
    </message>
    <message>
        <source>the groups hold more than 20 spots</source>
        <translation>os grupos têm mais de 20 dezenas</translation>
    </message>
    <message>
        <source>the bet must be above 0</source>
        <translation>a aposta precisa ser maior que 0</translation>
    </message>
    <message>
        <source>the aggregate limit must be above 0</source>
        <translation>o limite agregado precisa ser maior que 0</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Observed return: %1 (95% interval %2 to %3), exact %4</source>
        <translation>Retorno observado: %1 (intervalo de confiança de 95%: %2 a %3), exato %4</translation>
    </message>
    <message numerus="yes">
        <source>Payout Table for %1 Spots</source>
        <translation>
            <numerusform>Tabela de prêmios para %1 dezena</numerusform>
            <numerusform>Tabela de prêmios para %1 dezenas</numerusform>
        </translation>
    </message>
    <message>
        <source>Catches</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>Expected Val.</source>
        <translation>Valor esp.</translation>
    </message>
    <message>
        <source>Obs. Odds</source>
        <translation>Chances obs.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Chi-square %1</source>
        <translation>Qui-quadrado %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees of freedom</source>
        <translation>
            <numerusform>%1 grau de liberdade</numerusform>
            <numerusform>%1 graus de liberdade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games</source>
        <translation>
            <numerusform>%1 jogo</numerusform>
            <numerusform>%1 jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>catch counts tested: %1</source>
        <translation>quantidades de acertos testadas: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>This catch count cannot occur in this setup: no game has it, whatever probability the grid gives it.</source>
        <translation>Este número de acertos não pode ocorrer nesta configuração: nenhum jogo o tem, seja qual for a probabilidade que a tabela lhe dá.</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>The bankroll must be more than zero</source>
        <translation>A banca deve ser maior que zero</translation>
    </message>
    <message>
        <source>The bet must be more than zero</source>
        <translation>A aposta deve ser maior que zero</translation>
    </message>
    <message>
        <source>The bankroll must be at most 10,000,000.00</source>
        <translation>A banca deve ser de no máximo 10.000.000,00</translation>
    </message>
    <message>
        <source>The bet must not be more than the bankroll</source>
        <translation>A aposta não pode ser maior que a banca</translation>
    </message>
    <message>
        <source>The games per session must be 1 to %1</source>
        <translation>Os jogos por sessão devem ser de 1 a %1</translation>
    </message>
    <message>
        <source>This setup cannot be played</source>
        <translation>Esta configuração não pode ser jogada</translation>
    </message>
    <message>
        <source>A prize of this pay table is too large for the exact figures</source>
        <translation>Um prêmio desta tabela é grande demais para o cálculo exato</translation>
    </message>
    <message>
        <source>The exact figures need too many bankroll amounts: try fewer games, or a bet and prizes in whole dollars</source>
        <translation>O cálculo exato exigiria valores de banca em excesso: tente menos jogos, ou uma aposta e prêmios em valores inteiros</translation>
    </message>
    <message>
        <source>Probability of ruin</source>
        <translation>Probabilidade de ruína</translation>
    </message>
    <message>
        <source>Expected games played</source>
        <translation>Número esperado de jogos</translation>
    </message>
    <message>
        <source>Probability of ending ahead</source>
        <translation>Probabilidade de terminar ganhando</translation>
    </message>
    <message>
        <source>Probability of ending even</source>
        <translation>Probabilidade de terminar empatado</translation>
    </message>
    <message>
        <source>Probability of ending behind</source>
        <translation>Probabilidade de terminar perdendo</translation>
    </message>
    <message>
        <source>Expected final bankroll</source>
        <translation>Banca final esperada</translation>
    </message>
    <message>
        <source>Standard deviation of the final bankroll</source>
        <translation>Desvio padrão da banca final</translation>
    </message>
    <message>
        <source>Median final bankroll</source>
        <translation>Mediana da banca final</translation>
    </message>
    <message>
        <source>5% quantile of the final bankroll</source>
        <translation>Quantil de 5% da banca final</translation>
    </message>
    <message>
        <source>95% quantile of the final bankroll</source>
        <translation>Quantil de 95% da banca final</translation>
    </message>
    <message>
        <source>Top prize catch</source>
        <translation>Acertos do prêmio máximo</translation>
    </message>
    <message>
        <source>Probability of catching %1 of %2 at least once</source>
        <translation>Probabilidade de acertar %1 de %2 ao menos uma vez</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The exact figures are not known for this setup: %1. The simulation is not checked against them.</source>
        <translation>Não há valores exatos para esta configuração (%1). A simulação não é comparada com eles.</translation>
    </message>
    <message>
        <source>The simulation agrees with the exact figures: all %1 figures tested pass their tests at the %2 level each, together a test at the 5% level (Bonferroni). The standard deviation is not tested, as rare large prizes can decide it.</source>
        <translation>A simulação concorda com os valores exatos: os %1 indicadores testados passam em seus testes ao nível de %2 cada, juntos um teste ao nível de 5% (Bonferroni). O desvio padrão não é testado, pois prêmios grandes e raros podem decidi-lo.</translation>
    </message>
    <message>
        <source>The simulation does not agree with the exact figures: %1 fails its test at the %2 level, of %3 figures tested together at the 5% level (Bonferroni).</source>
        <translation>A simulação não concorda com os valores exatos: %1 falha em seu teste ao nível de %2, de %3 indicadores testados juntos ao nível de 5% (Bonferroni).</translation>
    </message>
    <message>
        <source>The simulation does not agree with the exact figures: %1 fail their tests at the %2 level, of %3 figures tested together at the 5% level (Bonferroni).</source>
        <translation>A simulação não concorda com os valores exatos: %1 falham em seus testes ao nível de %2, de %3 indicadores testados juntos ao nível de 5% (Bonferroni).</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>até %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>a partir de %1</translation>
    </message>
    <message>
        <source>Working out the exact figures of this session…</source>
        <translation>Calculando os valores exatos desta sessão…</translation>
    </message>
    <message>
        <source>The bankroll &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation>A banca &quot;%1&quot; não é um valor em dinheiro como %2 (no máximo duas casas decimais)</translation>
    </message>
    <message>
        <source>The bet &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation>A aposta &quot;%1&quot; não é um valor em dinheiro como %2 (no máximo duas casas decimais)</translation>
    </message>
    <message>
        <source>Cannot export the sessions to &quot;%1&quot;: %2</source>
        <translation>Não foi possível exportar as sessões para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>they are being worked out</source>
        <translation>estão sendo calculados</translation>
    </message>
    <message>
        <source>No exact figures: %1.</source>
        <translation>Sem valores exatos: %1.</translation>
    </message>
    <message>
        <source>The bankroll &quot;%1&quot; is negative: it must be more than zero</source>
        <translation>A banca &quot;%1&quot; é negativa: ela deve ser maior que zero</translation>
    </message>
    <message>
        <source>The bankroll &quot;%1&quot; is too large: it must be at most %2</source>
        <translation>A banca &quot;%1&quot; é grande demais: ela deve ser de no máximo %2</translation>
    </message>
    <message>
        <source>The bet &quot;%1&quot; is negative: it must be more than zero</source>
        <translation>A aposta &quot;%1&quot; é negativa: ela deve ser maior que zero</translation>
    </message>
    <message>
        <source>The bet &quot;%1&quot; is too large: it must be at most %2</source>
        <translation>A aposta &quot;%1&quot; é grande demais: ela deve ser de no máximo %2</translation>
    </message>
    <message>
        <source>The simulation was stopped after %1 of %2 sessions; the figures are those of the sessions it finished.</source>
        <translation>A simulação foi interrompida após %1 de %2 sessões; os valores são os das sessões que ela concluiu.</translation>
    </message>
    <message>
        <source>The figures are those of a bankroll of %1, a bet of %2 and %3 game: press Analyse for the session in the fields.</source>
        <translation>Os valores são os de uma banca de %1, uma aposta de %2 e %3 jogo: clique em Analisar para a sessão dos campos.</translation>
    </message>
    <message>
        <source>The figures are those of a bankroll of %1, a bet of %2 and %3 games: press Analyse for the session in the fields.</source>
        <translation>Os valores são os de uma banca de %1, uma aposta de %2 e %3 jogos: clique em Analisar para a sessão dos campos.</translation>
    </message>
    <message>
        <source>The exact figures were stopped</source>
        <translation>O cálculo dos valores exatos foi interrompido</translation>
    </message>
    <message>
        <source>Not enough memory for the exact figures of this session</source>
        <translation>Não há memória suficiente para os valores exatos desta sessão</translation>
    </message>
    <message>
        <source>Probability of reaching the win goal</source>
        <translation>Probabilidade de atingir a meta de ganho</translation>
    </message>
    <message>
        <source>Probability of stopping at the stop-loss</source>
        <translation>Probabilidade de parar no limite de perda</translation>
    </message>
    <message>
        <source>The win goal must be above the bankroll</source>
        <translation>A meta de ganho deve ser maior que a banca</translation>
    </message>
    <message>
        <source>The win goal must be at most 10,000,000.00</source>
        <translation>A meta de ganho deve ser de no máximo 10.000.000,00</translation>
    </message>
    <message>
        <source>The stop-loss must not be below zero</source>
        <translation>O limite de perda não pode ser menor que zero</translation>
    </message>
    <message>
        <source>The stop-loss must be below the bankroll</source>
        <translation>O limite de perda deve ser menor que a banca</translation>
    </message>
    <message>
        <source>A game of this pay table costs more than the bankroll</source>
        <translation>Um jogo desta tabela de pagamentos custa mais que a banca</translation>
    </message>
    <message>
        <source>No bankroll up to 10,000,000.00 keeps the chance of ruin this low</source>
        <translation>Nenhuma banca de até 10.000.000,00 mantém a chance de ruína tão baixa</translation>
    </message>
    <message>
        <source>The win goal &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation>A meta de ganho &quot;%1&quot; não é um valor em dinheiro como %2 (no máximo duas casas decimais)</translation>
    </message>
    <message>
        <source>The win goal &quot;%1&quot; is negative: it must be above the bankroll</source>
        <translation>A meta de ganho &quot;%1&quot; é negativa: ela deve ser maior que a banca</translation>
    </message>
    <message>
        <source>The win goal &quot;%1&quot; is too large: it must be at most %2</source>
        <translation>A meta de ganho &quot;%1&quot; é grande demais: ela deve ser de no máximo %2</translation>
    </message>
    <message>
        <source>The stop-loss &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation>O limite de perda &quot;%1&quot; não é um valor em dinheiro como %2 (no máximo duas casas decimais)</translation>
    </message>
    <message>
        <source>The stop-loss &quot;%1&quot; is negative: it must not be below zero</source>
        <translation>O limite de perda &quot;%1&quot; é negativo: ele não pode ser menor que zero</translation>
    </message>
    <message>
        <source>The stop-loss &quot;%1&quot; is too large: it must be at most %2</source>
        <translation>O limite de perda &quot;%1&quot; é grande demais: ele deve ser de no máximo %2</translation>
    </message>
    <message>
        <source>The risk of ruin &quot;%1&quot; is not a percentage between 0% and 100% such as 5%</source>
        <translation>O risco de ruína &quot;%1&quot; não é uma porcentagem entre 0% e 100% como 5%</translation>
    </message>
    <message>
        <source>Clear the win goal and the stop-loss to find a bankroll: they depend on the bankroll</source>
        <translation>Apague a meta de ganho e o limite de perda para encontrar uma banca: eles dependem da banca</translation>
    </message>
    <message>
        <source>%1: a risk of ruin of %2 (one cent less: %3)</source>
        <translation>%1: risco de ruína de %2 (um centavo a menos: %3)</translation>
    </message>
    <message>
        <source>%1, the bet itself: a risk of ruin of %2</source>
        <translation>%1, a própria aposta: risco de ruína de %2</translation>
    </message>
</context>
<context>
    <name>Significance</name>
    <message>
        <source>The run is consistent with the odds (%1).</source>
        <translation>A série é compatível com as probabilidades (%1).</translation>
    </message>
    <message>
        <source>The run is not consistent with the odds (%1): a deviation this large would arise by chance in fewer than 1 run in 20.</source>
        <translation>A série não é compatível com as probabilidades (%1): um desvio tão grande surgiria por acaso em menos de 1 série em 20.</translation>
    </message>
    <message>
        <source>The run is not consistent with the odds: it has games with catches that cannot occur.</source>
        <translation>A série não é compatível com as probabilidades: tem jogos com acertos que não podem ocorrer.</translation>
    </message>
    <message>
        <source>Too few games to test the run against the odds.</source>
        <translation>Poucos jogos para comparar a série com as probabilidades.</translation>
    </message>
    <message>
        <source>Only one catch count can occur in this setup: there is nothing to test.</source>
        <translation>Só um número de acertos pode ocorrer nesta configuração: não há o que testar.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Keno is a casino game of chance.  No skill short of precognition will improve your chances of winning.

The specific rules and payouts depend on the game operator but, in essence, you pick a set of
numbers (called the &quot;Spots&quot;)  from a given pool of numbers (the &quot;Pool&quot;, usually  integers from 1 to 80) .
For each game, the computer or some mechanical device (e.g. ping-pong ball blower) randomly
selects a specified number of numbers (the  &quot;Draw&quot;, usually 20 numbers) fron the pool.

You pay a fixed amount for each game  and receive a payout based on the number of  spots which
match numbers in the draw (matches are called the &quot;Catch&quot;) and a pre-established  &quot;Payout&quot; or rate
table.

The house margin is usually measured as the percent of money taken in which is not returned back to
the player as winnings.  House percentages seem to range from 5% to 30%.  Higher margins are made
attractive by offering little or no payout  for small catches and  very attractive payouts for
high match counts, which are also very unlikely to occur.  Who could resist the chance of winning
$25,000 for a $1 investment?

This version of the program expands choices for Pool, Draw and Spots to include a Brazilian lottery
game called &quot;LotoMania&quot;.  In Lotomania the pool is 100 numbers, the Draw is 50 numbers and 20 Spots
are selected.  The Payout grid has been expanded to include both the theroretical odds of catching each
number of spots and the experimental odds for each of the extended simulation runs (100,000 or
1,000,000 runs per button click.)

Each game setup has a default payout table table which will let you break even if you play enough games,
i.e. the house percentage is 0%.  On the &quot;Payout Table Maintenance&quot; page you can define other payout
tables and save them
for future use. You can also reload previously saved payout tables.
</source>
        <translation>O keno é um jogo de azar de cassino. Nenhuma habilidade, a não ser a premonição,
aumenta suas chances de ganhar.

As regras e os prêmios dependem de quem opera o jogo, mas, em essência, você escolhe um conjunto de
números (as &quot;dezenas&quot;) de um conjunto de números (o &quot;universo&quot;, em geral os inteiros de 1 a 80).
Em cada jogo, o computador ou algum aparelho mecânico (por exemplo, um globo de bolinhas) sorteia
ao acaso uma quantidade definida de números (o &quot;sorteio&quot;, em geral 20 números) do universo.

Você paga um valor fixo por jogo e recebe um prêmio conforme a quantidade de dezenas que
coincidem com os números sorteados (as coincidências são os &quot;acertos&quot;) e uma &quot;tabela de prêmios&quot;
estabelecida de antemão.

A margem da casa costuma ser medida como a porcentagem do dinheiro arrecadado que não volta ao
jogador em prêmios. As porcentagens da casa parecem ir de 5% a 30%. Margens maiores ficam
atraentes com prêmios pequenos ou nulos para poucos acertos e prêmios muito atraentes para
muitos acertos, que também são muito improváveis. Quem resistiria à chance de ganhar
$25,000 com um investimento de $1?

Esta versão do programa amplia as escolhas de universo, sorteio e dezenas para incluir uma loteria
brasileira chamada &quot;LotoMania&quot;. Na LotoMania o universo tem 100 números, o sorteio tem 50 números e
são escolhidas 20 dezenas. A grade de prêmios foi ampliada para mostrar tanto as chances teóricas de
acertar cada quantidade de dezenas quanto as chances experimentais de cada série longa de simulação
(100.000 ou 1.000.000 de jogos por clique no botão).

Cada configuração de jogo tem uma tabela de prêmios padrão com a qual você empata se jogar o bastante,
isto é, a porcentagem da casa é 0%. Na página &quot;Manutenção da tabela de prêmios&quot; você pode definir
outras tabelas de prêmios e salvá-las
para uso futuro. Você também pode reabrir tabelas de prêmios salvas antes.
</translation>
    </message>
    <message>
        <source>The payout table defines how much money is
paid out based on the number of numbers in the
draw which match  the spots selected by the
player.

Payout data may be saved in a file with each
record containing the three fields for each row :

  Nbr of spots selected,
  Number of matches, and
  Payout dollars for that outcome for each $1 bet.

The  fields in each record must be separated  by
one or more spaces.

You may create or modify a payout file in the
area on the right and use &quot;Save&quot; or &quot;Save as&quot;
buttons to save it.</source>
        <translation>A tabela de prêmios define quanto dinheiro
é pago conforme a quantidade de números
sorteados que coincidem com as dezenas
escolhidas pelo jogador.

Os dados dos prêmios podem ser salvos em um
arquivo, com três campos em cada registro:

  Quantidade de dezenas escolhidas,
  Quantidade de acertos, e
  Prêmio desse resultado para cada $1 apostado.

Os campos de cada registro devem ser separados
por um ou mais espaços.

Você pode criar ou alterar um arquivo de prêmios
na área à direita e usar os botões &quot;Salvar&quot;
ou &quot;Salvar como&quot; para salvá-lo.</translation>
    </message>
    <message>
        <source>The $ of a pay table stands for the currency of your locale: %1 is shown as %2.</source>
        <translation>Na tabela de prêmios, o $ representa a moeda da sua região: %1 aparece como %2.</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>the %1 region needs an even number of whole rows of 10 numbers, which a pool of %2 does not have</source>
        <translation>a região %1 precisa de um número par de linhas completas de 10 números, que um universo de %2 não tem</translation>
    </message>
    <message>
        <source>the %1 region needs whole rows of 10 numbers, which a pool of %2 does not have</source>
        <translation>a região %1 precisa de linhas completas de 10 números, que um universo de %2 não tem</translation>
    </message>
    <message numerus="yes">
        <source>%1 spots</source>
        <translation>
            <numerusform>%1 dezena</numerusform>
            <numerusform>%1 dezenas</numerusform>
        </translation>
    </message>
    <message>
        <source>a region bet takes no groups or ways</source>
        <translation>uma aposta em região não aceita grupos nem caminhos</translation>
    </message>
    <message>
        <source>ways need groups of spots</source>
        <translation>os caminhos precisam de grupos de dezenas</translation>
    </message>
    <message>
        <source>the groups add up to %1, not the %2 played</source>
        <translation>os grupos somam %1, não as %2 jogadas</translation>
    </message>
    <message>
        <source>ways of %1 groups need more than the %2 groups of the ticket</source>
        <translation>caminhos de %1 grupos precisam de mais que os %2 grupos do bilhete</translation>
    </message>
    <message>
        <source>a ticket of groups, ways, a limit or a region is played with a plain pay table only, without variants</source>
        <translation>um bilhete com grupos, caminhos, limite ou região só é jogado com uma tabela de prêmios simples, sem variantes</translation>
    </message>
    <message>
        <source>the top half</source>
        <translation>a metade de cima</translation>
    </message>
    <message>
        <source>the bottom half</source>
        <translation>a metade de baixo</translation>
    </message>
    <message>
        <source>the left half</source>
        <translation>a metade esquerda</translation>
    </message>
    <message>
        <source>the right half</source>
        <translation>a metade direita</translation>
    </message>
    <message>
        <source>the edge</source>
        <translation>a borda</translation>
    </message>
    <message>
        <source>the odd numbers</source>
        <translation>os números ímpares</translation>
    </message>
    <message>
        <source>the even numbers</source>
        <translation>os números pares</translation>
    </message>
    <message numerus="yes">
        <source>%1 ways of %2 spots at %3</source>
        <translation>
            <numerusform>%1 caminho de %2 dezenas a %3</numerusform>
            <numerusform>%1 caminhos de %2 dezenas a %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Region bet: %1, %2 numbers</source>
        <translation>Aposta em região: %1, %2 números</translation>
    </message>
    <message>
        <source>Ticket: groups %1</source>
        <translation>Bilhete: grupos %1</translation>
    </message>
    <message>
        <source>Ways: %1</source>
        <translation>Caminhos: %1</translation>
    </message>
    <message>
        <source>Aggregate limit: %1 a game</source>
        <translation>Limite agregado: %1 por jogo</translation>
    </message>
    <message>
        <source>Ticket cost: %1</source>
        <translation>Custo do bilhete: %1</translation>
    </message>
    <message>
        <source>Ticket return to player: %1</source>
        <translation>Retorno do bilhete ao jogador: %1</translation>
    </message>
    <message>
        <source>Ticket house edge: %1</source>
        <translation>Vantagem da casa no bilhete: %1</translation>
    </message>
    <message>
        <source>Ticket variance: %1</source>
        <translation>Variância do bilhete: %1</translation>
    </message>
    <message>
        <source>Ticket standard deviation: %1</source>
        <translation>Desvio padrão do bilhete: %1</translation>
    </message>
    <message>
        <source>Ticket hit frequency: %1</source>
        <translation>Frequência de prêmios do bilhete: %1</translation>
    </message>
    <message numerus="yes">
        <source>Observed ticket return over %1 games: %2 (95% interval %3 – %4)</source>
        <translation>
            <numerusform>Retorno observado do bilhete em %1 jogo: %2 (intervalo de 95% %3 – %4)</numerusform>
            <numerusform>Retorno observado do bilhete em %1 jogos: %2 (intervalo de 95% %3 – %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games of the ticket played</source>
        <translation>
            <numerusform>%1 jogo do bilhete jogado</numerusform>
            <numerusform>%1 jogos do bilhete jogados</numerusform>
        </translation>
    </message>
    <message>
        <source>The ticket cannot be played: %1</source>
        <translation>O bilhete não pode ser jogado: %1</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Multiplier: %1x</source>
        <translation>Multiplicador: %1x</translation>
    </message>
    <message>
        <source>First ball: %1, a catch</source>
        <translation>Primeira bola: %1, um acerto</translation>
    </message>
    <message>
        <source>Last ball: %1, a catch</source>
        <translation>Última bola: %1, um acerto</translation>
    </message>
    <message>
        <source>First ball: %1, not a catch</source>
        <translation>Primeira bola: %1, não é acerto</translation>
    </message>
    <message>
        <source>Last ball: %1, not a catch</source>
        <translation>Última bola: %1, não é acerto</translation>
    </message>
    <message>
        <source>Eggs: %1 (%2 drawn)</source>
        <translation>Ovos: %1 (%2 sorteados)</translation>
    </message>
    <message>
        <source>the multiplier %1 is negative</source>
        <translation>o multiplicador %1 é negativo</translation>
    </message>
    <message>
        <source>the multiplier %1 has a negative weight</source>
        <translation>o multiplicador %1 tem peso negativo</translation>
    </message>
    <message>
        <source>the multiplier weights sum to 0</source>
        <translation>os pesos dos multiplicadores somam 0</translation>
    </message>
    <message>
        <source>the multiplier weights sum to more than %1</source>
        <translation>os pesos dos multiplicadores somam mais de %1</translation>
    </message>
    <message>
        <source>a multiplier cost is given without multipliers</source>
        <translation>há um custo de multiplicador sem multiplicadores</translation>
    </message>
    <message>
        <source>no-multiplier cells are given without multipliers</source>
        <translation>há casas sem multiplicador mas nenhum multiplicador</translation>
    </message>
    <message>
        <source>the multiplier cost is negative</source>
        <translation>o custo do multiplicador é negativo</translation>
    </message>
    <message>
        <source>the number of eggs is negative</source>
        <translation>o número de ovos é negativo</translation>
    </message>
    <message>
        <source>egg factors are given without eggs</source>
        <translation>há fatores de ovos sem ovos</translation>
    </message>
    <message>
        <source>the jackpot meter is negative</source>
        <translation>o acumulado do jackpot é negativo</translation>
    </message>
    <message>
        <source>combination-of is out of range</source>
        <translation>combination-of está fora do intervalo</translation>
    </message>
    <message>
        <source>the ball bonus factor is negative</source>
        <translation>o fator do bônus da bola é negativo</translation>
    </message>
    <message numerus="yes">
        <source>%1 spots</source>
        <translation>
            <numerusform>%1 dezena</numerusform>
            <numerusform>%1 dezenas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 catches</source>
        <translation>
            <numerusform>%1 acerto</numerusform>
            <numerusform>%1 acertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 eggs</source>
        <translation>
            <numerusform>%1 ovo</numerusform>
            <numerusform>%1 ovos</numerusform>
        </translation>
    </message>
    <message>
        <source>the no-multiplier cell (%1, %2) is outside the table</source>
        <translation>a casa sem multiplicador (%1, %2) está fora da tabela</translation>
    </message>
    <message>
        <source>there are more eggs (%1) than numbers not picked (%2)</source>
        <translation>há mais ovos (%1) do que números não escolhidos (%2)</translation>
    </message>
    <message>
        <source>the jackpot cell (%1, %2) is outside the table</source>
        <translation>a casa do jackpot (%1, %2) está fora da tabela</translation>
    </message>
    <message>
        <source>the jackpot cell (%1, %2) is not on the %3-spot row the ticket is paid from</source>
        <translation>a casa do jackpot (%1, %2) não está na linha de %3 dezenas pela qual o bilhete é pago</translation>
    </message>
    <message>
        <source>the jackpot cell (%1, %2) cannot be won in this game</source>
        <translation>a casa do jackpot (%1, %2) não pode ser ganha neste jogo</translation>
    </message>
    <message>
        <source>combination-of %1 is above the %2 played</source>
        <translation>combination-of %1 passa do total jogado (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 eggs drawn</source>
        <translation>
            <numerusform>%1 ovo sorteado</numerusform>
            <numerusform>%1 ovos sorteados</numerusform>
        </translation>
    </message>
    <message>
        <source>an egg factor is given for %1 of the %2</source>
        <translation>há um fator para %1, mas o total é de %2</translation>
    </message>
    <message>
        <source>the factor for %1 is negative</source>
        <translation>o fator para %1 é negativo</translation>
    </message>
</context>
<context>
    <name>quindo::ui::Accessibility</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>A simulator of keno and LotoMania with their exact odds</source>
        <translation>Um simulador de keno e LotoMania com suas probabilidades exatas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The pages of the window, one for each tab</source>
        <translation>As páginas da janela, uma para cada aba</translation>
    </message>
    <message>
        <source>What keno is and what Quindo shows of it</source>
        <translation>O que é o keno e o que o Quindo mostra dele</translation>
    </message>
    <message>
        <source>Set up the game, choose the spots and play games</source>
        <translation>Configure o jogo, escolha as dezenas e jogue</translation>
    </message>
    <message>
        <source>The exact odds and payouts, the results of the games played and how they compare with the odds</source>
        <translation>As probabilidades e os prêmios exatos, os resultados dos jogos jogados e como se comparam com as probabilidades</translation>
    </message>
    <message>
        <source>How an evening of games goes from a bankroll and a bet: the exact chances of ruin, of ending ahead and of the top prize, checked by simulated sessions</source>
        <translation>Como transcorre uma noite de jogos a partir de uma banca e de uma aposta: as chances exatas de quebrar, de terminar ganhando e do prêmio máximo, conferidas por sessões simuladas</translation>
    </message>
    <message>
        <source>Load, edit and save pay tables</source>
        <translation>Carregue, edite e salve tabelas de prêmios</translation>
    </message>
    <message>
        <source>Introduction text</source>
        <translation>Texto de introdução</translation>
    </message>
    <message>
        <source>An introduction to keno and to this program</source>
        <translation>Uma introdução ao keno e a este programa</translation>
    </message>
    <message>
        <source>How many numbers the draw is made from, %1; a typed value counts once you press Enter, leave the box or step it</source>
        <translation>De quantos números o sorteio é feito, %1; um valor digitado vale quando você tecla Enter, sai da caixa ou a ajusta pelas setas</translation>
    </message>
    <message>
        <source>How many numbers each game draws, %1, at most the pool</source>
        <translation>Quantos números cada jogo sorteia, %1, no máximo o total de números</translation>
    </message>
    <message>
        <source>How many numbers the player picks, %1, at most the draw; the payout table is made for this many spots</source>
        <translation>Quantos números o jogador escolhe, %1, no máximo o sorteio; a tabela de prêmios é feita para essa quantidade de dezenas</translation>
    </message>
    <message>
        <source>Sets the pool, the draw and the spots to those of keno</source>
        <translation>Define o total de números, o sorteio e as dezenas como no keno</translation>
    </message>
    <message>
        <source>Sets the pool, the draw and the spots to those of Brazil&apos;s LotoMania</source>
        <translation>Define o total de números, o sorteio e as dezenas como na LotoMania do Brasil</translation>
    </message>
    <message>
        <source>Spot board</source>
        <translation>Cartela de dezenas</translation>
    </message>
    <message>
        <source>The numbers of the pool, ten to a row. Clicking a number, or moving onto it with the arrow, Home, End, Page Up or Page Down keys, selects it as a spot or deselects it</source>
        <translation>Os números do jogo, dez por linha. Clicar num número, ou chegar a ele com as setas, Home, End, Page Up ou Page Down, marca-o como dezena ou desmarca-o</translation>
    </message>
    <message>
        <source>Games that start with fewer spots selected than the spot count get the missing spots at random</source>
        <translation>Jogos que começam com menos dezenas marcadas do que a quantidade escolhida recebem as que faltam ao acaso</translation>
    </message>
    <message>
        <source>How many games are played on one set of spots before the spots are chosen afresh; 0 keeps the same spots for the whole run</source>
        <translation>Quantos jogos são jogados com um mesmo conjunto de dezenas antes de escolhê-las de novo; 0 mantém as mesmas dezenas durante toda a série</translation>
    </message>
    <message>
        <source>How many games Play games plays</source>
        <translation>Quantos jogos o botão Jogar joga</translation>
    </message>
    <message>
        <source>Games per click of Play games: %1</source>
        <translation>Jogos por clique em Jogar: %1</translation>
    </message>
    <message>
        <source>Plays the chosen number of games on the selected spots; the Results page shows how they went</source>
        <translation>Joga a quantidade escolhida de jogos com as dezenas marcadas; a página Resultados mostra como foram</translation>
    </message>
    <message>
        <source>Sets the statistics of the games played to zero and empties the results log</source>
        <translation>Zera as estatísticas dos jogos jogados e esvazia o registro de resultados</translation>
    </message>
    <message>
        <source>Ends the run of games in progress, as Esc does</source>
        <translation>Encerra a série de jogos em andamento, como a tecla Esc</translation>
    </message>
    <message>
        <source>For each catch count: its probability, the odds, the payout, the expected value and the observed odds of the games played; the last row holds the totals</source>
        <translation>Para cada quantidade de acertos: sua probabilidade, as chances, o prêmio, o valor esperado e as chances observadas nos jogos jogados; a última linha traz os totais</translation>
    </message>
    <message>
        <source>The spot count of the payout table</source>
        <translation>A quantidade de dezenas da tabela de prêmios</translation>
    </message>
    <message>
        <source>The pay table&apos;s variants, where it has any</source>
        <translation>As variantes da tabela de prêmios, quando ela tem alguma</translation>
    </message>
    <message>
        <source>For each catch count, the low and the high end of the 95% interval of its observed probability</source>
        <translation>Para cada quantidade de acertos, o limite inferior e o superior do intervalo de confiança de 95% da sua probabilidade observada</translation>
    </message>
    <message>
        <source>The pay table&apos;s return to player, house edge, variance, standard deviation and hit frequency</source>
        <translation>O retorno ao jogador da tabela de prêmios, a vantagem da casa, a variância, o desvio padrão e a frequência de prêmios</translation>
    </message>
    <message>
        <source>Saves the Results page as a CSV file</source>
        <translation>Salva a página Resultados como arquivo CSV</translation>
    </message>
    <message>
        <source>The return of the games played beside the exact return</source>
        <translation>O retorno dos jogos jogados ao lado do retorno exato</translation>
    </message>
    <message>
        <source>Why the payout table&apos;s total and the return to player differ, where they do</source>
        <translation>Por que o total da tabela de prêmios e o retorno ao jogador diferem, quando diferem</translation>
    </message>
    <message>
        <source>The results log: the progress of the run, its totals and the first games of the run, number by number</source>
        <translation>O registro de resultados: o andamento da série, seus totais e os primeiros jogos da série, número por número</translation>
    </message>
    <message>
        <source>The chi-square test of the games played against the exact odds</source>
        <translation>O teste qui-quadrado dos jogos jogados contra as probabilidades exatas</translation>
    </message>
    <message>
        <source>What the test says of the run, in plain words</source>
        <translation>O que o teste diz da série, em palavras simples</translation>
    </message>
    <message>
        <source>Bars of the exact probability of each catch count beside the share of the games played that ended with it, on a logarithmic scale; the payout table holds the same figures</source>
        <translation>Barras da probabilidade exata de cada quantidade de acertos ao lado da fração dos jogos jogados que terminaram com ela, em escala logarítmica; a tabela de prêmios traz os mesmos números</translation>
    </message>
    <message>
        <source>The return to player over the progressive jackpot&apos;s meter, the line of 100% it crosses at the break-even meter, and a point at the pay table&apos;s meter</source>
        <translation>O retorno ao jogador em função do valor acumulado do jackpot progressivo, a linha de 100% que ele cruza no valor de equilíbrio e um ponto no valor da tabela de prêmios</translation>
    </message>
    <message>
        <source>The money a session starts with, in your locale&apos;s format</source>
        <translation>O dinheiro com que uma sessão começa, no formato da sua região</translation>
    </message>
    <message>
        <source>The bet on each game, at most the bankroll</source>
        <translation>A aposta em cada jogo, no máximo a banca</translation>
    </message>
    <message>
        <source>The games a session plays at most, %1</source>
        <translation>Os jogos que uma sessão joga no máximo, %1</translation>
    </message>
    <message>
        <source>The sessions Simulate sessions plays, %1</source>
        <translation>As sessões que Simular sessões joga, %1</translation>
    </message>
    <message>
        <source>Each simulated session draws new random spots; otherwise every session plays the spots of the Play page</source>
        <translation>Cada sessão simulada sorteia novas dezenas ao acaso; senão, todas as sessões jogam as dezenas da página Jogar</translation>
    </message>
    <message>
        <source>Works out the exact figures of the session</source>
        <translation>Calcula os números exatos da sessão</translation>
    </message>
    <message>
        <source>Plays the sessions and shows their figures beside the exact ones</source>
        <translation>Joga as sessões e mostra seus números ao lado dos exatos</translation>
    </message>
    <message>
        <source>Ends the simulation in progress, as Esc does</source>
        <translation>Encerra a simulação em andamento, como a tecla Esc</translation>
    </message>
    <message>
        <source>Saves the session figures as a CSV file</source>
        <translation>Salva os números da sessão como arquivo CSV</translation>
    </message>
    <message>
        <source>Session figures</source>
        <translation>Números da sessão</translation>
    </message>
    <message>
        <source>Each figure of the session: exact, simulated and the simulation&apos;s 95% interval</source>
        <translation>Cada número da sessão: exato, simulado e o intervalo de confiança de 95% da simulação</translation>
    </message>
    <message>
        <source>Whether the simulation agrees with the exact figures, or why there are none</source>
        <translation>Se a simulação confere com os números exatos, ou por que não há números exatos</translation>
    </message>
    <message>
        <source>The probability of each final bankroll, exact and simulated</source>
        <translation>A probabilidade de cada banca final, exata e simulada</translation>
    </message>
    <message>
        <source>The chance of ending above the last bankroll the chart shows</source>
        <translation>A chance de terminar acima da última banca que o gráfico mostra</translation>
    </message>
    <message>
        <source>The chance of still playing after each game, exact and simulated</source>
        <translation>A chance de ainda estar jogando depois de cada jogo, exata e simulada</translation>
    </message>
    <message>
        <source>About pay table files</source>
        <translation>Sobre os arquivos de tabelas de prêmios</translation>
    </message>
    <message>
        <source>How a pay table file is written</source>
        <translation>Como se escreve um arquivo de tabela de prêmios</translation>
    </message>
    <message>
        <source>Opens a pay table file; it reaches the Results page when you leave this page</source>
        <translation>Abre um arquivo de tabela de prêmios; ela chega à página Resultados quando você sai desta página</translation>
    </message>
    <message>
        <source>Saves the pay table to its file</source>
        <translation>Salva a tabela de prêmios no seu arquivo</translation>
    </message>
    <message>
        <source>Saves the pay table to a file you choose</source>
        <translation>Salva a tabela de prêmios num arquivo que você escolhe</translation>
    </message>
    <message>
        <source>The pay table&apos;s file</source>
        <translation>O arquivo da tabela de prêmios</translation>
    </message>
    <message>
        <source>Load, edit and save a pay table</source>
        <translation>Carregue, edite e salve uma tabela de prêmios</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Abre o guia do usuário</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Andamento da série</translation>
    </message>
    <message>
        <source>How much of the run of games in progress is played; empty outside a run</source>
        <translation>Quanto da série de jogos em andamento já foi jogado; vazio fora de uma série</translation>
    </message>
    <message>
        <source>Takes the editor&apos;s text over as the pay table, as loading it from a file would; it reaches the Results page when you leave this page</source>
        <translation>Adota o texto do editor como tabela de prêmios, como se ele fosse carregado de um arquivo; ela chega à página Resultados quando você sai desta página</translation>
    </message>
    <message>
        <source>Shown while the editor&apos;s text differs from the pay table in use</source>
        <translation>Aparece enquanto o texto do editor difere da tabela de prêmios em uso</translation>
    </message>
    <message>
        <source>The pay table as text, a line for each spot count, catch count and payout for a bet of 1; edit it here, and press Use these payouts to take it over</source>
        <translation>A tabela de prêmios como texto, uma linha para cada quantidade de números, quantidade de acertos e prêmio para uma aposta de 1; edite-a aqui e clique em Usar estes prêmios para adotá-la</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>The progress of a run, and the grip that resizes the window</source>
        <translation>O andamento de uma série de jogos e a alça que redimensiona a janela</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Alça de redimensionamento</translation>
    </message>
    <message>
        <source>Drag it to resize the window</source>
        <translation>Arraste-a para redimensionar a janela</translation>
    </message>
    <message>
        <source>Which bet is best: every number of spots of several pay tables side by side, with their returns, prizes and session chances</source>
        <translation>Qual aposta é a melhor: todas as quantidades de números de várias tabelas de prêmios lado a lado, com seus retornos, prêmios e chances de sessão</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Choosing a lottery sets the pool, the draw and the spots to its own</source>
        <translation>Escolher uma loteria ajusta o universo, o sorteio e os números marcados aos dela</translation>
    </message>
    <message>
        <source>The lotteries whose setup a choice takes</source>
        <translation>As loterias cuja configuração pode ser escolhida</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>Return against hit frequency</source>
        <translation>Retorno em função da frequência de acerto</translation>
    </message>
    <message>
        <source>The group of a way, king or split ticket that the next spots clicked go into; spots in more than one group are drawn in the colour and with the letter of their group</source>
        <translation>O grupo de um bilhete de caminhos, com rei ou dividido em que entram as próximas dezenas clicadas; dezenas em mais de um grupo aparecem com a cor e a letra do seu grupo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>The groups A to J of a ticket&apos;s spots</source>
        <translation>Os grupos A a J das dezenas de um bilhete</translation>
    </message>
    <message>
        <source>The bet of every way made of 1 to 6 of the ticket&apos;s groups, empty where those ways are not played; all empty, each group is a ticket of its own at 1 bet</source>
        <translation>A aposta de cada caminho formado por 1 a 6 dos grupos do bilhete, vazia onde esses caminhos não são jogados; tudo vazio, cada grupo é um bilhete à parte de 1 aposta</translation>
    </message>
    <message>
        <source>A bet on a region of the board instead of the spots, paid by how many of the numbers drawn fall in it</source>
        <translation>Uma aposta numa região do volante em vez das dezenas, paga por quantos dos números sorteados caem nela</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiões</translation>
    </message>
    <message>
        <source>The regions of the board a bet can be on</source>
        <translation>As regiões do volante em que se pode apostar</translation>
    </message>
    <message>
        <source>Optional: a bankroll at this amount or more before a game ends the session at its goal</source>
        <translation>Opcional: uma banca deste valor ou mais antes de um jogo encerra a sessão na meta</translation>
    </message>
    <message>
        <source>Optional: a bankroll at this amount or less before a game ends the session</source>
        <translation>Opcional: uma banca deste valor ou menos antes de um jogo encerra a sessão</translation>
    </message>
    <message>
        <source>The risk of ruin the bankroll found may have at most, such as 5%</source>
        <translation>O risco de ruína que a banca encontrada pode ter no máximo, como 5%</translation>
    </message>
    <message>
        <source>Finds the smallest bankroll with at most this risk of ruin for the bet and the games</source>
        <translation>Encontra a menor banca com no máximo este risco de ruína para a aposta e os jogos</translation>
    </message>
    <message>
        <source>The bankroll found and its risk of ruin</source>
        <translation>A banca encontrada e o seu risco de ruína</translation>
    </message>
</context>
<context>
    <name>quindo::ui::SpotBoardAccessible</name>
    <message>
        <source>%1, selected</source>
        <translation>%1, marcado</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <translation>%1, grupo %2</translation>
    </message>
</context>
</TS>
