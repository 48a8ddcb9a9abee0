/*
 * Two stateless switches lead from a host failure to a DOS error and from a DOS error to its
 * message. ErrorFromErrno turns an errno value into an Error, often merging several host causes
 * into one, and ErrorText supplies the wording. Both also answer for values they do not list.
 */
#include "platform/dos/dos_error.h"

#include <cerrno>

namespace dos {

std::string ErrorText(Error error) {
  switch (error) {
    case Error::None:
      return "";
    case Error::OutOfMemory:
      return "Out of memory";
    case Error::BadFileNumber:
      return "Bad file name or number";
    case Error::FileNotFound:
      return "File not found";
    case Error::BadFileMode:
      return "Bad file mode";
    case Error::FileAlreadyOpen:
      return "File already open";
    case Error::DeviceIoError:
      return "Device I/O error";
    case Error::FileAlreadyExists:
      return "File already exists";
    case Error::DiskFull:
      return "Disk full";
    case Error::InputPastEnd:
      return "Input past end of file";
    case Error::BadRecordNumber:
      return "Bad record number";
    case Error::BadFileName:
      return "Bad file name";
    case Error::TooManyFiles:
      return "Too many files";
    case Error::DeviceUnavailable:
      return "Device unavailable";
    case Error::PermissionDenied:
      return "Permission denied";
    case Error::DiskNotReady:
      return "Disk not ready";
    case Error::PathFileAccessError:
      return "Path/File access error";
    case Error::PathNotFound:
      return "Path not found";
  }
  // Reached only by a value outside the enumerators, such as a number cast to Error. The switch
  // has no default label, so a compiler can warn when a new enumerator lacks its text.
  return "Unprintable error";
}

Error ErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case 0:
      return Error::None;
    case ENOENT:
      return Error::FileNotFound;
    case ENOTDIR:
    case ELOOP:
      return Error::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
      return Error::PermissionDenied;
    case EMFILE:
    case ENFILE:
      return Error::TooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::DiskFull;
    case EISDIR:
    case ENOTEMPTY:
      return Error::PathFileAccessError;
    case EEXIST:
      return Error::FileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL:
      return Error::BadFileName;
    case ENOMEM:
      return Error::OutOfMemory;
    case ENXIO:
    case ENODEV:
      return Error::DeviceUnavailable;
    case ENOMEDIUM:
      return Error::DiskNotReady;
    case EBADF:
      return Error::BadFileNumber;
    // Any other code, such as EIO, counts as a device fault, so a nonzero errno never comes back
    // as None.
    default:
      return Error::DeviceIoError;
  }
}

}  // namespace dos
