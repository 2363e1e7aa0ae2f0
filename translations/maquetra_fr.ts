<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIService</name>
    <message>
        <source>Image generation needs a local generation backend, which this installation does not include</source>
        <translation>La génération d&apos;images nécessite un moteur de génération local que cette installation ne comprend pas</translation>
    </message>
    <message>
        <source>Image-to-video clips need a local generation backend, which this installation does not include</source>
        <translation>Les clips vidéo à partir d&apos;images nécessitent un moteur de génération local que cette installation ne comprend pas</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Supprimer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Agrandir 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Modèle d&apos;IA d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Générer une image</translation>
    </message>
    <message>
        <source>needs a local generation backend, which this installation does not include</source>
        <translation>nécessite un moteur de génération local que cette installation ne comprend pas</translation>
    </message>
    <message>
        <source>install an ONNX model in Model Manager</source>
        <translation>installez un modèle d&apos;IA ONNX dans Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>install a local diffusion model folder in Model Manager</source>
        <translation>installez un dossier de modèle d&apos;IA de diffusion local dans Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>Works immediately:</source>
        <translation>Fonctionne tout de suite :</translation>
    </message>
    <message>
        <source>Needs extra setup:</source>
        <translation>Demande une configuration :</translation>
    </message>
    <message>
        <source>Not included in this installation:</source>
        <translation>Non compris dans cette installation :</translation>
    </message>
    <message>
        <source>install the background-removal component (Model Manager shows how)</source>
        <translation>installez le composant de suppression d&apos;arrière-plan (Modèles d&apos;IA explique comment)</translation>
    </message>
    <message>
        <source>Uses ONNX Runtime and the segmentation model %1</source>
        <translation>Utilise ONNX Runtime et le modèle de segmentation %1</translation>
    </message>
    <message>
        <source>Needs a local diffusion model folder at %1</source>
        <translation>Nécessite un dossier de modèle local de génération d&apos;images dans %1</translation>
    </message>
    <message>
        <source>Local diffusion model folder at %1</source>
        <translation>Dossier de modèle local de génération d&apos;images dans %1</translation>
    </message>
    <message>
        <source>Built in (Lanczos resampling, no model needed)</source>
        <translation>Intégré (rééchantillonnage Lanczos, aucun modèle requis)</translation>
    </message>
    <message>
        <source>Needs ONNX model at %1</source>
        <translation>Nécessite un modèle ONNX dans %1</translation>
    </message>
    <message>
        <source>Needs setup</source>
        <translation>À configurer</translation>
    </message>
    <message>
        <source>Not included</source>
        <translation>Non inclus</translation>
    </message>
</context>
<context>
    <name>AITools</name>
    <message>
        <source>The background-removal model did not return a mask.</source>
        <translation>Le modèle de détourage n&apos;a renvoyé aucun masque.</translation>
    </message>
    <message>
        <source>The background-removal model returned a truncated mask.</source>
        <translation>Le modèle de détourage a renvoyé un masque incomplet.</translation>
    </message>
    <message>
        <source>The background removal backend is not installed. %1</source>
        <translation>Le module de détourage n&apos;est pas installé. %1</translation>
    </message>
    <message>
        <source>The background-removal model does not take a 1 x 3 x H x W picture.</source>
        <translation>Le modèle de détourage n&apos;accepte pas d&apos;image au format 1 x 3 x H x L.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2.</translation>
    </message>
    <message>
        <source>The %1 weights are not installed; expected at %2</source>
        <translation>Les données du modèle %1 ne sont pas installées ; emplacement attendu : %2</translation>
    </message>
    <message>
        <source>Unknown background-removal weights: %1</source>
        <translation>Données de détourage inconnues : %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Local image generation is not set up. Install a model folder for the local diffusion pipeline through the Model Manager to generate backdrops offline.</source>
        <translation>La génération d&apos;images locale n&apos;est pas configurée. Installez un dossier de modèle pour la génération locale depuis « Modèles d&apos;IA » afin de créer des arrière-plans hors ligne.</translation>
    </message>
    <message>
        <source>Cannot save pictures in the format &quot;.%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer des images au format « .%1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Impossible de lire l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>Cannot resize an empty picture or to an empty size.</source>
        <translation>Impossible de redimensionner une image vide ou vers une taille nulle.</translation>
    </message>
    <message>
        <source>The model returned a tensor of shape %1; expected 1 x 3 x height x width.</source>
        <translation>Le modèle a renvoyé des données de forme %1 ; attendu : 1 x 3 x hauteur x largeur.</translation>
    </message>
    <message>
        <source>Unknown model id: %1</source>
        <translation>Modèle inconnu : %1</translation>
    </message>
    <message>
        <source>%1 is not a file model.</source>
        <translation>%1 n&apos;est pas un modèle en un seul fichier.</translation>
    </message>
    <message>
        <source>This entry is not installed from a directory.</source>
        <translation>Cet élément ne s&apos;installe pas depuis un dossier.</translation>
    </message>
    <message>
        <source>This entry is not installed from a file.</source>
        <translation>Cet élément ne s&apos;installe pas depuis un fichier.</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>Dossier introuvable : %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Choose a model folder outside %1 and not containing it.</source>
        <translation>Choisissez un dossier de modèle situé hors de %1 et qui ne le contient pas.</translation>
    </message>
    <message>
        <source>The model %1 has no input or no output.</source>
        <translation>Le modèle %1 n&apos;a pas d&apos;entrée ou pas de sortie.</translation>
    </message>
    <message>
        <source>The model %1 could not be loaded: %2</source>
        <translation>Impossible de charger le modèle %1 : %2</translation>
    </message>
    <message>
        <source>The model&apos;s input is not a tensor: %1</source>
        <translation>L&apos;entrée du modèle n&apos;a pas un format de données valide : %1</translation>
    </message>
    <message>
        <source>The model&apos;s first output is not a tensor.</source>
        <translation>La première sortie du modèle n&apos;a pas un format de données valide.</translation>
    </message>
    <message>
        <source>The model&apos;s first output does not hold float32 values.</source>
        <translation>La première sortie du modèle ne contient pas de valeurs float32.</translation>
    </message>
    <message>
        <source>The model could not process the picture: %1</source>
        <translation>Le modèle n&apos;a pas pu traiter l&apos;image : %1</translation>
    </message>
    <message>
        <source>The preprocessing file %1 of the background-removal model is not valid: %2</source>
        <translation>Le fichier de prétraitement %1 du modèle de détourage n&apos;est pas valide : %2</translation>
    </message>
    <message>
        <source>Local image generation model not found. Install a diffusion model folder at: %1</source>
        <translation>Modèle de génération d&apos;images locale introuvable. Installez un dossier de modèle ici : %1</translation>
    </message>
    <message>
        <source>The image generation pipeline could not be loaded.</source>
        <translation>Impossible de charger la génération d&apos;images.</translation>
    </message>
    <message>
        <source>Enter a prompt before running Generate Image.</source>
        <translation>Saisissez une description avant de lancer « Générer une image ».</translation>
    </message>
    <message>
        <source>The image generation pipeline returned no picture.</source>
        <translation>La génération d&apos;images n&apos;a renvoyé aucune image.</translation>
    </message>
    <message>
        <source>Upscale model not found. Install it via Model Manager, or place it at: %1</source>
        <translation>Modèle d&apos;agrandissement introuvable. Installez-le depuis « Modèles d&apos;IA » ou placez-le ici : %1</translation>
    </message>
    <message>
        <source>Using the loaded segmentation model...</source>
        <translation>Utilisation du modèle de segmentation chargé…</translation>
    </message>
    <message>
        <source>Loading the segmentation model...</source>
        <translation>Chargement du modèle de segmentation…</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Lecture de l&apos;image…</translation>
    </message>
    <message>
        <source>Finding the subject...</source>
        <translation>Détection du sujet…</translation>
    </message>
    <message>
        <source>Saving the cut-out...</source>
        <translation>Enregistrement du détourage…</translation>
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
        <translation>Des visuels marketing pour les petites entreprises : publications pour les réseaux sociaux, stories, bannières, flyers, affiches, menus et cartes de visite, créés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Maquetra est un logiciel libre distribué sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation>Les composants installés avec lui (ONNX Runtime, le modèle de suppression d&apos;arrière-plan, les polices et les icônes) gardent leurs propres licences, listées dans %1.</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>À propos de Maquetra</translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation>source connue</translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation>Récupération des fichiers : tous les fichiers liés sont disponibles pour la modification et l&apos;export.</translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation>Récupération des fichiers : aucune image liée dans ce projet pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation>Fichiers manquants : </translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation>Fichiers récupérables : </translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation>Fichiers disponibles : </translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation>[manquant] </translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation>[récupérable] %1 depuis %2</translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation>Tous les fichiers liés sont disponibles.</translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation>L&apos;enregistrement du projet copiera les fichiers récupérables dans le dossier du projet.</translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation>Remplacez ou réimportez les fichiers manquants avant l&apos;export pour un résultat fiable.</translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Récupération des fichiers : %n fichier manque dans ce projet et demande votre attention avant l&apos;export.</numerusform>
            <numerusform>Récupération des fichiers : %n fichiers manquent dans ce projet et demandent votre attention avant l&apos;export.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Récupération des fichiers : %n fichier peut être recopié depuis le modèle ou la source à l&apos;enregistrement.</numerusform>
            <numerusform>Récupération des fichiers : %n fichiers peuvent être recopiés depuis le modèle ou la source à l&apos;enregistrement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation>Votre profil de marque n&apos;a pas encore de nom d&apos;entreprise, de slogan ni de logo. Ajoutez-les avec Vérifier la configuration de la marque, puis appliquez à nouveau les éléments de marque.</translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation>Aucun calque d&apos;emplacement correspondant au nom de marque, au slogan ou au logo n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation>- le nom de l&apos;entreprise dans « %1 »</translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation>- le slogan dans « %1 »</translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation>- le logo dans « %1 »</translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation>Le logo déjà présent dans ce projet a été réutilisé.</translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>%n emplacement rempli depuis votre profil de marque :</numerusform>
            <numerusform>%n emplacements remplis depuis votre profil de marque :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandProfileService</name>
    <message>
        <source>Business name is set.</source>
        <translation>Le nom de l&apos;entreprise est renseigné.</translation>
    </message>
    <message>
        <source>Add a business name so templates can replace brand placeholders.</source>
        <translation>Ajoutez un nom d&apos;entreprise pour que les modèles remplacent les emplacements de la marque.</translation>
    </message>
    <message>
        <source>Logo is ready for Brand Ready templates.</source>
        <translation>Le logo est prêt pour les modèles prêts pour la marque.</translation>
    </message>
    <message>
        <source>Add a logo to replace logo placeholders automatically.</source>
        <translation>Ajoutez un logo pour remplacer automatiquement les emplacements de logo.</translation>
    </message>
    <message>
        <source>Tagline is available for footer and support copy.</source>
        <translation>Le slogan est disponible pour les pieds de page et les textes d&apos;accompagnement.</translation>
    </message>
    <message>
        <source>Add a tagline for templates that use brand support copy.</source>
        <translation>Ajoutez un slogan pour les modèles qui utilisent un texte d&apos;accompagnement de la marque.</translation>
    </message>
    <message>
        <source>Brand colors are ready for Apply Brand.</source>
        <translation>Les couleurs de la marque sont prêtes pour Appliquer la marque.</translation>
    </message>
    <message>
        <source>Brand setup looks strong for branded template work.</source>
        <translation>La configuration de votre marque est solide pour travailler avec des modèles de marque.</translation>
    </message>
    <message>
        <source>Brand setup is usable, but a few missing details may reduce polish.</source>
        <translation>La configuration de votre marque est utilisable, mais quelques détails manquants peuvent nuire au rendu.</translation>
    </message>
    <message>
        <source>Brand setup is still incomplete for a confident branded-content workflow.</source>
        <translation>La configuration de votre marque est encore incomplète pour créer des contenus de marque en confiance.</translation>
    </message>
</context>
<context>
    <name>CopyAssistant</name>
    <message>
        <source>Style cue: %1 | Tone: %2</source>
        <translation>Style : %1 | Ton : %2</translation>
    </message>
    <message>
        <source>Primary %1 | Secondary %2 | Accent %3
Recommended treatment for %4: %5</source>
        <translation>Principale %1 | Secondaire %2 | Accent %3
Traitement conseillé pour %4 : %5</translation>
    </message>
    <message>
        <source>Written into “%1”: %2</source>
        <translation>Écrit dans « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1” did not fit the box, so a shorter form was written.</source>
        <translation>« %1 » ne tenait pas dans le cadre : une version plus courte a été écrite.</translation>
    </message>
    <message>
        <source>Set at %1 px instead of %2 px to fit the box.</source>
        <translation>Réglé à %1 px au lieu de %2 px pour tenir dans le cadre.</translation>
    </message>
    <message>
        <source>Select a text layer to write the suggestion into it.</source>
        <translation>Sélectionnez un calque de texte pour y écrire la suggestion.</translation>
    </message>
    <message>
        <source>No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the box or shorten the text by hand.</source>
        <translation>Aucune suggestion ne tient dans « %1 » à %2 px ou plus : rien n&apos;a été écrit. Agrandissez le cadre ou raccourcissez le texte vous-même.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Suggestions :</translation>
    </message>
</context>
<context>
    <name>CreatorStudio</name>
    <message>
        <source>A clip of %1 seconds at %2 frames per second is not usable.</source>
        <translation>Un clip de %1 secondes à %2 images par seconde n&apos;est pas utilisable.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Local image-to-video model not found. Install a local model folder at: %1</source>
        <translation>Modèle de vidéo à partir d&apos;images introuvable. Installez un dossier de modèle ici : %1</translation>
    </message>
    <message>
        <source>The local image-to-video backend could not load the model.</source>
        <translation>Impossible de charger le modèle de vidéo à partir d&apos;images.</translation>
    </message>
    <message>
        <source>The local image-to-video pipeline returned no frames.</source>
        <translation>La création de vidéo à partir d&apos;images n&apos;a renvoyé aucune image.</translation>
    </message>
    <message>
        <source>Unsupported video format: %1</source>
        <translation>Format vidéo non pris en charge : %1</translation>
    </message>
    <message>
        <source>Add at least one generated image before exporting a video.</source>
        <translation>Ajoutez au moins une image générée avant d&apos;exporter une vidéo.</translation>
    </message>
    <message>
        <source>No generated image files were found for export.</source>
        <translation>Aucune image générée n&apos;a été trouvée pour l&apos;export.</translation>
    </message>
    <message>
        <source>A slideshow time of %1 seconds is not usable.</source>
        <translation>Une durée de diaporama de %1 secondes n&apos;est pas utilisable.</translation>
    </message>
    <message>
        <source>Cannot scale the image %1 (%2 x %3) to the slideshow&apos;s %4 x %5</source>
        <translation>Impossible de mettre l&apos;image %1 (%2 x %3) au format %4 x %5 du diaporama</translation>
    </message>
    <message>
        <source>Unknown slideshow size: %1</source>
        <translation>Format de diaporama inconnu : %1</translation>
    </message>
    <message>
        <source>Unknown picture fit: %1</source>
        <translation>Ajustement d&apos;image inconnu : %1</translation>
    </message>
    <message>
        <source>Cannot open the image %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>The %1 encoder is not available.</source>
        <translation>L&apos;encodeur %1 n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The %1 file writer is not available.</source>
        <translation>Le format de fichier %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Could not write the video file %1 (%2): %3</source>
        <translation>Impossible d&apos;écrire le fichier vidéo %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Could not convert a frame for %1</source>
        <translation>Impossible de convertir une image pour %1</translation>
    </message>
    <message>
        <source>Cannot resize a %1 x %2 picture to %3 x %4.</source>
        <translation>Impossible de redimensionner une image de %1 x %2 en %3 x %4.</translation>
    </message>
    <message>
        <source>The video and picture-scaling component is not available: %1 Reinstall Maquetra.</source>
        <translation>Le composant vidéo et de mise à l&apos;échelle des images n&apos;est pas disponible : %1 Réinstallez Maquetra.</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>nécessite %1</translation>
    </message>
    <message>
        <source>MP4 ready</source>
        <translation>MP4 prêt</translation>
    </message>
    <message>
        <source>MP4 needs extra runtime setup</source>
        <translation>MP4 nécessite des composants supplémentaires</translation>
    </message>
    <message>
        <source>MP4 needs %1</source>
        <translation>MP4 nécessite %1</translation>
    </message>
    <message>
        <source>Local image-to-video ready</source>
        <translation>Vidéo à partir d&apos;images prête</translation>
    </message>
    <message>
        <source>Local image-to-video needs model and backend setup</source>
        <translation>La vidéo à partir d&apos;images nécessite un modèle et un module à configurer</translation>
    </message>
    <message>
        <source>Runtime status: GIF ready | %1 | %2</source>
        <translation>État : GIF prêt | %1 | %2</translation>
    </message>
    <message>
        <source>Current local image model path:</source>
        <translation>Dossier actuel du modèle d&apos;images :</translation>
    </message>
    <message>
        <source>Current local image-to-video model path:</source>
        <translation>Dossier actuel du modèle de vidéo à partir d&apos;images :</translation>
    </message>
    <message>
        <source>Runtime validation:</source>
        <translation>Vérification des composants :</translation>
    </message>
    <message>
        <source>- GIF export: %1</source>
        <translation>- Export GIF : %1</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>pas prêt</translation>
    </message>
    <message>
        <source>- MP4 export: %1</source>
        <translation>- Export MP4 : %1</translation>
    </message>
    <message>
        <source>- Image-to-video model: %1</source>
        <translation>- Modèle de vidéo à partir d&apos;images : %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvé</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>- Image-to-video backend: %1</source>
        <translation>- Module de vidéo à partir d&apos;images : %1</translation>
    </message>
    <message>
        <source>- Image-to-video export writer: %1</source>
        <translation>- Écriture vidéo à partir d&apos;images : %1</translation>
    </message>
    <message>
        <source>Planned model management:</source>
        <translation>Bientôt dans la gestion des modèles :</translation>
    </message>
    <message>
        <source>- text-to-image models</source>
        <translation>- modèles d&apos;images à partir de texte</translation>
    </message>
    <message>
        <source>- image-to-video models</source>
        <translation>- modèles de vidéo à partir d&apos;images</translation>
    </message>
    <message>
        <source>- LoRAs and adapters</source>
        <translation>- LoRA et adaptateurs</translation>
    </message>
    <message>
        <source>- hardware-aware recommendations</source>
        <translation>- recommandations adaptées à votre ordinateur</translation>
    </message>
    <message>
        <source>- install/validate/remove flows</source>
        <translation>- installation, vérification et suppression</translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation>Pas encore de modèle phare
Lancez un projet prêt pour la marque pour constituer un historique
Tendance : collecte des données</translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation>%1 lancements | %2 exports</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>Tendance : %1</translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation>Chronologie : %1</translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation>Pas encore de chronologie</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Sections : %1</translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation>Pas encore de sections</translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation>Votre modèle le plus performant apparaîtra après vos premiers lancements.</translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation>Tendance du modèle phare : %1 | dynamique %2</translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation>Analyse par secteur : secteur en tête %1 (%2 % de conversion) | type de campagne en tête %3 (%4 % de conversion)</translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Tableau de bord des campagnes : %n pack | dernière campagne %1 | variantes %2</numerusform>
            <numerusform>Tableau de bord des campagnes : %n packs | dernière campagne %1 | variantes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation>pas encore lancée</translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation>Pas encore de données sur les modèles</translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation>Pas encore de données de conversion</translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation>%1 % pour %2</translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation>collecte des données</translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation>convertit sur ce tour</translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation>prend de l&apos;élan</translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation>en hausse et convertit</translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation>réutilisé régulièrement</translation>
    </message>
    <message>
        <source>first wins</source>
        <translation>premiers succès</translation>
    </message>
    <message>
        <source>warming up</source>
        <translation>démarrage</translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation>Dynamique des campagnes</translation>
    </message>
    <message>
        <source>growing</source>
        <translation>en croissance</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>au début</translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation>Ouvrir les packs de campagne</translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation>Modèle phare : %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation>Activité d&apos;export</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation>Ouvrir l&apos;historique des publications</translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation>Conversion récente : %1</translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation>Modèles gagnants</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Parcourir les modèles</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n pack
%1 variantes
Tendance : %2</numerusform>
            <numerusform>%n packs
%1 variantes
Tendance : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 exports guidés
%n fichier récent
Tendance : %2</numerusform>
            <numerusform>%1 exports guidés
%n fichiers récents
Tendance : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>%n modèle n&apos;a pas pu être lu et est exclu de la bibliothèque :
%1</numerusform>
            <numerusform>%n modèles n&apos;ont pas pu être lus et sont exclus de la bibliothèque :
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Brand completeness: %1%</source>
        <translation>Marque complète à %1 %</translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>Utilisé %n fois</numerusform>
            <numerusform>Utilisé %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>Exporté %n fois</numerusform>
            <numerusform>Exporté %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow.</source>
        <translation>Aucun pack de campagne n&apos;est encore adapté à ce secteur. Ouvrez « Packs de campagne » pour en ajuster un à votre lancement.</translation>
    </message>
    <message>
        <source>Add or mark templates as Brand Ready to unlock one-click branded starts.</source>
        <translation>Ajoutez des modèles ou marquez-les « Prêt pour la marque » pour démarrer en un clic aux couleurs de votre marque.</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <translation>Groupe : %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Recommendations will appear once templates are available for your current brand setup.</source>
        <translation>Les recommandations apparaîtront dès que des modèles seront disponibles pour votre marque.</translation>
    </message>
    <message>
        <source>Conversion %1%</source>
        <translation>Taux de conversion %1 %</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Sections : %1</translation>
    </message>
    <message>
        <source>Business fit: %1</source>
        <translation>Convient à : %1</translation>
    </message>
    <message>
        <source>Objectives: %1</source>
        <translation>Objectifs : %1</translation>
    </message>
    <message>
        <source>Objective-matched starters will appear here once templates map cleanly to your business goals.</source>
        <translation>Les modèles adaptés à vos objectifs apparaîtront ici dès qu&apos;ils correspondront à vos objectifs commerciaux.</translation>
    </message>
    <message>
        <source>%1% conversion</source>
        <translation>%1 % de conversion</translation>
    </message>
    <message>
        <source>New objective fit</source>
        <translation>Nouveau, adapté à vos objectifs</translation>
    </message>
    <message>
        <source>Templates with strong start-to-export conversion will appear here.</source>
        <translation>Les modèles qui mènent le plus souvent jusqu&apos;à l&apos;export apparaîtront ici.</translation>
    </message>
    <message>
        <source>Starts %1
Exports %2
Conversion %3%</source>
        <translation>Démarrages %1
Exports %2
Taux de conversion %3 %</translation>
    </message>
    <message>
        <source>Section-aware recommendations will appear once templates are available.</source>
        <translation>Les recommandations par section apparaîtront dès que des modèles seront disponibles.</translation>
    </message>
    <message>
        <source>Section focus: %1</source>
        <translation>Section à l&apos;honneur : %1</translation>
    </message>
    <message>
        <source>Template: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <source>Add sectioned templates to unlock section-based recommendations.</source>
        <translation>Ajoutez des modèles avec des sections pour obtenir des recommandations par section.</translation>
    </message>
    <message>
        <source>Section focus is based on %1-heavy templates and recent starts.</source>
        <translation>La section mise en avant s&apos;appuie sur les modèles riches en « %1 » et vos derniers démarrages.</translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Ouvrir les modèles favoris</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EditScope</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>EditorAiController</name>
    <message>
        <source>Generate Image</source>
        <translation>Générer une image</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Saisissez d&apos;abord une description (prompt).</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avertissement : %1.</translation>
    </message>
</context>
<context>
    <name>EditorAiToolsController</name>
    <message>
        <source>Generate Image</source>
        <translation>Générer une image</translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation>Appliquer le titre</translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation>Appliquer l&apos;appel à l&apos;action</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1 : échec</translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Appliquer les éléments de marque</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Appliquer la marque</translation>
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
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>EditorClipboardController</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation>Importer un fichier Publisher (.pub)</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionner le canevas</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exporter en JPG</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Exporter en PDF d&apos;impression</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation>Création en série...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation>Appliquer la marque</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Appliquer les éléments de marque</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Ajouter un rectangle</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Ajouter une ellipse</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation>Ajouter une flèche</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importer un SVG</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Dupliquer la page</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation>Restaurer la dernière sauvegarde automatique</translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation>Sauvegarder automatiquement maintenant</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation>Supprimer l&apos;arrière-plan de l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation>Remplacer l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation>Recadrer l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Aligner au milieu</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation>Verrouiller/déverrouiller la section</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation>Afficher/masquer</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Verrouiller/déverrouiller</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Vérifier la configuration de la marque</translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation>Vérifier la récupération des fichiers</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Premier pack d&apos;export</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Cloner une campagne</translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation>Liste du premier projet</translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation>Liste avant publication</translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation>Historique des publications</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Envoyer vers Creator Studio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation>Détourer</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>%1 : échec</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation>Afficher ou masquer</translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation>Verrouiller ou déverrouiller</translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation>Verrouiller ou déverrouiller la section</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Supprimer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation>Importer un fichier Publisher</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Agrandir 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Agrandir avec un modèle d&apos;IA</translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation>Masquer les conseils</translation>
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
        <translation>Créez d&apos;abord au moins un export ou un aperçu, pour avoir quelque chose à transmettre.</translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation>Cette entrée de l&apos;historique n&apos;a pas encore d&apos;images exportées utilisables à transmettre.</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Suite animée de %1</translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Sélectionnez d&apos;abord un calque d&apos;image.</translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation>Cette image ne peut pas être recadrée tant que son calque est masqué ou verrouillé, ou que son fichier manque.</translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation>Recadrage : faites glisser l&apos;image pour la déplacer dans son cadre, faites glisser un coin pour zoomer. Entrée ou Échap pour terminer.</translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exporter en JPG</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation>Fichiers JPG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation>Les couleurs sont en CMJN (PDF/X-4) avec le profil d&apos;impression intégré comme intention de sortie, prêtes pour l&apos;offset.</translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation>Les couleurs sont en RVB. Les imprimeurs numériques et de petits tirages l&apos;acceptent ; un imprimeur offset qui demande des plaques CMJN fera la conversion de son côté.</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Exporter en PDF d&apos;impression</translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation>PDF d&apos;impression prêt</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Ouvrir le dossier d&apos;export</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n page exportée à %1 dpi avec %2 mm de fond perdu et des traits de coupe, sur une feuille prête pour l&apos;imprimeur avec une zone d&apos;informations de 6 mm.</numerusform>
            <numerusform>%n pages exportées à %1 dpi avec %2 mm de fond perdu et des traits de coupe, sur une feuille prête pour l&apos;imprimeur avec une zone d&apos;informations de 6 mm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>%n page exportée à %1 dpi avec %2 mm de fond perdu et des traits de coupe.</numerusform>
            <numerusform>%n pages exportées à %1 dpi avec %2 mm de fond perdu et des traits de coupe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>%n page exportée à %1 dpi avec %2 mm de fond perdu, sur une feuille prête pour l&apos;imprimeur avec une zone d&apos;informations de 6 mm.</numerusform>
            <numerusform>%n pages exportées à %1 dpi avec %2 mm de fond perdu, sur une feuille prête pour l&apos;imprimeur avec une zone d&apos;informations de 6 mm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>%n page exportée à %1 dpi avec %2 mm de fond perdu.</numerusform>
            <numerusform>%n pages exportées à %1 dpi avec %2 mm de fond perdu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Export de %1…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;export</translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation>Échec du pack d&apos;export</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Choisir le dossier d&apos;export</translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation>Pack d&apos;export</translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation>Aucun fichier n&apos;a été créé. Vérifiez que le pack choisi contient des formats valides.</translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation>Choisir le dossier parent</translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation>Maquetra range chaque projet dans son propre dossier. Choisissez où placer celui-ci ; vos images y seront copiées.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Fichiers SVG (*.svg)</translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation>Échec de l&apos;insertion</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation>Choisir un SVG</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Insert Element Failed</source>
        <translation>Échec de l&apos;insertion de l&apos;élément</translation>
    </message>
</context>
<context>
    <name>EditorJobsController</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The task was cancelled.</source>
        <translation>La tâche a été annulée.</translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation>Grouper les calques</translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation>Sélectionnez au moins deux calques pour les grouper. Maintenez Ctrl ou Maj pour ajouter à la sélection.</translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation>%1 calques groupés sous « %2 ».</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Dissocier les calques</translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation>La sélection n&apos;est pas un groupe.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Sélectionnez d&apos;abord un calque d&apos;image.</translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation>Choisir l&apos;image de remplacement</translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>%n groupe dissocié.</numerusform>
            <numerusform>%n groupes dissociés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation>Un projet doit avoir au moins une page.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation>Supprimer « %1 » et tout son contenu ? Vous pourrez revenir en arrière avec Annuler.</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Dupliquer la page</translation>
    </message>
    <message>
        <source>Move Page</source>
        <translation>Déplacer la page</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Renommer la page</translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation>Échec de l&apos;application des propriétés</translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation>Échec sur le texte sélectionné</translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation>Importer un fichier Publisher</translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation>Impossible de lire ce fichier :

</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation>Fichiers Publisher (*.pub)</translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation>Tout le contenu du projet actuel sera remplacé. Continuer ?</translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation>Échec de l&apos;import :

</translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation>Fichier Publisher importé</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Import de %1…</translation>
    </message>
</context>
<context>
    <name>EditorPublishingController</name>
    <message>
        <source>That project folder could not be found anymore.</source>
        <translation>Ce dossier de projet est introuvable.</translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation>Prêt à publier.</translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation>Liste avant publication</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Premier pack d&apos;export</translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation>Réorganiser la mise en page pour chaque format ?</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Cloner une campagne</translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation>Aucune campagne enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation>Choisir le dossier de la campagne</translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation>Réorganiser chaque copie pour son format ?</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campagne</translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation>Échec du nouvel export</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Rouvrir le projet</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exporter à nouveau</translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation>%1
Cliquez pour sélectionner le calque.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EditorRecoveryController</name>
    <message>
        <source>Asset Recovery</source>
        <translation>Récupération des fichiers</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation>Aucune sauvegarde automatique pour « %1 » pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation>Dernière sauvegarde automatique restaurée pour « %1 ».</translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation>Sauvegarde automatique à %1</translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation>Remplacer la création actuelle par la version sauvegardée automatiquement le %1 ?</translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation>Restaurer la sauvegarde automatique</translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Appliquer le modèle</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation>Ajouter comme nouvelle page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ElementGroup</name>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>Décorations</translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>L&apos;export de campagne créera %n format à vérifier.</numerusform>
            <numerusform>L&apos;export de campagne créera %n formats à vérifier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least one layer before exporting.</source>
        <translation>Ajoutez au moins un calque avant d&apos;exporter.</translation>
    </message>
    <message>
        <source>Replace placeholder brand text in &apos;%1&apos;.</source>
        <translation>Remplacez le texte de marque provisoire dans « %1 ».</translation>
    </message>
    <message>
        <source>Replace placeholder text in &apos;%1&apos; before publishing.</source>
        <translation>Remplacez le texte provisoire dans « %1 » avant de publier.</translation>
    </message>
    <message>
        <source>Swap the placeholder logo in &apos;%1&apos;.</source>
        <translation>Remplacez le logo provisoire dans « %1 ».</translation>
    </message>
    <message>
        <source>Replace the placeholder image in &apos;%1&apos;.</source>
        <translation>Remplacez l&apos;image provisoire dans « %1 ».</translation>
    </message>
    <message>
        <source>Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.</source>
        <translation>Complétez davantage votre profil de marque pour que le logo, les textes et les couleurs soient bien définis.</translation>
    </message>
    <message>
        <source>Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.</source>
        <translation>Votre marque n&apos;est que partiellement configurée : logos, slogans ou couleurs d&apos;accent peuvent manquer de cohérence.</translation>
    </message>
    <message>
        <source>Business name is missing from the Brand Profile.</source>
        <translation>Le nom de l&apos;entreprise manque dans le profil de marque.</translation>
    </message>
    <message>
        <source>No picture can be loaded for &apos;%1&apos;: %2.</source>
        <translation>Aucune image ne peut être chargée pour « %1 » : %2.</translation>
    </message>
    <message>
        <source>The picture of &apos;%1&apos; is damaged: only part of %2 can be read.</source>
        <translation>L&apos;image de « %1 » est endommagée : %2 n&apos;est lisible qu&apos;en partie.</translation>
    </message>
    <message>
        <source>This export looks ready for review.</source>
        <translation>Cet export semble prêt à être vérifié.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long to lay out at its size: only its first %2 of %3 characters are drawn.</source>
        <translation>« %1 » est trop long pour sa taille : seuls les %2 premiers caractères sur %3 sont affichés.</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; exports use &apos;%2&apos;</source>
        <translation>La police « %1 » n&apos;est pas installée ; les exports utilisent « %2 »</translation>
    </message>
    <message>
        <source>Transparent background only applies to PNG exports.</source>
        <translation>Le fond transparent ne s&apos;applique qu&apos;aux exports PNG.</translation>
    </message>
    <message>
        <source>Single export mode only covers one size. Use a campaign pack when you need a full channel set.</source>
        <translation>L&apos;export simple ne couvre qu&apos;un format. Utilisez un pack de campagne pour couvrir tous vos canaux.</translation>
    </message>
    <message>
        <source>Single export will create one review-ready file.</source>
        <translation>L&apos;export simple crée un fichier prêt à être vérifié.</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Show the layer</source>
        <translation>Afficher le calque</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Appliquer les éléments de marque</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Vérifier la configuration de marque</translation>
    </message>
    <message>
        <source>1 size written to %1</source>
        <translation>1 format enregistré dans %1</translation>
    </message>
    <message>
        <source>%1 sizes written to %2</source>
        <translation>%1 formats enregistrés dans %2</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 enregistré dans %2</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 fichiers enregistrés dans %2</translation>
    </message>
    <message>
        <source>Your export is ready for review.</source>
        <translation>Votre export est prêt à être vérifié.</translation>
    </message>
    <message>
        <source>Readiness summary:</source>
        <translation>Bilan :</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Attention : %1</translation>
    </message>
    <message>
        <source>Next steps:</source>
        <translation>Étapes suivantes :</translation>
    </message>
    <message>
        <source>1. Review the exported file or folder</source>
        <translation>1. Vérifiez le fichier ou le dossier exporté</translation>
    </message>
    <message>
        <source>2. Duplicate or resize the design for another channel</source>
        <translation>2. Dupliquez ou redimensionnez le design pour un autre canal</translation>
    </message>
    <message>
        <source>3. Use First Export Pack when you want a full multi-format set</source>
        <translation>3. Utilisez « Premier pack d&apos;export » pour obtenir tous les formats d&apos;un coup</translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Confiance d&apos;export : prêt à créer %n format : %1, plus le canevas d&apos;origine et des sous-dossiers.</numerusform>
            <numerusform>Confiance d&apos;export : prêt à créer %n formats : %1, plus le canevas d&apos;origine et des sous-dossiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Confiance d&apos;export : prêt à créer %n format : %1, plus le canevas d&apos;origine.</numerusform>
            <numerusform>Confiance d&apos;export : prêt à créer %n formats : %1, plus le canevas d&apos;origine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Confiance d&apos;export : prêt à créer %n format : %1, plus des sous-dossiers.</numerusform>
            <numerusform>Confiance d&apos;export : prêt à créer %n formats : %1, plus des sous-dossiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Confiance d&apos;export : prêt à créer %n format : %1.</numerusform>
            <numerusform>Confiance d&apos;export : prêt à créer %n formats : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation>Relisez les textes, vérifiez la qualité des images et le style de la marque avant de publier cette série de campagne.</translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation>Avertissement d&apos;export : l&apos;arrière-plan transparent ne s&apos;applique qu&apos;aux fichiers PNG.</translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation>L&apos;export simple crée un seul fichier à vérifier. Utilisez un pack d&apos;export pour obtenir une série plus sûre en plusieurs formats pour vos canaux.</translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Exportez avec prudence : %n point demande votre attention avant publication.</numerusform>
            <numerusform>Exportez avec prudence : %n points demandent votre attention avant publication.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocage : </translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation>Prêt pour l&apos;export.</translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation>Prêt pour l&apos;export, avec des avertissements.</translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation>Aucun blocage connu. Vos fichiers sont prêts pour la relecture, la validation et la publication.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>Exporter avec %n point en suspens ?</numerusform>
            <numerusform>Exporter avec %n points en suspens ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Page %1 does not exist: the design has %2 page(s)</source>
        <translation>La page %1 n&apos;existe pas : le design compte %2 page(s)</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use png, jpg, pdf, print-pdf or project</source>
        <translation>Format « %1 » inconnu : utilisez png, jpg, pdf, print-pdf ou project</translation>
    </message>
    <message>
        <source>CMYK needs the output profile %1: %2</source>
        <translation>Le CMJN nécessite le profil de sortie %1 : %2</translation>
    </message>
    <message>
        <source>CMYK cannot use the output profile %1: %2</source>
        <translation>Le profil de sortie %1 n&apos;est pas utilisable en CMJN : %2</translation>
    </message>
    <message>
        <source>CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file</source>
        <translation>Après la conversion CMJN, le fichier contient encore des couleurs RVB (%1) : il ne peut pas être un fichier d&apos;impression PDF/X-4</translation>
    </message>
    <message>
        <source>Canvas size is too large to export (%1 x %2); the limit is %3 units a side</source>
        <translation>Le canevas est trop grand pour l&apos;export (%1 x %2) ; la limite est de %3 unités par côté</translation>
    </message>
    <message>
        <source>No pages selected for export</source>
        <translation>Aucune page sélectionnée pour l&apos;export</translation>
    </message>
    <message>
        <source>Page index %1 is out of range: the project has %2 page(s)</source>
        <translation>La page %1 est hors limites : le projet compte %2 page(s)</translation>
    </message>
    <message>
        <source>Print PDFs cannot be finished: %1 Reinstall Maquetra.</source>
        <translation>Impossible de finaliser les PDF d&apos;impression : %1 Réinstallez Maquetra.</translation>
    </message>
    <message>
        <source>Page size must be positive (%1 x %2 mm)</source>
        <translation>Le format de page doit être supérieur à zéro (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Not enough memory to compress the image</source>
        <translation>Mémoire insuffisante pour compresser l&apos;image</translation>
    </message>
    <message>
        <source>Could not compress the image</source>
        <translation>Impossible de compresser l&apos;image</translation>
    </message>
    <message>
        <source>Cannot write an empty image</source>
        <translation>Impossible d&apos;écrire une image vide</translation>
    </message>
    <message>
        <source>Bleed must be 0 mm or more</source>
        <translation>Le fond perdu doit être de 0 mm ou plus</translation>
    </message>
    <message>
        <source>Resolution must be positive</source>
        <translation>La résolution doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>At least one page is required to export a PDF</source>
        <translation>Il faut au moins une page pour exporter un PDF</translation>
    </message>
    <message>
        <source>Every page needs a scene</source>
        <translation>Chaque page doit avoir un contenu</translation>
    </message>
    <message>
        <source>The output profile is not a CMYK profile</source>
        <translation>Le profil de sortie n&apos;est pas un profil CMJN</translation>
    </message>
    <message>
        <source>The output profile cannot convert colours to CMYK</source>
        <translation>Le profil de sortie ne peut pas convertir les couleurs en CMJN</translation>
    </message>
    <message>
        <source>Could not read the PDF %1: %2</source>
        <translation>Impossible de lire le PDF %1 : %2</translation>
    </message>
    <message>
        <source>The PDF has %1 page(s), not %2</source>
        <translation>Le PDF compte %1 page(s), et non %2</translation>
    </message>
    <message>
        <source>Could not read the pictures of %1: %2</source>
        <translation>Impossible de lire les images de %1 : %2</translation>
    </message>
    <message>
        <source>A picture of %1 went missing</source>
        <translation>Une image de %1 a disparu</translation>
    </message>
    <message>
        <source>Could not convert %1 to CMYK: %2</source>
        <translation>Impossible de convertir %1 en CMJN : %2</translation>
    </message>
    <message>
        <source>Could not read the colours of %1: %2</source>
        <translation>Impossible de lire les couleurs de %1 : %2</translation>
    </message>
    <message>
        <source>Could not code a CMYK photo: it has no pixels</source>
        <translation>Impossible d&apos;encoder une photo CMJN : elle n&apos;a aucun pixel</translation>
    </message>
    <message>
        <source>Canvas size must be positive</source>
        <translation>La taille du canevas doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 x %2 pixels</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation>Lancer la campagne</translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation>Partir d&apos;un exemple</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation>Modèles d&apos;exemple</translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation>Ouvrez un modèle soigné pour voir à quoi ressemble une promotion réussie pour une petite entreprise avant de créer la vôtre.</translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation>Démarrages rapides par secteur</translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation>Profils de marque d&apos;exemple</translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation>Projets d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>Importers</name>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is too large (%1; the limit is %2 MB)</source>
        <translation>le fichier est trop volumineux (%1 ; la limite est de %2 Mo)</translation>
    </message>
    <message>
        <source>%1 is not a compound document</source>
        <translation>%1 n&apos;est pas un document composé</translation>
    </message>
    <message>
        <source>unsupported sector size %1</source>
        <translation>taille de secteur non prise en charge : %1</translation>
    </message>
    <message>
        <source>sector %1 is outside the file</source>
        <translation>le secteur %1 est hors du fichier</translation>
    </message>
    <message>
        <source>DIFAT chain does not terminate</source>
        <translation>la chaîne DIFAT ne se termine pas</translation>
    </message>
    <message>
        <source>%1 is cut short: DIFAT sector %2 ends early</source>
        <translation>%1 est tronqué : le secteur DIFAT %2 s&apos;arrête trop tôt</translation>
    </message>
    <message>
        <source>%1 is cut short: FAT sector %2 ends early</source>
        <translation>%1 est tronqué : le secteur FAT %2 s&apos;arrête trop tôt</translation>
    </message>
    <message>
        <source>sector chain loops</source>
        <translation>la chaîne de secteurs tourne en boucle</translation>
    </message>
    <message>
        <source>sector %1 is outside the allocation table</source>
        <translation>le secteur %1 est hors de la table d&apos;allocation</translation>
    </message>
    <message>
        <source>sector chain does not terminate</source>
        <translation>la chaîne de secteurs ne se termine pas</translation>
    </message>
    <message>
        <source>compound document has no directory</source>
        <translation>le document composé n&apos;a pas de répertoire</translation>
    </message>
    <message>
        <source>no such stream: %1</source>
        <translation>flux introuvable : %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 n&apos;est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new folder</source>
        <translation>%1 existe déjà ; choisissez un nouveau dossier</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <translation>Impossible de créer un dossier dans %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a Publisher file (no compound document header).</source>
        <translation>%1 n&apos;est pas un fichier Publisher (pas d&apos;en-tête de document composé).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Picture %1 (%2) is damaged and could not be opened</source>
        <translation>L&apos;image %1 (%2) est endommagée et n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>%1 more picture(s) were left out: together with the others they take more than twice the size of the file, which only damaged data does</source>
        <translation>%1 image(s) de plus ont été ignorée(s) : avec les autres, elles dépasseraient deux fois la taille du fichier, ce qui n&apos;arrive qu&apos;avec des données endommagées</translation>
    </message>
    <message>
        <source>%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted</source>
        <translation>%1 image(s) sont des métafichiers Windows (EMF/WMF), qui ne peuvent pas être convertis</translation>
    </message>
    <message>
        <source>Part of the file could not be read (%1: %2); whatever it holds is missing</source>
        <translation>Une partie du fichier n&apos;a pas pu être lue (%1 : %2) ; son contenu manque</translation>
    </message>
    <message>
        <source>The text part of the file is damaged (it does not begin as a text stream should), so no text could be recovered</source>
        <translation>La partie texte du fichier est endommagée (son début n&apos;est pas celui d&apos;un texte), aucun texte n&apos;a donc pu être récupéré</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but none could be found; they are damaged or missing</source>
        <translation>Le fichier mentionne %1 image(s), mais aucune n&apos;a été trouvée ; elles sont endommagées ou absentes</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but only %2 could be found; the others are damaged or missing</source>
        <translation>Le fichier mentionne %1 image(s), mais seules %2 ont été trouvées ; les autres sont endommagées ou absentes</translation>
    </message>
    <message>
        <source>Original positions, sizes and colours - text arrives stacked in reading order, ready to move</source>
        <translation>Positions, tailles et couleurs d&apos;origine – le texte arrive empilé dans l&apos;ordre de lecture, prêt à être déplacé</translation>
    </message>
    <message>
        <source>Tables, WordArt and mail-merge fields</source>
        <translation>Tableaux, WordArt et champs de publipostage</translation>
    </message>
    <message>
        <source>Page breaks - this file keeps its page layout in a part of the format that cannot be read, so everything arrives on one page in reading order</source>
        <translation>Sauts de page – ce fichier enregistre sa mise en page dans une partie du format illisible, tout arrive donc sur une seule page dans l&apos;ordre de lecture</translation>
    </message>
    <message>
        <source>%1 drawing shapes (boxes, lines and borders) were detected but not recreated</source>
        <translation>%1 formes (cadres, lignes et bordures) ont été détectées mais non recréées</translation>
    </message>
    <message>
        <source>%1 is a compound document but has no Publisher content. It may be a Word or Excel file with the wrong extension.</source>
        <translation>%1 est un document composé sans contenu Publisher. Il s&apos;agit peut-être d&apos;un fichier Word ou Excel avec une mauvaise extension.</translation>
    </message>
    <message>
        <source>No text or pictures were found. The file may be empty, or written by a Publisher version this importer does not understand.</source>
        <translation>Aucun texte ni aucune image n&apos;a été trouvé. Le fichier est peut-être vide, ou créé avec une version de Publisher que l&apos;import ne comprend pas.</translation>
    </message>
    <message>
        <source>Picture %1 is damaged or missing from the file</source>
        <translation>L&apos;image %1 est endommagée ou absente du fichier</translation>
    </message>
    <message>
        <source>Picture %1 was left out: together with the others it takes more than twice the size of the file, which only damaged data does</source>
        <translation>L&apos;image %1 a été ignorée : avec les autres, elle dépasserait deux fois la taille du fichier, ce qui n&apos;arrive qu&apos;avec des données endommagées</translation>
    </message>
    <message>
        <source>Picture %1 (%2) could not be converted</source>
        <translation>L&apos;image %1 (%2) n&apos;a pas pu être convertie</translation>
    </message>
    <message>
        <source>Picture %1 (%2) was converted to a 300 ppi PNG without what these records draw: %3</source>
        <translation>L&apos;image %1 (%2) a été convertie en PNG à 300 ppp sans ce que dessinent ces éléments : %3</translation>
    </message>
    <message>
        <source>%1 linked text frame(s) whose chain does not lead to them from a first frame</source>
        <translation>%1 cadre(s) de texte lié(s) auquel aucune chaîne ne mène depuis un premier cadre</translation>
    </message>
    <message>
        <source>Text flow between linked frames and columns - each of the %1 stories shown in several was split where its frames were full; edits no longer flow on to the next one</source>
        <translation>Flux de texte entre cadres liés et colonnes – chacun des %1 textes répartis sur plusieurs cadres a été coupé là où ses cadres étaient pleins ; les modifications ne passent plus au suivant</translation>
    </message>
    <message>
        <source>%1 WordArt object(s) whose text this file keeps where it cannot be read</source>
        <translation>%1 objet(s) WordArt dont ce fichier enregistre le texte à un endroit illisible</translation>
    </message>
    <message>
        <source>%1 stories that no frame on a page shows</source>
        <translation>%1 textes qu&apos;aucun cadre d&apos;une page n&apos;affiche</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) of kinds this importer does not draw arrive as boxes</source>
        <translation>%1 forme(s) d&apos;un type non pris en charge arrive(nt) sous forme de cadres</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) whose fill and line this file keeps where they cannot be read</source>
        <translation>%1 forme(s) dont ce fichier enregistre le remplissage et le contour à un endroit illisible</translation>
    </message>
    <message>
        <source>Border art of %1 frame(s) - drawn as a plain border in the art&apos;s colour</source>
        <translation>Bordures décoratives de %1 cadre(s) – dessinées comme une bordure simple dans leur couleur</translation>
    </message>
    <message>
        <source>%1 picture frame(s) whose picture this file keeps where it cannot be read</source>
        <translation>%1 cadre(s) d&apos;image dont ce fichier enregistre l&apos;image à un endroit illisible</translation>
    </message>
    <message>
        <source>The file states %1 pages; only the first %2 were created</source>
        <translation>Le fichier indique %1 pages ; seules les %2 premières ont été créées</translation>
    </message>
    <message>
        <source>%1 stored picture(s) that no frame on a page shows</source>
        <translation>%1 image(s) enregistrée(s) qu&apos;aucun cadre d&apos;une page n&apos;affiche</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Pages : %1</translation>
    </message>
    <message>
        <source>Pages: %1 (the file does not record a page count)</source>
        <translation>Pages : %1 (le fichier n&apos;indique pas le nombre de pages)</translation>
    </message>
    <message>
        <source>Text blocks: %1 (%2 characters)</source>
        <translation>Blocs de texte : %1 (%2 caractères)</translation>
    </message>
    <message>
        <source>Pictures recovered: %1</source>
        <translation>Images récupérées : %1</translation>
    </message>
    <message>
        <source>Pictures that could not be converted: %1</source>
        <translation>Images non converties : %1</translation>
    </message>
    <message>
        <source>Drawing shapes in the original: %1</source>
        <translation>Formes dans l&apos;original : %1</translation>
    </message>
    <message>
        <source>Placed at their positions: %1 frame(s) and %2 shape(s)</source>
        <translation>Placés à leur position : %1 cadre(s) et %2 forme(s)</translation>
    </message>
    <message>
        <source>Fonts used: %1</source>
        <translation>Polices utilisées : %1</translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation> (+%1 autres)</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Non repris :</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avertissements :</translation>
    </message>
    <message>
        <source>Pages, positions and text styles were carried across; check fonts you do not have installed.</source>
        <translation>Pages, positions et styles de texte ont été repris ; vérifiez les polices que vous n&apos;avez pas installées.</translation>
    </message>
    <message>
        <source>Your text and pictures are now editable layers. Positions were not carried across, so move things where you want them and save.</source>
        <translation>Vos textes et images sont maintenant des calques modifiables. Les positions n&apos;ont pas été reprises : placez les éléments où vous voulez, puis enregistrez.</translation>
    </message>
</context>
<context>
    <name>JobQueue</name>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Not enough memory to finish this job.</source>
        <translation>Mémoire insuffisante pour terminer cette tâche.</translation>
    </message>
    <message>
        <source>The job failed with an unexpected error.</source>
        <translation>La tâche a échoué à cause d&apos;une erreur inattendue.</translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Alignement : %n calque centré.</numerusform>
            <numerusform>Alignement : %n calques centrés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Alignement : %n calque aligné à droite.</numerusform>
            <numerusform>Alignement : %n calques alignés à droite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Alignement : %n calque aligné en haut.</numerusform>
            <numerusform>Alignement : %n calques alignés en haut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Alignement : %n calque aligné au milieu.</numerusform>
            <numerusform>Alignement : %n calques alignés au milieu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Alignement : %n calque aligné en bas.</numerusform>
            <numerusform>Alignement : %n calques alignés en bas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Alignement : %n calque aligné à gauche.</numerusform>
            <numerusform>Alignement : %n calques alignés à gauche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Alignement : %n calque réparti horizontalement.</numerusform>
            <numerusform>Alignement : %n calques répartis horizontalement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Alignement : %n calque réparti verticalement.</numerusform>
            <numerusform>Alignement : %n calques répartis verticalement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Sections : « %1 » verrouillée (%n calque).</numerusform>
            <numerusform>Sections : « %1 » verrouillée (%n calques).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Sections : « %1 » déverrouillée (%n calque).</numerusform>
            <numerusform>Sections : « %1 » déverrouillée (%n calques).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the %1 layers on this page with the template?</source>
        <translation>Remplacer les %1 calques de cette page par le modèle ?</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>Column %1 has no name: its cells are not used</source>
        <translation>La colonne %1 n&apos;a pas de nom : ses cellules ne sont pas utilisées</translation>
    </message>
    <message>
        <source>the table&apos;s columns: %1</source>
        <translation>colonnes du tableau : %1</translation>
    </message>
    <message>
        <source>No column of the table is named as the design&apos;s %1 (%2)</source>
        <translation>Aucune colonne du tableau ne porte le nom %1 du design (%2)</translation>
    </message>
    <message>
        <source>No column of the table is named as the name pattern&apos;s %1 (%2)</source>
        <translation>Aucune colonne du tableau ne porte le nom %1 du modèle de nom (%2)</translation>
    </message>
    <message>
        <source>The row has %1 cells; the table has %2 columns</source>
        <translation>La ligne a %1 cellules ; le tableau a %2 colonnes</translation>
    </message>
    <message>
        <source>Empty cell in column %1</source>
        <translation>Cellule vide dans la colonne %1</translation>
    </message>
    <message>
        <source>Not a colour: %1 (column %2; write #RRGGBB)</source>
        <translation>Pas une couleur : %1 (colonne %2 ; écrivez #RRVVBB)</translation>
    </message>
    <message>
        <source>Picture not found: %1 (column %2)</source>
        <translation>Image introuvable : %1 (colonne %2)</translation>
    </message>
    <message>
        <source>Not a picture file: %1 (column %2)</source>
        <translation>Pas un fichier image : %1 (colonne %2)</translation>
    </message>
    <message>
        <source>Not a picture: %1 (column %2): %3</source>
        <translation>Pas une image : %1 (colonne %2) : %3</translation>
    </message>
    <message>
        <source>The text of layer %1 would be longer than %2 characters</source>
        <translation>Le texte du calque %1 dépasserait %2 caractères</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Upscale (ONNX SR Model)</source>
        <translation>Agrandissement (modèle ONNX)</translation>
    </message>
    <message>
        <source>Background Removal Backend (IS-Net segmentation on ONNX Runtime)</source>
        <translation>Détourage (segmentation IS-Net avec ONNX Runtime)</translation>
    </message>
    <message>
        <source>Text-to-Image Model (local diffusion model folder)</source>
        <translation>Génération d&apos;images à partir de texte (dossier de modèle local)</translation>
    </message>
    <message>
        <source>Install by selecting a file and copying to: %1</source>
        <translation>Pour installer, choisissez un fichier ; il sera copié dans : %1</translation>
    </message>
    <message>
        <source>Install by selecting a model folder and copying to: %1</source>
        <translation>Pour installer, choisissez un dossier de modèle ; il sera copié dans : %1</translation>
    </message>
    <message>
        <source>No install instructions.</source>
        <translation>Aucune instruction d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>OnboardingGuidance</name>
    <message>
        <source>Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.</source>
        <translation>Prochaine étape : complétez votre profil de marque pour que les modèles appliquent proprement vos couleurs, votre nom et votre logo.</translation>
    </message>
    <message>
        <source>Finish Brand Profile</source>
        <translation>Compléter le profil de marque</translation>
    </message>
    <message>
        <source>Next best action: start with a Brand Ready template so you get a polished layout before editing details.</source>
        <translation>Prochaine étape : partez d&apos;un modèle prêt pour la marque pour obtenir une mise en page soignée avant de peaufiner les détails.</translation>
    </message>
    <message>
        <source>Start Brand Ready Project</source>
        <translation>Lancer un projet prêt pour la marque</translation>
    </message>
    <message>
        <source>Next best action: export your first finished graphic to confirm sizing, copy, and image quality.</source>
        <translation>Prochaine étape : exportez votre premier visuel terminé pour vérifier le format, les textes et la qualité des images.</translation>
    </message>
    <message>
        <source>Export First Graphic</source>
        <translation>Exporter le premier visuel</translation>
    </message>
    <message>
        <source>Next best action: create campaign variants so one design becomes a reusable multi-channel content pack.</source>
        <translation>Prochaine étape : créez des variantes de campagne pour qu&apos;une création devienne un pack de contenus réutilisable sur plusieurs canaux.</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Reprendre le projet guidé</translation>
    </message>
    <message>
        <source>your business</source>
        <translation>votre entreprise</translation>
    </message>
    <message>
        <source>Next best action: reuse a proven template or favorite and publish your next branded campaign faster for %1.</source>
        <translation>Prochaine étape : réutilisez un modèle qui a fait ses preuves ou un favori et publiez plus vite la prochaine campagne de %1.</translation>
    </message>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Ouvrir les modèles favoris</translation>
    </message>
    <message>
        <source>Brand ready</source>
        <translation>Marque prête</translation>
    </message>
    <message>
        <source>Template chosen</source>
        <translation>Modèle choisi</translation>
    </message>
    <message>
        <source>Content customized</source>
        <translation>Contenu personnalisé</translation>
    </message>
    <message>
        <source>Export pack ready</source>
        <translation>Pack d&apos;export prêt</translation>
    </message>
    <message>
        <source>Built-in sample starters will appear here once business-focused templates are available.</source>
        <translation>Les modèles d&apos;exemple intégrés apparaîtront ici dès que des modèles pour les entreprises seront disponibles.</translation>
    </message>
    <message>
        <source>Launch progress: last template %1 | last campaign %2 | guided exports %3</source>
        <translation>Progression : dernier modèle %1 | dernière campagne %2 | exports guidés %3</translation>
    </message>
    <message>
        <source>waiting for your first starter</source>
        <translation>en attente de votre premier modèle</translation>
    </message>
    <message>
        <source>no campaign run yet</source>
        <translation>aucune campagne lancée</translation>
    </message>
    <message>
        <source>Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and colors will be overwritten.</source>
        <translation>Remplacer le profil de marque de %1 par l&apos;exemple %2 ? Le nom de l&apos;entreprise, le slogan, le logo et les couleurs seront écrasés.</translation>
    </message>
</context>
<context>
    <name>PropertyApplication</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Renommer le calque</translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation>Changer la section</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation>Changer le style de texte</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Changer la taille de police</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Changer l&apos;alignement</translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation>Changer l&apos;interligne</translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation>Changer la marge intérieure</translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation>Changer l&apos;espace entre paragraphes</translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation>Changer l&apos;espacement des lettres</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Changer le remplissage</translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation>Changer le dégradé</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Changer l&apos;arrondi des angles</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Changer la bordure</translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation>Changer l&apos;ombre</translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation>Changer la couleur de l&apos;icône</translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation>Changer le recadrage</translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Changer la forme</translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation>Changer la ligne</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Changer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation>Changer les propriétés</translation>
    </message>
</context>
<context>
    <name>PropertyChoices</name>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subheading</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps de texte</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Promo Badge</source>
        <translation>Badge promo</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Étiquette de prix</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fill Frame</source>
        <translation>Remplir le cadre</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendante</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Flèche ouverte</translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n fichier : %1 convertis, %2 avec limites, %3 en échec</numerusform>
            <numerusform>%n fichiers : %1 convertis, %2 avec limites, %3 en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishingWorkflow</name>
    <message>
        <source>[done] Export at least one finished graphic.</source>
        <translation>[fait] Exporter au moins un visuel terminé.</translation>
    </message>
    <message>
        <source>[done] Build campaign variants (%1 ready).</source>
        <translation>[fait] Créer des variantes de campagne (%1 prêtes).</translation>
    </message>
    <message>
        <source>[blocker] %1</source>
        <translation>[bloquant] %1</translation>
    </message>
    <message>
        <source>Publish checklist:</source>
        <translation>Check-list de publication :</translation>
    </message>
    <message>
        <source>[todo] Export your first finished graphic.</source>
        <translation>[à faire] Exportez votre premier visuel terminé.</translation>
    </message>
    <message>
        <source>[todo] Run Campaign Clone to create channel-specific project variants.</source>
        <translation>[à faire] Lancez « Cloner une campagne » pour créer des variantes du projet pour chaque canal.</translation>
    </message>
    <message>
        <source>[done] Review your latest export outputs in the export folder.</source>
        <translation>[fait] Vérifiez vos derniers exports dans le dossier d&apos;export.</translation>
    </message>
    <message>
        <source>[todo] Review output quality after your first export.</source>
        <translation>[à faire] Vérifiez la qualité après votre premier export.</translation>
    </message>
    <message>
        <source>[warning] %1</source>
        <translation>[attention] %1</translation>
    </message>
    <message>
        <source>[todo] Post or schedule the final graphics in your publishing tool.</source>
        <translation>[à faire] Publiez ou programmez les visuels finaux dans votre outil de publication.</translation>
    </message>
    <message>
        <source>Launch readiness: blockers still need attention before this design is safe to export or publish.</source>
        <translation>Prêt au lancement ? Pas encore : des points bloquants sont à régler avant d&apos;exporter ou de publier ce design.</translation>
    </message>
    <message>
        <source>Launch readiness: exports and campaign variants are ready. Review each output, then publish with confidence.</source>
        <translation>Prêt au lancement : exports et variantes de campagne sont prêts. Vérifiez chaque fichier, puis publiez en toute confiance.</translation>
    </message>
    <message>
        <source>Momentum check: your first export is complete. Run Campaign Clone next so this design becomes a full channel set.</source>
        <translation>Bien parti : votre premier export est terminé. Lancez ensuite « Cloner une campagne » pour décliner ce design sur tous vos canaux.</translation>
    </message>
    <message>
        <source>Launch checklist: 1) confirm brand text 2) replace placeholders 3) export your first finished graphic.</source>
        <translation>Check-list : 1) validez les textes de marque 2) remplacez les éléments provisoires 3) exportez votre premier visuel terminé.</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | blocker: %2</source>
        <translation>Marque prête à %1 % | bloquant : %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | warning: %2</source>
        <translation>Marque prête à %1 % | attention : %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | logo, brand text, and colors are ready for template application.</source>
        <translation>Marque prête à %1 % | logo, textes et couleurs sont prêts pour vos modèles.</translation>
    </message>
    <message>
        <source>Next best path: apply brand assets, replace any placeholder image, then run First Export Pack to finish a campaign-ready set.</source>
        <translation>Prochaine étape : appliquez vos éléments de marque, remplacez les images provisoires, puis lancez « Premier pack d&apos;export » pour obtenir un ensemble prêt pour votre campagne.</translation>
    </message>
    <message>
        <source>Campaign Clone</source>
        <translation>Cloner une campagne</translation>
    </message>
    <message>
        <source>No matching size presets were found for that campaign.</source>
        <translation>Aucun format correspondant n&apos;a été trouvé pour cette campagne.</translation>
    </message>
    <message>
        <source>this campaign</source>
        <translation>cette campagne</translation>
    </message>
    <message>
        <source>Created %1 campaign project variants for %2.</source>
        <translation>%1 variantes de projet créées pour %2.</translation>
    </message>
    <message>
        <source>Campaign Clone Ready</source>
        <translation>Campagne clonée</translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation>Dossiers d&apos;export récents</translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation>Vos derniers fichiers exportés apparaîtront ici avec un aperçu après le premier export.</translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation>Vos dossiers d&apos;export récents apparaîtront ici après le premier export.</translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation>Tableau de bord des exports : %1 fichiers | PNG %2 | JPG %3 | PDF %4 | derniers aperçus %5</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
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
        <translation>Déplacer cet épingle vers la gauche</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation>Déplacer cet épingle vers la droite</translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation>Échec de l&apos;épinglage</translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n export</numerusform>
            <numerusform>%1
%n exports</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentWork</name>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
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
        <translation>Le composant d&apos;extraction de palette n&apos;est pas installé. Installez-le pour extraire les couleurs de marque d&apos;un logo.</translation>
    </message>
    <message>
        <source>The clipboard holds too much to paste.</source>
        <translation>Le presse-papiers contient trop de données pour être collé.</translation>
    </message>
    <message>
        <source>The table has %1 columns named %2: rename all but one of them</source>
        <translation>Le tableau a %1 colonnes nommées %2 : renommez-les toutes sauf une</translation>
    </message>
    <message>
        <source>Could not read the picture %1.</source>
        <translation>Impossible de lire l&apos;image %1.</translation>
    </message>
    <message>
        <source>Design not found: %1</source>
        <translation>Design introuvable : %1</translation>
    </message>
    <message>
        <source>No project.json in %1</source>
        <translation>Aucun fichier project.json dans %1</translation>
    </message>
    <message>
        <source>Could not read the design %1: %2</source>
        <translation>Impossible de lire le design %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Line %1 of the table has more than %2 cells</source>
        <translation>La ligne %1 du tableau a plus de %2 cellules</translation>
    </message>
    <message>
        <source>The %1 starting on line %2 of the table is longer than %3 characters (a quote that is never closed?)</source>
        <translation>%1 qui commence à la ligne %2 du tableau dépasse %3 caractères (un guillemet jamais refermé ?)</translation>
    </message>
    <message>
        <source>The table is empty: its first row should name the columns</source>
        <translation>Le tableau est vide : sa première ligne doit nommer les colonnes</translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation>Tableau introuvable : %1</translation>
    </message>
    <message>
        <source>Could not read %1: not a regular file</source>
        <translation>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Templates folder not found: %1</source>
        <translation>Dossier des modèles introuvable : %1</translation>
    </message>
    <message>
        <source>Template file not found: %1</source>
        <translation>Fichier de modèle introuvable : %1</translation>
    </message>
    <message>
        <source>Not a template id: &apos;%1&apos;</source>
        <translation>Modèle inconnu : « %1 »</translation>
    </message>
    <message>
        <source>%1 is no Excel workbook (.xlsx)</source>
        <translation>%1 n&apos;est pas un classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <source>%1 is a damaged workbook</source>
        <translation>%1 est un classeur endommagé</translation>
    </message>
    <message>
        <source>%1 holds a part too large to read</source>
        <translation>%1 contient une partie trop volumineuse pour être lue</translation>
    </message>
    <message>
        <source>%1 would unpack to more than 1 GB: save the table as CSV</source>
        <translation>%1 dépasserait 1 Go une fois décompressé : enregistrez le tableau en CSV</translation>
    </message>
    <message>
        <source>%1 is too large to read: save the table as CSV</source>
        <translation>%1 est trop volumineux pour être lu : enregistrez le tableau en CSV</translation>
    </message>
    <message>
        <source>%1 could not be read as an Excel workbook (%2)</source>
        <translation>Impossible de lire %1 comme classeur Excel (%2)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.</source>
        <translation>Impossible de lire les classeurs Excel : %1 Réinstallez Maquetra ou enregistrez le tableau en CSV.</translation>
    </message>
    <message>
        <source>The brand logo %1 was skipped: %2.</source>
        <translation>Le logo de marque %1 a été ignoré : %2.</translation>
    </message>
    <message>
        <source>Brand setup: not configured | Style: %1</source>
        <translation>Marque : non configurée | Style : %1</translation>
    </message>
    <message>
        <source>The icon index %1 lists no icons.</source>
        <translation>L&apos;index d&apos;icônes %1 ne contient aucune icône.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is a link leading out of the project folder</source>
        <translation>Impossible de lire %1 : c&apos;est un lien qui mène hors du dossier du projet</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Could not read %1: the file is too large (%2 MB; the limit is %3 MB)</source>
        <translation>Impossible de lire %1 : le fichier est trop volumineux (%2 Mo ; la limite est de %3 Mo)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not replace %1</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: %3</source>
        <translation>Impossible de copier %1 vers %2 : %3</translation>
    </message>
    <message>
        <source>Could not keep the times and permissions of %1 on %2</source>
        <translation>Impossible de conserver les dates et autorisations de %1 sur %2</translation>
    </message>
    <message>
        <source>Page %1 does not exist</source>
        <translation>La page %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not create a temporary folder in %1: %2</source>
        <translation>Impossible de créer un dossier temporaire dans %1 : %2</translation>
    </message>
    <message>
        <source>The settings must be a JSON object.</source>
        <translation>Les réglages doivent être un objet JSON.</translation>
    </message>
    <message>
        <source>%1 would hold %2 MB; the limit is %3 MB</source>
        <translation>%1 ferait %2 Mo ; la limite est de %3 Mo</translation>
    </message>
</context>
<context>
    <name>TemplateFilters</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All Sections</source>
        <translation>Toutes les sections</translation>
    </message>
    <message>
        <source>All Businesses</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <source>All Objectives</source>
        <translation>Tous les objectifs</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>All Sizes</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>All Trades</source>
        <translation>Tous les métiers</translation>
    </message>
    <message>
        <source>All Performance</source>
        <translation>Toutes les performances</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Tous les modèles</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Prêt pour la marque</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Favorites + Brand Ready</source>
        <translation>Favoris + prêts pour la marque</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <source>Most Started</source>
        <translation>Les plus utilisés</translation>
    </message>
    <message>
        <source>Most Exported</source>
        <translation>Les plus exportés</translation>
    </message>
    <message>
        <source>Best Conversion</source>
        <translation>Meilleure conversion</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation>Meilleure conversion</translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation>Forte conversion</translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation>%1 [Prêt pour la marque]</translation>
    </message>
</context>
<context>
    <name>TextContrast</name>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3 (needs %4).</source>
        <translation>Contraste le plus faible des modèles : %1 sur %2 atteint %3 (il faut %4).</translation>
    </message>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts such text to %5.</source>
        <translation>Contraste le plus faible des modèles : %1 sur %2 atteint %3 ; il faut %4. Appliquer la marque ajuste ce texte en %5.</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texte courant</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Texte de l&apos;appel à l&apos;action</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Appel à l&apos;action</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le dossier :
%1</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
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
        <translation>Prompt ou texte</translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation>Lancer l&apos;outil d&apos;IA sélectionné</translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation>Outils d&apos;IA</translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation>Les suggestions de l&apos;outil et ses remarques s&apos;affichent ici.</translation>
    </message>
</context>
<context>
    <name>maquetra::AssetPanel</name>
    <message>
        <source>Assets</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Insert Selected Asset</source>
        <translation>Insérer le média sélectionné</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation>✓ Réussi (il faut %1)</translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation>✗ Échec (il faut %1) : Appliquer la marque utilise %2 (%3)</translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation>Aperçu de la marque</translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation>Vérifiez les rôles de marque générés avant de les appliquer au canevas.</translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation>Lisibilité du texte sur les rôles placés derrière lui dans les modèles :</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Call-to-action text: %1 | Body text: %2</source>
        <translation>Texte de l&apos;appel à l&apos;action : %1 | Texte courant : %2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Appel à l&apos;action</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texte courant</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Texte de l&apos;appel à l&apos;action</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Couleur du texte courant</translation>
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
        <translation>Modifier la marque</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marque</translation>
    </message>
    <message>
        <source>Your business</source>
        <translation>Votre entreprise</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation>Profil de marque</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Secteur d&apos;activité</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation>Extraire les couleurs</translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation>Chemin du logo</translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation>Style prédéfini</translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation>L&apos;extraction des couleurs du logo est disponible.</translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation>Installez le composant d&apos;extraction de palette pour extraire automatiquement les couleurs d&apos;un logo.</translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation>Aperçu des rôles</translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation>Préparation de la marque</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg *.webp)</translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation>Choisissez d&apos;abord une image de logo.</translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation>Préparation de la marque : %1 %
%2</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Point fort : </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocage : </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation>Votre marque est prête à être appliquée aux modèles et aux exports.</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Secondary color</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accent</translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation>Tableaux (*.csv *.tsv *.txt *.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Terminé, avec des problèmes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation>Création en série</translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation>Aucun tableau choisi</translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation>Choisir un tableau...</translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation>Emplacements de la création</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Reçoit</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation>Colonnes du tableau</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisée</translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation>Lier les calques d&apos;image aux colonnes</translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation>Calque d&apos;image</translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation>Ligne d&apos;aperçu sur le canevas</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation>PDF d&apos;impression (fond perdu et traits de coupe)</translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation>Dossiers de projet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation>Ignorer les lignes à problème (sinon, elles sont créées en gardant l&apos;emplacement)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Choisir un tableau</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation>(non lié)</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Arrière-plan de la page</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (page %1)</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvée</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Colonne introuvable</translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation>(colonne %1, sans nom)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation>Créer %1 visuels</translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation>La ligne %1 est complète.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation>Choisissez le dossier de destination des visuels.</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Création...</translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation>Création %1 sur %2 : %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n ligne</numerusform>
            <numerusform>%1, %n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>%n visuel créé : %1 complets, %2 avec des problèmes, %3 ignorés, %4 en échec.</numerusform>
            <numerusform>%n visuels créés : %1 complets, %2 avec des problèmes, %3 ignorés, %4 en échec.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation>Gestionnaire de campagnes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Use case</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation>Formats du pack</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Secteur d&apos;activité</translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation>Modifier les packs de campagne enregistrés</translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation>Nouvelle campagne</translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation>Publication Instagram</translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation>Lien Facebook</translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation>Campagne personnalisée</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campagne</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copie de %1</translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation>Déplié</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Replié</translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Arrondi des angles</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Point de recadrage</translation>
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
        <translation>Formats utilisés</translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation>Plus de formats</translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation>Créer un visuel</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Format libre</translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation>Largeur et hauteur libres, en pixels, millimètres ou pouces</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Tout format</translation>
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
        <translation>Générer une image</translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation>Exporter le diaporama</translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation>Générer un clip</translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation>Sélectionnez une image générée pour l&apos;afficher ici.</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation>Plan du projet</translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation>Bibliothèque de personnages</translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation>Planificateur de plans</translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation>Modèles d&apos;IA locaux</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation>Modèle d&apos;IA pour l&apos;image</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation>Décrivez la scène, le sujet, le style, l&apos;objectif, la lumière et l&apos;ambiance.</translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation>Générer sur cet ordinateur</translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation>Enregistrer une version du projet</translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation>Galerie des résultats</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation>Montage vidéo</translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation>Plans dans l&apos;ordre du diaporama</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation>Inclure ce plan dans l&apos;export du diaporama</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation>Utiliser le plan</translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation>Carton de titre</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation>Appliquer le texte du plan</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Effet Ken Burns</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe franche</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation>Secondes par plan</translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation>Secondes pour le carton de titre</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation>Comment les images remplissent un cadre du format choisi : créations entières et photos couvrant le cadre ; toutes couvrant le cadre ; ou toutes entières</translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation>Générer un clip depuis le plan sélectionné</translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation>Vidéos exportées</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Aperçu indisponible</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation>Nouveau projet prêt</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation>Ouvrir un projet Creator Studio</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Échec de l&apos;ouverture du projet</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Saisissez d&apos;abord une description (prompt).</translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation>Une image est déjà en cours de génération.</translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation>Échec de la génération d&apos;image</translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation>Génération de l&apos;image sur cet ordinateur...</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Échec de la génération</translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation>Échec de l&apos;export du diaporama</translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation>Sélectionnez d&apos;abord au moins un plan inclus.</translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation>Export du diaporama...</translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation>Export du diaporama annulé</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation>Un clip est déjà en cours de génération.</translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation>Sélectionnez d&apos;abord un plan.</translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation>L&apos;image du plan sélectionné est introuvable.</translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation>Échec de la génération du clip</translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation>Génération d&apos;un clip à partir de %1...</translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation>Échec de la génération du clip</translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation>Dossier du projet : %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation>Projet ouvert : %1</translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation>%1 Creator Studio</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Suite animée de %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>%n export Maquetra importé dans Creator Studio</numerusform>
            <numerusform>%n exports Maquetra importés dans Creator Studio</numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation>Image générée : %1</translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation>Image générée enregistrée dans %1</translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation>Diaporama exporté : %1</translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation>Vidéo exportée dans %1</translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation>Clip généré : %1</translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation>Clip enregistré dans %1</translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation>Transformez vos créations et vos photos en diaporamas et en courtes vidéos, directement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <translation>Storyboard</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation>Dans une prochaine version : un personnage, une mascotte ou un produit identique dans chaque plan, à partir de vos images de référence et d&apos;un style fixe.</translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation>Dans une prochaine version : planifiez une vidéo plan par plan, avec un prompt, un personnage et des notes sur la caméra et l&apos;ambiance pour chacun.</translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation>Les images et les clips sont créés en arrière-plan : vous pouvez continuer à travailler pendant ce temps. Ce qui est en cours s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation>Création d&apos;une image à partir de ce prompt :
%1</translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation>Créer un clip vidéo</translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation>Les clips vidéo sont créés sur cet ordinateur par un modèle d&apos;IA rangé dans :
%1

Une fois le modèle installé, sélectionnez un plan et cliquez sur Créer un clip vidéo pour transformer son image en un court clip animé.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avertissement : %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::EditorWindow</name>
    <message>
        <source>Alignment: drag layers to snap to edges and centers.</source>
        <translation>Alignement : faites glisser les calques pour qu&apos;ils s&apos;aimantent aux bords et aux centres.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation>Échec de l&apos;insertion</translation>
    </message>
    <message>
        <source>Transparent PNG</source>
        <translation>PNG transparent</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Maquetra - %1</source>
        <translation>Maquetra - %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select: click to select, drag to move</source>
        <translation>Sélection : cliquez pour sélectionner, faites glisser pour déplacer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text: click on the page to place a text</source>
        <translation>Texte : cliquez sur la page pour placer un texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle: drag on the page to draw</source>
        <translation>Rectangle : faites glisser sur la page pour le dessiner</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse: drag on the page to draw</source>
        <translation>Ellipse : faites glisser sur la page pour la dessiner</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image: choose a picture to place</source>
        <translation>Image : choisissez une image à placer</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI: show the AI tools</source>
        <translation>IA : afficher les outils d&apos;IA</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles IA</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tâches</translation>
    </message>
</context>
<context>
    <name>maquetra::ElementsPanel</name>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Search shapes, icons and decorations</source>
        <translation>Rechercher des formes, des icônes et des ornements</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Aucun résultat pour « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>The icon set is not installed, so only shapes and decorations are offered.</source>
        <translation>La collection d&apos;icônes n&apos;est pas installée : seules les formes et les ornements sont proposés.</translation>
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
        <translation>Vérification de l&apos;export</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation>Arrière-plan transparent (PNG uniquement)</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>Qualité JPG</translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation>Pack d&apos;export</translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation>Formats du lot</translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation>Préfixe facultatif du lot</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Préfixe des noms de fichiers</translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation>Inclure le format d&apos;origine du canevas dans l&apos;export par lot</translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation>Créer un sous-dossier par format exporté</translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation>Réorganiser pour chaque format</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporter maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>maquetra::FontPicker</name>
    <message>
        <source>In This Design</source>
        <translation>Dans cette création</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation>La police « %1 » n&apos;est pas installée ; son texte s&apos;affiche en « %2 ».</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (manquante)</translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation>Masquer Premiers pas (reste dans la barre latérale)</translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation>Créez des promotions et des packs de contenus multiformats pour votre petite entreprise, avec un parcours guidé qui part de votre marque.</translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation>Démarrage rapide avec votre marque</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Reprendre le projet guidé</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Relancer la dernière campagne</translation>
    </message>
    <message>
        <source>✓  </source>
        <translation>✓  </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation>Étapes : 1) Marque prête  2) Modèle choisi  3) Contenu personnalisé  4) Pack d&apos;export prêt</translation>
    </message>
    <message>
        <source>The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the placeholders, then export a campaign pack.</source>
        <translation>Le chemin le plus court vers une première campagne : enregistrez votre marque, choisissez un modèle prêt pour la marque, remplacez les emplacements, puis exportez un pack de campagne.</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language could not be saved in the settings file.</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation>Problèmes au démarrage</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation>Ouvrir un projet enregistré ou un fichier Publisher (Ctrl+O)</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Parcourir les modèles</translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation>Marque et campagnes</translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation>Profil de marque</translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation>Packs de campagne</translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation>Historique des publications</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation>Le parcours guidé, du kit de marque au pack de campagne</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation>Ouvrir le dossier des projets</translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation>Ouvrir le dernier dossier d&apos;export</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation>État de l&apos;IA</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Liste du premier projet</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>À propos de Maquetra</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation>Une création vierge de n&apos;importe quel format (Ctrl+N)</translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation>Fichiers endommagés mis de côté</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Échec de la création du projet</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation>Échec de l&apos;ouverture du modèle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation>Projets et fichiers Publisher (project.json *.pub);;Fichiers Publisher (*.pub);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation>Choisissez le fichier project.json d&apos;un dossier de projet, ou un fichier Publisher (.pub).</translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation>Échec du lancement rapide de campagne</translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation>Lancement rapide de campagne</translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation>Cette campagne n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Relancer la dernière campagne</translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation>Aucune campagne n&apos;a encore été lancée.</translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation>Aucun export disponible pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation>Dossier des projets : </translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation>Dossier des modèles d&apos;IA : </translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation>Les projets sont enregistrés dans :</translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation>Les modèles d&apos;IA sont stockés dans :</translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation>La meilleure première étape :</translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation>- Configurez votre profil de marque</translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation>- Choisissez un modèle prêt pour la marque</translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation>- Utilisez Démarrage rapide avec votre marque pour appliquer votre identité automatiquement</translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation>- Exportez une fois pour terminer votre liste du premier projet</translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation>Bienvenue dans Maquetra</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Rouvrir le projet</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exporter à nouveau</translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation>Projet Maquetra</translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation>Pas encore d&apos;export récent. Exportez d&apos;abord un visuel Maquetra, puis rouvrez Creator Studio pour l&apos;importer automatiquement.</translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation>Échec de Creator Studio</translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation>Modèles prêts pour la marque</translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation>Échec du démarrage guidé</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Reprendre le projet guidé</translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation>Aucun projet guidé n&apos;a encore été lancé.</translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation>Le dossier du dernier projet guidé est encore introuvable.</translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation>Modèles favoris</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation>Profil de marque d&apos;exemple</translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation>Échec du profil de marque d&apos;exemple</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Prêt pour la marque</translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation>Échec du projet d&apos;exemple</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation>Transformez vos derniers exports de marque en suites animées pour cette marque</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation>Transformez vos derniers exports de marque en suites animées pour %1</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Suite animée de %1</translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation>Espace %1</translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation>Importer des fichiers Publisher...</translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation>De nombreux fichiers Publisher, ou tout un dossier, convertis en projets d&apos;un coup</translation>
    </message>
    <message>
        <source>Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this computer.</source>
        <translation>Promotions, publications pour les réseaux, flyers, suggestions du menu et visuels de campagne pour votre entreprise, créés sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation>Exportez une création pour voir ce qui fonctionne</translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Effacer les tâches terminées</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation>Cette tâche n&apos;est plus dans la liste.</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tâches</translation>
    </message>
</context>
<context>
    <name>maquetra::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>Maquetra affichera la nouvelle langue au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation>Modèle d&apos;IA (fichier)</translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation>Modèle d&apos;IA (dossier)</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Modèles d&apos;IA</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Required For</source>
        <translation>Nécessaire pour</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation>Chemin / Installation</translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation>Installer un modèle d&apos;IA d&apos;agrandissement (ONNX)...</translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation>Retirer le modèle d&apos;IA d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation>Modèle d&apos;IA d&apos;agrandissement retiré.</translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation>Installer un dossier de modèle d&apos;IA pour l&apos;image...</translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation>Retirer le modèle d&apos;IA pour l&apos;image</translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation>Modèle d&apos;IA texte-image retiré.</translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation>Aide à l&apos;installation du détourage</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation>Modèle d&apos;IA de suppression d&apos;arrière-plan :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation>Non installé. Dans le dossier des sources de Maquetra, « bash scripts/fetch-bg-model.sh third_party/bg_remove %1 » installe ce modèle à côté des autres.</translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation>Échec du choix du modèle d&apos;IA</translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation>Choisir un fichier de modèle d&apos;IA ONNX</translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation>Modèle d&apos;IA ONNX (*.onnx)</translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation>Choisir le dossier d&apos;un modèle d&apos;IA de diffusion local</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation>Installé dans :
%1</translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation>Échec du retrait</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle d&apos;IA</translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation>Ajoutez des modèles d&apos;IA à Maquetra pour que ses outils d&apos;IA fonctionnent directement sur cet ordinateur.

Votre dossier de modèles d&apos;IA :
%1</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Suppression d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation>La suppression d&apos;arrière-plan utilise un modèle de détourage sur cet ordinateur ; rien n&apos;est envoyé en ligne. Pour l&apos;installer :

%1</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation>Ouvrir les modèles d&apos;IA</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation>Les modèles d&apos;IA sont rangés dans :
%1

Ce que vous pouvez utiliser :</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modèles d&apos;IA</translation>
    </message>
</context>
<context>
    <name>maquetra::NewProjectDialog</name>
    <message>
        <source>Custom size</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nouvelle création</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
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
        <translation>Pages</translation>
    </message>
    <message>
        <source>Move this page earlier</source>
        <translation>Avancer cette page</translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation>Reculer cette page</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation>Contrôle d&apos;impression : prêt, avec des avertissements.</translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation>Contrôle d&apos;impression : chaque image a les pixels nécessaires à l&apos;impression.</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation>Prêt pour l&apos;imprimeur (zone d&apos;informations de 6 mm, repères hors du fond perdu)</translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation>PDF d&apos;impression (CMJN, PDF/X-4)</translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation>Options du PDF d&apos;impression</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exporter quand même</translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Blocage : </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Agrandir 2x</translation>
    </message>
    <message>
        <source>Doubles the pixels of &apos;%1&apos; (undoable); export again afterwards.</source>
        <translation>Double les pixels de « %1 » (annulable) ; exportez à nouveau ensuite.</translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Contrôle d&apos;impression : %n élément s&apos;imprimera mal.</numerusform>
            <numerusform>Contrôle d&apos;impression : %n éléments s&apos;imprimeront mal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for another task to finish…</source>
        <translation>En attente de la fin d&apos;une autre tâche…</translation>
    </message>
    <message>
        <source>Exporting %1 of %2…</source>
        <translation>Export de %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message>
        <source>Highlight words in the canvas, then use these.</source>
        <translation>Surlignez des mots sur le canevas, puis utilisez ces options.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation>Faire pivoter dans le sens horaire autour du centre. Plusieurs calques pivotent ensemble.</translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation>Forme personnalisée</translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation>Changer de logo</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation>Remplissage dégradé</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation>Laissez vide pour garder les couleurs propres du SVG</translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation>Appliquer les propriétés</translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Remplissage et contour</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation>Angles arrondis. 0 donne un angle droit.</translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation>Redimensionner uniquement le texte surligné (0 garde la taille du calque)</translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation>Sélectionnez une seule image à remplacer</translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation>Les noms restent inchangés en modification multiple</translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation>Appliquer un nom de section commun</translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation>Le texte reste inchangé</translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation>Laissez vide pour garder les couleurs de texte actuelles</translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation>Laissez vide pour garder les remplissages actuels</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n calque sélectionné</numerusform>
            <numerusform>%n calques sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Style de bordure</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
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
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Style de texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Text Align</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Text Padding</source>
        <translation>Marge interne</translation>
    </message>
    <message>
        <source>Paragraph Gap</source>
        <translation>Espace entre paragraphes</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Début de ligne</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Rayon des angles</translation>
    </message>
    <message>
        <source>Icon Colour</source>
        <translation>Couleur de l&apos;icône</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Image Fit</source>
        <translation>Ajustement de l&apos;image</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Point de recadrage</translation>
    </message>
    <message>
        <source>Crop Offset X</source>
        <translation>Décalage du recadrage X</translation>
    </message>
    <message>
        <source>Crop Offset Y</source>
        <translation>Décalage du recadrage Y</translation>
    </message>
    <message>
        <source>Crop Zoom</source>
        <translation>Zoom du recadrage</translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation>Importer des fichiers Publisher</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation>Avec des limites</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation>Impossible d&apos;importer %1 :
%2</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>Non repris :</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avertissements :</translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation>Tout le contenu du fichier a été repris.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation>
            <numerusform>%n cadre placé</numerusform>
            <numerusform>%n cadres placés</numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projet : %1</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importé : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Annulé : %n fichier n&apos;a pas été importé.</numerusform>
            <numerusform>Annulé : %n fichiers n&apos;ont pas été importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation>Sélectionnez un fichier pour voir ce qui a été repris.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir le projet</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>Import de %n fichier Publisher...</numerusform>
            <numerusform>Import de %n fichiers Publisher...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation>Échec de l&apos;import des fichiers Publisher</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 sur %2 · %3</translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation>Annulation après le fichier en cours d&apos;import...</translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation>Importer les fichiers Publisher choisis, ou tous les fichiers Publisher d&apos;un dossier et de ses sous-dossiers ?</translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation>Choisir des fichiers...</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation>Fichiers Publisher (*.pub *.PUB)</translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation>Dossier de fichiers Publisher</translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation>Dossier des nouveaux projets</translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation>Aucun fichier Publisher (.pub) dans %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Exports</source>
        <translation>Exports</translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation>Campagnes clonées</translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation>Historique des publications et des exports</translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation>Rechercher un nom de projet, de campagne ou un fichier exporté</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Rouvrir le projet</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Exporter à nouveau</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Envoyer vers Creator Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation>Visuel exporté | %1 | %2</translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation>Série de variantes de campagne | %1 | %2</translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation>Aucune publication ne correspond encore à ce filtre. Terminez un export ou un clonage de campagne pour constituer cet historique.</translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exporté avec %n point en suspens</numerusform>
            <numerusform>%1 | exporté avec %n points en suspens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation>Commencer un nouveau projet sur un canevas vierge</translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation>Enregistrer votre projet</translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation>Le rouvrir depuis vos projets récents</translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation>Récupérer une création depuis sa sauvegarde automatique</translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation>Commencer une création à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation>Exporter un PNG</translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation>Exporter un PNG avec un arrière-plan transparent</translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation>Exporter un JPG sur fond blanc</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exporter un PDF</translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation>Supprimer l&apos;arrière-plan d&apos;une photo (une fois le détourage installé)</translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation>Agrandir une image 2x</translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation>Agrandir une image avec le modèle d&apos;IA (une fois le modèle installé)</translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation>Suivre une tâche dans le panneau des tâches, et en annuler une</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Liste du premier projet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation>Avant de partager votre première création, essayez chacune de ces étapes une fois. Les coches ne servent qu&apos;à vous : elles ne sont pas conservées.</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation>Format inconnu</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation>Vos créations apparaissent ici. Commencez par un format ci-dessus ou un modèle ci-dessous.</translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation>Projets plus récents</translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation>Projets plus anciens</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Projets récents</translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation>Adapter les calques existants au nouveau canevas</translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation>Redimensionner les calques uniformément</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionner le canevas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation>Redimensionner chaque calque du même facteur et centrer la création sur le nouveau canevas</translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation>Lier la largeur à la hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message>
        <source>Hide Files</source>
        <translation>Masquer les fichiers</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>Afficher %n fichier</numerusform>
            <numerusform>Afficher %n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation>Formats personnalisés, séparés par des virgules</translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation>Rechercher un format</translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation>Format inconnu, exclu de l&apos;export : %1</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note : </translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>Groupe : </translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation>Lancements %1 | Exports %2</translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Catégorie : </translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation>Usage : </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formats : </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Sections : </translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation>Secteurs : </translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation>Objectifs : </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Mots-clés : </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualité : </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Performance : </translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation>Note de favori : </translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation>Groupe de favoris : </translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Lancements : %1</translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation>Exports : %1</translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation>Conversion : %1 %</translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Adapté à la marque</translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation>Rechercher par nom de modèle, usage, section ou mot-clé</translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation>Aucun modèle ne correspond</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation>Sections du modèle sélectionné, séparées par des virgules</translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation>Enregistrer les sections</translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation>Échec de l&apos;enregistrement des sections</translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation>Note de favori pour le modèle sélectionné</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation>Échec de l&apos;enregistrement de la note</translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation>Groupe de favoris, par exemple Lancements</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation>Échec de l&apos;enregistrement du groupe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation>Échec de l&apos;ajout aux favoris</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>Utiliser le modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation>%1 [Favori]</translation>
    </message>
    <message>
        <source>Trades: </source>
        <translation>Métiers : </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Métier</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatePanel</name>
    <message>
        <source>Category: </source>
        <translation>Catégorie : </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Sections : </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Mots-clés : </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Formats : </translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Adapté à la marque</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Appliquer le modèle</translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation>Actualiser les modèles</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation>Formats : </translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation>Parcourir tous les modèles</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Rechercher des modèles</translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation>Les modèles apparaîtront ici une fois la bibliothèque de modèles installée.</translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation>Aucun modèle ne correspond à ces filtres.</translation>
    </message>
</context>
</TS>
