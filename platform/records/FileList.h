#pragma once
// The macros an area's list of files is written with, so that each file is declared
// once: the list gives each file's label, its buffer (named by the file's prefix) and
// its record, one X(...) a line, and the macros make the buffers' declarations, their
// definitions (one record per thread) and the files' registration. An area reads:
//
//   #define QUARN_RP_FILES(X) X("RPTRTYPE", RPT1, RPTRType) X("RPN...", RPN, RPNumbering)
//   QUARN_RP_FILES(TORVA_DECLARE_BUFFER)   in the area's header, and in its source,
//   QUARN_RP_FILES(TORVA_DEFINE_BUFFER)    which includes platform/records/FileDefinition.h,
//   TORVA_REGISTER_FILES(QUARN_RP_FILES);
//
// Declarations only; the buffers belong to the calling thread.

// RPTRType& RPT1();
#define TORVA_DECLARE_BUFFER(Label, Buffer, ...) __VA_ARGS__& Buffer();

// This thread's record of the file, blank until set.
#define TORVA_DEFINE_BUFFER(Label, Buffer, ...) \
  __VA_ARGS__& Buffer() {                       \
    thread_local __VA_ARGS__ buffer;            \
    return buffer;                              \
  }

// The file by its label, under the buffer's name as its prefix.
#define TORVA_FILE_DEFINITION(Label, Buffer, ...) \
  ::records::DefineFile<__VA_ARGS__, &Buffer>(std::string(Label), #Buffer),

// Registers every file of the list while the program starts.
#define TORVA_REGISTER_FILES(List)                                                 \
  namespace {                                                                      \
  const ::records::FileRegistration kFilesOf##List({List(TORVA_FILE_DEFINITION)}); \
  }                                                                                \
  static_assert(true)
