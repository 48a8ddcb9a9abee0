#pragma once
// The application registry's dialogs: the list of registered applications the user picks
// one from to open a file, and the questions that register a new one.

#include <string>

struct Browser;

// Shows the registered applications in the selection window, the first one that serves
// the extension selected. -99 cancelled; -1 the user chose "Add New Application" (and was
// asked for it), so the list is to be shown again; 0 "Use Quorvane", the file is shown in
// the browser; n >= 1 application n.
int ShowApplicationList(Browser& b, const std::string& ext);

// Asks for a title, a command line and extensions and registers the application, saved at
// once. added is -1 when one was registered, else 0 (an empty title or command was
// refused with a message).
void AddApplication(Browser& b, int& added, const std::string& defaultExtensions);
