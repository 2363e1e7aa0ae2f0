#include "document/json.h"

namespace maquetra {

namespace {

constexpr auto kReplaceInvalid = Json::error_handler_t::replace;

void write_line(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ", ";
        first = false;
        out += Json(key).dump(-1, ' ', true, kReplaceInvalid);
        out += ": ";
        write_line(item, out);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& item : value) {
        if (!first) out += ", ";
        first = false;
        write_line(item, out);
      }
      out += ']';
      break;
    }
    default:
      out += value.dump(-1, ' ', true, kReplaceInvalid);
  }
}

}  // namespace

std::string dump_indented(const Json& value, NonAscii non_ascii) {
  return value.dump(2, ' ', non_ascii == NonAscii::Escaped, kReplaceInvalid);
}

std::string dump_compact(const Json& value) { return value.dump(-1, ' ', false, kReplaceInvalid); }

std::string dump_line(const Json& value) {
  std::string out;
  write_line(value, out);
  return out;
}

Json parse_json(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // Drop the library's "[json.exception.parse_error.N] " tag: the rest reads well.
    std::string detail = error.what();
    if (const auto tag_end = detail.find("] "); tag_end != std::string::npos) {
      detail.erase(0, tag_end + 2);
    }
    throw JSONDecodeError("Invalid JSON: " + detail);
  }
}

Json parse_json(const QByteArray& text) {
  return parse_json(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

}  // namespace maquetra
