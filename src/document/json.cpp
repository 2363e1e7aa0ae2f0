#include "document/json.h"

#include <algorithm>
#include <vector>

namespace maquetra {

namespace {

constexpr auto kReplaceInvalid = Json::error_handler_t::replace;

struct TooDeep {};
struct TooMany {};

// Builds the value as the library's own builder does, following the parser through the
// text so that an error can name the field it arose in, and stops it before values nest
// deeper than MAX_JSON_DEPTH: every later walk over a parsed value (copies, reads,
// writes) recurses once per level. (The library's callback form would do the same but
// scans a list for every object closed in it: quadratic in the list's length.)
class JsonPathTracker {
 public:
  JsonPathTracker(Json& result, size_t max_containers) : builder_(result, true), max_containers_(max_containers) {}

  bool null() { return value(builder_.null()); }
  bool boolean(bool v) { return value(builder_.boolean(v)); }
  bool number_integer(Json::number_integer_t v) { return value(builder_.number_integer(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return value(builder_.number_unsigned(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t& text) {
    return value(builder_.number_float(v, text));
  }
  bool string(Json::string_t& v) { return value(builder_.string(v)); }
  bool binary(Json::binary_t& v) { return value(builder_.binary(v)); }
  bool start_object(std::size_t size) { return enter(false) && builder_.start_object(size); }
  bool key(Json::string_t& v) {
    frames_.back().key = v;
    return builder_.key(v);
  }
  bool end_object() { return leave() && builder_.end_object(); }
  bool start_array(std::size_t size) { return enter(true) && builder_.start_array(size); }
  bool end_array() { return leave() && builder_.end_array(); }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return builder_.parse_error(position, token, error);  // throws `error`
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

  bool value(bool accepted) {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return accepted;
  }
  bool enter(bool array) {
    if (frames_.size() >= MAX_JSON_DEPTH) throw TooDeep{};
    // Each list or object costs far more memory than its text: a few bytes of "{}," make
    // a hundred and more of parsed value.
    if (++containers_ > max_containers_) throw TooMany{};
    frames_.push_back({array, {}, 0});
    return true;
  }
  bool leave() {
    frames_.pop_back();
    return value(true);
  }

  nlohmann::detail::json_sax_dom_parser<Json> builder_;
  std::vector<Frame> frames_;
  size_t max_containers_;
  size_t containers_ = 0;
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

Json parse_json(std::string_view text, std::string_view source, size_t max_containers) {
  Json result;
  JsonPathTracker tracker(result, max_containers);
  try {
    Json::sax_parse(text.begin(), text.end(), &tracker);
    return result;
  } catch (const TooDeep&) {
    throw JSONDecodeError(std::string(source) + " nests values too deeply at " + tracker.field_path() +
                          " (more than " + std::to_string(MAX_JSON_DEPTH) + " levels)");
  } catch (const TooMany&) {
    throw JSONDecodeError(std::string(source) + " holds too many lists and objects at " + tracker.field_path() +
                          " (more than " + std::to_string(max_containers) + ")");
  } catch (const nlohmann::json::out_of_range& error) {
    // A number beyond the range of a double, such as 1e999; the library quotes it.
    const std::string detail = error.what();
    const auto open = detail.find('\'');
    const std::string number =
        open == std::string::npos ? std::string() : detail.substr(open + 1, detail.rfind('\'') - open - 1);
    throw JSONDecodeError(std::string(source) + ": the number " + number + " at " + tracker.field_path() +
                          " is out of range");
  } catch (const nlohmann::json::exception& error) {
    // Drop the library's "[json.exception.parse_error.N] " tag: the rest reads well. What
    // it quotes of the text ("; last read: '...'") goes too: the text may be any file a
    // link led to, and a message must not show what it holds.
    std::string detail = error.what();
    if (const auto tag_end = detail.find("] "); tag_end != std::string::npos) {
      detail.erase(0, tag_end + 2);
    }
    if (const auto quoted = detail.find("; last read:"); quoted != std::string::npos) detail.erase(quoted);
    throw JSONDecodeError("Invalid JSON: " + detail);
  }
}

Json parse_json(const QByteArray& text, std::string_view source, size_t max_containers) {
  return parse_json(std::string_view(text.constData(), static_cast<size_t>(text.size())), source, max_containers);
}

}  // namespace maquetra
