#include "platform/report/PdfWriter.h"

#include <cstdio>

#include "platform/report/WinAnsiText.h"

namespace report {

namespace {
constexpr const char* kEncoding = "WinAnsiEncoding";
}  // namespace

PdfWriter::PdfWriter() {
  document_ = HPDF_New(&PdfWriter::OnError, this);
  if (document_ == nullptr) {
    error_ = HPDF_FAILD_TO_ALLOC_MEM;
    return;
  }
  HPDF_SetCompressionMode(document_, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(document_, HPDF_INFO_CREATOR, "TORVA report engine");
  regular_ = HPDF_GetFont(document_, "Helvetica", kEncoding);
  bold_ = HPDF_GetFont(document_, "Helvetica-Bold", kEncoding);
}

PdfWriter::~PdfWriter() {
  if (document_ != nullptr) HPDF_Free(document_);
}

void PdfWriter::OnError(HPDF_STATUS error, HPDF_STATUS detail, void* writer) {
  // libharu calls back on each failed call; the first failure is the one to report.
  // The end of the saved stream comes back through the same call; it is no failure.
  if (error == HPDF_STREAM_EOF) return;
  auto* self = static_cast<PdfWriter*>(writer);
  if (self->error_ == HPDF_OK) {
    self->error_ = error;
    self->errorDetail_ = detail;
  }
}

void PdfWriter::SetTitle(std::string_view title) {
  if (document_ == nullptr) return;
  HPDF_SetInfoAttr(document_, HPDF_INFO_TITLE, WinAnsiText(title).c_str());
}

void PdfWriter::AddPage(double width, double height) {
  if (document_ == nullptr) return;
  page_ = HPDF_AddPage(document_);
  HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(width));
  HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(height));
}

std::string PdfWriter::FitText(const std::string& text, HPDF_Font font, double fontSize,
                               double width, bool isNumber) const {
  HPDF_REAL fitWidth = 0;
  HPDF_UINT fits = HPDF_Font_MeasureText(
      font, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()),
      static_cast<HPDF_REAL>(width), static_cast<HPDF_REAL>(fontSize), 0, 0, HPDF_FALSE, &fitWidth);
  if (fits >= text.size()) return text;
  if (!isNumber) return text.substr(0, fits);
  // A number cut short would show a wrong amount; '#' says it needs a wider column.
  std::string hashes(text.size(), '#');
  fits = HPDF_Font_MeasureText(font, reinterpret_cast<const HPDF_BYTE*>(hashes.data()),
                               static_cast<HPDF_UINT>(hashes.size()), static_cast<HPDF_REAL>(width),
                               static_cast<HPDF_REAL>(fontSize), 0, 0, HPDF_FALSE, &fitWidth);
  return hashes.substr(0, fits);
}

void PdfWriter::Text(const PlacedText& placed, double baseline, bool bold, double fontSize) {
  if (page_ == nullptr || placed.text.empty()) return;
  HPDF_Font font = bold ? bold_ : regular_;
  std::string text =
      FitText(WinAnsiText(placed.text), font, fontSize, placed.width, placed.isNumber);
  if (text.empty()) return;
  HPDF_Page_SetFontAndSize(page_, font, static_cast<HPDF_REAL>(fontSize));
  double textWidth = HPDF_Page_TextWidth(page_, text.c_str());
  double x = placed.x;
  if (placed.align == Align::Right) x = placed.x + placed.width - textWidth;
  if (placed.align == Align::Center) x = placed.x + (placed.width - textWidth) / 2;
  HPDF_Page_BeginText(page_);
  HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline),
                    text.c_str());
  HPDF_Page_EndText(page_);
}

void PdfWriter::Rule(double x, double y, double width) {
  if (page_ == nullptr) return;
  HPDF_Page_SetLineWidth(page_, 0.5);
  HPDF_Page_MoveTo(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
  HPDF_Page_LineTo(page_, static_cast<HPDF_REAL>(x + width), static_cast<HPDF_REAL>(y));
  HPDF_Page_Stroke(page_);
}

core::Result<std::string> PdfWriter::Save() {
  std::string bytes;
  if (error_ == HPDF_OK) HPDF_SaveToStream(document_);
  while (error_ == HPDF_OK) {
    HPDF_BYTE buffer[8192];
    HPDF_UINT32 size = sizeof buffer;
    HPDF_STATUS status = HPDF_ReadFromStream(document_, buffer, &size);
    bytes.append(reinterpret_cast<const char*>(buffer), size);
    if (status == HPDF_STREAM_EOF) break;
  }
  if (error_ != HPDF_OK) {
    char code[64];
    std::snprintf(code, sizeof code, "0x%04X (detail %u)", static_cast<unsigned>(error_),
                  static_cast<unsigned>(errorDetail_));
    return core::Result<std::string>::Failure(
        std::string("the PDF could not be written: libharu error ") + code);
  }
  return bytes;
}

}  // namespace report
