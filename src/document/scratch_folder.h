#pragma once

#include <QString>
#include <sys/types.h>

#include "document/errors.h"

// Temporary folders and child programs that leave nothing behind: a folder goes with its
// owner, and also when the process is ended by a signal (the handlers below remove every
// folder still alive and kill every child program's process group before the process
// ends); a folder of a process killed outright is removed at the next start.
namespace maquetra {

// A private folder in the system's temporary folder ("maquetra-{pid}-{random}"), removed
// with everything in it when the owner goes.
class ScratchFolder {
 public:
  // Throws OSError "Could not create a temporary folder in {folder}: {reason}".
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const QString& path() const { return path_; }
  QString file_path(const QString& name) const;
  // A stage file in this folder means nothing to the user: an error that arose there is
  // told of `output` instead, with its reason and where it arose ("Could not write
  // {output}: {reason} (in the temporary folder {folder})"). Other errors are kept as they are.
  OSError about_output(const OSError& error, const QString& output) const;

 private:
  QString path_;
  int slot_ = -1;  // its place among the folders a signal removes; -1: none was free
};

// A child program's process group, killed by the signal handlers while it is registered.
class ChildGroupGuard {
 public:
  explicit ChildGroupGuard(pid_t group);
  ~ChildGroupGuard();
  ChildGroupGuard(const ChildGroupGuard&) = delete;
  ChildGroupGuard& operator=(const ChildGroupGuard&) = delete;

 private:
  int slot_ = -1;
};

// Handlers for SIGTERM, SIGINT and SIGHUP (each unless it is ignored) that remove every
// scratch folder alive and kill every registered child process group, then end the process
// by the same signal, as it would have ended without them. Installed once per process.
void install_scratch_cleanup();

// Ends the process at once with `status`, without destroying anything, after removing
// every scratch folder alive and killing every registered child process group: for work
// that cannot be stopped in time and must not see the objects it uses destroyed.
[[noreturn]] void end_process_now(int status);

// Removes the scratch folders that processes no longer running left in the temporary
// folder (killed outright, they could not clean up). Returns how many were removed.
int remove_abandoned_scratch_folders();

}  // namespace maquetra
