/*
 * Lists where the pages of a document use RGB, without changing them. A single walk goes through
 * the dictionaries and arrays each page reaches, while a token watcher reads page contents, forms
 * and tiling patterns. Both add readable lines to one shared list, in the order found. Indirect
 * objects are remembered across pages, so a shared object is described only under the first page
 * that reaches it.
 */
#include "exports/qpdf/rgb_uses.h"

#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>

#include "exports/qpdf/pdf_colour_spaces.h"

namespace maquetra {

namespace {

using Token = QPDFTokenizer::Token;

// Notes the RGB colour a content stream sets: rg and RG, colours of three components, and
// RGB spaces named by cs, CS or an inline picture.
class RgbWatcher final : public QPDFObjectHandle::TokenFilter {
 public:
  RgbWatcher(const std::string& where, std::vector<std::string>& uses) : where_(where), uses_(uses) {}

  // Counts the numbers since the last operator and judges them when the next one arrives. "1 0 0
  // sc" reaches sc with a count of 3 and is noted, while "0 0 0 1 sc" has 4 and is not. No token
  // is written on, so the filter yields no output.
  void handleToken(const Token& token) override {
    switch (token.getType()) {
      case QPDFTokenizer::tt_integer:
      case QPDFTokenizer::tt_real:
        ++numbers_;
        break;
      case QPDFTokenizer::tt_name: {
        // A name leaves the count alone, so "1 0 0 /P1 scn" still counts as three components. The
        // short form /RGB means a colour space only inside an inline picture's dictionary, between
        // BI and ID.
        const std::string& name = token.getValue();
        if (name == "/DeviceRGB" || name == "/CalRGB" || (inline_picture_ && name == "/RGB"))
          note(name.substr(1) + (inline_picture_ ? " inline picture" : " colour space"));
        break;
      }
      case QPDFTokenizer::tt_word: {
        const std::string& op = token.getValue();
        if (op == "rg" || op == "RG") note(op + " operator");
        if ((op == "sc" || op == "scn" || op == "SC" || op == "SCN") && numbers_ == 3)
          note("three-component colour (" + op + ")");
        if (op == "BI") inline_picture_ = true;
        if (op == "ID") inline_picture_ = false;
        numbers_ = 0;
        break;
      }
      case QPDFTokenizer::tt_space:
      case QPDFTokenizer::tt_comment:
        break;
      default:
        numbers_ = -1;  // an operand that is no number: not a plain colour
        break;
    }
  }

 private:
  void note(const std::string& what) {
    // Each kind of use is noted once per content stream: a page with a hundred rg operators gives
    // one line.
    if (noted_.insert(what).second) uses_.push_back(where_ + ": " + what);
  }

  std::string where_;
  std::vector<std::string>& uses_;
  std::set<std::string> noted_;
  int numbers_ = 0;
  bool inline_picture_ = false;
};

class Walk {
 public:
  explicit Walk(std::vector<std::string>& uses) : uses_(uses) {}

  void page(QPDFPageObjectHelper& page, const std::string& where) {
    QPDFObjectHandle object = page.getObjectHandle();
    for (const std::string& key : object.getKeys()) {
      // /Parent would lead up into the page tree and so to the other pages. /Contents is left to
      // the watcher below, which reads it as operators.
      if (key != "/Parent" && key != "/Contents") visit(object.getKey(key), where);
    }
    RgbWatcher watcher(where, uses_);
    Pl_Discard discard;
    page.filterContents(&watcher, &discard);
  }

 private:
  void visit(QPDFObjectHandle object, const std::string& where) {
    // Besides sparing repeated work, this ends cycles of references. Direct objects have no number
    // of their own and are visited each time.
    if (object.isIndirect() && !seen_.insert(object.getObjGen()).second) return;
    if (object.isName()) {
      if (is_rgb_space(object)) note(where + ": " + object.getName().substr(1));
      return;
    }
    if (object.isArray()) {
      if (is_rgb_space(object)) note(where + ": three-channel colour profile");
      // The items are visited as well, which finds a base space inside another: [/Indexed
      // /DeviceRGB ...] is not itself RGB here, but its second item is reported.
      for (QPDFObjectHandle item : object.aitems()) visit(item, where);
      return;
    }
    if (!object.isDictionary() && !object.isStream()) return;
    QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
    // Type 1 is a tiling pattern, whose stream holds drawing operators as a form's does. Other
    // streams have only their dictionary examined.
    if (object.isStream() &&
        (dict.getKey("/Subtype").isNameAndEquals("/Form") ||
         (dict.getKey("/PatternType").isInteger() && dict.getKey("/PatternType").getIntValue() == 1))) {
      RgbWatcher watcher(where, uses_);
      Pl_Discard discard;
      object.filterAsContents(&watcher, &discard);
    }
    for (const std::string& key : dict.getKeys()) {
      if (key == "/Parent" || key == "/Font" || key == "/Metadata") continue;
      // Resources and the like are named by the key that holds them: "Im7", "Pat9".
      const bool named = key.size() > 1 && key != "/Resources" && key != "/XObject" && key != "/Pattern" &&
                         key != "/Shading" && key != "/ExtGState" && key != "/ColorSpace";
      // For a picture on page 2, /Resources and /XObject leave "page 2" as it is, /Im7 makes it
      // "page 2, Im7", and /ColorSpace adds nothing, so the line reads "page 2, Im7: DeviceRGB".
      visit(dict.getKey(key), named ? where + ", " + key.substr(1) : where);
    }
  }

  void note(const std::string& use) {
    if (noted_.insert(use).second) uses_.push_back(use);
  }

  std::vector<std::string>& uses_;
  std::set<QPDFObjGen> seen_;
  std::set<std::string> noted_;
};

}  // namespace

std::vector<std::string> rgb_uses(std::vector<QPDFPageObjectHelper>& pages) {
  std::vector<std::string> uses;
  // One walk serves all pages so that its memory of seen objects spans them.
  Walk walk(uses);
  for (size_t i = 0; i < pages.size(); ++i) walk.page(pages[i], "page " + std::to_string(i + 1));
  return uses;
}

}  // namespace maquetra
