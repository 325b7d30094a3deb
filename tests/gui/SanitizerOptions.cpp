// What the sanitizer build of the GUI tests is told. Qt's PDF view keeps a gesture
// recognizer and its page renderer's thread, and the PDF document its loader, past their
// owners' end: leaks inside Qt, named here by the Qt functions that make them, so that
// every leak of our own code is still reported. Matching a function deep in Qt needs
// whole stacks, which the unwinder gives only without its fast path (Qt's libraries keep
// no frame pointers). Without the sanitizer nothing calls these.

extern "C" {

const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}

const char* __lsan_default_suppressions() {
  return "leak:QPdfView::QPdfView\n"
         "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n";
}

}  // extern "C"
