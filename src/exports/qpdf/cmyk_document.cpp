/*
 * Turns the RGB colours of PDF pages into DeviceCMYK inside the open document. For each page it
 * first walks the objects reachable from the page dictionary, converting pictures, shadings, named
 * colour spaces, transparency groups, forms and tiling patterns, and then rewrites the page's own
 * content stream. One converter serves all pages and remembers the indirect objects it has met, so
 * one shared between pages is handled once. Colour ramps are sampled and rebuilt as short straight
 * pieces between ink values. Objects in a form the code does not handle keep both their data and
 * their RGB colour space, so the two still agree.
 */
#include "exports/qpdf/cmyk_document.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>

#include <zlib.h>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "exports/qpdf/cmyk_colours.h"
#include "exports/qpdf/cmyk_content_filter.h"
#include "exports/qpdf/jpeg_codec.h"
#include "exports/qpdf/pdf_colour_spaces.h"

namespace maquetra {

namespace {

using Rgb = std::array<double, 3>;

// Pieces each interval of a colour function is cut into: a ramp converted at its ends only
// would pass through other colours than the RGB ramp does.
constexpr int PIECES_PER_RAMP = 8;

QPDFObjectHandle number_array(const std::array<double, 4>& values) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (const double value : values) array.appendItem(QPDFObjectHandle::newReal(value, 4, true));
  return array;
}

// One item that is not a number empties the whole result, so callers can check the size alone to
// know they have a complete colour or list.
std::vector<double> numbers_of(QPDFObjectHandle array) {
  std::vector<double> numbers;
  if (!array.isArray()) return numbers;
  for (QPDFObjectHandle item : array.aitems()) {
    if (!item.isNumber()) return {};
    numbers.push_back(item.getNumericValue());
  }
  return numbers;
}

// Falls back to 0 to 1 when the domain is missing or incomplete. Only the first pair is read, as
// the functions handled here have one input.
std::pair<double, double> domain_of(QPDFObjectHandle function) {
  const std::vector<double> domain = numbers_of(dictionary_key(function, "/Domain"));
  if (domain.size() < 2) return {0.0, 1.0};
  return {domain[0], domain[1]};
}

// The parts of a stitching (type 3) function: each serves an interval of the input, which
// is mapped onto the part's own input.
struct StitchedPart {
  double from = 0;
  double to = 0;
  double encode_from = 0;
  double encode_to = 1;
  QPDFObjectHandle function;
  double input(double x) const {
    // Maps the interval linearly onto the encode range, which may run backwards: with 0.5 to 1
    // encoded as 1 to 0, x = 0.625 gives 1 + 0.125 · (-1) / 0.5 = 0.75. An interval without width
    // gives its encode start instead of dividing by zero.
    return to > from ? encode_from + (x - from) * (encode_to - encode_from) / (to - from) : encode_from;
  }
};

bool is_function_type(QPDFObjectHandle function, int type) {
  QPDFObjectHandle value = dictionary_key(function, "/FunctionType");
  return value.isInteger() && value.getIntValue() == type;
}

std::vector<StitchedPart> stitched_parts(QPDFObjectHandle function) {
  const auto [low, high] = domain_of(function);
  QPDFObjectHandle functions = dictionary_key(function, "/Functions");
  const std::vector<double> bounds = numbers_of(dictionary_key(function, "/Bounds"));
  const std::vector<double> encode = numbers_of(dictionary_key(function, "/Encode"));
  const size_t count = functions.isArray() ? static_cast<size_t>(functions.getArrayNItems()) : 0;
  // A function of n parts needs n - 1 bounds and 2n encode numbers. The check has to come before
  // the loop, which indexes both lists without looking at their sizes.
  if (count == 0 || bounds.size() + 1 != count || encode.size() != 2 * count)
    throw std::invalid_argument("a broken stitching function");
  std::vector<StitchedPart> parts;
  for (size_t k = 0; k < count; ++k) {
    // The domain closes the outer ends: bounds 0.3 and 0.6 over 0 to 1 give the intervals 0 to
    // 0.3, 0.3 to 0.6 and 0.6 to 1.
    parts.push_back({k == 0 ? low : bounds[k - 1], k + 1 == count ? high : bounds[k], encode[2 * k],
                     encode[2 * k + 1], functions.getArrayItem(static_cast<int>(k))});
  }
  return parts;
}

// The value of an exponential (type 2) or stitching (type 3) colour function of one input
// and three outputs; std::invalid_argument for any other.
Rgb evaluate(QPDFObjectHandle function, double input, int depth = 0) {
  // Ends the recursion for a stitching function that contains itself, directly or through others.
  if (depth > 8) throw std::invalid_argument("colour functions nest too deeply");
  const auto [low, high] = domain_of(function);
  // std::clamp requires its lower limit not to exceed the upper one, so a reversed domain is put
  // in order first.
  const double x = std::clamp(input, std::min(low, high), std::max(low, high));
  if (is_function_type(function, 2)) {
    std::vector<double> c0 = numbers_of(dictionary_key(function, "/C0"));
    std::vector<double> c1 = numbers_of(dictionary_key(function, "/C1"));
    QPDFObjectHandle exponent = dictionary_key(function, "/N");
    if (c0.size() != 3 || c1.size() != 3 || !exponent.isNumber())
      throw std::invalid_argument("not a three-colour ramp");
    // With exponent 1 this is a straight ramp from C0 to C1; other exponents bend it, which is why
    // ramps are sampled at several points before conversion.
    const double t = std::pow(x, exponent.getNumericValue());
    return {c0[0] + t * (c1[0] - c0[0]), c0[1] + t * (c1[1] - c0[1]), c0[2] + t * (c1[2] - c0[2])};
  }
  if (is_function_type(function, 3)) {
    const std::vector<StitchedPart> parts = stitched_parts(function);
    // An input exactly on a bound belongs to the part after it: with parts 0 to 0.5 and 0.5 to 1,
    // x = 0.5 picks the second. The last part takes all that remains, the upper end of the domain
    // included.
    size_t k = 0;
    while (k + 1 < parts.size() && x >= parts[k].to) ++k;
    return evaluate(parts[k].function, parts[k].input(x), depth + 1);
  }
  throw std::invalid_argument("an unsupported colour function");
}

// One straight piece of a colour ramp.
struct Piece {
  double from = 0;
  double to = 0;
  Rgb start{};
  Rgb end{};
};

// The pieces of a function over its domain. A stitching function is cut at its own bounds
// first, each part evaluated from its own function, so that hard steps stay hard.
std::vector<Piece> pieces_of(QPDFObjectHandle function) {
  std::vector<StitchedPart> parts;
  if (is_function_type(function, 3)) {
    parts = stitched_parts(function);
  } else {
    const auto [low, high] = domain_of(function);
    // Encoding the domain onto itself makes input(x) return x, so a plain ramp runs through the
    // same loop as a stitched one.
    parts.push_back({low, high, low, high, function});
  }
  std::vector<Piece> pieces;
  for (const StitchedPart& part : parts) {
    // Parts of no width, as two equal bounds produce, would give pieces of no width; they are left
    // out.
    if (!(part.to > part.from)) continue;
    const auto at = [&](int p) { return part.from + (part.to - part.from) * p / PIECES_PER_RAMP; };
    for (int p = 0; p < PIECES_PER_RAMP; ++p) {
      const double a = at(p);
      // The last piece ends on the part's own limit rather than a computed one, so it meets the
      // start of the next part without a rounding gap.
      const double b = p + 1 == PIECES_PER_RAMP ? part.to : at(p + 1);
      // Both ends come from this part's function, even on a bound shared with a neighbour. Where
      // red stops and blue starts at 0.5, one piece ends in red and the next begins in blue, with
      // no blend between them.
      pieces.push_back(
          {a, b, evaluate(part.function, part.input(a)), evaluate(part.function, part.input(b))});
    }
  }
  if (pieces.empty()) throw std::invalid_argument("a colour function without a domain");
  return pieces;
}

// Lossless picture samples coded with Flate at its fastest setting: CMYK pictures are
// shadows and flat artwork, which compress about as well at any setting.
std::string flate(const std::string& data) {
  // compressBound gives the worst-case length; compress2 then overwrites `size` with the length
  // really used, to which the string is cut below.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string coded(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(coded.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("a picture could not be compressed");
  }
  coded.resize(size);
  return coded;
}

class Converter {
 public:
  Converter(QPDF& pdf, const CmykColours& colours) : pdf_(pdf), colours_(colours) {}

  void convert_page(QPDFPageObjectHelper& page);

 private:
  void visit(QPDFObjectHandle object, const std::string& key);
  std::optional<QPDFObjectHandle> cmyk_space(QPDFObjectHandle space);
  void convert_resource_spaces(QPDFObjectHandle spaces);
  void convert_group(QPDFObjectHandle dict);
  void convert_image(QPDFObjectHandle image);
  void convert_shading(QPDFObjectHandle shading);
  QPDFObjectHandle cmyk_function(QPDFObjectHandle function);
  void filter_stream(QPDFObjectHandle stream);
  std::array<double, 4> inks(const std::vector<double>& rgb) const {
    return colours_.inks(rgb[0], rgb[1], rgb[2]);
  }

  QPDF& pdf_;
  const CmykColours& colours_;
  // Indirect objects already visited, over all pages. This both ends cycles in the object graph
  // and keeps shared objects from being processed again.
  std::set<QPDFObjGen> seen_;
};

void Converter::convert_page(QPDFPageObjectHelper& page) {
  QPDFObjectHandle object = page.getObjectHandle();
  for (const std::string& key : object.getKeys()) {
    // /Parent leads up to the page tree and from there to the other pages. /Contents is left for
    // the filter below.
    if (key != "/Parent" && key != "/Contents") visit(object.getKey(key), key);
  }
  // The walk looks for a /Group inside the dictionaries it visits, and the page dictionary itself
  // is not one of them, so the page's own group is converted here.
  convert_group(object);
  std::string content;
  Pl_String sink("cmyk page", nullptr, content);
  CmykContentFilter filter(colours_);
  page.filterContents(&filter, &sink);
  // The page gets a new stream instead of a changed one, so another page that refers to the same
  // content still reads it as it was.
  object.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf_, content));
}

// `key` is the name the object was found under; the items of an array inherit the array's. It is
// what tells a resource dictionary of colour spaces from other dictionaries.
void Converter::visit(QPDFObjectHandle object, const std::string& key) {
  if (object.isIndirect() && !seen_.insert(object.getObjGen()).second) return;
  if (object.isArray()) {
    for (QPDFObjectHandle item : object.aitems()) visit(item, key);
    return;
  }
  if (!object.isDictionary() && !object.isStream()) return;
  QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
  if (object.isStream() && dict.getKey("/Subtype").isNameAndEquals("/Image")) {
    convert_image(object);
    return;
  }
  if (dict.hasKey("/ShadingType")) {
    convert_shading(object);
    return;
  }
  if (key == "/ColorSpace" && object.isDictionary()) {
    convert_resource_spaces(object);
    return;
  }
  if (object.isStream() &&
      (dict.getKey("/Subtype").isNameAndEquals("/Form") ||
       (dict.getKey("/PatternType").isInteger() && dict.getKey("/PatternType").getIntValue() == 1))) {
    // Only forms and tiling patterns (type 1) have content to rewrite. Their dictionaries are
    // still walked below, since their resources can hold pictures, shadings and further forms.
    filter_stream(object);
  }
  convert_group(dict);
  for (const std::string& child : dict.getKeys()) {
    // /Parent would lead back up the tree; fonts and metadata are not entered, so what they hold
    // stays as written.
    if (child == "/Parent" || child == "/Font" || child == "/Metadata") continue;
    visit(dict.getKey(child), child);
  }
}

// Returns a replacement for the space and leaves the given object alone; nothing returned means
// the caller keeps what it has. Handled are RGB itself, uncoloured patterns over RGB, and indexed
// spaces whose base is RGB.
std::optional<QPDFObjectHandle> Converter::cmyk_space(QPDFObjectHandle space) {
  if (is_rgb_space(space)) return QPDFObjectHandle::newName("/DeviceCMYK");
  if (!space.isArray() || space.getArrayNItems() < 2) return std::nullopt;
  QPDFObjectHandle family = space.getArrayItem(0);
  if (family.isNameAndEquals("/Pattern") && is_rgb_space(space.getArrayItem(1))) {
    return QPDFObjectHandle::parse("[ /Pattern /DeviceCMYK ]");
  }
  if (family.isNameAndEquals("/Indexed") && space.getArrayNItems() == 4 &&
      is_rgb_space(space.getArrayItem(1))) {
    QPDFObjectHandle table = space.getArrayItem(3);
    std::string rgb;
    if (table.isString()) {
      rgb = table.getStringValue();
    } else if (table.isStream()) {
      const std::shared_ptr<Buffer> data = table.getStreamData(qpdf_dl_generalized);
      rgb.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    } else {
      return std::nullopt;
    }
    // Three bytes per entry become four: a table of 6 bytes holds 2 colours and grows to 8. Bytes
    // that do not fill an entry are dropped.
    const size_t entries = rgb.size() / 3;
    std::string cmyk(entries * 4, '\0');
    colours_.convert(reinterpret_cast<const unsigned char*>(rgb.data()),
                     reinterpret_cast<unsigned char*>(cmyk.data()), entries);
    QPDFObjectHandle indexed = QPDFObjectHandle::newArray();
    indexed.appendItem(family);
    indexed.appendItem(QPDFObjectHandle::newName("/DeviceCMYK"));
    // The highest index stays valid, because the entries keep their number and order.
    indexed.appendItem(space.getArrayItem(2));
    indexed.appendItem(QPDFObjectHandle::newString(cmyk));
    return indexed;
  }
  return std::nullopt;
}

void Converter::convert_resource_spaces(QPDFObjectHandle spaces) {
  for (const std::string& name : spaces.getKeys()) {
    if (std::optional<QPDFObjectHandle> cmyk = cmyk_space(spaces.getKey(name)))
      spaces.replaceKey(name, *cmyk);
  }
}

void Converter::convert_group(QPDFObjectHandle dict) {
  QPDFObjectHandle group = dict.getKey("/Group");
  if (group.isDictionary() && is_rgb_space(group.getKey("/CS"))) {
    group.replaceKey("/CS", QPDFObjectHandle::newName("/DeviceCMYK"));
  }
}

void Converter::convert_image(QPDFObjectHandle image) {
  QPDFObjectHandle dict = image.getDict();
  QPDFObjectHandle space = dict.getKey("/ColorSpace");
  if (!is_rgb_space(space)) {
    // An indexed picture keeps its samples: only its colour table changes.
    if (std::optional<QPDFObjectHandle> cmyk = cmyk_space(space)) dict.replaceKey("/ColorSpace", *cmyk);
    return;
  }
  QPDFObjectHandle bits = dict.getKey("/BitsPerComponent");
  // Only plain 8-bit samples are converted. Returning here leaves samples and colour space both
  // untouched, so the picture remains consistent in RGB.
  if (!bits.isInteger() || bits.getIntValue() != 8 || dict.hasKey("/Decode") ||
      !dict.getKey("/Width").isInteger() || !dict.getKey("/Height").isInteger()) {
    return;
  }
  const int width = dict.getKey("/Width").getIntValueAsInt();
  const int height = dict.getKey("/Height").getIntValueAsInt();
  // Widened before multiplying, as the product of two ints could overflow.
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (dict.getKey("/Filter").isNameAndEquals("/DCTDecode")) {
    const std::shared_ptr<Buffer> raw = image.getRawStreamData();
    const std::optional<Samples> rgb =
        decode_jpeg(std::string(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize()));
    // The decoded picture must match its dictionary; a one-component JPEG, or one of another size,
    // is left as it is.
    if (!rgb || rgb->components != 3 || rgb->width != width || rgb->height != height) return;
    const auto* samples = reinterpret_cast<const unsigned char*>(rgb->data.data());
    const size_t stride = static_cast<size_t>(width) * 3;
    // Converts a single row into the buffer it is handed, so no CMYK copy of the whole picture is
    // built here.
    const auto row = [&](int y, unsigned char* cmyk) {
      colours_.convert(samples + stride * static_cast<size_t>(y), cmyk, static_cast<size_t>(width));
    };
    image.replaceStreamData(encode_cmyk_jpeg(width, height, CMYK_JPEG_QUALITY, row),
                            QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
  } else {
    const std::shared_ptr<Buffer> rgb = image.getStreamData(qpdf_dl_generalized);
    // Requires exactly three bytes per pixel: 300 for a picture of 10 by 10, which becomes 400
    // bytes of CMYK. The conversion reads by pixel count, so shorter data would be read past its
    // end.
    if (rgb->getSize() != pixels * 3) return;
    std::string cmyk(pixels * 4, '\0');
    colours_.convert(rgb->getBuffer(), reinterpret_cast<unsigned char*>(cmyk.data()), pixels);
    // The old decode parameters described the former coding, such as a predictor over three
    // components, and are cleared with it.
    image.replaceStreamData(flate(cmyk), QPDFObjectHandle::newName("/FlateDecode"),
                            QPDFObjectHandle::newNull());
  }
  dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceCMYK"));
  // A soft mask's matte colour is given in the picture's own colour space.
  QPDFObjectHandle mask = dict.getKey("/SMask");
  // A missing matte gives an empty list and is skipped. One already converted has four numbers and
  // is not converted again.
  const std::vector<double> matte = numbers_of(dictionary_key(mask, "/Matte"));
  if (matte.size() == 3) mask.getDict().replaceKey("/Matte", number_array(inks(matte)));
}

void Converter::convert_shading(QPDFObjectHandle shading) {
  QPDFObjectHandle dict = shading.isStream() ? shading.getDict() : shading;
  if (!is_rgb_space(dict.getKey("/ColorSpace")) || !dict.hasKey("/Function")) return;
  QPDFObjectHandle function;
  try {
    // Built before the dictionary is changed, so that a ramp which cannot be converted leaves
    // function, background and colour space all in RGB.
    function = cmyk_function(dict.getKey("/Function"));
  } catch (const std::invalid_argument&) {
    return;  // left in RGB: the check of the result names it
  }
  dict.replaceKey("/Function", function);
  const std::vector<double> background = numbers_of(dict.getKey("/Background"));
  if (background.size() == 3) dict.replaceKey("/Background", number_array(inks(background)));
  dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceCMYK"));
}

// Makes one stitching function with a linear ramp per piece. A single ramp over 0 to 1 becomes 8
// ramps with the 7 bounds 0.125 to 0.875 and 16 encode numbers. Throws std::invalid_argument,
// through the sampling, for functions it cannot evaluate.
QPDFObjectHandle Converter::cmyk_function(QPDFObjectHandle function) {
  const std::vector<Piece> pieces = pieces_of(function);
  QPDFObjectHandle functions = QPDFObjectHandle::newArray();
  QPDFObjectHandle bounds = QPDFObjectHandle::newArray();
  QPDFObjectHandle encode = QPDFObjectHandle::newArray();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    QPDFObjectHandle ramp = QPDFObjectHandle::newDictionary();
    ramp.replaceKey("/FunctionType", QPDFObjectHandle::newInteger(2));
    ramp.replaceKey("/Domain", QPDFObjectHandle::parse("[ 0 1 ]"));
    ramp.replaceKey("/N", QPDFObjectHandle::newInteger(1));
    ramp.replaceKey("/C0", number_array(colours_.inks(piece.start[0], piece.start[1], piece.start[2])));
    ramp.replaceKey("/C1", number_array(colours_.inks(piece.end[0], piece.end[1], piece.end[2])));
    functions.appendItem(ramp);
    // Only the limits between pieces are bounds; the end of the last piece is given by the domain.
    if (i + 1 < pieces.size()) bounds.appendItem(QPDFObjectHandle::newReal(piece.to, 6, true));
    encode.appendItem(QPDFObjectHandle::newInteger(0));
    encode.appendItem(QPDFObjectHandle::newInteger(1));
  }
  QPDFObjectHandle stitched = QPDFObjectHandle::newDictionary();
  stitched.replaceKey("/FunctionType", QPDFObjectHandle::newInteger(3));
  // The domain of the source function is kept, so the shading goes on feeding it the same inputs.
  const auto [low, high] = domain_of(function);
  QPDFObjectHandle domain = QPDFObjectHandle::newArray();
  domain.appendItem(QPDFObjectHandle::newReal(low, 6, true));
  domain.appendItem(QPDFObjectHandle::newReal(high, 6, true));
  stitched.replaceKey("/Domain", domain);
  stitched.replaceKey("/Functions", functions);
  stitched.replaceKey("/Bounds", bounds);
  stitched.replaceKey("/Encode", encode);
  return pdf_.makeIndirectObject(stitched);
}

void Converter::filter_stream(QPDFObjectHandle stream) {
  std::string content;
  Pl_String sink("cmyk form", nullptr, content);
  CmykContentFilter filter(colours_);
  stream.filterAsContents(&filter, &sink);
  // The filtered content is plain text, so the former filter and its parameters are removed. The
  // rest of the dictionary, such as the resources and matrix, stays.
  stream.replaceStreamData(content, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

}  // namespace

// Changes `pdf` in place, page by page in the order given. `page_done` may be empty; otherwise it
// is called after each page, with 1 of 3, 2 of 3 and 3 of 3 for three pages.
void convert_pages_to_cmyk(QPDF& pdf, std::vector<QPDFPageObjectHelper>& pages, const CmykColours& colours,
                           const std::function<void(int done, int total)>& page_done) {
  Converter converter(pdf, colours);
  const int total = static_cast<int>(pages.size());
  for (int i = 0; i < total; ++i) {
    converter.convert_page(pages[static_cast<size_t>(i)]);
    if (page_done) page_done(i + 1, total);
  }
}

}  // namespace maquetra
