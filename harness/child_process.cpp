/*
 * Runs a program as a test child with a changed environment, and optionally with its standard
 * error in a file, in its own process group that is killed along with it. waitFor polls with a
 * non-blocking wait4 and caches the exit; running, signal and the destructor consult that cache,
 * and the destructor kills and reaps a child not yet seen to end.
 */
#include "harness/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace novaferry::e2e {
namespace {

std::vector<std::string> changedEnvironment(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    bool changed = false;
    for (const EnvironmentChange& change : changes) {
      changed = changed || change.name == name;
    }
    if (!changed) {
      result.push_back(variable);
    }
  }
  // Variables named in any change are dropped, then each change that has a value is appended, so a
  // change without a value removes its variable.
  for (const EnvironmentChange& change : changes) {
    if (change.value) {
      result.push_back(change.name + "=" + *change.value);
    }
  }
  return result;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  // The pointers point into strings, which must outlive them; execve needs the terminating null.
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<EnvironmentChange>& changes,
                           const std::optional<std::string>& stderrPath) {
  // Everything the child needs is made before the fork: after it only
  // async-signal-safe calls are allowed.
  std::vector<std::string> arguments = argv;
  std::vector<std::string> environment = changedEnvironment(changes);
  const std::vector<char*> argumentPointers = pointersTo(arguments);
  const std::vector<char*> environmentPointers = pointersTo(environment);
  int errorFile = -1;
  if (stderrPath) {
    // O_CLOEXEC closes this descriptor at exec, but the copy that dup2 makes on standard error
    // does not carry the flag, so only that copy survives.
    errorFile = ::open(stderrPath->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errorFile < 0) {
      throw std::runtime_error("cannot write " + *stderrPath + ": " + std::strerror(errno));
    }
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    // Its own process group, so that whatever it starts in turn ends with it;
    // and it ends with the test, even one that crashes or times out.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (errorFile >= 0) {
      ::dup2(errorFile, STDERR_FILENO);
    }
    ::execve(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
  // The parent closes its copy of the file whether or not the fork worked. After the error check
  // the parent also sets the child's group, so the group exists before any kill of -pid, whichever
  // process runs first.
  if (errorFile >= 0) {
    ::close(errorFile);
  }
  if (pid_ < 0) {
    throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " + std::strerror(errno));
  }
  ::setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess() {
  if (!exit_) {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    // waitpid blocks until the killed child is reaped, so no zombie is left.
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
}

bool ChildProcess::running() {
  return !waitFor(std::chrono::milliseconds(0));
}

void ChildProcess::signal(int number) {
  // Once the exit is reaped the pid may be reused, so nothing is signalled.
  if (!exit_) {
    ::kill(pid_, number);
  }
}

std::optional<ChildExit> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Checks at least once even with a zero timeout, then every 5 ms until the deadline. A cached
  // exit returns at once, and a timeout returns nothing.
  while (!exit_) {
    ChildExit ended;
    const pid_t waited = ::wait4(pid_, &ended.status, WNOHANG, &ended.usage);
    if (waited == pid_) {
      exit_ = ended;
      // Whatever it left running in its group goes with it.
      ::kill(-pid_, SIGKILL);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return exit_;
}

bool hasChildNamed(pid_t parent, const std::string& name) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
    std::ifstream status(entry.path() / "status");
    std::string line;
    std::string named;
    pid_t parentOf = 0;
    while (std::getline(status, line)) {
      if (line.rfind("Name:\t", 0) == 0) {
        named = line.substr(6);
      } else if (line.rfind("PPid:\t", 0) == 0) {
        parentOf = std::stoi(line.substr(6));
      }
    }
    // Entries that are not processes, or that vanish meanwhile, give no lines and so never match;
    // an unreadable /proc gives false.
    if (parentOf == parent && named == name) {
      return true;
    }
  }
  return false;
}

std::string readFile(const std::string& path) {
  std::stringstream text;
  // A file that cannot be opened gives an empty string.
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace novaferry::e2e
