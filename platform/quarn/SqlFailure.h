#pragma once
// How a procedure shows that a statement or query it sent failed on the server (error
// 90): in the "File Error" box with the stop icon and the driver's message (the rule),
// with the runtime's stop prompt, or in a box without caption or icon, with the
// sender's own text in front where it puts one. A plain value type.

#include <string>
#include <string_view>

namespace quarn {

class SqlFailure {
 public:
  // "File Error", stop icon, one OK button; the work goes on. The prefix ("Update
  // DBA.APCollectionDtl ") stands before the message.
  static SqlFailure FileError(std::string_view prefix = "") {
    return SqlFailure(Form::FileError, prefix);
  }
  // The runtime's stop prompt, which offers to end the program.
  static SqlFailure Stop() { return SqlFailure(Form::Stop, ""); }
  // No caption, no icon; the prefix ("PX_EditDeleteLog : ") stands before the message.
  static SqlFailure Untitled(std::string_view prefix = "") {
    return SqlFailure(Form::Untitled, prefix);
  }

  // Shows the driver's message in this form.
  void Show(std::string_view message) const;

 private:
  enum class Form { FileError, Stop, Untitled };
  SqlFailure(Form form, std::string_view prefix) : form_(form), prefix_(prefix) {}

  Form form_;
  std::string prefix_;
};

}  // namespace quarn
