#include "document/json.h"

#include <algorithm>
#include <functional>

namespace maquetra {

namespace {

constexpr auto kReplaceInvalid = Json::error_handler_t::replace;

struct TooDeep {};

// Follows the parser through the text so that an error can name the field it arose in,
// and stops it before values nest deeper than MAX_JSON_DEPTH: every later walk over a
// parsed value (copies, reads, writes) recurses once per level.
class JsonPathTracker {
 public:
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        if (frames_.size() >= MAX_JSON_DEPTH) throw TooDeep{};
        frames_.push_back({event == Json::parse_event_t::array_start, {}, 0});
        break;
      case Json::parse_event_t::key:
        frames_.back().key = parsed.get<std::string>();
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        frames_.pop_back();
        count_element();
        break;
      case Json::parse_event_t::value:
        count_element();
        break;
    }
    return true;
  }

  // The path of the value being read, such as pages[0].name. The run of list indexes
  // that a deeply nested value ends in is left out, and a long path is cut after eight
  // steps: the field is what a reader needs to find.
  std::string field_path() const {
    size_t end = frames_.size();
    while (end > 0 && frames_[end - 1].array) --end;
    if (end == 0) end = std::min<size_t>(frames_.size(), 1);
    std::string path;
    for (size_t i = 0; i < end && i < 8; ++i) {
      const Frame& frame = frames_[i];
      if (frame.array) {
        path += "[" + std::to_string(frame.index) + "]";
      } else {
        if (!path.empty()) path += '.';
        path += frame.key;
      }
    }
    if (end > 8) path += "...";
    return path.empty() ? std::string("the top level") : path;
  }

 private:
  struct Frame {
    bool array;
    std::string key;
    size_t index;
  };

  void count_element() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  std::vector<Frame> frames_;
};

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

Json parse_json(std::string_view text, std::string_view source) {
  JsonPathTracker tracker;
  try {
    return Json::parse(text.begin(), text.end(), std::ref(tracker));
  } catch (const TooDeep&) {
    throw JSONDecodeError(std::string(source) + " nests values too deeply at " + tracker.field_path() +
                          " (more than " + std::to_string(MAX_JSON_DEPTH) + " levels)");
  } catch (const nlohmann::json::out_of_range& error) {
    // A number beyond the range of a double, such as 1e999; the library quotes it.
    const std::string detail = error.what();
    const auto open = detail.find('\'');
    const std::string number =
        open == std::string::npos ? std::string() : detail.substr(open + 1, detail.rfind('\'') - open - 1);
    throw JSONDecodeError(std::string(source) + ": the number " + number + " at " + tracker.field_path() +
                          " is out of range");
  } catch (const nlohmann::json::exception& error) {
    // Drop the library's "[json.exception.parse_error.N] " tag: the rest reads well.
    std::string detail = error.what();
    if (const auto tag_end = detail.find("] "); tag_end != std::string::npos) {
      detail.erase(0, tag_end + 2);
    }
    throw JSONDecodeError("Invalid JSON: " + detail);
  }
}

Json parse_json(const QByteArray& text, std::string_view source) {
  return parse_json(std::string_view(text.constData(), static_cast<size_t>(text.size())), source);
}

}  // namespace maquetra
