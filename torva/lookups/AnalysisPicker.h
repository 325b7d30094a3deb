#pragma once
// The pickers of the values of the documents' analysis fields, header fields 1 to 4
// (TPXHeader1p ... TPXHeader4p) and line field 1 (TPXDetail1p): the value lists of the
// data module's value lookups, run as the module's own lookups. Each is captioned with
// the company's name for its field and offers the unblocked values; a header field that
// doubles as a cost-centre dimension (PR_ExtraFieldAsCC not "0", PR_ExtraFieldk its
// number) offers only the values that are open cost centres of that dimension. The
// members differ only in their profile (AnalysisFieldProfile). One per window, on its
// thread.

#include <string>

#include "platform/quarn/windows/ValueLookup.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// A member's value list and the list profile made from it, kept together because the
// list refers to the value list's texts: made in place, never copied.
struct AnalysisFieldProfile {
  AnalysisFieldProfile(std::string procedure, std::string resource, std::string table,
                       std::string alias, std::string captionField, std::string costCentreKey);
  AnalysisFieldProfile(const AnalysisFieldProfile&) = delete;
  AnalysisFieldProfile& operator=(const AnalysisFieldProfile&) = delete;

  quarn::ValueLookupProfile values;
  std::string costCentreKey;  // "PR_ExtraField1"; "" for a field without the link
  ListProfile list;
};

// Header field 1 to 4: TPXHeaderkp over PXHeaderk, window torva$torva108 + k.
AnalysisFieldProfile HeaderFieldProfile(int field);

class AnalysisPicker : public ListWindow {
 public:
  AnalysisPicker(const ListProfile& list, runtime::Window& window,
                 const AnalysisFieldProfile& profile);

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;

 private:
  const AnalysisFieldProfile& profile_;
};

}  // namespace torva
