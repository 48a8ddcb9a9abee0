#pragma once
// The seam between the forms engine and a real or simulated terminal.

#include "platform/forms/screen.h"
#include "platform/terminal/event.h"

namespace forms {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen; only cells that differ from what is shown are sent.
  virtual void Draw(const Screen& screen) = 0;
  // Waits for the next event.
  virtual Event NextEvent() = 0;
  virtual void Bell() = 0;
  // Gives the screen back to the plain terminal (for a shell) and takes it again; after
  // Resume the next Draw repaints every cell.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Stops the program as Ctrl+Z stops a program in a shell, the terminal given back to the
  // shell meanwhile; returns once the shell continues it (fg), and the next Draw repaints
  // every cell.
  virtual void StopProgram() = 0;
};

}  // namespace forms
