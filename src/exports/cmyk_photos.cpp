#include "exports/cmyk_photos.h"

namespace maquetra {

namespace {

// Photos handed to the coding thread and not yet coded, at most.
constexpr size_t MAX_WAITING = 2;

}  // namespace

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
  // Painting may outrun the coding: it waits for the oldest photos rather than holding the
  // pixels of every photo still to code.
  while (photos_.size() - coded_ >= MAX_WAITING) photos_[coded_++].coded.wait();
  // The pixels go with the work, not with its result: they are let go once coded.
  auto coded = std::make_shared<std::promise<DctImage>>();
  photos_.push_back({photo.cacheKey(), stand_in_image(static_cast<int>(photos_.size())), coded->get_future().share()});
  pool_.start([coder = coder_.get(), photo, coded] {
    try {
      coded->set_value(coder->code(photo));
    } catch (...) {
      coded->set_exception(std::current_exception());
    }
  });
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
