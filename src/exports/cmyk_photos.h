#pragma once

#include <QImage>
#include <QThreadPool>
#include <future>
#include <memory>
#include <vector>

#include "exports/pdf_finishing.h"
#include "exports/stand_in_images.h"

namespace maquetra {

// Photos of a CMYK print file coded while its pages are painted: the writer draws a
// stand-in where a photo goes, one thread of its own converts and codes the photo's pixels
// meanwhile, and afterwards each stand-in takes its coded photo. A photo drawn many times
// (pages that repeat it) is coded once. Picture files are not taken as they are: a CMYK
// file has no place for an RGB file's bytes.
class CmykPhotos final : public PictureStandIns {
 public:
  explicit CmykPhotos(std::unique_ptr<CmykPhotoCoder> coder);
  ~CmykPhotos() override;  // drops the photos not yet coded and waits for the one being coded
  CmykPhotos(const CmykPhotos&) = delete;
  CmykPhotos& operator=(const CmykPhotos&) = delete;

  QImage stand_in(const QString& path, QSize size) override;
  QImage photo_stand_in(const QImage& photo) override;
  bool find(PdfFinisher& pdf) override;
  // Waits for the photos still being coded.
  void embed(PdfFinisher& pdf) override;

 private:
  struct Photo {
    qint64 key = 0;  // the photo's cache key: the same pixels give the same key
    QImage stand_in;
    std::shared_future<DctImage> coded;
  };
  std::unique_ptr<CmykPhotoCoder> coder_;
  QThreadPool pool_;
  std::vector<Photo> photos_;
  size_t coded_ = 0;  // photos before this one are coded
  std::vector<PdfImageFound> found_;
};

}  // namespace maquetra
