<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AIService</name>
    <message>
        <source>Image generation needs a local generation backend, which this installation does not include</source>
        <translation>A geração de imagens precisa de um mecanismo de geração local que esta instalação não inclui</translation>
    </message>
    <message>
        <source>Image-to-video clips need a local generation backend, which this installation does not include</source>
        <translation>Os clipes de vídeo a partir de imagens precisam de um mecanismo de geração local que esta instalação não inclui</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ampliar 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Modelo de IA de ampliação</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Gerar imagem</translation>
    </message>
    <message>
        <source>needs a local generation backend, which this installation does not include</source>
        <translation>precisa de um mecanismo de geração local que esta instalação não inclui</translation>
    </message>
    <message>
        <source>install an ONNX model in Model Manager</source>
        <translation>instale um modelo de IA ONNX em Modelos de IA</translation>
    </message>
    <message>
        <source>install a local diffusion model folder in Model Manager</source>
        <translation>instale uma pasta de modelo de IA de difusão local em Modelos de IA</translation>
    </message>
    <message>
        <source>Works immediately:</source>
        <translation>Funciona na hora:</translation>
    </message>
    <message>
        <source>Needs extra setup:</source>
        <translation>Precisa de configuração:</translation>
    </message>
    <message>
        <source>Not included in this installation:</source>
        <translation>Não incluído nesta instalação:</translation>
    </message>
    <message>
        <source>install the background-removal component (Model Manager shows how)</source>
        <translation>instale o componente de remoção de fundo (Modelos de IA mostra como)</translation>
    </message>
    <message>
        <source>Uses ONNX Runtime and the segmentation model %1</source>
        <translation>Usa o ONNX Runtime e o modelo de segmentação %1</translation>
    </message>
    <message>
        <source>Needs a local diffusion model folder at %1</source>
        <translation>Precisa de uma pasta de modelo local de geração de imagens em %1</translation>
    </message>
    <message>
        <source>Local diffusion model folder at %1</source>
        <translation>Pasta de modelo local de geração de imagens em %1</translation>
    </message>
    <message>
        <source>Built in (Lanczos resampling, no model needed)</source>
        <translation>Integrado (reamostragem Lanczos, sem modelo)</translation>
    </message>
    <message>
        <source>Needs ONNX model at %1</source>
        <translation>Precisa de um modelo ONNX em %1</translation>
    </message>
    <message>
        <source>Needs setup</source>
        <translation>Precisa de configuração</translation>
    </message>
    <message>
        <source>Not included</source>
        <translation>Não incluído</translation>
    </message>
</context>
<context>
    <name>AITools</name>
    <message>
        <source>The background-removal model did not return a mask.</source>
        <translation>O modelo de remoção de fundo não retornou nenhuma máscara.</translation>
    </message>
    <message>
        <source>The background-removal model returned a truncated mask.</source>
        <translation>O modelo de remoção de fundo retornou uma máscara incompleta.</translation>
    </message>
    <message>
        <source>The background removal backend is not installed. %1</source>
        <translation>O módulo de remoção de fundo não está instalado. %1</translation>
    </message>
    <message>
        <source>The background-removal model does not take a 1 x 3 x H x W picture.</source>
        <translation>O modelo de remoção de fundo não aceita uma imagem de 1 x 3 x A x L.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Memória insuficiente para uma imagem de %1 x %2.</translation>
    </message>
    <message>
        <source>The %1 weights are not installed; expected at %2</source>
        <translation>Os dados do modelo %1 não estão instalados; esperados em %2</translation>
    </message>
    <message>
        <source>Unknown background-removal weights: %1</source>
        <translation>Dados de remoção de fundo desconhecidos: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message>
        <source>Local image generation is not set up. Install a model folder for the local diffusion pipeline through the Model Manager to generate backdrops offline.</source>
        <translation>A geração local de imagens não está configurada. Instale uma pasta de modelo para a geração local em &quot;Modelos de IA&quot; para criar fundos offline.</translation>
    </message>
    <message>
        <source>Cannot save pictures in the format &quot;.%1&quot;: %2</source>
        <translation>Não é possível salvar imagens no formato &quot;.%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>Cannot resize an empty picture or to an empty size.</source>
        <translation>Não é possível redimensionar uma imagem vazia nem para um tamanho nulo.</translation>
    </message>
    <message>
        <source>The model returned a tensor of shape %1; expected 1 x 3 x height x width.</source>
        <translation>O modelo retornou dados no formato %1; esperado: 1 x 3 x altura x largura.</translation>
    </message>
    <message>
        <source>Unknown model id: %1</source>
        <translation>Modelo desconhecido: %1</translation>
    </message>
    <message>
        <source>%1 is not a file model.</source>
        <translation>%1 não é um modelo de arquivo único.</translation>
    </message>
    <message>
        <source>This entry is not installed from a directory.</source>
        <translation>Este item não é instalado a partir de uma pasta.</translation>
    </message>
    <message>
        <source>This entry is not installed from a file.</source>
        <translation>Este item não é instalado a partir de um arquivo.</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>Pasta não encontrada: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Choose a model folder outside %1 and not containing it.</source>
        <translation>Escolha uma pasta de modelo fora de %1 e que não a contenha.</translation>
    </message>
    <message>
        <source>The model %1 has no input or no output.</source>
        <translation>O modelo %1 não tem entrada ou saída.</translation>
    </message>
    <message>
        <source>The model %1 could not be loaded: %2</source>
        <translation>Não foi possível carregar o modelo %1: %2</translation>
    </message>
    <message>
        <source>The model&apos;s input is not a tensor: %1</source>
        <translation>A entrada do modelo não tem um formato de dados válido: %1</translation>
    </message>
    <message>
        <source>The model&apos;s first output is not a tensor.</source>
        <translation>A primeira saída do modelo não tem um formato de dados válido.</translation>
    </message>
    <message>
        <source>The model&apos;s first output does not hold float32 values.</source>
        <translation>A primeira saída do modelo não contém valores float32.</translation>
    </message>
    <message>
        <source>The model could not process the picture: %1</source>
        <translation>O modelo não conseguiu processar a imagem: %1</translation>
    </message>
    <message>
        <source>The preprocessing file %1 of the background-removal model is not valid: %2</source>
        <translation>O arquivo de pré-processamento %1 do modelo de remoção de fundo não é válido: %2</translation>
    </message>
    <message>
        <source>Local image generation model not found. Install a diffusion model folder at: %1</source>
        <translation>Modelo de geração local de imagens não encontrado. Instale uma pasta de modelo em: %1</translation>
    </message>
    <message>
        <source>The image generation pipeline could not be loaded.</source>
        <translation>Não foi possível carregar a geração de imagens.</translation>
    </message>
    <message>
        <source>Enter a prompt before running Generate Image.</source>
        <translation>Digite uma descrição antes de usar &quot;Gerar imagem&quot;.</translation>
    </message>
    <message>
        <source>The image generation pipeline returned no picture.</source>
        <translation>A geração de imagens não retornou nenhuma imagem.</translation>
    </message>
    <message>
        <source>Upscale model not found. Install it via Model Manager, or place it at: %1</source>
        <translation>Modelo de ampliação não encontrado. Instale-o em &quot;Modelos de IA&quot; ou coloque-o em: %1</translation>
    </message>
    <message>
        <source>Using the loaded segmentation model...</source>
        <translation>Usando o modelo de segmentação carregado...</translation>
    </message>
    <message>
        <source>Loading the segmentation model...</source>
        <translation>Carregando o modelo de segmentação...</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Lendo a imagem...</translation>
    </message>
    <message>
        <source>Finding the subject...</source>
        <translation>Encontrando o objeto principal...</translation>
    </message>
    <message>
        <source>Saving the cut-out...</source>
        <translation>Salvando o recorte...</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Maquetra %1</source>
        <translation>Maquetra %1</translation>
    </message>
    <message>
        <source>Marketing graphics for small businesses: social posts, stories, banners, flyers, posters, menus and business cards, made on this computer.</source>
        <translation>Artes de marketing para pequenos negócios: posts para redes sociais, stories, banners, folhetos, cartazes, cardápios e cartões de visita, criados neste computador.</translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation>O Maquetra é software livre sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation>Os componentes instalados com ele (ONNX Runtime, o modelo de IA de remoção de fundo, as fontes e os ícones) mantêm suas próprias licenças, listadas em %1.</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Sobre o Maquetra</translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation>origem conhecida</translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation>Recuperação de arquivos: todos os arquivos vinculados estão disponíveis para edição e exportação.</translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation>Recuperação de arquivos: ainda não há imagens vinculadas neste projeto.</translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation>Arquivos ausentes: </translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation>Arquivos recuperáveis: </translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation>Arquivos disponíveis: </translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation>[ausente] </translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation>[recuperável] %1 de %2</translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation>Todos os arquivos vinculados estão disponíveis.</translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation>Ao salvar o projeto, os arquivos recuperáveis serão copiados para a pasta do projeto.</translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation>Substitua ou importe novamente os arquivos ausentes antes de exportar para ter um resultado confiável.</translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Recuperação de arquivos: %n arquivo está ausente neste projeto e precisa de atenção antes da exportação.</numerusform>
            <numerusform>Recuperação de arquivos: %n arquivos estão ausentes neste projeto e precisam de atenção antes da exportação.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Recuperação de arquivos: %n arquivo pode ser copiado de novo do modelo ou da origem ao salvar.</numerusform>
            <numerusform>Recuperação de arquivos: %n arquivos podem ser copiados de novo do modelo ou da origem ao salvar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation>Seu perfil da marca ainda não tem nome da empresa, slogan nem logotipo. Adicione-os em Revisar configuração da marca e aplique os elementos da marca de novo.</translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation>Nenhuma camada de espaço reservado para nome da marca, slogan ou logotipo foi encontrada.</translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation>- o nome da empresa em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation>- o slogan em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation>- o logotipo em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation>O logotipo que já estava neste projeto foi reutilizado.</translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>%n espaço reservado preenchido com seu perfil da marca:</numerusform>
            <numerusform>%n espaços reservados preenchidos com seu perfil da marca:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandProfileService</name>
    <message>
        <source>Business name is set.</source>
        <translation>O nome da empresa está definido.</translation>
    </message>
    <message>
        <source>Add a business name so templates can replace brand placeholders.</source>
        <translation>Adicione o nome da empresa para que os modelos substituam os espaços reservados da marca.</translation>
    </message>
    <message>
        <source>Logo is ready for Brand Ready templates.</source>
        <translation>O logotipo está pronto para os modelos prontos para a marca.</translation>
    </message>
    <message>
        <source>Add a logo to replace logo placeholders automatically.</source>
        <translation>Adicione um logotipo para substituir automaticamente os espaços reservados de logotipo.</translation>
    </message>
    <message>
        <source>Tagline is available for footer and support copy.</source>
        <translation>O slogan está disponível para rodapés e textos de apoio.</translation>
    </message>
    <message>
        <source>Add a tagline for templates that use brand support copy.</source>
        <translation>Adicione um slogan para os modelos que usam texto de apoio da marca.</translation>
    </message>
    <message>
        <source>Brand colors are ready for Apply Brand.</source>
        <translation>As cores da marca estão prontas para Aplicar marca.</translation>
    </message>
    <message>
        <source>Brand setup looks strong for branded template work.</source>
        <translation>A configuração da sua marca está ótima para trabalhar com modelos de marca.</translation>
    </message>
    <message>
        <source>Brand setup is usable, but a few missing details may reduce polish.</source>
        <translation>A configuração da sua marca já dá para usar, mas alguns detalhes em falta podem tirar o acabamento.</translation>
    </message>
    <message>
        <source>Brand setup is still incomplete for a confident branded-content workflow.</source>
        <translation>A configuração da sua marca ainda está incompleta para criar conteúdo de marca com segurança.</translation>
    </message>
</context>
<context>
    <name>CopyAssistant</name>
    <message>
        <source>Style cue: %1 | Tone: %2</source>
        <translation>Estilo: %1 | Tom: %2</translation>
    </message>
    <message>
        <source>Primary %1 | Secondary %2 | Accent %3
Recommended treatment for %4: %5</source>
        <translation>Principal %1 | Secundária %2 | Destaque %3
Tratamento recomendado para %4: %5</translation>
    </message>
    <message>
        <source>Written into “%1”: %2</source>
        <translation>Escrito em “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” did not fit the box, so a shorter form was written.</source>
        <translation>“%1” não coube na caixa, então foi escrita uma versão mais curta.</translation>
    </message>
    <message>
        <source>Set at %1 px instead of %2 px to fit the box.</source>
        <translation>Ajustado para %1 px em vez de %2 px para caber na caixa.</translation>
    </message>
    <message>
        <source>Select a text layer to write the suggestion into it.</source>
        <translation>Selecione uma camada de texto para escrever a sugestão nela.</translation>
    </message>
    <message>
        <source>No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the box or shorten the text by hand.</source>
        <translation>Nenhuma sugestão cabe em “%1” com %2 px ou mais, então nada foi escrito. Aumente a caixa ou encurte o texto manualmente.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
</context>
<context>
    <name>CreatorStudio</name>
    <message>
        <source>A clip of %1 seconds at %2 frames per second is not usable.</source>
        <translation>Um clipe de %1 segundos a %2 quadros por segundo não pode ser usado.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Local image-to-video model not found. Install a local model folder at: %1</source>
        <translation>Modelo de vídeo a partir de imagens não encontrado. Instale uma pasta de modelo em: %1</translation>
    </message>
    <message>
        <source>The local image-to-video backend could not load the model.</source>
        <translation>Não foi possível carregar o modelo de vídeo a partir de imagens.</translation>
    </message>
    <message>
        <source>The local image-to-video pipeline returned no frames.</source>
        <translation>A criação de vídeo a partir de imagens não retornou nenhum quadro.</translation>
    </message>
    <message>
        <source>Unsupported video format: %1</source>
        <translation>Formato de vídeo não suportado: %1</translation>
    </message>
    <message>
        <source>Add at least one generated image before exporting a video.</source>
        <translation>Adicione pelo menos uma imagem gerada antes de exportar um vídeo.</translation>
    </message>
    <message>
        <source>No generated image files were found for export.</source>
        <translation>Nenhuma imagem gerada foi encontrada para exportar.</translation>
    </message>
    <message>
        <source>A slideshow time of %1 seconds is not usable.</source>
        <translation>Uma duração de apresentação de %1 segundos não pode ser usada.</translation>
    </message>
    <message>
        <source>Cannot scale the image %1 (%2 x %3) to the slideshow&apos;s %4 x %5</source>
        <translation>Não é possível ajustar a imagem %1 (%2 x %3) ao tamanho %4 x %5 da apresentação</translation>
    </message>
    <message>
        <source>Unknown slideshow size: %1</source>
        <translation>Tamanho de apresentação desconhecido: %1</translation>
    </message>
    <message>
        <source>Unknown picture fit: %1</source>
        <translation>Ajuste de imagem desconhecido: %1</translation>
    </message>
    <message>
        <source>Cannot open the image %1: %2</source>
        <translation>Não é possível abrir a imagem %1: %2</translation>
    </message>
    <message>
        <source>The %1 encoder is not available.</source>
        <translation>O codificador %1 não está disponível.</translation>
    </message>
    <message>
        <source>The %1 file writer is not available.</source>
        <translation>Não é possível gravar o formato de arquivo %1.</translation>
    </message>
    <message>
        <source>Could not write the video file %1 (%2): %3</source>
        <translation>Não foi possível gravar o arquivo de vídeo %1 (%2): %3</translation>
    </message>
    <message>
        <source>Could not convert a frame for %1</source>
        <translation>Não foi possível converter um quadro para %1</translation>
    </message>
    <message>
        <source>Cannot resize a %1 x %2 picture to %3 x %4.</source>
        <translation>Não é possível redimensionar uma imagem de %1 x %2 para %3 x %4.</translation>
    </message>
    <message>
        <source>The video and picture-scaling component is not available: %1 Reinstall Maquetra.</source>
        <translation>O componente de vídeo e redimensionamento de imagens não está disponível: %1 Reinstale o Maquetra.</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>precisa de %1</translation>
    </message>
    <message>
        <source>MP4 ready</source>
        <translation>MP4 pronto</translation>
    </message>
    <message>
        <source>MP4 needs extra runtime setup</source>
        <translation>MP4 precisa de componentes adicionais</translation>
    </message>
    <message>
        <source>MP4 needs %1</source>
        <translation>MP4 precisa de %1</translation>
    </message>
    <message>
        <source>Local image-to-video ready</source>
        <translation>Vídeo a partir de imagens pronto</translation>
    </message>
    <message>
        <source>Local image-to-video needs model and backend setup</source>
        <translation>O vídeo a partir de imagens precisa configurar o modelo e o módulo</translation>
    </message>
    <message>
        <source>Runtime status: GIF ready | %1 | %2</source>
        <translation>Status: GIF pronto | %1 | %2</translation>
    </message>
    <message>
        <source>Current local image model path:</source>
        <translation>Pasta atual do modelo de imagens:</translation>
    </message>
    <message>
        <source>Current local image-to-video model path:</source>
        <translation>Pasta atual do modelo de vídeo a partir de imagens:</translation>
    </message>
    <message>
        <source>Runtime validation:</source>
        <translation>Verificação dos componentes:</translation>
    </message>
    <message>
        <source>- GIF export: %1</source>
        <translation>- Exportação GIF: %1</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>não pronto</translation>
    </message>
    <message>
        <source>- MP4 export: %1</source>
        <translation>- Exportação MP4: %1</translation>
    </message>
    <message>
        <source>- Image-to-video model: %1</source>
        <translation>- Modelo de vídeo a partir de imagens: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>- Image-to-video backend: %1</source>
        <translation>- Módulo de vídeo a partir de imagens: %1</translation>
    </message>
    <message>
        <source>- Image-to-video export writer: %1</source>
        <translation>- Gravação de vídeo a partir de imagens: %1</translation>
    </message>
    <message>
        <source>Planned model management:</source>
        <translation>Em breve na gestão de modelos:</translation>
    </message>
    <message>
        <source>- text-to-image models</source>
        <translation>- modelos de imagens a partir de texto</translation>
    </message>
    <message>
        <source>- image-to-video models</source>
        <translation>- modelos de vídeo a partir de imagens</translation>
    </message>
    <message>
        <source>- LoRAs and adapters</source>
        <translation>- LoRAs e adaptadores</translation>
    </message>
    <message>
        <source>- hardware-aware recommendations</source>
        <translation>- recomendações de acordo com o seu computador</translation>
    </message>
    <message>
        <source>- install/validate/remove flows</source>
        <translation>- instalar, verificar e remover</translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation>Ainda não há modelo em destaque
Comece um projeto pronto para a marca para criar um histórico
Tendência: coletando dados</translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation>%1 inícios | %2 exportações</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>Tendência: %1</translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation>Linha do tempo: %1</translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation>Ainda não há linha do tempo</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Seções: %1</translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation>Ainda não há seções</translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation>Seu modelo campeão aparecerá depois dos primeiros inícios.</translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation>Tendência do modelo em destaque: %1 | impulso %2</translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation>Análise por segmento: segmento líder %1 (%2% de conversão) | tipo de campanha líder %3 (%4% de conversão)</translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Painel de campanhas: %n pacote | última campanha %1 | variações %2</numerusform>
            <numerusform>Painel de campanhas: %n pacotes | última campanha %1 | variações %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation>ainda não iniciada</translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation>Ainda não há dados de modelos</translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation>Ainda não há dados de conversão</translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation>%1% para %2</translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation>coletando dados</translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation>convertendo nesta rodada</translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation>ganhando tração</translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation>em alta e convertendo</translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation>com uso recorrente</translation>
    </message>
    <message>
        <source>first wins</source>
        <translation>primeiras vitórias</translation>
    </message>
    <message>
        <source>warming up</source>
        <translation>esquentando</translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation>Impulso das campanhas</translation>
    </message>
    <message>
        <source>growing</source>
        <translation>crescendo</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>começando</translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation>Abrir pacotes de campanha</translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation>Modelo em destaque: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation>Atividade de exportação</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativa</translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation>Abrir histórico de publicações</translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation>Conversão recente: %1</translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation>Modelos vencedores</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Explorar modelos</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n pacote
%1 variações
Tendência: %2</numerusform>
            <numerusform>%n pacotes
%1 variações
Tendência: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 exportações guiadas
%n arquivo recente
Tendência: %2</numerusform>
            <numerusform>%1 exportações guiadas
%n arquivos recentes
Tendência: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>%n modelo não pôde ser lido e ficou fora da biblioteca:
%1</numerusform>
            <numerusform>%n modelos não puderam ser lidos e ficaram fora da biblioteca:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Brand completeness: %1%</source>
        <translation>Marca %1% completa</translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>Usado %n vez</numerusform>
            <numerusform>Usado %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>Exportado %n vez</numerusform>
            <numerusform>Exportado %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow.</source>
        <translation>Ainda não há um pacote de campanha feito para este tipo de negócio. Abra &quot;Pacotes de campanha&quot; e adapte um ao seu lançamento.</translation>
    </message>
    <message>
        <source>Add or mark templates as Brand Ready to unlock one-click branded starts.</source>
        <translation>Adicione modelos ou marque-os como &quot;Pronto para a marca&quot; para começar com a sua marca em um clique.</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Recommendations will appear once templates are available for your current brand setup.</source>
        <translation>As recomendações vão aparecer quando houver modelos para a sua marca.</translation>
    </message>
    <message>
        <source>Conversion %1%</source>
        <translation>Conversão %1%</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Seções: %1</translation>
    </message>
    <message>
        <source>Business fit: %1</source>
        <translation>Ideal para: %1</translation>
    </message>
    <message>
        <source>Objectives: %1</source>
        <translation>Objetivos: %1</translation>
    </message>
    <message>
        <source>Objective-matched starters will appear here once templates map cleanly to your business goals.</source>
        <translation>Aqui vão aparecer modelos de acordo com seus objetivos quando combinarem com as metas do seu negócio.</translation>
    </message>
    <message>
        <source>%1% conversion</source>
        <translation>%1% de conversão</translation>
    </message>
    <message>
        <source>New objective fit</source>
        <translation>Novo, ideal para seus objetivos</translation>
    </message>
    <message>
        <source>Templates with strong start-to-export conversion will appear here.</source>
        <translation>Aqui vão aparecer os modelos que mais chegam até a exportação.</translation>
    </message>
    <message>
        <source>Starts %1
Exports %2
Conversion %3%</source>
        <translation>Inícios %1
Exportações %2
Conversão %3%</translation>
    </message>
    <message>
        <source>Section-aware recommendations will appear once templates are available.</source>
        <translation>As recomendações por seção vão aparecer quando houver modelos.</translation>
    </message>
    <message>
        <source>Section focus: %1</source>
        <translation>Seção em foco: %1</translation>
    </message>
    <message>
        <source>Template: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message>
        <source>Add sectioned templates to unlock section-based recommendations.</source>
        <translation>Adicione modelos com seções para receber recomendações por seção.</translation>
    </message>
    <message>
        <source>Section focus is based on %1-heavy templates and recent starts.</source>
        <translation>A seção em foco se baseia em modelos com muito &quot;%1&quot; e nos seus inícios recentes.</translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Abrir modelos favoritos</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditScope</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>EditorAiController</name>
    <message>
        <source>Generate Image</source>
        <translation>Gerar imagem</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Digite primeiro uma descrição (prompt).</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Aviso: %1.</translation>
    </message>
</context>
<context>
    <name>EditorAiToolsController</name>
    <message>
        <source>Generate Image</source>
        <translation>Gerar imagem</translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation>Aplicar título</translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation>Aplicar chamada para ação</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>Falha: %1</translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Aplicar elementos da marca</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Aplicar marca</translation>
    </message>
</context>
<context>
    <name>EditorCanvasController</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>EditorClipboardController</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation>Importar arquivo do Publisher (.pub)</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionar tela</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exportar JPG</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Exportar PDF para impressão</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation>Criação em lote...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Aplicar marca</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Aplicar elementos da marca</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Adicionar retângulo</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Adicionar elipse</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Adicionar cartão</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Adicionar linha</translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation>Adicionar seta</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagem</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Duplicar página</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation>Restaurar último salvamento automático</translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation>Salvar automaticamente agora</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation>Remover o fundo da imagem selecionada</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation>Substituir imagem selecionada</translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation>Recortar imagem selecionada</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Alinhar ao meio</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinhar embaixo</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir na horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir na vertical</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation>Bloquear/desbloquear seção</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation>Mostrar/ocultar</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Bloquear/desbloquear</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Revisar configuração da marca</translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation>Revisar recuperação de arquivos</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primeiro pacote de exportação</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clonar campanha</translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation>Checklist do primeiro projeto</translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation>Checklist antes de publicar</translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation>Histórico de publicações</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Enviar para o Creator Studio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Trazer para frente</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation>Mostrar ou ocultar</translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation>Bloquear ou desbloquear</translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation>Bloquear ou desbloquear seção</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation>Importar arquivo do Publisher</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ampliar 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Ampliar com modelo de IA</translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation>Ocultar dicas</translation>
    </message>
</context>
<context>
    <name>EditorCreatorStudioController</name>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Create at least one export or preview first so there is something to hand off.</source>
        <translation>Crie primeiro pelo menos uma exportação ou uma prévia, para ter algo a enviar.</translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation>Essa linha do histórico ainda não tem imagens exportadas que possam ser enviadas.</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versão animada de %1</translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Selecione primeiro uma camada de imagem.</translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation>Esta imagem não pode ser recortada enquanto a camada estiver oculta ou bloqueada, ou se o arquivo estiver ausente.</translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation>Recorte: arraste a imagem para movê-la no quadro e arraste um canto para aplicar zoom. Enter ou Esc para concluir.</translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exportar JPG</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation>Arquivos JPG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation>As cores estão em CMYK (PDF/X-4), com o perfil de impressão incorporado como intenção de saída, prontas para offset.</translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation>As cores estão em RGB. Gráficas digitais e de pequenas tiragens aceitam; uma gráfica offset que peça chapas CMYK fará a conversão do lado dela.</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Exportar PDF para impressão</translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation>PDF para impressão pronto</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir pasta de exportação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n página exportada a %1 dpi com %2 mm de sangria e marcas de corte, em uma folha pronta para a gráfica com 6 mm de área de informações.</numerusform>
            <numerusform>%n páginas exportadas a %1 dpi com %2 mm de sangria e marcas de corte, em uma folha pronta para a gráfica com 6 mm de área de informações.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>%n página exportada a %1 dpi com %2 mm de sangria e marcas de corte.</numerusform>
            <numerusform>%n páginas exportadas a %1 dpi com %2 mm de sangria e marcas de corte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n página exportada a %1 dpi com %2 mm de sangria, em uma folha pronta para a gráfica com 6 mm de área de informações.</numerusform>
            <numerusform>%n páginas exportadas a %1 dpi com %2 mm de sangria, em uma folha pronta para a gráfica com 6 mm de área de informações.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>%n página exportada a %1 dpi com %2 mm de sangria.</numerusform>
            <numerusform>%n páginas exportadas a %1 dpi com %2 mm de sangria.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Exportando %1…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation>Falha no pacote de exportação</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Escolher pasta de exportação</translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation>Pacote de exportação</translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation>Nenhum arquivo foi criado. Verifique se o pacote escolhido tem tamanhos válidos.</translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation>Escolher pasta principal</translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation>O Maquetra guarda cada projeto em uma pasta própria. Escolha onde colocar este; suas imagens serão copiadas para dentro dela.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Arquivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation>Falha ao inserir</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation>Escolher SVG</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Insert Element Failed</source>
        <translation>Falha ao inserir o elemento</translation>
    </message>
</context>
<context>
    <name>EditorJobsController</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The task was cancelled.</source>
        <translation>A tarefa foi cancelada.</translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation>Agrupar camadas</translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation>Selecione duas ou mais camadas para agrupá-las. Segure Ctrl ou Shift para adicionar à seleção.</translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation>%1 camadas agrupadas como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Desagrupar camadas</translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation>A seleção não está agrupada.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Selecione primeiro uma camada de imagem.</translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation>Escolher imagem substituta</translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>%n grupo desagrupado.</numerusform>
            <numerusform>%n grupos desagrupados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation>Um projeto precisa de pelo menos uma página.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation>Excluir &quot;%1&quot; e tudo o que está nela? Dá para voltar atrás com Desfazer.</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Duplicar página</translation>
    </message>
    <message>
        <source>Move Page</source>
        <translation>Mover página</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Renomear página</translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation>Falha ao aplicar propriedades</translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation>Falha no texto selecionado</translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation>Importar arquivo do Publisher</translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation>Não foi possível ler o arquivo:

</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation>Arquivos do Publisher (*.pub)</translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation>Isso substitui tudo no projeto atual. Continuar?</translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation>Falha na importação:

</translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation>Arquivo do Publisher importado</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
</context>
<context>
    <name>EditorPublishingController</name>
    <message>
        <source>That project folder could not be found anymore.</source>
        <translation>Essa pasta de projeto não foi mais encontrada.</translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation>Pronto para publicar.</translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation>Checklist antes de publicar</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primeiro pacote de exportação</translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation>Reorganizar o design para cada tamanho?</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clonar campanha</translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation>Ainda não há campanhas salvas.</translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation>Escolher pasta da campanha</translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation>Reorganizar cada cópia para o seu tamanho?</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campanha</translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation>Falha ao exportar novamente</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir projeto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exportar novamente</translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation>%1
Clique para selecionar a camada.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditorRecoveryController</name>
    <message>
        <source>Asset Recovery</source>
        <translation>Recuperação de arquivos</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation>Ainda não há salvamento automático de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation>Último salvamento automático de &quot;%1&quot; restaurado.</translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation>Salvo automaticamente às %1</translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation>Substituir o design atual pela versão salva automaticamente de %1?</translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation>Restaurar salvamento automático</translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar modelo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation>Adicionar como nova página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ElementGroup</name>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>Decorações</translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>A exportação da campanha vai criar %n tamanho para revisão.</numerusform>
            <numerusform>A exportação da campanha vai criar %n tamanhos para revisão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least one layer before exporting.</source>
        <translation>Adicione pelo menos uma camada antes de exportar.</translation>
    </message>
    <message>
        <source>Replace placeholder brand text in &apos;%1&apos;.</source>
        <translation>Substitua o texto provisório da marca em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Replace placeholder text in &apos;%1&apos; before publishing.</source>
        <translation>Substitua o texto provisório em &quot;%1&quot; antes de publicar.</translation>
    </message>
    <message>
        <source>Swap the placeholder logo in &apos;%1&apos;.</source>
        <translation>Troque o logotipo provisório em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Replace the placeholder image in &apos;%1&apos;.</source>
        <translation>Substitua a imagem provisória em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.</source>
        <translation>Complete mais o seu perfil da marca para que logotipo, textos e cores fiquem bem definidos.</translation>
    </message>
    <message>
        <source>Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.</source>
        <translation>Sua marca está só parcialmente configurada, então logotipos, slogans ou cores de destaque podem parecer inconsistentes.</translation>
    </message>
    <message>
        <source>Business name is missing from the Brand Profile.</source>
        <translation>Falta o nome da empresa no perfil da marca.</translation>
    </message>
    <message>
        <source>No picture can be loaded for &apos;%1&apos;: %2.</source>
        <translation>Nenhuma imagem pode ser carregada para &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The picture of &apos;%1&apos; is damaged: only part of %2 can be read.</source>
        <translation>A imagem de &quot;%1&quot; está danificada: só parte de %2 pode ser lida.</translation>
    </message>
    <message>
        <source>This export looks ready for review.</source>
        <translation>Esta exportação parece pronta para revisão.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long to lay out at its size: only its first %2 of %3 characters are drawn.</source>
        <translation>&quot;%1&quot; é longo demais para o seu tamanho: só os primeiros %2 de %3 caracteres aparecem.</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; exports use &apos;%2&apos;</source>
        <translation>A fonte &quot;%1&quot; não está instalada; as exportações usam &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transparent background only applies to PNG exports.</source>
        <translation>O fundo transparente só vale para exportações PNG.</translation>
    </message>
    <message>
        <source>Single export mode only covers one size. Use a campaign pack when you need a full channel set.</source>
        <translation>A exportação única cobre só um tamanho. Use um pacote de campanha quando precisar de todos os canais.</translation>
    </message>
    <message>
        <source>Single export will create one review-ready file.</source>
        <translation>A exportação única vai criar um arquivo pronto para revisão.</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Adicionar um texto</translation>
    </message>
    <message>
        <source>Show the layer</source>
        <translation>Mostrar a camada</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Aplicar elementos da marca</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Revisar a configuração da marca</translation>
    </message>
    <message>
        <source>1 size written to %1</source>
        <translation>1 tamanho salvo em %1</translation>
    </message>
    <message>
        <source>%1 sizes written to %2</source>
        <translation>%1 tamanhos salvos em %2</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 salvo em %2</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 arquivos salvos em %2</translation>
    </message>
    <message>
        <source>Your export is ready for review.</source>
        <translation>Sua exportação está pronta para revisão.</translation>
    </message>
    <message>
        <source>Readiness summary:</source>
        <translation>Resumo:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Next steps:</source>
        <translation>Próximos passos:</translation>
    </message>
    <message>
        <source>1. Review the exported file or folder</source>
        <translation>1. Revise o arquivo ou a pasta exportados</translation>
    </message>
    <message>
        <source>2. Duplicate or resize the design for another channel</source>
        <translation>2. Duplique ou redimensione o design para outro canal</translation>
    </message>
    <message>
        <source>3. Use First Export Pack when you want a full multi-format set</source>
        <translation>3. Use &quot;Primeiro pacote de exportação&quot; quando quiser todos os formatos</translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Confiança na exportação: pronto para criar %n tamanho: %1, mais a tela original e subpastas.</numerusform>
            <numerusform>Confiança na exportação: pronto para criar %n tamanhos: %1, mais a tela original e subpastas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Confiança na exportação: pronto para criar %n tamanho: %1, mais a tela original.</numerusform>
            <numerusform>Confiança na exportação: pronto para criar %n tamanhos: %1, mais a tela original.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Confiança na exportação: pronto para criar %n tamanho: %1, mais subpastas.</numerusform>
            <numerusform>Confiança na exportação: pronto para criar %n tamanhos: %1, mais subpastas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Confiança na exportação: pronto para criar %n tamanho: %1.</numerusform>
            <numerusform>Confiança na exportação: pronto para criar %n tamanhos: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation>Revise os textos, a qualidade das imagens e o estilo da marca antes de publicar este conjunto da campanha.</translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation>Aviso de exportação: o fundo transparente só vale para arquivos PNG.</translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation>A exportação única cria um arquivo para revisão. Use um pacote de exportação quando quiser um conjunto mais seguro em vários tamanhos para seus canais.</translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Exporte com cuidado: %n item precisa de atenção antes de publicar.</numerusform>
            <numerusform>Exporte com cuidado: %n itens precisam de atenção antes de publicar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueio: </translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation>Pronto para exportar.</translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation>Pronto para exportar, com avisos.</translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation>Nenhum bloqueio conhecido. Seus arquivos estão prontos para revisão, aprovação e publicação.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>Exportar com %n item pendente?</numerusform>
            <numerusform>Exportar com %n itens pendentes?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Page %1 does not exist: the design has %2 page(s)</source>
        <translation>A página %1 não existe: o design tem %2 página(s)</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use png, jpg, pdf, print-pdf or project</source>
        <translation>Formato &quot;%1&quot; desconhecido: use png, jpg, pdf, print-pdf ou project</translation>
    </message>
    <message>
        <source>CMYK needs the output profile %1: %2</source>
        <translation>O CMYK precisa do perfil de saída %1: %2</translation>
    </message>
    <message>
        <source>CMYK cannot use the output profile %1: %2</source>
        <translation>O CMYK não pode usar o perfil de saída %1: %2</translation>
    </message>
    <message>
        <source>CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file</source>
        <translation>Após a conversão para CMYK o arquivo ainda tem cores RGB (%1), então não pode ser um arquivo de impressão PDF/X-4</translation>
    </message>
    <message>
        <source>Canvas size is too large to export (%1 x %2); the limit is %3 units a side</source>
        <translation>A tela é grande demais para exportar (%1 x %2); o limite é de %3 unidades por lado</translation>
    </message>
    <message>
        <source>No pages selected for export</source>
        <translation>Nenhuma página selecionada para exportar</translation>
    </message>
    <message>
        <source>Page index %1 is out of range: the project has %2 page(s)</source>
        <translation>A página %1 está fora do intervalo: o projeto tem %2 página(s)</translation>
    </message>
    <message>
        <source>Print PDFs cannot be finished: %1 Reinstall Maquetra.</source>
        <translation>Não é possível finalizar os PDFs de impressão: %1 Reinstale o Maquetra.</translation>
    </message>
    <message>
        <source>Page size must be positive (%1 x %2 mm)</source>
        <translation>O tamanho da página deve ser maior que zero (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Not enough memory to compress the image</source>
        <translation>Memória insuficiente para compactar a imagem</translation>
    </message>
    <message>
        <source>Could not compress the image</source>
        <translation>Não foi possível compactar a imagem</translation>
    </message>
    <message>
        <source>Cannot write an empty image</source>
        <translation>Não é possível gravar uma imagem vazia</translation>
    </message>
    <message>
        <source>Bleed must be 0 mm or more</source>
        <translation>A sangria deve ser de 0 mm ou mais</translation>
    </message>
    <message>
        <source>Resolution must be positive</source>
        <translation>A resolução deve ser maior que zero</translation>
    </message>
    <message>
        <source>At least one page is required to export a PDF</source>
        <translation>É preciso pelo menos uma página para exportar um PDF</translation>
    </message>
    <message>
        <source>Every page needs a scene</source>
        <translation>Cada página precisa de um conteúdo</translation>
    </message>
    <message>
        <source>The output profile is not a CMYK profile</source>
        <translation>O perfil de saída não é um perfil CMYK</translation>
    </message>
    <message>
        <source>The output profile cannot convert colours to CMYK</source>
        <translation>O perfil de saída não consegue converter as cores para CMYK</translation>
    </message>
    <message>
        <source>Could not read the PDF %1: %2</source>
        <translation>Não foi possível ler o PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF has %1 page(s), not %2</source>
        <translation>O PDF tem %1 página(s), não %2</translation>
    </message>
    <message>
        <source>Could not read the pictures of %1: %2</source>
        <translation>Não foi possível ler as imagens de %1: %2</translation>
    </message>
    <message>
        <source>A picture of %1 went missing</source>
        <translation>Uma imagem de %1 está faltando</translation>
    </message>
    <message>
        <source>Could not convert %1 to CMYK: %2</source>
        <translation>Não foi possível converter %1 para CMYK: %2</translation>
    </message>
    <message>
        <source>Could not read the colours of %1: %2</source>
        <translation>Não foi possível ler as cores de %1: %2</translation>
    </message>
    <message>
        <source>Could not code a CMYK photo: it has no pixels</source>
        <translation>Não foi possível codificar uma foto CMYK: ela não tem pixels</translation>
    </message>
    <message>
        <source>Canvas size must be positive</source>
        <translation>O tamanho da tela deve ser maior que zero</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 x %2 pixels</source>
        <translation>Memória insuficiente para uma imagem de %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation>Iniciar campanha</translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation>Começar com um exemplo</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation>Modelos de exemplo</translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation>Abra um modelo caprichado para ver como nasce uma boa promoção para pequenos negócios antes de personalizar a sua.</translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation>Início rápido por segmento</translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation>Perfis de marca de exemplo</translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation>Projetos de exemplo</translation>
    </message>
</context>
<context>
    <name>Importers</name>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Não foi possível ler %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is too large (%1; the limit is %2 MB)</source>
        <translation>o arquivo é grande demais (%1; o limite é de %2 MB)</translation>
    </message>
    <message>
        <source>%1 is not a compound document</source>
        <translation>%1 não é um documento composto</translation>
    </message>
    <message>
        <source>unsupported sector size %1</source>
        <translation>tamanho de setor não suportado: %1</translation>
    </message>
    <message>
        <source>sector %1 is outside the file</source>
        <translation>o setor %1 está fora do arquivo</translation>
    </message>
    <message>
        <source>DIFAT chain does not terminate</source>
        <translation>a cadeia DIFAT não termina</translation>
    </message>
    <message>
        <source>%1 is cut short: DIFAT sector %2 ends early</source>
        <translation>%1 está incompleto: o setor DIFAT %2 termina antes da hora</translation>
    </message>
    <message>
        <source>%1 is cut short: FAT sector %2 ends early</source>
        <translation>%1 está incompleto: o setor FAT %2 termina antes da hora</translation>
    </message>
    <message>
        <source>sector chain loops</source>
        <translation>a cadeia de setores forma um laço</translation>
    </message>
    <message>
        <source>sector %1 is outside the allocation table</source>
        <translation>o setor %1 está fora da tabela de alocação</translation>
    </message>
    <message>
        <source>sector chain does not terminate</source>
        <translation>a cadeia de setores não termina</translation>
    </message>
    <message>
        <source>compound document has no directory</source>
        <translation>o documento composto não tem diretório</translation>
    </message>
    <message>
        <source>no such stream: %1</source>
        <translation>fluxo inexistente: %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 não é um arquivo nem uma pasta</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new folder</source>
        <translation>%1 já existe; escolha uma pasta nova</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <translation>Não foi possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Publisher file (no compound document header).</source>
        <translation>%1 não é um arquivo do Publisher (sem cabeçalho de documento composto).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Picture %1 (%2) is damaged and could not be opened</source>
        <translation>A imagem %1 (%2) está danificada e não pôde ser aberta</translation>
    </message>
    <message>
        <source>%1 more picture(s) were left out: together with the others they take more than twice the size of the file, which only damaged data does</source>
        <translation>%1 imagem(ns) a mais foram deixadas de fora: junto com as outras ocupariam mais que o dobro do arquivo, o que só acontece com dados danificados</translation>
    </message>
    <message>
        <source>%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted</source>
        <translation>%1 imagem(ns) são metarquivos do Windows (EMF/WMF), que não podem ser convertidos</translation>
    </message>
    <message>
        <source>Part of the file could not be read (%1: %2); whatever it holds is missing</source>
        <translation>Não foi possível ler uma parte do arquivo (%1: %2); o que ela contém está faltando</translation>
    </message>
    <message>
        <source>The text part of the file is damaged (it does not begin as a text stream should), so no text could be recovered</source>
        <translation>A parte de texto do arquivo está danificada (não começa como deveria), então nenhum texto pôde ser recuperado</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but none could be found; they are damaged or missing</source>
        <translation>O arquivo indica %1 imagem(ns), mas nenhuma foi encontrada; estão danificadas ou faltando</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but only %2 could be found; the others are damaged or missing</source>
        <translation>O arquivo indica %1 imagem(ns), mas só %2 foram encontradas; as outras estão danificadas ou faltando</translation>
    </message>
    <message>
        <source>Original positions, sizes and colours - text arrives stacked in reading order, ready to move</source>
        <translation>Posições, tamanhos e cores originais – o texto chega empilhado na ordem de leitura, pronto para ser movido</translation>
    </message>
    <message>
        <source>Tables, WordArt and mail-merge fields</source>
        <translation>Tabelas, WordArt e campos de mala direta</translation>
    </message>
    <message>
        <source>Page breaks - this file keeps its page layout in a part of the format that cannot be read, so everything arrives on one page in reading order</source>
        <translation>Quebras de página – este arquivo guarda o layout das páginas numa parte do formato que não pode ser lida, então tudo chega em uma página só, na ordem de leitura</translation>
    </message>
    <message>
        <source>%1 drawing shapes (boxes, lines and borders) were detected but not recreated</source>
        <translation>%1 formas (caixas, linhas e bordas) foram detectadas, mas não recriadas</translation>
    </message>
    <message>
        <source>%1 is a compound document but has no Publisher content. It may be a Word or Excel file with the wrong extension.</source>
        <translation>%1 é um documento composto sem conteúdo do Publisher. Pode ser um arquivo do Word ou do Excel com a extensão errada.</translation>
    </message>
    <message>
        <source>No text or pictures were found. The file may be empty, or written by a Publisher version this importer does not understand.</source>
        <translation>Nenhum texto ou imagem foi encontrado. O arquivo pode estar vazio ou ter sido criado por uma versão do Publisher que a importação não entende.</translation>
    </message>
    <message>
        <source>Picture %1 is damaged or missing from the file</source>
        <translation>A imagem %1 está danificada ou faltando no arquivo</translation>
    </message>
    <message>
        <source>Picture %1 was left out: together with the others it takes more than twice the size of the file, which only damaged data does</source>
        <translation>A imagem %1 foi deixada de fora: junto com as outras ocuparia mais que o dobro do arquivo, o que só acontece com dados danificados</translation>
    </message>
    <message>
        <source>Picture %1 (%2) could not be converted</source>
        <translation>Não foi possível converter a imagem %1 (%2)</translation>
    </message>
    <message>
        <source>Picture %1 (%2) was converted to a 300 ppi PNG without what these records draw: %3</source>
        <translation>A imagem %1 (%2) foi convertida em PNG de 300 ppi sem o que estes elementos desenham: %3</translation>
    </message>
    <message>
        <source>%1 linked text frame(s) whose chain does not lead to them from a first frame</source>
        <translation>%1 quadro(s) de texto vinculado(s) aos quais nenhuma cadeia leva a partir de um primeiro quadro</translation>
    </message>
    <message>
        <source>Text flow between linked frames and columns - each of the %1 stories shown in several was split where its frames were full; edits no longer flow on to the next one</source>
        <translation>Fluxo de texto entre quadros vinculados e colunas – cada um dos %1 textos distribuídos em vários quadros foi dividido onde seus quadros estavam cheios; as edições não passam mais para o próximo</translation>
    </message>
    <message>
        <source>%1 WordArt object(s) whose text this file keeps where it cannot be read</source>
        <translation>%1 objeto(s) WordArt cujo texto este arquivo guarda onde não pode ser lido</translation>
    </message>
    <message>
        <source>%1 stories that no frame on a page shows</source>
        <translation>%1 textos que nenhum quadro de uma página mostra</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) of kinds this importer does not draw arrive as boxes</source>
        <translation>%1 forma(s) de um tipo não suportado chegam como caixas</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) whose fill and line this file keeps where they cannot be read</source>
        <translation>%1 forma(s) cujo preenchimento e linha este arquivo guarda onde não podem ser lidos</translation>
    </message>
    <message>
        <source>Border art of %1 frame(s) - drawn as a plain border in the art&apos;s colour</source>
        <translation>Bordas artísticas de %1 quadro(s) – desenhadas como borda simples na cor da arte</translation>
    </message>
    <message>
        <source>%1 picture frame(s) whose picture this file keeps where it cannot be read</source>
        <translation>%1 quadro(s) de imagem cuja imagem este arquivo guarda onde não pode ser lida</translation>
    </message>
    <message>
        <source>The file states %1 pages; only the first %2 were created</source>
        <translation>O arquivo indica %1 páginas; só as %2 primeiras foram criadas</translation>
    </message>
    <message>
        <source>%1 stored picture(s) that no frame on a page shows</source>
        <translation>%1 imagem(ns) guardada(s) que nenhum quadro de uma página mostra</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Páginas: %1</translation>
    </message>
    <message>
        <source>Pages: %1 (the file does not record a page count)</source>
        <translation>Páginas: %1 (o arquivo não informa o número de páginas)</translation>
    </message>
    <message>
        <source>Text blocks: %1 (%2 characters)</source>
        <translation>Blocos de texto: %1 (%2 caracteres)</translation>
    </message>
    <message>
        <source>Pictures recovered: %1</source>
        <translation>Imagens recuperadas: %1</translation>
    </message>
    <message>
        <source>Pictures that could not be converted: %1</source>
        <translation>Imagens que não puderam ser convertidas: %1</translation>
    </message>
    <message>
        <source>Drawing shapes in the original: %1</source>
        <translation>Formas no original: %1</translation>
    </message>
    <message>
        <source>Placed at their positions: %1 frame(s) and %2 shape(s)</source>
        <translation>Posicionados no lugar original: %1 quadro(s) e %2 forma(s)</translation>
    </message>
    <message>
        <source>Fonts used: %1</source>
        <translation>Fontes usadas: %1</translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation> (+%1 outras)</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Não transferido:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Pages, positions and text styles were carried across; check fonts you do not have installed.</source>
        <translation>Páginas, posições e estilos de texto foram transferidos; confira as fontes que você não tem instaladas.</translation>
    </message>
    <message>
        <source>Your text and pictures are now editable layers. Positions were not carried across, so move things where you want them and save.</source>
        <translation>Seus textos e imagens agora são camadas editáveis. As posições não foram transferidas, então coloque tudo onde quiser e salve.</translation>
    </message>
</context>
<context>
    <name>JobQueue</name>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Not enough memory to finish this job.</source>
        <translation>Memória insuficiente para concluir esta tarefa.</translation>
    </message>
    <message>
        <source>The job failed with an unexpected error.</source>
        <translation>A tarefa falhou por um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Alinhamento: %n camada centralizada.</numerusform>
            <numerusform>Alinhamento: %n camadas centralizadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Alinhamento: %n camada alinhada à direita.</numerusform>
            <numerusform>Alinhamento: %n camadas alinhadas à direita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Alinhamento: %n camada alinhada em cima.</numerusform>
            <numerusform>Alinhamento: %n camadas alinhadas em cima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Alinhamento: %n camada alinhada ao meio.</numerusform>
            <numerusform>Alinhamento: %n camadas alinhadas ao meio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Alinhamento: %n camada alinhada embaixo.</numerusform>
            <numerusform>Alinhamento: %n camadas alinhadas embaixo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Alinhamento: %n camada alinhada à esquerda.</numerusform>
            <numerusform>Alinhamento: %n camadas alinhadas à esquerda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Alinhamento: %n camada distribuída na horizontal.</numerusform>
            <numerusform>Alinhamento: %n camadas distribuídas na horizontal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Alinhamento: %n camada distribuída na vertical.</numerusform>
            <numerusform>Alinhamento: %n camadas distribuídas na vertical.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Seções: &quot;%1&quot; bloqueada (%n camada).</numerusform>
            <numerusform>Seções: &quot;%1&quot; bloqueada (%n camadas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Seções: &quot;%1&quot; desbloqueada (%n camada).</numerusform>
            <numerusform>Seções: &quot;%1&quot; desbloqueada (%n camadas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the %1 layers on this page with the template?</source>
        <translation>Substituir as %1 camadas desta página pelo modelo?</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>Column %1 has no name: its cells are not used</source>
        <translation>A coluna %1 não tem nome: suas células não são usadas</translation>
    </message>
    <message>
        <source>the table&apos;s columns: %1</source>
        <translation>colunas da tabela: %1</translation>
    </message>
    <message>
        <source>No column of the table is named as the design&apos;s %1 (%2)</source>
        <translation>Nenhuma coluna da tabela tem o nome %1 do design (%2)</translation>
    </message>
    <message>
        <source>No column of the table is named as the name pattern&apos;s %1 (%2)</source>
        <translation>Nenhuma coluna da tabela tem o nome %1 do padrão de nome (%2)</translation>
    </message>
    <message>
        <source>The row has %1 cells; the table has %2 columns</source>
        <translation>A linha tem %1 células; a tabela tem %2 colunas</translation>
    </message>
    <message>
        <source>Empty cell in column %1</source>
        <translation>Célula vazia na coluna %1</translation>
    </message>
    <message>
        <source>Not a colour: %1 (column %2; write #RRGGBB)</source>
        <translation>Não é uma cor: %1 (coluna %2; escreva #RRGGBB)</translation>
    </message>
    <message>
        <source>Picture not found: %1 (column %2)</source>
        <translation>Imagem não encontrada: %1 (coluna %2)</translation>
    </message>
    <message>
        <source>Not a picture file: %1 (column %2)</source>
        <translation>Não é um arquivo de imagem: %1 (coluna %2)</translation>
    </message>
    <message>
        <source>Not a picture: %1 (column %2): %3</source>
        <translation>Não é uma imagem: %1 (coluna %2): %3</translation>
    </message>
    <message>
        <source>The text of layer %1 would be longer than %2 characters</source>
        <translation>O texto da camada %1 teria mais de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Upscale (ONNX SR Model)</source>
        <translation>Ampliação (modelo ONNX)</translation>
    </message>
    <message>
        <source>Background Removal Backend (IS-Net segmentation on ONNX Runtime)</source>
        <translation>Remoção de fundo (segmentação IS-Net com ONNX Runtime)</translation>
    </message>
    <message>
        <source>Text-to-Image Model (local diffusion model folder)</source>
        <translation>Geração de imagens a partir de texto (pasta de modelo local)</translation>
    </message>
    <message>
        <source>Install by selecting a file and copying to: %1</source>
        <translation>Para instalar, escolha um arquivo; ele será copiado para: %1</translation>
    </message>
    <message>
        <source>Install by selecting a model folder and copying to: %1</source>
        <translation>Para instalar, escolha uma pasta de modelo; ela será copiada para: %1</translation>
    </message>
    <message>
        <source>No install instructions.</source>
        <translation>Sem instruções de instalação.</translation>
    </message>
</context>
<context>
    <name>OnboardingGuidance</name>
    <message>
        <source>Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.</source>
        <translation>Próximo passo: complete seu perfil da marca para que os modelos apliquem direitinho suas cores, seu nome e seu logotipo.</translation>
    </message>
    <message>
        <source>Finish Brand Profile</source>
        <translation>Completar perfil da marca</translation>
    </message>
    <message>
        <source>Next best action: start with a Brand Ready template so you get a polished layout before editing details.</source>
        <translation>Próximo passo: comece com um modelo pronto para a marca e tenha um layout caprichado antes de editar os detalhes.</translation>
    </message>
    <message>
        <source>Start Brand Ready Project</source>
        <translation>Começar projeto com a marca</translation>
    </message>
    <message>
        <source>Next best action: export your first finished graphic to confirm sizing, copy, and image quality.</source>
        <translation>Próximo passo: exporte sua primeira arte pronta para conferir tamanho, textos e qualidade das imagens.</translation>
    </message>
    <message>
        <source>Export First Graphic</source>
        <translation>Exportar primeira arte</translation>
    </message>
    <message>
        <source>Next best action: create campaign variants so one design becomes a reusable multi-channel content pack.</source>
        <translation>Próximo passo: crie variações da campanha para que um design vire um pacote de conteúdo reutilizável em vários canais.</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar projeto guiado</translation>
    </message>
    <message>
        <source>your business</source>
        <translation>seu negócio</translation>
    </message>
    <message>
        <source>Next best action: reuse a proven template or favorite and publish your next branded campaign faster for %1.</source>
        <translation>Próximo passo: reutilize um modelo que já funcionou ou um favorito e publique mais rápido a próxima campanha de %1.</translation>
    </message>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Abrir modelos favoritos</translation>
    </message>
    <message>
        <source>Brand ready</source>
        <translation>Marca pronta</translation>
    </message>
    <message>
        <source>Template chosen</source>
        <translation>Modelo escolhido</translation>
    </message>
    <message>
        <source>Content customized</source>
        <translation>Conteúdo personalizado</translation>
    </message>
    <message>
        <source>Export pack ready</source>
        <translation>Pacote de exportação pronto</translation>
    </message>
    <message>
        <source>Built-in sample starters will appear here once business-focused templates are available.</source>
        <translation>Os modelos de exemplo incluídos aparecerão aqui quando houver modelos voltados para negócios.</translation>
    </message>
    <message>
        <source>Launch progress: last template %1 | last campaign %2 | guided exports %3</source>
        <translation>Progresso: último modelo %1 | última campanha %2 | exportações guiadas %3</translation>
    </message>
    <message>
        <source>waiting for your first starter</source>
        <translation>aguardando o seu primeiro modelo</translation>
    </message>
    <message>
        <source>no campaign run yet</source>
        <translation>nenhuma campanha lançada ainda</translation>
    </message>
    <message>
        <source>Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and colors will be overwritten.</source>
        <translation>Substituir o perfil da marca de %1 pelo exemplo %2? O nome da empresa, o slogan, o logotipo e as cores serão substituídos.</translation>
    </message>
</context>
<context>
    <name>PropertyApplication</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Renomear camada</translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation>Alterar seção</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation>Alterar estilo do texto</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Alterar fonte</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Alterar tamanho da fonte</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Alterar alinhamento</translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation>Alterar altura da linha</translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation>Alterar margem interna</translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation>Alterar espaço entre parágrafos</translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation>Alterar espaçamento entre letras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Alterar preenchimento</translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation>Alterar degradê</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Alterar raio dos cantos</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Alterar borda</translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation>Alterar sombra</translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation>Alterar cor do ícone</translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation>Alterar recorte</translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Alterar forma</translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation>Alterar linha</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Alterar fundo</translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation>Alterar propriedades</translation>
    </message>
</context>
<context>
    <name>PropertyChoices</name>
    <message>
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subheading</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo de texto</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Promo Badge</source>
        <translation>Selo promocional</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Etiqueta de preço</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fill Frame</source>
        <translation>Preencher o quadro</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Topo à esquerda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Topo à direita</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Base à esquerda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Base à direita</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tracejado</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Traço e ponto</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Seta aberta</translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n arquivo: %1 convertidos, %2 com limitações, %3 com falha</numerusform>
            <numerusform>%n arquivos: %1 convertidos, %2 com limitações, %3 com falha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishingWorkflow</name>
    <message>
        <source>[done] Export at least one finished graphic.</source>
        <translation>[feito] Exportar pelo menos uma arte finalizada.</translation>
    </message>
    <message>
        <source>[done] Build campaign variants (%1 ready).</source>
        <translation>[feito] Criar variações de campanha (%1 prontas).</translation>
    </message>
    <message>
        <source>[blocker] %1</source>
        <translation>[bloqueio] %1</translation>
    </message>
    <message>
        <source>Publish checklist:</source>
        <translation>Checklist de publicação:</translation>
    </message>
    <message>
        <source>[todo] Export your first finished graphic.</source>
        <translation>[pendente] Exporte sua primeira arte finalizada.</translation>
    </message>
    <message>
        <source>[todo] Run Campaign Clone to create channel-specific project variants.</source>
        <translation>[pendente] Use &quot;Clonar campanha&quot; para criar variações do projeto para cada canal.</translation>
    </message>
    <message>
        <source>[done] Review your latest export outputs in the export folder.</source>
        <translation>[feito] Revise suas últimas exportações na pasta de exportação.</translation>
    </message>
    <message>
        <source>[todo] Review output quality after your first export.</source>
        <translation>[pendente] Revise a qualidade depois da primeira exportação.</translation>
    </message>
    <message>
        <source>[warning] %1</source>
        <translation>[aviso] %1</translation>
    </message>
    <message>
        <source>[todo] Post or schedule the final graphics in your publishing tool.</source>
        <translation>[pendente] Publique ou agende as artes finais na sua ferramenta de publicação.</translation>
    </message>
    <message>
        <source>Launch readiness: blockers still need attention before this design is safe to export or publish.</source>
        <translation>Pronto para lançar? Ainda não: há bloqueios a resolver antes de exportar ou publicar este design.</translation>
    </message>
    <message>
        <source>Launch readiness: exports and campaign variants are ready. Review each output, then publish with confidence.</source>
        <translation>Pronto para lançar: exportações e variações de campanha estão prontas. Revise cada resultado e publique com confiança.</translation>
    </message>
    <message>
        <source>Momentum check: your first export is complete. Run Campaign Clone next so this design becomes a full channel set.</source>
        <translation>Bom ritmo: sua primeira exportação está pronta. Use agora &quot;Clonar campanha&quot; para levar este design a todos os canais.</translation>
    </message>
    <message>
        <source>Launch checklist: 1) confirm brand text 2) replace placeholders 3) export your first finished graphic.</source>
        <translation>Checklist de lançamento: 1) confirme os textos da marca 2) substitua os provisórios 3) exporte sua primeira arte finalizada.</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | blocker: %2</source>
        <translation>Marca pronta: %1% | bloqueio: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | warning: %2</source>
        <translation>Marca pronta: %1% | aviso: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | logo, brand text, and colors are ready for template application.</source>
        <translation>Marca pronta: %1% | logotipo, textos e cores estão prontos para os seus modelos.</translation>
    </message>
    <message>
        <source>Next best path: apply brand assets, replace any placeholder image, then run First Export Pack to finish a campaign-ready set.</source>
        <translation>Próximo passo: aplique os elementos da marca, substitua as imagens provisórias e use &quot;Primeiro pacote de exportação&quot; para ter um conjunto pronto para a campanha.</translation>
    </message>
    <message>
        <source>Campaign Clone</source>
        <translation>Clonar campanha</translation>
    </message>
    <message>
        <source>No matching size presets were found for that campaign.</source>
        <translation>Nenhum tamanho correspondente foi encontrado para essa campanha.</translation>
    </message>
    <message>
        <source>this campaign</source>
        <translation>esta campanha</translation>
    </message>
    <message>
        <source>Created %1 campaign project variants for %2.</source>
        <translation>%1 variações do projeto criadas para %2.</translation>
    </message>
    <message>
        <source>Campaign Clone Ready</source>
        <translation>Campanha clonada</translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation>Pastas de exportação recentes</translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation>Seus últimos arquivos exportados aparecerão aqui com prévia depois da primeira exportação.</translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation>Suas pastas de exportação recentes aparecerão aqui depois da primeira exportação.</translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation>Painel de exportação: %1 arquivos | PNG %2 | JPG %3 | PDF %4 | prévias recentes %5</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Move this pin left</source>
        <translation>Mover este item fixado para a esquerda</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation>Mover este item fixado para a direita</translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation>Falha ao fixar exportação</translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n exportação</numerusform>
            <numerusform>%1
%n exportações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentWork</name>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>há 1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>há %1 minutos</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>há 1 hora</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>há %1 horas</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>há %1 dias</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d &apos;de&apos; MMM</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>The palette-extraction component is not installed. Install it to extract brand colors from a logo.</source>
        <translation>O componente de extração de paletas não está instalado. Instale-o para extrair as cores da marca de um logotipo.</translation>
    </message>
    <message>
        <source>The clipboard holds too much to paste.</source>
        <translation>A área de transferência tem conteúdo demais para colar.</translation>
    </message>
    <message>
        <source>The table has %1 columns named %2: rename all but one of them</source>
        <translation>A tabela tem %1 colunas chamadas %2: renomeie todas menos uma</translation>
    </message>
    <message>
        <source>Could not read the picture %1.</source>
        <translation>Não foi possível ler a imagem %1.</translation>
    </message>
    <message>
        <source>Design not found: %1</source>
        <translation>Design não encontrado: %1</translation>
    </message>
    <message>
        <source>No project.json in %1</source>
        <translation>Nenhum project.json em %1</translation>
    </message>
    <message>
        <source>Could not read the design %1: %2</source>
        <translation>Não foi possível ler o design %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the table has more than %2 cells</source>
        <translation>A linha %1 da tabela tem mais de %2 células</translation>
    </message>
    <message>
        <source>The %1 starting on line %2 of the table is longer than %3 characters (a quote that is never closed?)</source>
        <translation>%1 que começa na linha %2 da tabela tem mais de %3 caracteres (aspas que nunca se fecham?)</translation>
    </message>
    <message>
        <source>The table is empty: its first row should name the columns</source>
        <translation>A tabela está vazia: a primeira linha deve nomear as colunas</translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation>Tabela não encontrada: %1</translation>
    </message>
    <message>
        <source>Could not read %1: not a regular file</source>
        <translation>Não foi possível ler %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Templates folder not found: %1</source>
        <translation>Pasta de modelos não encontrada: %1</translation>
    </message>
    <message>
        <source>Template file not found: %1</source>
        <translation>Arquivo de modelo não encontrado: %1</translation>
    </message>
    <message>
        <source>Not a template id: &apos;%1&apos;</source>
        <translation>Não é um modelo conhecido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no Excel workbook (.xlsx)</source>
        <translation>%1 não é uma pasta de trabalho do Excel (.xlsx)</translation>
    </message>
    <message>
        <source>%1 is a damaged workbook</source>
        <translation>%1 é uma pasta de trabalho danificada</translation>
    </message>
    <message>
        <source>%1 holds a part too large to read</source>
        <translation>%1 contém uma parte grande demais para ser lida</translation>
    </message>
    <message>
        <source>%1 would unpack to more than 1 GB: save the table as CSV</source>
        <translation>%1 ocuparia mais de 1 GB descompactado: salve a tabela como CSV</translation>
    </message>
    <message>
        <source>%1 is too large to read: save the table as CSV</source>
        <translation>%1 é grande demais para ser lido: salve a tabela como CSV</translation>
    </message>
    <message>
        <source>%1 could not be read as an Excel workbook (%2)</source>
        <translation>Não foi possível ler %1 como pasta de trabalho do Excel (%2)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.</source>
        <translation>Não é possível ler pastas de trabalho do Excel: %1 Reinstale o Maquetra ou salve a tabela como CSV.</translation>
    </message>
    <message>
        <source>The brand logo %1 was skipped: %2.</source>
        <translation>O logotipo da marca %1 foi ignorado: %2.</translation>
    </message>
    <message>
        <source>Brand setup: not configured | Style: %1</source>
        <translation>Marca: não configurada | Estilo: %1</translation>
    </message>
    <message>
        <source>The icon index %1 lists no icons.</source>
        <translation>O índice de ícones %1 não contém nenhum ícone.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is a link leading out of the project folder</source>
        <translation>Não foi possível ler %1: é um link que leva para fora da pasta do projeto</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Não foi possível ler %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Could not read %1: the file is too large (%2 MB; the limit is %3 MB)</source>
        <translation>Não foi possível ler %1: o arquivo é grande demais (%2 MB; o limite é de %3 MB)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Could not replace %1</source>
        <translation>Não foi possível substituir %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: %3</source>
        <translation>Não foi possível copiar %1 para %2: %3</translation>
    </message>
    <message>
        <source>Could not keep the times and permissions of %1 on %2</source>
        <translation>Não foi possível manter as datas e permissões de %1 em %2</translation>
    </message>
    <message>
        <source>Page %1 does not exist</source>
        <translation>A página %1 não existe</translation>
    </message>
    <message>
        <source>Could not create a temporary folder in %1: %2</source>
        <translation>Não foi possível criar uma pasta temporária em %1: %2</translation>
    </message>
    <message>
        <source>The settings must be a JSON object.</source>
        <translation>As configurações devem ser um objeto JSON.</translation>
    </message>
    <message>
        <source>%1 would hold %2 MB; the limit is %3 MB</source>
        <translation>%1 teria %2 MB; o limite é de %3 MB</translation>
    </message>
</context>
<context>
    <name>TemplateFilters</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All Sections</source>
        <translation>Todas as seções</translation>
    </message>
    <message>
        <source>All Businesses</source>
        <translation>Todos os negócios</translation>
    </message>
    <message>
        <source>All Objectives</source>
        <translation>Todos os objetivos</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos os grupos</translation>
    </message>
    <message>
        <source>All Sizes</source>
        <translation>Todos os tamanhos</translation>
    </message>
    <message>
        <source>All Trades</source>
        <translation>Todos os ramos</translation>
    </message>
    <message>
        <source>All Performance</source>
        <translation>Qualquer desempenho</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Todos os modelos</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Pronto para a marca</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Favorites + Brand Ready</source>
        <translation>Favoritos + prontos para a marca</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendados</translation>
    </message>
    <message>
        <source>Most Started</source>
        <translation>Mais usados</translation>
    </message>
    <message>
        <source>Most Exported</source>
        <translation>Mais exportados</translation>
    </message>
    <message>
        <source>Best Conversion</source>
        <translation>Melhor conversão</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Em alta</translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation>Campeão de conversão</translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation>Alta conversão</translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation>%1 [Pronto para a marca]</translation>
    </message>
</context>
<context>
    <name>TextContrast</name>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3 (needs %4).</source>
        <translation>Menor contraste dos modelos: %1 sobre %2 chega a %3 (precisa de %4).</translation>
    </message>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts such text to %5.</source>
        <translation>Menor contraste dos modelos: %1 sobre %2 chega a %3; precisa de %4. Aplicar marca ajusta esse texto para %5.</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texto principal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Texto da chamada para ação</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Chamada para ação</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation>Nenhum programa deste computador conseguiu abrir a pasta:
%1</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>maquetra::AIPanel</name>
    <message>
        <source>Prompt or text input</source>
        <translation>Prompt ou texto</translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation>Executar ferramenta de IA selecionada</translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation>Ferramentas de IA</translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation>As sugestões da ferramenta e suas observações aparecem aqui.</translation>
    </message>
</context>
<context>
    <name>maquetra::AssetPanel</name>
    <message>
        <source>Assets</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Insert Selected Asset</source>
        <translation>Inserir recurso selecionado</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation>✓ Aprovado (precisa de %1)</translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation>✗ Reprovado (precisa de %1): Aplicar marca usa %2 (%3)</translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation>Prévia da marca</translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation>Revise os papéis da marca gerados antes de aplicá-los à tela.</translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation>Como o texto fica sobre os papéis atrás dele nos modelos:</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Call-to-action text: %1 | Body text: %2</source>
        <translation>Texto da chamada para ação: %1 | Texto principal: %2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Chamada para ação</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texto principal</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Texto da chamada para ação</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Cor do texto principal</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandKitCard</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Edit brand</source>
        <translation>Editar marca</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marca</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>Seu negócio</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation>Perfil da marca</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation>Extrair cores</translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation>Caminho do logotipo</translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation>Estilo predefinido</translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation>A extração de cores do logotipo está disponível.</translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation>Instale o componente de extração de paleta para extrair as cores de um logotipo automaticamente.</translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation>Prévia dos papéis</translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation>Preparo da marca</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Escolher logotipo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.svg *.webp)</translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation>Escolha primeiro uma imagem de logotipo.</translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation>Preparo da marca: %1%
%2</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Ponto forte: </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueio: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation>Sua marca está pronta para ser aplicada em modelos e exportações.</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Cor principal</translation>
    </message>
    <message>
        <source>Secondary color</source>
        <translation>Cor secundária</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Cor de destaque</translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation>Tabelas (*.csv *.tsv *.txt *.xlsx);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Concluído, com problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation>Criação em lote</translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation>Nenhuma tabela escolhida</translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation>Escolher tabela...</translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation>Espaços reservados no design</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Espaço reservado</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Recebe</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation>Colunas da tabela</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation>Vincular camadas de imagem a colunas</translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation>Camada de imagem</translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation>Linha de prévia na tela</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation>PDFs para impressão (sangria e marcas de corte)</translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation>Pastas de projeto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation>Ignorar linhas com problemas (senão, elas são criadas mantendo o espaço reservado)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Escolher tabela</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation>(não vinculada)</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Fundo da página</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (página %1)</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrada</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Coluna inexistente</translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation>(coluna %1, sem nome)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation>Criar %1 designs</translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation>A linha %1 está completa.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation>Escolha a pasta de destino dos designs.</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Criando...</translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation>Criando %1 de %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n linha</numerusform>
            <numerusform>%1, %n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>%n design criado: %1 completos, %2 com problemas, %3 ignorados, %4 com falha.</numerusform>
            <numerusform>%n designs criados: %1 completos, %2 com problemas, %3 ignorados, %4 com falha.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation>Gerenciador de campanhas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Use case</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation>Tamanhos do pacote</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation>Editar pacotes de campanha salvos</translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation>Nova campanha</translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation>Post do Instagram</translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation>Link do Facebook</translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation>Campanha personalizada</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campanha</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Cópia de %1</translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Escolha uma cor</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Escolher cor</translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Espessura da borda</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raio dos cantos</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Foco do recorte</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
</context>
<context>
    <name>maquetra::CreateDesignSection</name>
    <message>
        <source>%1×%2 px</source>
        <translation>%1×%2 px</translation>
    </message>
    <message>
        <source>%1 · %2 px · %3</source>
        <translation>%1 · %2 px · %3</translation>
    </message>
    <message>
        <source>Previous sizes</source>
        <translation>Tamanhos usados antes</translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation>Mais tamanhos</translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation>Criar um design</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamanho livre</translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation>Qualquer largura e altura, em pixels, milímetros ou polegadas</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Qualquer tamanho</translation>
    </message>
</context>
<context>
    <name>maquetra::CreatorStudioWindow</name>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Gerar imagem</translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation>Exportar apresentação</translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation>Gerar clipe</translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation>Selecione uma imagem gerada para vê-la aqui.</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation>Estrutura do projeto</translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation>Biblioteca de personagens</translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation>Planejador de cenas</translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation>Modelos de IA locais</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation>Modelo de IA de imagem</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation>Descreva a cena, o assunto, o estilo, a lente, a iluminação e o clima.</translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation>Gerar neste computador</translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation>Salvar versão do projeto</translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation>Galeria de resultados</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation>Montagem de vídeo</translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation>Cenas na ordem da apresentação</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation>Incluir esta cena na exportação da apresentação</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation>Usar cena</translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation>Cartela de título</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation>Aplicar texto da cena</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimento Ken Burns</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte seco</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation>Segundos por cena</translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation>Segundos da cartela de título</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation>Como as imagens ocupam um quadro do tamanho escolhido: designs inteiros e fotos cobrindo o quadro; todas cobrindo; ou todas inteiras</translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation>Tamanho de saída</translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation>Gerar clipe da cena selecionada</translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation>Vídeos exportados</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nenhuma imagem selecionada</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Prévia indisponível</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation>Novo projeto pronto</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation>Abrir projeto do Creator Studio</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Falha ao abrir o projeto</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Digite primeiro uma descrição (prompt).</translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation>Já há uma imagem sendo gerada.</translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation>Falha ao gerar a imagem</translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation>Gerando a imagem neste computador...</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Falha na geração</translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation>Falha ao exportar a apresentação</translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation>Selecione primeiro pelo menos uma cena incluída.</translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation>Exportando a apresentação...</translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation>Exportação da apresentação cancelada</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Quadro %1 de %2</translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation>Já há um clipe sendo gerado.</translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation>Selecione primeiro uma cena.</translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation>A imagem da cena selecionada não foi encontrada.</translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation>Falha ao gerar o clipe</translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation>Gerando um clipe a partir de %1...</translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation>Falha ao gerar o clipe</translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation>Pasta do projeto: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation>Projeto aberto: %1</translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation>%1 Creator Studio</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versão animada de %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>%n exportação do Maquetra importada para o Creator Studio</numerusform>
            <numerusform>%n exportações do Maquetra importadas para o Creator Studio</numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation>Imagem gerada: %1</translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation>Imagem gerada salva em %1</translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation>Apresentação exportada: %1</translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation>Vídeo exportado para %1</translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation>Clipe gerado: %1</translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation>Clipe salvo em %1</translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation>Transforme seus designs e fotos em apresentações e vídeos curtos, direto neste computador.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personagens</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <translation>Storyboard</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation>Em uma próxima versão: um personagem, mascote ou produto com a mesma aparência em todas as cenas, a partir das suas imagens de referência e de um estilo fixo.</translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation>Em uma próxima versão: planeje um vídeo cena a cena, com um prompt, um personagem e anotações de câmera e clima para cada uma.</translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation>Imagens e clipes são criados em segundo plano, então você pode continuar trabalhando enquanto isso. O que está em andamento aparece aqui.</translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation>Criando uma imagem a partir deste prompt:
%1</translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation>Criar videoclipe</translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation>Os videoclipes são criados neste computador por um modelo de IA guardado em:
%1

Depois que o modelo estiver instalado, selecione uma cena e clique em Criar videoclipe para transformar a imagem dela em um clipe curto com movimento.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Aviso: %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::EditorWindow</name>
    <message>
        <source>Alignment: drag layers to snap to edges and centers.</source>
        <translation>Alinhamento: arraste as camadas para que se encaixem nas bordas e nos centros.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation>Falha ao inserir</translation>
    </message>
    <message>
        <source>Transparent PNG</source>
        <translation>PNG transparente</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Maquetra - %1</source>
        <translation>Maquetra - %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select: click to select, drag to move</source>
        <translation>Selecionar: clique para selecionar, arraste para mover</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text: click on the page to place a text</source>
        <translation>Texto: clique na página para colocar um texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rectangle: drag on the page to draw</source>
        <translation>Retângulo: arraste na página para desenhar</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Ellipse: drag on the page to draw</source>
        <translation>Elipse: arraste na página para desenhar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image: choose a picture to place</source>
        <translation>Imagem: escolha uma imagem para posicionar</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI: show the AI tools</source>
        <translation>IA: mostrar as ferramentas de IA</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos IA</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tarefas</translation>
    </message>
</context>
<context>
    <name>maquetra::ElementsPanel</name>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Search shapes, icons and decorations</source>
        <translation>Pesquisar formas, ícones e enfeites</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nada corresponde a &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>The icon set is not installed, so only shapes and decorations are offered.</source>
        <translation>O conjunto de ícones não está instalado, então só são oferecidas formas e enfeites.</translation>
    </message>
</context>
<context>
    <name>maquetra::ExportDialog</name>
    <message>
        <source> &amp;middot; &lt;a href=&quot;%1%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation> &amp;middot; &lt;a href=&quot;%1%2&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Export Review</source>
        <translation>Revisão da exportação</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation>Fundo transparente (só PNG)</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>Qualidade do JPG</translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation>Pacote de exportação</translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation>Tamanhos do lote</translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation>Prefixo opcional do lote</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefixo do nome do arquivo</translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation>Incluir o tamanho original da tela na exportação em lote</translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation>Criar uma subpasta para cada tamanho exportado</translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation>Reorganizar para cada tamanho</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
</context>
<context>
    <name>maquetra::FontPicker</name>
    <message>
        <source>In This Design</source>
        <translation>Neste design</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation>A fonte &quot;%1&quot; não está instalada; o texto dela aparece em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (ausente)</translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation>Ocultar Primeiros passos (continua na barra lateral)</translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation>Crie promoções e pacotes de conteúdo em vários tamanhos para o seu pequeno negócio, com um fluxo guiado que começa pela sua marca.</translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation>Início rápido com a sua marca</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar projeto guiado</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Repetir a última campanha</translation>
    </message>
    <message>
        <source>✓  </source>
        <translation>✓  </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>A fazer</translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation>Etapas: 1) Marca pronta  2) Modelo escolhido  3) Conteúdo personalizado  4) Pacote de exportação pronto</translation>
    </message>
    <message>
        <source>The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the placeholders, then export a campaign pack.</source>
        <translation>O caminho mais rápido para a primeira campanha: salve sua marca, escolha um modelo pronto para a marca, substitua os espaços reservados e exporte um pacote de campanha.</translation>
    </message>
</context>
<context>
    <name>maquetra::HomeSidebar</name>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
</context>
<context>
    <name>maquetra::HomeWindow</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language could not be saved in the settings file.</source>
        <translation>Não foi possível salvar o idioma no arquivo de configurações.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation>Problemas na inicialização</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation>Abrir um projeto salvo ou um arquivo do Publisher (Ctrl+O)</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Novo a partir de modelo</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Explorar modelos</translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation>Marca e campanhas</translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation>Perfil da marca</translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation>Pacotes de campanha</translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation>Histórico de publicações</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation>O caminho guiado do kit de marca ao pacote de campanha</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation>Abrir pasta de projetos</translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation>Abrir última pasta de exportação</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation>Status da IA</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checklist do primeiro projeto</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Sobre o Maquetra</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation>Um design em branco de qualquer tamanho (Ctrl+N)</translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation>Arquivos danificados separados</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Falha ao criar o projeto</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation>Falha ao abrir o modelo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation>Projetos e arquivos do Publisher (project.json *.pub);;Arquivos do Publisher (*.pub);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation>Escolha o project.json de uma pasta de projeto ou um arquivo do Publisher (.pub).</translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation>Falha no início rápido da campanha</translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation>Início rápido da campanha</translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation>Essa campanha não está mais disponível.</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Repetir a última campanha</translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation>Nenhuma campanha foi iniciada ainda.</translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation>Ainda não há exportações.</translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation>Pasta de projetos: </translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation>Pasta de modelos de IA: </translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation>Os projetos são salvos em:</translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation>Os modelos de IA ficam em:</translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation>O melhor primeiro passo:</translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation>- Configure seu perfil da marca</translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation>- Escolha um modelo pronto para a marca</translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation>- Use Início rápido com a sua marca para aplicar sua identidade automaticamente</translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation>- Exporte uma vez para concluir o checklist do primeiro projeto</translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation>Boas-vindas ao Maquetra</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir projeto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exportar novamente</translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation>Projeto do Maquetra</translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation>Ainda não há exportações recentes. Exporte primeiro uma arte do Maquetra e depois abra o Creator Studio de novo para importá-la automaticamente.</translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation>Falha no Creator Studio</translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation>Modelos prontos para a marca</translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation>Falha no início guiado</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar projeto guiado</translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation>Nenhum projeto guiado foi iniciado ainda.</translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation>A pasta do último projeto guiado ainda não foi encontrada.</translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation>Modelos favoritos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation>Perfil da marca de exemplo</translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation>Falha no perfil da marca de exemplo</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Pronto para a marca</translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation>Falha no projeto de exemplo</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation>Transforme suas últimas exportações com a marca em versões animadas para esta marca</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation>Transforme suas últimas exportações com a marca em versões animadas para %1</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versão animada de %1</translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation>Espaço %1</translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation>Importar arquivos do Publisher...</translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation>Vários arquivos do Publisher, ou uma pasta inteira, como projetos de uma só vez</translation>
    </message>
    <message>
        <source>Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this computer.</source>
        <translation>Promoções, posts para redes sociais, folhetos, ofertas do cardápio e artes de campanha para o seu negócio, criados neste computador.</translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation>Exporte um design para ver o que funciona</translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation>Cancelar selecionada</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation>Essa tarefa não está mais na lista.</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tarefas</translation>
    </message>
</context>
<context>
    <name>maquetra::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>O Maquetra vai mostrar o novo idioma na próxima vez que for aberto.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation>Modelo de IA (arquivo)</translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation>Modelo de IA (pasta)</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Required For</source>
        <translation>Necessário para</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation>Caminho / Instalação</translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation>Instalar modelo de IA de ampliação (ONNX)...</translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation>Remover modelo de IA de ampliação</translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation>Modelo de IA de ampliação removido.</translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation>Instalar pasta de modelo de IA de imagem...</translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation>Remover modelo de IA de imagem</translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation>Modelo de IA de texto para imagem removido.</translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation>Ajuda para instalar a remoção de fundo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation>Modelo de IA de remoção de fundo:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation>Não instalado. Na pasta do código-fonte do Maquetra, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; instala este modelo junto aos outros.</translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation>Falha ao escolher o modelo de IA</translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation>Selecionar arquivo de modelo de IA ONNX</translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation>Modelo de IA ONNX (*.onnx)</translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation>Selecionar pasta de modelo de IA de difusão local</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation>Instalado em:
%1</translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation>Falha ao remover</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation>Adicione modelos de IA ao Maquetra para que as ferramentas de IA funcionem direto neste computador.

Sua pasta de modelos de IA:
%1</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Remoção de fundo</translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation>A remoção de fundo usa um modelo de recorte neste computador; nada é enviado para a internet. Para instalar:

%1</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation>Abrir modelos de IA</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation>Os modelos de IA ficam em:
%1

O que você pode usar:</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
</context>
<context>
    <name>maquetra::NewProjectDialog</name>
    <message>
        <source>Custom size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Novo design</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>maquetra::PageStrip</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Move this page earlier</source>
        <translation>Mover esta página para antes</translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation>Mover esta página para depois</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Clique duas vezes para renomear</translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation>Verificação de impressão: pronta, com avisos.</translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation>Verificação de impressão: todas as imagens têm os pixels que a impressão precisa.</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation>Pronto para a gráfica (área de informações de 6 mm, marcas fora da sangria)</translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation>PDF para impressão (CMYK, PDF/X-4)</translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation>Opções do PDF para impressão</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Sangria</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exportar mesmo assim</translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueio: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ampliar 2x</translation>
    </message>
    <message>
        <source>Doubles the pixels of &apos;%1&apos; (undoable); export again afterwards.</source>
        <translation>Dobra os pixels de &quot;%1&quot; (pode ser desfeito); depois exporte novamente.</translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Verificação de impressão: %n item vai sair mal impresso.</numerusform>
            <numerusform>Verificação de impressão: %n itens vão sair mal impressos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for another task to finish…</source>
        <translation>Aguardando outra tarefa terminar…</translation>
    </message>
    <message>
        <source>Exporting %1 of %2…</source>
        <translation>Exportando %1 de %2…</translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message>
        <source>Highlight words in the canvas, then use these.</source>
        <translation>Destaque palavras na tela e depois use estas opções.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation>Gira no sentido horário em torno do centro. Com várias camadas, elas giram juntas.</translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation>Forma personalizada</translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation>Trocar logotipo</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation>Preenchimento em degradê</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Sombra projetada</translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation>Deixe em branco para manter as cores do próprio SVG</translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation>Aplicar propriedades</translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation>Posição e tamanho</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Preenchimento e contorno</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation>Cantos arredondados. 0 é um canto reto.</translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation>Redimensionar só o texto destacado (0 mantém o tamanho da camada)</translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation>Selecione uma única imagem para substituir</translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation>Os nomes não mudam na edição múltipla</translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation>Aplicar um nome de seção em comum</translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation>O texto não muda</translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation>Deixe em branco para manter as cores de texto atuais</translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation>Deixe em branco para manter os preenchimentos atuais</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n camada selecionada</numerusform>
            <numerusform>%n camadas selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Estilo da borda</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Espessura da borda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Text Align</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Text Padding</source>
        <translation>Margem interna</translation>
    </message>
    <message>
        <source>Paragraph Gap</source>
        <translation>Espaço entre parágrafos</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Início da linha</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Fim da linha</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raio dos cantos</translation>
    </message>
    <message>
        <source>Icon Colour</source>
        <translation>Cor do ícone</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Image Fit</source>
        <translation>Ajuste da imagem</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Foco do recorte</translation>
    </message>
    <message>
        <source>Crop Offset X</source>
        <translation>Deslocamento do recorte X</translation>
    </message>
    <message>
        <source>Crop Offset Y</source>
        <translation>Deslocamento do recorte Y</translation>
    </message>
    <message>
        <source>Crop Zoom</source>
        <translation>Zoom do recorte</translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation>Importar arquivos do Publisher</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation>Com limitações</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation>Não foi possível importar %1:
%2</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Não foi trazido:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation>Tudo o que o arquivo contém foi trazido.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation>
            <numerusform>%n quadro posicionado</numerusform>
            <numerusform>%n quadros posicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projeto: %1</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Cancelado: %n arquivo não foi importado.</numerusform>
            <numerusform>Cancelado: %n arquivos não foram importados.</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation>Selecione um arquivo para ver o que foi trazido.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>Importando %n arquivo do Publisher...</numerusform>
            <numerusform>Importando %n arquivos do Publisher...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation>Falha ao importar os arquivos do Publisher</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 de %2 · %3</translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation>Cancelando depois do arquivo em importação...</translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation>Importar os arquivos do Publisher escolhidos, ou todos os arquivos do Publisher de uma pasta e de suas subpastas?</translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation>Escolher arquivos...</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Escolher uma pasta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation>Arquivos do Publisher (*.pub *.PUB)</translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation>Pasta com arquivos do Publisher</translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation>Pasta para os novos projetos</translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation>Não há nenhum arquivo do Publisher (.pub) em %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Exports</source>
        <translation>Exportações</translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation>Campanhas clonadas</translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation>Histórico de publicações e exportações</translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation>Pesquisar nomes de projeto, nomes de campanha ou arquivos exportados</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir projeto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exportar novamente</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Enviar para o Creator Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation>Arte exportada | %1 | %2</translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation>Conjunto de variações da campanha | %1 | %2</translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation>Ainda não há atividade que corresponda a este filtro. Conclua uma exportação ou uma campanha clonada para montar este histórico.</translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exportado com %n item pendente</numerusform>
            <numerusform>%1 | exportado com %n itens pendentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation>Começar um novo projeto em uma tela em branco</translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation>Salvar seu projeto</translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation>Abrir de novo pelos projetos recentes</translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation>Recuperar um design pelo salvamento automático</translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation>Começar um design a partir de um modelo</translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation>Exportar um PNG</translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation>Exportar um PNG com fundo transparente</translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation>Exportar um JPG com fundo branco</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exportar um PDF</translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation>Remover o fundo de uma foto (depois que a remoção de fundo estiver instalada)</translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation>Ampliar uma imagem 2x</translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation>Ampliar uma imagem com o modelo de IA (depois que o modelo estiver instalado)</translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation>Acompanhar uma tarefa no painel de tarefas e cancelar uma</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checklist do primeiro projeto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation>Antes de compartilhar seu primeiro design, experimente cada um destes itens uma vez. As marcações são só para você: elas não ficam salvas.</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation>Tamanho desconhecido</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation>Seus designs aparecem aqui. Comece com um tamanho acima ou um modelo abaixo.</translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation>Projetos mais novos</translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation>Projetos mais antigos</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Projetos recentes</translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation>Ajustar as camadas existentes à nova tela</translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation>Redimensionar as camadas por igual</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionar tela</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation>Redimensionar todas as camadas pelo mesmo fator e centralizar o design na nova tela</translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation>Vincular largura e altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message>
        <source>Hide Files</source>
        <translation>Ocultar arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>Mostrar %n arquivo</numerusform>
            <numerusform>Mostrar %n arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation>Tamanhos personalizados, separados por vírgula</translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation>Pesquisar tamanhos</translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation>Tamanho desconhecido, deixado fora da exportação: %1</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Observação: </translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>Grupo: </translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation>Inícios %1 | Exportações %2</translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Categoria: </translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Tamanhos: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Seções: </translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation>Segmentos: </translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation>Objetivos: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Tags: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualidade: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Desempenho: </translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation>Observação do favorito: </translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation>Grupo do favorito: </translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Inícios: %1</translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation>Exportações: %1</translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation>Conversão: %1%</translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Ideal para marcas</translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation>Pesquise por nome do modelo, uso, seção ou tag</translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation>Nenhum modelo encontrado</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation>Seções do modelo selecionado, separadas por vírgula</translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation>Salvar seções</translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation>Falha ao salvar as seções</translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation>Observação do favorito para o modelo selecionado</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Salvar observação</translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation>Falha ao salvar a observação</translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation>Grupo do favorito, por exemplo Lançamentos</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salvar grupo</translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation>Falha ao salvar o grupo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritar</translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation>Falha ao favoritar</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>Usar modelo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Desfavoritar</translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation>%1 [Favorito]</translation>
    </message>
    <message>
        <source>Trades: </source>
        <translation>Profissões: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Profissão</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatePanel</name>
    <message>
        <source>Category: </source>
        <translation>Categoria: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Seções: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Tags: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Tamanhos: </translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Ideal para marcas</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar modelo</translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation>Atualizar modelos</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation>Tamanhos: </translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation>Explorar todos os modelos</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Pesquisar modelos</translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation>Os modelos aparecerão aqui quando a biblioteca de modelos estiver instalada.</translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation>Nenhum modelo corresponde a estes filtros.</translation>
    </message>
</context>
</TS>
