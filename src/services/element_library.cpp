/*
 * Holds the elements a user can insert, from basic shapes to icons, in one list and answers
 * lookups by id and ranked searches over it. The constructor fills the list: built-in forms first,
 * then library outlines, then the icons named in an index file. That order is also the order of
 * results that score alike. Each element gets its search text while the list is built, so a search
 * only compares strings. Lookups and searches return pointers into the list, which are valid only
 * as long as the library lives.
 */
#include "services/element_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "document/colors.h"
#include "document/colour_science.h"
#include "document/file_io.h"
#include "document/shape_catalogue.h"

namespace maquetra {

namespace {

// The set's index is about 400 KB; one many times that is no icon index.
constexpr qint64 kMaxIconIndexBytes = 16 << 20;

// Words the built-in outlines are found by besides their labels.
const QHash<QString, QString>& catalogue_keywords() {
  // Built once, on first use. The keys are the names of the catalogue's paths; a path without an
  // entry gets an empty string and is still found by its label.
  static const QHash<QString, QString> words{
      {"triangle", "polygon warning play"},
      {"right_triangle", "polygon corner"},
      {"diamond", "rhombus polygon gem"},
      {"pentagon", "polygon five sides"},
      {"hexagon", "polygon six sides honeycomb"},
      {"star5", "rating favourite favorite review"},
      {"star8", "burst polygon"},
      {"arrow_right", "next direction pointer forward"},
      {"arrow_left", "back direction pointer previous"},
      {"arrow_up", "direction pointer top increase"},
      {"arrow_down", "direction pointer bottom decrease"},
      {"chevron", "arrow direction next"},
      {"speech_bubble", "callout talk chat quote comment"},
      {"heart", "love like favourite favorite valentine"},
      {"badge", "seal stamp burst award sticker"},
      {"ribbon", "banner label title"},
  };
  return words;
}

// " word word ...": lower case, split at anything that is not a letter or digit.
QString word_text(const QStringList& parts) {
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
  QString text;
  for (const QString& part : parts) {
    // The space before each word lets callers look for ' ' + word and so match only at the start
    // of a word: in " shopping cart", "car" is found but "art" is not.
    for (const QString& word : part.toLower().split(separators, Qt::SkipEmptyParts)) text += ' ' + word;
  }
  return text;
}

Element outline_element(const QString& id, ElementGroup group, const QString& label, const QString& data,
                        double aspect, const QString& keywords) {
  Element element;
  element.id = id;
  element.group = group;
  element.kind = ElementKind::Outline;
  element.label = label;
  element.path_data = data;
  element.aspect = aspect;
  // The group name is part of the text, so typing "decorations" finds that whole group.
  element.search_text = word_text({label, keywords, element_group_name(group)});
  return element;
}

// Builds a form that needs no path data, because its kind alone tells what it is.
Element plain_element(const QString& id, ElementKind kind, const QString& label, const QString& keywords) {
  Element element;
  element.id = id;
  element.kind = kind;
  element.label = label;
  element.search_text = word_text({label, keywords, element_group_name(ElementGroup::Shapes)});
  return element;
}

// "shopping-cart" reads "Shopping cart".
QString icon_label(const QString& name) {
  QString label = name;
  label.replace('-', ' ');
  if (!label.isEmpty()) label[0] = label[0].toUpper();
  return label;
}

bool safe_icon_name(const QString& name) {
  // The name becomes part of a file path and of an id, so only lower-case letters and digits
  // joined by single hyphens pass. "shopping-cart" is accepted; "-cart", "a/b" and names with dots
  // are refused.
  static const QRegularExpression pattern(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
  return pattern.match(name).hasMatch();
}

// How well an element's label answers the query: lower is better. Within each level the
// crossed-out variants of the icon set ("Flower off") follow the plain ones, unless asked for.
int rank(const Element& element, const QString& query, const QStringList& words) {
  const QString label = element.label.toLower();
  const QString label_words = word_text({element.label});
  // Level 3 stands when the words were found only through keywords, category or group, not all in
  // the label.
  int level = 3;
  if (label == query) {
    level = 0;
  } else if (label.startsWith(query)) {
    level = 1;
  } else if (std::all_of(words.begin(), words.end(),
                         [&](const QString& w) { return label_words.contains(' ' + w); })) {
    level = 2;
  }
  // The added space lets "off" match at the end of a label too, while "Office" doesn't count as
  // crossed out.
  const bool crossed_out = (label_words + ' ').contains(QStringLiteral(" off ")) && !words.contains("off");
  // Doubling leaves room for the penalty inside a level. For "flower", the label "Flower" scores
  // 0, "Flower pot" 2 and "Flower off" 3, still ahead of any level 2 label at 4.
  return level * 2 + (crossed_out ? 1 : 0);
}

}  // namespace

// Returns the fixed English name, which also goes into the search text; `element_group_label`
// gives the translated one. The macro only marks the text for translation.
QString element_group_name(ElementGroup group) {
  switch (group) {
    case ElementGroup::Shapes:
      return QStringLiteral(QT_TRANSLATE_NOOP("ElementGroup", "Shapes"));
    case ElementGroup::Icons:
      return QStringLiteral(QT_TRANSLATE_NOOP("ElementGroup", "Icons"));
    case ElementGroup::Decorations:
      return QStringLiteral(QT_TRANSLATE_NOOP("ElementGroup", "Decorations"));
  }
  return {};
}

QString element_group_label(ElementGroup group) {
  // The context has to be the same "ElementGroup" as in the marks above, or no translation is
  // found.
  return QCoreApplication::translate("ElementGroup", element_group_name(group).toUtf8().constData());
}

// The order of these calls is the order in which the elements are listed. Search results with
// equal scores keep it as well.
ElementLibrary::ElementLibrary(const QString& icon_set_dir) {
  elements_.push_back(plain_element("rectangle", ElementKind::Rectangle, "Rectangle", "square box block rect"));
  elements_.push_back(plain_element("ellipse", ElementKind::Ellipse, "Circle", "ellipse oval round dot"));
  for (const NamedPath& path : named_paths()) {
    const QString name = QString::fromLatin1(path.name);
    elements_.push_back(outline_element("shape:" + name, ElementGroup::Shapes, QString::fromUtf8(path.label),
                                        QString::fromLatin1(path.data), path.aspect,
                                        catalogue_keywords().value(name)));
  }
  elements_.push_back(plain_element("line", ElementKind::Line, "Line", "rule divider stroke straight"));
  elements_.push_back(plain_element("arrow", ElementKind::Arrow, "Arrow", "pointer direction line next"));
  // The outlines of the elements library: shapes first, then decorations.
  for (ElementGroup group : {ElementGroup::Shapes, ElementGroup::Decorations}) {
    for (const ElementOutline& outline : element_outlines()) {
      if (outline.group != group) continue;
      // The prefix keeps ids apart, so a shape and a decoration may share a name.
      const QString prefix = group == ElementGroup::Shapes ? QStringLiteral("shape:") : QStringLiteral("decoration:");
      elements_.push_back(outline_element(prefix + QString::fromLatin1(outline.name), group,
                                          QString::fromUtf8(outline.label), QString::fromLatin1(outline.data),
                                          outline.aspect, QString::fromUtf8(outline.keywords)));
    }
  }
  // Comes last, so trouble with the icon set leaves the built-in elements in place.
  add_icons(icon_set_dir);
}

void ElementLibrary::add_icons(const QString& icon_set_dir) {
  const QString index_path = QDir(icon_set_dir).filePath(QStringLiteral("index.tsv"));
  // Without a folder or an index the library simply has no icons, and no problem is recorded.
  if (icon_set_dir.isEmpty() || !QFileInfo(index_path).isFile()) return;
  QByteArray index;
  try {
    index = read_file_bytes(index_path, kMaxIconIndexBytes);
  } catch (const std::exception& error) {
    // A failed read is kept as text instead of being passed on, so the constructor still
    // completes.
    icon_set_problem_ = QString::fromUtf8(error.what());
    return;
  }
  // One line an icon: name, category, tags (comma separated), styles (space separated).
  struct Entry {
    QString name;
    QString words;
    QStringList styles;
  };
  std::vector<Entry> entries;
  for (const QByteArray& line : index.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    // Skips lines that don't have exactly four fields, including the empty piece after a final
    // line break.
    if (fields.size() != 4) continue;
    Entry entry{QString::fromUtf8(fields[0]), QString(), QString::fromUtf8(fields[3]).split(' ', Qt::SkipEmptyParts)};
    if (!safe_icon_name(entry.name)) continue;
    // Worked out once per icon and shared by its styles. The extra word "icon" makes that query
    // find them all.
    entry.words = word_text({entry.name, QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]),
                             QStringLiteral("icon")});
    entries.push_back(std::move(entry));
  }
  // Outline icons first, then the filled ones, each set in the index's order.
  for (const QString& style : {QStringLiteral("outline"), QStringLiteral("filled")}) {
    const QDir folder(QDir(icon_set_dir).filePath(style));
    for (const Entry& entry : entries) {
      // An icon listed with both styles becomes two elements, one in each pass.
      if (!entry.styles.contains(style)) continue;
      Element element;
      // The style is part of the id: the filled heart is "icon:filled/heart" and its file is
      // "filled/heart.svg" under the icon folder.
      element.id = "icon:" + style + '/' + entry.name;
      element.group = ElementGroup::Icons;
      element.kind = ElementKind::Icon;
      element.label = icon_label(entry.name);
      if (style == QLatin1String("filled")) element.label += QStringLiteral(" (filled)");
      element.icon_file = folder.filePath(entry.name + QStringLiteral(".svg"));
      element.search_text = entry.words + ' ' + style;
      elements_.push_back(std::move(element));
      ++icon_count_;
    }
  }
  // Reached only when an index was read, so this reports an index without a usable entry, not a
  // missing one.
  if (icon_count_ == 0) {
    icon_set_problem_ = QCoreApplication::translate("Services", "The icon index %1 lists no icons.")
                            .arg(QDir::toNativeSeparators(index_path));
  }
}

// Goes through the list from the start and returns null for an unknown id.
const Element* ElementLibrary::find(const QString& id) const {
  const auto found = std::find_if(elements_.begin(), elements_.end(), [&](const Element& e) { return e.id == id; });
  return found == elements_.end() ? nullptr : &*found;
}

// Keeps the elements in which each query word starts some word of the search text, then sorts them
// by how well the label answers. The words may come in any order.
std::vector<const Element*> ElementLibrary::search(const QString& query, std::optional<ElementGroup> group) const {
  const QString wanted = query.trimmed().toLower();
  // An empty query, or one of punctuation alone, gives no words. The test below then holds for
  // each element, and the group's whole list comes back in its own order.
  const QStringList words = word_text({wanted}).split(' ', Qt::SkipEmptyParts);
  std::vector<std::pair<int, const Element*>> found;
  for (const Element& element : elements_) {
    if (group && element.group != *group) continue;
    if (!std::all_of(words.begin(), words.end(),
                     [&](const QString& word) { return element.search_text.contains(' ' + word); }))
      continue;
    found.emplace_back(words.isEmpty() ? 0 : rank(element, wanted, words), &element);
  }
  // Compares scores only; comparing whole pairs would order ties by memory address.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Element*> results;
  results.reserve(found.size());
  for (const auto& [score, element] : found) results.push_back(element);
  return results;
}

// Takes the first brand colour that stands out enough from the page, in the order accent,
// secondary, primary. If none reaches the limit, the one with the highest contrast is used.
QString element_tint(const QString& accent, const QString& secondary, const QString& primary,
                     const QString& page_colour) {
  constexpr double kGraphicsContrast = 3.0;
  const QColor page = document_color_or(page_colour, Qt::white);
  QString best;
  // Below any real ratio, so the first valid colour always becomes the best so far.
  double best_ratio = -1;
  for (const QString& candidate : {accent, secondary, primary}) {
    const QColor colour = document_color(candidate);
    if (!colour.isValid()) continue;
    // A translucent colour is first laid over the page, so the contrast measured is that of the
    // colour as seen.
    const double ratio = contrast_ratio(composite_over(colour, page), page);
    if (ratio >= kGraphicsContrast) return candidate;
    if (ratio > best_ratio) {
      best_ratio = ratio;
      best = candidate;
    }
  }
  // `best` is still empty only when none of the three could be read as a colour.
  return best.isEmpty() ? QStringLiteral("#2D7FF9") : best;
}

QString icon_set_dir(const QString& app_root) { return QDir(app_root).filePath(QStringLiteral("third_party/icons")); }

// Returns one library per icon folder, built on first request. Its index is not read again, so
// later changes to the folder don't show until the program restarts.
const ElementLibrary& shared_element_library(const QString& icon_set_dir) {
  static QMutex mutex;
  static std::map<QString, std::unique_ptr<ElementLibrary>> libraries;
  // Held while a library is being built, so two threads can't build the same one; other callers
  // wait meanwhile.
  const QMutexLocker lock(&mutex);
  // The cleaned path makes "icons" and "icons/" share one library. Entries are never removed, and
  // each library sits behind its own pointer, so returned references stay valid as the map grows.
  std::unique_ptr<ElementLibrary>& library = libraries[QDir::cleanPath(icon_set_dir)];
  if (!library) library = std::make_unique<ElementLibrary>(icon_set_dir);
  return *library;
}

}  // namespace maquetra
