#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The elements the editor offers to insert: the built-in outlines, lines and arrows, the
// decorations (dividers, corners, bursts) and the icon set installed with the program, each
// with the words it is found by.
namespace maquetra {

enum class ElementGroup { Shapes, Icons, Decorations };
enum class ElementKind { Rectangle, Ellipse, Outline, Line, Arrow, Icon };

struct Element {
  QString id;           // "shape:star5", "line", "arrow", "decoration:sparkle", "icon:filled/heart"
  ElementGroup group = ElementGroup::Shapes;
  ElementKind kind = ElementKind::Outline;
  QString label;        // what the panel shows
  QString path_data;    // an outline's SVG path data in the unit box
  double aspect = 1;    // width / height an outline is drawn in
  QString icon_file;    // an icon's SVG file
  QString search_text;  // lower-case words, each preceded by a space
};

// An outline of the elements library that the shape catalogue does not hold.
struct ElementOutline {
  const char* name;
  const char* label;
  const char* data;
  double aspect;
  ElementGroup group;
  const char* keywords;
};
const std::vector<ElementOutline>& element_outlines();
// The outline of exactly this path data; none for any other.
const ElementOutline* find_element_outline_with_data(const QString& data);

// The group's English name ("Shapes", "Icons", "Decorations"), one of its elements' search words.
QString element_group_name(ElementGroup group);
// The group's name in the interface's language (the English name above is a search word).
QString element_group_label(ElementGroup group);

// The icon set as installed: `index.tsv` (one line an icon: its name, the package's category
// and tags, its styles) beside `outline/` and `filled/` folders of SVG files.
class ElementLibrary {
 public:
  // Reads the icon set of `icon_set_dir`; a folder without the set gives the library without
  // icons; an index that cannot be read, too (its problem kept in `icon_set_problem`).
  explicit ElementLibrary(const QString& icon_set_dir);

  const std::vector<Element>& elements() const { return elements_; }
  bool icons_installed() const { return icon_count_ > 0; }
  int icon_count() const { return icon_count_; }
  const QString& icon_set_problem() const { return icon_set_problem_; }
  const Element* find(const QString& id) const;

  // The elements of `group` (all groups when none) whose words hold every word of the query
  // at a word's start, best first: the label equal to the query, then labels that start
  // with it, then labels holding every word, then matches in the keywords (at each step the
  // crossed-out "… off" icons after the others, unless the query says "off"); ties keep the
  // library's order (shapes, decorations, icons). An empty query lists the group whole.
  std::vector<const Element*> search(const QString& query, std::optional<ElementGroup> group = std::nullopt) const;

 private:
  void add_icons(const QString& icon_set_dir);

  std::vector<Element> elements_;
  int icon_count_ = 0;
  QString icon_set_problem_;
};

// The colour an inserted element takes: the kit's accent, else its secondary, else its
// primary colour, the first that stands out from the page colour (3:1, as graphics must);
// when none does, the one that stands out most.
QString element_tint(const QString& accent, const QString& secondary, const QString& primary,
                     const QString& page_colour);

// The icon set's folder of an installation or a checkout: third_party/icons of the
// application root (scripts/fetch-icon-set.sh fills it).
QString icon_set_dir(const QString& app_root);

// One library per icon set folder for the whole process, read on first use.
const ElementLibrary& shared_element_library(const QString& icon_set_dir);

}  // namespace maquetra
