#include "ai/workers.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>
#include <new>

#include "ai/job_queue.h"
#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"

namespace maquetra {

QString BackgroundWorker::current_error_message() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Not enough memory to finish this job.");
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("The job failed with an unexpected error.");
  }
}

JobWorker::JobWorker(JobQueue& queue, QString job_id, QString asset_name)
    : queue_(queue), job_id_(std::move(job_id)), asset_name_(std::move(asset_name)) {}

void JobWorker::run() {
  run_job();
  emit run_ended();
}

void JobWorker::run_job() {
  if (!queue_.start_job(job_id_)) return;  // cancelled (or cleared) before it started
  try {
    call_service();
  } catch (...) {
    const QString message = current_error_message();
    if (queue_.fail_job(job_id_, message)) emit failed(message);
    return;
  }
  // A job cancelled while the service worked keeps its output file but reports nothing.
  if (queue_.finish_job(job_id_)) emit finished(asset_name_);
}

UpscaleWorker::UpscaleWorker(JobQueue& queue, QString job_id, UpscaleService& service, QString source,
                             QString destination, QString asset_name)
    : JobWorker(queue, std::move(job_id), std::move(asset_name)),
      service_(service),
      source_(std::move(source)),
      destination_(std::move(destination)) {}

void UpscaleWorker::call_service() { service_.upscale_2x(source_, destination_); }

UpscaleOnnxWorker::UpscaleOnnxWorker(JobQueue& queue, QString job_id, UpscaleOnnxService& service,
                                     QString source, QString destination, QString asset_name)
    : JobWorker(queue, std::move(job_id), std::move(asset_name)),
      service_(service),
      source_(std::move(source)),
      destination_(std::move(destination)) {}

void UpscaleOnnxWorker::call_service() { service_.upscale(source_, destination_); }

TextToImageWorker::TextToImageWorker(JobQueue& queue, QString job_id, TextToImageService& service,
                                     QString prompt, QString destination, QString asset_name, int width,
                                     int height)
    : JobWorker(queue, std::move(job_id), std::move(asset_name)),
      service_(service),
      prompt_(std::move(prompt)),
      destination_(std::move(destination)),
      width_(width),
      height_(height) {}

void TextToImageWorker::call_service() { service_.generate(prompt_, destination_, width_, height_); }

CreatorStudioImageToVideoWorker::CreatorStudioImageToVideoWorker(ClipGenerator& service, QString image_path,
                                                                 QString output_path, QString output_name,
                                                                 double seconds, int fps)
    : service_(service),
      image_path_(std::move(image_path)),
      output_path_(std::move(output_path)),
      output_name_(std::move(output_name)),
      seconds_(seconds),
      fps_(fps) {}

void CreatorStudioImageToVideoWorker::run() {
  try {
    service_.generate_clip(image_path_, output_path_, seconds_, fps_);
    emit finished(output_name_);
  } catch (...) {
    emit failed(current_error_message());
  }
  emit run_ended();
}

namespace {

template <typename W>
StartedWorker<W> start_worker(W* worker, WorkerCallback on_finished, WorkerCallback on_failed,
                              QObject* context) {
  QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
  auto* thread = new QThread;
  worker->moveToThread(thread);
  QObject::connect(thread, &QThread::started, worker, &BackgroundWorker::run);
  // The receiver lives on the UI thread, so these are queued calls made there.
  QObject::connect(worker, &BackgroundWorker::finished, receiver,
                   [callback = std::move(on_finished)](const QString& name) {
                     if (callback) callback(name);
                   });
  QObject::connect(worker, &BackgroundWorker::failed, receiver,
                   [callback = std::move(on_failed)](const QString& message) {
                     if (callback) callback(message);
                   });
  // Ending the thread must not wait for the UI thread (which may itself be waiting for
  // this thread at shutdown): quit is called directly from the worker's thread.
  QObject::connect(worker, &BackgroundWorker::run_ended, thread, &QThread::quit, Qt::DirectConnection);
  QObject::connect(worker, &BackgroundWorker::run_ended, worker, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
  }
  thread->start();
  return {thread, worker};
}

}  // namespace

StartedWorker<UpscaleWorker> start_upscale(JobQueue& queue, const QString& job_id, UpscaleService& service,
                                           const QString& source, const QString& destination,
                                           const QString& asset_name, WorkerCallback on_finished,
                                           WorkerCallback on_failed, QObject* context) {
  return start_worker(new UpscaleWorker(queue, job_id, service, source, destination, asset_name),
                      std::move(on_finished), std::move(on_failed), context);
}

StartedWorker<UpscaleOnnxWorker> start_upscale_onnx(JobQueue& queue, const QString& job_id,
                                                    UpscaleOnnxService& service, const QString& source,
                                                    const QString& destination, const QString& asset_name,
                                                    WorkerCallback on_finished, WorkerCallback on_failed,
                                                    QObject* context) {
  return start_worker(new UpscaleOnnxWorker(queue, job_id, service, source, destination, asset_name),
                      std::move(on_finished), std::move(on_failed), context);
}

StartedWorker<TextToImageWorker> start_text_to_image(JobQueue& queue, const QString& job_id,
                                                     TextToImageService& service, const QString& prompt,
                                                     const QString& destination, const QString& asset_name,
                                                     int width, int height, WorkerCallback on_finished,
                                                     WorkerCallback on_failed, QObject* context) {
  return start_worker(
      new TextToImageWorker(queue, job_id, service, prompt, destination, asset_name, width, height),
      std::move(on_finished), std::move(on_failed), context);
}

StartedWorker<CreatorStudioImageToVideoWorker> start_creator_studio_image_to_video(
    ClipGenerator& service, const QString& image_path, const QString& output_path, const QString& output_name,
    double seconds, int fps, WorkerCallback on_finished, WorkerCallback on_failed, QObject* context) {
  return start_worker(
      new CreatorStudioImageToVideoWorker(service, image_path, output_path, output_name, seconds, fps),
      std::move(on_finished), std::move(on_failed), context);
}

}  // namespace maquetra
