#pragma once
// A PDF document written with libharu in the standard Helvetica font (regular and bold),
// so that every text can be extracted again. Texts are placed in a room of given width:
// aligned in it, cut to fit, numbers shown whole or as '#'. One writer per document and
// thread; it owns its libharu document and cannot be copied.

#include <hpdf.h>

#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/report/LaidOutPage.h"

namespace report {

class PdfWriter {
 public:
  PdfWriter();
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  void SetTitle(std::string_view title);
  void AddPage(double width, double height);
  // On the page last added, at the baseline given.
  void Text(const PlacedText& text, double baseline, bool bold, double fontSize);
  void Rule(double x, double y, double width);
  // The document's bytes, or the library's error.
  core::Result<std::string> Save();

 private:
  static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* writer);
  std::string FitText(const std::string& text, HPDF_Font font, double fontSize, double width,
                      bool isNumber) const;

  HPDF_Doc document_ = nullptr;
  HPDF_Page page_ = nullptr;
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
  HPDF_STATUS error_ = HPDF_OK;
  HPDF_STATUS errorDetail_ = HPDF_OK;
};

}  // namespace report
