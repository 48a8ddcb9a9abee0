#pragma once
// Errors of the DOS services, numbered as the run time numbers them, so that messages can
// quote "the platform's own text for the error".

#include <string>

namespace dos {

enum class Error {
  None = 0,
  OutOfMemory = 7,
  BadFileNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  DiskFull = 61,
  InputPastEnd = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The run time's text for an error, e.g. "File not found".
std::string ErrorText(Error error);

// The error a failed host call stands for (ENOENT is FileNotFound; callers that know the
// directory is missing report PathNotFound).
Error ErrorFromErrno(int errnoValue);

}  // namespace dos
