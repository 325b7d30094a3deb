#pragma once
// The column-size part of an SQL browse: the list's column widths and its sort kept in
// an INI file under the procedure's name, saved when the window closes and given back
// when it opens again, for the lists that keep the user's layout. A layout saved for other
// columns than the list now has is ignored. A plain value of its browse.

#include <optional>
#include <string>

namespace runtime {
class Control;
}

namespace quarn {

class QRBSIZES {
 public:
  struct Sort {
    int column = 0;  // list column, from 1
    bool descending = false;
  };

  void Init(std::string iniFile, std::string procedure, std::string label);
  void Save(const runtime::Control& list, const Sort& sort) const;
  // Gives the saved widths back to the list and answers the saved sort.
  std::optional<Sort> Restore(runtime::Control& list) const;

 private:
  bool Ready() const { return !iniFile_.empty() && !procedure_.empty(); }

  std::string iniFile_, procedure_, label_;
};

}  // namespace quarn
