#include "support/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "velto/core/Files.h"

using namespace velto;

namespace {

constexpr auto kPatience = std::chrono::minutes(2);
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr int kCannotRunStatus = 127;
constexpr int kSignalStatusBase = 128;

template <class F>
bool WaitUntil(F isSatisfied, std::chrono::steady_clock::duration patience = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!isSatisfied()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

void Redirect(int descriptor, const std::string& file) {
  dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor);
}

}  // namespace

Process::Process(std::string_view program, std::vector<std::string> arguments) {
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  Require(FileExists(path), "{0} has not been built", path);
  arguments.insert(arguments.begin(), path);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const std::string outputFile = folder_.PathOf("output");
  const std::string logFile = folder_.PathOf("log");

  id_ = fork();
  Require(id_ >= 0, "cannot start {0}", path);
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Redirect(STDOUT_FILENO, outputFile);
  Redirect(STDERR_FILENO, logFile);
  execv(path.c_str(), pointers.data());
  _exit(kCannotRunStatus);
}

Process::~Process() {
  Signal(SIGKILL);
  if (id_ != 0) waitpid(id_, nullptr, 0);
}

std::string Process::GetOutput() const {
  return ReadTextFile(folder_.PathOf("output")).value_or("");
}

std::string Process::GetLog() const { return ReadTextFile(folder_.PathOf("log")).value_or(""); }

bool Process::WaitForOutput(std::string_view text) {
  const auto hasCome = [&] { return GetOutput().find(text) != std::string::npos; };
  WaitUntil([&] { return HasEnded() || hasCome(); });
  if (hasCome()) return true;
  ADD_FAILURE() << "The program never printed \"" << text << "\":\n" << GetOutput() << GetLog();
  return false;
}

void Process::Signal(int signal) {
  if (id_ != 0) kill(id_, signal);
}

ProcessResult Process::Wait() {
  if (!WaitUntil([&] { return HasEnded(); })) {
    ADD_FAILURE() << "The program did not end:\n" << GetOutput() << GetLog();
    Signal(SIGKILL);
    WaitUntil([&] { return HasEnded(); });
  }
  return {status_, GetOutput(), GetLog()};
}

void Process::Stop(int signal, std::chrono::milliseconds patience) {
  Signal(signal);
  if (WaitUntil([&] { return HasEnded(); }, patience)) return;
  Signal(SIGKILL);
  WaitUntil([&] { return HasEnded(); });
}

bool Process::HasEnded() {
  if (id_ == 0) return true;
  int status = 0;
  if (waitpid(id_, &status, WNOHANG) == 0) return false;
  id_ = 0;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
  return true;
}
