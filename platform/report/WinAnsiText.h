#pragma once
// UTF-8 text in the Windows-1252 ("WinAnsi") code page of the PDF standard fonts, so that
// the standard Helvetica shows accented letters and stays extractable. A character the
// code page lacks becomes '?', a control character a blank. Stateless; thread-safe.

#include <string>
#include <string_view>

namespace report {

std::string WinAnsiText(std::string_view utf8);

}  // namespace report
