/*
 * Holds back the tokens of a content stream until the operator that uses them arrives, since a PDF
 * operator follows its operands. Each operator then either releases the held tokens unchanged or
 * has them, and itself, replaced by one CMYK string. Inline images and the end of the stream
 * release whatever is still held, so the order of the stream is kept.
 */
#include "exports/qpdf/cmyk_content_filter.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "exports/qpdf/cmyk_colours.h"

namespace maquetra {

namespace {

using Token = QPDFTokenizer::Token;

bool is_number(const Token& token) {
  return token.getType() == QPDFTokenizer::tt_integer || token.getType() == QPDFTokenizer::tt_real;
}

bool is_space(const Token& token) {
  return token.getType() == QPDFTokenizer::tt_space || token.getType() == QPDFTokenizer::tt_comment;
}

// The operands of a colour operator: its numbers and at most one name after them (a pattern).
struct ColourOperands {
  std::vector<double> numbers;
  std::optional<std::string> name;
};

// Gives nothing unless the list is numbers with at most one name after them: `0.5 /P1` gives one
// number and a name, `/P1 0.5` is refused. An empty list gives an empty result, not a refusal.
std::optional<ColourOperands> colour_operands(const std::vector<Token>& operands) {
  ColourOperands result;
  for (const Token& token : operands) {
    if (is_space(token)) continue;
    if (is_number(token) && !result.name) {
      result.numbers.push_back(std::strtod(token.getValue().c_str(), nullptr));
    } else if (token.getType() == QPDFTokenizer::tt_name && !result.name) {
      result.name = token.getRawValue();
    } else {
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace

// Trims the four fixed decimals: 0.25 goes from 0.2500 to 0.25, and 1 from 1.0000 through `1.` to
// 1. A tiny negative value prints as -0.0000 and comes out as 0.
std::string CmykContentFilter::number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string result(text);
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result == "-0" ? "0" : result;
}

void CmykContentFilter::handleToken(const Token& token) {
  switch (token.getType()) {
    case QPDFTokenizer::tt_word:
      operate(token);
      break;
    case QPDFTokenizer::tt_inline_image:
    case QPDFTokenizer::tt_eof:
      flush();
      writeToken(token);
      break;
    default:
      operands_.push_back(token);
      break;
  }
}

void CmykContentFilter::handleEOF() { flush(); }

void CmykContentFilter::flush() {
  for (const Token& token : operands_) writeToken(token);
  operands_.clear();
}

void CmykContentFilter::operate(const Token& op) {
  const std::string& name = op.getValue();
  const bool rgb_operator = name == "rg" || name == "RG";
  const bool colour_operator = name == "sc" || name == "scn" || name == "SC" || name == "SCN";
  const bool space_operator = name == "cs" || name == "CS";
  std::optional<ColourOperands> colour;
  if (rgb_operator || colour_operator || space_operator) colour = colour_operands(operands_);
  std::string replacement;
  // Only exactly three numbers count as RGB, so `0.5 scn` and a colour of four numbers pass
  // unchanged, as does an rg with a name among its operands.
  if (colour && (rgb_operator || colour_operator) && colour->numbers.size() == 3 &&
      !(rgb_operator && colour->name)) {
    const std::array<double, 4> inks =
        colours_.inks(colour->numbers[0], colour->numbers[1], colour->numbers[2]);
    for (const double ink : inks) replacement += number(ink) + " ";
    if (colour->name) replacement += *colour->name + " ";
    replacement += rgb_operator ? (name == "rg" ? "k" : "K") : name;
  } else if (colour && space_operator && colour->numbers.empty() && colour->name == "/DeviceRGB") {
    replacement = "/DeviceCMYK " + name;
  }
  // No rule matched: the operands must go out before their operator.
  if (replacement.empty()) {
    flush();
    writeToken(op);
    return;
  }
  // The spaces before the operands stay, so lines keep their breaks.
  for (const Token& token : operands_) {
    if (!is_space(token)) break;
    writeToken(token);
  }
  operands_.clear();
  write(replacement);
}

}  // namespace maquetra
