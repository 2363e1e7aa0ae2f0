#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "editor/design_scene.h"
#include "export_test_support.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "layer_builders.h"
#include "test_support.h"

// Paragraph formats and text kept clear of wrap areas, drawn into every output: the PNG
// read back pixel by pixel and the print PDF rendered by poppler.
namespace maquetra {
namespace {

constexpr int kSide = 240;

TextObjectModel black_text(const QString& text, int size) {
  TextObjectModel object;
  object.text = text;
  object.font_family = "Liberation Sans";
  object.font_size = size;
  object.color = "#000000";
  object.line_height = 100;
  return object;
}

// The inked columns and rows within a band of rows.
QRect ink_in(const QImage& image, int top, int bottom) {
  QRect box;
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

struct TextCase {
  const char* name;
  TextObjectModel text;
  std::function<void(const QImage&)> check;
};

std::vector<TextCase> text_cases() {
  std::vector<TextCase> cases;
  {
    // A centred line, then one to the right, 40 units below it.
    TextObjectModel text = black_text("MMMM\nWWWW", 20);
    ParagraphModel centred;
    centred.align = QString(TextAlign::Center);
    ParagraphModel right;
    right.align = QString(TextAlign::Right);
    right.space_before = 40;
    text.paragraphs = {centred, right};
    cases.push_back({"aligned and spaced paragraphs", text, [](const QImage& image) {
                       const QRect first = ink_in(image, 0, 40);
                       ASSERT_FALSE(first.isEmpty());
                       EXPECT_NEAR(first.left(), kSide - 1 - first.right(), 4);  // as far from both sides
                       const QRect second = ink_in(image, 40, kSide);
                       ASSERT_FALSE(second.isEmpty());
                       EXPECT_GT(second.left(), kSide / 2);
                       EXPECT_GE(second.right(), kSide - 6);
                       EXPECT_GT(second.top() - first.bottom(), 40);  // the space before it
                     }});
  }
  {
    // Lines keep clear of the top right quarter, and fill the width below it.
    QString words;
    for (int i = 0; i < 80; ++i) words += "wrap ";
    TextObjectModel text = black_text(words, 12);
    text.wrap_around = {{kSide / 2.0, 0, kSide / 2.0, kSide / 2.0}};
    cases.push_back({"text around a wrap area", text, [](const QImage& image) {
                       EXPECT_TRUE(ink_in(image, 0, kSide / 2 - 2).right() < kSide / 2);
                       EXPECT_FALSE(ink_in(image, 0, kSide / 2 - 2).isEmpty());
                       EXPECT_GT(ink_in(image, kSide / 2 + 4, kSide).right(), kSide * 3 / 4);
                     }});
  }
  {
    // A double underline: two lines under the letters, with paper between them.
    TextObjectModel text = black_text("mmmmmm", 24);
    TextRunModel doubled{"mmmmmm"};
    doubled.underline = true;
    doubled.underline_style = QString(UnderlineStyle::Double);
    text.runs = {doubled};
    cases.push_back({"double underline", text, [](const QImage& image) {
                       const QRect letters = ink_in(image, 0, kSide);
                       ASSERT_FALSE(letters.isEmpty());
                       // Down the middle of the word, from the bottom of the ink up: ink, paper, ink.
                       const int x = letters.center().x();
                       std::vector<bool> dark;
                       for (int y = letters.bottom(); y > letters.bottom() - 12; --y) dark.push_back(qGray(image.pixel(x, y)) < 160);
                       int changes = 0;
                       for (size_t i = 1; i < dark.size(); ++i) changes += dark[i] != dark[i - 1];
                       EXPECT_GE(changes, 3);
                     }});
  }
  return cases;
}

TEST(DrawnText, ParagraphFormatsAndWrapReachPngAndPrintPdfAlike) {
  for (const TextCase& c : text_cases()) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    ProjectModel project = test::make_project(kSide, kSide, {test::layer_of("text", c.text, 0, 0, kSide, kSide)});
    DesignScene scene(project, QString(), tmp.path());
    const QString png = tmp.file("out.png");
    export_scene_to_png(scene, kSide, kSide, png);
    c.check(QImage(png).convertToFormat(QImage::Format_ARGB32));
    PrintPdfOptions options;
    options.bleed_mm = 0;
    options.crop_marks = false;
    const QString pdf = export_scene_to_print_pdf(scene, kSide, kSide, tmp.file("out.pdf"), options);
    c.check(test::pdf_page_image(pdf, 1, 96).convertToFormat(QImage::Format_ARGB32));
  }
}

}  // namespace
}  // namespace maquetra
