#pragma once

#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <array>
#include <string>
#include <vector>

namespace maquetra {

class CmykColours;

// Rewrites the colour operators of a content stream (a page, a form, a tiling pattern) into
// DeviceCMYK; everything else passes as written, so text stays text and paths stay paths.
// `r g b rg` and `RG` become `k` and `K`; a colour of three components set with sc, scn, SC
// or SCN (RGB is the only three-component space a drawing names) becomes four, a pattern
// name after it kept; `/DeviceRGB cs` and `CS` select DeviceCMYK. Colour spaces named
// through the resources are converted with the resources.
class CmykContentFilter final : public QPDFObjectHandle::TokenFilter {
 public:
  explicit CmykContentFilter(const CmykColours& colours) : colours_(colours) {}
  void handleToken(const QPDFTokenizer::Token& token) override;
  void handleEOF() override;

  // Ink amounts as content stream numbers: at most four decimals, no trailing zeros.
  static std::string number(double value);

 private:
  void flush();
  void operate(const QPDFTokenizer::Token& op);

  const CmykColours& colours_;
  std::vector<QPDFTokenizer::Token> operands_;  // since the last operator, spaces included
};

}  // namespace maquetra
