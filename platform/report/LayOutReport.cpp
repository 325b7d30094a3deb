#include "platform/report/LayOutReport.h"

#include <optional>

#include "platform/core/Text.h"
#include "platform/report/FormatValue.h"
#include "platform/report/PageGeometry.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportNames.h"

namespace report {

namespace {

constexpr const char* kNoRowsText = "There are no rows to print.";

// What a band's fields can see besides parameters: its row, its count of rows, its page.
struct Scope {
  std::optional<size_t> row;
  size_t count = 0;
  size_t page = 0;
  size_t pages = 0;
};

// Running sums of the totalled columns of a group or of the report.
struct Sums {
  std::vector<core::Decimal> values;
  size_t count = 0;
};

// Group values compare as the runtime compares them: texts without trailing blanks.
bool SameGroupValue(const DataValue& a, const DataValue& b) {
  if (a.GetKind() == DataValue::Kind::Text && b.GetKind() == DataValue::Kind::Text) {
    return core::TextEqual(a.AsText(), b.AsText());
  }
  return a == b;
}

class Layout {
 public:
  Layout(const ReportDefinition& definition, const std::vector<DataValue>& parameterValues,
         const RowSet& rows, core::Date printDate)
      : definition_(definition),
        parameterValues_(parameterValues),
        rows_(rows),
        printDate_(printDate),
        geometry_(PageGeometry::Of(definition)),
        capacity_(geometry_.BodyLines()) {}

  std::vector<LaidOutPage> Run() {
    BindColumns();
    CheckBands();
    CheckRowWidths();
    NewPage();
    if (rows_.rows.empty()) {
      Place(Line(
          {Span(PageGeometry::kMargin, geometry_.PrintableWidth(), Align::Left, kNoRowsText)}));
    } else {
      LayOutRows();
    }
    FinishPages();
    return std::move(pages_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw ReportError(definition_.Error(message));
  }

  std::optional<size_t> FindColumn(std::string_view field) const {
    for (size_t i = 0; i < rows_.columns.size(); ++i) {
      if (core::EqualsIgnoreCase(rows_.columns[i], field)) return i;
    }
    return std::nullopt;
  }

  size_t RequireColumn(std::string_view field, const std::string& element) const {
    auto index = FindColumn(field);
    if (!index) {
      std::string known;
      for (const std::string& column : rows_.columns) known += (known.empty() ? "" : ", ") + column;
      Fail(element + ": '" + std::string(field) +
           "' is not a column of the query (its columns: " + known + ")");
    }
    return *index;
  }

  void BindColumns() {
    double x = PageGeometry::kMargin;
    for (size_t i = 0; i < definition_.columns.size(); ++i) {
      const ColumnDefinition& column = definition_.columns[i];
      columnIndex_.push_back(
          RequireColumn(column.field, "columns[" + std::to_string(i) + "].field"));
      columnX_.push_back(x);
      x += column.width;
    }
    for (size_t g = 0; g < definition_.groups.size(); ++g) {
      groupIndex_.push_back(
          RequireColumn(definition_.groups[g].field, "groups[" + std::to_string(g) + "].field"));
    }
  }

  void CheckBand(const BandText& band, bool isPageBand) const {
    for (const BandText::Segment& segment : band.Segments()) {
      if (segment.name.empty()) continue;
      bool isPageNumber = core::EqualsIgnoreCase(segment.name, kPageValue) ||
                          core::EqualsIgnoreCase(segment.name, kPagesValue);
      if (isPageNumber && !isPageBand) {
        Fail(band.Element() + ": {" + segment.name +
             "} is known only in the page header and footer");
      }
      if (!IsEngineValueName(segment.name) && definition_.FindParameter(segment.name) == nullptr &&
          !FindColumn(segment.name)) {
        Fail(band.Element() + ": {" + segment.name +
             "} names no parameter and no column of the query");
      }
    }
  }

  void CheckBands() const {
    for (const auto* band : {&definition_.pageHeader, &definition_.pageFooter}) {
      for (const BandLine& line : *band) {
        for (const BandText* text : {&line.left, &line.center, &line.right}) CheckBand(*text, true);
      }
    }
    for (const GroupDefinition& group : definition_.groups) {
      CheckBand(group.header, false);
      CheckBand(group.footer, false);
    }
    if (definition_.totals) CheckBand(definition_.totals->text, false);
  }

  void CheckRowWidths() const {
    for (size_t r = 0; r < rows_.rows.size(); ++r) {
      if (rows_.rows[r].size() != rows_.columns.size()) {
        Fail("row " + std::to_string(r + 1) + " of the query has " +
             std::to_string(rows_.rows[r].size()) + " values for " +
             std::to_string(rows_.columns.size()) + " columns");
      }
    }
  }

  DataValue Value(const std::string& name, const Scope& scope) const {
    if (core::EqualsIgnoreCase(name, kTitleValue)) return DataValue::Text(definition_.title);
    if (core::EqualsIgnoreCase(name, kPageValue))
      return DataValue::Number(core::Decimal(static_cast<long long>(scope.page)));
    if (core::EqualsIgnoreCase(name, kPagesValue))
      return DataValue::Number(core::Decimal(static_cast<long long>(scope.pages)));
    if (core::EqualsIgnoreCase(name, kPrintDateValue)) return DataValue::Date(printDate_);
    if (core::EqualsIgnoreCase(name, kCountValue))
      return DataValue::Number(core::Decimal(static_cast<long long>(scope.count)));
    for (size_t i = 0; i < definition_.parameters.size(); ++i) {
      if (core::EqualsIgnoreCase(definition_.parameters[i].name, name)) return parameterValues_[i];
    }
    auto column = FindColumn(name);
    if (column && scope.row) return rows_.rows[*scope.row][*column];
    return DataValue();
  }

  std::string Render(const BandText& band, const Scope& scope) const {
    auto text = band.Render([&](const std::string& name) { return Value(name, scope); });
    if (!text) Fail(text.Error());
    return *text;
  }

  static PlacedText Span(double x, double width, Align align, std::string text) {
    return PlacedText{x, width, align, std::move(text), false};
  }

  static LaidOutLine Line(std::vector<PlacedText> texts, bool bold = false) {
    LaidOutLine line;
    line.texts = std::move(texts);
    line.bold = bold;
    return line;
  }

  PlacedText Cell(size_t column, std::string text, bool isNumber) const {
    const ColumnDefinition& definition = definition_.columns[column];
    return PlacedText{columnX_[column] + PageGeometry::kCellPadding,
                      definition.width - 2 * PageGeometry::kCellPadding, definition.align,
                      std::move(text), isNumber};
  }

  void NewPage() {
    pages_.emplace_back();
    pageRows_.push_back(lastRow_);
    pageHasRow_.push_back(false);
  }

  // Starts a new page unless `reserve` lines, this one first, fit on the current one; a
  // page that is still empty takes the line whatever its reserve.
  void Place(LaidOutLine line, size_t reserve = 1) {
    if (!pages_.back().body.empty() && pages_.back().body.size() + reserve > capacity_) NewPage();
    pages_.back().body.push_back(std::move(line));
  }

  void LayOutRows() {
    const size_t groupCount = definition_.groups.size();
    std::vector<Sums> groupSums(groupCount);
    Sums reportSums = FreshSums(definition_.totals ? definition_.totals->columns.size() : 0);
    for (size_t r = 0; r < rows_.rows.size(); ++r) {
      size_t level = r == 0 ? 0 : FirstChangedGroup(r);
      for (size_t g = groupCount; r > 0 && g-- > level;) PlaceGroupFooter(g, r - 1, groupSums[g]);
      for (size_t g = level; g < groupCount; ++g) {
        groupSums[g] = FreshSums(definition_.groups[g].totals.size());
        PlaceGroupHeader(g, r, groupCount - g + 1);
      }
      PlaceDetail(r);
      for (size_t g = 0; g < groupCount; ++g) Add(groupSums[g], definition_.groups[g].totals, r);
      if (definition_.totals) Add(reportSums, definition_.totals->columns, r);
    }
    for (size_t g = groupCount; g-- > 0;) PlaceGroupFooter(g, rows_.rows.size() - 1, groupSums[g]);
    if (definition_.totals) {
      PlaceTotalsLine(definition_.totals->text, definition_.totals->columns, reportSums,
                      Scope{lastRow_, reportSums.count, 0, 0});
    }
  }

  static Sums FreshSums(size_t columns) { return Sums{std::vector<core::Decimal>(columns), 0}; }

  // The outermost group whose value differs from the row before, or the number of groups.
  size_t FirstChangedGroup(size_t r) const {
    for (size_t g = 0; g < groupIndex_.size(); ++g) {
      if (!SameGroupValue(rows_.rows[r][groupIndex_[g]], rows_.rows[r - 1][groupIndex_[g]]))
        return g;
    }
    return groupIndex_.size();
  }

  // Rows from `first` on that belong to the same group of level g.
  size_t GroupRowCount(size_t g, size_t first) const {
    size_t last = first + 1;
    while (last < rows_.rows.size()) {
      bool same = true;
      for (size_t level = 0; level <= g && same; ++level) {
        same = SameGroupValue(rows_.rows[last][groupIndex_[level]],
                              rows_.rows[first][groupIndex_[level]]);
      }
      if (!same) break;
      ++last;
    }
    return last - first;
  }

  void PlaceGroupHeader(size_t g, size_t r, size_t reserve) {
    const GroupDefinition& group = definition_.groups[g];
    if (group.header.IsEmpty()) return;
    std::string text = Render(group.header, Scope{r, GroupRowCount(g, r), 0, 0});
    // A blank line sets a group off from the one before, where the page has room for it.
    std::vector<LaidOutLine>& body = pages_.back().body;
    if (r > 0 && !body.empty() && !body.back().texts.empty() &&
        body.size() + 1 + reserve <= capacity_) {
      body.emplace_back();
    }
    Place(Line({Span(PageGeometry::kMargin, geometry_.PrintableWidth(), Align::Left, text)}, true),
          reserve);
  }

  void PlaceGroupFooter(size_t g, size_t lastRow, const Sums& sums) {
    const GroupDefinition& group = definition_.groups[g];
    if (group.footer.IsEmpty() && group.totals.empty()) return;
    PlaceTotalsLine(group.footer, group.totals, sums, Scope{lastRow, sums.count, 0, 0});
  }

  // A footer or totals line: its text at the left up to the first total, each total under
  // its column with the column's picture, a rule above each total.
  void PlaceTotalsLine(const BandText& band, const std::vector<size_t>& columns, const Sums& sums,
                       const Scope& scope) {
    LaidOutLine line;
    line.bold = true;
    double textEnd = PageGeometry::kMargin + geometry_.PrintableWidth();
    for (size_t column : columns) textEnd = std::min(textEnd, columnX_[column]);
    if (!band.IsEmpty()) {
      line.texts.push_back(Span(PageGeometry::kMargin + PageGeometry::kCellPadding,
                                textEnd - PageGeometry::kMargin - 2 * PageGeometry::kCellPadding,
                                Align::Left, Render(band, scope)));
    }
    for (size_t i = 0; i < columns.size(); ++i) {
      const ColumnDefinition& column = definition_.columns[columns[i]];
      auto text = FormatValue(DataValue::Number(sums.values[i]),
                              column.picture ? &*column.picture : nullptr);
      if (!text) Fail(ColumnElement(columns[i]) + ": the total: " + text.Error());
      line.texts.push_back(Cell(columns[i], *text, true));
      line.rulesAbove.push_back(Rule{columnX_[columns[i]] + PageGeometry::kCellPadding,
                                     column.width - 2 * PageGeometry::kCellPadding});
    }
    Place(std::move(line));
  }

  std::string ColumnElement(size_t column) const {
    return "columns[" + std::to_string(column) + "] ('" + definition_.columns[column].field + "')";
  }

  void PlaceDetail(size_t r) {
    LaidOutLine line;
    const Row& row = rows_.rows[r];
    for (size_t c = 0; c < definition_.columns.size(); ++c) {
      const ColumnDefinition& column = definition_.columns[c];
      const DataValue& value = row[columnIndex_[c]];
      auto text = FormatValue(value, column.picture ? &*column.picture : nullptr);
      if (!text) Fail(ColumnElement(c) + ": row " + std::to_string(r + 1) + ": " + text.Error());
      bool isNumber = value.GetKind() == DataValue::Kind::Number ||
                      (column.picture && column.picture->GetKind() == core::Picture::Kind::Number);
      line.texts.push_back(Cell(c, *text, isNumber));
    }
    Place(std::move(line));
    if (!pageHasRow_.back()) {
      pageRows_.back() = r;
      pageHasRow_.back() = true;
    }
    lastRow_ = r;
  }

  void Add(Sums& sums, const std::vector<size_t>& columns, size_t r) const {
    ++sums.count;
    for (size_t i = 0; i < columns.size(); ++i) {
      const DataValue& value = rows_.rows[r][columnIndex_[columns[i]]];
      switch (value.GetKind()) {
        case DataValue::Kind::Null:
          break;
        case DataValue::Kind::Number:
          sums.values[i] += value.AsNumber();
          break;
        case DataValue::Kind::Text:
          if (auto number = core::Decimal::Parse(core::Trim(value.AsText()))) {
            sums.values[i] += *number;
            break;
          }
          [[fallthrough]];
        case DataValue::Kind::Date:
          Fail(ColumnElement(columns[i]) + ": row " + std::to_string(r + 1) + ": '" +
               value.ToString() + "' is not a number and cannot be totalled");
      }
    }
  }

  LaidOutLine PageBandLine(const BandLine& band, const Scope& scope) const {
    LaidOutLine line;
    const Align aligns[] = {Align::Left, Align::Center, Align::Right};
    const BandText* texts[] = {&band.left, &band.center, &band.right};
    for (size_t i = 0; i < 3; ++i) {
      if (texts[i]->IsEmpty()) continue;
      line.texts.push_back(Span(PageGeometry::kMargin, geometry_.PrintableWidth(), aligns[i],
                                Render(*texts[i], scope)));
    }
    return line;
  }

  void FinishPages() {
    LaidOutLine captions;
    captions.bold = true;
    for (size_t c = 0; c < definition_.columns.size(); ++c) {
      captions.texts.push_back(Cell(c, definition_.columns[c].caption, false));
    }
    for (size_t p = 0; p < pages_.size(); ++p) {
      Scope scope{pageRows_[p], rows_.rows.size(), p + 1, pages_.size()};
      for (const BandLine& band : definition_.pageHeader)
        pages_[p].header.push_back(PageBandLine(band, scope));
      pages_[p].captions = captions;
      for (const BandLine& band : definition_.pageFooter)
        pages_[p].footer.push_back(PageBandLine(band, scope));
    }
  }

  const ReportDefinition& definition_;
  const std::vector<DataValue>& parameterValues_;
  const RowSet& rows_;
  core::Date printDate_;
  PageGeometry geometry_;
  size_t capacity_;
  std::vector<size_t> columnIndex_;  // per column of the report: its column in the rows
  std::vector<double> columnX_;
  std::vector<size_t> groupIndex_;
  std::vector<LaidOutPage> pages_;
  // Per page, the row its page bands read: its first detail, or the last one before it.
  std::vector<std::optional<size_t>> pageRows_;
  std::vector<bool> pageHasRow_;
  std::optional<size_t> lastRow_;
};

}  // namespace

core::Result<std::vector<LaidOutPage>> LayOutReport(const ReportDefinition& definition,
                                                    const std::vector<DataValue>& parameterValues,
                                                    const RowSet& rows, core::Date printDate) {
  using PagesResult = core::Result<std::vector<LaidOutPage>>;
  try {
    return Layout(definition, parameterValues, rows, printDate).Run();
  } catch (const ReportError& e) {
    return PagesResult::Failure(e.what());
  } catch (const core::DecimalError& e) {
    return PagesResult::Failure(definition.Error(std::string("a total is too large: ") + e.what()));
  }
}

}  // namespace report
