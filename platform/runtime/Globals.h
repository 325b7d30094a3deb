#pragma once
// The request handed to the next window and the outcome handed back (GlobalRequest,
// GlobalResponse), and the toolbar's record-navigation request (VCRRequest). Each thread
// has its own: a window and the windows it calls run on one thread.

#include <cstdint>

#include "platform/runtime/GlobalList.h"

namespace runtime {

// Requests a window is opened with.
inline constexpr int kInsertRecord = 1;
inline constexpr int kChangeRecord = 2;
inline constexpr int kDeleteRecord = 3;
inline constexpr int kSelectRecord = 4;
inline constexpr int kViewRecord = 6;

// Outcomes a window hands back.
inline constexpr int kRequestCompleted = 1;
inline constexpr int kRequestCancelled = 2;

// Record-navigation requests of the toolbar: after an update form completes, the list
// that called it moves by this much and calls the form again.
inline constexpr int kVcrNone = 0;
inline constexpr int kVcrForward = 1;
inline constexpr int kVcrBackward = 2;
inline constexpr int kVcrPageForward = 3;
inline constexpr int kVcrPageBackward = 4;
inline constexpr int kVcrFirst = 5;
inline constexpr int kVcrLast = 6;
inline constexpr int kVcrInsert = 7;

#define RUNTIME_GLOBALS(X)                 \
  X(GlobalRequest, thread_local, uint8_t)  \
  X(GlobalResponse, thread_local, uint8_t) \
  X(VCRRequest, thread_local, int32_t)

RUNTIME_GLOBALS(TORVA_DECLARE_GLOBAL)

}  // namespace runtime
