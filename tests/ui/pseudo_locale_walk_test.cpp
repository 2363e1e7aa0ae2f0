// The windows under a pseudo-locale: every text of the translation sources comes out
// bracketed and 40 % longer ("[Save~~]"). A visible text left without brackets was never
// passed through the translation system; a bracketed one that does not fit its widget is
// cut off in a language whose words are longer than English ones.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "app/container.h"
#include "config/catalogues.h"
#include "services/dashboard_metrics.h"
#include "services/onboarding_guidance.h"
#include "editor_test_support.h"
#include "translation_files.h"
#include "ui/dialogs/brand_apply_preview_dialog.h"
#include "ui/dialogs/brand_profile_dialog.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/home/home_window.h"
#include "ui/studio/creator_studio_window.h"
#include "ui/widgets/design_card.h"
#include "creator_studio/models/creator_studio_project.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

// The pseudo-locale installed over the English one while a test runs.
class PseudoLocale {
 public:
  PseudoLocale()
      : translator_(test::read_ts_file(QDir(test::translations_dir()).filePath(QStringLiteral("maquetra_de.ts")))) {
    QCoreApplication::installTranslator(&translator_);
  }
  ~PseudoLocale() { QCoreApplication::removeTranslator(&translator_); }

 private:
  test::PseudoTranslator translator_;
};

// What a text shows outside every bracketed part: the words no translation went through.
QString outside_brackets(const QString& text) {
  QString outside;
  int depth = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('[')) {
      ++depth;
    } else if (c == QLatin1Char(']')) {
      depth = std::max(0, depth - 1);
    } else if (depth == 0) {
      outside += c;
    }
  }
  return outside;
}

bool has_words(const QString& text) {
  int letters = 0;
  for (const QChar c : text) {
    letters = c.isLetter() ? letters + 1 : 0;
    if (letters >= 2) return true;
  }
  return false;
}

QString plain(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The room a button's text takes: its longest line, and the icon beside it (0 when only
// the icon shows).
int text_width(const QAbstractButton& button) {
  int width = 0;
  for (const QString& line : button.text().split(QLatin1Char('\n'))) {
    width = std::max(width, button.fontMetrics().horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
  }
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  if (tool != nullptr && (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                          tool->toolButtonStyle() == Qt::ToolButtonFollowStyle)) {
    return 0;  // the text is its tooltip, not shown
  }
  const bool beside = tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  if (!button.icon().isNull() && beside) width += button.iconSize().width() + 4;
  return width;
}

bool shows_text(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return !label->text().isEmpty();
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  return button != nullptr && text_width(*button) > 0;
}

// Whether `widget` reaches past the right edge of a scroll area that does not scroll
// sideways: its text is cut off there however wide the widget itself is.
bool cut_by_scroll_area(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
    if (area == nullptr || area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
    const QWidget* viewport = area->viewport();
    return widget.mapTo(viewport, QPoint(widget.width(), 0)).x() > viewport->width() + 1;
  }
  return false;
}

class Walk {
 public:
  // `data`: texts that come from the user's or the library's content (template and size
  // names, the project's name), shown as they are.
  explicit Walk(QStringList data) : data_(std::move(data)) {}

  void visit(QWidget& root) {
    root.show();
    QApplication::processEvents();
    const QString window = root.metaObject()->className();
    check(window, QStringLiteral("window title"), root.windowTitle());
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      if (!widget->isVisible()) continue;
      const QString name = window + QStringLiteral(" > ") + widget->metaObject()->className() +
                           (widget->objectName().isEmpty() ? QString() : QLatin1Char(' ') + widget->objectName());
      if (shows_text(*widget) && cut_by_scroll_area(*widget)) {
        clipped_ << name + QStringLiteral(" (beyond its scroll area)");
      }
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        check(name, QStringLiteral("label"), plain(label->text()));
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 1
                              : label->sizeHint().width() > label->width() + 1) {
          clipped_ << name + QStringLiteral(": ") + label->text();
        }
      } else if (auto* card = qobject_cast<DesignCard*>(widget)) {
        // A card wraps its title over the lines it has room for.
        check(name, QStringLiteral("card"), card->text());
        check(name, QStringLiteral("tooltip"), card->toolTip());
        if (design_card_title_lines(card->text(), card->metrics(), card->font()) > card->metrics().title_lines) {
          clipped_ << name + QStringLiteral(": ") + card->text();
        }
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        check(name, QStringLiteral("button"), button->text());
        check(name, QStringLiteral("tooltip"), button->toolTip());
        if (!button->text().isEmpty() && text_width(*button) > button->width()) {
          clipped_ << name + QStringLiteral(": ") + button->text();
        }
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        check(name, QStringLiteral("group"), group->title());
      } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) check(name, QStringLiteral("tab"), tabs->tabText(i));
      } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        check(name, QStringLiteral("placeholder"), line->placeholderText());
      } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (QAction* menu : bar->actions()) {
          check(name, QStringLiteral("menu"), menu->text());
          if (menu->menu() == nullptr) continue;
          for (QAction* action : menu->menu()->actions()) check(name, QStringLiteral("menu entry"), action->text());
        }
      }
    }
  }

  QStringList untranslated() const { return untranslated_; }
  QStringList clipped() const { return clipped_; }

 private:
  void check(const QString& where, const QString& kind, const QString& text) {
    QString outside = outside_brackets(text);
    outside.remove(QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}")));  // colour codes
    for (const QString& item : data_) outside.remove(item);
    if (has_words(outside)) untranslated_ << where + QStringLiteral(" (") + kind + QStringLiteral("): ") + text;
  }

  QStringList data_;
  QStringList untranslated_;
  QStringList clipped_;
};

void expect_all_translated_and_whole(const Walk& walk) {
  EXPECT_TRUE(walk.untranslated().isEmpty())
      << "Texts shown without a translation:\n  " << walk.untranslated().join(QStringLiteral("\n  ")).toStdString();
  EXPECT_TRUE(walk.clipped().isEmpty())
      << "Texts cut off at 140 % of their English length:\n  " << walk.clipped().join(QStringLiteral("\n  ")).toStdString();
}

// The names the home window shows from the library and the brand kit as they are stored:
// templates, the size catalogue, the kit's business type and image style.
QStringList library_names(const Container& container) {
  QStringList names;
  for (const TemplateInfo& info : container.template_service->list_templates()) names << info.name;
  for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) names << preset.name;
  const BrandProfileService& brand = *container.brand_profile_service;
  const BrandProfile profile = brand.load_profile();
  names << business_type_title(dashboard_business_type(profile)) << brand.get_style_preset(profile.style_preset_id).name;
  return names;
}

TEST(PseudoLocaleWalk, TheHomeWindow) {
  test::UiFixture fixture;
  fixture.skip_welcome_note();
  const PseudoLocale pseudo;
  HomeWindow window(fixture.container());
  Walk walk(library_names(fixture.container()));
  walk.visit(window);
  expect_all_translated_and_whole(walk);
}

TEST(PseudoLocaleWalk, TheEditorAndItsExportDialog) {
  test::EditorHarness h;
  const PseudoLocale pseudo;
  auto window = h.open(h.container->project_service->new_project(QStringLiteral("Spring Sale"), 1080, 1080));
  Walk walk({QStringLiteral("Spring Sale")});
  walk.visit(*window);
  ExportDialog dialog(window.get());
  walk.visit(dialog);
  expect_all_translated_and_whole(walk);
  // With a layer selected, the properties panel shows the fields of its kind.
  auto shaped = h.open(test::project_with({test::shape("s", "Badge")}, "Shape Sale"));
  test::select_on_canvas(*shaped, {"s"});
  Walk selected({QStringLiteral("Shape Sale"), QStringLiteral("Badge")});
  selected.visit(*shaped);
  expect_all_translated_and_whole(selected);
}

TEST(PseudoLocaleWalk, TheBrandDialogs) {
  test::UiFixture fixture;
  const PseudoLocale pseudo;
  Walk walk({});
  BrandProfileDialog profile(*fixture.container().brand_profile_service);
  walk.visit(profile);
  BrandApplyPreviewDialog preview(
      fixture.container().brand_profile_service->role_service().derive_roles(BrandProfile{}));
  walk.visit(preview);
  expect_all_translated_and_whole(walk);
}

TEST(PseudoLocaleWalk, CreatorStudio) {
  test::UiFixture fixture;
  const PseudoLocale pseudo;
  CreatorStudioWindow window(fixture.paths());
  Walk walk({CreatorStudioProject().active_model});  // the model name a project keeps
  walk.visit(window);
  expect_all_translated_and_whole(walk);
}

}  // namespace
}  // namespace maquetra
