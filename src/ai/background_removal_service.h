#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <mutex>

#include "ai/segmentation_preprocessing.h"

namespace maquetra {

class JobControl;
class OnnxSession;

// Cuts the subject of a picture out onto a transparent background with a salient-object
// segmentation model run locally on ONNX Runtime. The model is the user's
// "{models}/bg_remove/model.onnx" when one is placed there, else the one the set-up step
// installs with the program (IS-Net, in the installed-model folder, in the weights chosen in
// the model manager). Each model's preprocessing comes from the descriptor file beside it
// (segmentation_preprocessing.h); a model without one is fed as U2-Net expects. The model's
// session is built on the first run and kept for the next ones (it costs seconds and, while
// it runs, most of a gigabyte), built again only when another model file is in use or the
// file changed; runs take turns, one at a time. Nothing is downloaded.
class BackgroundRemovalService {
 public:
  // Creates the cache folder (which it does not otherwise use). `installed_dir` is the folder
  // of the model installed with the program ("" when there is none).
  BackgroundRemovalService(QString models_dir, QString cache_dir, QString installed_dir = {});

  // Where the user places a model of their own.
  QString model_path() const;
  // The model that runs: the user's when present, else the installed weights chosen in the
  // model manager (background_weights.h), else "".
  QString active_model_path() const;
  static QString model_in_use(const QString& models_dir, const QString& installed_dir);
  // ONNX Runtime can be loaded and a model is in place.
  static bool facility_installed(const QString& models_dir, const QString& installed_dir = {});
  bool is_available() const { return facility_installed(models_dir_, installed_dir_); }
  // What the user has to do to make the facility work.
  static QString install_instructions(const QString& models_dir);

  // Writes the source (any picture, turned upright by its orientation tag) as an RGBA PNG of
  // the same size whose background is transparent, whatever the output's extension, and
  // returns the output path. Reports its stages to `control` and stops with CancelledError
  // once it is cancelled: between the stages, inside the model run (where the runtime allows)
  // and always before anything is written. Throws BackendUnavailableError when the facility is
  // not installed. Blocking: seconds for a large photo.
  QString remove_background(const QString& source_image, const QString& output_image,
                            const JobControl* control = nullptr);

  ~BackgroundRemovalService();

 private:
  struct LoadedModel;
  // The session of `model`, built when the one kept is of another file or of an older one.
  OnnxSession& session_for(const QString& model, const JobControl* control);

  QString models_dir_;
  QString cache_dir_;
  QString installed_dir_;
  std::mutex mutex_;  // one run at a time, and the kept session
  std::unique_ptr<LoadedModel> loaded_;
};

// The model's subject mask of the picture at the picture's own resolution (Grayscale8, 255 =
// subject): the model's first input gets a copy resized to the model's input size
// (`rule.input_side` when the model leaves it free) and normalised by `rule`; the first
// output's first channel, read as `rule.output` says, is resized back smoothly. With a
// control, a cancel stops the model run between two of its operations.
QImage subject_mask(OnnxSession& session, const QImage& picture, const SegmentationPreprocessing& rule = {},
                    const JobControl* control = nullptr);

// The picture as 8-bit RGBA (straight alpha) cut out by its subject mask, refined against a
// plain backdrop (cutout_refinement.h). The colours are the picture's own, never the model's
// copy's, apart from the decontaminated edge.
QImage cut_out_subject(OnnxSession& session, const QImage& picture, const SegmentationPreprocessing& rule = {},
                       const JobControl* control = nullptr);

}  // namespace maquetra
