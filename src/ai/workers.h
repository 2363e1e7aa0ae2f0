#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QThread;

namespace maquetra {

class JobQueue;
class TextToImageService;
class UpscaleOnnxService;
class UpscaleService;

// The image-to-video clip service as its worker sees it (Creator Studio implements it).
class ClipGenerator {
 public:
  virtual ~ClipGenerator() = default;
  // Blocking for minutes; returns the output path.
  virtual QString generate_clip(const QString& image_path, const QString& output_path, double seconds,
                                int fps) = 0;
};

// One piece of background work on a thread of its own. `finished` carries the output's file
// name, `failed` the error message; neither is emitted when a job turns out cancelled.
// `run_ended` follows every run whatever its outcome: it ends the thread and deletes the
// worker.
class BackgroundWorker : public QObject {
  Q_OBJECT

 public:
  virtual void run() = 0;

 signals:
  void finished(const QString& file_name);
  void failed(const QString& message);
  void run_ended();

 protected:
  // The message of the exception being handled, fit to show.
  static QString current_error_message();
};

// A worker with a job record: it checks the job's cancel mark before and after the service
// call and reports the outcome through the queue.
class JobWorker : public BackgroundWorker {
  Q_OBJECT

 public:
  JobWorker(JobQueue& queue, QString job_id, QString asset_name);
  void run() override;

 protected:
  virtual void call_service() = 0;

 private:
  void run_job();

  JobQueue& queue_;
  QString job_id_;
  QString asset_name_;
};

class UpscaleWorker final : public JobWorker {
  Q_OBJECT

 public:
  UpscaleWorker(JobQueue& queue, QString job_id, UpscaleService& service, QString source, QString destination,
                QString asset_name);

 private:
  void call_service() override;
  UpscaleService& service_;
  QString source_;
  QString destination_;
};

class UpscaleOnnxWorker final : public JobWorker {
  Q_OBJECT

 public:
  UpscaleOnnxWorker(JobQueue& queue, QString job_id, UpscaleOnnxService& service, QString source,
                    QString destination, QString asset_name);

 private:
  void call_service() override;
  UpscaleOnnxService& service_;
  QString source_;
  QString destination_;
};

class TextToImageWorker final : public JobWorker {
  Q_OBJECT

 public:
  TextToImageWorker(JobQueue& queue, QString job_id, TextToImageService& service, QString prompt,
                    QString destination, QString asset_name, int width, int height);

 private:
  void call_service() override;
  TextToImageService& service_;
  QString prompt_;
  QString destination_;
  int width_;
  int height_;
};

// Creator Studio's clip worker; it has no job record and no cancel.
class CreatorStudioImageToVideoWorker final : public BackgroundWorker {
  Q_OBJECT

 public:
  CreatorStudioImageToVideoWorker(ClipGenerator& service, QString image_path, QString output_path,
                                  QString output_name, double seconds, int fps);
  void run() override;

 private:
  ClipGenerator& service_;
  QString image_path_;
  QString output_path_;
  QString output_name_;
  double seconds_;
  int fps_;
};

using WorkerCallback = std::function<void(const QString&)>;

template <typename W>
using StartedWorker = std::pair<QThread*, W*>;

// Each start function runs its worker on a new thread and returns (thread, worker). The
// callbacks run on the thread of `context` (the application object when none is given: the
// UI thread) as queued calls, and are dropped if `context` is destroyed first. Thread and
// worker delete themselves when the run ends; the handles must not be used after a
// callback has run, nor after a cancelled job's thread has ended. When the application
// quits, it waits for threads still running so that no service is destroyed under them.
StartedWorker<UpscaleWorker> start_upscale(JobQueue& queue, const QString& job_id, UpscaleService& service,
                                           const QString& source, const QString& destination,
                                           const QString& asset_name, WorkerCallback on_finished,
                                           WorkerCallback on_failed, QObject* context = nullptr);
StartedWorker<UpscaleOnnxWorker> start_upscale_onnx(JobQueue& queue, const QString& job_id,
                                                    UpscaleOnnxService& service, const QString& source,
                                                    const QString& destination, const QString& asset_name,
                                                    WorkerCallback on_finished, WorkerCallback on_failed,
                                                    QObject* context = nullptr);
StartedWorker<TextToImageWorker> start_text_to_image(JobQueue& queue, const QString& job_id,
                                                     TextToImageService& service, const QString& prompt,
                                                     const QString& destination, const QString& asset_name,
                                                     int width, int height, WorkerCallback on_finished,
                                                     WorkerCallback on_failed, QObject* context = nullptr);
StartedWorker<CreatorStudioImageToVideoWorker> start_creator_studio_image_to_video(
    ClipGenerator& service, const QString& image_path, const QString& output_path, const QString& output_name,
    double seconds, int fps, WorkerCallback on_finished, WorkerCallback on_failed,
    QObject* context = nullptr);

}  // namespace maquetra
