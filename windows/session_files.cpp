/*
 * Backs the recording sink and --watch reading with Win32 file handles, turning system error codes
 * into one-line reasons for messages. The handle is kept in `file_` as an integer, and
 * INVALID_HANDLE_VALUE there means no file, so write, keep and the destructor each do nothing once
 * writing has stopped.
 */
#include "core/session_files.h"

#include <windows.h>

#include <cstdio>

#include "assets/carried_glyphs.h"
#include "windows/wide_text.h"

namespace novaferry {
namespace {

// The system's words for an error, on one line.
std::string reasonOf(DWORD error) {
  // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate `text`, which LocalFree releases.
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  // Trailing line breaks, spaces and a full stop go, so the reason can sit after a colon inside a
  // longer line.
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                             reason.back() == L'.' || reason.back() == L' ')) {
    reason.pop_back();
  }
  // With no system text the number itself is the reason.
  return reason.empty() ? "error " + std::to_string(error) : utf8Of(reason);
}

HANDLE handleOf(std::intptr_t file) {
  return reinterpret_cast<HANDLE>(file);
}

}  // namespace

RecordingFile::RecordingFile(const std::string& path, bool force) : path_(path) {
  // Never over a recording kept from before unless asked: a game lost that
  // way cannot be played again.
  const HANDLE file =
      CreateFileW(wideOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                  force ? CREATE_ALWAYS : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  file_ = reinterpret_cast<std::intptr_t>(file);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // CREATE_NEW fails on an existing path, which gets its own error apart from other failures.
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
      throw recordingExists(path);
    }
    throw recordingNotCreated(path, reasonOf(error));
  }
}

RecordingFile::~RecordingFile() {
  if (const HANDLE file = handleOf(file_); file != INVALID_HANDLE_VALUE) {
    FlushFileBuffers(file);
    CloseHandle(file);
  }
}

void RecordingFile::write(std::string_view lines) {
  const HANDLE file = handleOf(file_);
  // WriteFile may take only part of the text; the rest is written on the next pass.
  while (file != INVALID_HANDLE_VALUE && !lines.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) ||
        written == 0) {
      // A write that reports success but takes nothing is reported as a full disk.
      const DWORD error =
          written == 0 && GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : GetLastError();
      std::fprintf(stderr, "novaferry: stopped recording into '%s': %s\n", path_.c_str(),
                   reasonOf(error).c_str());
      // Marking the handle invalid ends the loop and makes every later call skip the file, so the
      // message appears once.
      CloseHandle(file);
      file_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
      return;
    }
    lines.remove_prefix(written);
  }
}

void RecordingFile::keep() {
  if (const HANDLE file = handleOf(file_); file != INVALID_HANDLE_VALUE) {
    // Flushes the buffers to the disk but keeps the file open for more events.
    FlushFileBuffers(file);
  }
}

std::vector<RecordedLine> readRecordingFile(const std::string& path) {
  const HANDLE file =
      CreateFileW(wideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  std::string text;
  // A file that fails to open skips the loop and is reported with the open's error.
  DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  char chunk[65536];
  while (error == ERROR_SUCCESS) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      error = GetLastError();
    } else if (got == 0) {
      break;
    }
    text.append(chunk, got);
  }
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
  }
  // Failures to open or read are thrown here; what is wrong inside the text is left to
  // checkRecording.
  if (error != ERROR_SUCCESS) {
    throw RecordingUnreadable{"cannot read the recording '" + path + "': " + reasonOf(error)};
  }
  return checkRecording(text, path, carriedGlyphs());
}

}  // namespace novaferry
