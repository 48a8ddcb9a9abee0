#pragma once
// Key sequences that the terminal description does not name but terminals send (xterm,
// tmux, screen, the Linux console): "[1~" for Home, "[1;5H" for Ctrl+Home, "[Z" for
// Shift+Tab, "OP" for F1 ... Given the bytes after the Esc, in full.

#include <string_view>

#include "platform/terminal/event.h"

namespace forms {

enum class SequenceResult { kKey, kUnknown, kIncomplete };

// `afterEsc` starts with "[" or "O". kIncomplete while the final byte has not arrived;
// kUnknown for a complete sequence that names no key the engine uses (it is dropped).
SequenceResult DecodeEscapeSequence(std::string_view afterEsc, KeyInput& key);

}  // namespace forms
