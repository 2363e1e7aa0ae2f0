<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIService</name>
    <message>
        <source>Image generation needs a local generation backend, which this installation does not include</source>
        <translation>Die Bilderzeugung braucht ein lokales Erzeugungsprogramm, das in dieser Installation nicht enthalten ist</translation>
    </message>
    <message>
        <source>Image-to-video clips need a local generation backend, which this installation does not include</source>
        <translation>Videoclips aus Bildern brauchen ein lokales Erzeugungsprogramm, das in dieser Installation nicht enthalten ist</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>2× hochskalieren</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Hochskalierungsmodell</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Bild erzeugen</translation>
    </message>
    <message>
        <source>needs a local generation backend, which this installation does not include</source>
        <translation>braucht ein lokales Erzeugungsprogramm, das in dieser Installation nicht enthalten ist</translation>
    </message>
    <message>
        <source>install an ONNX model in Model Manager</source>
        <translation>installieren Sie ein ONNX-Modell in der Modellverwaltung</translation>
    </message>
    <message>
        <source>install a local diffusion model folder in Model Manager</source>
        <translation>installieren Sie einen Ordner mit lokalem Diffusionsmodell in der Modellverwaltung</translation>
    </message>
    <message>
        <source>Works immediately:</source>
        <translation>Sofort einsatzbereit:</translation>
    </message>
    <message>
        <source>Needs extra setup:</source>
        <translation>Braucht noch Einrichtung:</translation>
    </message>
    <message>
        <source>Not included in this installation:</source>
        <translation>In dieser Installation nicht enthalten:</translation>
    </message>
    <message>
        <source>install the background-removal component (Model Manager shows how)</source>
        <translation>installieren Sie die Komponente zur Hintergrundentfernung (die Modellverwaltung zeigt, wie)</translation>
    </message>
    <message>
        <source>Uses ONNX Runtime and the segmentation model %1</source>
        <translation>Verwendet ONNX Runtime und das Segmentierungsmodell %1</translation>
    </message>
    <message>
        <source>Needs a local diffusion model folder at %1</source>
        <translation>Benötigt einen lokalen Modellordner für die Bilderzeugung unter %1</translation>
    </message>
    <message>
        <source>Local diffusion model folder at %1</source>
        <translation>Lokaler Modellordner für die Bilderzeugung unter %1</translation>
    </message>
    <message>
        <source>Built in (Lanczos resampling, no model needed)</source>
        <translation>Eingebaut (Lanczos-Skalierung, kein Modell nötig)</translation>
    </message>
    <message>
        <source>Needs ONNX model at %1</source>
        <translation>Benötigt ein ONNX-Modell unter %1</translation>
    </message>
    <message>
        <source>Needs setup</source>
        <translation>Muss eingerichtet werden</translation>
    </message>
    <message>
        <source>Not included</source>
        <translation>Nicht enthalten</translation>
    </message>
</context>
<context>
    <name>AITools</name>
    <message>
        <source>The background-removal model did not return a mask.</source>
        <translation>Das Modell zum Freistellen hat keine Maske geliefert.</translation>
    </message>
    <message>
        <source>The background-removal model returned a truncated mask.</source>
        <translation>Das Modell zum Freistellen hat eine unvollständige Maske geliefert.</translation>
    </message>
    <message>
        <source>The background removal backend is not installed. %1</source>
        <translation>Die Funktion zum Freistellen ist nicht installiert. %1</translation>
    </message>
    <message>
        <source>The background-removal model does not take a 1 x 3 x H x W picture.</source>
        <translation>Das Modell zum Freistellen nimmt kein Bild im Format 1 x 3 x H x B an.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Nicht genug Arbeitsspeicher für ein Bild mit %1 x %2 Pixeln.</translation>
    </message>
    <message>
        <source>The %1 weights are not installed; expected at %2</source>
        <translation>Die Modelldaten %1 sind nicht installiert; erwartet unter %2</translation>
    </message>
    <message>
        <source>Unknown background-removal weights: %1</source>
        <translation>Unbekannte Modelldaten zum Freistellen: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Local image generation is not set up. Install a model folder for the local diffusion pipeline through the Model Manager to generate backdrops offline.</source>
        <translation>Die lokale Bilderzeugung ist noch nicht eingerichtet. Installieren Sie über die Modellverwaltung einen Modellordner für die lokale Bilderzeugung, um Hintergründe offline zu erstellen.</translation>
    </message>
    <message>
        <source>Cannot save pictures in the format &quot;.%1&quot;: %2</source>
        <translation>Bilder können nicht im Format „.%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot resize an empty picture or to an empty size.</source>
        <translation>Ein leeres Bild oder eine Größe von null lässt sich nicht skalieren.</translation>
    </message>
    <message>
        <source>The model returned a tensor of shape %1; expected 1 x 3 x height x width.</source>
        <translation>Das Modell hat Daten der Form %1 geliefert; erwartet wurde 1 x 3 x Höhe x Breite.</translation>
    </message>
    <message>
        <source>Unknown model id: %1</source>
        <translation>Unbekanntes Modell: %1</translation>
    </message>
    <message>
        <source>%1 is not a file model.</source>
        <translation>%1 ist kein Modell aus einer einzelnen Datei.</translation>
    </message>
    <message>
        <source>This entry is not installed from a directory.</source>
        <translation>Dieser Eintrag wird nicht aus einem Ordner installiert.</translation>
    </message>
    <message>
        <source>This entry is not installed from a file.</source>
        <translation>Dieser Eintrag wird nicht aus einer Datei installiert.</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Choose a model folder outside %1 and not containing it.</source>
        <translation>Wählen Sie einen Modellordner außerhalb von %1, der diesen Ordner nicht enthält.</translation>
    </message>
    <message>
        <source>The model %1 has no input or no output.</source>
        <translation>Dem Modell %1 fehlt ein Eingang oder ein Ausgang.</translation>
    </message>
    <message>
        <source>The model %1 could not be loaded: %2</source>
        <translation>Das Modell %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The model&apos;s input is not a tensor: %1</source>
        <translation>Der Eingang des Modells hat kein gültiges Datenformat: %1</translation>
    </message>
    <message>
        <source>The model&apos;s first output is not a tensor.</source>
        <translation>Der erste Ausgang des Modells hat kein gültiges Datenformat.</translation>
    </message>
    <message>
        <source>The model&apos;s first output does not hold float32 values.</source>
        <translation>Der erste Ausgang des Modells enthält keine float32-Werte.</translation>
    </message>
    <message>
        <source>The model could not process the picture: %1</source>
        <translation>Das Modell konnte das Bild nicht verarbeiten: %1</translation>
    </message>
    <message>
        <source>The preprocessing file %1 of the background-removal model is not valid: %2</source>
        <translation>Die Vorverarbeitungsdatei %1 des Modells zum Freistellen ist ungültig: %2</translation>
    </message>
    <message>
        <source>Local image generation model not found. Install a diffusion model folder at: %1</source>
        <translation>Kein Modell für die lokale Bilderzeugung gefunden. Installieren Sie einen Modellordner unter: %1</translation>
    </message>
    <message>
        <source>The image generation pipeline could not be loaded.</source>
        <translation>Die Bilderzeugung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Enter a prompt before running Generate Image.</source>
        <translation>Geben Sie eine Bildbeschreibung ein, bevor Sie „Bild erzeugen“ starten.</translation>
    </message>
    <message>
        <source>The image generation pipeline returned no picture.</source>
        <translation>Die Bilderzeugung hat kein Bild geliefert.</translation>
    </message>
    <message>
        <source>Upscale model not found. Install it via Model Manager, or place it at: %1</source>
        <translation>Kein Modell zum Hochskalieren gefunden. Installieren Sie es über die Modellverwaltung oder legen Sie es hier ab: %1</translation>
    </message>
    <message>
        <source>Using the loaded segmentation model...</source>
        <translation>Geladenes Segmentierungsmodell wird verwendet …</translation>
    </message>
    <message>
        <source>Loading the segmentation model...</source>
        <translation>Segmentierungsmodell wird geladen …</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Bild wird gelesen …</translation>
    </message>
    <message>
        <source>Finding the subject...</source>
        <translation>Motiv wird erkannt …</translation>
    </message>
    <message>
        <source>Saving the cut-out...</source>
        <translation>Freisteller wird gespeichert …</translation>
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
        <translation>Marketinggrafiken für kleine Unternehmen: Social-Media-Posts, Storys, Banner, Flyer, Plakate, Speisekarten und Visitenkarten – direkt auf diesem Computer gestaltet.</translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Maquetra ist freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation>Die mitinstallierten Komponenten (ONNX Runtime, das Modell zum Entfernen von Hintergründen, Schriften und Symbole) stehen unter eigenen Lizenzen, aufgeführt in %1.</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Über Maquetra</translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation>bekannte Quelle</translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation>Dateiwiederherstellung: Alle verknüpften Dateien sind zum Bearbeiten und Exportieren verfügbar.</translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation>Dateiwiederherstellung: In diesem Projekt sind noch keine Bilddateien verknüpft.</translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation>Fehlende Dateien: </translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation>Wiederherstellbare Dateien: </translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation>Verfügbare Dateien: </translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation>[fehlt] </translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation>[wiederherstellbar] %1 aus %2</translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation>Alle verknüpften Dateien sind verfügbar.</translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation>Beim Speichern werden die wiederherstellbaren Dateien in den Projektordner kopiert.</translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation>Ersetzen oder importieren Sie fehlende Dateien vor dem Export erneut, damit das Ergebnis stimmt.</translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Dateiwiederherstellung: %n Datei fehlt in diesem Projekt und muss vor dem Export geprüft werden.</numerusform>
            <numerusform>Dateiwiederherstellung: %n Dateien fehlen in diesem Projekt und müssen vor dem Export geprüft werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Dateiwiederherstellung: %n Datei kann beim Speichern aus der Vorlage oder Quelle neu kopiert werden.</numerusform>
            <numerusform>Dateiwiederherstellung: %n Dateien können beim Speichern aus der Vorlage oder Quelle neu kopiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation>Ihr Markenprofil enthält noch keinen Firmennamen, keinen Slogan und kein Logo. Ergänzen Sie sie unter „Marken-Setup prüfen“ und übernehmen Sie die Markenelemente dann erneut.</translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation>Es wurden keine passenden Platzhalterebenen für Markenname, Slogan oder Logo gefunden.</translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation>– der Firmenname in „%1“</translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation>– der Slogan in „%1“</translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation>– das Logo in „%1“</translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation>Das Logo, das schon in diesem Projekt liegt, wurde wiederverwendet.</translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>%n Platzhalter aus Ihrem Markenprofil gefüllt:</numerusform>
            <numerusform>%n Platzhalter aus Ihrem Markenprofil gefüllt:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandProfileService</name>
    <message>
        <source>Business name is set.</source>
        <translation>Der Firmenname ist eingetragen.</translation>
    </message>
    <message>
        <source>Add a business name so templates can replace brand placeholders.</source>
        <translation>Tragen Sie einen Firmennamen ein, damit Vorlagen die Marken-Platzhalter ersetzen können.</translation>
    </message>
    <message>
        <source>Logo is ready for Brand Ready templates.</source>
        <translation>Das Logo ist bereit für markenfertige Vorlagen.</translation>
    </message>
    <message>
        <source>Add a logo to replace logo placeholders automatically.</source>
        <translation>Fügen Sie ein Logo hinzu, um Logo-Platzhalter automatisch zu ersetzen.</translation>
    </message>
    <message>
        <source>Tagline is available for footer and support copy.</source>
        <translation>Der Slogan steht für Fußzeilen und Begleittexte bereit.</translation>
    </message>
    <message>
        <source>Add a tagline for templates that use brand support copy.</source>
        <translation>Fügen Sie einen Slogan für Vorlagen mit Begleittext der Marke hinzu.</translation>
    </message>
    <message>
        <source>Brand colors are ready for Apply Brand.</source>
        <translation>Die Markenfarben sind bereit für „Marke anwenden“.</translation>
    </message>
    <message>
        <source>Brand setup looks strong for branded template work.</source>
        <translation>Ihr Marken-Setup ist stark für die Arbeit mit Markenvorlagen.</translation>
    </message>
    <message>
        <source>Brand setup is usable, but a few missing details may reduce polish.</source>
        <translation>Ihr Marken-Setup ist nutzbar, aber ein paar fehlende Angaben kosten Feinschliff.</translation>
    </message>
    <message>
        <source>Brand setup is still incomplete for a confident branded-content workflow.</source>
        <translation>Ihr Marken-Setup ist noch unvollständig für souveräne Markeninhalte.</translation>
    </message>
</context>
<context>
    <name>CopyAssistant</name>
    <message>
        <source>Style cue: %1 | Tone: %2</source>
        <translation>Stil: %1 | Tonalität: %2</translation>
    </message>
    <message>
        <source>Primary %1 | Secondary %2 | Accent %3
Recommended treatment for %4: %5</source>
        <translation>Primär %1 | Sekundär %2 | Akzent %3
Empfohlene Gestaltung für %4: %5</translation>
    </message>
    <message>
        <source>Written into “%1”: %2</source>
        <translation>In „%1“ geschrieben: %2</translation>
    </message>
    <message>
        <source>“%1” did not fit the box, so a shorter form was written.</source>
        <translation>„%1“ passte nicht in den Rahmen, daher wurde eine kürzere Fassung eingesetzt.</translation>
    </message>
    <message>
        <source>Set at %1 px instead of %2 px to fit the box.</source>
        <translation>Auf %1 px statt %2 px gesetzt, damit es in den Rahmen passt.</translation>
    </message>
    <message>
        <source>Select a text layer to write the suggestion into it.</source>
        <translation>Wählen Sie eine Textebene, um den Vorschlag dort einzusetzen.</translation>
    </message>
    <message>
        <source>No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the box or shorten the text by hand.</source>
        <translation>Kein Vorschlag passt ab %2 px in „%1“, daher wurde nichts eingesetzt. Vergrößern Sie den Rahmen oder kürzen Sie den Text selbst.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Vorschläge:</translation>
    </message>
</context>
<context>
    <name>CreatorStudio</name>
    <message>
        <source>A clip of %1 seconds at %2 frames per second is not usable.</source>
        <translation>Ein Clip von %1 Sekunden mit %2 Bildern pro Sekunde ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Local image-to-video model not found. Install a local model folder at: %1</source>
        <translation>Kein Modell für Videos aus Bildern gefunden. Installieren Sie einen Modellordner unter: %1</translation>
    </message>
    <message>
        <source>The local image-to-video backend could not load the model.</source>
        <translation>Das Modell für Videos aus Bildern konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The local image-to-video pipeline returned no frames.</source>
        <translation>Die Videoerzeugung aus Bildern hat keine Einzelbilder geliefert.</translation>
    </message>
    <message>
        <source>Unsupported video format: %1</source>
        <translation>Nicht unterstütztes Videoformat: %1</translation>
    </message>
    <message>
        <source>Add at least one generated image before exporting a video.</source>
        <translation>Fügen Sie mindestens ein erzeugtes Bild hinzu, bevor Sie ein Video exportieren.</translation>
    </message>
    <message>
        <source>No generated image files were found for export.</source>
        <translation>Für den Export wurden keine erzeugten Bilddateien gefunden.</translation>
    </message>
    <message>
        <source>A slideshow time of %1 seconds is not usable.</source>
        <translation>Eine Diashow-Dauer von %1 Sekunden ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Cannot scale the image %1 (%2 x %3) to the slideshow&apos;s %4 x %5</source>
        <translation>Das Bild %1 (%2 x %3) lässt sich nicht auf die Diashow-Größe %4 x %5 skalieren</translation>
    </message>
    <message>
        <source>Unknown slideshow size: %1</source>
        <translation>Unbekannte Diashow-Größe: %1</translation>
    </message>
    <message>
        <source>Unknown picture fit: %1</source>
        <translation>Unbekannte Bildanpassung: %1</translation>
    </message>
    <message>
        <source>Cannot open the image %1: %2</source>
        <translation>Das Bild %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The %1 encoder is not available.</source>
        <translation>Der Encoder %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The %1 file writer is not available.</source>
        <translation>Das Dateiformat %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not write the video file %1 (%2): %3</source>
        <translation>Die Videodatei %1 (%2) konnte nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Could not convert a frame for %1</source>
        <translation>Ein Einzelbild für %1 konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>Cannot resize a %1 x %2 picture to %3 x %4.</source>
        <translation>Ein Bild mit %1 x %2 lässt sich nicht auf %3 x %4 skalieren.</translation>
    </message>
    <message>
        <source>The video and picture-scaling component is not available: %1 Reinstall Maquetra.</source>
        <translation>Die Komponente für Video und Bildskalierung ist nicht verfügbar: %1 Installieren Sie Maquetra neu.</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>benötigt %1</translation>
    </message>
    <message>
        <source>MP4 ready</source>
        <translation>MP4 bereit</translation>
    </message>
    <message>
        <source>MP4 needs extra runtime setup</source>
        <translation>MP4 braucht noch zusätzliche Komponenten</translation>
    </message>
    <message>
        <source>MP4 needs %1</source>
        <translation>MP4 benötigt %1</translation>
    </message>
    <message>
        <source>Local image-to-video ready</source>
        <translation>Videos aus Bildern bereit</translation>
    </message>
    <message>
        <source>Local image-to-video needs model and backend setup</source>
        <translation>Für Videos aus Bildern müssen Modell und Komponente noch eingerichtet werden</translation>
    </message>
    <message>
        <source>Runtime status: GIF ready | %1 | %2</source>
        <translation>Status: GIF bereit | %1 | %2</translation>
    </message>
    <message>
        <source>Current local image model path:</source>
        <translation>Aktueller Ordner des Bildmodells:</translation>
    </message>
    <message>
        <source>Current local image-to-video model path:</source>
        <translation>Aktueller Ordner des Modells für Videos aus Bildern:</translation>
    </message>
    <message>
        <source>Runtime validation:</source>
        <translation>Prüfung der Komponenten:</translation>
    </message>
    <message>
        <source>- GIF export: %1</source>
        <translation>- GIF-Export: %1</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>nicht bereit</translation>
    </message>
    <message>
        <source>- MP4 export: %1</source>
        <translation>- MP4-Export: %1</translation>
    </message>
    <message>
        <source>- Image-to-video model: %1</source>
        <translation>- Modell für Videos aus Bildern: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>- Image-to-video backend: %1</source>
        <translation>- Komponente für Videos aus Bildern: %1</translation>
    </message>
    <message>
        <source>- Image-to-video export writer: %1</source>
        <translation>- Videoausgabe für Videos aus Bildern: %1</translation>
    </message>
    <message>
        <source>Planned model management:</source>
        <translation>Demnächst in der Modellverwaltung:</translation>
    </message>
    <message>
        <source>- text-to-image models</source>
        <translation>- Modelle für Bilder aus Text</translation>
    </message>
    <message>
        <source>- image-to-video models</source>
        <translation>- Modelle für Videos aus Bildern</translation>
    </message>
    <message>
        <source>- LoRAs and adapters</source>
        <translation>- LoRAs und Adapter</translation>
    </message>
    <message>
        <source>- hardware-aware recommendations</source>
        <translation>- Empfehlungen passend zu Ihrem Computer</translation>
    </message>
    <message>
        <source>- install/validate/remove flows</source>
        <translation>- Installieren, Prüfen und Entfernen</translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation>Noch keine Top-Vorlage
Starten Sie ein markenfertiges Projekt, um einen Verlauf aufzubauen
Trend: Daten werden gesammelt</translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation>%1 Starts | %2 Exporte</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>Trend: %1</translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Abschnitte: %1</translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation>Noch keine Abschnitte</translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation>Ihr Spitzenreiter erscheint nach den ersten Starts.</translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation>Trend der Top-Vorlage: %1 | Schwung %2</translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation>Branchenanalyse: Top-Branche %1 (%2 % Conversion) | Top-Kampagnenart %3 (%4 % Conversion)</translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Kampagnen-Dashboard: %n Paket | letzte Kampagne %1 | Varianten %2</numerusform>
            <numerusform>Kampagnen-Dashboard: %n Pakete | letzte Kampagne %1 | Varianten %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation>noch nicht gestartet</translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation>Noch keine Vorlagendaten</translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation>Noch keine Conversion-Daten</translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation>%1 % für %2</translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation>Daten werden gesammelt</translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation>konvertiert diese Runde</translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation>gewinnt an Fahrt</translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation>im Aufwind und konvertiert</translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation>wird wiederholt genutzt</translation>
    </message>
    <message>
        <source>first wins</source>
        <translation>erste Erfolge</translation>
    </message>
    <message>
        <source>warming up</source>
        <translation>kommt in Schwung</translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation>Kampagnen-Schwung</translation>
    </message>
    <message>
        <source>growing</source>
        <translation>wachsend</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>am Anfang</translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation>Kampagnenpakete öffnen</translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation>Top-Vorlage: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation>Export-Aktivität</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation>Veröffentlichungsverlauf öffnen</translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation>Letzte Conversion: %1</translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation>Erfolgreiche Vorlagen</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Vorlagen durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n Paket
%1 Varianten
Trend: %2</numerusform>
            <numerusform>%n Pakete
%1 Varianten
Trend: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 geführte Exporte
%n neueste Ausgabe
Trend: %2</numerusform>
            <numerusform>%1 geführte Exporte
%n neueste Ausgaben
Trend: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>%n Vorlage konnte nicht gelesen werden und fehlt in der Bibliothek:
%1</numerusform>
            <numerusform>%n Vorlagen konnten nicht gelesen werden und fehlen in der Bibliothek:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Brand completeness: %1%</source>
        <translation>Markenprofil vollständig: %1 %</translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>%n-mal verwendet</numerusform>
            <numerusform>%n-mal verwendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>%n-mal exportiert</numerusform>
            <numerusform>%n-mal exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow.</source>
        <translation>Für diese Branche ist noch kein Kampagnenpaket abgestimmt. Öffnen Sie „Kampagnenpakete“ und passen Sie eines an Ihren Start an.</translation>
    </message>
    <message>
        <source>Add or mark templates as Brand Ready to unlock one-click branded starts.</source>
        <translation>Fügen Sie Vorlagen hinzu oder markieren Sie sie als „Markenfertig“, um mit einem Klick im eigenen Markenlook zu starten.</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Recommendations will appear once templates are available for your current brand setup.</source>
        <translation>Empfehlungen erscheinen, sobald Vorlagen für Ihre Marke verfügbar sind.</translation>
    </message>
    <message>
        <source>Conversion %1%</source>
        <translation>Umwandlungsrate %1 %</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Bereiche: %1</translation>
    </message>
    <message>
        <source>Business fit: %1</source>
        <translation>Passt zu: %1</translation>
    </message>
    <message>
        <source>Objectives: %1</source>
        <translation>Ziele: %1</translation>
    </message>
    <message>
        <source>Objective-matched starters will appear here once templates map cleanly to your business goals.</source>
        <translation>Hier erscheinen passende Vorlagen, sobald sie Ihren Geschäftszielen zugeordnet sind.</translation>
    </message>
    <message>
        <source>%1% conversion</source>
        <translation>%1 % Umwandlungsrate</translation>
    </message>
    <message>
        <source>New objective fit</source>
        <translation>Neu passend zu Ihren Zielen</translation>
    </message>
    <message>
        <source>Templates with strong start-to-export conversion will appear here.</source>
        <translation>Hier erscheinen Vorlagen, die besonders oft bis zum Export kommen.</translation>
    </message>
    <message>
        <source>Starts %1
Exports %2
Conversion %3%</source>
        <translation>Gestartet %1
Exportiert %2
Umwandlungsrate %3 %</translation>
    </message>
    <message>
        <source>Section-aware recommendations will appear once templates are available.</source>
        <translation>Empfehlungen nach Bereichen erscheinen, sobald Vorlagen verfügbar sind.</translation>
    </message>
    <message>
        <source>Section focus: %1</source>
        <translation>Schwerpunkt: %1</translation>
    </message>
    <message>
        <source>Template: %1</source>
        <translation>Vorlage: %1</translation>
    </message>
    <message>
        <source>Add sectioned templates to unlock section-based recommendations.</source>
        <translation>Fügen Sie Vorlagen mit Bereichen hinzu, um Empfehlungen nach Bereichen zu erhalten.</translation>
    </message>
    <message>
        <source>Section focus is based on %1-heavy templates and recent starts.</source>
        <translation>Der Schwerpunkt richtet sich nach Vorlagen mit viel „%1“ und Ihren letzten Starts.</translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Lieblingsvorlagen öffnen</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditScope</name>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditorAiController</name>
    <message>
        <source>Generate Image</source>
        <translation>Bild erzeugen</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Geben Sie zuerst einen Prompt ein.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Hinweis: %1.</translation>
    </message>
</context>
<context>
    <name>EditorAiToolsController</name>
    <message>
        <source>Generate Image</source>
        <translation>Bild erzeugen</translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation>Überschrift übernehmen</translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation>Handlungsaufforderung übernehmen</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Markenelemente übernehmen</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Marke anwenden</translation>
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
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>EditorClipboardController</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation>Publisher-Datei importieren (.pub)</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Arbeitsfläche anpassen</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Als JPG exportieren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Als Druck-PDF exportieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation>Serienerstellung...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Marke anwenden</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Markenelemente übernehmen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Ellipse hinzufügen</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation>Pfeil hinzufügen</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Seite duplizieren</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation>Letzte automatische Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation>Jetzt automatisch sichern</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation>Hintergrund des ausgewählten Bildes entfernen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation>Ausgewähltes Bild ersetzen</translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation>Ausgewähltes Bild zuschneiden</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Mittig ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation>Abschnitt sperren/entsperren</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation>Ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Sperren/entsperren</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Marken-Setup prüfen</translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation>Dateiwiederherstellung prüfen</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Erstes Exportpaket</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Kampagne klonen</translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation>Checkliste fürs erste Projekt</translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation>Checkliste vor dem Veröffentlichen</translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation>Veröffentlichungsverlauf</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>An Creator Studio senden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation>Hintergrund weg</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Hochskalieren</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation>Ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation>Sperren oder entsperren</translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation>Abschnitt sperren oder entsperren</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation>Publisher-Datei importieren</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>2× hochskalieren</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Mit KI-Modell hochskalieren</translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation>Tipps ausblenden</translation>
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
        <translation>Erstellen Sie zuerst mindestens einen Export oder eine Vorschau, damit es etwas zu übergeben gibt.</translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation>Dieser Verlaufseintrag hat noch keine verwendbaren exportierten Bilder zum Übergeben.</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Bewegte Fortsetzung für %1</translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Wählen Sie zuerst eine Bildebene aus.</translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation>Dieses Bild kann nicht zugeschnitten werden, solange seine Ebene ausgeblendet oder gesperrt ist oder seine Datei fehlt.</translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation>Zuschneiden: Bild ziehen, um es im Rahmen zu verschieben, an einer Ecke ziehen zum Zoomen. Eingabe oder Esc zum Beenden.</translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Als JPG exportieren</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation>JPG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation>Die Farben sind CMYK (PDF/X-4) mit eingebettetem Druckprofil als Ausgabebedingung – bereit für den Offsetdruck.</translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation>Die Farben sind RGB. Digital- und Kleinauflagendruckereien nehmen das an; eine Offsetdruckerei, die CMYK-Platten braucht, wandelt selbst um.</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Als Druck-PDF exportieren</translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation>Druck-PDF fertig</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Exportordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n Seite mit %1 dpi, %2 mm Beschnitt und Schnittmarken exportiert, auf einem druckfertigen Bogen mit 6 mm Infobereich.</numerusform>
            <numerusform>%n Seiten mit %1 dpi, %2 mm Beschnitt und Schnittmarken exportiert, auf einem druckfertigen Bogen mit 6 mm Infobereich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>%n Seite mit %1 dpi, %2 mm Beschnitt und Schnittmarken exportiert.</numerusform>
            <numerusform>%n Seiten mit %1 dpi, %2 mm Beschnitt und Schnittmarken exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n Seite mit %1 dpi und %2 mm Beschnitt exportiert, auf einem druckfertigen Bogen mit 6 mm Infobereich.</numerusform>
            <numerusform>%n Seiten mit %1 dpi und %2 mm Beschnitt exportiert, auf einem druckfertigen Bogen mit 6 mm Infobereich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>%n Seite mit %1 dpi und %2 mm Beschnitt exportiert.</numerusform>
            <numerusform>%n Seiten mit %1 dpi und %2 mm Beschnitt exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>%1 wird exportiert …</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation>Exportpaket fehlgeschlagen</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Exportordner wählen</translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation>Exportpaket</translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation>Es wurde nichts erstellt. Prüfen Sie, ob das gewählte Paket gültige Formatvorgaben hat.</translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation>Übergeordneten Ordner wählen</translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation>Maquetra legt jedes Projekt in einem eigenen Ordner ab. Wählen Sie, wohin dieses kommt; Ihre Bilder werden hineinkopiert.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG-Dateien (*.svg)</translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation>Einfügen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation>SVG wählen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Insert Element Failed</source>
        <translation>Element einfügen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EditorJobsController</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The task was cancelled.</source>
        <translation>Die Aufgabe wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation>Ebenen gruppieren</translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation>Wählen Sie zwei oder mehr Ebenen aus, um sie zu gruppieren. Mit Strg oder Umschalt erweitern Sie die Auswahl.</translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation>%1 Ebenen als „%2“ gruppiert.</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation>Die Auswahl ist nicht gruppiert.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Wählen Sie zuerst eine Bildebene aus.</translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation>Ersatzbild wählen</translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>%n Gruppe aufgelöst.</numerusform>
            <numerusform>%n Gruppen aufgelöst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation>Ein Projekt braucht mindestens eine Seite.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation>„%1“ mit allem darauf löschen? Das lässt sich mit „Rückgängig“ zurücknehmen.</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Seite duplizieren</translation>
    </message>
    <message>
        <source>Move Page</source>
        <translation>Seite verschieben</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Seite umbenennen</translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation>Eigenschaften übernehmen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation>Textauswahl fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation>Publisher-Datei importieren</translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation>Diese Datei konnte nicht gelesen werden:

</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation>Publisher-Dateien (*.pub)</translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation>Damit wird alles im aktuellen Projekt ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation>Import fehlgeschlagen:

</translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation>Publisher-Datei importiert</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert …</translation>
    </message>
</context>
<context>
    <name>EditorPublishingController</name>
    <message>
        <source>That project folder could not be found anymore.</source>
        <translation>Dieser Projektordner ist nicht mehr auffindbar.</translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation>Bereit zum Veröffentlichen.</translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation>Checkliste vor dem Veröffentlichen</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Erstes Exportpaket</translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation>Das Design für jedes Format neu anordnen?</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Kampagne klonen</translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation>Es gibt noch keine gespeicherten Kampagnen.</translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation>Kampagnenordner wählen</translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation>Jede Kopie für ihr Format neu anordnen?</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Kampagne</translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation>Erneuter Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Erneut exportieren</translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation>%1
Klicken, um die Ebene auszuwählen.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditorRecoveryController</name>
    <message>
        <source>Asset Recovery</source>
        <translation>Dateiwiederherstellung</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation>Für „%1“ gibt es noch keine automatische Sicherung.</translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation>Letzte automatische Sicherung für „%1“ wiederhergestellt.</translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation>Automatisch gesichert um %1</translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation>Das aktuelle Design durch die automatisch gesicherte Fassung von %1 ersetzen?</translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation>Automatische Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation>Als neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ElementGroup</name>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>Verzierungen</translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>Der Kampagnenexport erstellt %n Format zur Prüfung.</numerusform>
            <numerusform>Der Kampagnenexport erstellt %n Formate zur Prüfung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least one layer before exporting.</source>
        <translation>Fügen Sie vor dem Export mindestens eine Ebene hinzu.</translation>
    </message>
    <message>
        <source>Replace placeholder brand text in &apos;%1&apos;.</source>
        <translation>Ersetzen Sie den Platzhalter-Markentext in „%1“.</translation>
    </message>
    <message>
        <source>Replace placeholder text in &apos;%1&apos; before publishing.</source>
        <translation>Ersetzen Sie vor dem Veröffentlichen den Platzhaltertext in „%1“.</translation>
    </message>
    <message>
        <source>Swap the placeholder logo in &apos;%1&apos;.</source>
        <translation>Tauschen Sie das Platzhalter-Logo in „%1“ aus.</translation>
    </message>
    <message>
        <source>Replace the placeholder image in &apos;%1&apos;.</source>
        <translation>Ersetzen Sie das Platzhalterbild in „%1“.</translation>
    </message>
    <message>
        <source>Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.</source>
        <translation>Vervollständigen Sie Ihr Markenprofil, damit Logo, Markentexte und Farben feststehen.</translation>
    </message>
    <message>
        <source>Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.</source>
        <translation>Ihre Marke ist erst teilweise eingerichtet; Logos, Slogans oder Akzentfarben können daher uneinheitlich wirken.</translation>
    </message>
    <message>
        <source>Business name is missing from the Brand Profile.</source>
        <translation>Im Markenprofil fehlt der Firmenname.</translation>
    </message>
    <message>
        <source>No picture can be loaded for &apos;%1&apos;: %2.</source>
        <translation>Für „%1“ lässt sich kein Bild laden: %2.</translation>
    </message>
    <message>
        <source>The picture of &apos;%1&apos; is damaged: only part of %2 can be read.</source>
        <translation>Das Bild von „%1“ ist beschädigt: %2 lässt sich nur teilweise lesen.</translation>
    </message>
    <message>
        <source>This export looks ready for review.</source>
        <translation>Dieser Export ist bereit zur Prüfung.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long to lay out at its size: only its first %2 of %3 characters are drawn.</source>
        <translation>„%1“ ist für seine Größe zu lang: Nur die ersten %2 von %3 Zeichen werden dargestellt.</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; exports use &apos;%2&apos;</source>
        <translation>Die Schrift „%1“ ist nicht installiert; Exporte verwenden „%2“</translation>
    </message>
    <message>
        <source>Transparent background only applies to PNG exports.</source>
        <translation>Ein transparenter Hintergrund gilt nur für PNG-Exporte.</translation>
    </message>
    <message>
        <source>Single export mode only covers one size. Use a campaign pack when you need a full channel set.</source>
        <translation>Ein Einzelexport deckt nur ein Format ab. Nutzen Sie ein Kampagnenpaket, wenn Sie alle Kanäle bedienen möchten.</translation>
    </message>
    <message>
        <source>Single export will create one review-ready file.</source>
        <translation>Der Einzelexport erstellt eine prüfbereite Datei.</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Show the layer</source>
        <translation>Ebene zeigen</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Markenelemente übernehmen</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Markeneinstellungen prüfen</translation>
    </message>
    <message>
        <source>1 size written to %1</source>
        <translation>1 Format gespeichert in %1</translation>
    </message>
    <message>
        <source>%1 sizes written to %2</source>
        <translation>%1 Formate gespeichert in %2</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 gespeichert in %2</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 Dateien gespeichert in %2</translation>
    </message>
    <message>
        <source>Your export is ready for review.</source>
        <translation>Ihr Export ist bereit zur Prüfung.</translation>
    </message>
    <message>
        <source>Readiness summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Next steps:</source>
        <translation>Nächste Schritte:</translation>
    </message>
    <message>
        <source>1. Review the exported file or folder</source>
        <translation>1. Exportierte Datei oder Ordner prüfen</translation>
    </message>
    <message>
        <source>2. Duplicate or resize the design for another channel</source>
        <translation>2. Design für einen weiteren Kanal duplizieren oder anpassen</translation>
    </message>
    <message>
        <source>3. Use First Export Pack when you want a full multi-format set</source>
        <translation>3. Mit „Erstes Exportpaket“ erhalten Sie alle Formate auf einmal</translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Export-Check: bereit für %n Format: %1, dazu Originalgröße und Unterordner.</numerusform>
            <numerusform>Export-Check: bereit für %n Formate: %1, dazu Originalgröße und Unterordner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Export-Check: bereit für %n Format: %1, dazu Originalgröße.</numerusform>
            <numerusform>Export-Check: bereit für %n Formate: %1, dazu Originalgröße.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Export-Check: bereit für %n Format: %1, dazu Unterordner.</numerusform>
            <numerusform>Export-Check: bereit für %n Formate: %1, dazu Unterordner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Export-Check: bereit für %n Format: %1.</numerusform>
            <numerusform>Export-Check: bereit für %n Formate: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation>Prüfen Sie Texte, Bildqualität und Markenauftritt, bevor Sie dieses Kampagnenset veröffentlichen.</translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation>Export-Hinweis: Ein transparenter Hintergrund gilt nur für PNG-Dateien.</translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation>Der Einzelexport erstellt eine Datei zur Prüfung. Nutzen Sie ein Exportpaket, wenn Sie ein sicheres Set in mehreren Formaten für Ihre Kanäle möchten.</translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Export mit Vorsicht: %n Punkt braucht Ihre Aufmerksamkeit, bevor Sie veröffentlichen.</numerusform>
            <numerusform>Export mit Vorsicht: %n Punkte brauchen Ihre Aufmerksamkeit, bevor Sie veröffentlichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Hindernis: </translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation>Bereit zum Export.</translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation>Bereit zum Export, mit Hinweisen.</translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation>Keine bekannten Hindernisse. Ihre Dateien sind bereit zur Prüfung, Freigabe und Veröffentlichung.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Hinweis: </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>Mit %n offenen Punkt exportieren?</numerusform>
            <numerusform>Mit %n offenen Punkten exportieren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Page %1 does not exist: the design has %2 page(s)</source>
        <translation>Seite %1 gibt es nicht: Das Design hat %2 Seite(n)</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use png, jpg, pdf, print-pdf or project</source>
        <translation>Unbekanntes Format „%1“: Verwenden Sie png, jpg, pdf, print-pdf oder project</translation>
    </message>
    <message>
        <source>CMYK needs the output profile %1: %2</source>
        <translation>Für CMYK wird das Ausgabeprofil %1 benötigt: %2</translation>
    </message>
    <message>
        <source>CMYK cannot use the output profile %1: %2</source>
        <translation>Das Ausgabeprofil %1 ist für CMYK nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file</source>
        <translation>Nach der CMYK-Umwandlung enthält die Datei noch RGB-Farben (%1); sie kann daher keine PDF/X-4-Druckdatei sein</translation>
    </message>
    <message>
        <source>Canvas size is too large to export (%1 x %2); the limit is %3 units a side</source>
        <translation>Die Arbeitsfläche ist zu groß für den Export (%1 x %2); höchstens %3 Einheiten pro Seite</translation>
    </message>
    <message>
        <source>No pages selected for export</source>
        <translation>Keine Seiten für den Export ausgewählt</translation>
    </message>
    <message>
        <source>Page index %1 is out of range: the project has %2 page(s)</source>
        <translation>Seite %1 liegt außerhalb des Projekts: Es hat %2 Seite(n)</translation>
    </message>
    <message>
        <source>Print PDFs cannot be finished: %1 Reinstall Maquetra.</source>
        <translation>Druck-PDFs können nicht fertiggestellt werden: %1 Installieren Sie Maquetra neu.</translation>
    </message>
    <message>
        <source>Page size must be positive (%1 x %2 mm)</source>
        <translation>Das Seitenformat muss größer als null sein (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Not enough memory to compress the image</source>
        <translation>Nicht genug Arbeitsspeicher, um das Bild zu komprimieren</translation>
    </message>
    <message>
        <source>Could not compress the image</source>
        <translation>Das Bild konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>Cannot write an empty image</source>
        <translation>Ein leeres Bild kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Bleed must be 0 mm or more</source>
        <translation>Der Beschnitt muss mindestens 0 mm betragen</translation>
    </message>
    <message>
        <source>Resolution must be positive</source>
        <translation>Die Auflösung muss größer als null sein</translation>
    </message>
    <message>
        <source>At least one page is required to export a PDF</source>
        <translation>Für den PDF-Export ist mindestens eine Seite nötig</translation>
    </message>
    <message>
        <source>Every page needs a scene</source>
        <translation>Jede Seite braucht einen Inhalt</translation>
    </message>
    <message>
        <source>The output profile is not a CMYK profile</source>
        <translation>Das Ausgabeprofil ist kein CMYK-Profil</translation>
    </message>
    <message>
        <source>The output profile cannot convert colours to CMYK</source>
        <translation>Das Ausgabeprofil kann Farben nicht in CMYK umwandeln</translation>
    </message>
    <message>
        <source>Could not read the PDF %1: %2</source>
        <translation>Das PDF %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The PDF has %1 page(s), not %2</source>
        <translation>Das PDF hat %1 Seite(n), nicht %2</translation>
    </message>
    <message>
        <source>Could not read the pictures of %1: %2</source>
        <translation>Die Bilder in %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A picture of %1 went missing</source>
        <translation>Ein Bild in %1 fehlt</translation>
    </message>
    <message>
        <source>Could not convert %1 to CMYK: %2</source>
        <translation>%1 konnte nicht in CMYK umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>Could not read the colours of %1: %2</source>
        <translation>Die Farben in %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not code a CMYK photo: it has no pixels</source>
        <translation>Ein CMYK-Foto konnte nicht gespeichert werden: Es hat keine Pixel</translation>
    </message>
    <message>
        <source>Canvas size must be positive</source>
        <translation>Die Arbeitsfläche muss größer als null sein</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 x %2 pixels</source>
        <translation>Nicht genug Arbeitsspeicher für ein Bild mit %1 x %2 Pixeln</translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation>Kampagne starten</translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation>Mit einem Beispiel starten</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation>Beispielvorlagen</translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation>Öffnen Sie eine ausgefeilte Vorlage und sehen Sie, wie eine starke Werbeaktion für kleine Unternehmen entsteht, bevor Sie Ihre eigene gestalten.</translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation>Schnellstart nach Branche</translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation>Beispiel-Markenprofile</translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation>Beispielprojekte</translation>
    </message>
</context>
<context>
    <name>Importers</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>%1 konnte nicht gelesen werden: Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is too large (%1; the limit is %2 MB)</source>
        <translation>Die Datei ist zu groß (%1; höchstens %2 MB)</translation>
    </message>
    <message>
        <source>%1 is not a compound document</source>
        <translation>%1 ist kein Verbunddokument</translation>
    </message>
    <message>
        <source>unsupported sector size %1</source>
        <translation>nicht unterstützte Sektorgröße %1</translation>
    </message>
    <message>
        <source>sector %1 is outside the file</source>
        <translation>Sektor %1 liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>DIFAT chain does not terminate</source>
        <translation>die DIFAT-Kette endet nicht</translation>
    </message>
    <message>
        <source>%1 is cut short: DIFAT sector %2 ends early</source>
        <translation>%1 ist unvollständig: DIFAT-Sektor %2 endet zu früh</translation>
    </message>
    <message>
        <source>%1 is cut short: FAT sector %2 ends early</source>
        <translation>%1 ist unvollständig: FAT-Sektor %2 endet zu früh</translation>
    </message>
    <message>
        <source>sector chain loops</source>
        <translation>die Sektorkette läuft im Kreis</translation>
    </message>
    <message>
        <source>sector %1 is outside the allocation table</source>
        <translation>Sektor %1 liegt außerhalb der Belegungstabelle</translation>
    </message>
    <message>
        <source>sector chain does not terminate</source>
        <translation>die Sektorkette endet nicht</translation>
    </message>
    <message>
        <source>compound document has no directory</source>
        <translation>das Verbunddokument hat kein Verzeichnis</translation>
    </message>
    <message>
        <source>no such stream: %1</source>
        <translation>Datenstrom nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 ist weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new folder</source>
        <translation>%1 gibt es bereits; wählen Sie einen neuen Ordner</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <translation>In %1 konnte kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a Publisher file (no compound document header).</source>
        <translation>%1 ist keine Publisher-Datei (kein Verbunddokument-Kopf).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Picture %1 (%2) is damaged and could not be opened</source>
        <translation>Bild %1 (%2) ist beschädigt und ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 more picture(s) were left out: together with the others they take more than twice the size of the file, which only damaged data does</source>
        <translation>%1 weitere Bild(er) wurden ausgelassen: Zusammen mit den anderen wären sie mehr als doppelt so groß wie die Datei – das kommt nur bei beschädigten Daten vor</translation>
    </message>
    <message>
        <source>%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted</source>
        <translation>%1 Bild(er) sind Windows-Metadateien (EMF/WMF), die sich nicht umwandeln lassen</translation>
    </message>
    <message>
        <source>Part of the file could not be read (%1: %2); whatever it holds is missing</source>
        <translation>Ein Teil der Datei ließ sich nicht lesen (%1: %2); sein Inhalt fehlt</translation>
    </message>
    <message>
        <source>The text part of the file is damaged (it does not begin as a text stream should), so no text could be recovered</source>
        <translation>Der Textteil der Datei ist beschädigt (er beginnt nicht wie ein Textteil), daher ließ sich kein Text retten</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but none could be found; they are damaged or missing</source>
        <translation>Die Datei nennt %1 Bild(er), aber keines wurde gefunden; sie sind beschädigt oder fehlen</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but only %2 could be found; the others are damaged or missing</source>
        <translation>Die Datei nennt %1 Bild(er), aber nur %2 wurden gefunden; die übrigen sind beschädigt oder fehlen</translation>
    </message>
    <message>
        <source>Original positions, sizes and colours - text arrives stacked in reading order, ready to move</source>
        <translation>Ursprüngliche Positionen, Größen und Farben – der Text kommt in Lesereihenfolge untereinander an und lässt sich frei verschieben</translation>
    </message>
    <message>
        <source>Tables, WordArt and mail-merge fields</source>
        <translation>Tabellen, WordArt und Seriendruckfelder</translation>
    </message>
    <message>
        <source>Page breaks - this file keeps its page layout in a part of the format that cannot be read, so everything arrives on one page in reading order</source>
        <translation>Seitenumbrüche – diese Datei speichert ihr Seitenlayout in einem Teil des Formats, der sich nicht lesen lässt; daher kommt alles auf einer Seite in Lesereihenfolge an</translation>
    </message>
    <message>
        <source>%1 drawing shapes (boxes, lines and borders) were detected but not recreated</source>
        <translation>%1 Zeichenformen (Kästen, Linien und Rahmen) wurden erkannt, aber nicht nachgebildet</translation>
    </message>
    <message>
        <source>%1 is a compound document but has no Publisher content. It may be a Word or Excel file with the wrong extension.</source>
        <translation>%1 ist ein Verbunddokument ohne Publisher-Inhalt. Vielleicht ist es eine Word- oder Excel-Datei mit falscher Endung.</translation>
    </message>
    <message>
        <source>No text or pictures were found. The file may be empty, or written by a Publisher version this importer does not understand.</source>
        <translation>Es wurden weder Text noch Bilder gefunden. Die Datei ist vielleicht leer oder stammt aus einer Publisher-Version, die hier nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>Picture %1 is damaged or missing from the file</source>
        <translation>Bild %1 ist beschädigt oder fehlt in der Datei</translation>
    </message>
    <message>
        <source>Picture %1 was left out: together with the others it takes more than twice the size of the file, which only damaged data does</source>
        <translation>Bild %1 wurde ausgelassen: Zusammen mit den anderen wäre es mehr als doppelt so groß wie die Datei – das kommt nur bei beschädigten Daten vor</translation>
    </message>
    <message>
        <source>Picture %1 (%2) could not be converted</source>
        <translation>Bild %1 (%2) ließ sich nicht umwandeln</translation>
    </message>
    <message>
        <source>Picture %1 (%2) was converted to a 300 ppi PNG without what these records draw: %3</source>
        <translation>Bild %1 (%2) wurde als PNG mit 300 ppi übernommen, ohne das, was diese Einträge zeichnen: %3</translation>
    </message>
    <message>
        <source>%1 linked text frame(s) whose chain does not lead to them from a first frame</source>
        <translation>%1 verknüpfte(r) Textrahmen, zu dem/denen keine Kette von einem ersten Rahmen führt</translation>
    </message>
    <message>
        <source>Text flow between linked frames and columns - each of the %1 stories shown in several was split where its frames were full; edits no longer flow on to the next one</source>
        <translation>Textfluss zwischen verknüpften Rahmen und Spalten – jeder der %1 Texte, die über mehrere Rahmen laufen, wurde dort geteilt, wo ein Rahmen voll war; Änderungen fließen nicht mehr in den nächsten weiter</translation>
    </message>
    <message>
        <source>%1 WordArt object(s) whose text this file keeps where it cannot be read</source>
        <translation>%1 WordArt-Objekt(e), deren Text diese Datei an einer unlesbaren Stelle speichert</translation>
    </message>
    <message>
        <source>%1 stories that no frame on a page shows</source>
        <translation>%1 Texte, die kein Rahmen auf einer Seite zeigt</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) of kinds this importer does not draw arrive as boxes</source>
        <translation>%1 Zeichenform(en) einer hier nicht unterstützten Art kommen als Kästen an</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) whose fill and line this file keeps where they cannot be read</source>
        <translation>%1 Zeichenform(en), deren Füllung und Linie diese Datei an einer unlesbaren Stelle speichert</translation>
    </message>
    <message>
        <source>Border art of %1 frame(s) - drawn as a plain border in the art&apos;s colour</source>
        <translation>Zierrahmen von %1 Rahmen – als einfacher Rahmen in der Farbe des Musters gezeichnet</translation>
    </message>
    <message>
        <source>%1 picture frame(s) whose picture this file keeps where it cannot be read</source>
        <translation>%1 Bildrahmen, deren Bild diese Datei an einer unlesbaren Stelle speichert</translation>
    </message>
    <message>
        <source>The file states %1 pages; only the first %2 were created</source>
        <translation>Die Datei gibt %1 Seiten an; nur die ersten %2 wurden angelegt</translation>
    </message>
    <message>
        <source>%1 stored picture(s) that no frame on a page shows</source>
        <translation>%1 gespeicherte(s) Bild(er), das/die kein Rahmen auf einer Seite zeigt</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Seiten: %1</translation>
    </message>
    <message>
        <source>Pages: %1 (the file does not record a page count)</source>
        <translation>Seiten: %1 (die Datei nennt keine Seitenzahl)</translation>
    </message>
    <message>
        <source>Text blocks: %1 (%2 characters)</source>
        <translation>Textblöcke: %1 (%2 Zeichen)</translation>
    </message>
    <message>
        <source>Pictures recovered: %1</source>
        <translation>Gerettete Bilder: %1</translation>
    </message>
    <message>
        <source>Pictures that could not be converted: %1</source>
        <translation>Nicht umwandelbare Bilder: %1</translation>
    </message>
    <message>
        <source>Drawing shapes in the original: %1</source>
        <translation>Zeichenformen im Original: %1</translation>
    </message>
    <message>
        <source>Placed at their positions: %1 frame(s) and %2 shape(s)</source>
        <translation>An ihrer Position platziert: %1 Rahmen und %2 Form(en)</translation>
    </message>
    <message>
        <source>Fonts used: %1</source>
        <translation>Verwendete Schriften: %1</translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation> (+%1 weitere)</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Nicht übernommen:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Pages, positions and text styles were carried across; check fonts you do not have installed.</source>
        <translation>Seiten, Positionen und Textstile wurden übernommen; prüfen Sie Schriften, die Sie nicht installiert haben.</translation>
    </message>
    <message>
        <source>Your text and pictures are now editable layers. Positions were not carried across, so move things where you want them and save.</source>
        <translation>Ihre Texte und Bilder sind jetzt bearbeitbare Ebenen. Die Positionen wurden nicht übernommen – schieben Sie alles an seinen Platz und speichern Sie.</translation>
    </message>
</context>
<context>
    <name>JobQueue</name>
    <message>
        <source>Queued</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Not enough memory to finish this job.</source>
        <translation>Nicht genug Arbeitsspeicher, um diese Aufgabe abzuschließen.</translation>
    </message>
    <message>
        <source>The job failed with an unexpected error.</source>
        <translation>Die Aufgabe ist mit einem unerwarteten Fehler abgebrochen.</translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene zentriert ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen zentriert ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene rechts ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen rechts ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene oben ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen oben ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene mittig ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen mittig ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene unten ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen unten ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene links ausgerichtet.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen links ausgerichtet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene horizontal verteilt.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen horizontal verteilt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Ausrichtung: %n Ebene vertikal verteilt.</numerusform>
            <numerusform>Ausrichtung: %n Ebenen vertikal verteilt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Abschnitte: „%1“ gesperrt (%n Ebene).</numerusform>
            <numerusform>Abschnitte: „%1“ gesperrt (%n Ebenen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Abschnitte: „%1“ entsperrt (%n Ebene).</numerusform>
            <numerusform>Abschnitte: „%1“ entsperrt (%n Ebenen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the %1 layers on this page with the template?</source>
        <translation>Die %1 Ebenen dieser Seite durch die Vorlage ersetzen?</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>Column %1 has no name: its cells are not used</source>
        <translation>Spalte %1 hat keinen Namen: Ihre Zellen werden nicht verwendet</translation>
    </message>
    <message>
        <source>the table&apos;s columns: %1</source>
        <translation>Spalten der Tabelle: %1</translation>
    </message>
    <message>
        <source>No column of the table is named as the design&apos;s %1 (%2)</source>
        <translation>Keine Spalte der Tabelle heißt wie %1 im Design (%2)</translation>
    </message>
    <message>
        <source>No column of the table is named as the name pattern&apos;s %1 (%2)</source>
        <translation>Keine Spalte der Tabelle heißt wie %1 im Namensmuster (%2)</translation>
    </message>
    <message>
        <source>The row has %1 cells; the table has %2 columns</source>
        <translation>Die Zeile hat %1 Zellen; die Tabelle hat %2 Spalten</translation>
    </message>
    <message>
        <source>Empty cell in column %1</source>
        <translation>Leere Zelle in Spalte %1</translation>
    </message>
    <message>
        <source>Not a colour: %1 (column %2; write #RRGGBB)</source>
        <translation>Keine Farbe: %1 (Spalte %2; schreiben Sie #RRGGBB)</translation>
    </message>
    <message>
        <source>Picture not found: %1 (column %2)</source>
        <translation>Bild nicht gefunden: %1 (Spalte %2)</translation>
    </message>
    <message>
        <source>Not a picture file: %1 (column %2)</source>
        <translation>Keine Bilddatei: %1 (Spalte %2)</translation>
    </message>
    <message>
        <source>Not a picture: %1 (column %2): %3</source>
        <translation>Kein Bild: %1 (Spalte %2): %3</translation>
    </message>
    <message>
        <source>The text of layer %1 would be longer than %2 characters</source>
        <translation>Der Text der Ebene %1 wäre länger als %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Upscale (ONNX SR Model)</source>
        <translation>Hochskalieren (ONNX-Modell)</translation>
    </message>
    <message>
        <source>Background Removal Backend (IS-Net segmentation on ONNX Runtime)</source>
        <translation>Freistellen (IS-Net-Segmentierung mit ONNX Runtime)</translation>
    </message>
    <message>
        <source>Text-to-Image Model (local diffusion model folder)</source>
        <translation>Bilderzeugung aus Text (lokaler Modellordner)</translation>
    </message>
    <message>
        <source>Install by selecting a file and copying to: %1</source>
        <translation>Zum Installieren eine Datei auswählen; sie wird kopiert nach: %1</translation>
    </message>
    <message>
        <source>Install by selecting a model folder and copying to: %1</source>
        <translation>Zum Installieren einen Modellordner auswählen; er wird kopiert nach: %1</translation>
    </message>
    <message>
        <source>No install instructions.</source>
        <translation>Keine Installationshinweise.</translation>
    </message>
</context>
<context>
    <name>OnboardingGuidance</name>
    <message>
        <source>Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.</source>
        <translation>Nächster Schritt: Vervollständigen Sie Ihr Markenprofil, damit Vorlagen Ihre Farben, Ihren Namen und Ihr Logo sauber übernehmen.</translation>
    </message>
    <message>
        <source>Finish Brand Profile</source>
        <translation>Markenprofil vervollständigen</translation>
    </message>
    <message>
        <source>Next best action: start with a Brand Ready template so you get a polished layout before editing details.</source>
        <translation>Nächster Schritt: Beginnen Sie mit einer markenfertigen Vorlage, damit Sie ein ausgefeiltes Layout haben, bevor Sie Details bearbeiten.</translation>
    </message>
    <message>
        <source>Start Brand Ready Project</source>
        <translation>Markenfertiges Projekt starten</translation>
    </message>
    <message>
        <source>Next best action: export your first finished graphic to confirm sizing, copy, and image quality.</source>
        <translation>Nächster Schritt: Exportieren Sie Ihre erste fertige Grafik, um Format, Text und Bildqualität zu prüfen.</translation>
    </message>
    <message>
        <source>Export First Graphic</source>
        <translation>Erste Grafik exportieren</translation>
    </message>
    <message>
        <source>Next best action: create campaign variants so one design becomes a reusable multi-channel content pack.</source>
        <translation>Nächster Schritt: Erstellen Sie Kampagnenvarianten, damit aus einem Design ein wiederverwendbares Content-Paket für mehrere Kanäle wird.</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Geführtes Projekt fortsetzen</translation>
    </message>
    <message>
        <source>your business</source>
        <translation>Ihr Unternehmen</translation>
    </message>
    <message>
        <source>Next best action: reuse a proven template or favorite and publish your next branded campaign faster for %1.</source>
        <translation>Nächster Schritt: Nutzen Sie eine bewährte Vorlage oder einen Favoriten und veröffentlichen Sie die nächste Markenkampagne für %1 noch schneller.</translation>
    </message>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Lieblingsvorlagen öffnen</translation>
    </message>
    <message>
        <source>Brand ready</source>
        <translation>Marke bereit</translation>
    </message>
    <message>
        <source>Template chosen</source>
        <translation>Vorlage gewählt</translation>
    </message>
    <message>
        <source>Content customized</source>
        <translation>Inhalte angepasst</translation>
    </message>
    <message>
        <source>Export pack ready</source>
        <translation>Exportpaket bereit</translation>
    </message>
    <message>
        <source>Built-in sample starters will appear here once business-focused templates are available.</source>
        <translation>Mitgelieferte Beispielvorlagen erscheinen hier, sobald Vorlagen für Unternehmen verfügbar sind.</translation>
    </message>
    <message>
        <source>Launch progress: last template %1 | last campaign %2 | guided exports %3</source>
        <translation>Fortschritt: letzte Vorlage %1 | letzte Kampagne %2 | geführte Exporte %3</translation>
    </message>
    <message>
        <source>waiting for your first starter</source>
        <translation>noch keine gewählt</translation>
    </message>
    <message>
        <source>no campaign run yet</source>
        <translation>noch keine gestartet</translation>
    </message>
    <message>
        <source>Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and colors will be overwritten.</source>
        <translation>Das Markenprofil von %1 durch das Beispiel %2 ersetzen? Firmenname, Slogan, Logo und Farben werden überschrieben.</translation>
    </message>
</context>
<context>
    <name>PropertyApplication</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Ebene umbenennen</translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation>Abschnitt ändern</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation>Textstil ändern</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Ausrichtung ändern</translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation>Zeilenhöhe ändern</translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation>Innenabstand ändern</translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation>Absatzabstand ändern</translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation>Zeichenabstand ändern</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Füllung ändern</translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation>Verlauf ändern</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Eckenradius ändern</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Rahmen ändern</translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation>Schatten ändern</translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation>Symbolfarbe ändern</translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation>Zuschnitt ändern</translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Form ändern</translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation>Linie ändern</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation>Eigenschaften ändern</translation>
    </message>
</context>
<context>
    <name>PropertyChoices</name>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Subheading</source>
        <translation>Unterüberschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>Promo Badge</source>
        <translation>Aktions-Badge</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Preisschild</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fill Frame</source>
        <translation>Rahmen füllen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgehend</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Strichpunkt</translation>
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
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Offener Pfeil</translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n Datei: %1 umgewandelt, %2 mit Einschränkungen, %3 fehlgeschlagen</numerusform>
            <numerusform>%n Dateien: %1 umgewandelt, %2 mit Einschränkungen, %3 fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishingWorkflow</name>
    <message>
        <source>[done] Export at least one finished graphic.</source>
        <translation>[erledigt] Mindestens eine fertige Grafik exportieren.</translation>
    </message>
    <message>
        <source>[done] Build campaign variants (%1 ready).</source>
        <translation>[erledigt] Kampagnenvarianten erstellen (%1 fertig).</translation>
    </message>
    <message>
        <source>[blocker] %1</source>
        <translation>[Hindernis] %1</translation>
    </message>
    <message>
        <source>Publish checklist:</source>
        <translation>Checkliste zum Veröffentlichen:</translation>
    </message>
    <message>
        <source>[todo] Export your first finished graphic.</source>
        <translation>[offen] Exportieren Sie Ihre erste fertige Grafik.</translation>
    </message>
    <message>
        <source>[todo] Run Campaign Clone to create channel-specific project variants.</source>
        <translation>[offen] Nutzen Sie „Kampagne klonen“, um Projektvarianten für jeden Kanal zu erstellen.</translation>
    </message>
    <message>
        <source>[done] Review your latest export outputs in the export folder.</source>
        <translation>[erledigt] Prüfen Sie Ihre letzten Exporte im Exportordner.</translation>
    </message>
    <message>
        <source>[todo] Review output quality after your first export.</source>
        <translation>[offen] Prüfen Sie nach dem ersten Export die Qualität.</translation>
    </message>
    <message>
        <source>[warning] %1</source>
        <translation>[Hinweis] %1</translation>
    </message>
    <message>
        <source>[todo] Post or schedule the final graphics in your publishing tool.</source>
        <translation>[offen] Veröffentlichen oder planen Sie die fertigen Grafiken in Ihrem Social-Media-Tool.</translation>
    </message>
    <message>
        <source>Launch readiness: blockers still need attention before this design is safe to export or publish.</source>
        <translation>Startklar? Noch nicht: Einige Hindernisse müssen behoben werden, bevor Sie dieses Design exportieren oder veröffentlichen.</translation>
    </message>
    <message>
        <source>Launch readiness: exports and campaign variants are ready. Review each output, then publish with confidence.</source>
        <translation>Startklar: Exporte und Kampagnenvarianten sind fertig. Prüfen Sie jedes Ergebnis und veröffentlichen Sie dann mit gutem Gefühl.</translation>
    </message>
    <message>
        <source>Momentum check: your first export is complete. Run Campaign Clone next so this design becomes a full channel set.</source>
        <translation>Gut unterwegs: Ihr erster Export ist fertig. Nutzen Sie als Nächstes „Kampagne klonen“, damit dieses Design alle Kanäle abdeckt.</translation>
    </message>
    <message>
        <source>Launch checklist: 1) confirm brand text 2) replace placeholders 3) export your first finished graphic.</source>
        <translation>Checkliste: 1) Markentexte bestätigen 2) Platzhalter ersetzen 3) erste fertige Grafik exportieren.</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | blocker: %2</source>
        <translation>Marke bereit zu %1 % | Hindernis: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | warning: %2</source>
        <translation>Marke bereit zu %1 % | Hinweis: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | logo, brand text, and colors are ready for template application.</source>
        <translation>Marke bereit zu %1 % | Logo, Markentexte und Farben sind bereit für Ihre Vorlagen.</translation>
    </message>
    <message>
        <source>Next best path: apply brand assets, replace any placeholder image, then run First Export Pack to finish a campaign-ready set.</source>
        <translation>Nächster Schritt: Markenelemente übernehmen, Platzhalterbilder ersetzen und dann mit „Erstes Exportpaket“ ein kampagnenfertiges Set erstellen.</translation>
    </message>
    <message>
        <source>Campaign Clone</source>
        <translation>Kampagne klonen</translation>
    </message>
    <message>
        <source>No matching size presets were found for that campaign.</source>
        <translation>Für diese Kampagne wurden keine passenden Formate gefunden.</translation>
    </message>
    <message>
        <source>this campaign</source>
        <translation>diese Kampagne</translation>
    </message>
    <message>
        <source>Created %1 campaign project variants for %2.</source>
        <translation>%1 Projektvarianten für %2 erstellt.</translation>
    </message>
    <message>
        <source>Campaign Clone Ready</source>
        <translation>Kampagne geklont</translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation>Letzte Exportordner</translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation>Ihre zuletzt exportierten Dateien erscheinen hier mit Vorschau, sobald Sie zum ersten Mal exportiert haben.</translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation>Ihre letzten Exportordner erscheinen hier, sobald Sie zum ersten Mal exportiert haben.</translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation>Export-Dashboard: %1 Dateien | PNG %2 | JPG %3 | PDF %4 | neueste Vorschauen %5</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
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
        <translation>Diese Anheftung nach links schieben</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation>Diese Anheftung nach rechts schieben</translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation>Anheften fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n Export</numerusform>
            <numerusform>%1
%n Exporte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentWork</name>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>The palette-extraction component is not installed. Install it to extract brand colors from a logo.</source>
        <translation>Die Komponente zum Auslesen von Farbpaletten ist nicht installiert. Installieren Sie sie, um Markenfarben aus einem Logo zu übernehmen.</translation>
    </message>
    <message>
        <source>The clipboard holds too much to paste.</source>
        <translation>Die Zwischenablage enthält zu viel zum Einfügen.</translation>
    </message>
    <message>
        <source>The table has %1 columns named %2: rename all but one of them</source>
        <translation>Die Tabelle hat %1 Spalten mit dem Namen %2: Benennen Sie alle bis auf eine um</translation>
    </message>
    <message>
        <source>Could not read the picture %1.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Design not found: %1</source>
        <translation>Design nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No project.json in %1</source>
        <translation>Keine project.json in %1</translation>
    </message>
    <message>
        <source>Could not read the design %1: %2</source>
        <translation>Das Design %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Line %1 of the table has more than %2 cells</source>
        <translation>Zeile %1 der Tabelle hat mehr als %2 Zellen</translation>
    </message>
    <message>
        <source>The %1 starting on line %2 of the table is longer than %3 characters (a quote that is never closed?)</source>
        <translation>%1 ab Zeile %2 der Tabelle ist länger als %3 Zeichen (ein Anführungszeichen, das nie geschlossen wird?)</translation>
    </message>
    <message>
        <source>The table is empty: its first row should name the columns</source>
        <translation>Die Tabelle ist leer: Ihre erste Zeile sollte die Spalten benennen</translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation>Tabelle nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not read %1: not a regular file</source>
        <translation>%1 konnte nicht gelesen werden: keine normale Datei</translation>
    </message>
    <message>
        <source>Templates folder not found: %1</source>
        <translation>Vorlagenordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Template file not found: %1</source>
        <translation>Vorlagendatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Not a template id: &apos;%1&apos;</source>
        <translation>Keine bekannte Vorlage: „%1“</translation>
    </message>
    <message>
        <source>%1 is no Excel workbook (.xlsx)</source>
        <translation>%1 ist keine Excel-Arbeitsmappe (.xlsx)</translation>
    </message>
    <message>
        <source>%1 is a damaged workbook</source>
        <translation>%1 ist eine beschädigte Arbeitsmappe</translation>
    </message>
    <message>
        <source>%1 holds a part too large to read</source>
        <translation>%1 enthält einen Teil, der zu groß zum Lesen ist</translation>
    </message>
    <message>
        <source>%1 would unpack to more than 1 GB: save the table as CSV</source>
        <translation>%1 wäre entpackt größer als 1 GB: Speichern Sie die Tabelle als CSV</translation>
    </message>
    <message>
        <source>%1 is too large to read: save the table as CSV</source>
        <translation>%1 ist zu groß zum Lesen: Speichern Sie die Tabelle als CSV</translation>
    </message>
    <message>
        <source>%1 could not be read as an Excel workbook (%2)</source>
        <translation>%1 konnte nicht als Excel-Arbeitsmappe gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.</source>
        <translation>Excel-Arbeitsmappen können nicht gelesen werden: %1 Installieren Sie Maquetra neu oder speichern Sie die Tabelle als CSV.</translation>
    </message>
    <message>
        <source>The brand logo %1 was skipped: %2.</source>
        <translation>Das Markenlogo %1 wurde übersprungen: %2.</translation>
    </message>
    <message>
        <source>Brand setup: not configured | Style: %1</source>
        <translation>Marke: nicht eingerichtet | Stil: %1</translation>
    </message>
    <message>
        <source>The icon index %1 lists no icons.</source>
        <translation>Das Symbolverzeichnis %1 enthält keine Symbole.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is a link leading out of the project folder</source>
        <translation>%1 konnte nicht gelesen werden: Es ist eine Verknüpfung, die aus dem Projektordner hinausführt</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>%1 konnte nicht gelesen werden: Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>Could not read %1: the file is too large (%2 MB; the limit is %3 MB)</source>
        <translation>%1 konnte nicht gelesen werden: Die Datei ist zu groß (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not replace %1</source>
        <translation>%1 konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>Could not keep the times and permissions of %1 on %2</source>
        <translation>Zeitstempel und Berechtigungen von %1 konnten nicht auf %2 übertragen werden</translation>
    </message>
    <message>
        <source>Page %1 does not exist</source>
        <translation>Seite %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Could not create a temporary folder in %1: %2</source>
        <translation>In %1 konnte kein temporärer Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>The settings must be a JSON object.</source>
        <translation>Die Einstellungen müssen ein JSON-Objekt sein.</translation>
    </message>
    <message>
        <source>%1 would hold %2 MB; the limit is %3 MB</source>
        <translation>%1 wäre %2 MB groß; höchstens %3 MB sind möglich</translation>
    </message>
</context>
<context>
    <name>TemplateFilters</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All Sections</source>
        <translation>Alle Abschnitte</translation>
    </message>
    <message>
        <source>All Businesses</source>
        <translation>Alle Branchen</translation>
    </message>
    <message>
        <source>All Objectives</source>
        <translation>Alle Ziele</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source>All Sizes</source>
        <translation>Alle Formate</translation>
    </message>
    <message>
        <source>All Trades</source>
        <translation>Alle Gewerbe</translation>
    </message>
    <message>
        <source>All Performance</source>
        <translation>Jede Leistung</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Alle Vorlagen</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Markenfertig</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favorites + Brand Ready</source>
        <translation>Favoriten + markenfertig</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Most Started</source>
        <translation>Am häufigsten begonnen</translation>
    </message>
    <message>
        <source>Most Exported</source>
        <translation>Am häufigsten exportiert</translation>
    </message>
    <message>
        <source>Best Conversion</source>
        <translation>Beste Conversion</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Angesagt</translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation>Top-Konvertierer</translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation>Hohe Conversion</translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation>%1 [Markenfertig]</translation>
    </message>
</context>
<context>
    <name>TextContrast</name>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3 (needs %4).</source>
        <translation>Niedrigster Vorlagenkontrast: %1 auf %2 erreicht %3 (nötig sind %4).</translation>
    </message>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts such text to %5.</source>
        <translation>Niedrigster Vorlagenkontrast: %1 auf %2 erreicht %3; nötig sind %4. „Marke anwenden“ passt solchen Text auf %5 an.</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Text der Handlungsaufforderung</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Handlungsaufforderung</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation>Kein Programm auf diesem Computer konnte den Ordner öffnen:
%1</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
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
        <translation>Prompt oder Text</translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation>Gewähltes KI-Werkzeug ausführen</translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation>KI-Werkzeuge</translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation>Hier erscheinen die Vorschläge eines Werkzeugs und seine Hinweise.</translation>
    </message>
</context>
<context>
    <name>maquetra::AssetPanel</name>
    <message>
        <source>Assets</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Insert Selected Asset</source>
        <translation>Gewähltes Medium einfügen</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation>✓ Bestanden (braucht %1)</translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation>✗ Nicht bestanden (braucht %1): „Marke anwenden“ nutzt %2 (%3)</translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation>Markenvorschau</translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation>Prüfen Sie die erzeugten Markenrollen, bevor Sie sie auf die Arbeitsfläche übernehmen.</translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation>So liest sich Text auf den Rollen dahinter in Vorlagen:</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Call-to-action text: %1 | Body text: %2</source>
        <translation>Text der Handlungsaufforderung: %1 | Fließtext: %2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Handlungsaufforderung</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Text der Handlungsaufforderung</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Fließtextfarbe</translation>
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
        <translation>Marke bearbeiten</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Markenkit</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>Ihr Unternehmen</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation>Markenprofil</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation>Farben übernehmen</translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation>Logo-Pfad</translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation>Stilvorgabe</translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation>Farben können aus dem Logo übernommen werden.</translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation>Installieren Sie die Komponente zur Farbpaletten-Erkennung, um Farben automatisch aus einem Logo zu übernehmen.</translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation>Rollenvorschau</translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation>Markenbereitschaft</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg *.webp)</translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation>Wählen Sie zuerst ein Logobild.</translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation>Markenbereitschaft: %1 %
%2</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Stärke: </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Hindernis: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation>Ihre Marke ist bereit für alle Vorlagen und Exporte.</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Primärfarbe</translation>
    </message>
    <message>
        <source>Secondary color</source>
        <translation>Sekundärfarbe</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation>Tabellen (*.csv *.tsv *.txt *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Fertig, mit Problemen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation>Serienerstellung</translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation>Keine Tabelle gewählt</translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation>Tabelle wählen...</translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation>Platzhalter im Design</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Übernimmt</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation>Spalten der Tabelle</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation>Bildebenen mit Spalten verknüpfen</translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation>Bildebene</translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation>Zeile zur Vorschau auf der Arbeitsfläche</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation>Druck-PDFs (Beschnitt und Schnittmarken)</translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation>Zeilen mit Problemen überspringen (sonst werden sie mit dem Platzhalter erstellt)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Tabelle wählen</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation>(nicht verknüpft)</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Seitenhintergrund</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (Seite %1)</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Keine solche Spalte</translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation>(Spalte %1, ohne Namen)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation>%1 Designs erstellen</translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation>Zeile %1 ist vollständig.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation>Wählen Sie den Ordner für die Designs.</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation>Erstelle %1 von %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n Zeile</numerusform>
            <numerusform>%1, %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>%n Design erstellt: %1 vollständig, %2 mit Problemen, %3 übersprungen, %4 fehlgeschlagen.</numerusform>
            <numerusform>%n Designs erstellt: %1 vollständig, %2 mit Problemen, %3 übersprungen, %4 fehlgeschlagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation>Kampagnenverwaltung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Use case</source>
        <translation>Einsatzzweck</translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation>Paketformate</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation>Gespeicherte Kampagnenpakete bearbeiten</translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation>Neue Kampagne</translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation>Instagram-Post</translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation>Facebook-Link</translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation>Eigene Kampagne</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Kampagne</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopie</translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation>Aufgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Zugeklappt</translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Bildausschnitt</translation>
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
        <translation>Zuletzt genutzte Formate</translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation>Weitere Formate</translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation>Design erstellen</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation>Beliebige Breite und Höhe, in Pixeln, Millimetern oder Zoll</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Beliebiges Format</translation>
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
        <translation>Bild erzeugen</translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation>Diashow exportieren</translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation>Clip erzeugen</translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation>Wählen Sie ein erzeugtes Bild aus, um es hier anzusehen.</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation>Figurenbibliothek</translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation>Szenenplaner</translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation>Lokale Modelle</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation>Bildmodell</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation>Beschreiben Sie Szene, Motiv, Stil, Objektiv, Licht und Stimmung.</translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation>Auf diesem Computer erzeugen</translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation>Projektstand speichern</translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation>Filmerstellung</translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation>Szenen in Diashow-Reihenfolge</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation>Diese Szene in den Diashow-Export aufnehmen</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation>Szene verwenden</translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation>Titelkarte</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation>Szenentext übernehmen</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ken-Burns-Bewegung</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Harter Schnitt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation>Sekunden pro Szene</translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation>Sekunden für die Titelkarte</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation>Wie Bilder einen Rahmen der gewählten Größe füllen: Designs ganz sichtbar, Fotos randlos füllend; alle Bilder füllend; oder alle Bilder ganz sichtbar</translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation>Clip aus gewählter Szene erzeugen</translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation>Exportierte Videos</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation>Neues Projekt bereit</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation>Creator-Studio-Projekt öffnen</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Projekt öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Geben Sie zuerst einen Prompt ein.</translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation>Es wird bereits ein Bild erzeugt.</translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation>Bild erzeugen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation>Bild wird auf diesem Computer erzeugt...</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Erzeugen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation>Diashow-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation>Wählen Sie zuerst mindestens eine aufgenommene Szene aus.</translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation>Diashow wird exportiert...</translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation>Diashow-Export abgebrochen</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation>Es wird bereits ein Clip erzeugt.</translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation>Wählen Sie zuerst eine Szene aus.</translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation>Das Bild der gewählten Szene wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation>Clip erzeugen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation>Clip wird aus %1 erzeugt...</translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation>Clip erzeugen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation>Projektordner: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation>Geöffnetes Projekt: %1</translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation>%1 Creator Studio</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Bewegte Fortsetzung für %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>%n Maquetra-Export in Creator Studio importiert</numerusform>
            <numerusform>%n Maquetra-Exporte in Creator Studio importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation>Erzeugtes Bild: %1</translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation>Erzeugtes Bild gespeichert unter %1</translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation>Exportierte Diashow: %1</translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation>Video exportiert nach %1</translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation>Erzeugter Clip: %1</translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation>Clip gespeichert unter %1</translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation>Machen Sie aus Ihren Designs und Fotos Diashows und kurze Videos – direkt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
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
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation>Kommt in einer späteren Version: eine Figur, ein Maskottchen oder ein Produkt, das in jeder Szene gleich aussieht – nach Ihren Referenzbildern und einem festen Stil.</translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation>Kommt in einer späteren Version: ein Video Szene für Szene planen, mit Prompt, Figur und Notizen zu Kamera und Stimmung für jede Szene.</translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation>Bilder und Clips entstehen im Hintergrund, Sie können also weiterarbeiten. Was gerade läuft, sehen Sie hier.</translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation>Ein Bild aus diesem Prompt wird erstellt:
%1</translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation>Videoclip erstellen</translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation>Videoclips entstehen auf diesem Computer mit einem Modell aus diesem Ordner:
%1

Sobald das Modell installiert ist, wählen Sie eine Szene aus und klicken auf „Videoclip erstellen“, um aus ihrem Bild einen kurzen bewegten Clip zu machen.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Hinweis: %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::EditorWindow</name>
    <message>
        <source>Alignment: drag layers to snap to edges and centers.</source>
        <translation>Ausrichtung: Ziehen Sie Ebenen, damit sie an Kanten und Mitten einrasten.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation>Einfügen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transparent PNG</source>
        <translation>Transparentes PNG</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Maquetra - %1</source>
        <translation>Maquetra – %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select: click to select, drag to move</source>
        <translation>Auswählen: klicken zum Auswählen, ziehen zum Verschieben</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text: click on the page to place a text</source>
        <translation>Text: auf die Seite klicken, um einen Text zu setzen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle: drag on the page to draw</source>
        <translation>Rechteck: auf der Seite ziehen, um es zu zeichnen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse: drag on the page to draw</source>
        <translation>Ellipse: auf der Seite ziehen, um sie zu zeichnen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image: choose a picture to place</source>
        <translation>Bild: ein Bild zum Platzieren wählen</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>AI: show the AI tools</source>
        <translation>KI: die KI-Werkzeuge zeigen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>maquetra::ElementsPanel</name>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Search shapes, icons and decorations</source>
        <translation>Formen, Symbole und Verzierungen suchen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nichts passt zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>The icon set is not installed, so only shapes and decorations are offered.</source>
        <translation>Die Symbolsammlung ist nicht installiert, daher gibt es nur Formen und Verzierungen.</translation>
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
        <translation>Export prüfen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation>Transparenter Hintergrund (nur PNG)</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>JPG-Qualität</translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation>Exportpaket</translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation>Formate im Paket</translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation>Optionales Präfix für das Paket</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Präfix für Dateinamen</translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation>Originalgröße der Arbeitsfläche mit exportieren</translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation>Einen Unterordner pro exportiertem Format anlegen</translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation>Für jedes Format neu anordnen</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Jetzt exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>maquetra::FontPicker</name>
    <message>
        <source>In This Design</source>
        <translation>In diesem Design</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation>Die Schrift „%1“ ist nicht installiert; ihr Text erscheint in „%2“.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation>„Erste Schritte“ ausblenden (bleibt in der Seitenleiste)</translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation>Gestalten Sie Werbemittel und Content-Pakete in mehreren Formaten für Ihr kleines Unternehmen – geführt, von der Marke aus gedacht.</translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation>Schnellstart mit Ihrer Marke</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Geführtes Projekt fortsetzen</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Letzte Kampagne erneut starten</translation>
    </message>
    <message>
        <source>✓  </source>
        <translation>✓  </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation>Meilensteine: 1) Marke bereit  2) Vorlage gewählt  3) Inhalte angepasst  4) Exportpaket bereit</translation>
    </message>
    <message>
        <source>The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the placeholders, then export a campaign pack.</source>
        <translation>Der schnellste Weg zur ersten Kampagne: Marke speichern, markenfertige Vorlage wählen, Platzhalter ersetzen und dann ein Kampagnenpaket exportieren.</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language could not be saved in the settings file.</source>
        <translation>Die Sprache konnte nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation>Probleme beim Start</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation>Ein gespeichertes Projekt oder eine Publisher-Datei öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Vorlagen durchsuchen</translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation>Marke und Kampagnen</translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation>Markenprofil</translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation>Kampagnenpakete</translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation>Veröffentlichungsverlauf</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation>Der geführte Weg vom Markenkit zum Kampagnenpaket</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation>Projektordner öffnen</translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation>Letzten Exportordner öffnen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation>KI-Status</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modellverwaltung</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checkliste fürs erste Projekt</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Über Maquetra</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation>Ein leeres Design in beliebiger Größe (Strg+N)</translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation>Beschädigte Dateien beiseitegelegt</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Neues Projekt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation>Vorlage öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation>Projekte und Publisher-Dateien (project.json *.pub);;Publisher-Dateien (*.pub);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation>Wählen Sie die project.json in einem Projektordner oder eine Publisher-Datei (.pub).</translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation>Kampagnen-Schnellstart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation>Kampagnen-Schnellstart</translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation>Diese Kampagne ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Letzte Kampagne erneut starten</translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation>Es wurde noch keine Kampagne gestartet.</translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation>Es gibt noch keine Exporte.</translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation>Projektordner: </translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation>Modellordner: </translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation>Projekte werden gespeichert in:</translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation>KI-Modelle liegen in:</translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation>Der beste erste Schritt:</translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation>– Richten Sie Ihr Markenprofil ein</translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation>– Wählen Sie eine markenfertige Vorlage</translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation>– Nutzen Sie „Schnellstart mit Ihrer Marke“, um Ihr Branding automatisch anzuwenden</translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation>– Exportieren Sie einmal, um die Checkliste fürs erste Projekt abzuschließen</translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation>Willkommen bei Maquetra</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Erneut exportieren</translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation>Maquetra-Projekt</translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation>Noch keine Exporte. Exportieren Sie zuerst eine Maquetra-Grafik und öffnen Sie Creator Studio dann erneut, um sie automatisch zu importieren.</translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation>Creator Studio fehlgeschlagen</translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation>Markenfertige Vorlagen</translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation>Geführter Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Geführtes Projekt fortsetzen</translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation>Es wurde noch kein geführtes Projekt gestartet.</translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation>Der Ordner des letzten geführten Projekts ist noch nicht vorhanden.</translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation>Lieblingsvorlagen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation>Beispiel-Markenprofil</translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation>Beispiel-Markenprofil fehlgeschlagen</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Markenfertig</translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation>Beispielprojekt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation>Machen Sie aus Ihren letzten Marken-Exporten bewegte Fortsetzungen für diese Marke</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation>Machen Sie aus Ihren letzten Marken-Exporten bewegte Fortsetzungen für %1</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Bewegte Fortsetzung für %1</translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation>%1-Bereich</translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation>Publisher-Dateien importieren...</translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation>Viele Publisher-Dateien oder einen ganzen Ordner davon auf einmal als Projekte</translation>
    </message>
    <message>
        <source>Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this computer.</source>
        <translation>Werbeaktionen, Social-Media-Posts, Flyer, Tagesangebote und Kampagnengrafiken für Ihr Unternehmen – auf diesem Computer gestaltet.</translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation>Exportieren Sie ein Design, um zu sehen, was ankommt</translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation>Ausgewählte abbrechen</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation>Diese Aufgabe ist nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>maquetra::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>Maquetra zeigt die neue Sprache beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation>Modelldatei</translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation>Modellordner</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>Zusatzkomponente</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modellverwaltung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Required For</source>
        <translation>Benötigt für</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation>Pfad / Installation</translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation>Hochskalierungsmodell installieren (ONNX)...</translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation>Hochskalierungsmodell entfernen</translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation>Hochskalierungsmodell entfernt.</translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation>Bildmodell-Ordner installieren...</translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation>Bildmodell entfernen</translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation>Bildmodell entfernt.</translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation>Hilfe zur Hintergrundentfernung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation>Modell für die Hintergrundentfernung:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation>Nicht installiert. Im Quellordner von Maquetra installiert „bash scripts/fetch-bg-model.sh third_party/bg_remove %1“ dieses Modell neben den anderen.</translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation>Modell wählen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation>ONNX-Modelldatei wählen</translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation>ONNX-Modell (*.onnx)</translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation>Ordner mit lokalem Diffusionsmodell wählen</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation>Installiert in:
%1</translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation>Entfernen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation>Fügen Sie Maquetra KI-Modelle hinzu, damit die KI-Werkzeuge direkt auf diesem Computer laufen.

Ihr Modellordner:
%1</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Hintergrundentfernung</translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation>Die Hintergrundentfernung nutzt ein Freistellungsmodell auf diesem Computer; nichts wird hochgeladen. So installieren Sie es:

%1</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation>Modellverwaltung öffnen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation>KI-Modelle liegen in:
%1

Das können Sie nutzen:</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>KI-Modelle</translation>
    </message>
</context>
<context>
    <name>maquetra::NewProjectDialog</name>
    <message>
        <source>Custom size</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Neues Design</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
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
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Move this page earlier</source>
        <translation>Diese Seite nach vorne verschieben</translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation>Diese Seite nach hinten verschieben</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doppelklicken zum Umbenennen</translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation>Druck-Check: bereit, mit Hinweisen.</translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation>Druck-Check: Jedes Bild hat die Auflösung, die der Druck braucht.</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation>Druckfertig (6 mm Infobereich, Marken außerhalb des Beschnitts)</translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation>Druck-PDF (CMYK, PDF/X-4)</translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation>Druck-PDF-Optionen</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Beschnitt</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Trotzdem exportieren</translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Hindernis: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>2× hochskalieren</translation>
    </message>
    <message>
        <source>Doubles the pixels of &apos;%1&apos; (undoable); export again afterwards.</source>
        <translation>Verdoppelt die Pixel von „%1“ (rückgängig machbar); danach erneut exportieren.</translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Druck-Check: %n Element wird schlecht gedruckt.</numerusform>
            <numerusform>Druck-Check: %n Elemente werden schlecht gedruckt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for another task to finish…</source>
        <translation>Wartet, bis eine andere Aufgabe fertig ist …</translation>
    </message>
    <message>
        <source>Exporting %1 of %2…</source>
        <translation>%1 von %2 wird exportiert …</translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message>
        <source>Highlight words in the canvas, then use these.</source>
        <translation>Markieren Sie Wörter auf der Arbeitsfläche und nutzen Sie dann diese Felder.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation>Im Uhrzeigersinn um die Mitte drehen. Mehrere Ebenen drehen sich gemeinsam.</translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation>Eigene Form</translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation>Logo tauschen</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Schlagschatten</translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation>Leer lassen, um die eigenen Farben der SVG zu behalten</translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation>Eigenschaften übernehmen</translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation>Position und Größe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Füllung und Kontur</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation>Abgerundete Ecken. 0 ist eine spitze Ecke.</translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation>Nur den markierten Text skalieren (0 behält die Ebenengröße)</translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation>Wählen Sie ein einzelnes Bild zum Ersetzen aus</translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation>Namen bleiben bei Mehrfachbearbeitung unverändert</translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation>Gemeinsamen Abschnittsnamen vergeben</translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation>Text bleibt unverändert</translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation>Leer lassen, um die bisherigen Textfarben zu behalten</translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation>Leer lassen, um die bisherigen Füllungen zu behalten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n Ebene ausgewählt</numerusform>
            <numerusform>%n Ebenen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Rahmenstil</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Text Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>Paragraph Gap</source>
        <translation>Absatzabstand</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Linienanfang</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Linienende</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Icon Colour</source>
        <translation>Symbolfarbe</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Image Fit</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Zuschnittfokus</translation>
    </message>
    <message>
        <source>Crop Offset X</source>
        <translation>Zuschnitt-Versatz X</translation>
    </message>
    <message>
        <source>Crop Offset Y</source>
        <translation>Zuschnitt-Versatz Y</translation>
    </message>
    <message>
        <source>Crop Zoom</source>
        <translation>Zuschnitt-Zoom</translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation>Publisher-Dateien importieren</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation>Mit Einschränkungen</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation>%1 konnte nicht importiert werden:
%2</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Nicht übernommen:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation>Alles aus der Datei wurde übernommen.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation>
            <numerusform>%n Rahmen platziert</numerusform>
            <numerusform>%n Rahmen platziert</numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importiert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Abgebrochen: %n Datei wurde nicht importiert.</numerusform>
            <numerusform>Abgebrochen: %n Dateien wurden nicht importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation>Wählen Sie eine Datei, um zu sehen, was übernommen wurde.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>%n Publisher-Datei wird importiert...</numerusform>
            <numerusform>%n Publisher-Dateien werden importiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation>Import der Publisher-Dateien fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 von %2 · %3</translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation>Wird nach der aktuellen Datei abgebrochen...</translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation>Ausgewählte Publisher-Dateien importieren oder alle Publisher-Dateien eines Ordners samt Unterordnern?</translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation>Dateien wählen...</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation>Publisher-Dateien (*.pub *.PUB)</translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation>Ordner mit Publisher-Dateien</translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation>Ordner für die neuen Projekte</translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation>In %1 gibt es keine Publisher-Datei (.pub).</translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Exports</source>
        <translation>Exporte</translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation>Kampagnenklone</translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation>Veröffentlichungs- und Exportverlauf</translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation>Projektnamen, Kampagnennamen oder exportierte Dateien suchen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Projekt wieder öffnen</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Erneut exportieren</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>An Creator Studio senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation>Exportierte Grafik | %1 | %2</translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation>Kampagnen-Variantenset | %1 | %2</translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation>Zu diesem Filter gibt es noch keine Veröffentlichungen. Schließen Sie einen Export oder einen Kampagnenklon ab, um den Verlauf aufzubauen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exportiert mit %n offenen Punkt</numerusform>
            <numerusform>%1 | exportiert mit %n offenen Punkten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation>Ein neues Projekt auf einer leeren Arbeitsfläche beginnen</translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation>Ihr Projekt speichern</translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation>Es aus den letzten Projekten wieder öffnen</translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation>Ein Design aus seiner automatischen Sicherung zurückholen</translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation>Ein Design mit einer Vorlage beginnen</translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation>Ein PNG exportieren</translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation>Ein PNG mit transparentem Hintergrund exportieren</translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation>Ein JPG auf weißem Hintergrund exportieren</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Ein PDF exportieren</translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation>Den Hintergrund eines Fotos entfernen (sobald die Hintergrundentfernung installiert ist)</translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation>Ein Bild auf das Doppelte vergrößern</translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation>Ein Bild mit dem KI-Modell vergrößern (sobald das Modell installiert ist)</translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation>Eine Aufgabe im Aufgabenbereich verfolgen und eine abbrechen</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Checkliste fürs erste Projekt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation>Bevor Sie Ihr erstes Design teilen, probieren Sie jeden dieser Punkte einmal aus. Die Häkchen sind nur für Sie: Sie werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation>Größe unbekannt</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation>Hier erscheinen Ihre Designs. Beginnen Sie oben mit einem Format oder unten mit einer Vorlage.</translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation>Neuere Projekte</translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation>Ältere Projekte</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Letzte Projekte</translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation>Vorhandene Ebenen an die neue Arbeitsfläche anpassen</translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation>Ebenen gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Arbeitsfläche anpassen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation>Alle Ebenen um denselben Faktor skalieren und das Design auf der neuen Arbeitsfläche zentrieren</translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation>Breite an Höhe koppeln</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message>
        <source>Hide Files</source>
        <translation>Dateien ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>%n Datei zeigen</numerusform>
            <numerusform>%n Dateien zeigen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation>Eigene Formate, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation>Formate suchen</translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation>Kein bekanntes Format, im Export ausgelassen: %1</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>Gruppe: </translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation>Starts %1 | Exporte %2</translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Kategorie: </translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation>Einsatzzweck: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formate: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Abschnitte: </translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation>Branchen: </translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation>Ziele: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Schlagwörter: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualität: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Leistung: </translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation>Favoriten-Notiz: </translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation>Favoriten-Gruppe: </translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Starts: %1</translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation>Exporte: %1</translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation>Conversion: %1 %</translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Markenfreundlich</translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation>Nach Vorlagenname, Einsatzzweck, Abschnitt oder Schlagwort suchen</translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation>Keine passenden Vorlagen</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation>Abschnitte der gewählten Vorlage, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation>Abschnitte speichern</translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation>Abschnitte speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation>Favoriten-Notiz zur gewählten Vorlage</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation>Notiz speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation>Favoriten-Gruppe, zum Beispiel Produktstarts</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation>Gruppe speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation>Favorit fehlgeschlagen</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>Vorlage verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation>%1 [Favorit]</translation>
    </message>
    <message>
        <source>Trades: </source>
        <translation>Gewerke: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Gewerk</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatePanel</name>
    <message>
        <source>Category: </source>
        <translation>Kategorie: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Abschnitte: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Schlagwörter: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formate: </translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Markenfreundlich</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation>Vorlagen aktualisieren</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation>Formate: </translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation>Alle Vorlagen durchsuchen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Vorlagen suchen</translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation>Vorlagen erscheinen hier, sobald die Vorlagenbibliothek installiert ist.</translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation>Keine Vorlagen passen zu diesen Filtern.</translation>
    </message>
</context>
</TS>
