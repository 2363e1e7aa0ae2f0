#pragma once

#include <QImage>
#include <QString>

namespace maquetra {

class JobControl;
class OnnxSession;

// Cuts the subject of a picture out onto a transparent background with a salient-object
// segmentation model of the U2-Net family, run locally on ONNX Runtime. The model is the
// file "{models}/bg_remove/model.onnx"; no model ships with the program and nothing is ever
// downloaded. Keeps no state: the model is loaded for each picture, so a model placed or
// replaced meanwhile is used at once.
class BackgroundRemovalService {
 public:
  // Creates the cache folder (which it does not otherwise use).
  BackgroundRemovalService(QString models_dir, QString cache_dir);

  QString model_path() const;
  // ONNX Runtime can be loaded and the model file is in place.
  static bool facility_installed(const QString& models_dir);
  bool is_available() const { return facility_installed(models_dir_); }
  // What the user has to do to make the facility work.
  static QString install_instructions(const QString& models_dir);

  // Writes the source (any picture) as an RGBA PNG of the same size whose background is
  // transparent, whatever the output's extension, and returns the output path. Throws
  // BackendUnavailableError when the facility is not installed. Blocking. With a control, a
  // cancel stops it before the model run, inside it (where the runtime allows) and before
  // anything is written.
  QString remove_background(const QString& source_image, const QString& output_image,
                            const JobControl* control = nullptr) const;

 private:
  QString models_dir_;
  QString cache_dir_;
};

// The picture as 8-bit RGBA with the model's subject mask applied to its alpha: the model's
// first input gets the picture resized to the model's input size (320 x 320 when the model
// leaves it free) and normalised as U2-Net expects; the first output's first channel,
// stretched to 0..1, is resized back to the picture's size and multiplies the alpha.
QImage cut_out_subject(OnnxSession& session, const QImage& picture, const JobControl* control = nullptr);

}  // namespace maquetra
