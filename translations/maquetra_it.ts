<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AIService</name>
    <message>
        <source>Image generation needs a local generation backend, which this installation does not include</source>
        <translation>La generazione di immagini richiede un motore di generazione locale che questa installazione non include</translation>
    </message>
    <message>
        <source>Image-to-video clips need a local generation backend, which this installation does not include</source>
        <translation>Le clip video da immagini richiedono un motore di generazione locale che questa installazione non include</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ingrandisci 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Modello di IA per ingrandire</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Genera immagine</translation>
    </message>
    <message>
        <source>needs a local generation backend, which this installation does not include</source>
        <translation>richiede un motore di generazione locale che questa installazione non include</translation>
    </message>
    <message>
        <source>install an ONNX model in Model Manager</source>
        <translation>installa un modello di IA ONNX in Modelli di IA</translation>
    </message>
    <message>
        <source>install a local diffusion model folder in Model Manager</source>
        <translation>installa una cartella di modello di IA di diffusione locale in Modelli di IA</translation>
    </message>
    <message>
        <source>Works immediately:</source>
        <translation>Funziona subito:</translation>
    </message>
    <message>
        <source>Needs extra setup:</source>
        <translation>Richiede configurazione:</translation>
    </message>
    <message>
        <source>Not included in this installation:</source>
        <translation>Non incluso in questa installazione:</translation>
    </message>
    <message>
        <source>install the background-removal component (Model Manager shows how)</source>
        <translation>installa il componente per rimuovere lo sfondo (Modelli di IA spiega come)</translation>
    </message>
    <message>
        <source>Uses ONNX Runtime and the segmentation model %1</source>
        <translation>Usa ONNX Runtime e il modello di segmentazione %1</translation>
    </message>
    <message>
        <source>Needs a local diffusion model folder at %1</source>
        <translation>Richiede una cartella di modello locale per la generazione di immagini in %1</translation>
    </message>
    <message>
        <source>Local diffusion model folder at %1</source>
        <translation>Cartella di modello locale per la generazione di immagini in %1</translation>
    </message>
    <message>
        <source>Built in (Lanczos resampling, no model needed)</source>
        <translation>Integrato (ricampionamento Lanczos, nessun modello necessario)</translation>
    </message>
    <message>
        <source>Needs ONNX model at %1</source>
        <translation>Richiede un modello ONNX in %1</translation>
    </message>
    <message>
        <source>Needs setup</source>
        <translation>Da configurare</translation>
    </message>
    <message>
        <source>Not included</source>
        <translation>Non incluso</translation>
    </message>
</context>
<context>
    <name>AITools</name>
    <message>
        <source>The background-removal model did not return a mask.</source>
        <translation>Il modello di rimozione dello sfondo non ha restituito alcuna maschera.</translation>
    </message>
    <message>
        <source>The background-removal model returned a truncated mask.</source>
        <translation>Il modello di rimozione dello sfondo ha restituito una maschera incompleta.</translation>
    </message>
    <message>
        <source>The background removal backend is not installed. %1</source>
        <translation>Il modulo di rimozione dello sfondo non è installato. %1</translation>
    </message>
    <message>
        <source>The background-removal model does not take a 1 x 3 x H x W picture.</source>
        <translation>Il modello di rimozione dello sfondo non accetta un&apos;immagine 1 x 3 x A x L.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Memoria insufficiente per un&apos;immagine di %1 x %2.</translation>
    </message>
    <message>
        <source>The %1 weights are not installed; expected at %2</source>
        <translation>I dati del modello %1 non sono installati; percorso previsto: %2</translation>
    </message>
    <message>
        <source>Unknown background-removal weights: %1</source>
        <translation>Dati di rimozione dello sfondo sconosciuti: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Local image generation is not set up. Install a model folder for the local diffusion pipeline through the Model Manager to generate backdrops offline.</source>
        <translation>La generazione locale di immagini non è configurata. Installa una cartella di modello per la generazione locale da &quot;Modelli di IA&quot; per creare sfondi offline.</translation>
    </message>
    <message>
        <source>Cannot save pictures in the format &quot;.%1&quot;: %2</source>
        <translation>Impossibile salvare immagini nel formato &quot;.%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>Cannot resize an empty picture or to an empty size.</source>
        <translation>Impossibile ridimensionare un&apos;immagine vuota o a una dimensione nulla.</translation>
    </message>
    <message>
        <source>The model returned a tensor of shape %1; expected 1 x 3 x height x width.</source>
        <translation>Il modello ha restituito dati di forma %1; previsto: 1 x 3 x altezza x larghezza.</translation>
    </message>
    <message>
        <source>Unknown model id: %1</source>
        <translation>Modello sconosciuto: %1</translation>
    </message>
    <message>
        <source>%1 is not a file model.</source>
        <translation>%1 non è un modello a file singolo.</translation>
    </message>
    <message>
        <source>This entry is not installed from a directory.</source>
        <translation>Questo elemento non si installa da una cartella.</translation>
    </message>
    <message>
        <source>This entry is not installed from a file.</source>
        <translation>Questo elemento non si installa da un file.</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>Cartella non trovata: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Choose a model folder outside %1 and not containing it.</source>
        <translation>Scegli una cartella di modello esterna a %1 e che non la contenga.</translation>
    </message>
    <message>
        <source>The model %1 has no input or no output.</source>
        <translation>Il modello %1 non ha un ingresso o un&apos;uscita.</translation>
    </message>
    <message>
        <source>The model %1 could not be loaded: %2</source>
        <translation>Impossibile caricare il modello %1: %2</translation>
    </message>
    <message>
        <source>The model&apos;s input is not a tensor: %1</source>
        <translation>L&apos;ingresso del modello non ha un formato di dati valido: %1</translation>
    </message>
    <message>
        <source>The model&apos;s first output is not a tensor.</source>
        <translation>La prima uscita del modello non ha un formato di dati valido.</translation>
    </message>
    <message>
        <source>The model&apos;s first output does not hold float32 values.</source>
        <translation>La prima uscita del modello non contiene valori float32.</translation>
    </message>
    <message>
        <source>The model could not process the picture: %1</source>
        <translation>Il modello non è riuscito a elaborare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>The preprocessing file %1 of the background-removal model is not valid: %2</source>
        <translation>Il file di preelaborazione %1 del modello di rimozione dello sfondo non è valido: %2</translation>
    </message>
    <message>
        <source>Local image generation model not found. Install a diffusion model folder at: %1</source>
        <translation>Modello di generazione locale di immagini non trovato. Installa una cartella di modello in: %1</translation>
    </message>
    <message>
        <source>The image generation pipeline could not be loaded.</source>
        <translation>Impossibile caricare la generazione di immagini.</translation>
    </message>
    <message>
        <source>Enter a prompt before running Generate Image.</source>
        <translation>Inserisci una descrizione prima di avviare &quot;Genera immagine&quot;.</translation>
    </message>
    <message>
        <source>The image generation pipeline returned no picture.</source>
        <translation>La generazione di immagini non ha restituito alcuna immagine.</translation>
    </message>
    <message>
        <source>Upscale model not found. Install it via Model Manager, or place it at: %1</source>
        <translation>Modello di ingrandimento non trovato. Installalo da &quot;Modelli di IA&quot; o inseriscilo in: %1</translation>
    </message>
    <message>
        <source>Using the loaded segmentation model...</source>
        <translation>Uso del modello di segmentazione caricato...</translation>
    </message>
    <message>
        <source>Loading the segmentation model...</source>
        <translation>Caricamento del modello di segmentazione...</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Lettura dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Finding the subject...</source>
        <translation>Individuazione del soggetto...</translation>
    </message>
    <message>
        <source>Saving the cut-out...</source>
        <translation>Salvataggio del ritaglio...</translation>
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
        <translation>Grafiche di marketing per piccole imprese: post per i social, storie, banner, volantini, poster, menu e biglietti da visita, creati su questo computer.</translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Maquetra è software libero distribuito con la GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation>I componenti installati insieme (ONNX Runtime, il modello di IA per rimuovere lo sfondo, i font e le icone) mantengono le proprie licenze, elencate in %1.</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Informazioni su Maquetra</translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation>origine nota</translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation>Recupero file: tutti i file collegati sono disponibili per la modifica e l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation>Recupero file: in questo progetto non ci sono ancora immagini collegate.</translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation>File mancanti: </translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation>File recuperabili: </translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation>File disponibili: </translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation>[mancante] </translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation>[recuperabile] %1 da %2</translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation>Tutti i file collegati sono disponibili.</translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation>Salvando il progetto, i file recuperabili verranno copiati nella cartella del progetto.</translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation>Sostituisci o importa di nuovo i file mancanti prima di esportare, per un risultato affidabile.</translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Recupero file: manca %n file in questo progetto, da sistemare prima dell&apos;esportazione.</numerusform>
            <numerusform>Recupero file: mancano %n file in questo progetto, da sistemare prima dell&apos;esportazione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Recupero file: %n file può essere ricopiato dal modello o dall&apos;origine al salvataggio.</numerusform>
            <numerusform>Recupero file: %n file possono essere ricopiati dal modello o dall&apos;origine al salvataggio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation>Il tuo profilo del brand non ha ancora nome dell&apos;attività, slogan o logo. Aggiungili con Controlla configurazione del brand, poi applica di nuovo gli elementi del brand.</translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation>Non sono stati trovati livelli segnaposto per nome del brand, slogan o logo.</translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation>- il nome dell&apos;attività in «%1»</translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation>- lo slogan in «%1»</translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation>- il logo in «%1»</translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation>È stato riutilizzato il logo già presente in questo progetto.</translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>%n segnaposto compilato dal tuo profilo del brand:</numerusform>
            <numerusform>%n segnaposto compilati dal tuo profilo del brand:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandProfileService</name>
    <message>
        <source>Business name is set.</source>
        <translation>Il nome dell&apos;attività è impostato.</translation>
    </message>
    <message>
        <source>Add a business name so templates can replace brand placeholders.</source>
        <translation>Aggiungi il nome dell&apos;attività perché i modelli possano sostituire i segnaposto del brand.</translation>
    </message>
    <message>
        <source>Logo is ready for Brand Ready templates.</source>
        <translation>Il logo è pronto per i modelli pronti per il brand.</translation>
    </message>
    <message>
        <source>Add a logo to replace logo placeholders automatically.</source>
        <translation>Aggiungi un logo per sostituire automaticamente i segnaposto del logo.</translation>
    </message>
    <message>
        <source>Tagline is available for footer and support copy.</source>
        <translation>Lo slogan è disponibile per piè di pagina e testi di supporto.</translation>
    </message>
    <message>
        <source>Add a tagline for templates that use brand support copy.</source>
        <translation>Aggiungi uno slogan per i modelli che usano testi di supporto del brand.</translation>
    </message>
    <message>
        <source>Brand colors are ready for Apply Brand.</source>
        <translation>I colori del brand sono pronti per Applica brand.</translation>
    </message>
    <message>
        <source>Brand setup looks strong for branded template work.</source>
        <translation>La configurazione del brand è solida per lavorare con i modelli del brand.</translation>
    </message>
    <message>
        <source>Brand setup is usable, but a few missing details may reduce polish.</source>
        <translation>La configurazione del brand è utilizzabile, ma qualche dettaglio mancante può togliere rifinitura.</translation>
    </message>
    <message>
        <source>Brand setup is still incomplete for a confident branded-content workflow.</source>
        <translation>La configurazione del brand è ancora incompleta per creare contenuti del brand con sicurezza.</translation>
    </message>
</context>
<context>
    <name>CopyAssistant</name>
    <message>
        <source>Style cue: %1 | Tone: %2</source>
        <translation>Stile: %1 | Tono: %2</translation>
    </message>
    <message>
        <source>Primary %1 | Secondary %2 | Accent %3
Recommended treatment for %4: %5</source>
        <translation>Primario %1 | Secondario %2 | Accento %3
Trattamento consigliato per %4: %5</translation>
    </message>
    <message>
        <source>Written into “%1”: %2</source>
        <translation>Scritto in “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” did not fit the box, so a shorter form was written.</source>
        <translation>“%1” non entrava nel riquadro, quindi è stata scritta una versione più breve.</translation>
    </message>
    <message>
        <source>Set at %1 px instead of %2 px to fit the box.</source>
        <translation>Impostato a %1 px invece di %2 px per entrare nel riquadro.</translation>
    </message>
    <message>
        <source>Select a text layer to write the suggestion into it.</source>
        <translation>Seleziona un livello di testo per scriverci il suggerimento.</translation>
    </message>
    <message>
        <source>No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the box or shorten the text by hand.</source>
        <translation>Nessun suggerimento entra in “%1” a %2 px o più, quindi non è stato scritto nulla. Ingrandisci il riquadro o accorcia il testo a mano.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
</context>
<context>
    <name>CreatorStudio</name>
    <message>
        <source>A clip of %1 seconds at %2 frames per second is not usable.</source>
        <translation>Una clip di %1 secondi a %2 fotogrammi al secondo non è utilizzabile.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Local image-to-video model not found. Install a local model folder at: %1</source>
        <translation>Modello video da immagini non trovato. Installa una cartella di modello in: %1</translation>
    </message>
    <message>
        <source>The local image-to-video backend could not load the model.</source>
        <translation>Impossibile caricare il modello video da immagini.</translation>
    </message>
    <message>
        <source>The local image-to-video pipeline returned no frames.</source>
        <translation>La creazione video da immagini non ha restituito alcun fotogramma.</translation>
    </message>
    <message>
        <source>Unsupported video format: %1</source>
        <translation>Formato video non supportato: %1</translation>
    </message>
    <message>
        <source>Add at least one generated image before exporting a video.</source>
        <translation>Aggiungi almeno un&apos;immagine generata prima di esportare un video.</translation>
    </message>
    <message>
        <source>No generated image files were found for export.</source>
        <translation>Non è stata trovata alcuna immagine generata da esportare.</translation>
    </message>
    <message>
        <source>A slideshow time of %1 seconds is not usable.</source>
        <translation>Una durata della presentazione di %1 secondi non è utilizzabile.</translation>
    </message>
    <message>
        <source>Cannot scale the image %1 (%2 x %3) to the slideshow&apos;s %4 x %5</source>
        <translation>Impossibile adattare l&apos;immagine %1 (%2 x %3) al formato %4 x %5 della presentazione</translation>
    </message>
    <message>
        <source>Unknown slideshow size: %1</source>
        <translation>Formato della presentazione sconosciuto: %1</translation>
    </message>
    <message>
        <source>Unknown picture fit: %1</source>
        <translation>Adattamento dell&apos;immagine sconosciuto: %1</translation>
    </message>
    <message>
        <source>Cannot open the image %1: %2</source>
        <translation>Impossibile aprire l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>The %1 encoder is not available.</source>
        <translation>Il codificatore %1 non è disponibile.</translation>
    </message>
    <message>
        <source>The %1 file writer is not available.</source>
        <translation>Impossibile scrivere il formato di file %1.</translation>
    </message>
    <message>
        <source>Could not write the video file %1 (%2): %3</source>
        <translation>Impossibile scrivere il file video %1 (%2): %3</translation>
    </message>
    <message>
        <source>Could not convert a frame for %1</source>
        <translation>Impossibile convertire un fotogramma per %1</translation>
    </message>
    <message>
        <source>Cannot resize a %1 x %2 picture to %3 x %4.</source>
        <translation>Impossibile ridimensionare un&apos;immagine di %1 x %2 a %3 x %4.</translation>
    </message>
    <message>
        <source>The video and picture-scaling component is not available: %1 Reinstall Maquetra.</source>
        <translation>Il componente video e di ridimensionamento delle immagini non è disponibile: %1 Reinstalla Maquetra.</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>richiede %1</translation>
    </message>
    <message>
        <source>MP4 ready</source>
        <translation>MP4 pronto</translation>
    </message>
    <message>
        <source>MP4 needs extra runtime setup</source>
        <translation>MP4 richiede componenti aggiuntivi</translation>
    </message>
    <message>
        <source>MP4 needs %1</source>
        <translation>MP4 richiede %1</translation>
    </message>
    <message>
        <source>Local image-to-video ready</source>
        <translation>Video da immagini pronto</translation>
    </message>
    <message>
        <source>Local image-to-video needs model and backend setup</source>
        <translation>Il video da immagini richiede la configurazione di modello e modulo</translation>
    </message>
    <message>
        <source>Runtime status: GIF ready | %1 | %2</source>
        <translation>Stato: GIF pronto | %1 | %2</translation>
    </message>
    <message>
        <source>Current local image model path:</source>
        <translation>Cartella attuale del modello di immagini:</translation>
    </message>
    <message>
        <source>Current local image-to-video model path:</source>
        <translation>Cartella attuale del modello video da immagini:</translation>
    </message>
    <message>
        <source>Runtime validation:</source>
        <translation>Verifica dei componenti:</translation>
    </message>
    <message>
        <source>- GIF export: %1</source>
        <translation>- Esportazione GIF: %1</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>non pronto</translation>
    </message>
    <message>
        <source>- MP4 export: %1</source>
        <translation>- Esportazione MP4: %1</translation>
    </message>
    <message>
        <source>- Image-to-video model: %1</source>
        <translation>- Modello video da immagini: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovato</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>- Image-to-video backend: %1</source>
        <translation>- Modulo video da immagini: %1</translation>
    </message>
    <message>
        <source>- Image-to-video export writer: %1</source>
        <translation>- Scrittura video da immagini: %1</translation>
    </message>
    <message>
        <source>Planned model management:</source>
        <translation>Presto nella gestione dei modelli:</translation>
    </message>
    <message>
        <source>- text-to-image models</source>
        <translation>- modelli di immagini da testo</translation>
    </message>
    <message>
        <source>- image-to-video models</source>
        <translation>- modelli video da immagini</translation>
    </message>
    <message>
        <source>- LoRAs and adapters</source>
        <translation>- LoRA e adattatori</translation>
    </message>
    <message>
        <source>- hardware-aware recommendations</source>
        <translation>- consigli adatti al tuo computer</translation>
    </message>
    <message>
        <source>- install/validate/remove flows</source>
        <translation>- installazione, verifica e rimozione</translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation>Nessun modello in evidenza
Avvia un progetto pronto per il brand per creare uno storico
Tendenza: raccolta dati in corso</translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation>%1 avvii | %2 esportazioni</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>Tendenza: %1</translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation>Cronologia: %1</translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation>Nessuna cronologia</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Sezioni: %1</translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation>Nessuna sezione</translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation>Il modello più efficace comparirà dopo i primi avvii.</translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation>Tendenza del modello in evidenza: %1 | slancio %2</translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation>Analisi per settore: settore migliore %1 (%2% di conversione) | tipo di campagna migliore %3 (%4% di conversione)</translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Dashboard campagne: %n pacchetto | ultima campagna %1 | varianti %2</numerusform>
            <numerusform>Dashboard campagne: %n pacchetti | ultima campagna %1 | varianti %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation>non ancora avviata</translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation>Nessun dato sui modelli</translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation>Nessun dato di conversione</translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation>%1% per %2</translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation>raccolta dati in corso</translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation>converte in questo giro</translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation>sta prendendo slancio</translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation>in crescita e converte</translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation>usato più volte</translation>
    </message>
    <message>
        <source>first wins</source>
        <translation>primi successi</translation>
    </message>
    <message>
        <source>warming up</source>
        <translation>in avvio</translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation>Slancio delle campagne</translation>
    </message>
    <message>
        <source>growing</source>
        <translation>in crescita</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>agli inizi</translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation>Apri pacchetti campagna</translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation>Modello in evidenza: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nessuno per ora</translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation>Attività di esportazione</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attiva</translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation>Apri cronologia pubblicazioni</translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation>Conversione recente: %1</translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation>Modelli vincenti</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Sfoglia modelli</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n pacchetto
%1 varianti
Tendenza: %2</numerusform>
            <numerusform>%n pacchetti
%1 varianti
Tendenza: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 esportazioni guidate
%n file recente
Tendenza: %2</numerusform>
            <numerusform>%1 esportazioni guidate
%n file recenti
Tendenza: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>%n modello non è leggibile ed è escluso dalla libreria:
%1</numerusform>
            <numerusform>%n modelli non sono leggibili e sono esclusi dalla libreria:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Brand completeness: %1%</source>
        <translation>Brand completo al %1%</translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>Usato %n volta</numerusform>
            <numerusform>Usato %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>Esportato %n volta</numerusform>
            <numerusform>Esportato %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow.</source>
        <translation>Non c&apos;è ancora un pacchetto campagna pensato per questo tipo di attività. Apri &quot;Pacchetti campagna&quot; e adattane uno al tuo lancio.</translation>
    </message>
    <message>
        <source>Add or mark templates as Brand Ready to unlock one-click branded starts.</source>
        <translation>Aggiungi modelli o segnali come &quot;Pronto per il brand&quot; per partire con il tuo brand in un clic.</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppo: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Recommendations will appear once templates are available for your current brand setup.</source>
        <translation>I consigli appariranno quando ci saranno modelli per il tuo brand.</translation>
    </message>
    <message>
        <source>Conversion %1%</source>
        <translation>Conversione %1%</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Sezioni: %1</translation>
    </message>
    <message>
        <source>Business fit: %1</source>
        <translation>Adatto a: %1</translation>
    </message>
    <message>
        <source>Objectives: %1</source>
        <translation>Obiettivi: %1</translation>
    </message>
    <message>
        <source>Objective-matched starters will appear here once templates map cleanly to your business goals.</source>
        <translation>Qui appariranno i modelli adatti ai tuoi obiettivi quando corrisponderanno ai traguardi della tua attività.</translation>
    </message>
    <message>
        <source>%1% conversion</source>
        <translation>%1% di conversione</translation>
    </message>
    <message>
        <source>New objective fit</source>
        <translation>Nuovo, adatto ai tuoi obiettivi</translation>
    </message>
    <message>
        <source>Templates with strong start-to-export conversion will appear here.</source>
        <translation>Qui appariranno i modelli che arrivano più spesso fino all&apos;esportazione.</translation>
    </message>
    <message>
        <source>Starts %1
Exports %2
Conversion %3%</source>
        <translation>Avvii %1
Esportazioni %2
Conversione %3%</translation>
    </message>
    <message>
        <source>Section-aware recommendations will appear once templates are available.</source>
        <translation>I consigli per sezione appariranno quando ci saranno modelli.</translation>
    </message>
    <message>
        <source>Section focus: %1</source>
        <translation>Sezione in primo piano: %1</translation>
    </message>
    <message>
        <source>Template: %1</source>
        <translation>Modello: %1</translation>
    </message>
    <message>
        <source>Add sectioned templates to unlock section-based recommendations.</source>
        <translation>Aggiungi modelli con sezioni per ricevere consigli per sezione.</translation>
    </message>
    <message>
        <source>Section focus is based on %1-heavy templates and recent starts.</source>
        <translation>La sezione in primo piano si basa sui modelli ricchi di &quot;%1&quot; e sui tuoi avvii recenti.</translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Apri modelli preferiti</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditScope</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>EditorAiController</name>
    <message>
        <source>Generate Image</source>
        <translation>Genera immagine</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Scrivi prima una descrizione (prompt).</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avviso: %1.</translation>
    </message>
</context>
<context>
    <name>EditorAiToolsController</name>
    <message>
        <source>Generate Image</source>
        <translation>Genera immagine</translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation>Applica titolo</translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation>Applica invito all&apos;azione</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1: operazione non riuscita</translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Applica elementi del brand</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Applica brand</translation>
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
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
</context>
<context>
    <name>EditorClipboardController</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation>Importa file Publisher (.pub)</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Ridimensiona tela</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Esporta PNG</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Esporta JPG</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Esporta PDF per la stampa</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation>Creazione in serie...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Applica brand</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Applica elementi del brand</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Aggiungi rettangolo</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Aggiungi ellisse</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Aggiungi scheda</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation>Aggiungi freccia</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importa SVG</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Duplica pagina</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation>Ripristina ultimo salvataggio automatico</translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation>Salva automaticamente ora</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation>Rimuovi lo sfondo dall&apos;immagine selezionata</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation>Sostituisci immagine selezionata</translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation>Ritaglia immagine selezionata</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Allinea al centro verticale</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation>Blocca/sblocca sezione</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation>Mostra/nascondi</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Blocca/sblocca</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Controlla configurazione del brand</translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation>Controlla recupero file</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primo pacchetto di esportazione</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clona campagna</translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation>Checklist del primo progetto</translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation>Checklist prima di pubblicare</translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation>Cronologia pubblicazioni</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Invia a Creator Studio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1: operazione non riuscita</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation>Mostra o nascondi</translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation>Blocca o sblocca</translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation>Blocca o sblocca sezione</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation>Importa file Publisher</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ingrandisci 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Ingrandisci con modello di IA</translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation>Nascondi suggerimenti</translation>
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
        <translation>Crea prima almeno un&apos;esportazione o un&apos;anteprima, così c&apos;è qualcosa da passare.</translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation>Questa voce della cronologia non ha ancora immagini esportate utilizzabili da passare.</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versione animata di %1</translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Seleziona prima un livello immagine.</translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation>Questa immagine non può essere ritagliata finché il suo livello è nascosto o bloccato, o se il file manca.</translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation>Ritaglio: trascina l&apos;immagine per spostarla nella cornice, trascina un angolo per lo zoom. Invio o Esc per finire.</translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Esporta PNG</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Esporta JPG</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation>File JPG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation>I colori sono in CMYK (PDF/X-4) con il profilo di stampa incorporato come output intent, pronti per la stampa offset.</translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation>I colori sono in RGB. Le tipografie digitali e per piccole tirature lo accettano; una tipografia offset che chiede lastre CMYK farà la conversione per conto suo.</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Esporta PDF per la stampa</translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation>PDF per la stampa pronto</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Apri cartella di esportazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Esportata %n pagina a %1 dpi con %2 mm di abbondanza e segni di taglio, su un foglio pronto per la stampa con un&apos;area informazioni di 6 mm.</numerusform>
            <numerusform>Esportate %n pagine a %1 dpi con %2 mm di abbondanza e segni di taglio, su un foglio pronto per la stampa con un&apos;area informazioni di 6 mm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>Esportata %n pagina a %1 dpi con %2 mm di abbondanza e segni di taglio.</numerusform>
            <numerusform>Esportate %n pagine a %1 dpi con %2 mm di abbondanza e segni di taglio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Esportata %n pagina a %1 dpi con %2 mm di abbondanza, su un foglio pronto per la stampa con un&apos;area informazioni di 6 mm.</numerusform>
            <numerusform>Esportate %n pagine a %1 dpi con %2 mm di abbondanza, su un foglio pronto per la stampa con un&apos;area informazioni di 6 mm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>Esportata %n pagina a %1 dpi con %2 mm di abbondanza.</numerusform>
            <numerusform>Esportate %n pagine a %1 dpi con %2 mm di abbondanza.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Esportazione di %1…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation>Pacchetto di esportazione non riuscito</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Scegli cartella di esportazione</translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation>Pacchetto di esportazione</translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation>Non è stato creato nulla. Controlla che il pacchetto scelto abbia formati validi.</translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation>Scegli cartella principale</translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation>Maquetra tiene ogni progetto in una cartella a sé. Scegli dove mettere questo; le tue immagini verranno copiate al suo interno.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>File SVG (*.svg)</translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation>Inserimento non riuscito</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation>Scegli SVG</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Insert Element Failed</source>
        <translation>Inserimento dell&apos;elemento non riuscito</translation>
    </message>
</context>
<context>
    <name>EditorJobsController</name>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>The task was cancelled.</source>
        <translation>L&apos;attività è stata annullata.</translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation>Raggruppa livelli</translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation>Seleziona due o più livelli per raggrupparli. Tieni premuto Ctrl o Maiusc per aggiungere alla selezione.</translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation>%1 livelli raggruppati come «%2».</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Separa livelli</translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation>La selezione non è un gruppo.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Seleziona prima un livello immagine.</translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation>Scegli immagine sostitutiva</translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>%n gruppo separato.</numerusform>
            <numerusform>%n gruppi separati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation>Un progetto deve avere almeno una pagina.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation>Eliminare «%1» con tutto il suo contenuto? Si può tornare indietro con Annulla.</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Duplica pagina</translation>
    </message>
    <message>
        <source>Move Page</source>
        <translation>Sposta pagina</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Rinomina pagina</translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation>Applicazione delle proprietà non riuscita</translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation>Operazione sul testo selezionato non riuscita</translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation>Importa file Publisher</translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation>Impossibile leggere il file:

</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation>File Publisher (*.pub)</translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation>Verrà sostituito tutto il contenuto del progetto attuale. Continuare?</translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation>Importazione non riuscita:

</translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation>File Publisher importato</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importazione di %1…</translation>
    </message>
</context>
<context>
    <name>EditorPublishingController</name>
    <message>
        <source>That project folder could not be found anymore.</source>
        <translation>Questa cartella di progetto non si trova più.</translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation>Pronto per la pubblicazione.</translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation>Checklist prima di pubblicare</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primo pacchetto di esportazione</translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation>Ridisporre il design per ogni formato?</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clona campagna</translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation>Non ci sono ancora campagne salvate.</translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation>Scegli cartella della campagna</translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation>Ridisporre ogni copia per il suo formato?</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campagna</translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation>Nuova esportazione non riuscita</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Riapri progetto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Esporta di nuovo</translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation>%1
Fai clic per selezionare il livello.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditorRecoveryController</name>
    <message>
        <source>Asset Recovery</source>
        <translation>Recupero file</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation>Non c&apos;è ancora un salvataggio automatico per «%1».</translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation>Ripristinato l&apos;ultimo salvataggio automatico di «%1».</translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation>Salvato automaticamente alle %1</translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation>Sostituire il design attuale con la versione salvata automaticamente di %1?</translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation>Ripristina salvataggio automatico</translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Applica modello</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation>Aggiungi come nuova pagina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ElementGroup</name>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>Decorazioni</translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>L&apos;esportazione della campagna creerà %n formato da controllare.</numerusform>
            <numerusform>L&apos;esportazione della campagna creerà %n formati da controllare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least one layer before exporting.</source>
        <translation>Aggiungi almeno un livello prima di esportare.</translation>
    </message>
    <message>
        <source>Replace placeholder brand text in &apos;%1&apos;.</source>
        <translation>Sostituisci il testo segnaposto del brand in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Replace placeholder text in &apos;%1&apos; before publishing.</source>
        <translation>Sostituisci il testo segnaposto in &quot;%1&quot; prima di pubblicare.</translation>
    </message>
    <message>
        <source>Swap the placeholder logo in &apos;%1&apos;.</source>
        <translation>Sostituisci il logo segnaposto in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Replace the placeholder image in &apos;%1&apos;.</source>
        <translation>Sostituisci l&apos;immagine segnaposto in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.</source>
        <translation>Completa meglio il profilo del brand così che logo, testi e colori siano ben definiti.</translation>
    </message>
    <message>
        <source>Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.</source>
        <translation>Il brand è configurato solo in parte, quindi loghi, slogan o colori d&apos;accento potrebbero risultare poco coerenti.</translation>
    </message>
    <message>
        <source>Business name is missing from the Brand Profile.</source>
        <translation>Nel profilo del brand manca il nome dell&apos;attività.</translation>
    </message>
    <message>
        <source>No picture can be loaded for &apos;%1&apos;: %2.</source>
        <translation>Impossibile caricare un&apos;immagine per &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The picture of &apos;%1&apos; is damaged: only part of %2 can be read.</source>
        <translation>L&apos;immagine di &quot;%1&quot; è danneggiata: solo una parte di %2 è leggibile.</translation>
    </message>
    <message>
        <source>This export looks ready for review.</source>
        <translation>Questa esportazione sembra pronta per la revisione.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long to lay out at its size: only its first %2 of %3 characters are drawn.</source>
        <translation>&quot;%1&quot; è troppo lungo per le sue dimensioni: vengono mostrati solo i primi %2 di %3 caratteri.</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; exports use &apos;%2&apos;</source>
        <translation>Il font &quot;%1&quot; non è installato; le esportazioni usano &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Transparent background only applies to PNG exports.</source>
        <translation>Lo sfondo trasparente vale solo per le esportazioni PNG.</translation>
    </message>
    <message>
        <source>Single export mode only covers one size. Use a campaign pack when you need a full channel set.</source>
        <translation>L&apos;esportazione singola copre un solo formato. Usa un pacchetto campagna quando ti servono tutti i canali.</translation>
    </message>
    <message>
        <source>Single export will create one review-ready file.</source>
        <translation>L&apos;esportazione singola creerà un file pronto per la revisione.</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Aggiungi un testo</translation>
    </message>
    <message>
        <source>Show the layer</source>
        <translation>Mostra il livello</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Applica elementi del brand</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Rivedi la configurazione del brand</translation>
    </message>
    <message>
        <source>1 size written to %1</source>
        <translation>1 formato salvato in %1</translation>
    </message>
    <message>
        <source>%1 sizes written to %2</source>
        <translation>%1 formati salvati in %2</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 salvato in %2</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 file salvati in %2</translation>
    </message>
    <message>
        <source>Your export is ready for review.</source>
        <translation>La tua esportazione è pronta per la revisione.</translation>
    </message>
    <message>
        <source>Readiness summary:</source>
        <translation>Riepilogo:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Attenzione: %1</translation>
    </message>
    <message>
        <source>Next steps:</source>
        <translation>Prossimi passi:</translation>
    </message>
    <message>
        <source>1. Review the exported file or folder</source>
        <translation>1. Controlla il file o la cartella esportati</translation>
    </message>
    <message>
        <source>2. Duplicate or resize the design for another channel</source>
        <translation>2. Duplica o ridimensiona il design per un altro canale</translation>
    </message>
    <message>
        <source>3. Use First Export Pack when you want a full multi-format set</source>
        <translation>3. Usa &quot;Primo pacchetto di esportazione&quot; quando vuoi tutti i formati</translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Verifica esportazione: pronto a creare %n formato: %1, più la tela originale e le sottocartelle.</numerusform>
            <numerusform>Verifica esportazione: pronto a creare %n formati: %1, più la tela originale e le sottocartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Verifica esportazione: pronto a creare %n formato: %1, più la tela originale.</numerusform>
            <numerusform>Verifica esportazione: pronto a creare %n formati: %1, più la tela originale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Verifica esportazione: pronto a creare %n formato: %1, più le sottocartelle.</numerusform>
            <numerusform>Verifica esportazione: pronto a creare %n formati: %1, più le sottocartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Verifica esportazione: pronto a creare %n formato: %1.</numerusform>
            <numerusform>Verifica esportazione: pronto a creare %n formati: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation>Controlla testi, qualità delle immagini e stile del brand prima di pubblicare questo set della campagna.</translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation>Avviso di esportazione: lo sfondo trasparente vale solo per i file PNG.</translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation>L&apos;esportazione singola crea un solo file da controllare. Usa un pacchetto di esportazione se vuoi un set più sicuro in più formati per i tuoi canali.</translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Esporta con attenzione: %n elemento da sistemare prima di pubblicare.</numerusform>
            <numerusform>Esporta con attenzione: %n elementi da sistemare prima di pubblicare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocco: </translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation>Pronto per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation>Pronto per l&apos;esportazione, con avvisi.</translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation>Nessun blocco noto. I tuoi file sono pronti per revisione, approvazione e pubblicazione.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avviso: </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>Esportare con %n punto in sospeso?</numerusform>
            <numerusform>Esportare con %n punti in sospeso?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Page %1 does not exist: the design has %2 page(s)</source>
        <translation>La pagina %1 non esiste: il design ha %2 pagina/e</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use png, jpg, pdf, print-pdf or project</source>
        <translation>Formato &quot;%1&quot; sconosciuto: usa png, jpg, pdf, print-pdf o project</translation>
    </message>
    <message>
        <source>CMYK needs the output profile %1: %2</source>
        <translation>Il CMYK richiede il profilo di output %1: %2</translation>
    </message>
    <message>
        <source>CMYK cannot use the output profile %1: %2</source>
        <translation>Il CMYK non può usare il profilo di output %1: %2</translation>
    </message>
    <message>
        <source>CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file</source>
        <translation>Dopo la conversione in CMYK il file contiene ancora colori RGB (%1), quindi non può essere un file di stampa PDF/X-4</translation>
    </message>
    <message>
        <source>Canvas size is too large to export (%1 x %2); the limit is %3 units a side</source>
        <translation>L&apos;area di lavoro è troppo grande da esportare (%1 x %2); il limite è di %3 unità per lato</translation>
    </message>
    <message>
        <source>No pages selected for export</source>
        <translation>Nessuna pagina selezionata per l&apos;esportazione</translation>
    </message>
    <message>
        <source>Page index %1 is out of range: the project has %2 page(s)</source>
        <translation>La pagina %1 è fuori intervallo: il progetto ha %2 pagina/e</translation>
    </message>
    <message>
        <source>Print PDFs cannot be finished: %1 Reinstall Maquetra.</source>
        <translation>Impossibile completare i PDF di stampa: %1 Reinstalla Maquetra.</translation>
    </message>
    <message>
        <source>Page size must be positive (%1 x %2 mm)</source>
        <translation>Il formato della pagina deve essere maggiore di zero (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Not enough memory to compress the image</source>
        <translation>Memoria insufficiente per comprimere l&apos;immagine</translation>
    </message>
    <message>
        <source>Could not compress the image</source>
        <translation>Impossibile comprimere l&apos;immagine</translation>
    </message>
    <message>
        <source>Cannot write an empty image</source>
        <translation>Impossibile scrivere un&apos;immagine vuota</translation>
    </message>
    <message>
        <source>Bleed must be 0 mm or more</source>
        <translation>L&apos;abbondanza deve essere di almeno 0 mm</translation>
    </message>
    <message>
        <source>Resolution must be positive</source>
        <translation>La risoluzione deve essere maggiore di zero</translation>
    </message>
    <message>
        <source>At least one page is required to export a PDF</source>
        <translation>Serve almeno una pagina per esportare un PDF</translation>
    </message>
    <message>
        <source>Every page needs a scene</source>
        <translation>Ogni pagina deve avere un contenuto</translation>
    </message>
    <message>
        <source>The output profile is not a CMYK profile</source>
        <translation>Il profilo di output non è un profilo CMYK</translation>
    </message>
    <message>
        <source>The output profile cannot convert colours to CMYK</source>
        <translation>Il profilo di output non può convertire i colori in CMYK</translation>
    </message>
    <message>
        <source>Could not read the PDF %1: %2</source>
        <translation>Impossibile leggere il PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF has %1 page(s), not %2</source>
        <translation>Il PDF ha %1 pagina/e, non %2</translation>
    </message>
    <message>
        <source>Could not read the pictures of %1: %2</source>
        <translation>Impossibile leggere le immagini di %1: %2</translation>
    </message>
    <message>
        <source>A picture of %1 went missing</source>
        <translation>Manca un&apos;immagine di %1</translation>
    </message>
    <message>
        <source>Could not convert %1 to CMYK: %2</source>
        <translation>Impossibile convertire %1 in CMYK: %2</translation>
    </message>
    <message>
        <source>Could not read the colours of %1: %2</source>
        <translation>Impossibile leggere i colori di %1: %2</translation>
    </message>
    <message>
        <source>Could not code a CMYK photo: it has no pixels</source>
        <translation>Impossibile codificare una foto CMYK: non ha pixel</translation>
    </message>
    <message>
        <source>Canvas size must be positive</source>
        <translation>Le dimensioni dell&apos;area di lavoro devono essere maggiori di zero</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 x %2 pixels</source>
        <translation>Memoria insufficiente per un&apos;immagine di %1 x %2 pixel</translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation>Avvia campagna</translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation>Parti da un esempio</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation>Modelli di esempio</translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation>Apri un modello curato per vedere come nasce una promozione efficace per una piccola impresa, prima di personalizzare la tua.</translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation>Avvio rapido per settore</translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation>Profili del brand di esempio</translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation>Progetti di esempio</translation>
    </message>
</context>
<context>
    <name>Importers</name>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Impossibile leggere %1: non è un file normale</translation>
    </message>
    <message>
        <source>the file is too large (%1; the limit is %2 MB)</source>
        <translation>il file è troppo grande (%1; il limite è di %2 MB)</translation>
    </message>
    <message>
        <source>%1 is not a compound document</source>
        <translation>%1 non è un documento composito</translation>
    </message>
    <message>
        <source>unsupported sector size %1</source>
        <translation>dimensione di settore non supportata: %1</translation>
    </message>
    <message>
        <source>sector %1 is outside the file</source>
        <translation>il settore %1 è fuori dal file</translation>
    </message>
    <message>
        <source>DIFAT chain does not terminate</source>
        <translation>la catena DIFAT non termina</translation>
    </message>
    <message>
        <source>%1 is cut short: DIFAT sector %2 ends early</source>
        <translation>%1 è incompleto: il settore DIFAT %2 termina troppo presto</translation>
    </message>
    <message>
        <source>%1 is cut short: FAT sector %2 ends early</source>
        <translation>%1 è incompleto: il settore FAT %2 termina troppo presto</translation>
    </message>
    <message>
        <source>sector chain loops</source>
        <translation>la catena di settori forma un ciclo</translation>
    </message>
    <message>
        <source>sector %1 is outside the allocation table</source>
        <translation>il settore %1 è fuori dalla tabella di allocazione</translation>
    </message>
    <message>
        <source>sector chain does not terminate</source>
        <translation>la catena di settori non termina</translation>
    </message>
    <message>
        <source>compound document has no directory</source>
        <translation>il documento composito non ha una directory</translation>
    </message>
    <message>
        <source>no such stream: %1</source>
        <translation>flusso inesistente: %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 non è né un file né una cartella</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new folder</source>
        <translation>%1 esiste già; scegli una nuova cartella</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <translation>Impossibile creare una cartella in %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Publisher file (no compound document header).</source>
        <translation>%1 non è un file Publisher (manca l&apos;intestazione del documento composito).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Picture %1 (%2) is damaged and could not be opened</source>
        <translation>L&apos;immagine %1 (%2) è danneggiata e non è stato possibile aprirla</translation>
    </message>
    <message>
        <source>%1 more picture(s) were left out: together with the others they take more than twice the size of the file, which only damaged data does</source>
        <translation>Altre %1 immagini sono state escluse: insieme alle altre occuperebbero più del doppio del file, cosa che accade solo con dati danneggiati</translation>
    </message>
    <message>
        <source>%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted</source>
        <translation>%1 immagini sono metafile di Windows (EMF/WMF), che non si possono convertire</translation>
    </message>
    <message>
        <source>Part of the file could not be read (%1: %2); whatever it holds is missing</source>
        <translation>Non è stato possibile leggere una parte del file (%1: %2); il suo contenuto manca</translation>
    </message>
    <message>
        <source>The text part of the file is damaged (it does not begin as a text stream should), so no text could be recovered</source>
        <translation>La parte di testo del file è danneggiata (non inizia come dovrebbe), quindi non è stato possibile recuperare alcun testo</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but none could be found; they are damaged or missing</source>
        <translation>Il file indica %1 immagini, ma non ne è stata trovata nessuna; sono danneggiate o mancanti</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but only %2 could be found; the others are damaged or missing</source>
        <translation>Il file indica %1 immagini, ma ne sono state trovate solo %2; le altre sono danneggiate o mancanti</translation>
    </message>
    <message>
        <source>Original positions, sizes and colours - text arrives stacked in reading order, ready to move</source>
        <translation>Posizioni, dimensioni e colori originali: il testo arriva impilato in ordine di lettura, pronto da spostare</translation>
    </message>
    <message>
        <source>Tables, WordArt and mail-merge fields</source>
        <translation>Tabelle, WordArt e campi di stampa unione</translation>
    </message>
    <message>
        <source>Page breaks - this file keeps its page layout in a part of the format that cannot be read, so everything arrives on one page in reading order</source>
        <translation>Interruzioni di pagina: questo file salva l&apos;impaginazione in una parte del formato non leggibile, quindi tutto arriva su una sola pagina in ordine di lettura</translation>
    </message>
    <message>
        <source>%1 drawing shapes (boxes, lines and borders) were detected but not recreated</source>
        <translation>Sono state rilevate %1 forme (riquadri, linee e bordi), ma non ricreate</translation>
    </message>
    <message>
        <source>%1 is a compound document but has no Publisher content. It may be a Word or Excel file with the wrong extension.</source>
        <translation>%1 è un documento composito senza contenuto Publisher. Potrebbe essere un file Word o Excel con l&apos;estensione sbagliata.</translation>
    </message>
    <message>
        <source>No text or pictures were found. The file may be empty, or written by a Publisher version this importer does not understand.</source>
        <translation>Non sono stati trovati testi né immagini. Il file potrebbe essere vuoto o creato con una versione di Publisher che l&apos;importazione non riconosce.</translation>
    </message>
    <message>
        <source>Picture %1 is damaged or missing from the file</source>
        <translation>L&apos;immagine %1 è danneggiata o manca nel file</translation>
    </message>
    <message>
        <source>Picture %1 was left out: together with the others it takes more than twice the size of the file, which only damaged data does</source>
        <translation>L&apos;immagine %1 è stata esclusa: insieme alle altre occuperebbe più del doppio del file, cosa che accade solo con dati danneggiati</translation>
    </message>
    <message>
        <source>Picture %1 (%2) could not be converted</source>
        <translation>Impossibile convertire l&apos;immagine %1 (%2)</translation>
    </message>
    <message>
        <source>Picture %1 (%2) was converted to a 300 ppi PNG without what these records draw: %3</source>
        <translation>L&apos;immagine %1 (%2) è stata convertita in PNG a 300 ppi senza ciò che disegnano questi elementi: %3</translation>
    </message>
    <message>
        <source>%1 linked text frame(s) whose chain does not lead to them from a first frame</source>
        <translation>%1 cornici di testo collegate a cui nessuna catena conduce da una prima cornice</translation>
    </message>
    <message>
        <source>Text flow between linked frames and columns - each of the %1 stories shown in several was split where its frames were full; edits no longer flow on to the next one</source>
        <translation>Flusso di testo tra cornici collegate e colonne: ognuno dei %1 testi distribuiti su più cornici è stato diviso dove le cornici erano piene; le modifiche non passano più alla successiva</translation>
    </message>
    <message>
        <source>%1 WordArt object(s) whose text this file keeps where it cannot be read</source>
        <translation>%1 oggetti WordArt il cui testo questo file conserva dove non è leggibile</translation>
    </message>
    <message>
        <source>%1 stories that no frame on a page shows</source>
        <translation>%1 testi che nessuna cornice di una pagina mostra</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) of kinds this importer does not draw arrive as boxes</source>
        <translation>%1 forme di un tipo non supportato arrivano come riquadri</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) whose fill and line this file keeps where they cannot be read</source>
        <translation>%1 forme il cui riempimento e contorno questo file conserva dove non sono leggibili</translation>
    </message>
    <message>
        <source>Border art of %1 frame(s) - drawn as a plain border in the art&apos;s colour</source>
        <translation>Bordi decorativi di %1 cornici: disegnati come bordo semplice nel loro colore</translation>
    </message>
    <message>
        <source>%1 picture frame(s) whose picture this file keeps where it cannot be read</source>
        <translation>%1 cornici immagine la cui immagine questo file conserva dove non è leggibile</translation>
    </message>
    <message>
        <source>The file states %1 pages; only the first %2 were created</source>
        <translation>Il file indica %1 pagine; sono state create solo le prime %2</translation>
    </message>
    <message>
        <source>%1 stored picture(s) that no frame on a page shows</source>
        <translation>%1 immagini salvate che nessuna cornice di una pagina mostra</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Pagine: %1</translation>
    </message>
    <message>
        <source>Pages: %1 (the file does not record a page count)</source>
        <translation>Pagine: %1 (il file non indica il numero di pagine)</translation>
    </message>
    <message>
        <source>Text blocks: %1 (%2 characters)</source>
        <translation>Blocchi di testo: %1 (%2 caratteri)</translation>
    </message>
    <message>
        <source>Pictures recovered: %1</source>
        <translation>Immagini recuperate: %1</translation>
    </message>
    <message>
        <source>Pictures that could not be converted: %1</source>
        <translation>Immagini non convertibili: %1</translation>
    </message>
    <message>
        <source>Drawing shapes in the original: %1</source>
        <translation>Forme nell&apos;originale: %1</translation>
    </message>
    <message>
        <source>Placed at their positions: %1 frame(s) and %2 shape(s)</source>
        <translation>Posizionati al loro posto: %1 cornici e %2 forme</translation>
    </message>
    <message>
        <source>Fonts used: %1</source>
        <translation>Font usati: %1</translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation> (+%1 altri)</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Non trasferito:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avvisi:</translation>
    </message>
    <message>
        <source>Pages, positions and text styles were carried across; check fonts you do not have installed.</source>
        <translation>Pagine, posizioni e stili di testo sono stati trasferiti; controlla i font che non hai installato.</translation>
    </message>
    <message>
        <source>Your text and pictures are now editable layers. Positions were not carried across, so move things where you want them and save.</source>
        <translation>I tuoi testi e le tue immagini ora sono livelli modificabili. Le posizioni non sono state trasferite: sposta gli elementi dove vuoi e salva.</translation>
    </message>
</context>
<context>
    <name>JobQueue</name>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Not enough memory to finish this job.</source>
        <translation>Memoria insufficiente per completare questa attività.</translation>
    </message>
    <message>
        <source>The job failed with an unexpected error.</source>
        <translation>L&apos;attività non è riuscita per un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Allineamento: %n livello centrato.</numerusform>
            <numerusform>Allineamento: %n livelli centrati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Allineamento: %n livello allineato a destra.</numerusform>
            <numerusform>Allineamento: %n livelli allineati a destra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Allineamento: %n livello allineato in alto.</numerusform>
            <numerusform>Allineamento: %n livelli allineati in alto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Allineamento: %n livello allineato al centro verticale.</numerusform>
            <numerusform>Allineamento: %n livelli allineati al centro verticale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Allineamento: %n livello allineato in basso.</numerusform>
            <numerusform>Allineamento: %n livelli allineati in basso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Allineamento: %n livello allineato a sinistra.</numerusform>
            <numerusform>Allineamento: %n livelli allineati a sinistra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Allineamento: %n livello distribuito orizzontalmente.</numerusform>
            <numerusform>Allineamento: %n livelli distribuiti orizzontalmente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Allineamento: %n livello distribuito verticalmente.</numerusform>
            <numerusform>Allineamento: %n livelli distribuiti verticalmente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Sezioni: «%1» bloccata (%n livello).</numerusform>
            <numerusform>Sezioni: «%1» bloccata (%n livelli).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Sezioni: «%1» sbloccata (%n livello).</numerusform>
            <numerusform>Sezioni: «%1» sbloccata (%n livelli).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the %1 layers on this page with the template?</source>
        <translation>Sostituire i %1 livelli di questa pagina con il modello?</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>Column %1 has no name: its cells are not used</source>
        <translation>La colonna %1 non ha un nome: le sue celle non vengono usate</translation>
    </message>
    <message>
        <source>the table&apos;s columns: %1</source>
        <translation>colonne della tabella: %1</translation>
    </message>
    <message>
        <source>No column of the table is named as the design&apos;s %1 (%2)</source>
        <translation>Nessuna colonna della tabella si chiama come %1 del design (%2)</translation>
    </message>
    <message>
        <source>No column of the table is named as the name pattern&apos;s %1 (%2)</source>
        <translation>Nessuna colonna della tabella si chiama come %1 dello schema del nome (%2)</translation>
    </message>
    <message>
        <source>The row has %1 cells; the table has %2 columns</source>
        <translation>La riga ha %1 celle; la tabella ha %2 colonne</translation>
    </message>
    <message>
        <source>Empty cell in column %1</source>
        <translation>Cella vuota nella colonna %1</translation>
    </message>
    <message>
        <source>Not a colour: %1 (column %2; write #RRGGBB)</source>
        <translation>Non è un colore: %1 (colonna %2; scrivi #RRGGBB)</translation>
    </message>
    <message>
        <source>Picture not found: %1 (column %2)</source>
        <translation>Immagine non trovata: %1 (colonna %2)</translation>
    </message>
    <message>
        <source>Not a picture file: %1 (column %2)</source>
        <translation>Non è un file immagine: %1 (colonna %2)</translation>
    </message>
    <message>
        <source>Not a picture: %1 (column %2): %3</source>
        <translation>Non è un&apos;immagine: %1 (colonna %2): %3</translation>
    </message>
    <message>
        <source>The text of layer %1 would be longer than %2 characters</source>
        <translation>Il testo del livello %1 supererebbe i %2 caratteri</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Upscale (ONNX SR Model)</source>
        <translation>Ingrandimento (modello ONNX)</translation>
    </message>
    <message>
        <source>Background Removal Backend (IS-Net segmentation on ONNX Runtime)</source>
        <translation>Rimozione sfondo (segmentazione IS-Net con ONNX Runtime)</translation>
    </message>
    <message>
        <source>Text-to-Image Model (local diffusion model folder)</source>
        <translation>Generazione di immagini da testo (cartella di modello locale)</translation>
    </message>
    <message>
        <source>Install by selecting a file and copying to: %1</source>
        <translation>Per installare, scegli un file; verrà copiato in: %1</translation>
    </message>
    <message>
        <source>Install by selecting a model folder and copying to: %1</source>
        <translation>Per installare, scegli una cartella di modello; verrà copiata in: %1</translation>
    </message>
    <message>
        <source>No install instructions.</source>
        <translation>Nessuna istruzione di installazione.</translation>
    </message>
</context>
<context>
    <name>OnboardingGuidance</name>
    <message>
        <source>Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.</source>
        <translation>Prossimo passo: completa il profilo del brand, così i modelli applicano bene i tuoi colori, il nome e il logo.</translation>
    </message>
    <message>
        <source>Finish Brand Profile</source>
        <translation>Completa il profilo del brand</translation>
    </message>
    <message>
        <source>Next best action: start with a Brand Ready template so you get a polished layout before editing details.</source>
        <translation>Prossimo passo: parti da un modello pronto per il brand, così hai un layout curato prima di modificare i dettagli.</translation>
    </message>
    <message>
        <source>Start Brand Ready Project</source>
        <translation>Avvia progetto con il brand</translation>
    </message>
    <message>
        <source>Next best action: export your first finished graphic to confirm sizing, copy, and image quality.</source>
        <translation>Prossimo passo: esporta la tua prima grafica finita per controllare formato, testi e qualità delle immagini.</translation>
    </message>
    <message>
        <source>Export First Graphic</source>
        <translation>Esporta la prima grafica</translation>
    </message>
    <message>
        <source>Next best action: create campaign variants so one design becomes a reusable multi-channel content pack.</source>
        <translation>Prossimo passo: crea varianti della campagna, così un design diventa un pacchetto di contenuti riutilizzabile su più canali.</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continua progetto guidato</translation>
    </message>
    <message>
        <source>your business</source>
        <translation>la tua attività</translation>
    </message>
    <message>
        <source>Next best action: reuse a proven template or favorite and publish your next branded campaign faster for %1.</source>
        <translation>Prossimo passo: riusa un modello collaudato o un preferito e pubblica più velocemente la prossima campagna di %1.</translation>
    </message>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Apri modelli preferiti</translation>
    </message>
    <message>
        <source>Brand ready</source>
        <translation>Brand pronto</translation>
    </message>
    <message>
        <source>Template chosen</source>
        <translation>Modello scelto</translation>
    </message>
    <message>
        <source>Content customized</source>
        <translation>Contenuti personalizzati</translation>
    </message>
    <message>
        <source>Export pack ready</source>
        <translation>Pacchetto di esportazione pronto</translation>
    </message>
    <message>
        <source>Built-in sample starters will appear here once business-focused templates are available.</source>
        <translation>I modelli di esempio inclusi compariranno qui quando saranno disponibili modelli pensati per le attività.</translation>
    </message>
    <message>
        <source>Launch progress: last template %1 | last campaign %2 | guided exports %3</source>
        <translation>Avanzamento: ultimo modello %1 | ultima campagna %2 | esportazioni guidate %3</translation>
    </message>
    <message>
        <source>waiting for your first starter</source>
        <translation>in attesa del tuo primo modello</translation>
    </message>
    <message>
        <source>no campaign run yet</source>
        <translation>nessuna campagna ancora avviata</translation>
    </message>
    <message>
        <source>Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and colors will be overwritten.</source>
        <translation>Sostituire il profilo del brand di %1 con l&apos;esempio %2? Nome dell&apos;attività, slogan, logo e colori verranno sovrascritti.</translation>
    </message>
</context>
<context>
    <name>PropertyApplication</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Rinomina livello</translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation>Cambia sezione</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation>Cambia stile del testo</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambia font</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Cambia dimensione del font</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Cambia allineamento</translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation>Cambia interlinea</translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation>Cambia margine interno</translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation>Cambia spazio tra paragrafi</translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation>Cambia spaziatura delle lettere</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Cambia riempimento</translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation>Cambia sfumatura</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Cambia raggio degli angoli</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Cambia bordo</translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation>Cambia ombra</translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation>Cambia colore dell&apos;icona</translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation>Cambia ritaglio</translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Cambia forma</translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation>Cambia linea</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Cambia sfondo</translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation>Cambia proprietà</translation>
    </message>
</context>
<context>
    <name>PropertyChoices</name>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Subheading</source>
        <translation>Sottotitolo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo del testo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Promo Badge</source>
        <translation>Badge promozionale</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Cartellino del prezzo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Fill Frame</source>
        <translation>Riempi la cornice</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tratteggiato</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteggiato</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Tratto e punto</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radiale</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Freccia aperta</translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n file: %1 convertiti, %2 con limitazioni, %3 non riusciti</numerusform>
            <numerusform>%n file: %1 convertiti, %2 con limitazioni, %3 non riusciti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishingWorkflow</name>
    <message>
        <source>[done] Export at least one finished graphic.</source>
        <translation>[fatto] Esporta almeno una grafica finita.</translation>
    </message>
    <message>
        <source>[done] Build campaign variants (%1 ready).</source>
        <translation>[fatto] Crea varianti della campagna (%1 pronte).</translation>
    </message>
    <message>
        <source>[blocker] %1</source>
        <translation>[bloccante] %1</translation>
    </message>
    <message>
        <source>Publish checklist:</source>
        <translation>Checklist di pubblicazione:</translation>
    </message>
    <message>
        <source>[todo] Export your first finished graphic.</source>
        <translation>[da fare] Esporta la tua prima grafica finita.</translation>
    </message>
    <message>
        <source>[todo] Run Campaign Clone to create channel-specific project variants.</source>
        <translation>[da fare] Usa &quot;Clona campagna&quot; per creare varianti del progetto per ogni canale.</translation>
    </message>
    <message>
        <source>[done] Review your latest export outputs in the export folder.</source>
        <translation>[fatto] Controlla le ultime esportazioni nella cartella di esportazione.</translation>
    </message>
    <message>
        <source>[todo] Review output quality after your first export.</source>
        <translation>[da fare] Controlla la qualità dopo la prima esportazione.</translation>
    </message>
    <message>
        <source>[warning] %1</source>
        <translation>[attenzione] %1</translation>
    </message>
    <message>
        <source>[todo] Post or schedule the final graphics in your publishing tool.</source>
        <translation>[da fare] Pubblica o programma le grafiche finali nel tuo strumento di pubblicazione.</translation>
    </message>
    <message>
        <source>Launch readiness: blockers still need attention before this design is safe to export or publish.</source>
        <translation>Pronto al lancio? Non ancora: ci sono elementi bloccanti da risolvere prima di esportare o pubblicare questo design.</translation>
    </message>
    <message>
        <source>Launch readiness: exports and campaign variants are ready. Review each output, then publish with confidence.</source>
        <translation>Pronto al lancio: esportazioni e varianti della campagna sono pronte. Controlla ogni file, poi pubblica in tutta sicurezza.</translation>
    </message>
    <message>
        <source>Momentum check: your first export is complete. Run Campaign Clone next so this design becomes a full channel set.</source>
        <translation>Ottimo ritmo: la prima esportazione è pronta. Ora usa &quot;Clona campagna&quot; per portare questo design su tutti i canali.</translation>
    </message>
    <message>
        <source>Launch checklist: 1) confirm brand text 2) replace placeholders 3) export your first finished graphic.</source>
        <translation>Checklist di lancio: 1) conferma i testi del brand 2) sostituisci i segnaposto 3) esporta la prima grafica finita.</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | blocker: %2</source>
        <translation>Brand pronto al %1% | bloccante: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | warning: %2</source>
        <translation>Brand pronto al %1% | attenzione: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | logo, brand text, and colors are ready for template application.</source>
        <translation>Brand pronto al %1% | logo, testi e colori sono pronti per i tuoi modelli.</translation>
    </message>
    <message>
        <source>Next best path: apply brand assets, replace any placeholder image, then run First Export Pack to finish a campaign-ready set.</source>
        <translation>Prossimo passo: applica gli elementi del brand, sostituisci le immagini segnaposto, poi usa &quot;Primo pacchetto di esportazione&quot; per avere un set pronto per la campagna.</translation>
    </message>
    <message>
        <source>Campaign Clone</source>
        <translation>Clona campagna</translation>
    </message>
    <message>
        <source>No matching size presets were found for that campaign.</source>
        <translation>Nessun formato adatto trovato per questa campagna.</translation>
    </message>
    <message>
        <source>this campaign</source>
        <translation>questa campagna</translation>
    </message>
    <message>
        <source>Created %1 campaign project variants for %2.</source>
        <translation>Create %1 varianti del progetto per %2.</translation>
    </message>
    <message>
        <source>Campaign Clone Ready</source>
        <translation>Campagna clonata</translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation>Cartelle di esportazione recenti</translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation>I file esportati di recente compariranno qui con l&apos;anteprima dopo la prima esportazione.</translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation>Le cartelle di esportazione recenti compariranno qui dopo la prima esportazione.</translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation>Dashboard esportazioni: %1 file | PNG %2 | JPG %3 | PDF %4 | anteprime recenti %5</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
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
        <translation>Sposta questo elemento fissato a sinistra</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation>Sposta questo elemento fissato a destra</translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation>Impossibile fissare l&apos;esportazione</translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n esportazione</numerusform>
            <numerusform>%1
%n esportazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentWork</name>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minuto fa</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 minuti fa</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 ora fa</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 ore fa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>The palette-extraction component is not installed. Install it to extract brand colors from a logo.</source>
        <translation>Il componente di estrazione della palette non è installato. Installalo per ricavare i colori del brand da un logo.</translation>
    </message>
    <message>
        <source>The clipboard holds too much to paste.</source>
        <translation>Gli appunti contengono troppi dati da incollare.</translation>
    </message>
    <message>
        <source>The table has %1 columns named %2: rename all but one of them</source>
        <translation>La tabella ha %1 colonne chiamate %2: rinominale tutte tranne una</translation>
    </message>
    <message>
        <source>Could not read the picture %1.</source>
        <translation>Impossibile leggere l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Design not found: %1</source>
        <translation>Design non trovato: %1</translation>
    </message>
    <message>
        <source>No project.json in %1</source>
        <translation>Nessun project.json in %1</translation>
    </message>
    <message>
        <source>Could not read the design %1: %2</source>
        <translation>Impossibile leggere il design %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the table has more than %2 cells</source>
        <translation>La riga %1 della tabella ha più di %2 celle</translation>
    </message>
    <message>
        <source>The %1 starting on line %2 of the table is longer than %3 characters (a quote that is never closed?)</source>
        <translation>%1 che inizia alla riga %2 della tabella supera i %3 caratteri (virgolette mai chiuse?)</translation>
    </message>
    <message>
        <source>The table is empty: its first row should name the columns</source>
        <translation>La tabella è vuota: la prima riga deve dare il nome alle colonne</translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation>Tabella non trovata: %1</translation>
    </message>
    <message>
        <source>Could not read %1: not a regular file</source>
        <translation>Impossibile leggere %1: non è un file normale</translation>
    </message>
    <message>
        <source>Templates folder not found: %1</source>
        <translation>Cartella dei modelli non trovata: %1</translation>
    </message>
    <message>
        <source>Template file not found: %1</source>
        <translation>File del modello non trovato: %1</translation>
    </message>
    <message>
        <source>Not a template id: &apos;%1&apos;</source>
        <translation>Non è un modello conosciuto: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no Excel workbook (.xlsx)</source>
        <translation>%1 non è una cartella di lavoro Excel (.xlsx)</translation>
    </message>
    <message>
        <source>%1 is a damaged workbook</source>
        <translation>%1 è una cartella di lavoro danneggiata</translation>
    </message>
    <message>
        <source>%1 holds a part too large to read</source>
        <translation>%1 contiene una parte troppo grande da leggere</translation>
    </message>
    <message>
        <source>%1 would unpack to more than 1 GB: save the table as CSV</source>
        <translation>%1 supererebbe 1 GB una volta decompresso: salva la tabella come CSV</translation>
    </message>
    <message>
        <source>%1 is too large to read: save the table as CSV</source>
        <translation>%1 è troppo grande da leggere: salva la tabella come CSV</translation>
    </message>
    <message>
        <source>%1 could not be read as an Excel workbook (%2)</source>
        <translation>Impossibile leggere %1 come cartella di lavoro Excel (%2)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.</source>
        <translation>Impossibile leggere le cartelle di lavoro Excel: %1 Reinstalla Maquetra o salva la tabella come CSV.</translation>
    </message>
    <message>
        <source>The brand logo %1 was skipped: %2.</source>
        <translation>Il logo del brand %1 è stato saltato: %2.</translation>
    </message>
    <message>
        <source>Brand setup: not configured | Style: %1</source>
        <translation>Brand: non configurato | Stile: %1</translation>
    </message>
    <message>
        <source>The icon index %1 lists no icons.</source>
        <translation>L&apos;indice delle icone %1 non contiene alcuna icona.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is a link leading out of the project folder</source>
        <translation>Impossibile leggere %1: è un collegamento che porta fuori dalla cartella del progetto</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Impossibile leggere %1: non è un file normale</translation>
    </message>
    <message>
        <source>Could not read %1: the file is too large (%2 MB; the limit is %3 MB)</source>
        <translation>Impossibile leggere %1: il file è troppo grande (%2 MB; il limite è di %3 MB)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Could not replace %1</source>
        <translation>Impossibile sostituire %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: %3</source>
        <translation>Impossibile copiare %1 in %2: %3</translation>
    </message>
    <message>
        <source>Could not keep the times and permissions of %1 on %2</source>
        <translation>Impossibile mantenere date e permessi di %1 su %2</translation>
    </message>
    <message>
        <source>Page %1 does not exist</source>
        <translation>La pagina %1 non esiste</translation>
    </message>
    <message>
        <source>Could not create a temporary folder in %1: %2</source>
        <translation>Impossibile creare una cartella temporanea in %1: %2</translation>
    </message>
    <message>
        <source>The settings must be a JSON object.</source>
        <translation>Le impostazioni devono essere un oggetto JSON.</translation>
    </message>
    <message>
        <source>%1 would hold %2 MB; the limit is %3 MB</source>
        <translation>%1 occuperebbe %2 MB; il limite è di %3 MB</translation>
    </message>
</context>
<context>
    <name>TemplateFilters</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>All Sections</source>
        <translation>Tutte le sezioni</translation>
    </message>
    <message>
        <source>All Businesses</source>
        <translation>Tutti i settori</translation>
    </message>
    <message>
        <source>All Objectives</source>
        <translation>Tutti gli obiettivi</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
    <message>
        <source>All Sizes</source>
        <translation>Tutti i formati</translation>
    </message>
    <message>
        <source>All Trades</source>
        <translation>Tutti i mestieri</translation>
    </message>
    <message>
        <source>All Performance</source>
        <translation>Qualsiasi rendimento</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Tutti i modelli</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Pronto per il brand</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Favorites + Brand Ready</source>
        <translation>Preferiti + pronti per il brand</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliati</translation>
    </message>
    <message>
        <source>Most Started</source>
        <translation>I più usati</translation>
    </message>
    <message>
        <source>Most Exported</source>
        <translation>I più esportati</translation>
    </message>
    <message>
        <source>Best Conversion</source>
        <translation>Migliore conversione</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Di tendenza</translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation>Il più convertente</translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation>Alta conversione</translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation>%1 [Pronto per il brand]</translation>
    </message>
</context>
<context>
    <name>TextContrast</name>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3 (needs %4).</source>
        <translation>Contrasto più basso dei modelli: %1 su %2 arriva a %3 (serve %4).</translation>
    </message>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts such text to %5.</source>
        <translation>Contrasto più basso dei modelli: %1 su %2 arriva a %3; serve %4. Applica brand porta questo testo a %5.</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Testo principale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Testo dell&apos;invito all&apos;azione</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Invito all&apos;azione</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation>Nessun programma su questo computer è riuscito ad aprire la cartella:
%1</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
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
        <translation>Prompt o testo</translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation>Esegui lo strumento IA selezionato</translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation>Strumenti IA</translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation>Qui compaiono i suggerimenti dello strumento e le sue note.</translation>
    </message>
</context>
<context>
    <name>maquetra::AssetPanel</name>
    <message>
        <source>Assets</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Insert Selected Asset</source>
        <translation>Inserisci risorsa selezionata</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation>✓ Superato (richiede %1)</translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation>✗ Non superato (richiede %1): Applica brand usa %2 (%3)</translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation>Anteprima del brand</translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation>Controlla i ruoli del brand generati prima di applicarli alla tela.</translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation>Come si legge il testo sui ruoli che ha dietro nei modelli:</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Call-to-action text: %1 | Body text: %2</source>
        <translation>Testo dell&apos;invito all&apos;azione: %1 | Testo principale: %2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Invito all&apos;azione</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Testo principale</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Testo dell&apos;invito all&apos;azione</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Colore del testo principale</translation>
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
        <translation>Modifica brand</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit del brand</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>La tua attività</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation>Profilo del brand</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nome dell&apos;attività</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation>Estrai colori</translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation>Percorso del logo</translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation>Stile predefinito</translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation>L&apos;estrazione dei colori dal logo è disponibile.</translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation>Installa il componente di estrazione della palette per ricavare automaticamente i colori da un logo.</translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation>Anteprima dei ruoli</translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation>Preparazione del brand</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Scegli logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.svg *.webp)</translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation>Scegli prima un&apos;immagine del logo.</translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation>Preparazione del brand: %1%
%2</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Punto di forza: </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocco: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avviso: </translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation>Il tuo brand è pronto da applicare a modelli ed esportazioni.</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Colore principale</translation>
    </message>
    <message>
        <source>Secondary color</source>
        <translation>Colore secondario</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation>Tabelle (*.csv *.tsv *.txt *.xlsx);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Fatto, con problemi</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation>Creazione in serie</translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation>Nessuna tabella scelta</translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation>Scegli tabella...</translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation>Segnaposto nel design</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Segnaposto</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Riceve</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation>Colonne della tabella</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usata</translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation>Collega i livelli immagine alle colonne</translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation>Livello immagine</translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation>Riga di anteprima sulla tela</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation>PDF per la stampa (abbondanza e segni di taglio)</translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation>Cartelle di progetto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation>Salta le righe con problemi (altrimenti vengono create mantenendo il segnaposto)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Scegli tabella</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation>(non collegato)</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Sfondo della pagina</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (pagina %1)</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovata</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Colonna inesistente</translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation>(colonna %1, senza nome)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation>Crea %1 design</translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation>La riga %1 è completa.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation>Scegli la cartella di destinazione dei design.</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creazione...</translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation>Creazione %1 di %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n riga</numerusform>
            <numerusform>%1, %n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>Creato %n design: %1 completi, %2 con problemi, %3 saltati, %4 non riusciti.</numerusform>
            <numerusform>Creati %n design: %1 completi, %2 con problemi, %3 saltati, %4 non riusciti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation>Gestione campagne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Use case</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation>Formati del pacchetto</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation>Modifica i pacchetti campagna salvati</translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation>Nuova campagna</translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation>Post di Instagram</translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation>Link di Facebook</translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation>Campagna personalizzata</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campagna</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia di %1</translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Scegli colore</translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione font</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore del bordo</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Punto focale del ritaglio</translation>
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
        <translation>Formati usati</translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation>Altri formati</translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation>Crea un design</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Formato libero</translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation>Larghezza e altezza libere, in pixel, millimetri o pollici</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Qualsiasi formato</translation>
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
        <translation>Genera immagine</translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation>Esporta presentazione</translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation>Genera clip</translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation>Seleziona un&apos;immagine generata per vederla qui.</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation>Struttura del progetto</translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation>Libreria personaggi</translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation>Pianificatore di inquadrature</translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation>Modelli di IA locali</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation>Modello di IA per immagini</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation>Descrivi scena, soggetto, stile, obiettivo, luce e atmosfera.</translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation>Genera su questo computer</translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation>Salva una versione del progetto</translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation>Galleria dei risultati</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation>Montaggio video</translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation>Inquadrature in ordine di presentazione</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation>Includi questa inquadratura nell&apos;esportazione della presentazione</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation>Usa inquadratura</translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation>Cartello del titolo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation>Applica testo dell&apos;inquadratura</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimento Ken Burns</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Stacco netto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation>Secondi per inquadratura</translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation>Secondi del cartello del titolo</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation>Come le immagini riempiono una cornice del formato scelto: design interi e foto a tutta cornice; tutte a tutta cornice; o tutte intere</translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation>Genera clip dall&apos;inquadratura selezionata</translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation>Video esportati</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nessuna immagine selezionata</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Anteprima non disponibile</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation>Nuovo progetto pronto</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation>Apri progetto di Creator Studio</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Apertura del progetto non riuscita</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Scrivi prima una descrizione (prompt).</translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation>È già in corso la generazione di un&apos;immagine.</translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation>Generazione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation>Generazione dell&apos;immagine su questo computer...</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Generazione non riuscita</translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation>Esportazione della presentazione non riuscita</translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation>Seleziona prima almeno un&apos;inquadratura inclusa.</translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation>Esportazione della presentazione...</translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation>Esportazione della presentazione annullata</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotogramma %1 di %2</translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation>È già in corso la generazione di una clip.</translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation>Seleziona prima un&apos;inquadratura.</translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation>L&apos;immagine dell&apos;inquadratura selezionata non è stata trovata.</translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation>Generazione della clip non riuscita</translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation>Generazione di una clip da %1...</translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation>Generazione della clip non riuscita</translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation>Cartella del progetto: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation>Progetto aperto: %1</translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation>%1 Creator Studio</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versione animata di %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>Importata %n esportazione di Maquetra in Creator Studio</numerusform>
            <numerusform>Importate %n esportazioni di Maquetra in Creator Studio</numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation>Immagine generata: %1</translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation>Immagine generata salvata in %1</translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation>Presentazione esportata: %1</translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation>Video esportato in %1</translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation>Clip generata: %1</translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation>Clip salvata in %1</translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation>Trasforma i tuoi design e le tue foto in presentazioni e brevi video, direttamente su questo computer.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personaggi</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <translation>Storyboard</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli di IA</translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation>In arrivo in una prossima versione: un personaggio, una mascotte o un prodotto identico in ogni inquadratura, ricavato dalle tue immagini di riferimento e da uno stile fisso.</translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation>In arrivo in una prossima versione: pianifica un video inquadratura per inquadratura, con un prompt, un personaggio e note su camera e atmosfera per ciascuna.</translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation>Immagini e clip vengono create in background, così puoi continuare a lavorare nel frattempo. Qui vedi cosa è in corso.</translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation>Creazione di un&apos;immagine da questo prompt:
%1</translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation>Crea videoclip</translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation>I videoclip vengono creati su questo computer da un modello di IA che si trova in:
%1

Dopo aver installato il modello, seleziona un&apos;inquadratura e fai clic su Crea videoclip per trasformare la sua immagine in una breve clip animata.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avviso: %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::EditorWindow</name>
    <message>
        <source>Alignment: drag layers to snap to edges and centers.</source>
        <translation>Allineamento: trascina i livelli per agganciarli a bordi e centri.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation>Inserimento non riuscito</translation>
    </message>
    <message>
        <source>Transparent PNG</source>
        <translation>PNG trasparente</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Salvare le modifiche a %1 prima di chiudere?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Maquetra - %1</source>
        <translation>Maquetra - %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select: click to select, drag to move</source>
        <translation>Seleziona: fai clic per selezionare, trascina per spostare</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text: click on the page to place a text</source>
        <translation>Testo: fai clic sulla pagina per inserire un testo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Rectangle: drag on the page to draw</source>
        <translation>Rettangolo: trascina sulla pagina per disegnarlo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Ellipse: drag on the page to draw</source>
        <translation>Ellisse: trascina sulla pagina per disegnarla</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Image: choose a picture to place</source>
        <translation>Immagine: scegli un&apos;immagine da inserire</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI: show the AI tools</source>
        <translation>IA: mostra gli strumenti IA</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli IA</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>maquetra::ElementsPanel</name>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Search shapes, icons and decorations</source>
        <translation>Cerca forme, icone e decorazioni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nessun risultato per «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>The icon set is not installed, so only shapes and decorations are offered.</source>
        <translation>La raccolta di icone non è installata, quindi sono disponibili solo forme e decorazioni.</translation>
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
        <translation>Verifica esportazione</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation>Sfondo trasparente (solo PNG)</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>Qualità JPG</translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation>Pacchetto di esportazione</translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation>Formati del lotto</translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation>Prefisso facoltativo del lotto</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefisso del nome file</translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation>Includi il formato originale della tela nell&apos;esportazione in lotto</translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation>Crea una sottocartella per ogni formato esportato</translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation>Ridisponi per ogni formato</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Esporta ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>maquetra::FontPicker</name>
    <message>
        <source>In This Design</source>
        <translation>In questo design</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation>Il font «%1» non è installato; il suo testo viene mostrato in «%2».</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation>Nascondi Per iniziare (resta nella barra laterale)</translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation>Crea promozioni e pacchetti di contenuti in più formati per la tua piccola impresa, con un percorso guidato che parte dal tuo brand.</translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation>Avvio rapido con il tuo brand</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continua progetto guidato</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Ripeti l&apos;ultima campagna</translation>
    </message>
    <message>
        <source>✓  </source>
        <translation>✓  </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Da fare</translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation>Tappe: 1) Brand pronto  2) Modello scelto  3) Contenuti personalizzati  4) Pacchetto di esportazione pronto</translation>
    </message>
    <message>
        <source>The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the placeholders, then export a campaign pack.</source>
        <translation>La strada più veloce verso la prima campagna: salva il tuo brand, scegli un modello pronto per il brand, sostituisci i segnaposto e poi esporta un pacchetto campagna.</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language could not be saved in the settings file.</source>
        <translation>Impossibile salvare la lingua nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation>Problemi all&apos;avvio</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation>Apri un progetto salvato o un file Publisher (Ctrl+O)</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nuovo da modello</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Sfoglia modelli</translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation>Brand e campagne</translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation>Profilo del brand</translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation>Pacchetti campagna</translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation>Cronologia pubblicazioni</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation>Il percorso guidato dal kit del brand al pacchetto campagna</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation>Apri cartella progetti</translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation>Apri ultima cartella di esportazione</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation>Stato dell&apos;IA</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modelli di IA</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checklist del primo progetto</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Informazioni su Maquetra</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation>Un design vuoto di qualsiasi formato (Ctrl+N)</translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation>File danneggiati messi da parte</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Creazione del progetto non riuscita</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation>Apertura del modello non riuscita</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation>Progetti e file Publisher (project.json *.pub);;File Publisher (*.pub);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation>Scegli il project.json in una cartella di progetto o un file Publisher (.pub).</translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation>Avvio rapido della campagna non riuscito</translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation>Avvio rapido della campagna</translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation>Questa campagna non è più disponibile.</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Ripeti l&apos;ultima campagna</translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation>Non è ancora stata avviata nessuna campagna.</translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation>Non ci sono ancora esportazioni.</translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation>Cartella dei progetti: </translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation>Cartella dei modelli di IA: </translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation>I progetti vengono salvati in:</translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation>I modelli di IA si trovano in:</translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation>Il primo passo migliore:</translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation>- Imposta il tuo profilo del brand</translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation>- Scegli un modello pronto per il brand</translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation>- Usa Avvio rapido con il tuo brand per applicare automaticamente la tua identità</translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation>- Esporta una volta per completare la checklist del primo progetto</translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation>Benvenuto in Maquetra</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Riapri progetto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Esporta di nuovo</translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation>Progetto Maquetra</translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation>Non ci sono ancora esportazioni recenti. Esporta prima una grafica di Maquetra, poi riapri Creator Studio per importarla automaticamente.</translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation>Creator Studio non riuscito</translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation>Modelli pronti per il brand</translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation>Avvio guidato non riuscito</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continua progetto guidato</translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation>Non è ancora stato avviato nessun progetto guidato.</translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation>La cartella dell&apos;ultimo progetto guidato non si trova ancora.</translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation>Modelli preferiti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation>Profilo del brand di esempio</translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation>Profilo del brand di esempio non riuscito</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Pronto per il brand</translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation>Progetto di esempio non riuscito</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation>Trasforma le ultime esportazioni con il brand in versioni animate per questo brand</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation>Trasforma le ultime esportazioni con il brand in versioni animate per %1</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versione animata di %1</translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation>Importa file Publisher...</translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation>Tanti file Publisher, o un&apos;intera cartella, trasformati in progetti in un colpo solo</translation>
    </message>
    <message>
        <source>Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this computer.</source>
        <translation>Promozioni, post per i social, volantini, proposte del menu e grafiche di campagna per la tua attività, creati su questo computer.</translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation>Esporta un design per vedere cosa funziona</translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation>Annulla selezionata</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Rimuovi completate</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation>Questa attività non è più nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>maquetra::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>Maquetra mostrerà la nuova lingua al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation>Modello di IA (file)</translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation>Modello di IA (cartella)</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modelli di IA</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Required For</source>
        <translation>Necessario per</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation>Percorso / Installazione</translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation>Installa modello di IA per ingrandire (ONNX)...</translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation>Rimuovi modello di IA per ingrandire</translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation>Modello di IA per ingrandire rimosso.</translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation>Installa cartella del modello di IA per immagini...</translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation>Rimuovi modello di IA per immagini</translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation>Modello di IA da testo a immagine rimosso.</translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation>Aiuto per installare la rimozione dello sfondo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation>Modello di IA per rimuovere lo sfondo:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation>Non installato. Nella cartella dei sorgenti di Maquetra, «bash scripts/fetch-bg-model.sh third_party/bg_remove %1» installa questo modello accanto agli altri.</translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation>Scelta del modello di IA non riuscita</translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation>Seleziona file del modello di IA ONNX</translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation>Modello di IA ONNX (*.onnx)</translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation>Seleziona cartella del modello di IA di diffusione locale</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation>Installato in:
%1</translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation>Rimozione non riuscita</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello di IA</translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation>Aggiungi modelli di IA a Maquetra perché i suoi strumenti IA funzionino direttamente su questo computer.

La tua cartella dei modelli di IA:
%1</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Rimozione dello sfondo</translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation>La rimozione dello sfondo usa un modello di scontorno su questo computer; non viene caricato nulla online. Per installarlo:

%1</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation>Apri modelli di IA</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation>I modelli di IA si trovano in:
%1

Cosa puoi usare:</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelli di IA</translation>
    </message>
</context>
<context>
    <name>maquetra::NewProjectDialog</name>
    <message>
        <source>Custom size</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nuovo design</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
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
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Move this page earlier</source>
        <translation>Sposta questa pagina prima</translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation>Sposta questa pagina dopo</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppio clic per rinominare</translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation>Controllo di stampa: pronto, con avvisi.</translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation>Controllo di stampa: ogni immagine ha i pixel necessari per la stampa.</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Segni di taglio</translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation>Pronto per la stampa (area informazioni di 6 mm, segni fuori dall&apos;abbondanza)</translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation>PDF per la stampa (CMYK, PDF/X-4)</translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation>Opzioni del PDF per la stampa</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Esporta comunque</translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocco: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avviso: </translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ingrandisci 2x</translation>
    </message>
    <message>
        <source>Doubles the pixels of &apos;%1&apos; (undoable); export again afterwards.</source>
        <translation>Raddoppia i pixel di «%1» (annullabile); poi esporta di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Controllo di stampa: %n elemento verrà stampato male.</numerusform>
            <numerusform>Controllo di stampa: %n elementi verranno stampati male.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Waiting for another task to finish…</source>
        <translation>In attesa che finisca un&apos;altra attività…</translation>
    </message>
    <message>
        <source>Exporting %1 of %2…</source>
        <translation>Esportazione %1 di %2…</translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message>
        <source>Highlight words in the canvas, then use these.</source>
        <translation>Evidenzia delle parole sulla tela, poi usa queste opzioni.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation>Ruota in senso orario attorno al centro. Con più livelli, ruotano insieme.</translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation>Forma personalizzata</translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation>Cambia logo</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation>Riempimento sfumato</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Ombra esterna</translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation>Lascia vuoto per mantenere i colori originali dell&apos;SVG</translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation>Applica proprietà</translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation>Posizione e dimensioni</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Riempimento e contorno</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation>Angoli arrotondati. 0 è un angolo vivo.</translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation>Ridimensiona solo il testo evidenziato (0 mantiene la dimensione del livello)</translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation>Seleziona una sola immagine da sostituire</translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation>I nomi restano invariati nella modifica multipla</translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation>Applica un nome di sezione comune</translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation>Il testo resta invariato</translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation>Lascia vuoto per mantenere i colori del testo attuali</translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation>Lascia vuoto per mantenere i riempimenti attuali</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n livello selezionato</numerusform>
            <numerusform>%n livelli selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile della linea</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Stile del bordo</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Colore della linea</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore della linea</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore del bordo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Stile del testo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Text Align</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Text Padding</source>
        <translation>Margine interno</translation>
    </message>
    <message>
        <source>Paragraph Gap</source>
        <translation>Spazio tra paragrafi</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Inizio linea</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Fine linea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Icon Colour</source>
        <translation>Colore dell&apos;icona</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Image Fit</source>
        <translation>Adattamento immagine</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Punto di ritaglio</translation>
    </message>
    <message>
        <source>Crop Offset X</source>
        <translation>Spostamento ritaglio X</translation>
    </message>
    <message>
        <source>Crop Offset Y</source>
        <translation>Spostamento ritaglio Y</translation>
    </message>
    <message>
        <source>Crop Zoom</source>
        <translation>Zoom del ritaglio</translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation>Importa file Publisher</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation>Con limitazioni</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation>Impossibile importare %1:
%2</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Non riportato:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avvisi:</translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation>Tutto il contenuto del file è stato riportato.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation>
            <numerusform>%n cornice posizionata</numerusform>
            <numerusform>%n cornici posizionate</numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Progetto: %1</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importati: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Annullato: %n file non è stato importato.</numerusform>
            <numerusform>Annullato: %n file non sono stati importati.</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation>Seleziona un file per vedere cosa è stato riportato.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>Importazione di %n file Publisher...</numerusform>
            <numerusform>Importazione di %n file Publisher...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation>Importazione dei file Publisher non riuscita</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 di %2 · %3</translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation>Annullamento dopo il file in importazione...</translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation>Importare i file Publisher scelti, o tutti i file Publisher di una cartella e delle sue sottocartelle?</translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Scegli una cartella...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation>File Publisher (*.pub *.PUB)</translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation>Cartella di file Publisher</translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation>Cartella per i nuovi progetti</translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation>Non c&apos;è nessun file Publisher (.pub) in %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Exports</source>
        <translation>Esportazioni</translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation>Campagne clonate</translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation>Cronologia pubblicazioni ed esportazioni</translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation>Cerca nomi di progetti, nomi di campagne o file esportati</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Riapri progetto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Esporta di nuovo</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Invia a Creator Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation>Grafica esportata | %1 | %2</translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation>Set di varianti della campagna | %1 | %2</translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation>Nessuna attività corrisponde ancora a questo filtro. Completa un&apos;esportazione o una clonazione di campagna per creare questa cronologia.</translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | esportato con %n punto in sospeso</numerusform>
            <numerusform>%1 | esportato con %n punti in sospeso</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation>Inizia un nuovo progetto su una tela vuota</translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation>Salva il tuo progetto</translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation>Riaprilo dai progetti recenti</translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation>Recupera un design dal salvataggio automatico</translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation>Inizia un design da un modello</translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation>Esporta un PNG</translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation>Esporta un PNG con sfondo trasparente</translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation>Esporta un JPG su sfondo bianco</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Esporta un PDF</translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation>Rimuovi lo sfondo di una foto (dopo aver installato la rimozione dello sfondo)</translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation>Ingrandisci un&apos;immagine 2x</translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation>Ingrandisci un&apos;immagine con il modello di IA (dopo averlo installato)</translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation>Segui un&apos;attività nel pannello attività e annullane una</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checklist del primo progetto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation>Prima di condividere il tuo primo design, prova ciascuno di questi passaggi una volta. Le spunte servono solo a te: non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation>Formato sconosciuto</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation>Qui compaiono i tuoi design. Inizia da un formato qui sopra o da un modello qui sotto.</translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation>Progetti più recenti</translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation>Progetti meno recenti</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Progetti recenti</translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation>Adatta i livelli esistenti alla nuova tela</translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation>Ridimensiona i livelli in modo uniforme</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Ridimensiona tela</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation>Ridimensiona ogni livello dello stesso fattore e centra il design sulla nuova tela</translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation>Collega larghezza e altezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message>
        <source>Hide Files</source>
        <translation>Nascondi file</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>Mostra %n file</numerusform>
            <numerusform>Mostra %n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation>Formati personalizzati, separati da virgole</translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation>Cerca formati</translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation>Formato sconosciuto, escluso dall&apos;esportazione: %1</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>Gruppo: </translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation>Avvii %1 | Esportazioni %2</translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Categoria: </translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation>Utilizzo: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formati: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Sezioni: </translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation>Settori: </translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation>Obiettivi: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Tag: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualità: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Rendimento: </translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation>Nota del preferito: </translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation>Gruppo del preferito: </translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Avvii: %1</translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation>Esportazioni: %1</translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation>Conversione: %1%</translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Adatto al brand</translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation>Cerca per nome del modello, utilizzo, sezione o tag</translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation>Nessun modello corrispondente</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Cancella filtri</translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation>Sezioni del modello selezionato, separate da virgole</translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation>Salva sezioni</translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation>Salvataggio delle sezioni non riuscito</translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation>Nota del preferito per il modello selezionato</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Salva nota</translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation>Salvataggio della nota non riuscito</translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation>Gruppo del preferito, per esempio Lanci</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation>Salvataggio del gruppo non riuscito</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation>Aggiunta ai preferiti non riuscita</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>Usa modello</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation>%1 [Preferito]</translation>
    </message>
    <message>
        <source>Trades: </source>
        <translation>Mestieri: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Mestiere</translation>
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
        <translation>Sezioni: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Tag: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formati: </translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Adatto al brand</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Applica modello</translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation>Aggiorna modelli</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation>Formati: </translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Cancella filtri</translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation>Sfoglia tutti i modelli</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Cerca modelli</translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation>I modelli compariranno qui dopo l&apos;installazione della libreria dei modelli.</translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation>Nessun modello corrisponde a questi filtri.</translation>
    </message>
</context>
</TS>
