<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AIService</name>
    <message>
        <source>Image generation needs a local generation backend, which this installation does not include</source>
        <translation>La generación de imágenes necesita un motor de generación local que esta instalación no incluye</translation>
    </message>
    <message>
        <source>Image-to-video clips need a local generation backend, which this installation does not include</source>
        <translation>Los clips de vídeo a partir de imágenes necesitan un motor de generación local que esta instalación no incluye</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ampliar 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Modelo de ampliación</translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation>Generar imagen</translation>
    </message>
    <message>
        <source>needs a local generation backend, which this installation does not include</source>
        <translation>necesita un motor de generación local que esta instalación no incluye</translation>
    </message>
    <message>
        <source>install an ONNX model in Model Manager</source>
        <translation>instala un modelo ONNX en el Gestor de modelos</translation>
    </message>
    <message>
        <source>install a local diffusion model folder in Model Manager</source>
        <translation>instala una carpeta de modelo de difusión local en el Gestor de modelos</translation>
    </message>
    <message>
        <source>Works immediately:</source>
        <translation>Funciona al momento:</translation>
    </message>
    <message>
        <source>Needs extra setup:</source>
        <translation>Necesita configuración:</translation>
    </message>
    <message>
        <source>Not included in this installation:</source>
        <translation>No incluido en esta instalación:</translation>
    </message>
    <message>
        <source>install the background-removal component (Model Manager shows how)</source>
        <translation>instala el componente de eliminación de fondos (el Gestor de modelos explica cómo)</translation>
    </message>
    <message>
        <source>Uses ONNX Runtime and the segmentation model %1</source>
        <translation>Usa ONNX Runtime y el modelo de segmentación %1</translation>
    </message>
    <message>
        <source>Needs a local diffusion model folder at %1</source>
        <translation>Necesita una carpeta de modelo local de generación de imágenes en %1</translation>
    </message>
    <message>
        <source>Local diffusion model folder at %1</source>
        <translation>Carpeta de modelo local de generación de imágenes en %1</translation>
    </message>
    <message>
        <source>Built in (Lanczos resampling, no model needed)</source>
        <translation>Integrado (reescalado Lanczos, sin modelo)</translation>
    </message>
    <message>
        <source>Needs ONNX model at %1</source>
        <translation>Necesita un modelo ONNX en %1</translation>
    </message>
    <message>
        <source>Needs setup</source>
        <translation>Falta configurar</translation>
    </message>
    <message>
        <source>Not included</source>
        <translation>No incluido</translation>
    </message>
</context>
<context>
    <name>AITools</name>
    <message>
        <source>The background-removal model did not return a mask.</source>
        <translation>El modelo para quitar el fondo no devolvió ninguna máscara.</translation>
    </message>
    <message>
        <source>The background-removal model returned a truncated mask.</source>
        <translation>El modelo para quitar el fondo devolvió una máscara incompleta.</translation>
    </message>
    <message>
        <source>The background removal backend is not installed. %1</source>
        <translation>El módulo para quitar el fondo no está instalado. %1</translation>
    </message>
    <message>
        <source>The background-removal model does not take a 1 x 3 x H x W picture.</source>
        <translation>El modelo para quitar el fondo no admite una imagen de 1 x 3 x Al x An.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2.</translation>
    </message>
    <message>
        <source>The %1 weights are not installed; expected at %2</source>
        <translation>Los datos del modelo %1 no están instalados; se esperaban en %2</translation>
    </message>
    <message>
        <source>Unknown background-removal weights: %1</source>
        <translation>Datos desconocidos para quitar el fondo: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source>Local image generation is not set up. Install a model folder for the local diffusion pipeline through the Model Manager to generate backdrops offline.</source>
        <translation>La generación local de imágenes no está configurada. Instala una carpeta de modelo para la generación local desde el Gestor de modelos y crea fondos sin conexión.</translation>
    </message>
    <message>
        <source>Cannot save pictures in the format &quot;.%1&quot;: %2</source>
        <translation>No se pueden guardar imágenes en formato «.%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>Cannot resize an empty picture or to an empty size.</source>
        <translation>No se puede cambiar el tamaño de una imagen vacía ni a un tamaño nulo.</translation>
    </message>
    <message>
        <source>The model returned a tensor of shape %1; expected 1 x 3 x height x width.</source>
        <translation>El modelo devolvió datos con forma %1; se esperaba 1 x 3 x alto x ancho.</translation>
    </message>
    <message>
        <source>Unknown model id: %1</source>
        <translation>Modelo desconocido: %1</translation>
    </message>
    <message>
        <source>%1 is not a file model.</source>
        <translation>%1 no es un modelo de un solo archivo.</translation>
    </message>
    <message>
        <source>This entry is not installed from a directory.</source>
        <translation>Este elemento no se instala desde una carpeta.</translation>
    </message>
    <message>
        <source>This entry is not installed from a file.</source>
        <translation>Este elemento no se instala desde un archivo.</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>No se encontró la carpeta: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Choose a model folder outside %1 and not containing it.</source>
        <translation>Elige una carpeta de modelo que esté fuera de %1 y no la contenga.</translation>
    </message>
    <message>
        <source>The model %1 has no input or no output.</source>
        <translation>Al modelo %1 le falta una entrada o una salida.</translation>
    </message>
    <message>
        <source>The model %1 could not be loaded: %2</source>
        <translation>No se pudo cargar el modelo %1: %2</translation>
    </message>
    <message>
        <source>The model&apos;s input is not a tensor: %1</source>
        <translation>La entrada del modelo no tiene un formato de datos válido: %1</translation>
    </message>
    <message>
        <source>The model&apos;s first output is not a tensor.</source>
        <translation>La primera salida del modelo no tiene un formato de datos válido.</translation>
    </message>
    <message>
        <source>The model&apos;s first output does not hold float32 values.</source>
        <translation>La primera salida del modelo no contiene valores float32.</translation>
    </message>
    <message>
        <source>The model could not process the picture: %1</source>
        <translation>El modelo no pudo procesar la imagen: %1</translation>
    </message>
    <message>
        <source>The preprocessing file %1 of the background-removal model is not valid: %2</source>
        <translation>El archivo de preprocesado %1 del modelo para quitar el fondo no es válido: %2</translation>
    </message>
    <message>
        <source>Local image generation model not found. Install a diffusion model folder at: %1</source>
        <translation>No se encontró el modelo de generación local de imágenes. Instala una carpeta de modelo en: %1</translation>
    </message>
    <message>
        <source>The image generation pipeline could not be loaded.</source>
        <translation>No se pudo cargar la generación de imágenes.</translation>
    </message>
    <message>
        <source>Enter a prompt before running Generate Image.</source>
        <translation>Escribe una descripción antes de usar «Generar imagen».</translation>
    </message>
    <message>
        <source>The image generation pipeline returned no picture.</source>
        <translation>La generación de imágenes no devolvió ninguna imagen.</translation>
    </message>
    <message>
        <source>Upscale model not found. Install it via Model Manager, or place it at: %1</source>
        <translation>No se encontró el modelo de ampliación. Instálalo desde el Gestor de modelos o colócalo en: %1</translation>
    </message>
    <message>
        <source>Using the loaded segmentation model...</source>
        <translation>Usando el modelo de segmentación cargado...</translation>
    </message>
    <message>
        <source>Loading the segmentation model...</source>
        <translation>Cargando el modelo de segmentación...</translation>
    </message>
    <message>
        <source>Reading the picture...</source>
        <translation>Leyendo la imagen...</translation>
    </message>
    <message>
        <source>Finding the subject...</source>
        <translation>Buscando el motivo...</translation>
    </message>
    <message>
        <source>Saving the cut-out...</source>
        <translation>Guardando el recorte...</translation>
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
        <translation>Gráficos de marketing para pequeños negocios: publicaciones para redes, historias, banners, folletos, carteles, menús y tarjetas de visita, creados en este ordenador.</translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation>Maquetra es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation>Los componentes que se instalan con él (ONNX Runtime, el modelo para quitar fondos, las fuentes y los iconos) conservan sus propias licencias, que se indican en %1.</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Acerca de Maquetra</translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation>origen conocido</translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation>Recuperación de archivos: todos los archivos vinculados están disponibles para editar y exportar.</translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation>Recuperación de archivos: este proyecto aún no tiene imágenes vinculadas.</translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation>Archivos que faltan: </translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation>Archivos recuperables: </translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation>Archivos disponibles: </translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation>[falta] </translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation>[recuperable] %1 desde %2</translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation>Todos los archivos vinculados están disponibles.</translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation>Al guardar el proyecto se copiarán los archivos recuperables en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation>Sustituye o vuelve a importar los archivos que faltan antes de exportar para obtener un resultado fiable.</translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Recuperación de archivos: falta %n archivo en este proyecto y necesita revisión antes de exportar.</numerusform>
            <numerusform>Recuperación de archivos: faltan %n archivos en este proyecto y necesitan revisión antes de exportar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Recuperación de archivos: %n archivo se puede volver a copiar desde la plantilla o el origen al guardar.</numerusform>
            <numerusform>Recuperación de archivos: %n archivos se pueden volver a copiar desde la plantilla o el origen al guardar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation>Tu perfil de marca aún no tiene nombre del negocio, eslogan ni logotipo. Añádelos con Revisar configuración de marca y vuelve a aplicar los elementos de marca.</translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation>No se encontraron capas de marcador para el nombre de la marca, el eslogan o el logotipo.</translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation>- el nombre del negocio en «%1»</translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation>- el eslogan en «%1»</translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation>- el logotipo en «%1»</translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation>Se ha vuelto a usar el logotipo que ya estaba en este proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>Se ha rellenado %n marcador con tu perfil de marca:</numerusform>
            <numerusform>Se han rellenado %n marcadores con tu perfil de marca:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandProfileService</name>
    <message>
        <source>Business name is set.</source>
        <translation>El nombre del negocio está configurado.</translation>
    </message>
    <message>
        <source>Add a business name so templates can replace brand placeholders.</source>
        <translation>Añade el nombre del negocio para que las plantillas sustituyan los marcadores de marca.</translation>
    </message>
    <message>
        <source>Logo is ready for Brand Ready templates.</source>
        <translation>El logotipo está listo para las plantillas listas para tu marca.</translation>
    </message>
    <message>
        <source>Add a logo to replace logo placeholders automatically.</source>
        <translation>Añade un logotipo para sustituir los marcadores de logotipo automáticamente.</translation>
    </message>
    <message>
        <source>Tagline is available for footer and support copy.</source>
        <translation>El eslogan está disponible para pies y textos de apoyo.</translation>
    </message>
    <message>
        <source>Add a tagline for templates that use brand support copy.</source>
        <translation>Añade un eslogan para las plantillas que usan textos de apoyo de la marca.</translation>
    </message>
    <message>
        <source>Brand colors are ready for Apply Brand.</source>
        <translation>Los colores de marca están listos para Aplicar marca.</translation>
    </message>
    <message>
        <source>Brand setup looks strong for branded template work.</source>
        <translation>La configuración de tu marca está lista para trabajar a fondo con plantillas de marca.</translation>
    </message>
    <message>
        <source>Brand setup is usable, but a few missing details may reduce polish.</source>
        <translation>La configuración de tu marca se puede usar, pero faltan algunos detalles que restan acabado.</translation>
    </message>
    <message>
        <source>Brand setup is still incomplete for a confident branded-content workflow.</source>
        <translation>La configuración de tu marca aún está incompleta para crear contenido de marca con seguridad.</translation>
    </message>
</context>
<context>
    <name>CopyAssistant</name>
    <message>
        <source>Style cue: %1 | Tone: %2</source>
        <translation>Estilo: %1 | Tono: %2</translation>
    </message>
    <message>
        <source>Primary %1 | Secondary %2 | Accent %3
Recommended treatment for %4: %5</source>
        <translation>Principal %1 | Secundario %2 | Acento %3
Tratamiento recomendado para %4: %5</translation>
    </message>
    <message>
        <source>Written into “%1”: %2</source>
        <translation>Escrito en «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” did not fit the box, so a shorter form was written.</source>
        <translation>«%1» no cabía en el cuadro, así que se escribió una versión más corta.</translation>
    </message>
    <message>
        <source>Set at %1 px instead of %2 px to fit the box.</source>
        <translation>Ajustado a %1 px en lugar de %2 px para que quepa en el cuadro.</translation>
    </message>
    <message>
        <source>Select a text layer to write the suggestion into it.</source>
        <translation>Selecciona una capa de texto para escribir la sugerencia en ella.</translation>
    </message>
    <message>
        <source>No suggestion fits “%1” at %2 px or more, so nothing was written. Enlarge the box or shorten the text by hand.</source>
        <translation>Ninguna sugerencia cabe en «%1» a %2 px o más, así que no se escribió nada. Agranda el cuadro o acorta el texto a mano.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>CreatorStudio</name>
    <message>
        <source>A clip of %1 seconds at %2 frames per second is not usable.</source>
        <translation>Un clip de %1 segundos a %2 fotogramas por segundo no se puede usar.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Local image-to-video model not found. Install a local model folder at: %1</source>
        <translation>No se encontró el modelo de vídeo a partir de imágenes. Instala una carpeta de modelo en: %1</translation>
    </message>
    <message>
        <source>The local image-to-video backend could not load the model.</source>
        <translation>No se pudo cargar el modelo de vídeo a partir de imágenes.</translation>
    </message>
    <message>
        <source>The local image-to-video pipeline returned no frames.</source>
        <translation>La creación de vídeo a partir de imágenes no devolvió ningún fotograma.</translation>
    </message>
    <message>
        <source>Unsupported video format: %1</source>
        <translation>Formato de vídeo no compatible: %1</translation>
    </message>
    <message>
        <source>Add at least one generated image before exporting a video.</source>
        <translation>Añade al menos una imagen generada antes de exportar un vídeo.</translation>
    </message>
    <message>
        <source>No generated image files were found for export.</source>
        <translation>No se encontró ninguna imagen generada para exportar.</translation>
    </message>
    <message>
        <source>A slideshow time of %1 seconds is not usable.</source>
        <translation>Una duración de presentación de %1 segundos no se puede usar.</translation>
    </message>
    <message>
        <source>Cannot scale the image %1 (%2 x %3) to the slideshow&apos;s %4 x %5</source>
        <translation>No se puede ajustar la imagen %1 (%2 x %3) al tamaño %4 x %5 de la presentación</translation>
    </message>
    <message>
        <source>Unknown slideshow size: %1</source>
        <translation>Tamaño de presentación desconocido: %1</translation>
    </message>
    <message>
        <source>Unknown picture fit: %1</source>
        <translation>Ajuste de imagen desconocido: %1</translation>
    </message>
    <message>
        <source>Cannot open the image %1: %2</source>
        <translation>No se puede abrir la imagen %1: %2</translation>
    </message>
    <message>
        <source>The %1 encoder is not available.</source>
        <translation>El codificador %1 no está disponible.</translation>
    </message>
    <message>
        <source>The %1 file writer is not available.</source>
        <translation>No se puede escribir el formato de archivo %1.</translation>
    </message>
    <message>
        <source>Could not write the video file %1 (%2): %3</source>
        <translation>No se pudo escribir el archivo de vídeo %1 (%2): %3</translation>
    </message>
    <message>
        <source>Could not convert a frame for %1</source>
        <translation>No se pudo convertir un fotograma para %1</translation>
    </message>
    <message>
        <source>Cannot resize a %1 x %2 picture to %3 x %4.</source>
        <translation>No se puede cambiar una imagen de %1 x %2 a %3 x %4.</translation>
    </message>
    <message>
        <source>The video and picture-scaling component is not available: %1 Reinstall Maquetra.</source>
        <translation>El componente de vídeo y escalado de imágenes no está disponible: %1 Vuelve a instalar Maquetra.</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>necesita %1</translation>
    </message>
    <message>
        <source>MP4 ready</source>
        <translation>MP4 listo</translation>
    </message>
    <message>
        <source>MP4 needs extra runtime setup</source>
        <translation>MP4 necesita componentes adicionales</translation>
    </message>
    <message>
        <source>MP4 needs %1</source>
        <translation>MP4 necesita %1</translation>
    </message>
    <message>
        <source>Local image-to-video ready</source>
        <translation>Vídeo a partir de imágenes listo</translation>
    </message>
    <message>
        <source>Local image-to-video needs model and backend setup</source>
        <translation>El vídeo a partir de imágenes necesita configurar el modelo y el módulo</translation>
    </message>
    <message>
        <source>Runtime status: GIF ready | %1 | %2</source>
        <translation>Estado: GIF listo | %1 | %2</translation>
    </message>
    <message>
        <source>Current local image model path:</source>
        <translation>Carpeta actual del modelo de imágenes:</translation>
    </message>
    <message>
        <source>Current local image-to-video model path:</source>
        <translation>Carpeta actual del modelo de vídeo a partir de imágenes:</translation>
    </message>
    <message>
        <source>Runtime validation:</source>
        <translation>Comprobación de componentes:</translation>
    </message>
    <message>
        <source>- GIF export: %1</source>
        <translation>- Exportación GIF: %1</translation>
    </message>
    <message>
        <source>not ready</source>
        <translation>no listo</translation>
    </message>
    <message>
        <source>- MP4 export: %1</source>
        <translation>- Exportación MP4: %1</translation>
    </message>
    <message>
        <source>- Image-to-video model: %1</source>
        <translation>- Modelo de vídeo a partir de imágenes: %1</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>- Image-to-video backend: %1</source>
        <translation>- Módulo de vídeo a partir de imágenes: %1</translation>
    </message>
    <message>
        <source>- Image-to-video export writer: %1</source>
        <translation>- Escritura de vídeo a partir de imágenes: %1</translation>
    </message>
    <message>
        <source>Planned model management:</source>
        <translation>Próximamente en la gestión de modelos:</translation>
    </message>
    <message>
        <source>- text-to-image models</source>
        <translation>- modelos de imágenes a partir de texto</translation>
    </message>
    <message>
        <source>- image-to-video models</source>
        <translation>- modelos de vídeo a partir de imágenes</translation>
    </message>
    <message>
        <source>- LoRAs and adapters</source>
        <translation>- LoRA y adaptadores</translation>
    </message>
    <message>
        <source>- hardware-aware recommendations</source>
        <translation>- recomendaciones según tu equipo</translation>
    </message>
    <message>
        <source>- install/validate/remove flows</source>
        <translation>- instalar, comprobar y quitar</translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation>Aún no hay plantilla destacada
Empieza un proyecto listo para tu marca para crear un historial
Tendencia: recopilando datos</translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation>%1 inicios | %2 exportaciones</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>Tendencia: %1</translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation>Historial: %1</translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Secciones: %1</translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation>Aún no hay secciones</translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation>Tu plantilla estrella aparecerá tras tus primeros inicios.</translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation>Tendencia de la plantilla destacada: %1 | impulso %2</translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation>Análisis por sector: sector principal %1 (%2 % de conversión) | tipo de campaña principal %3 (%4 % de conversión)</translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Panel de campañas: %n paquete | última campaña %1 | variantes %2</numerusform>
            <numerusform>Panel de campañas: %n paquetes | última campaña %1 | variantes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation>aún sin empezar</translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation>Aún no hay datos de plantillas</translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation>Aún no hay datos de conversión</translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation>%1 % para %2</translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation>recopilando datos</translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation>convirtiendo en esta ronda</translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation>ganando tracción</translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation>en alza y convirtiendo</translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation>con uso repetido</translation>
    </message>
    <message>
        <source>first wins</source>
        <translation>primeros éxitos</translation>
    </message>
    <message>
        <source>warming up</source>
        <translation>arrancando</translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation>Impulso de campañas</translation>
    </message>
    <message>
        <source>growing</source>
        <translation>en crecimiento</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>empezando</translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation>Abrir paquetes de campaña</translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation>Plantilla destacada: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna aún</translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation>Actividad de exportación</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activa</translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation>Abrir historial de publicaciones</translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation>Conversión reciente: %1</translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation>Plantillas ganadoras</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Explorar plantillas</translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n paquete
%1 variantes
Tendencia: %2</numerusform>
            <numerusform>%n paquetes
%1 variantes
Tendencia: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 exportaciones guiadas
%n resultado reciente
Tendencia: %2</numerusform>
            <numerusform>%1 exportaciones guiadas
%n resultados recientes
Tendencia: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>No se pudo leer %n plantilla y queda fuera de la biblioteca:
%1</numerusform>
            <numerusform>No se pudieron leer %n plantillas y quedan fuera de la biblioteca:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Brand completeness: %1%</source>
        <translation>Marca completada al %1 %</translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>Usada %n vez</numerusform>
            <numerusform>Usada %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>Exportada %n vez</numerusform>
            <numerusform>Exportada %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow.</source>
        <translation>Todavía no hay ningún paquete de campaña pensado para este tipo de negocio. Abre «Paquetes de campaña» y adapta uno a tu lanzamiento.</translation>
    </message>
    <message>
        <source>Add or mark templates as Brand Ready to unlock one-click branded starts.</source>
        <translation>Añade plantillas o márcalas como «Lista para tu marca» para empezar con tu marca en un clic.</translation>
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
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Recommendations will appear once templates are available for your current brand setup.</source>
        <translation>Las recomendaciones aparecerán cuando haya plantillas para tu marca.</translation>
    </message>
    <message>
        <source>Conversion %1%</source>
        <translation>Conversión %1 %</translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation>Secciones: %1</translation>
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
        <translation>Aquí aparecerán plantillas según tus objetivos cuando encajen con las metas de tu negocio.</translation>
    </message>
    <message>
        <source>%1% conversion</source>
        <translation>%1 % de conversión</translation>
    </message>
    <message>
        <source>New objective fit</source>
        <translation>Nueva, ideal para tus objetivos</translation>
    </message>
    <message>
        <source>Templates with strong start-to-export conversion will appear here.</source>
        <translation>Aquí aparecerán las plantillas que más a menudo llegan hasta la exportación.</translation>
    </message>
    <message>
        <source>Starts %1
Exports %2
Conversion %3%</source>
        <translation>Inicios %1
Exportaciones %2
Conversión %3 %</translation>
    </message>
    <message>
        <source>Section-aware recommendations will appear once templates are available.</source>
        <translation>Las recomendaciones por sección aparecerán cuando haya plantillas.</translation>
    </message>
    <message>
        <source>Section focus: %1</source>
        <translation>Sección destacada: %1</translation>
    </message>
    <message>
        <source>Template: %1</source>
        <translation>Plantilla: %1</translation>
    </message>
    <message>
        <source>Add sectioned templates to unlock section-based recommendations.</source>
        <translation>Añade plantillas con secciones para recibir recomendaciones por sección.</translation>
    </message>
    <message>
        <source>Section focus is based on %1-heavy templates and recent starts.</source>
        <translation>La sección destacada se basa en plantillas con mucho «%1» y en tus inicios recientes.</translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Abrir plantillas favoritas</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Recortar imagen</translation>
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
        <translation>Generar imagen</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Escribe primero una descripción (prompt).</translation>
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
        <translation>Generar imagen</translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation>Aplicar titular</translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation>Aplicar llamada a la acción</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Aplicar elementos de marca</translation>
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
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation>Importar archivo de Publisher (.pub)</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Cambiar tamaño del lienzo</translation>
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
        <translation>Exportar PDF para imprenta</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation>Creación en serie...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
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
        <translation>Aplicar elementos de marca</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Añadir rectángulo</translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation>Añadir elipse</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Añadir tarjeta</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation>Añadir flecha</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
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
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation>Duplicar página</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation>Restaurar último autoguardado</translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation>Autoguardar ahora</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation>Quitar el fondo de la imagen seleccionada</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation>Sustituir imagen seleccionada</translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation>Recortar imagen seleccionada</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>Alinear al medio</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation>Bloquear o desbloquear sección</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation>Mostrar u ocultar</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Bloquear o desbloquear</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Revisar configuración de marca</translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation>Revisar recuperación de archivos</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primer paquete de exportación</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clonar campaña</translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation>Lista del primer proyecto</translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation>Lista antes de publicar</translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation>Historial de publicaciones</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Enviar a Creator Studio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sustituir imagen</translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation>Quitar fondo</translation>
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
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation>Mostrar u ocultar</translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation>Bloquear o desbloquear</translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation>Bloquear o desbloquear sección</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation>Importar archivo de Publisher</translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation>Ampliar 2x</translation>
    </message>
    <message>
        <source>Upscale Model</source>
        <translation>Ampliar con modelo de IA</translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation>Ocultar consejos</translation>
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
        <translation>Crea primero al menos una exportación o una vista previa para tener algo que enviar.</translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation>Esa entrada del historial aún no tiene imágenes exportadas que se puedan enviar.</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versión animada de %1</translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Selecciona primero una capa de imagen.</translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation>Esta imagen no se puede recortar mientras su capa esté oculta o bloqueada, o si falta su archivo.</translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation>Recorte: arrastra la imagen para moverla en su marco y arrastra una esquina para hacer zoom. Pulsa Intro o Esc al terminar.</translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation>Exportar JPG</translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation>Archivos JPG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation>Los colores están en CMYK (PDF/X-4) con el perfil de imprenta incrustado como intención de salida, listos para offset.</translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation>Los colores están en RGB. Las imprentas digitales y de tiradas cortas lo aceptan; una imprenta offset que pida planchas CMYK hará la conversión por su cuenta.</translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation>Exportar PDF para imprenta</translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation>PDF para imprenta listo</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir carpeta de exportación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Se ha exportado %n página a %1 ppp con %2 mm de sangrado y marcas de corte, en un pliego listo para imprenta con 6 mm de zona de información.</numerusform>
            <numerusform>Se han exportado %n páginas a %1 ppp con %2 mm de sangrado y marcas de corte, en un pliego listo para imprenta con 6 mm de zona de información.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>Se ha exportado %n página a %1 ppp con %2 mm de sangrado y marcas de corte.</numerusform>
            <numerusform>Se han exportado %n páginas a %1 ppp con %2 mm de sangrado y marcas de corte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Se ha exportado %n página a %1 ppp con %2 mm de sangrado, en un pliego listo para imprenta con 6 mm de zona de información.</numerusform>
            <numerusform>Se han exportado %n páginas a %1 ppp con %2 mm de sangrado, en un pliego listo para imprenta con 6 mm de zona de información.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>Se ha exportado %n página a %1 ppp con %2 mm de sangrado.</numerusform>
            <numerusform>Se han exportado %n páginas a %1 ppp con %2 mm de sangrado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Exportando %1…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation>Error en el paquete de exportación</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Elegir carpeta de exportación</translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation>Paquete de exportación</translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation>No se ha creado ningún archivo. Comprueba que el paquete elegido tenga tamaños válidos.</translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation>Elegir carpeta superior</translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation>Maquetra guarda cada proyecto en su propia carpeta. Elige dónde poner este; tus imágenes se copiarán dentro.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Archivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation>No se pudo insertar</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation>Elegir SVG</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Insert Element Failed</source>
        <translation>No se pudo insertar el elemento</translation>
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
        <translation>La tarea se ha cancelado.</translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation>Agrupar capas</translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation>Selecciona dos o más capas para agruparlas. Mantén pulsado Ctrl o Mayús para añadir a la selección.</translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation>%1 capas agrupadas como «%2».</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Desagrupar capas</translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation>La selección no está agrupada.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sustituir imagen</translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation>Selecciona primero una capa de imagen.</translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation>Elegir imagen de sustitución</translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>Se ha desagrupado %n grupo.</numerusform>
            <numerusform>Se han desagrupado %n grupos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation>Un proyecto necesita al menos una página.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation>¿Eliminar «%1» con todo su contenido? Se puede deshacer con Deshacer.</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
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
        <translation>Cambiar nombre de página</translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation>No se pudieron aplicar las propiedades</translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation>Error en el texto seleccionado</translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation>Importar archivo de Publisher</translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation>No se pudo leer el archivo:

</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation>Archivos de Publisher (*.pub)</translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation>Esto sustituye todo el contenido del proyecto actual. ¿Continuar?</translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation>Error al importar:

</translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation>Archivo de Publisher importado</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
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
        <translation>Ya no se encuentra esa carpeta de proyecto.</translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation>Listo para publicar.</translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation>Lista antes de publicar</translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation>Primer paquete de exportación</translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation>¿Recomponer el diseño para cada tamaño?</translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation>Clonar campaña</translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation>Aún no hay campañas guardadas.</translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation>Elegir carpeta de la campaña</translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation>¿Recomponer cada copia para su tamaño?</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campaña</translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation>Error al volver a exportar</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir proyecto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Volver a exportar</translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation>%1
Haz clic para seleccionar la capa.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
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
        <translation>Recuperación de archivos</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation>Aún no hay autoguardado de «%1».</translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation>Se ha restaurado el último autoguardado de «%1».</translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation>Autoguardado a las %1</translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation>¿Sustituir el diseño actual por la versión autoguardada de %1?</translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation>Restaurar autoguardado</translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar plantilla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation>Añadir como página nueva</translation>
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
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Decorations</source>
        <translation>Decoraciones</translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>La exportación de la campaña creará %n tamaño para revisar.</numerusform>
            <numerusform>La exportación de la campaña creará %n tamaños para revisar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add at least one layer before exporting.</source>
        <translation>Añade al menos una capa antes de exportar.</translation>
    </message>
    <message>
        <source>Replace placeholder brand text in &apos;%1&apos;.</source>
        <translation>Sustituye el texto de marca provisional en «%1».</translation>
    </message>
    <message>
        <source>Replace placeholder text in &apos;%1&apos; before publishing.</source>
        <translation>Sustituye el texto provisional en «%1» antes de publicar.</translation>
    </message>
    <message>
        <source>Swap the placeholder logo in &apos;%1&apos;.</source>
        <translation>Cambia el logotipo provisional en «%1».</translation>
    </message>
    <message>
        <source>Replace the placeholder image in &apos;%1&apos;.</source>
        <translation>Sustituye la imagen provisional en «%1».</translation>
    </message>
    <message>
        <source>Finish more of your Brand Profile so logo, brand text, and colors are not under-specified.</source>
        <translation>Completa más tu perfil de marca para que el logotipo, los textos y los colores queden bien definidos.</translation>
    </message>
    <message>
        <source>Brand setup is only partially complete, so logos, taglines, or accents may feel inconsistent.</source>
        <translation>Tu marca solo está configurada en parte, así que logotipos, eslóganes o colores de acento pueden verse poco coherentes.</translation>
    </message>
    <message>
        <source>Business name is missing from the Brand Profile.</source>
        <translation>Falta el nombre del negocio en el perfil de marca.</translation>
    </message>
    <message>
        <source>No picture can be loaded for &apos;%1&apos;: %2.</source>
        <translation>No se puede cargar ninguna imagen para «%1»: %2.</translation>
    </message>
    <message>
        <source>The picture of &apos;%1&apos; is damaged: only part of %2 can be read.</source>
        <translation>La imagen de «%1» está dañada: solo se puede leer parte de %2.</translation>
    </message>
    <message>
        <source>This export looks ready for review.</source>
        <translation>Esta exportación parece lista para revisar.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long to lay out at its size: only its first %2 of %3 characters are drawn.</source>
        <translation>«%1» es demasiado largo para su tamaño: solo se muestran los primeros %2 de %3 caracteres.</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; exports use &apos;%2&apos;</source>
        <translation>La fuente «%1» no está instalada; las exportaciones usan «%2»</translation>
    </message>
    <message>
        <source>Transparent background only applies to PNG exports.</source>
        <translation>El fondo transparente solo se aplica a las exportaciones PNG.</translation>
    </message>
    <message>
        <source>Single export mode only covers one size. Use a campaign pack when you need a full channel set.</source>
        <translation>La exportación individual solo cubre un tamaño. Usa un paquete de campaña cuando necesites todos los canales.</translation>
    </message>
    <message>
        <source>Single export will create one review-ready file.</source>
        <translation>La exportación individual creará un archivo listo para revisar.</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Añadir un texto</translation>
    </message>
    <message>
        <source>Show the layer</source>
        <translation>Mostrar la capa</translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation>Aplicar elementos de marca</translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation>Revisar la configuración de marca</translation>
    </message>
    <message>
        <source>1 size written to %1</source>
        <translation>1 tamaño guardado en %1</translation>
    </message>
    <message>
        <source>%1 sizes written to %2</source>
        <translation>%1 tamaños guardados en %2</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 guardado en %2</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 archivos guardados en %2</translation>
    </message>
    <message>
        <source>Your export is ready for review.</source>
        <translation>Tu exportación está lista para revisar.</translation>
    </message>
    <message>
        <source>Readiness summary:</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Next steps:</source>
        <translation>Próximos pasos:</translation>
    </message>
    <message>
        <source>1. Review the exported file or folder</source>
        <translation>1. Revisa el archivo o la carpeta exportados</translation>
    </message>
    <message>
        <source>2. Duplicate or resize the design for another channel</source>
        <translation>2. Duplica o adapta el diseño para otro canal</translation>
    </message>
    <message>
        <source>3. Use First Export Pack when you want a full multi-format set</source>
        <translation>3. Usa «Primer paquete de exportación» cuando quieras todos los formatos</translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Confianza de exportación: listo para crear %n tamaño: %1, además del lienzo original y subcarpetas.</numerusform>
            <numerusform>Confianza de exportación: listo para crear %n tamaños: %1, además del lienzo original y subcarpetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Confianza de exportación: listo para crear %n tamaño: %1, además del lienzo original.</numerusform>
            <numerusform>Confianza de exportación: listo para crear %n tamaños: %1, además del lienzo original.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Confianza de exportación: listo para crear %n tamaño: %1, además de subcarpetas.</numerusform>
            <numerusform>Confianza de exportación: listo para crear %n tamaños: %1, además de subcarpetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Confianza de exportación: listo para crear %n tamaño: %1.</numerusform>
            <numerusform>Confianza de exportación: listo para crear %n tamaños: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation>Revisa los textos, la calidad de imagen y el estilo de marca antes de publicar este conjunto de campaña.</translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation>Aviso de exportación: el fondo transparente solo se aplica a archivos PNG.</translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation>La exportación única crea un archivo para revisar. Usa un paquete de exportación si quieres un conjunto más seguro en varios tamaños para tus canales.</translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Exporta con cuidado: %n elemento necesita atención antes de publicar.</numerusform>
            <numerusform>Exporta con cuidado: %n elementos necesitan atención antes de publicar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueo: </translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation>Listo para exportar.</translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation>Listo para exportar, con avisos.</translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation>Sin bloqueos conocidos. Tus archivos están listos para revisión, aprobación y publicación.</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>¿Exportar con %n punto pendiente?</numerusform>
            <numerusform>¿Exportar con %n puntos pendientes?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Page %1 does not exist: the design has %2 page(s)</source>
        <translation>La página %1 no existe: el diseño tiene %2 página(s)</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use png, jpg, pdf, print-pdf or project</source>
        <translation>Formato «%1» desconocido: usa png, jpg, pdf, print-pdf o project</translation>
    </message>
    <message>
        <source>CMYK needs the output profile %1: %2</source>
        <translation>CMYK necesita el perfil de salida %1: %2</translation>
    </message>
    <message>
        <source>CMYK cannot use the output profile %1: %2</source>
        <translation>CMYK no puede usar el perfil de salida %1: %2</translation>
    </message>
    <message>
        <source>CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file</source>
        <translation>Tras la conversión a CMYK el archivo aún tiene colores RGB (%1), así que no puede ser un archivo de impresión PDF/X-4</translation>
    </message>
    <message>
        <source>Canvas size is too large to export (%1 x %2); the limit is %3 units a side</source>
        <translation>El lienzo es demasiado grande para exportar (%1 x %2); el límite es de %3 unidades por lado</translation>
    </message>
    <message>
        <source>No pages selected for export</source>
        <translation>No hay páginas seleccionadas para exportar</translation>
    </message>
    <message>
        <source>Page index %1 is out of range: the project has %2 page(s)</source>
        <translation>La página %1 está fuera de rango: el proyecto tiene %2 página(s)</translation>
    </message>
    <message>
        <source>Print PDFs cannot be finished: %1 Reinstall Maquetra.</source>
        <translation>No se pueden terminar los PDF de impresión: %1 Vuelve a instalar Maquetra.</translation>
    </message>
    <message>
        <source>Page size must be positive (%1 x %2 mm)</source>
        <translation>El tamaño de página debe ser mayor que cero (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Not enough memory to compress the image</source>
        <translation>No hay memoria suficiente para comprimir la imagen</translation>
    </message>
    <message>
        <source>Could not compress the image</source>
        <translation>No se pudo comprimir la imagen</translation>
    </message>
    <message>
        <source>Cannot write an empty image</source>
        <translation>No se puede escribir una imagen vacía</translation>
    </message>
    <message>
        <source>Bleed must be 0 mm or more</source>
        <translation>El sangrado debe ser de 0 mm o más</translation>
    </message>
    <message>
        <source>Resolution must be positive</source>
        <translation>La resolución debe ser mayor que cero</translation>
    </message>
    <message>
        <source>At least one page is required to export a PDF</source>
        <translation>Se necesita al menos una página para exportar un PDF</translation>
    </message>
    <message>
        <source>Every page needs a scene</source>
        <translation>Cada página necesita un contenido</translation>
    </message>
    <message>
        <source>The output profile is not a CMYK profile</source>
        <translation>El perfil de salida no es un perfil CMYK</translation>
    </message>
    <message>
        <source>The output profile cannot convert colours to CMYK</source>
        <translation>El perfil de salida no puede convertir los colores a CMYK</translation>
    </message>
    <message>
        <source>Could not read the PDF %1: %2</source>
        <translation>No se pudo leer el PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF has %1 page(s), not %2</source>
        <translation>El PDF tiene %1 página(s), no %2</translation>
    </message>
    <message>
        <source>Could not read the pictures of %1: %2</source>
        <translation>No se pudieron leer las imágenes de %1: %2</translation>
    </message>
    <message>
        <source>A picture of %1 went missing</source>
        <translation>Falta una imagen de %1</translation>
    </message>
    <message>
        <source>Could not convert %1 to CMYK: %2</source>
        <translation>No se pudo convertir %1 a CMYK: %2</translation>
    </message>
    <message>
        <source>Could not read the colours of %1: %2</source>
        <translation>No se pudieron leer los colores de %1: %2</translation>
    </message>
    <message>
        <source>Could not code a CMYK photo: it has no pixels</source>
        <translation>No se pudo codificar una foto CMYK: no tiene píxeles</translation>
    </message>
    <message>
        <source>Canvas size must be positive</source>
        <translation>El tamaño del lienzo debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 x %2 pixels</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation>Lanzar campaña</translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation>Empezar con un ejemplo</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation>Plantillas de ejemplo</translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation>Abre una plantilla cuidada para ver cómo se crea una buena promoción para un pequeño negocio antes de personalizar la tuya.</translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation>Inicios rápidos por sector</translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation>Perfiles de marca de ejemplo</translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation>Proyectos de ejemplo</translation>
    </message>
</context>
<context>
    <name>Importers</name>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>No se pudo leer %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too large (%1; the limit is %2 MB)</source>
        <translation>el archivo es demasiado grande (%1; el límite es de %2 MB)</translation>
    </message>
    <message>
        <source>%1 is not a compound document</source>
        <translation>%1 no es un documento compuesto</translation>
    </message>
    <message>
        <source>unsupported sector size %1</source>
        <translation>tamaño de sector no compatible: %1</translation>
    </message>
    <message>
        <source>sector %1 is outside the file</source>
        <translation>el sector %1 está fuera del archivo</translation>
    </message>
    <message>
        <source>DIFAT chain does not terminate</source>
        <translation>la cadena DIFAT no termina</translation>
    </message>
    <message>
        <source>%1 is cut short: DIFAT sector %2 ends early</source>
        <translation>%1 está incompleto: el sector DIFAT %2 termina antes de tiempo</translation>
    </message>
    <message>
        <source>%1 is cut short: FAT sector %2 ends early</source>
        <translation>%1 está incompleto: el sector FAT %2 termina antes de tiempo</translation>
    </message>
    <message>
        <source>sector chain loops</source>
        <translation>la cadena de sectores forma un bucle</translation>
    </message>
    <message>
        <source>sector %1 is outside the allocation table</source>
        <translation>el sector %1 está fuera de la tabla de asignación</translation>
    </message>
    <message>
        <source>sector chain does not terminate</source>
        <translation>la cadena de sectores no termina</translation>
    </message>
    <message>
        <source>compound document has no directory</source>
        <translation>el documento compuesto no tiene directorio</translation>
    </message>
    <message>
        <source>no such stream: %1</source>
        <translation>no existe el flujo: %1</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 no es ni un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new folder</source>
        <translation>%1 ya existe; elige una carpeta nueva</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <translation>No se pudo crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Publisher file (no compound document header).</source>
        <translation>%1 no es un archivo de Publisher (no tiene cabecera de documento compuesto).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Picture %1 (%2) is damaged and could not be opened</source>
        <translation>La imagen %1 (%2) está dañada y no se pudo abrir</translation>
    </message>
    <message>
        <source>%1 more picture(s) were left out: together with the others they take more than twice the size of the file, which only damaged data does</source>
        <translation>Se omitieron %1 imagen(es) más: junto con las demás ocuparían más del doble del archivo, algo que solo ocurre con datos dañados</translation>
    </message>
    <message>
        <source>%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted</source>
        <translation>%1 imagen(es) son metarchivos de Windows (EMF/WMF), que no se pueden convertir</translation>
    </message>
    <message>
        <source>Part of the file could not be read (%1: %2); whatever it holds is missing</source>
        <translation>No se pudo leer una parte del archivo (%1: %2); falta lo que contenga</translation>
    </message>
    <message>
        <source>The text part of the file is damaged (it does not begin as a text stream should), so no text could be recovered</source>
        <translation>La parte de texto del archivo está dañada (no empieza como debería), así que no se pudo recuperar ningún texto</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but none could be found; they are damaged or missing</source>
        <translation>El archivo indica %1 imagen(es), pero no se encontró ninguna; están dañadas o faltan</translation>
    </message>
    <message>
        <source>The file lists %1 picture(s), but only %2 could be found; the others are damaged or missing</source>
        <translation>El archivo indica %1 imagen(es), pero solo se encontraron %2; las demás están dañadas o faltan</translation>
    </message>
    <message>
        <source>Original positions, sizes and colours - text arrives stacked in reading order, ready to move</source>
        <translation>Posiciones, tamaños y colores originales: el texto llega apilado en orden de lectura, listo para moverlo</translation>
    </message>
    <message>
        <source>Tables, WordArt and mail-merge fields</source>
        <translation>Tablas, WordArt y campos de combinación de correspondencia</translation>
    </message>
    <message>
        <source>Page breaks - this file keeps its page layout in a part of the format that cannot be read, so everything arrives on one page in reading order</source>
        <translation>Saltos de página: este archivo guarda su maquetación en una parte del formato que no se puede leer, así que todo llega en una sola página en orden de lectura</translation>
    </message>
    <message>
        <source>%1 drawing shapes (boxes, lines and borders) were detected but not recreated</source>
        <translation>Se detectaron %1 formas (cuadros, líneas y bordes), pero no se recrearon</translation>
    </message>
    <message>
        <source>%1 is a compound document but has no Publisher content. It may be a Word or Excel file with the wrong extension.</source>
        <translation>%1 es un documento compuesto sin contenido de Publisher. Puede que sea un archivo de Word o Excel con una extensión incorrecta.</translation>
    </message>
    <message>
        <source>No text or pictures were found. The file may be empty, or written by a Publisher version this importer does not understand.</source>
        <translation>No se encontraron textos ni imágenes. Puede que el archivo esté vacío o que lo haya creado una versión de Publisher que no se puede leer.</translation>
    </message>
    <message>
        <source>Picture %1 is damaged or missing from the file</source>
        <translation>La imagen %1 está dañada o falta en el archivo</translation>
    </message>
    <message>
        <source>Picture %1 was left out: together with the others it takes more than twice the size of the file, which only damaged data does</source>
        <translation>Se omitió la imagen %1: junto con las demás ocuparía más del doble del archivo, algo que solo ocurre con datos dañados</translation>
    </message>
    <message>
        <source>Picture %1 (%2) could not be converted</source>
        <translation>No se pudo convertir la imagen %1 (%2)</translation>
    </message>
    <message>
        <source>Picture %1 (%2) was converted to a 300 ppi PNG without what these records draw: %3</source>
        <translation>La imagen %1 (%2) se convirtió a PNG de 300 ppp sin lo que dibujan estos elementos: %3</translation>
    </message>
    <message>
        <source>%1 linked text frame(s) whose chain does not lead to them from a first frame</source>
        <translation>%1 marco(s) de texto enlazado(s) a los que no lleva ninguna cadena desde un primer marco</translation>
    </message>
    <message>
        <source>Text flow between linked frames and columns - each of the %1 stories shown in several was split where its frames were full; edits no longer flow on to the next one</source>
        <translation>Flujo de texto entre marcos enlazados y columnas: cada uno de los %1 textos repartidos en varios marcos se dividió donde sus marcos estaban llenos; los cambios ya no pasan al siguiente</translation>
    </message>
    <message>
        <source>%1 WordArt object(s) whose text this file keeps where it cannot be read</source>
        <translation>%1 objeto(s) WordArt cuyo texto este archivo guarda donde no se puede leer</translation>
    </message>
    <message>
        <source>%1 stories that no frame on a page shows</source>
        <translation>%1 textos que ningún marco de una página muestra</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) of kinds this importer does not draw arrive as boxes</source>
        <translation>%1 forma(s) de un tipo no compatible llegan como cuadros</translation>
    </message>
    <message>
        <source>%1 drawn shape(s) whose fill and line this file keeps where they cannot be read</source>
        <translation>%1 forma(s) cuyo relleno y línea este archivo guarda donde no se pueden leer</translation>
    </message>
    <message>
        <source>Border art of %1 frame(s) - drawn as a plain border in the art&apos;s colour</source>
        <translation>Bordes artísticos de %1 marco(s): se dibujan como un borde simple en su color</translation>
    </message>
    <message>
        <source>%1 picture frame(s) whose picture this file keeps where it cannot be read</source>
        <translation>%1 marco(s) de imagen cuya imagen este archivo guarda donde no se puede leer</translation>
    </message>
    <message>
        <source>The file states %1 pages; only the first %2 were created</source>
        <translation>El archivo indica %1 páginas; solo se crearon las %2 primeras</translation>
    </message>
    <message>
        <source>%1 stored picture(s) that no frame on a page shows</source>
        <translation>%1 imagen(es) guardada(s) que ningún marco de una página muestra</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Páginas: %1</translation>
    </message>
    <message>
        <source>Pages: %1 (the file does not record a page count)</source>
        <translation>Páginas: %1 (el archivo no indica el número de páginas)</translation>
    </message>
    <message>
        <source>Text blocks: %1 (%2 characters)</source>
        <translation>Bloques de texto: %1 (%2 caracteres)</translation>
    </message>
    <message>
        <source>Pictures recovered: %1</source>
        <translation>Imágenes recuperadas: %1</translation>
    </message>
    <message>
        <source>Pictures that could not be converted: %1</source>
        <translation>Imágenes que no se pudieron convertir: %1</translation>
    </message>
    <message>
        <source>Drawing shapes in the original: %1</source>
        <translation>Formas en el original: %1</translation>
    </message>
    <message>
        <source>Placed at their positions: %1 frame(s) and %2 shape(s)</source>
        <translation>Colocados en su posición: %1 marco(s) y %2 forma(s)</translation>
    </message>
    <message>
        <source>Fonts used: %1</source>
        <translation>Fuentes usadas: %1</translation>
    </message>
    <message>
        <source> (+%1 more)</source>
        <translation> (+%1 más)</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>No se ha trasladado:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Pages, positions and text styles were carried across; check fonts you do not have installed.</source>
        <translation>Se han trasladado las páginas, las posiciones y los estilos de texto; revisa las fuentes que no tengas instaladas.</translation>
    </message>
    <message>
        <source>Your text and pictures are now editable layers. Positions were not carried across, so move things where you want them and save.</source>
        <translation>Tus textos e imágenes ya son capas editables. Las posiciones no se han trasladado, así que coloca cada elemento donde quieras y guarda.</translation>
    </message>
</context>
<context>
    <name>JobQueue</name>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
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
        <translation>No hay memoria suficiente para terminar esta tarea.</translation>
    </message>
    <message>
        <source>The job failed with an unexpected error.</source>
        <translation>La tarea falló por un error inesperado.</translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Alineación: %n capa centrada.</numerusform>
            <numerusform>Alineación: %n capas centradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Alineación: %n capa alineada a la derecha.</numerusform>
            <numerusform>Alineación: %n capas alineadas a la derecha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Alineación: %n capa alineada arriba.</numerusform>
            <numerusform>Alineación: %n capas alineadas arriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Alineación: %n capa alineada al medio.</numerusform>
            <numerusform>Alineación: %n capas alineadas al medio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Alineación: %n capa alineada abajo.</numerusform>
            <numerusform>Alineación: %n capas alineadas abajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Alineación: %n capa alineada a la izquierda.</numerusform>
            <numerusform>Alineación: %n capas alineadas a la izquierda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Alineación: %n capa distribuida horizontalmente.</numerusform>
            <numerusform>Alineación: %n capas distribuidas horizontalmente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Alineación: %n capa distribuida verticalmente.</numerusform>
            <numerusform>Alineación: %n capas distribuidas verticalmente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Secciones: «%1» bloqueada (%n capa).</numerusform>
            <numerusform>Secciones: «%1» bloqueada (%n capas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Secciones: «%1» desbloqueada (%n capa).</numerusform>
            <numerusform>Secciones: «%1» desbloqueada (%n capas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the %1 layers on this page with the template?</source>
        <translation>¿Sustituir las %1 capas de esta página por la plantilla?</translation>
    </message>
</context>
<context>
    <name>MergePlan</name>
    <message>
        <source>Column %1 has no name: its cells are not used</source>
        <translation>La columna %1 no tiene nombre: sus celdas no se usan</translation>
    </message>
    <message>
        <source>the table&apos;s columns: %1</source>
        <translation>columnas de la tabla: %1</translation>
    </message>
    <message>
        <source>No column of the table is named as the design&apos;s %1 (%2)</source>
        <translation>Ninguna columna de la tabla se llama como %1 del diseño (%2)</translation>
    </message>
    <message>
        <source>No column of the table is named as the name pattern&apos;s %1 (%2)</source>
        <translation>Ninguna columna de la tabla se llama como %1 del patrón de nombre (%2)</translation>
    </message>
    <message>
        <source>The row has %1 cells; the table has %2 columns</source>
        <translation>La fila tiene %1 celdas; la tabla tiene %2 columnas</translation>
    </message>
    <message>
        <source>Empty cell in column %1</source>
        <translation>Celda vacía en la columna %1</translation>
    </message>
    <message>
        <source>Not a colour: %1 (column %2; write #RRGGBB)</source>
        <translation>No es un color: %1 (columna %2; escribe #RRGGBB)</translation>
    </message>
    <message>
        <source>Picture not found: %1 (column %2)</source>
        <translation>No se encontró la imagen: %1 (columna %2)</translation>
    </message>
    <message>
        <source>Not a picture file: %1 (column %2)</source>
        <translation>No es un archivo de imagen: %1 (columna %2)</translation>
    </message>
    <message>
        <source>Not a picture: %1 (column %2): %3</source>
        <translation>No es una imagen: %1 (columna %2): %3</translation>
    </message>
    <message>
        <source>The text of layer %1 would be longer than %2 characters</source>
        <translation>El texto de la capa %1 tendría más de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Upscale (ONNX SR Model)</source>
        <translation>Ampliación (modelo ONNX)</translation>
    </message>
    <message>
        <source>Background Removal Backend (IS-Net segmentation on ONNX Runtime)</source>
        <translation>Quitar fondo (segmentación IS-Net con ONNX Runtime)</translation>
    </message>
    <message>
        <source>Text-to-Image Model (local diffusion model folder)</source>
        <translation>Generación de imágenes a partir de texto (carpeta de modelo local)</translation>
    </message>
    <message>
        <source>Install by selecting a file and copying to: %1</source>
        <translation>Para instalar, elige un archivo; se copiará en: %1</translation>
    </message>
    <message>
        <source>Install by selecting a model folder and copying to: %1</source>
        <translation>Para instalar, elige una carpeta de modelo; se copiará en: %1</translation>
    </message>
    <message>
        <source>No install instructions.</source>
        <translation>No hay instrucciones de instalación.</translation>
    </message>
</context>
<context>
    <name>OnboardingGuidance</name>
    <message>
        <source>Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.</source>
        <translation>Siguiente paso: completa tu perfil de marca para que las plantillas apliquen bien tus colores, tu nombre y tu logotipo.</translation>
    </message>
    <message>
        <source>Finish Brand Profile</source>
        <translation>Completar perfil de marca</translation>
    </message>
    <message>
        <source>Next best action: start with a Brand Ready template so you get a polished layout before editing details.</source>
        <translation>Siguiente paso: empieza con una plantilla lista para tu marca y tendrás un diseño cuidado antes de editar los detalles.</translation>
    </message>
    <message>
        <source>Start Brand Ready Project</source>
        <translation>Empezar proyecto con tu marca</translation>
    </message>
    <message>
        <source>Next best action: export your first finished graphic to confirm sizing, copy, and image quality.</source>
        <translation>Siguiente paso: exporta tu primer gráfico terminado para comprobar el tamaño, los textos y la calidad de imagen.</translation>
    </message>
    <message>
        <source>Export First Graphic</source>
        <translation>Exportar primer gráfico</translation>
    </message>
    <message>
        <source>Next best action: create campaign variants so one design becomes a reusable multi-channel content pack.</source>
        <translation>Siguiente paso: crea variantes de campaña para que un diseño se convierta en un paquete de contenido reutilizable para varios canales.</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar proyecto guiado</translation>
    </message>
    <message>
        <source>your business</source>
        <translation>tu negocio</translation>
    </message>
    <message>
        <source>Next best action: reuse a proven template or favorite and publish your next branded campaign faster for %1.</source>
        <translation>Siguiente paso: reutiliza una plantilla probada o una favorita y publica más rápido la próxima campaña de %1.</translation>
    </message>
    <message>
        <source>Open Favorite Templates</source>
        <translation>Abrir plantillas favoritas</translation>
    </message>
    <message>
        <source>Brand ready</source>
        <translation>Marca lista</translation>
    </message>
    <message>
        <source>Template chosen</source>
        <translation>Plantilla elegida</translation>
    </message>
    <message>
        <source>Content customized</source>
        <translation>Contenido personalizado</translation>
    </message>
    <message>
        <source>Export pack ready</source>
        <translation>Paquete de exportación listo</translation>
    </message>
    <message>
        <source>Built-in sample starters will appear here once business-focused templates are available.</source>
        <translation>Aquí aparecerán plantillas de ejemplo integradas cuando haya plantillas pensadas para negocios.</translation>
    </message>
    <message>
        <source>Launch progress: last template %1 | last campaign %2 | guided exports %3</source>
        <translation>Progreso: última plantilla %1 | última campaña %2 | exportaciones guiadas %3</translation>
    </message>
    <message>
        <source>waiting for your first starter</source>
        <translation>aún no has elegido ninguna</translation>
    </message>
    <message>
        <source>no campaign run yet</source>
        <translation>todavía no has lanzado ninguna</translation>
    </message>
    <message>
        <source>Replace the brand profile of %1 with the sample %2? Its business name, tagline, logo and colors will be overwritten.</source>
        <translation>¿Sustituir el perfil de marca de %1 por el ejemplo %2? Se sobrescribirán el nombre del negocio, el eslogan, el logotipo y los colores.</translation>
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
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Cambiar nombre de capa</translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation>Cambiar sección</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation>Cambiar estilo de texto</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Cambiar tamaño de fuente</translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation>Cambiar alineación</translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation>Cambiar interlineado</translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation>Cambiar márgenes internos</translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation>Cambiar espacio entre párrafos</translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation>Cambiar espaciado entre letras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Cambiar relleno</translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation>Cambiar degradado</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Cambiar radio de esquina</translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation>Cambiar borde</translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation>Cambiar sombra</translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation>Cambiar color del icono</translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation>Cambiar recorte</translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Cambiar forma</translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation>Cambiar línea</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation>Cambiar propiedades</translation>
    </message>
</context>
<context>
    <name>PropertyChoices</name>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Subheading</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo de texto</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Pie de foto</translation>
    </message>
    <message>
        <source>Promo Badge</source>
        <translation>Distintivo de promoción</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Etiqueta de precio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fill Frame</source>
        <translation>Rellenar el marco</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinuo</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteado</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Raya y punto</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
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
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Flecha abierta</translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n archivo: %1 convertidos, %2 con limitaciones, %3 con errores</numerusform>
            <numerusform>%n archivos: %1 convertidos, %2 con limitaciones, %3 con errores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishingWorkflow</name>
    <message>
        <source>[done] Export at least one finished graphic.</source>
        <translation>[hecho] Exportar al menos un gráfico terminado.</translation>
    </message>
    <message>
        <source>[done] Build campaign variants (%1 ready).</source>
        <translation>[hecho] Crear variantes de campaña (%1 listas).</translation>
    </message>
    <message>
        <source>[blocker] %1</source>
        <translation>[bloqueo] %1</translation>
    </message>
    <message>
        <source>Publish checklist:</source>
        <translation>Lista para publicar:</translation>
    </message>
    <message>
        <source>[todo] Export your first finished graphic.</source>
        <translation>[pendiente] Exporta tu primer gráfico terminado.</translation>
    </message>
    <message>
        <source>[todo] Run Campaign Clone to create channel-specific project variants.</source>
        <translation>[pendiente] Usa «Clonar campaña» para crear variantes del proyecto para cada canal.</translation>
    </message>
    <message>
        <source>[done] Review your latest export outputs in the export folder.</source>
        <translation>[hecho] Revisa tus últimas exportaciones en la carpeta de exportación.</translation>
    </message>
    <message>
        <source>[todo] Review output quality after your first export.</source>
        <translation>[pendiente] Revisa la calidad después de tu primera exportación.</translation>
    </message>
    <message>
        <source>[warning] %1</source>
        <translation>[aviso] %1</translation>
    </message>
    <message>
        <source>[todo] Post or schedule the final graphics in your publishing tool.</source>
        <translation>[pendiente] Publica o programa los gráficos finales en tu herramienta de publicación.</translation>
    </message>
    <message>
        <source>Launch readiness: blockers still need attention before this design is safe to export or publish.</source>
        <translation>¿Listo para lanzar? Aún no: hay bloqueos que resolver antes de exportar o publicar este diseño.</translation>
    </message>
    <message>
        <source>Launch readiness: exports and campaign variants are ready. Review each output, then publish with confidence.</source>
        <translation>Listo para lanzar: las exportaciones y las variantes de campaña están listas. Revisa cada resultado y publica con confianza.</translation>
    </message>
    <message>
        <source>Momentum check: your first export is complete. Run Campaign Clone next so this design becomes a full channel set.</source>
        <translation>Vas bien: tu primera exportación está lista. Usa ahora «Clonar campaña» para llevar este diseño a todos tus canales.</translation>
    </message>
    <message>
        <source>Launch checklist: 1) confirm brand text 2) replace placeholders 3) export your first finished graphic.</source>
        <translation>Lista de lanzamiento: 1) confirma los textos de marca 2) sustituye los provisionales 3) exporta tu primer gráfico terminado.</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | blocker: %2</source>
        <translation>Marca lista al %1 % | bloqueo: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | warning: %2</source>
        <translation>Marca lista al %1 % | aviso: %2</translation>
    </message>
    <message>
        <source>Brand readiness: %1% | logo, brand text, and colors are ready for template application.</source>
        <translation>Marca lista al %1 % | logotipo, textos y colores están listos para tus plantillas.</translation>
    </message>
    <message>
        <source>Next best path: apply brand assets, replace any placeholder image, then run First Export Pack to finish a campaign-ready set.</source>
        <translation>Siguiente paso: aplica los elementos de marca, sustituye las imágenes provisionales y usa «Primer paquete de exportación» para tener un conjunto listo para la campaña.</translation>
    </message>
    <message>
        <source>Campaign Clone</source>
        <translation>Clonar campaña</translation>
    </message>
    <message>
        <source>No matching size presets were found for that campaign.</source>
        <translation>No se encontraron tamaños adecuados para esa campaña.</translation>
    </message>
    <message>
        <source>this campaign</source>
        <translation>esta campaña</translation>
    </message>
    <message>
        <source>Created %1 campaign project variants for %2.</source>
        <translation>Se crearon %1 variantes del proyecto para %2.</translation>
    </message>
    <message>
        <source>Campaign Clone Ready</source>
        <translation>Campaña clonada</translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation>Carpetas de exportación recientes</translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation>Tus últimos archivos exportados aparecerán aquí con vista previa tras la primera exportación.</translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation>Tus carpetas de exportación recientes aparecerán aquí tras la primera exportación.</translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation>Panel de exportación: %1 archivos | PNG %2 | JPG %3 | PDF %4 | vistas previas recientes %5</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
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
        <translation>Mover este elemento fijado a la izquierda</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation>Mover este elemento fijado a la derecha</translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation>No se pudo fijar la exportación</translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n exportación</numerusform>
            <numerusform>%1
%n exportaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentWork</name>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>hace 1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>hace %1 minutos</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>hace %1 horas</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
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
        <translation>El componente para extraer paletas no está instalado. Instálalo para obtener los colores de marca de un logotipo.</translation>
    </message>
    <message>
        <source>The clipboard holds too much to paste.</source>
        <translation>El portapapeles contiene demasiado para pegarlo.</translation>
    </message>
    <message>
        <source>The table has %1 columns named %2: rename all but one of them</source>
        <translation>La tabla tiene %1 columnas llamadas %2: cambia el nombre de todas menos una</translation>
    </message>
    <message>
        <source>Could not read the picture %1.</source>
        <translation>No se pudo leer la imagen %1.</translation>
    </message>
    <message>
        <source>Design not found: %1</source>
        <translation>No se encontró el diseño: %1</translation>
    </message>
    <message>
        <source>No project.json in %1</source>
        <translation>No hay ningún project.json en %1</translation>
    </message>
    <message>
        <source>Could not read the design %1: %2</source>
        <translation>No se pudo leer el diseño %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the table has more than %2 cells</source>
        <translation>La línea %1 de la tabla tiene más de %2 celdas</translation>
    </message>
    <message>
        <source>The %1 starting on line %2 of the table is longer than %3 characters (a quote that is never closed?)</source>
        <translation>%1 que empieza en la línea %2 de la tabla tiene más de %3 caracteres (¿unas comillas sin cerrar?)</translation>
    </message>
    <message>
        <source>The table is empty: its first row should name the columns</source>
        <translation>La tabla está vacía: su primera fila debe nombrar las columnas</translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation>No se encontró la tabla: %1</translation>
    </message>
    <message>
        <source>Could not read %1: not a regular file</source>
        <translation>No se pudo leer %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Templates folder not found: %1</source>
        <translation>No se encontró la carpeta de plantillas: %1</translation>
    </message>
    <message>
        <source>Template file not found: %1</source>
        <translation>No se encontró el archivo de plantilla: %1</translation>
    </message>
    <message>
        <source>Not a template id: &apos;%1&apos;</source>
        <translation>No es una plantilla conocida: «%1»</translation>
    </message>
    <message>
        <source>%1 is no Excel workbook (.xlsx)</source>
        <translation>%1 no es un libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>%1 is a damaged workbook</source>
        <translation>%1 es un libro dañado</translation>
    </message>
    <message>
        <source>%1 holds a part too large to read</source>
        <translation>%1 contiene una parte demasiado grande para leerla</translation>
    </message>
    <message>
        <source>%1 would unpack to more than 1 GB: save the table as CSV</source>
        <translation>%1 ocuparía más de 1 GB descomprimido: guarda la tabla como CSV</translation>
    </message>
    <message>
        <source>%1 is too large to read: save the table as CSV</source>
        <translation>%1 es demasiado grande para leerlo: guarda la tabla como CSV</translation>
    </message>
    <message>
        <source>%1 could not be read as an Excel workbook (%2)</source>
        <translation>No se pudo leer %1 como libro de Excel (%2)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.</source>
        <translation>No se pueden leer libros de Excel: %1 Vuelve a instalar Maquetra o guarda la tabla como CSV.</translation>
    </message>
    <message>
        <source>The brand logo %1 was skipped: %2.</source>
        <translation>Se omitió el logotipo de marca %1: %2.</translation>
    </message>
    <message>
        <source>Brand setup: not configured | Style: %1</source>
        <translation>Marca: sin configurar | Estilo: %1</translation>
    </message>
    <message>
        <source>The icon index %1 lists no icons.</source>
        <translation>El índice de iconos %1 no contiene ningún icono.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Could not start %1: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is a link leading out of the project folder</source>
        <translation>No se pudo leer %1: es un enlace que sale de la carpeta del proyecto</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>No se pudo leer %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Could not read %1: the file is too large (%2 MB; the limit is %3 MB)</source>
        <translation>No se pudo leer %1: el archivo es demasiado grande (%2 MB; el límite es de %3 MB)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not replace %1</source>
        <translation>No se pudo reemplazar %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: %3</source>
        <translation>No se pudo copiar %1 a %2: %3</translation>
    </message>
    <message>
        <source>Could not keep the times and permissions of %1 on %2</source>
        <translation>No se pudieron conservar las fechas y los permisos de %1 en %2</translation>
    </message>
    <message>
        <source>Page %1 does not exist</source>
        <translation>La página %1 no existe</translation>
    </message>
    <message>
        <source>Could not create a temporary folder in %1: %2</source>
        <translation>No se pudo crear una carpeta temporal en %1: %2</translation>
    </message>
    <message>
        <source>The settings must be a JSON object.</source>
        <translation>La configuración debe ser un objeto JSON.</translation>
    </message>
    <message>
        <source>%1 would hold %2 MB; the limit is %3 MB</source>
        <translation>%1 ocuparía %2 MB; el límite es de %3 MB</translation>
    </message>
</context>
<context>
    <name>TemplateFilters</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>All Sections</source>
        <translation>Todas las secciones</translation>
    </message>
    <message>
        <source>All Businesses</source>
        <translation>Todos los negocios</translation>
    </message>
    <message>
        <source>All Objectives</source>
        <translation>Todos los objetivos</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source>All Sizes</source>
        <translation>Todos los tamaños</translation>
    </message>
    <message>
        <source>All Trades</source>
        <translation>Todos los oficios</translation>
    </message>
    <message>
        <source>All Performance</source>
        <translation>Cualquier rendimiento</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Todas las plantillas</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Lista para tu marca</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>Favorites + Brand Ready</source>
        <translation>Favoritas + listas para tu marca</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendadas</translation>
    </message>
    <message>
        <source>Most Started</source>
        <translation>Las más usadas</translation>
    </message>
    <message>
        <source>Most Exported</source>
        <translation>Las más exportadas</translation>
    </message>
    <message>
        <source>Best Conversion</source>
        <translation>Mejor conversión</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation>La que más convierte</translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation>Alta conversión</translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation>%1 [Lista para tu marca]</translation>
    </message>
</context>
<context>
    <name>TextContrast</name>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3 (needs %4).</source>
        <translation>Contraste más bajo de las plantillas: %1 sobre %2 llega a %3 (necesita %4).</translation>
    </message>
    <message>
        <source>Lowest template contrast: %1 on %2 reads at %3; needs %4. Apply Brand adjusts such text to %5.</source>
        <translation>Contraste más bajo de las plantillas: %1 sobre %2 llega a %3; necesita %4. Aplicar marca ajusta ese texto a %5.</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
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
        <translation>Texto de la llamada a la acción</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Llamada a la acción</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation>Ningún programa de este ordenador pudo abrir la carpeta:
%1</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>maquetra::AIPanel</name>
    <message>
        <source>Prompt or text input</source>
        <translation>Prompt o texto</translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation>Ejecutar herramienta de IA seleccionada</translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation>Herramientas de IA</translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation>Aquí aparecen las sugerencias de la herramienta y sus notas.</translation>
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
        <translation>Insertar recurso seleccionado</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation>✓ Correcto (necesita %1)</translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation>✗ Incorrecto (necesita %1): Aplicar marca usa %2 (%3)</translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation>Vista previa de marca</translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation>Revisa los roles de marca generados antes de aplicarlos al lienzo.</translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation>Cómo se lee el texto sobre los roles que tiene detrás en las plantillas:</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Call-to-action text: %1 | Body text: %2</source>
        <translation>Texto de la llamada a la acción: %1 | Texto principal: %2</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Call to action</source>
        <translation>Llamada a la acción</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Texto principal</translation>
    </message>
    <message>
        <source>Call-to-action text</source>
        <translation>Texto de la llamada a la acción</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>Color del texto principal</translation>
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
        <translation>Tu negocio</translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation>Perfil de marca</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nombre del negocio</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Eslogan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation>Extraer colores</translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation>Ruta del logotipo</translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation>Estilo predefinido</translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation>Se pueden extraer los colores del logotipo.</translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation>Instala el componente de extracción de paletas para sacar los colores de un logotipo automáticamente.</translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation>Vista previa de roles</translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation>Preparación de la marca</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg *.webp)</translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation>Elige primero una imagen de logotipo.</translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation>Preparación de la marca: %1 %
%2</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Punto fuerte: </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueo: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation>Tu marca está lista para aplicarse en plantillas y exportaciones.</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Color principal</translation>
    </message>
    <message>
        <source>Secondary color</source>
        <translation>Color secundario</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation>Tablas (*.csv *.tsv *.txt *.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Hecho, con problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation>Creación en serie</translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation>No se ha elegido ninguna tabla</translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation>Elegir tabla...</translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation>Marcadores del diseño</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Recibe</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation>Columnas de la tabla</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation>Vincular capas de imagen a columnas</translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation>Capa de imagen</translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation>Fila de vista previa en el lienzo</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation>PDF para imprenta (sangrado y marcas de corte)</translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation>Carpetas de proyecto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation>Omitir filas con problemas (si no, se crean conservando el marcador)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Elegir tabla</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation>(sin vincular)</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Fondo de la página</translation>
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
        <translation>No existe esa columna</translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation>(columna %1, sin nombre)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation>Crear %1 diseños</translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation>La fila %1 está completa.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation>Elige la carpeta de destino de los diseños.</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creando...</translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation>Creando %1 de %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n fila</numerusform>
            <numerusform>%1, %n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>Se ha creado %n diseño: %1 completos, %2 con problemas, %3 omitidos, %4 con errores.</numerusform>
            <numerusform>Se han creado %n diseños: %1 completos, %2 con problemas, %3 omitidos, %4 con errores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation>Gestor de campañas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Use case</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation>Tamaños del paquete</translation>
    </message>
    <message>
        <source>Business type</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation>Editar paquetes de campaña guardados</translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation>Nueva campaña</translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation>Publicación de Instagram</translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation>Enlace de Facebook</translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation>Campaña personalizada</translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation>Campaña</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia de %1</translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Plegado</translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Elige un color</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Radio de esquina</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Foco del recorte</translation>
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
        <translation>Tamaños anteriores</translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation>Más tamaños</translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation>Crear un diseño</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño libre</translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation>Cualquier ancho y alto, en píxeles, milímetros o pulgadas</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Cualquier tamaño</translation>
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
        <translation>Generar imagen</translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation>Exportar presentación</translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation>Generar clip</translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation>Selecciona una imagen generada para verla aquí.</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation>Esquema del proyecto</translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation>Biblioteca de personajes</translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation>Planificador de tomas</translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation>Modelos locales</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation>Modelo de imagen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation>Describe la escena, el sujeto, el estilo, la lente, la luz y el ambiente.</translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation>Generar en este ordenador</translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation>Guardar copia del proyecto</translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation>Galería de resultados</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation>Montaje de vídeo</translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation>Tomas en el orden de la presentación</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation>Incluir esta toma al exportar la presentación</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation>Usar toma</translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation>Tarjeta de título</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Pie de texto</translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation>Aplicar texto de la toma</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimiento Ken Burns</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation>Segundos por toma</translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation>Segundos de la tarjeta de título</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation>Cómo ocupan las imágenes un cuadro del tamaño elegido: diseños enteros y fotos cubriéndolo; todas cubriéndolo; o todas enteras</translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation>Generar clip de la toma seleccionada</translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation>Vídeos exportados</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>No hay imagen seleccionada</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Vista previa no disponible</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation>Nuevo proyecto listo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation>Abrir proyecto de Creator Studio</translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation>Error al abrir el proyecto</translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation>Escribe primero una descripción (prompt).</translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation>Ya se está generando una imagen.</translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation>Error al generar la imagen</translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation>Generando la imagen en este ordenador...</translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation>Error en la generación</translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation>Error al exportar la presentación</translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation>Selecciona primero al menos una toma incluida.</translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation>Exportando la presentación...</translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation>Exportación de la presentación cancelada</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation>Ya se está generando un clip.</translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation>Selecciona primero una toma.</translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation>No se encontró la imagen de la toma seleccionada.</translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation>Error al generar el clip</translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation>Generando un clip a partir de %1...</translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation>Error al generar el clip</translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation>Carpeta del proyecto: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation>Proyecto abierto: %1</translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation>%1 Creator Studio</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versión animada de %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>Se ha importado %n exportación de Maquetra en Creator Studio</numerusform>
            <numerusform>Se han importado %n exportaciones de Maquetra en Creator Studio</numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation>Imagen generada: %1</translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation>Imagen generada guardada en %1</translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation>Presentación exportada: %1</translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation>Vídeo exportado en %1</translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation>Clip generado: %1</translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation>Clip guardado en %1</translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation>Convierte tus diseños y fotos en presentaciones y vídeos cortos, directamente en este ordenador.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personajes</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <translation>Guion gráfico</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation>Llegará en una próxima versión: un personaje, mascota o producto que se vea igual en cada toma, a partir de tus imágenes de referencia y un estilo fijo.</translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation>Llegará en una próxima versión: planifica un vídeo toma a toma, con un prompt, un personaje y notas de cámara y ambiente para cada una.</translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation>Las imágenes y los clips se crean en segundo plano, así que puedes seguir trabajando mientras tanto. Aquí verás lo que está en marcha.</translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation>Creando una imagen a partir de este prompt:
%1</translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation>Crear videoclip</translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation>Los videoclips se crean en este ordenador con un modelo guardado en:
%1

Cuando el modelo esté instalado, selecciona una toma y haz clic en Crear videoclip para convertir su imagen en un clip corto con movimiento.</translation>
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
        <translation>Alineación: arrastra las capas para que se ajusten a bordes y centros.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation>No se pudo insertar</translation>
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
        <translation>Capas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios de %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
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
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select: click to select, drag to move</source>
        <translation>Seleccionar: haz clic para seleccionar y arrastra para mover</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text: click on the page to place a text</source>
        <translation>Texto: haz clic en la página para colocar un texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle: drag on the page to draw</source>
        <translation>Rectángulo: arrastra en la página para dibujarlo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Ellipse: drag on the page to draw</source>
        <translation>Elipse: arrastra en la página para dibujarla</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image: choose a picture to place</source>
        <translation>Imagen: elige una imagen para colocarla</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI: show the AI tools</source>
        <translation>IA: muestra las herramientas de IA</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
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
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tareas</translation>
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
        <translation>Buscar formas, iconos y adornos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nada coincide con «%1».</translation>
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
        <translation>El conjunto de iconos no está instalado, así que solo se ofrecen formas y adornos.</translation>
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
        <translation>Revisión de exportación</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation>Fondo transparente (solo PNG)</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>Calidad JPG</translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation>Paquete de exportación</translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation>Tamaños del lote</translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation>Prefijo opcional del lote</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefijo del nombre de archivo</translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation>Incluir el tamaño original del lienzo en la exportación por lotes</translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation>Crear una subcarpeta por cada tamaño exportado</translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation>Recomponer para cada tamaño</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar ahora</translation>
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
        <translation>En este diseño</translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation>La fuente «%1» no está instalada; su texto se muestra en «%2».</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no disponible)</translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation>Ocultar Primeros pasos (sigue en la barra lateral)</translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation>Crea promociones y paquetes de contenido en varios tamaños para tu pequeño negocio con un flujo guiado que parte de tu marca.</translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation>Inicio rápido con tu marca</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar proyecto guiado</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Repetir la última campaña</translation>
    </message>
    <message>
        <source>✓  </source>
        <translation>✓  </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation>Hitos: 1) Marca lista  2) Plantilla elegida  3) Contenido personalizado  4) Paquete de exportación listo</translation>
    </message>
    <message>
        <source>The quickest way to a first campaign: save your brand, choose a Brand Ready template, replace the placeholders, then export a campaign pack.</source>
        <translation>El camino más rápido a tu primera campaña: guarda tu marca, elige una plantilla lista para tu marca, sustituye los marcadores y exporta un paquete de campaña.</translation>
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
        <translation>No se pudo guardar el idioma en el archivo de configuración.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation>Maquetra</translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation>Problemas al iniciar</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation>Abrir un proyecto guardado o un archivo de Publisher (Ctrl+O)</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nuevo desde plantilla</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Explorar plantillas</translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation>Marca y campañas</translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation>Perfil de marca</translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation>Paquetes de campaña</translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation>Historial de publicaciones</translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation>Creator Studio</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation>El camino guiado del kit de marca al paquete de campaña</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation>Abrir carpeta de proyectos</translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation>Abrir última carpeta de exportación</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation>Estado de la IA</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Gestor de modelos</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Lista del primer proyecto</translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation>Acerca de Maquetra</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation>Un diseño en blanco de cualquier tamaño (Ctrl+N)</translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation>Archivos dañados apartados</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>Error al crear el proyecto</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation>Error al abrir la plantilla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation>Proyectos y archivos de Publisher (project.json *.pub);;Archivos de Publisher (*.pub);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation>Elige el project.json de una carpeta de proyecto o un archivo de Publisher (.pub).</translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation>Error en el inicio rápido de campaña</translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation>Inicio rápido de campaña</translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation>Esa campaña ya no está disponible.</translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation>Repetir la última campaña</translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation>Aún no se ha iniciado ninguna campaña.</translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation>Aún no hay exportaciones.</translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation>Carpeta de proyectos: </translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation>Carpeta de modelos: </translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation>Los proyectos se guardan en:</translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation>Los modelos de IA se guardan en:</translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation>El mejor primer paso:</translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation>- Configura tu perfil de marca</translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation>- Elige una plantilla lista para tu marca</translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation>- Usa Inicio rápido con tu marca para aplicar tu imagen automáticamente</translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation>- Exporta una vez para completar la lista del primer proyecto</translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation>Te damos la bienvenida a Maquetra</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir proyecto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Volver a exportar</translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation>Proyecto de Maquetra</translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation>Aún no hay exportaciones recientes. Exporta primero un gráfico de Maquetra y vuelve a abrir Creator Studio para importarlo automáticamente.</translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation>Error en Creator Studio</translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation>Plantillas listas para tu marca</translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation>Error en el inicio guiado</translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation>Continuar proyecto guiado</translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation>Aún no se ha iniciado ningún proyecto guiado.</translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation>Aún no se encuentra la carpeta del último proyecto guiado.</translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation>Plantillas favoritas</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation>Perfil de marca de ejemplo</translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation>Error en el perfil de marca de ejemplo</translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation>Lista para tu marca</translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation>Error en el proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation>Convierte tus últimas exportaciones con marca en versiones animadas para esta marca</translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation>Convierte tus últimas exportaciones con marca en versiones animadas para %1</translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation>Versión animada de %1</translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation>Espacio de %1</translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation>Importar archivos de Publisher...</translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation>Muchos archivos de Publisher, o una carpeta entera, como proyectos de una vez</translation>
    </message>
    <message>
        <source>Promos, social posts, flyers, menu specials and campaign graphics for your business, made on this computer.</source>
        <translation>Promociones, publicaciones para redes, folletos, ofertas del menú y gráficos de campaña para tu negocio, creados en este ordenador.</translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation>Exporta un diseño para ver qué funciona</translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation>Cancelar seleccionada</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar terminadas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation>Esa tarea ya no está en la lista.</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Tareas</translation>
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
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>Maquetra mostrará el nuevo idioma la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation>Modelo en archivo</translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation>Modelo en carpeta</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation>Gestor de modelos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Required For</source>
        <translation>Necesario para</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation>Ruta / Instalación</translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation>Instalar modelo de ampliación (ONNX)...</translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation>Quitar modelo de ampliación</translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation>Modelo de ampliación eliminado.</translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation>Instalar carpeta de modelo de imagen...</translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation>Quitar modelo de imagen</translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation>Modelo de texto a imagen eliminado.</translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation>Ayuda para instalar la eliminación de fondos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation>Modelo para quitar fondos:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation>No instalado. En la carpeta de código fuente de Maquetra, «bash scripts/fetch-bg-model.sh third_party/bg_remove %1» instala este modelo junto a los demás.</translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation>No se pudo elegir el modelo</translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation>Seleccionar archivo de modelo ONNX</translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation>Modelo ONNX (*.onnx)</translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation>Seleccionar carpeta de modelo de difusión local</translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation>Error al instalar</translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation>Instalado en:
%1</translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation>Error al quitar</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation>Añade modelos de IA a Maquetra para que sus herramientas de IA funcionen directamente en este ordenador.

Tu carpeta de modelos:
%1</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Eliminación de fondos</translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation>La eliminación de fondos usa un modelo de recorte en este ordenador; no se sube nada. Para instalarlo:

%1</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation>Abrir gestor de modelos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation>Los modelos de IA se guardan en:
%1

Lo que puedes usar:</translation>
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
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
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
        <translation>Mover esta página antes</translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation>Mover esta página después</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation>Doble clic para cambiar el nombre</translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation>Revisión de impresión: lista, con avisos.</translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation>Revisión de impresión: todas las imágenes tienen los píxeles que necesita la impresión.</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation>Listo para imprenta (6 mm de zona de información, marcas fuera del sangrado)</translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation>PDF para imprenta (CMYK, PDF/X-4)</translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation>Opciones del PDF para imprenta</translation>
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
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exportar de todos modos</translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation>Bloqueo: </translation>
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
        <translation>Duplica los píxeles de «%1» (se puede deshacer); después vuelve a exportar.</translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Revisión de impresión: %n elemento se imprimirá mal.</numerusform>
            <numerusform>Revisión de impresión: %n elementos se imprimirán mal.</numerusform>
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
        <translation>Esperando a que termine otra tarea…</translation>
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
        <translation>Resalta palabras en el lienzo y usa después estas opciones.</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sustituir imagen</translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation>Gira en el sentido de las agujas del reloj sobre el centro. Con varias capas, giran juntas.</translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation>Forma personalizada</translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation>Cambiar logotipo</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation>Relleno degradado</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Sombra paralela</translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation>Déjalo vacío para conservar los colores propios del SVG</translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation>Aplicar propiedades</translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation>Posición y tamaño</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation>Relleno y trazo</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation>Esquinas redondeadas. 0 es una esquina recta.</translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation>Cambiar el tamaño solo del texto resaltado (0 mantiene el tamaño de la capa)</translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation>Selecciona una sola imagen para sustituirla</translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation>Los nombres no cambian en la edición múltiple</translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation>Aplicar un nombre de sección común</translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation>El texto no cambia</translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation>Déjalo vacío para conservar los colores de texto actuales</translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation>Déjalo vacío para conservar los rellenos actuales</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n capa seleccionada</numerusform>
            <numerusform>%n capas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Estilo de borde</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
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
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Text Align</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Text Padding</source>
        <translation>Margen interior</translation>
    </message>
    <message>
        <source>Paragraph Gap</source>
        <translation>Espacio entre párrafos</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line Start</source>
        <translation>Inicio de línea</translation>
    </message>
    <message>
        <source>Line End</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Radio de esquina</translation>
    </message>
    <message>
        <source>Icon Colour</source>
        <translation>Color del icono</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Image Fit</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation>Foco del recorte</translation>
    </message>
    <message>
        <source>Crop Offset X</source>
        <translation>Desplazamiento del recorte X</translation>
    </message>
    <message>
        <source>Crop Offset Y</source>
        <translation>Desplazamiento del recorte Y</translation>
    </message>
    <message>
        <source>Crop Zoom</source>
        <translation>Zoom del recorte</translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation>Importar archivos de Publisher</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation>Con limitaciones</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation>No se pudo importar %1:
%2</translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation>No se ha traído:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Avisos:</translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation>Se ha traído todo lo que contiene el archivo.</translation>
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
            <numerusform>%n marco colocado</numerusform>
            <numerusform>%n marcos colocados</numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Proyecto: %1</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importados: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Cancelado: %n archivo no se ha importado.</numerusform>
            <numerusform>Cancelado: %n archivos no se han importado.</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation>Selecciona un archivo para ver qué se ha traído.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>Importando %n archivo de Publisher...</numerusform>
            <numerusform>Importando %n archivos de Publisher...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation>Error al importar los archivos de Publisher</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 de %2 · %3</translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation>Cancelando después del archivo en curso...</translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation>¿Importar los archivos de Publisher elegidos, o todos los archivos de Publisher de una carpeta y sus subcarpetas?</translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation>Elegir archivos...</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Elegir una carpeta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation>Archivos de Publisher (*.pub *.PUB)</translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation>Carpeta de archivos de Publisher</translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation>Carpeta para los proyectos nuevos</translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation>No hay ningún archivo de Publisher (.pub) en %1.</translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Exports</source>
        <translation>Exportaciones</translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation>Campañas clonadas</translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation>Historial de publicaciones y exportaciones</translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation>Buscar nombres de proyecto, de campaña o archivos exportados</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation>Reabrir proyecto</translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation>Volver a exportar</translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation>Enviar a Creator Studio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation>Gráfico exportado | %1 | %2</translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation>Conjunto de variantes de campaña | %1 | %2</translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation>Aún no hay actividad que coincida con este filtro. Termina una exportación o una campaña clonada para crear este historial.</translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exportado con %n punto pendiente</numerusform>
            <numerusform>%1 | exportado con %n puntos pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation>Empezar un proyecto nuevo en un lienzo en blanco</translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation>Guardar tu proyecto</translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation>Volver a abrirlo desde tus proyectos recientes</translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation>Recuperar un diseño desde su autoguardado</translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation>Empezar un diseño desde una plantilla</translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation>Exportar un PNG</translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation>Exportar un PNG con fondo transparente</translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation>Exportar un JPG sobre fondo blanco</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exportar un PDF</translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation>Quitar el fondo de una foto (cuando esté instalada la eliminación de fondos)</translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation>Ampliar una imagen al doble</translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation>Ampliar una imagen con el modelo de IA (cuando esté instalado)</translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation>Seguir una tarea en el panel de tareas y cancelar una</translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation>Lista del primer proyecto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation>Antes de compartir tu primer diseño, prueba cada uno de estos pasos una vez. Las marcas son solo para ti: no se guardan.</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation>Tamaño desconocido</translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation>Aquí aparecerán tus diseños. Empieza con un tamaño de arriba o una plantilla de abajo.</translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation>Proyectos más recientes</translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation>Proyectos anteriores</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Proyectos recientes</translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation>Escalar las capas existentes al nuevo lienzo</translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation>Escalar las capas de forma uniforme</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Cambiar tamaño del lienzo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation>Escalar todas las capas por el mismo factor y centrar el diseño en el nuevo lienzo</translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation>Vincular ancho y alto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message>
        <source>Hide Files</source>
        <translation>Ocultar archivos</translation>
    </message>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>Mostrar %n archivo</numerusform>
            <numerusform>Mostrar %n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation>Tamaños personalizados, separados por comas</translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation>Buscar tamaños</translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation>No es un tamaño conocido, se omite en la exportación: %1</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>Grupo: </translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation>Inicios %1 | Exportaciones %2</translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Categoría: </translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Tamaños: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Secciones: </translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation>Sectores: </translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation>Objetivos: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Etiquetas: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Calidad: </translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation>Rendimiento: </translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation>Nota de favorita: </translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation>Grupo de favoritas: </translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Inicios: %1</translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation>Exportaciones: %1</translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation>Conversión: %1 %</translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Pensada para marcas</translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation>Busca por nombre de plantilla, uso, sección o etiqueta</translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation>Ninguna plantilla coincide</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation>Secciones de la plantilla seleccionada, separadas por comas</translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation>Guardar secciones</translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation>Error al guardar las secciones</translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation>Nota de favorita para la plantilla seleccionada</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation>Error al guardar la nota</translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation>Grupo de favoritas, por ejemplo Lanzamientos</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Guardar grupo</translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation>Error al guardar el grupo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation>Error al marcar como favorita</translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation>Usar plantilla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Quitar de favoritas</translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation>%1 [Favorita]</translation>
    </message>
    <message>
        <source>Trades: </source>
        <translation>Oficios: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Oficio</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatePanel</name>
    <message>
        <source>Category: </source>
        <translation>Categoría: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Secciones: </translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation>Etiquetas: </translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation>Tamaños: </translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation>Pensada para marcas</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar plantilla</translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation>Actualizar plantillas</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation>Tamaños: </translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation>Explorar todas las plantillas</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Buscar plantillas</translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation>Las plantillas aparecerán aquí cuando esté instalada la biblioteca de plantillas.</translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation>Ninguna plantilla coincide con estos filtros.</translation>
    </message>
</context>
</TS>
