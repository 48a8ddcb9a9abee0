/*
 * Asks the system about paths, the environment and processors, using calls that report failure
 * without throwing, so a failed query ends in a fallback value or false.
 */
#include "platform/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace host {

std::string ExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string WorkingDirectory() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string("/") : path.string();
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsProgramFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return true;
  // The name may come to stand for a FIFO after stat; O_NONBLOCK keeps this open from waiting for
  // a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  char start[2] = {};
  const bool script = read(fd, start, 2) == 2 && start[0] == '#' && start[1] == '!';
  close(fd);
  return script;
}

std::string Absolute(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  // Normalising works on the text alone: "/a/../b" becomes "/b" even when /a is a symbolic link.
  return error ? path : absolute.lexically_normal().string();
}

int ProcessorCount() {
  // hardware_concurrency may return 0 when the number is unknown, which becomes 1 here.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace host
