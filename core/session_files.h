#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.h"
#include "core/input.h"
#include "core/session.h"
#include "core/session_recorder.h"
#include "core/watched_game.h"

namespace novaferry {

// The files the command line names. Declared once here; each binding defines
// them with its own system's calls.

// The file a session is recorded into (--record). Each event is one system
// write of whole lines, with nothing held back in the program, so a killed
// game loses at most the event being written; keep() hands what is written
// to the disk. A file that fails to take a write (a full disk) is said once
// on standard error; the game plays on unrecorded.
class RecordingFile : public RecordingSink {
 public:
  // Creates `path` (UTF-8), or, when `force`, writes over what is there.
  // Throws RecordingRefused when it cannot.
  RecordingFile(const std::string& path, bool force);
  ~RecordingFile() override;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  void write(std::string_view lines) override;
  void keep() override;

 private:
  std::string path_;
  // The system's own: a file descriptor, or a handle.
  std::intptr_t file_;
};

// Reads a recording whole for --watch and checks it (checkRecording).
// Throws RecordingUnreadable, whose text names the line, when it cannot.
std::vector<RecordedLine> readRecordingFile(const std::string& path);

// A session recorded into its file for as long as the program runs: what is
// still held back is written and kept at the end, however the game closes.
struct FileRecording {
  FileRecording(const std::string& path, bool force) : file(path, force) {}
  ~FileRecording() { recorder.keep(); }
  FileRecording(const FileRecording&) = delete;
  FileRecording& operator=(const FileRecording&) = delete;

  RecordingFile file;
  SessionRecorder recorder{file};
};

// What the command line asks of files, opened before any window does: a
// recording that cannot be made or watched is said first.
struct SessionFiles {
  std::unique_ptr<FileRecording> recording;
  std::optional<std::vector<RecordedLine>> watched;
};

// Why the files could not be opened, and the exit status that says so.
struct FilesRefused {
  std::string why;
  int status;
};

inline std::optional<FilesRefused> openSessionFiles(const GameOptions& options,
                                                    SessionFiles& files) {
  try {
    if (options.record) {
      files.recording = std::make_unique<FileRecording>(*options.record, options.force);
    }
    if (options.watch) {
      files.watched = readRecordingFile(*options.watch);
    }
  } catch (const RecordingRefused& refused) {
    return FilesRefused{refused.why, 2};
  } catch (const RecordingUnreadable& unreadable) {
    return FilesRefused{unreadable.why, 2};
  } catch (const std::bad_alloc&) {
    return FilesRefused{"out of memory", 1};
  }
  return std::nullopt;
}

// Loads Form1 and begins what the command line asked: every event recorded
// from here on, or the watched game in place of live play.
inline void beginSession(Session& session, Input& input, SessionFiles& files,
                         std::optional<WatchedGame>& watched) {
  session.game().Form_Load();
  if (files.recording) {
    session.record(&files.recording->recorder);
  }
  if (files.watched) {
    watched.emplace(session, std::move(*files.watched), steadyNow());
    input.watch(&*watched);
  }
}

}  // namespace novaferry
