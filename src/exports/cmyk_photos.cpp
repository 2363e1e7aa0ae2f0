#include "exports/cmyk_photos.h"

namespace maquetra {

CmykPhotos::CmykPhotos(std::unique_ptr<CmykPhotoCoder> coder) : coder_(std::move(coder)) {
  // One photo at a time beside the painting thread: a machine of two cores is busy then.
  pool_.setMaxThreadCount(1);
}

CmykPhotos::~CmykPhotos() {
  // An export that stopped codes no more photos.
  pool_.clear();
  pool_.waitForDone();
}

QImage CmykPhotos::stand_in(const QString&, QSize) { return {}; }

QImage CmykPhotos::photo_stand_in(const QImage& photo) {
  if (photo.isNull()) return {};
  for (const Photo& known : photos_) {
    if (known.key == photo.cacheKey()) return known.stand_in;
  }
  auto task = std::make_shared<std::packaged_task<DctImage()>>(
      [coder = coder_.get(), photo] { return coder->code(photo); });
  photos_.push_back(
      {photo.cacheKey(), stand_in_image(static_cast<int>(photos_.size())), task->get_future().share()});
  pool_.start([task] { (*task)(); });
  return photos_.back().stand_in;
}

bool CmykPhotos::find(PdfFinisher& pdf) {
  std::optional<std::vector<PdfImageFound>> found = find_stand_ins(pdf, photos_.size());
  if (!found) return false;
  found_ = std::move(*found);
  return true;
}

void CmykPhotos::embed(PdfFinisher& pdf) {
  for (const PdfImageFound& image : found_)
    pdf.replace_image(image.image, photos_[static_cast<size_t>(image.number)].coded.get());
}

}  // namespace maquetra
